// SPDX-License-Identifier: GPL-3.0-or-later
// The board painted at rest: wheels, pay line, pay table, labels, icons,
// spin counter, LED fields and the Digit Colors command.
#include <gtest/gtest.h>

#include <QRect>
#include <string>

#include "platform/core/palette.h"
#include "support/game_fixture.h"

namespace reelwit::testing {
namespace {

// Both helpers set the alpha bits to opaque, so comparisons look only at red, green and blue.
QRgb Rgb(const QImage& image, int x, int y) { return image.pixel(x, y) | 0xFF000000u; }
QRgb Palette(int n) { return PaletteRgb(n) | 0xFF000000u; }

// The mode menu is updated, the reels are rebuilt for Slot Only and the whole window is repainted,
// so the client image matches the new mode.
void SwitchToSlotOnly(Game& game) {
    CheckOnly(game.menus.modeActions, 0);
    game.reelSetup.BuildSlotOnlyReels();
    game.RepaintWindow();
}

// The smallest rectangle holding every pixel of the colour inside the area.
QRect Ink(const QImage& image, QRect area, QRgb color) {
    // Each matching pixel is joined into the box; if none matches, the box stays empty.
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (Rgb(image, x, y) == color) box |= QRect(x, y, 1, 1);
    return box;
}

int Count(const QImage& image, QRect area, QRgb color) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) n += Rgb(image, x, y) == color;
    return n;
}

TEST(Board, PayLineIsThreeRowsAcrossTheWheels) {
    GameFixture fixture;
    Game& game = fixture.Start();
    const QImage& c = fixture.client();
    const QRgb red = Palette(12);
    // The line is solid red from x 37 to 330 on rows 148 to 150; the rows just above and below,
    // and columns 35 and 332, are not red, which bounds it exactly.
    for (int x = 37; x <= 330; ++x)
        for (int y = 148; y <= 150; ++y) ASSERT_EQ(Rgb(c, x, y), red) << x << "," << y;
    for (int x = 30; x <= 337; ++x) {
        EXPECT_NE(Rgb(c, x, 147), red) << x;
        EXPECT_NE(Rgb(c, x, 151), red) << x;
    }
    EXPECT_NE(Rgb(c, 35, 149), red);
    EXPECT_NE(Rgb(c, 332, 149), red);
    (void)game;
}

TEST(Board, WheelsAtRestShowStripIndices3To5OnThePayLine) {
    GameFixture fixture;
    Game& game = fixture.Start();
    for (bool slotOnly : {false, true}) {
        if (slotOnly) SwitchToSlotOnly(game);
        const GameState& s = game.state;
        // The Slot and Trivia third wheel takes its symbol from stripB instead of stripA.
        const int expected[3] = {s.reels.stripA[3], s.reels.stripA[4],
                                 slotOnly ? s.reels.stripA[5] : s.reels.stripB[5]};
        for (int w = 0; w < 3; ++w) {
            // The wheels are 95 pixels apart starting at x 55, and their windows start at y 83.
            const int x = 55 + 95 * w;
            SCOPED_TRACE(std::string(slotOnly ? "Slot Only" : "Slot and Trivia") + " wheel " + std::to_string(w + 3));
            for (int y : {83 + 34, 140, 160, 83 + 97}) EXPECT_EQ(Rgb(fixture.client(), x + 32, y), SymbolColor(expected[w], false)) << y;
            EXPECT_EQ(Rgb(fixture.client(), x, 83 + 33), qRgb(255, 255, 255));  // the gap above the symbol
        }
    }
}

TEST(Board, WheelWindowsFollowTheRestingOffsets) {
    GameFixture fixture;
    Game& game = fixture.Start();
    SwitchToSlotOnly(game);
    game.state.reels.Frame(3, kRestFrame).offset = 1782;  // index 27 (symbol 3) between 6 and 5
    game.state.reels.Frame(4, kRestFrame).offset = 0;     // index 0 (symbol 5) between 3 and 2
    game.board.RedrawBoard();
    const QImage& c = fixture.client();
    const struct { int x, above, middle, below; } cases[] = {{55, 6, 3, 5}, {150, 3, 5, 2}};
    for (const auto& w : cases) {
        // Rows 83 + 5, + 40 and + 120 sample the symbols above, on and below the pay line.
        EXPECT_EQ(Rgb(c, w.x + 10, 83 + 5), SymbolColor(w.above, false)) << w.x;
        EXPECT_EQ(Rgb(c, w.x + 10, 83 + 40), SymbolColor(w.middle, false)) << w.x;
        EXPECT_EQ(Rgb(c, w.x + 10, 83 + 120), SymbolColor(w.below, false)) << w.x;
    }
}

