// SPDX-License-Identifier: GPL-3.0-or-later
// The game's keys (B bets, Enter spins, 1 to 4 answer) reach it whenever no
// menu is open, however the last menu was closed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QTest>

#include "app/reelwit_window.h"
#include "support/game_fixture.h"

namespace reelwit::testing {
namespace {

class KeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        game = &fixture.Start();
        game->window->show();
        game->window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(game->window.get()));
    }
    // Types a key as the player does: to whatever has the keyboard.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(game->window->windowHandle(), key, modifiers);
        QApplication::processEvents();
    }
    // Opens a menu of the menu bar with the mouse.
    void ClickMenu(QMenu* menu) {
        QMenuBar* bar = game->window->menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }));
    }

    GameFixture fixture;
    Game* game = nullptr;
};

class KeysAfterAMenuTest : public KeysTest, public ::testing::WithParamInterface<int> {};

TEST_P(KeysAfterAMenuTest, ClosedWithEscapeBAndEnterPlay) {
    QMenu* menus[] = {game->menus.fileMenu, game->menus.optionsMenu, game->menus.bankMenu};
    QMenu* menu = menus[GetParam()];
    GameState& s = game->state;
    ClickMenu(menu);
    Press(Qt::Key_Escape);
    ASSERT_FALSE(menu->isVisible());
    Press(Qt::Key_B);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "B opened a menu";
    EXPECT_EQ(s.bank.spinWager, 1);
    ScriptStops(fixture.random, 6, 6, 2);  // a loss
    fixture.random.Push(0);
    Press(Qt::Key_Return);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "Enter opened a menu";
    EXPECT_EQ(s.reels.spinCount, 1);
    EXPECT_EQ(s.bank.credits, 499) << "nothing was borrowed";
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}

INSTANTIATE_TEST_SUITE_P(Menus, KeysAfterAMenuTest, ::testing::Values(0, 1, 2), [](const auto& menu) {
    return std::string(menu.param == 0 ? "File" : menu.param == 1 ? "Options" : "Bank");
});

TEST_F(KeysTest, AnOpenMenuKeepsTheKeys) {
    GameState& s = game->state;
    ClickMenu(game->menus.bankMenu);
    Press(Qt::Key_B);
    EXPECT_EQ(s.bank.spinWager, 0);
    EXPECT_NE(QApplication::activePopupWidget(), nullptr);
    Press(Qt::Key_Escape);
    Press(Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

}  // namespace
}  // namespace reelwit::testing
