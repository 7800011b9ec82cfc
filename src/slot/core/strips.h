// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The wheels' strips and pay tables of both game modes, and the layout of the
// tall strip pictures that the wheel windows are copied from.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace reelwit {

constexpr int kStripLength = 28;          // symbols on a strip
constexpr int kPayClasses = 8;            // win classes 0..7
constexpr int kSymbolCell = 64;           // symbol sheet cell, pixels
constexpr int kSmallSymbolCell = 32;      // small symbol sheet cell, pixels
constexpr int kSymbolPitch = 66;          // rows from one symbol to the next on a strip picture
constexpr int kStripPeriod = kStripLength * kSymbolPitch;  // 1848: the strip repeats after this many rows
constexpr int kStripPictureWidth = 64;
constexpr int kStripPictureHeight = 30 * kSymbolPitch;     // 1980
constexpr int kWheelWindowHeight = 132;

using StripSymbols = std::array<std::int16_t, kStripLength>;
using PayTable = std::array<std::int16_t, kPayClasses>;

// A strip is written as four 7-digit parts; joined, digit n (from 1) is the
// symbol at strip index n - 1.
using StripParts = std::array<std::string_view, 4>;

// "Slot Only": one strip for all three wheels.
inline constexpr StripParts kSlotOnlyStripA = {"5260456", "5140623", "5630416", "2460563"};
// "Slot and Trivia": the first two wheels, and the third wheel (never wild).
inline constexpr StripParts kTriviaStripA = {"0102030", "0405060", "0102030", "0405060"};
inline constexpr StripParts kTriviaStripB = {"3456123", "4561234", "5612345", "6123456"};

inline constexpr PayTable kSlotOnlyPayTable = {40, 15, 12, 10, 5, 3, 2, 1};
inline constexpr PayTable kTriviaPayTable = {0, 5, 5, 4, 4, 4, 4, 0};

// The four parts joined, first part leftmost: the 28-digit strip definition.
std::string JoinStripDefinition(const StripParts& parts);

// The 28 symbols of a definition. A missing or non-digit character, or a digit
// above 6, gives the wild symbol 0 (the built-in definitions have none).
StripSymbols StripFromDefinition(std::string_view definition);

// Top-left corner of cell k on a sheet of the given cell size (3 cells a row).
struct CellOrigin {
    int x;
    int y;
};
constexpr CellOrigin SymbolCellOrigin(int k, int cell) { return {(k % 3) * cell, (k / 3) * cell}; }

// One block copy from the symbol sheet to a strip picture: `rows` rows of the
// cell of strip index `stripIndex`, starting at the cell's row `cellRow`,
// to the picture's row `pictureRow`.
struct StripBlock {
    int stripIndex;
    int cellRow;
    int rows;
    int pictureRow;
};

// The 31 copies that make a strip picture, in drawing order: the lower half of
// index 27 on top (so that window 0 is one block), every symbol at 66k + 34,
// then index 0 whole and the upper half of index 1 at the bottom (so that the
// windows up to offset 1847 are one block too). Rows between stay background.
std::array<StripBlock, kStripLength + 3> StripPictureLayout();

}  // namespace reelwit