// One pay-table row: the left edge of its first picture, its top row and the symbol drawn in each
// of its three places.
struct PayRow {
    int x0, y;
    int pictures[3];
};

void ExpectPayRows(const QImage& c, const std::vector<PayRow>& rows, bool small) {
    for (const PayRow& r : rows)
        for (int i = 0; i < 3; ++i) {
            // The visible part of each picture: the next one overlaps its last 4 columns.
            const int x = r.x0 + 28 * i;
            // Columns 0 and 27 at the top and bottom rows are the corners of each picture's
            // visible part.
            for (int dx : {0, 27}) {
                EXPECT_EQ(Rgb(c, x + dx, r.y), SymbolColor(r.pictures[i], small)) << r.x0 << "," << r.y << " #" << i;
                EXPECT_EQ(Rgb(c, x + dx, r.y + 31), SymbolColor(r.pictures[i], small)) << r.x0 << "," << r.y << " #" << i;
            }
        }
}

TEST(Board, PayTablePicturesOfEachMode) {
    GameFixture fixture;
    Game& game = fixture.Start();
    const QImage& c = fixture.client();
    // Slot and Trivia has six rows, three on each side, 32 pixels apart from y 301.
    ExpectPayRows(c, {{36, 301, {1, 1, 1}}, {36, 333, {2, 2, 2}}, {36, 365, {3, 3, 3}},
                      {192, 301, {4, 4, 4}}, {192, 333, {5, 5, 5}}, {192, 365, {6, 6, 6}}}, true);
    // Nothing where "Slot Only" has rows 0 and 7.
    for (int k = 0; k < 9; ++k) {
        // Whatever symbol k is, its colour must not appear where the Slot Only rows would be.
        EXPECT_NE(Rgb(c, 50, 290), SymbolColor(k, true));
        EXPECT_NE(Rgb(c, 200, 405), SymbolColor(k, true));
    }
    SwitchToSlotOnly(game);
    // Slot Only has eight rows from y 285, so its rows sit 16 pixels higher than the six-row
    // layout.
    ExpectPayRows(c, {{36, 285, {0, 0, 0}}, {36, 317, {1, 1, 1}}, {36, 349, {2, 2, 2}}, {36, 381, {3, 3, 3}},
                      {192, 285, {4, 4, 4}}, {192, 317, {5, 5, 5}}, {192, 349, {6, 6, 6}}, {192, 381, {0, 7, 7}}},
                  true);
}

TEST(Board, SmallSymbolsFromTheSmallSheetOrTheBigOneShrunk) {
    for (bool smallSheet : {true, false}) {
        TestGameSet gameSet;
        gameSet.smallSheet = smallSheet;
        GameFixture fixture({gameSet});
        fixture.Start();
        const QImage& c = fixture.client();
        SCOPED_TRACE(smallSheet ? "small sheet" : "no small sheet");
        // Icon 1 at (464, 240) and icon 6 at (504, 320), whole 32 x 32 and no more.
        for (auto [i, x, y] : {std::tuple{1, 464, 240}, std::tuple{6, 504, 320}}) {
            // Counting inside a 40 x 40 box that exactly 1024 pixels have the colour shows that
            // the icon is whole and nothing spills past its 32 x 32 square.
            EXPECT_EQ(Count(c, QRect(x - 4, y - 4, 40, 40), SymbolColor(i, smallSheet)), 32 * 32) << i;
        }
        EXPECT_EQ(Count(c, QRect(36, 301, 32, 32), SymbolColor(1, smallSheet)), 32 * 32);
    }
}

TEST(Board, BetUnitLabelIsCentredOnTheDomeInItsColour) {
    const struct { const char* label; int color; } cases[] = {{"$5", 9}, {"$2", 12}, {"$1", 14}};
    GameFixture fixture;
    Game& game = fixture.Start();
    for (const auto& c : cases) {
        game.state.bank.betUnitLabel = c.label;
        game.state.bank.betUnitColor = static_cast<std::int16_t>(c.color);
        game.RepaintWindow();
        const QRect ink = Ink(fixture.client(), QRect(250, 5, 100, 45), Palette(c.color));
        ASSERT_FALSE(ink.isEmpty()) << c.label;
        // The coloured layer lies one pixel right of the text's place.
        EXPECT_NEAR((ink.left() + ink.right()) / 2.0, 301, 2.0) << c.label;
        EXPECT_GE(ink.top(), 14) << c.label;
        for (const auto& other : cases)
            if (other.color != c.color) {
                // The colours of the other labels are gone, so each repaint replaces the previous
                // label.
                EXPECT_EQ(Count(fixture.client(), QRect(250, 5, 100, 45), Palette(other.color)), 0) << c.label;
            }
    }
}

