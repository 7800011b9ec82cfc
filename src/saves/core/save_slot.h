// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The saved-game file: ten fixed-width text records of 481 bytes, each
// followed by CR LF, one file per game-set.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace reelwit {

constexpr int kSaveSlots = 10;
constexpr std::size_t kSlotRecordSize = 481;
constexpr std::size_t kSlotStride = 483;  // the record and CR LF
constexpr std::size_t kSaveFileSize = kSlotStride * kSaveSlots;  // 4,830
// Larger than any saved-game file the game writes: such a file is not read.
constexpr std::size_t kLargestSaveFile = 64 * 1024;

// Field widths, in the order the fields lie in a record.
constexpr std::size_t kSlotNameWidth = 40;
constexpr std::size_t kMoneyWidth = 10;
constexpr std::size_t kSpinCountWidth = 6;
constexpr std::size_t kLastWagerWidth = 3;
constexpr std::size_t kBetIndexWidth = 2;
constexpr std::size_t kReservedWidth = 400;

// Entries of the option menus a slot records.
constexpr int kBetEntries = 3;
constexpr int kModeEntries = 2;
constexpr int kDifficultyEntries = 2;
constexpr int kDigitColorEntries = 7;
constexpr int kSpeedEntries = 4;

// One saved game as the text of its fields (Windows-1252, not yet padded).
struct SaveSlotRecord {
    std::string slotName;
    std::string creditsText;
    std::string bonusPoolText;
    std::string spinCountText;
    std::string lastWagerText;
    std::array<std::string, 6> collectedFlags;  // Collected(1) .. Collected(6)
    std::string betIndex;
    std::string modeIndex;
    std::string difficultyIndex;
    std::string digitColorIndex;
    std::string speedIndex;

    // The 481 bytes: each field left-aligned, filled with spaces and cut to
    // its width, then 400 reserved spaces.
    std::string Encode() const;
    // The fields of a 481-byte record; missing bytes read as spaces.
    static SaveSlotRecord Decode(std::string_view bytes);
};

// "Game Slot #1" .. "Game Slot #10" for slots 0..9.
std::string DefaultSlotName(int slot);

// A slot that was never saved.
SaveSlotRecord EmptySlot(int slot);

// The bytes of a new saved-game file: ten empty slots, each with CR LF.
std::string EmptySaveFile();

// True if the whole record of the slot lies in a file of that size.
bool SlotInFile(std::size_t fileSize, int slot);

// The record of the slot in the file's bytes; a slot that does not lie
// wholly in the file reads as an empty slot.
SaveSlotRecord ReadSlot(std::string_view fileBytes, int slot);

// The file's bytes with the slot's 481 bytes replaced. A file shorter than
// ten slots is first completed with empty slots, keeping every byte it has;
// nothing else changes.
std::string ApplySlot(std::string fileBytes, int slot, const SaveSlotRecord& record);

// What a save stores: the game's values and the checked option entries.
struct SlotValues {
    double credits = 0;
    double bonusPool = 0;
    double spinCount = 0;
    double lastWager = 0;
    std::array<double, 6> collected{};
    int betIndex = 0;
    int modeIndex = 0;
    int difficultyIndex = 0;
    int digitColorIndex = 0;
    int speedIndex = 0;
};

// The record of a save under the given name (Windows-1252).
SaveSlotRecord MakeSlotRecord(std::string_view name, const SlotValues& values);

// Why the values cannot be stored (a value wider than its field), or nothing.
std::optional<std::string> CapacityProblem(const SlotValues& values);

// The values a record holds, read by the number rule. Index fields are
// rounded; an index outside its menu's entries reads as -1.
SlotValues ReadSlotValues(const SaveSlotRecord& record);

}  // namespace reelwit
