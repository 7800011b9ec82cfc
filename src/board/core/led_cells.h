// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which cells of the LED digit sheet an LED field shows, and where.
//
// The digit sheet is 181 x 21: digit d at x 16d (16 wide), the unlit figure
// at x 160, the decimal point at x 176 (4 wide). Every cell is copied 21 rows
// high from the sheet's top.
#include <cstdint>
#include <vector>

namespace reelwit {

constexpr int kLedHeight = 21;
constexpr int kLedCellWidth = 16;
constexpr int kLedPointWidth = 4;
constexpr int kLedPointSource = 176;
constexpr int kLedBlankSource = 160;       // unlit figure of the money fields
constexpr int kLedPayBlankSource = 159;    // unlit figure of the pay column, level with the digits
constexpr int kLedDarkSource = 14;         // 4 black columns between two figures

// Integer cells of the credits, wager and bonus pool fields.
constexpr int kCreditsCells = 5;
constexpr int kWagerCells = 2;
constexpr int kPoolCells = 4;

constexpr int LedDigitSource(int d) { return kLedCellWidth * d; }

// One block copy: `width` x 21 pixels from the sheet at (sourceX, 0) to (x, y).
struct LedCell {
    int x;
    int sourceX;
    int width;
    bool operator==(const LedCell&) const = default;
};

// A money field: `integerCells` digit cells from firstX, then the point cell
// and two decimal cells. The value is written to 7 significant digits; the
// integer digits stand without leading zeros (unlit cells instead), the units
// cell shows 0 below 1, and the first two decimals are cut, not rounded.
//
// A value with more integer digits than the field has integer cells drops its
// decimals instead of losing its leading digits: the point goes dark and the
// digits move 4 pixels to the right, so that they stand evenly spaced across
// the two decimal cells as one whole number, right-aligned at the field's
// right end (credits of 123,456.78 read 123456). A value that still does not
// fit shows every cell as 9, the highest the field can hold. Negative values
// (which the game never holds) and NaN show as 0.
std::vector<LedCell> MoneyFieldCells(float value, int firstX, int integerCells);

// Wager times multiplier as the pay column shows it: a 16-bit whole number,
// halves to even.
std::int16_t PayoffAmount(float wager, int multiplier);

// A pay-column field of `cells` digit cells from firstX: the amount without
// leading zeros, every cell unlit when the amount is 0 or less. An amount too
// wide for the column shows as all nines.
std::vector<LedCell> PayoffFieldCells(int amount, int firstX, int cells);

}  // namespace reelwit