TEST(Board, CollectedIconShowsARedCrossThatANewPaintingWipes) {
    GameFixture fixture;
    Game& game = fixture.Start();
    const QRgb red = Palette(12);
    const QRect around(464 - 6, 280 - 6, 44, 44);  // icon 2 and the pen's spill
    game.state.bank.collected[2] = 1;
    game.RepaintWindow();
    const QImage& c = fixture.client();
    // The cross is drawn over icon 2 at (464, 280).
    EXPECT_GT(Count(c, around, red), 2 * 32);  // two diagonals, three pixels wide
    // Both diagonals are red from 2 to 30 pixels into the icon.
    for (int d = 2; d <= 30; ++d) {
        EXPECT_EQ(Rgb(c, 464 + d, 280 + d), red) << d;
        EXPECT_EQ(Rgb(c, 464 + 32 - d, 280 + d), red) << d;
    }
    EXPECT_EQ(Rgb(c, 464 + 16, 280 + 2), SymbolColor(2, true));  // the icon shows between the arms
    EXPECT_EQ(Count(c, QRect(504 - 6, 240 - 6, 44, 124), red), 0);  // other icons bare

    game.state.bank.collected[2] = 0;
    game.board.RedrawBoard();  // painted over, without clearing
    // Redrawing the board covers the cross with the icon, so no red is left.
    EXPECT_EQ(Count(c, around, red), 0);
    EXPECT_EQ(Count(c, QRect(464, 280, 32, 32), SymbolColor(2, true)), 32 * 32);
}

TEST(Board, SpinCounterIsCentredOnX400WhateverItsLength) {
    GameFixture fixture;
    Game& game = fixture.Start();
    int widths[2];
    const int counts[2] = {0, 1000000};
    for (int i = 0; i < 2; ++i) {
        game.state.reels.spinCount = counts[i];
        game.RepaintWindow();
        const QRect ink = Ink(fixture.client(), QRect(300, 0, 200, 25), Palette(15));
        ASSERT_FALSE(ink.isEmpty());
        // The counter must be centred near x 401 whether it is 1 character long or 9.
        EXPECT_NEAR((ink.left() + ink.right()) / 2.0, 401, 2.0) << counts[i];
        EXPECT_GE(ink.top(), 3);
        widths[i] = ink.width();
    }
    EXPECT_GT(widths[1], widths[0] + 40);  // "1,000,000" against "0"
}

TEST(Board, PaintingTwiceGivesTheSameImageAsOnce) {
    GameFixture fixture;
    Game& game = fixture.Start();
    for (bool slotOnly : {false, true}) {
        if (slotOnly) SwitchToSlotOnly(game);
        game.state.bank.spinWager = 12;
        game.state.bank.collected[1] = game.state.bank.collected[5] = 1;
        game.state.reels.spinCount = 4321;
        game.RepaintWindow();
        const QImage once = fixture.client().copy();
        // Drawing the board a second time over the full paint must not change one pixel.
        game.board.RedrawBoard();
        EXPECT_EQ(fixture.client(), once) << slotOnly;
    }
}

// An LED field as text, compared cell by cell with the digit sheet:
// digits, '_' the unlit figure, '.' the point.
void ExpectLed(const Game& game, const QImage& c, int x, int y, const std::string& cells, int blankSource) {
    const QImage& sheet = game.graphics.digits;
    for (char ch : cells) {
        // Sheet cells are 21 rows high; a digit cell is 16 wide at 16 times the digit, and the
        // point is 4 wide at 176, so "0.50" reads from sheet columns 0, 176, 80 and 0.
        const int width = ch == '.' ? 4 : 16;
        const int source = ch == '.' ? 176 : ch == '_' ? blankSource : 16 * (ch - '0');
        for (int dy = 0; dy < 21; ++dy)
            for (int dx = 0; dx < width; ++dx)
                ASSERT_EQ(Rgb(c, x + dx, y + dy), Rgb(sheet, source + dx, dy))
                    << '"' << cells << "\" cell '" << ch << "' at " << x << "," << y << " +" << dx << "," << dy;
        x += width;
    }
}

