// SPDX-License-Identifier: GPL-3.0-or-later
// Which digit-sheet cells the LED fields show.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "board/core/led_cells.h"

namespace reelwit {
namespace {

// A field as text: digits, '_' unlit, '.' point, '#' dark gap.
std::string Text(const std::vector<LedCell>& cells) {
    // Reads each cell by the sheet column it shows. Both kinds of blank become "_", and a dark
    // cell of point width becomes "#". Any other cell becomes a digit, sourceX / kLedCellWidth, so
    // digit 7 sits seven cell widths in.
    std::string out;
    for (const LedCell& c : cells) {
        if (c.sourceX == kLedBlankSource || c.sourceX == kLedPayBlankSource) out += '_';
        else if (c.sourceX == kLedPointSource) out += '.';
        else if (c.sourceX == kLedDarkSource && c.width == kLedPointWidth) out += '#';
        else out += static_cast<char>('0' + c.sourceX / kLedCellWidth);
    }
    return out;
}

// Cells follow one another without gaps or overlaps.
void ExpectContiguous(const std::vector<LedCell>& cells, int firstX) {
    // Each cell must start exactly where the one before it ended.
    int x = firstX;
    for (const LedCell& c : cells) {
        EXPECT_EQ(c.x, x);
        x += c.width;
    }
}

// The cell count is the number of integer places, and two decimals follow the point. Decimals are
// cut, not rounded: 1234.567 shows .56 and 99.99999 shows 99.99. Leading zeros stay unlit, except
// the one before the point.
TEST(MoneyField, IntegerDigitsWithoutLeadingZerosAndTwoCutDecimals) {
    const struct { float value; int cells; const char* shown; } cases[] = {
        {500, 5, "__500.00"},   {0.5f, 5, "____0.50"},    {0, 5, "____0.00"},   {1234.567f, 5, "_1234.56"},
        {0, 2, "_0.00"},        {50, 2, "50.00"},         {100.1f, 4, "_100.10"}, {99999.99f, 5, "99999.99"},
        {0.07f, 5, "____0.07"}, {10, 5, "___10.00"},      {1, 2, "_1.00"},       {99.99999f, 4, "__99.99"},
    };
    for (const auto& c : cases) {
        const auto cells = MoneyFieldCells(c.value, 89, c.cells);
        EXPECT_EQ(Text(cells), c.shown) << c.value;
        ExpectContiguous(cells, 89);
    }
}

TEST(MoneyField, CreditsCellsStandWhereTheBoardHasThem) {
    const auto cells = MoneyFieldCells(500, 89, 5);
    // Digits stand 16 apart and the point takes 4, so 89 + 5 × 16 = 169 for the point and the
    // decimals start at 173.
    const int xs[] = {89, 105, 121, 137, 153, 169, 173, 189};
    ASSERT_EQ(cells.size(), 8u);
    for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(cells[i].x, xs[i]);
    EXPECT_EQ(cells[5].width, kLedPointWidth);
}

// When the integer does not fit, the decimals are dropped. A point-width dark gap comes first, and
// the digits take the two decimal places, so 5 cells hold up to 7 digits. Anything larger,
// infinity included, shows 9999999.
TEST(MoneyField, TooWideValuesDropTheDecimalsThenStopAtNines) {
    const struct { float value; int cells; const char* shown; } cases[] = {
        {100000, 5, "#_100000"},      {123456.78f, 5, "#_123456"}, {9999999, 5, "#9999999"},
        {10000000, 5, "#9999999"},    {1e30f, 5, "#9999999"},      {10000, 4, "#_10000"},
        {999999.9f, 4, "#999999"},    {1234567, 4, "#999999"},     {100, 2, "#_100"},
        {std::numeric_limits<float>::infinity(), 4, "#999999"},
    };
    for (const auto& c : cases) {
        const auto cells = MoneyFieldCells(c.value, 450, c.cells);
        EXPECT_EQ(Text(cells), c.shown) << c.value;
        ExpectContiguous(cells, 450);
        // Same extent as the normal field: the right end does not move.
        EXPECT_EQ(cells.back().x + cells.back().width, 450 + kLedCellWidth * (c.cells + 2) + kLedPointWidth);
    }
}

// Negative and NaN values both show the zero display, with no sign.
TEST(MoneyField, NegativeAndNotANumberShowZero) {
    EXPECT_EQ(Text(MoneyFieldCells(-5, 89, 5)), "____0.00");
    EXPECT_EQ(Text(MoneyFieldCells(std::nanf(""), 89, 5)), "____0.00");
}

// Payoff fields have no point. Zero and negatives leave every cell unlit, and amounts wider than
// the field stop at nines, so 1000 in 3 cells shows 999.
TEST(PayoffField, WholeAmountsBlankWhenZero) {
    const struct { int amount; int cells; const char* shown; } cases[] = {
        {0, 4, "____"},  {0, 3, "___"},   {2000, 4, "2000"}, {250, 3, "250"}, {5, 3, "__5"},  {50, 4, "__50"},
        {-3, 3, "___"},  {999, 3, "999"}, {1000, 3, "999"},  {9999, 4, "9999"}, {32767, 4, "9999"},
    };
    for (const auto& c : cases) {
        const auto cells = PayoffFieldCells(c.amount, 125, c.cells);
        EXPECT_EQ(Text(cells), c.shown) << c.amount;
        ExpectContiguous(cells, 125);
    }
    // The pay column's unlit figure comes from one column further left.
    EXPECT_EQ(PayoffFieldCells(0, 125, 4)[0].sourceX, 159);
    EXPECT_EQ(MoneyFieldCells(0, 89, 5)[0].sourceX, 160);
}

// The wager times the multiplier is rounded halves-to-even: 0.5 × 5 = 2.5 gives 2, 1.5 gives 2 and
// 2.5 gives 2. 1000 × 40 = 40000 is held at 32767.
TEST(PayoffField, AmountRoundsHalvesToEven) {
    EXPECT_EQ(PayoffAmount(50, 40), 2000);
    EXPECT_EQ(PayoffAmount(0.5f, 5), 2);   // 2.5
    EXPECT_EQ(PayoffAmount(1.5f, 1), 2);
    EXPECT_EQ(PayoffAmount(2.5f, 1), 2);
    EXPECT_EQ(PayoffAmount(1000, 40), 32767);  // held in 16 bits
}

}  // namespace
}  // namespace reelwit
