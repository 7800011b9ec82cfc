// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/core/led_cells.h"

#include <cmath>
#include <string>

#include "platform/core/number_text.h"
#include "platform/core/picture_format.h"

namespace reelwit {
namespace {

// Works out which block copies from the LED digit sheet make up a money field or a pay-column
// field. Both turn the value into decimal text. Each cell then picks its digit by its place,
// counted from the end of the text's integer part, through DigitAt, which reads any position off
// the text or on a non-digit as 0. Money fields use SingleText of the float. Pay amounts use
// to_string after clamping to the column's all-nines limit.
int DigitAt(const std::string& s, int position) {  // position counts from 1
    if (position < 1 || position > static_cast<int>(s.size())) return 0;
    const char c = s[static_cast<std::size_t>(position - 1)];
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

}  // namespace

std::vector<LedCell> MoneyFieldCells(float value, int firstX, int integerCells) {
    // The negated test also catches NaN, which compares false. Infinity becomes 64 nines so that
    // it takes the overflow path and shows all nines.
    if (!(value > 0)) value = 0;  // negative and NaN
    const std::string s = std::isfinite(value) ? SingleText(value) : std::string(64, '9');
    // Integer digits of s: its characters before the point (none for ".5").
    const std::size_t dot = s.find('.');
    // p is the count of integer characters: 3 for "499.5", and 0 for ".5".
    const int p = static_cast<int>(dot == std::string::npos ? s.size() : dot);

    std::vector<LedCell> cells;
    const int pointX = firstX + kLedCellWidth * integerCells;
    if (p <= integerCells) {
        // Places from integerCells - 1 down to 1 are lit only when the text has a digit there.
        // Example: 5 cells and "499" (p = 3) leave k = 4 and 3 unlit, then show 4 at k = 2 and 9
        // at k = 1.
        for (int k = integerCells - 1; k >= 1; --k) {
            const int x = firstX + kLedCellWidth * (integerCells - 1 - k);
            cells.push_back({x, p > k ? LedDigitSource(DigitAt(s, p - k)) : kLedBlankSource, kLedCellWidth});
        }
        // The units cell is always lit, showing 0 when there are no integer digits.
        cells.push_back({pointX - kLedCellWidth, LedDigitSource(p >= 1 ? DigitAt(s, p) : 0), kLedCellWidth});
        cells.push_back({pointX, kLedPointSource, kLedPointWidth});
        // Decimals sit at p + 2 and p + 3, past the point at p + 1. Missing ones read 0, so "499"
        // shows 00, and any further digits are cut.
        cells.push_back({pointX + kLedPointWidth, LedDigitSource(DigitAt(s, p + 2)), kLedCellWidth});
        cells.push_back({pointX + kLedPointWidth + kLedCellWidth, LedDigitSource(DigitAt(s, p + 3)), kLedCellWidth});
        return cells;
    }

    // Too many integer digits: a whole number over all digit cells.
    const int digitCells = integerCells + 2;
    // The 4-pixel dark strip shifts the digits right, keeping the field's total width. For 5
    // integer cells both layouts are 116 pixels: 5×16 + 4 + 2×16 and 4 + 7×16.
    cells.push_back({firstX, kLedDarkSource, kLedPointWidth});
    for (int i = 0; i < digitCells; ++i) {
        const int x = firstX + kLedPointWidth + kLedCellWidth * i;
        // Example: 123456.78 in credits gives p = 6 over 7 cells. Cell 0 has position 0 and stays
        // unlit; cells 1..6 show 1..6.
        const int position = p - (digitCells - 1 - i);  // right-aligned
        int source;
        if (p > digitCells)
            source = LedDigitSource(9);
        else
            source = position >= 1 ? LedDigitSource(DigitAt(s, position)) : kLedBlankSource;
        cells.push_back({x, source, kLedCellWidth});
    }
    return cells;
}

std::int16_t PayoffAmount(float wager, int multiplier) {
    // The product is formed in double before RoundToInt16, so the float wager is not rounded a
    // second time.
    return RoundToInt16(static_cast<double>(wager) * multiplier);
}

std::vector<LedCell> PayoffFieldCells(int amount, int firstX, int cells) {
    int limit = 9;
    // limit is one nine per cell, e.g. 999 for 3 cells; larger amounts are shown as that limit.
    for (int i = 1; i < cells; ++i) limit = limit * 10 + 9;
    const std::string s = std::to_string(amount > limit ? limit : amount);
    const int p = static_cast<int>(s.size());
    std::vector<LedCell> out;
    for (int i = 0; i < cells; ++i) {
        const int place = cells - 1 - i;  // 0 = units
        // Zero or negative amounts leave every cell unlit, so a "-" from to_string is never read.
        const bool lit = amount > 0 && p > place;
        out.push_back({firstX + kLedCellWidth * i, lit ? LedDigitSource(DigitAt(s, p - place)) : kLedPayBlankSource,
                       kLedCellWidth});
    }
    return out;
}

}  // namespace reelwit