TEST(Board, MoneyFieldsShowTheDigitSheetsCells) {
    GameFixture fixture;
    Game& game = fixture.Start();
    enum Field { kCredits, kWager, kPool };
    // Credits use 8 cells, the wager 5 and the pool 7; 1234.567 shows as 1234.56, so the decimals
    // are cut off, not rounded.
    const struct { Field field; float value; const char* cells; } cases[] = {
        {kCredits, 500, "__500.00"}, {kCredits, 0.5f, "____0.50"}, {kCredits, 0, "____0.00"},
        {kCredits, 1234.567f, "_1234.56"}, {kWager, 0, "_0.00"}, {kWager, 50, "50.00"}, {kPool, 100.1f, "_100.10"},
    };
    for (const auto& c : cases) {
        float& value = c.field == kCredits ? game.state.bank.credits
                       : c.field == kWager ? game.state.bank.spinWager
                                           : game.state.bank.bonusPool;
        value = c.value;
        game.board.DrawLedNumbers();
        // Credits and wager share row 52; the pool is at row 211.
        const int x = c.field == kCredits ? 89 : c.field == kWager ? 265 : 450;
        const int y = c.field == kPool ? 211 : 52;
        ExpectLed(game, fixture.client(), x, y, c.cells, 160);
    }
}

TEST(Board, OverflowingCreditsDropTheDecimals) {
    GameFixture fixture;
    Game& game = fixture.Start();
    game.state.bank.credits = 123456.78f;
    game.board.DrawLedNumbers();
    // Without the point and decimals the six figures fill the field from x 93, and the 4 columns
    // from x 89 are painted black, keeping the field 116 wide like "__500.00".
    ExpectLed(game, fixture.client(), 93, 52, "_123456", 160);
    for (int dy = 0; dy < 21; ++dy)
        for (int dx = 0; dx < 4; ++dx) EXPECT_EQ(Rgb(fixture.client(), 89 + dx, 52 + dy), qRgb(0, 0, 0));
}

TEST(Board, PayColumnBlankWithoutWagerAndAmountsWithOne) {
    GameFixture fixture;
    Game& game = fixture.Start();
    game.state.bank.spinWager = 0;
    game.RepaintWindow();
    // With no wager every pay row shows unlit figures, taken from sheet column 159 instead of 160.
    for (int r = 1; r <= 6; ++r)
        ExpectLed(game, fixture.client(), r < 4 ? 125 : 281, 306 + 32 * ((r - 1) % 3), r < 4 ? "____" : "___", 159);

    SwitchToSlotOnly(game);
    game.state.bank.spinWager = 50;
    game.board.DrawLedNumbers();
    const char* rows[8] = {"2000", "_750", "_600", "_500", "250", "150", "100", "_50"};
    // With a wager of 50, Slot Only shows its eight amounts; rows 0 to 3 are at x 125 and rows 4
    // to 7 at x 281.
    for (int r = 0; r < 8; ++r) ExpectLed(game, fixture.client(), r < 4 ? 125 : 281, 290 + 32 * (r % 4), rows[r], 159);

    // Only the winning row after a win, then a blank column.
    game.board.DrawPayoffDigits(0, 7, 0);
    // After these calls only row 4 shows its amount; row 0's four figures are unlit.
    game.board.DrawPayoffDigits(4, 4, 50);
    ExpectLed(game, fixture.client(), 281, 290, "250", 159);
    ExpectLed(game, fixture.client(), 125, 290, "____", 159);
}

TEST(Board, DigitColorsChangeDigitsAndCaptions) {
    GameFixture fixture;
    Game& game = fixture.Start();
    const QRect captions(33, 52, 60, 20);  // "Credits:"
    // Each digit colour index sets a matching label colour.
    const struct { int index; QRgb lit; int label; } cases[] = {{3, qRgb(255, 0, 255), 15}, {4, qRgb(255, 0, 0), 10}, {2, qRgb(0, 255, 0), 12}};
    int previous = game.state.options.labelColor;
    for (const auto& c : cases) {
        game.board.DigitColors(c.index);
        const QImage& img = fixture.client();
        EXPECT_EQ(CheckedIndex(game.menus.digitColorActions), c.index);
        EXPECT_EQ(game.state.options.labelColor, c.label);
        // The digit sheet in use is replaced by the sheet for the chosen index.
        EXPECT_EQ(game.graphics.digits, game.graphics.DigitSheet(c.index));
        // The 116 x 21 area is the credits field, whose lit segments take the new colour.
        EXPECT_GT(Count(img, QRect(89, 52, 116, 21), c.lit), 50) << c.index;  // the credits' lit segments
        EXPECT_GT(Count(img, captions, Palette(c.label)), 20) << c.index;
        if (previous != c.label) {
            // The caption no longer has any pixel of the previous label colour.
            EXPECT_EQ(Count(img, captions, Palette(previous)), 0) << c.index;
        }
        previous = c.label;
    }
}

}  // namespace
}  // namespace reelwit::testing
