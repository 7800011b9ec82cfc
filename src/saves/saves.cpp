// SPDX-License-Identifier: GPL-3.0-or-later
#include "saves/saves.h"

#include "board/core/display_state.h"
#include "gameset/core/open_game_set.h"
#include "platform/atomic_file.h"
#include "platform/core/data_folder.h"
#include "platform/core/dialogs.h"
#include "platform/core/number_text.h"
#include "platform/core/program_folder.h"
#include "platform/core/win1252.h"
#include "saves/core/save_slot.h"
#include "slot/core/bank.h"
#include "slot/core/reel_state.h"
#include "slot/core/settlement.h"
#include "ui/menus.h"

namespace reelwit {
namespace {

constexpr const char* kSaveTitle = "Game Not Saved";
constexpr const char* kLoadTitle = "Game Not Loaded";
constexpr const char* kFileTitle = "Saved Games";

bool ValidSlot(int slot) { return slot >= 0 && slot < kSaveSlots; }

}  // namespace

std::string Saves::FileName() const { return parts_.gameSet.name + ".SAV"; }

std::filesystem::path Saves::FilePath() const {
    return parts_.data.PathOf(FileName());
}

std::optional<std::filesystem::path> Saves::UsableFile(const char* title) {
    const std::filesystem::path path = FilePath();
    const std::string name = path.filename().string();
    const EntryKind kind = EntryKindAt(path);
    if (kind != EntryKind::Missing && kind != EntryKind::RegularFile) {
        parts_.dialogs.Problem("The saved-game file " + name + " " + WhyNotRegularFile(kind) +
                                    ", so the game neither reads nor writes it.\n\nTo keep saved games for this "
                                    "game-set, put a regular file in its place or remove it.",
                                title);
        return std::nullopt;
    }
    const auto size = RegularFileSize(path, Links::Refuse);
    if (size && *size > kLargestSaveFile) {
        parts_.dialogs.Problem("The saved-game file " + name + " is larger than 64 KiB, far larger than saved "
                                    "games ever are, so the game leaves it untouched.\n\nTo keep saved games for "
                                    "this game-set, move it away.",
                                title);
        return std::nullopt;
    }
    return path;
}

void Saves::TellNotWritten(const std::string& why, const char* action, const char* title) {
    parts_.dialogs.Problem("The saved-game file " + FilePath().string() + " could not be " + action +
                                (why.empty() ? "." : ": " + why + ".") +
                                "\n\nNothing was changed; the saved games are as they were.",
                            title);
}

std::optional<FolderLock> Saves::LockForWriting(const char* action, const char* title) {
    std::string why;
    // The first write makes the data folder.
    if (!parts_.data.PathForWriting(FileName(), &why)) {
        TellNotWritten(why, action, title);
        return std::nullopt;
    }
    auto lock = FolderLock::Take(parts_.data.Dir(), kFolderLockPatience, &why);
    if (!lock) TellNotWritten(why, action, title);
    return lock;
}

bool Saves::TellIfWriteProtected(const std::filesystem::path& path, const char* title) {
    if (!WriteProtected(path)) return false;
    parts_.dialogs.Problem("The saved-game file " + path.filename().string() +
                                " is write-protected, so the game leaves it as it is.\n\nThe game was not saved. "
                                "To save games for this game-set, make the file writable again.",
                            title);
    return true;
}

bool Saves::WriteFile(const FolderLock& lock, const std::string& bytes, const char* action, const char* title) {
    std::string why;
    if (ReplaceFileAtomically(lock, FilePath(), bytes, &why)) return true;
    TellNotWritten(why, action, title);
    return false;
}

std::optional<std::string> Saves::ReadPart(const std::filesystem::path& path, std::size_t offset,
                                           std::size_t length, const char* action, const char* title) {
    if (EntryKindAt(path) == EntryKind::Missing) return std::string();
    auto bytes = ReadFileRange(path, offset, length, Links::Refuse);
    if (!bytes)
        parts_.dialogs.Problem("The saved-game file " + path.filename().string() +
                                    " could not be read, so the game could not be " + action +
                                    ".\n\nNothing was changed.",
                                title);
    return bytes;
}

bool Saves::EnsureSaveFile(const char* title) {
    const auto path = UsableFile(title);
    if (!path) return false;
    if (EntryKindAt(*path) != EntryKind::Missing) return true;
    const auto lock = LockForWriting("created", kFileTitle);
    if (!lock) return false;
    // Another copy of the game may have made it meanwhile; it is kept.
    if (EntryKindAt(FilePath()) != EntryKind::Missing) return UsableFile(title).has_value();
    return WriteFile(*lock, EmptySaveFile(), "created", kFileTitle);
}

void Saves::SaveGame(int slot, const std::string& name) {
    if (!ValidSlot(slot)) return;
    const Bank& bank = parts_.bank;
    const ReelState& reels = parts_.reels;
    const Menus& m = parts_.menus;
    SlotValues v;
    v.credits = bank.credits;
    v.bonusPool = bank.bonusPool;
    v.spinCount = reels.spinCount;
    v.lastWager = bank.lastWager;
    for (std::size_t k = 0; k < 6; ++k) v.collected[k] = bank.collected[k + 1];
    // The options are what the menus show checked.
    v.betIndex = CheckedIndex(m.betAmountActions);
    v.modeIndex = m.modeActions[0]->isChecked() ? 0 : 1;
    v.difficultyIndex = m.difficultyActions[0]->isChecked() ? 0 : 1;
    v.digitColorIndex = CheckedIndex(m.digitColorActions);
    v.speedIndex = CheckedIndex(m.speedActions);
    if (const auto problem = CapacityProblem(v)) {
        parts_.dialogs.Problem(*problem + "\n\nThe game was not saved; the saved games are as they were.",
                                kSaveTitle);
        return;
    }
    // The file is read, changed in one slot and replaced while this copy of
    // the game holds the folder's lock: another copy saving meanwhile waits,
    // then changes the file this one wrote, so neither save is lost.
    const auto lock = LockForWriting("written", kSaveTitle);
    if (!lock) return;
    const auto path = UsableFile(kSaveTitle);
    if (!path || TellIfWriteProtected(*path, kSaveTitle)) return;
    // The whole file is written back, so the whole file is read: the check
    // above keeps that small. One byte more shows a file grown meanwhile.
    const auto bytes = ReadPart(*path, 0, kLargestSaveFile + 1, "saved", kSaveTitle);
    if (!bytes || bytes->size() > kLargestSaveFile) return;
    const SaveSlotRecord record = MakeSlotRecord(Utf8ToWin1252(name), v);
    if (WriteFile(*lock, ApplySlot(*bytes, slot, record), "written", kSaveTitle) && parts_.saved) parts_.saved(slot);
}

void Saves::LoadGame(int slot) {
    if (!ValidSlot(slot)) return;
    const auto path = UsableFile(kLoadTitle);
    if (!path) return;
    // Only the slot's own record is read.
    const auto bytes =
        ReadPart(*path, kSlotStride * static_cast<std::size_t>(slot), kSlotRecordSize, "loaded", kLoadTitle);
    if (!bytes) return;
    const SaveSlotRecord record = bytes->size() == kSlotRecordSize ? SaveSlotRecord::Decode(*bytes) : EmptySlot(slot);
    const SlotValues v = ReadSlotValues(record);
    Bank& bank = parts_.bank;
    ReelState& reels = parts_.reels;
    // Money is kept to the cent, whatever a hand-edited slot holds.
    bank.credits = InCents(v.credits);
    bank.bonusPool = InCents(v.bonusPool);
    bank.lastWager = static_cast<float>(v.lastWager);
    reels.spinCount = RoundToInt32(v.spinCount);
    for (std::size_t k = 0; k < 6; ++k) bank.collected[k + 1] = RoundToInt16(v.collected[k]);
    // Each option is applied by its own menu command, so check marks, derived
    // values and the board follow. A damaged index leaves its option alone.
    if (v.betIndex >= 0) parts_.betAmount(v.betIndex);
    if (v.modeIndex >= 0) parts_.gameMode(v.modeIndex);
    if (v.modeIndex == 1 && v.difficultyIndex >= 0) parts_.difficulty(v.difficultyIndex);
    if (v.digitColorIndex >= 0) parts_.digitColors(v.digitColorIndex);
    if (v.speedIndex >= 0) parts_.spinSpeed(v.speedIndex);
    if (parts_.menus.SlotOnly())
        parts_.buildSlotOnlyReels();
    else
        parts_.buildTriviaReels();
    // The options above redraw only when they are applied; the loaded credits,
    // pool, spins and symbols must show whatever the slot held.
    parts_.repaintWindow();
    if (parts_.loaded) parts_.loaded(Win1252ToUtf8(Trimmed(record.slotName)));
}

void Saves::LoadSaveCommand(int index) {
    if (parts_.gameSet.name.empty()) {
        parts_.dialogs.Problem("No game-set is open, so there are no saved games to load or save.",
                                index == 1 ? kSaveTitle : kLoadTitle);
        return;
    }
    const char* title = index == 1 ? kSaveTitle : kLoadTitle;
    if (!EnsureSaveFile(title)) return;
    // A protected file is said before the player picks a slot and types a name.
    if (index == 1 && TellIfWriteProtected(FilePath(), title)) return;
    // The slot names lie in the ten records; nothing after them is read.
    const auto bytes = ReadPart(FilePath(), 0, kSaveFileSize, index == 1 ? "saved" : "loaded", title);
    if (!bytes) return;
    SlotNames names;
    for (int k = 0; k < kSaveSlots; ++k)
        names[static_cast<std::size_t>(k)] = Win1252ToUtf8(Trimmed(ReadSlot(*bytes, k).slotName));
    if (index == 1) {
        const SaveChoice choice = parts_.dialogs.ChooseSaveSlot(names);
        if (ValidSlot(choice.slot) && !Trimmed(choice.name).empty()) SaveGame(choice.slot, Trimmed(choice.name));
    } else {
        parts_.display.chosenSaveSlot = -1;
        parts_.display.chosenSaveSlot = static_cast<std::int16_t>(parts_.dialogs.ChooseLoadSlot(names));
        if (ValidSlot(parts_.display.chosenSaveSlot)) LoadGame(parts_.display.chosenSaveSlot);
    }
}

}  // namespace reelwit
