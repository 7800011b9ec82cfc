// SPDX-License-Identifier: GPL-3.0-or-later
#include "saves/core/save_slot.h"

#include <cmath>

#include "platform/core/number_text.h"
#include "platform/core/picture_format.h"

namespace reelwit {
namespace {

// Byte offsets within a record, each the previous offset plus its width: name 0–39, credits 40–49,
// bonus pool 50–59, spins 60–65, wager 66–68, six flags 69–74, bet 75–76, four one-byte indexes
// 77–80, reserved 81–480.
constexpr std::size_t kCreditsAt = 40;
constexpr std::size_t kBonusPoolAt = 50;
constexpr std::size_t kSpinCountAt = 60;
constexpr std::size_t kLastWagerAt = 66;
constexpr std::size_t kCollectedAt = 69;
constexpr std::size_t kBetIndexAt = 75;
constexpr std::size_t kModeIndexAt = 77;
constexpr std::size_t kDifficultyIndexAt = 78;
constexpr std::size_t kDigitColorIndexAt = 79;
constexpr std::size_t kSpeedIndexAt = 80;
constexpr std::size_t kReservedAt = 81;
// This ties the offsets to the record size: 81 + 400 = 481.
static_assert(kReservedAt + kReservedWidth == kSlotRecordSize);

// substr stops at the end of the bytes, and resize fills the rest with spaces: 45 bytes give
// credits 5 bytes and 5 spaces, and an offset past the end gives only spaces.
std::string Field(std::string_view bytes, std::size_t at, std::size_t width) {
    std::string out = at < bytes.size() ? std::string(bytes.substr(at, width)) : std::string();
    out.resize(width, ' ');
    return out;
}

// An index field: the whole number it reads, or -1 outside 0..entries-1.
int IndexOf(const std::string& field, int entries) {
    // The number read is rounded; for a bet field holding "2", entries 3 gives 2, and "3" gives
    // -1.
    const std::int16_t i = RoundToInt16(ReadNumber(field));
    return i >= 0 && i < entries ? i : -1;
}

// The whole index is written; CapacityProblem refuses indexes outside 0..9, so it fits one digit.
std::string Digit(int index) { return FormatWhole(index); }

}  // namespace

std::string SaveSlotRecord::Encode() const {
    std::string out;
    out.reserve(kSlotRecordSize);
    // The order of the appends must follow the offsets above, since Decode reads each field by its
    // offset.
    out += PadRight(slotName, kSlotNameWidth);
    out += PadRight(creditsText, kMoneyWidth);
    out += PadRight(bonusPoolText, kMoneyWidth);
    out += PadRight(spinCountText, kSpinCountWidth);
    out += PadRight(lastWagerText, kLastWagerWidth);
    for (const std::string& flag : collectedFlags) out += PadRight(flag, 1);
    out += PadRight(betIndex, kBetIndexWidth);
    out += PadRight(modeIndex, 1);
    out += PadRight(difficultyIndex, 1);
    out += PadRight(digitColorIndex, 1);
    out += PadRight(speedIndex, 1);
    // Decode keeps nothing from the reserved bytes, so decoding and encoding a record writes them
    // back as spaces.
    out += std::string(kReservedWidth, ' ');
    return out;
}

SaveSlotRecord SaveSlotRecord::Decode(std::string_view bytes) {
    SaveSlotRecord r;
    r.slotName = Field(bytes, 0, kSlotNameWidth);
    r.creditsText = Field(bytes, kCreditsAt, kMoneyWidth);
    r.bonusPoolText = Field(bytes, kBonusPoolAt, kMoneyWidth);
    r.spinCountText = Field(bytes, kSpinCountAt, kSpinCountWidth);
    r.lastWagerText = Field(bytes, kLastWagerAt, kLastWagerWidth);
    for (std::size_t k = 0; k < 6; ++k) r.collectedFlags[k] = Field(bytes, kCollectedAt + k, 1);
    r.betIndex = Field(bytes, kBetIndexAt, kBetIndexWidth);
    r.modeIndex = Field(bytes, kModeIndexAt, 1);
    r.difficultyIndex = Field(bytes, kDifficultyIndexAt, 1);
    r.digitColorIndex = Field(bytes, kDigitColorIndexAt, 1);
    r.speedIndex = Field(bytes, kSpeedIndexAt, 1);
    return r;
}

// Slots are counted from 0 here but shown from 1, so slot 0 is "Game Slot #1".
std::string DefaultSlotName(int slot) { return "Game Slot #" + FormatWhole(slot + 1); }

SaveSlotRecord EmptySlot(int slot) {
    SaveSlotRecord r;
    r.slotName = DefaultSlotName(slot);
    r.creditsText = "500";
    r.bonusPoolText = "100";
    r.spinCountText = "0";
    r.lastWagerText = "0";
    r.collectedFlags.fill("0");
    r.betIndex = "1";  // the $2 unit
    r.modeIndex = "1";
    r.difficultyIndex = "1";
    r.digitColorIndex = "2";
    r.speedIndex = "1";
    return r;
}

std::string EmptySaveFile() {
    std::string out;
    out.reserve(kSaveFileSize);
    // Ten records of 481 bytes, each with CR LF, give 10 × 483 = 4830 bytes, kSaveFileSize.
    for (int k = 0; k < kSaveSlots; ++k) out += EmptySlot(k).Encode() + "\r\n";
    return out;
}

bool SlotInFile(std::size_t fileSize, int slot) {
    // Slot k takes bytes 483k to 483k+480; its CR LF is not required, so slot 9 needs 4347 + 481 =
    // 4828 bytes.
    return slot >= 0 && slot < kSaveSlots && kSlotStride * static_cast<std::size_t>(slot) + kSlotRecordSize <= fileSize;
}

SaveSlotRecord ReadSlot(std::string_view fileBytes, int slot) {
    // A slot out of range or past a short file reads as a new game.
    if (!SlotInFile(fileBytes.size(), slot)) return EmptySlot(slot);
    return SaveSlotRecord::Decode(fileBytes.substr(kSlotStride * static_cast<std::size_t>(slot), kSlotRecordSize));
}

std::string ApplySlot(std::string fileBytes, int slot, const SaveSlotRecord& record) {
    // A short file gains the empty file's bytes from its own length on: a 1000-byte file keeps its
    // 1000 and gains bytes 1000–4829; a longer file keeps everything past 4830. The slot is
    // expected in 0..9.
    if (fileBytes.size() < kSaveFileSize) fileBytes += EmptySaveFile().substr(fileBytes.size());
    fileBytes.replace(kSlotStride * static_cast<std::size_t>(slot), kSlotRecordSize, record.Encode());
    return fileBytes;
}

SaveSlotRecord MakeSlotRecord(std::string_view name, const SlotValues& v) {
    SaveSlotRecord r;
    r.slotName = PadRight(name, kSlotNameWidth);
    // Money is stored with two decimals and whole counts without any, as written by FormatFixed2
    // and FormatWhole.
    r.creditsText = FormatFixed2(v.credits);
    r.bonusPoolText = FormatFixed2(v.bonusPool);
    r.spinCountText = FormatWhole(v.spinCount);
    r.lastWagerText = FormatWhole(v.lastWager);
    for (std::size_t k = 0; k < 6; ++k) r.collectedFlags[k] = FormatWhole(v.collected[k]);
    r.betIndex = Digit(v.betIndex);
    r.modeIndex = Digit(v.modeIndex);
    r.difficultyIndex = Digit(v.difficultyIndex);
    r.digitColorIndex = Digit(v.digitColorIndex);
    r.speedIndex = Digit(v.speedIndex);
    return r;
}

std::optional<std::string> CapacityProblem(const SlotValues& v) {
    auto money = [](const char* what, double value) -> std::optional<std::string> {
        // The text must fit ten bytes: 9999999.99 and -999999.99 are both ten characters, while
        // 12345678.00 is eleven and is refused.
        if (std::isfinite(value) && FormatFixed2(value).size() <= kMoneyWidth) return std::nullopt;
        return std::string("The ") + what + " (" + (std::isfinite(value) ? FormatFixed2(value) : "not a number") +
               ") cannot be stored: a saved game holds amounts from -999999.99 to 9999999.99.";
    };
    if (auto p = money("credits", v.credits)) return p;
    if (auto p = money("bonus pool", v.bonusPool)) return p;
    // An infinite or NaN count, or one needing more than six characters, is refused; a minus sign
    // takes one of them.
    if (!std::isfinite(v.spinCount) || FormatWhole(v.spinCount).size() > kSpinCountWidth)
        return "The spin count (" + FormatWhole(v.spinCount) +
               ") cannot be stored: a saved game holds at most 999999 spins.";
    if (!std::isfinite(v.lastWager) || FormatWhole(v.lastWager).size() > kLastWagerWidth)
        return "The last wager (" + FormatWhole(v.lastWager) +
               ") cannot be stored: a saved game holds wagers up to 999.";
    // Each flag must be one character, so -1 or 10 is refused.
    for (double flag : v.collected)
        if (!std::isfinite(flag) || FormatWhole(flag).size() > 1)
            return std::string("A collected-symbol flag cannot be stored: each flag holds one digit.");
    const int indexes[] = {v.betIndex, v.modeIndex, v.difficultyIndex, v.digitColorIndex, v.speedIndex};
    for (int i : indexes)
        if (i < 0 || i > 9) return std::string("An option has no checked entry, so it cannot be stored.");
    return std::nullopt;
}

SlotValues ReadSlotValues(const SaveSlotRecord& r) {
    SlotValues v;
    v.credits = ReadNumber(r.creditsText);
    v.bonusPool = ReadNumber(r.bonusPoolText);
    v.spinCount = ReadNumber(r.spinCountText);
    v.lastWager = ReadNumber(r.lastWagerText);
    for (std::size_t k = 0; k < 6; ++k) v.collected[k] = ReadNumber(r.collectedFlags[k]);
    // Each index is checked against the entries of its own menu, so a digit colour of 6 is kept
    // while a speed of 6 reads as -1.
    v.betIndex = IndexOf(r.betIndex, kBetEntries);
    v.modeIndex = IndexOf(r.modeIndex, kModeEntries);
    v.difficultyIndex = IndexOf(r.difficultyIndex, kDifficultyEntries);
    v.digitColorIndex = IndexOf(r.digitColorIndex, kDigitColorEntries);
    v.speedIndex = IndexOf(r.speedIndex, kSpeedEntries);
    return v;
}

}  // namespace reelwit
