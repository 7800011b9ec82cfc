// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz_entries.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "app/game.h"
#include "app/reelwit_window.h"
#include "gameset/core/rwq_file.h"
#include "platform/core/program_folder.h"
#include "saves/core/save_slot.h"
#include "sound/sdl_sound_device.h"
#include "support/game_fixture.h"
#include "ui/question_panel.h"

namespace reelwit::fuzz {
namespace {
namespace fs = std::filesystem;
using testing::GameFixture;

// One started game for all inputs: start-up is not what is being tried.
std::unique_ptr<GameFixture> g_fixture;

// Built on the first call and kept until CloseGames, so every input after the first finds the same
// started game.
GameFixture& Fixture() {
    if (!g_fixture) {
        g_fixture = std::make_unique<GameFixture>();
        g_fixture->Start();
    }
    return *g_fixture;
}

// Truncates, so bytes left from a longer earlier input never trail the new ones.
void WriteFile(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Aborts rather than returns, so the fuzzer records the input as a failure.
[[noreturn]] void Broken(const char* what) {
    std::fprintf(stderr, "broken promise: %s\n", what);
    std::abort();
}

}  // namespace

void GameSetFile(std::string_view bytes) {
    GameFixture& f = Fixture();
    Game& game = f.game();
    const fs::path path = f.folder() / "TESTSET.RWQ";
    WriteFile(path, bytes);

    const auto header = ReadGameSetHeader(path);
    // A file whose size cannot be read is judged as if it were empty.
    const auto problem = GameSetFileProblem(header, RegularFileSize(path).value_or(0));
    if (header) {
        (void)header->Title();
        for (int c = 0; c < kCategories; ++c) (void)header->CategoryName(c);
        const CategoryRanges ranges = ComputeCategoryRanges(*header);
        // With a problem, records 0 to 8 are still tried. Otherwise reads stop at the total or at
        // 64, whichever is smaller; 100 questions stop at 64. Starting at -1 also tries an index
        // below the first.
        const int last = problem ? 8 : std::min(ranges.total, 64);
        for (int n = -1; n <= last; ++n) {
            if (const auto record = ReadQuestionRecord(path, n)) {
                (void)record->QuestionText();
                for (int k = 1; k <= 4; ++k) (void)record->Answer(k);
                (void)record->IsTrueFalse();
            }
        }
    }
    if (!problem) {
        // A game-set the start-up check lets through is one the player can open.
        game.gameSets.LoadGameSet(path);
        for (int c = 0; c < kCategories; ++c) {
            // The panel is hidden after each question, so every category is asked with it put
            // away.
            game.trivia.AskQuestion(c);
            game.window->questionPanel->hide();
        }
    }
}

void SaveFile(std::string_view bytes) {
    GameFixture& f = Fixture();
    Game& game = f.game();
    const std::string original(bytes);
    // The slot tried is picked by the input's length, so inputs of different lengths reach
    // different slots.
    const int slot = static_cast<int>(bytes.size() % kSaveSlots);

    // The records alone.
    for (int k = 0; k < kSaveSlots; ++k) {
        const SaveSlotRecord record = ReadSlot(original, k);
        const SlotValues values = ReadSlotValues(record);
        if (!CapacityProblem(values)) {
            // Only values within capacity are encoded again; the round trip must give a record of
            // exactly kSlotRecordSize bytes.
            const std::string again = MakeSlotRecord(record.slotName, values).Encode();
            if (again.size() != kSlotRecordSize) Broken("a record is not 481 bytes");
        }
    }
    // Writes an empty record into the chosen slot. Every byte outside that slot's kSlotRecordSize
    // bytes must stay as it was, and the result is never shorter than the input or kSaveFileSize.
    const std::string applied = ApplySlot(original, slot, EmptySlot(slot));
    const std::size_t from = kSlotStride * static_cast<std::size_t>(slot);
    if (applied.size() < std::max(original.size(), kSaveFileSize)) Broken("saving made the file shorter");
    for (std::size_t i = 0; i < original.size(); ++i)
        if ((i < from || i >= from + kSlotRecordSize) && applied[i] != original[i])
            Broken("saving changed a byte outside its slot");

    // Through the game: load a slot, then save into another.
    const fs::path path = f.folder() / "TESTSET.SAV";
    WriteFile(path, bytes);
    game.saves.LoadGame(slot);
    game.board.RedrawBoard();
    // Saves into a slot three further on, wrapping around, so loading and saving usually touch
    // different slots.
    const int other = (slot + 3) % kSaveSlots;
    game.saves.SaveGame(other, "Fuzz");
    const auto after = ReadWholeFile(path);
    if (!after) Broken("the saved-game file is gone");
    const std::size_t at = kSlotStride * static_cast<std::size_t>(other);
    if (after->size() < original.size()) Broken("the game's save made the file shorter");
    for (std::size_t i = 0; i < original.size(); ++i)
        if ((i < at || i >= at + kSlotRecordSize) && (*after)[i] != original[i])
            Broken("the game's save changed another slot");
    // Cleared so problems reported by one input do not pile up into the next.
    f.dialogs.problems.clear();
}

void BannerFile(std::string_view bytes) {
    GameFixture& f = Fixture();
    Game& game = f.game();
    WriteFile(f.folder() / "TESTSET.BAN", bytes);
    game.banner.LoadBannerText();
    game.banner.RenderBanner(game.state.display.bannerText);
    game.state.display.bannerRendered = 0;
    // Four ticks scroll the freshly drawn banner a few steps.
    for (int i = 0; i < 4; ++i) game.banner.Tick();
}

void WavFile(std::string_view bytes) {
    // A new device each time: memory sounds are kept by where their bytes live.
    SdlSoundDevice device;
    const std::string wav(bytes);
    device.PlayMemory(wav, SndAsync | SndNoDefault | SndMemory);
    // The process id keeps runs going side by side from sharing one file.
    const fs::path path = fs::temp_directory_path() / ("reelwit_fuzz_" + std::to_string(::getpid()) + ".WAV");
    WriteFile(path, bytes);
    device.PlayFile(path, SndAsync);
    device.PlayFile(path, SndAsync | SndNoDefault);
    // Passing an error code means a file that cannot be removed is passed over instead of
    // throwing.
    std::error_code ec;
    fs::remove(path, ec);
}

void SymbolSheet(std::string_view bytes) {
    GameFixture& f = Fixture();
    Game& game = f.game();
    const fs::path big = f.folder() / "TESTSET.BMP";
    const fs::path small = f.folder() / "TESTSETB.BMP";
    WriteFile(big, bytes);
    // The same bytes serve as both sheets, so each reel build reads them.
    WriteFile(small, bytes);
    game.state.gameSet.symbolSheetPath = big.string();
    game.state.gameSet.smallSymbolSheetPath = small.string();
    // Both reel builds are tried, each followed by a full board paint.
    game.reelSetup.BuildTriviaReels();
    game.board.RedrawBoard();
    game.reelSetup.BuildSlotOnlyReels();
    game.board.RedrawBoard();
}

// Leaves the next call to Fixture to start a new game.
void CloseGames() { g_fixture.reset(); }

}  // namespace reelwit::fuzz
