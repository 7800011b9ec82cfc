// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the state, the menus' check marks and the game-set that opens.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "app/reelwit_window.h"
#include "support/game_fixture.h"

namespace reelwit::testing {
namespace {

// The test reads each menu's checked index beside the state field next to it. For example, speed
// index 1 sits beside spinDelay 25, bet index 2 beside betUnit 1 and "$1", and colour index 2
// beside labelColor 12 and DigitSheet(2).
TEST(Startup, OptionsAndStateAgreeWithTheCheckMarks) {
    GameFixture fixture;
    Game& game = fixture.Start();
    const Menus& m = game.menus;
    EXPECT_EQ(CheckedIndex(m.soundActions), 0);
    EXPECT_EQ(CheckedIndex(m.speedActions), 1);
    EXPECT_EQ(CheckedIndex(m.betAmountActions), 2);
    EXPECT_EQ(CheckedIndex(m.digitColorActions), 2);
    EXPECT_EQ(CheckedIndex(m.bannerActions), 0);
    EXPECT_EQ(CheckedIndex(m.modeActions), 1);
    EXPECT_EQ(CheckedIndex(m.difficultyActions), 1);
    EXPECT_TRUE(m.quickHelpAction->isChecked());
    EXPECT_FALSE(m.autoSpinAction->isChecked());
    // Both hint pictures are visible at start, and the quick-help entry is checked.
    EXPECT_FALSE(game.window->betHintPicture->isHidden());
    EXPECT_FALSE(game.window->spinHintPicture->isHidden());
    const GameState& s = game.state;
    EXPECT_EQ(s.options.soundOn, 1);
    EXPECT_EQ(s.options.spinDelay, 25);
    EXPECT_EQ(s.bank.betUnit, 1);
    EXPECT_EQ(s.bank.betUnitLabel, "$1");
    EXPECT_EQ(s.options.labelColor, 12);
    EXPECT_EQ(s.display.menusEnabled, 1);
    EXPECT_EQ(s.bank.credits, 500);
    EXPECT_EQ(s.bank.maxWager, 50);
    EXPECT_EQ(s.bank.bonusPool, 100);
    // The banner timer is already running once Start returns, at a 1500 ms interval.
    EXPECT_TRUE(game.window->bannerTimer->isActive());
    EXPECT_EQ(game.window->bannerTimer->interval(), 1500);
    EXPECT_EQ(game.graphics.digits, game.graphics.DigitSheet(2));
    // Wheels 3 to 5 rest at positions that follow one pattern. Wheel 3 gives x 55 and offset 198,
    // wheel 4 gives x 150 and offset 264, and wheel 5 gives x 245 and offset 330, all at y 83.
    for (int w = 3; w <= 5; ++w) {
        EXPECT_EQ(s.reels.Frame(w, kRestFrame).x, (w % 3) * 95 + 55);
        EXPECT_EQ(s.reels.Frame(w, kRestFrame).y, 83);
        EXPECT_EQ(s.reels.Frame(w, kRestFrame).offset, w * 66);
    }
}

TEST(Startup, MenuCaptionsAndAccessLetters) {
    GameFixture fixture;
    Game& game = fixture.Start();
    const Menus& m = game.menus;
    // In Qt a "&" marks the next letter as the menu's access key, so "Auto Play" is the one
    // caption here without one.
    EXPECT_EQ(m.fileMenu->title(), "&File");
    EXPECT_EQ(m.optionsMenu->title(), "&Options");
    EXPECT_EQ(m.bankMenu->title(), "&Bank");
    EXPECT_EQ(m.autoPlayMenu->title(), "Auto Play");
    EXPECT_EQ(m.helpMenu->title(), "&Help");
    // Texts are compared exactly, so the trailing space after "Load" is part of what is expected.
    EXPECT_EQ(m.loadSaveActions[0]->text(), "Load ");
    EXPECT_EQ(m.digitColorActions[3]->text(), "Purple");
    EXPECT_EQ(m.borrowActions[0]->text(), "$1000");
}

TEST(Startup, TheFirstTitleInSortedOrderOpens) {
    // The sets are given out of order. In plain byte order "general knowledge" would sort after
    // "Sports", so putting it first shows the titles are sorted ignoring case.
    GameFixture fixture(std::vector<TestGameSet>{{.fileName = "SPORTSX.RWQ", .title = "Sports"},
                         {.fileName = "GENERAL.RWQ", .title = "general knowledge"},
                         {.fileName = "MOVIESX.RWQ", .title = "Movies"}});
    Game& game = fixture.Start();
    ASSERT_EQ(game.menus.gameSetActions.size(), 3u);
    EXPECT_EQ(game.menus.gameSetActions[0]->text(), "general knowledge");
    EXPECT_EQ(game.menus.gameSetActions[1]->text(), "Movies");
    EXPECT_EQ(game.menus.gameSetActions[2]->text(), "Sports");
    EXPECT_EQ(game.window->windowTitle(), "Reelwit: general knowledge");
    // The opened set's name is its file name without the ".RWQ" extension, while the window title
    // uses its title.
    EXPECT_EQ(game.state.gameSet.name, "GENERAL");
}

TEST(Startup, NoGameSetLeavesThePlaceholder) {
    // With no game-set files, the menu holds a single "<empty>" entry and the bank starts at zero.
    GameFixture fixture(std::vector<TestGameSet>{});
    Game& game = fixture.Start();
    ASSERT_EQ(game.menus.gameSetActions.size(), 1u);
    EXPECT_EQ(game.menus.gameSetActions[0]->text(), "<empty>");
    EXPECT_EQ(game.window->windowTitle(), "Reelwit: <empty>");
    EXPECT_EQ(game.state.bank.credits, 0);
    EXPECT_EQ(game.state.bank.maxWager, 0);
    EXPECT_TRUE(game.state.gameSet.questionOrder.empty());
}

TEST(Startup, TheWindowIsCentredWithItsFrame) {
    GameFixture fixture;
    Game& game = fixture.Start();
    ReelwitWindow& window = *game.window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The short wait gives the window manager time to place the frame before its geometry is read.
    QTest::qWait(50);
    const QRect frame = window.frameGeometry();
    // If the frame matches the client size, there is no frame to centre, and the test stops with
    // that message instead of passing on nothing.
    ASSERT_NE(frame.size(), window.size()) << "this platform adds no frame to check";
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // QRect::right() and bottom() are inclusive, so both margins are measured the same way, and a
    // 1-pixel difference allows for odd leftover space.
    EXPECT_NEAR(frame.left() - screen.left(), screen.right() - frame.right(), 1);
    EXPECT_NEAR(frame.top() - screen.top(), screen.bottom() - frame.bottom(), 1);
}

}  // namespace
}  // namespace reelwit::testing
