// SPDX-License-Identifier: GPL-3.0-or-later
// The strip pictures that the wheels are copied from, in both modes.
#include <gtest/gtest.h>

#include <QPainter>

#include "support/game_fixture.h"

namespace reelwit::testing {
namespace {

QRgb Rgb(const QImage& image, int x, int y) { return image.pixel(x, y) | 0xFF000000u; }
const QRgb kWhite = qRgb(255, 255, 255);

void SwitchToSlotOnly(Game& game) {
    CheckOnly(game.menus.modeActions, 0);
    game.reelSetup.BuildSlotOnlyReels();
    game.RepaintWindow();
}

void SwitchToTrivia(Game& game) {
    CheckOnly(game.menus.modeActions, 1);
    game.reelSetup.BuildTriviaReels();
    game.RepaintWindow();
}

// Checks one wheel window of a strip picture: the lower half of `above`, a
// 2-row gap, `middle` whole, a gap, the upper half of `below` (symbol numbers).
void ExpectWindow(const QImage& strip, int offset, int above, int middle, int below) {
    for (int x : {0, 31, 63}) {
        for (int r = 0; r < 132; ++r) {
            QRgb want = kWhite;
            if (r < 32) want = SymbolColor(above, false);
            else if (r >= 34 && r < 98) want = SymbolColor(middle, false);
            else if (r >= 100) want = SymbolColor(below, false);
            ASSERT_EQ(Rgb(strip, x, offset + r), want) << "offset " << offset << " row " << r << " x " << x;
        }
    }
}

TEST(StripPictures, SlotOnlyWindowsAtTheStartAndEndOfTheStrip) {
    GameFixture fixture;
    Game& game = fixture.Start();
    SwitchToSlotOnly(game);
    const QImage& strip = game.graphics.slotWheel;
    ASSERT_EQ(strip.size(), QSize(64, 1980));
    const struct { int offset, above, middle, below; } cases[] = {
        {0, 3, 5, 2},     // index 27 above index 0
        {1782, 6, 3, 5},  // index 27, then index 0 again below
        {1848, 3, 5, 2},  // the bottom wrap repeats offset 0
        {66 * 10, 4, 0, 6},
    };
    for (const auto& c : cases) ExpectWindow(strip, c.offset, c.above, c.middle, c.below);
    // The last rows of the picture are the upper half of index 1.
    EXPECT_EQ(Rgb(strip, 10, 1979), SymbolColor(2, false));
}

TEST(StripPictures, TriviaThirdWheelNeverShowsTheWildSymbol) {
    GameFixture fixture;
    Game& game = fixture.Start();  // "Slot and Trivia" at start
    for (int k = 0; k < 28; ++k) EXPECT_NE(game.state.reels.stripB[k], 0) << k;
    for (int row = 34; row < 1980 - 32; row += 66)
        EXPECT_NE(Rgb(game.graphics.thirdWheel, 32, row + 32), SymbolColor(0, false)) << row;
    ExpectWindow(game.graphics.thirdWheel, 0, 6, 3, 4);
    ExpectWindow(game.graphics.slotWheel, 0, 0, 0, 1);
}

TEST(StripPictures, ModeAwayAndBackGivesTheSamePicturesStripsAndPayTable) {
    GameFixture fixture;
    Game& game = fixture.Start();
    const QImage slot = game.graphics.slotWheel.copy(), third = game.graphics.thirdWheel.copy();
    const GameState before = game.state;
    SwitchToSlotOnly(game);
    EXPECT_NE(game.graphics.slotWheel, slot);
    EXPECT_EQ(game.graphics.thirdWheel, third);  // kept, unread in "Slot Only"
    EXPECT_EQ(game.state.reels.stripB, before.reels.stripB);
    EXPECT_EQ(game.state.reels.payTable[0], 40);
    SwitchToTrivia(game);
    EXPECT_EQ(game.graphics.slotWheel, slot);
    EXPECT_EQ(game.graphics.thirdWheel, third);
    EXPECT_EQ(game.state.reels.stripA, before.reels.stripA);
    EXPECT_EQ(game.state.reels.stripB, before.reels.stripB);
    EXPECT_EQ(game.state.reels.payTable, before.reels.payTable);
}

TEST(StripPictures, ASheetTooSmallOrMissingLeavesWhiteAndNeverReadsOutside) {
    GameFixture fixture;
    Game& game = fixture.Start();
    // 100 x 150: cell 6 (at 0, 128) has only 22 rows, cell 5 (at 128, 64) none.
    QImage sheet(100, 150, QImage::Format_RGB32);
    {
        QPainter p(&sheet);
        for (int k = 0; k < 9; ++k) p.fillRect((k % 3) * 64, (k / 3) * 64, 64, 64, QColor::fromRgb(SymbolColor(k, false)));
    }
    const auto path = fixture.folder() / "SMALL.BMP";
    ASSERT_TRUE(sheet.save(QString::fromStdString(path.string()), "BMP"));
    game.state.gameSet.symbolSheetPath = path.string();
    SwitchToSlotOnly(game);
    const QImage& strip = game.graphics.slotWheel;
    const int six = 66 * 2 + 34;  // index 2 is symbol 6
    EXPECT_EQ(Rgb(strip, 10, six + 21), SymbolColor(6, false));
    EXPECT_EQ(Rgb(strip, 10, six + 22), kWhite);
    EXPECT_EQ(Rgb(strip, 50, six), SymbolColor(6, false));   // column 50 exists on the sheet...
    EXPECT_EQ(Rgb(game.graphics.slotWheel, 10, 34 + 10), kWhite);  // ...but nothing of cell 5
    EXPECT_EQ(Rgb(strip, 10, 66 * 4 + 34 + 5), SymbolColor(4, false));  // cell 4 (64, 64) is cut at x 100
    EXPECT_EQ(Rgb(strip, 40, 66 * 4 + 34 + 5), kWhite);

    game.state.gameSet.symbolSheetPath = (fixture.folder() / "NOSUCH.BMP").string();
    SwitchToSlotOnly(game);
    for (int row : {0, 500, 1979}) EXPECT_EQ(Rgb(game.graphics.slotWheel, 32, row), kWhite);
}

}  // namespace
}  // namespace reelwit::testing
