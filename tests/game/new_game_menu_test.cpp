// SPDX-License-Identifier: GPL-3.0-or-later
// The New Game menu with many game-sets: every entry reachable by mouse,
// every menu on the screen.
#include <gtest/gtest.h>

#include <fstream>

#include <QApplication>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>

#include "support/game_fixture.h"
#include "ui/menus.h"

namespace reelwit::testing {
namespace {

// Every menu the entries lie in, New Game itself first.
std::vector<QMenu*> GameMenus(const Menus& m) {
    // The New Game menu comes first, then each letter submenu in the order the menus hold them.
    std::vector<QMenu*> menus = {m.newGameMenu};
    menus.insert(menus.end(), m.newGameLetterMenus.begin(), m.newGameLetterMenus.end());
    return menus;
}

::testing::AssertionResult OpensOnScreen(QMenu* menu) {
    // availableGeometry leaves out the screen areas reserved for panels and task bars, so the menu
    // must fit in what remains.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    menu->popup(screen.topLeft());
    QApplication::processEvents();
    const QRect shown = menu->geometry();
    // Hidden again so the next menu is measured alone.
    menu->hide();
    // Sizes, not places: the offscreen platform draws a frame the screen does not hold.
    if (shown.width() <= screen.width() && shown.height() <= screen.height()) return ::testing::AssertionSuccess();
    // The failure message gives the menu's title, where it opened, its size and the screen's size.
    return ::testing::AssertionFailure() << menu->title().toStdString() << " spans " << shown.x() << "," << shown.y() << " " << shown.width() << " x "
                                         << shown.height() << " on a " << screen.width() << " x " << screen.height()
                                         << " screen";
}

// The titles in menu order: many under one letter, a few under digits.
std::vector<QString> Titles(int count) {
    // Entries where j is a multiple of 5 become "The Set j", so many fall under T; j = 1 and 51
    // become "1 Questions" and "51 Questions" under a digit; the rest take a letter from A to W,
    // e.g. j = 2 gives "Cset 2".
    std::vector<QString> titles;
    for (int j = 0; j < count; ++j) {
        const QString number = QString::number(j);
        if (j % 5 == 0) titles.push_back(QStringLiteral("The Set ") + number);
        else if (j % 50 == 1) titles.push_back(number + QStringLiteral(" Questions"));
        else titles.push_back(QChar(u'A' + j % 23) + QStringLiteral("set ") + number);
    }
    // Sorted ignoring case, so the titles are in the order the entries appear in the menu.
    std::sort(titles.begin(), titles.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return titles;
}

TEST(NewGameMenu, EntriesStayReachableWithAnyNumberOfGameSets) {
    // 24 and 25 sit on either side of the point where grouping starts, per the check below.
    for (int count : {1, 24, 25, 500}) {
        SCOPED_TRACE(std::to_string(count) + " game-sets");
        QMenuBar bar;
        Menus m;
        BuildMenus(&bar, m);
        const std::vector<QString> titles = Titles(count);
        // The first entry reuses the action BuildMenus already made; each further entry comes from
        // AddGameEntry, in sorted title order.
        for (int j = 0; j < count; ++j) (j == 0 ? m.gameSetActions[0] : m.AddGameEntry())->setText(titles[j]);
        m.GroupGameEntries(titles);

        EXPECT_EQ(m.newGameLetterMenus.empty(), count <= 24) << "grouped only when there are many";
        int reachable = 0;
        for (QMenu* menu : GameMenus(m)) {
            EXPECT_TRUE(OpensOnScreen(menu));
            for (QAction* action : menu->actions()) {
                // Submenu actions are links to letter menus, not game-sets, so skipping them
                // counts each game-set once.
                if (action->menu()) continue;
                ++reachable;
                // Under its own first letter, or "#" for a digit.
                if (menu != m.newGameMenu) {
                    // "Cset 2" must sit under "&C", where the "&" makes the letter the menu's
                    // mnemonic; "1 Questions" must sit under "#".
                    const QChar first = action->text()[0];
                    EXPECT_EQ(menu->title(), first.isLetter() ? QStringLiteral("&") + first.toUpper()
                                                              : QStringLiteral("#"))
                        << action->text().toStdString();
                }
            }
        }
        EXPECT_EQ(reachable, count) << "every game-set once";
    }
}

TEST(NewGameMenu, AGroupedEntryOpensItsGameSet) {
    std::vector<TestGameSet> sets;
    // Titles start with A to F by j % 6, so the 30 sets fall into exactly six letter menus.
    for (int j = 0; j < 30; ++j) {
        TestGameSet set;
        set.fileName = "S" + std::to_string(j) + ".RWQ";
        set.title = std::string(1, static_cast<char>('A' + j % 6)) + "set " + std::to_string(j);
        sets.push_back(set);
    }
    GameFixture fixture(sets);
    Game& game = fixture.Start();
    ASSERT_EQ(game.menus.newGameLetterMenus.size(), 6u);
    QAction* entry = nullptr;
    for (QMenu* group : game.menus.newGameLetterMenus)
        for (QAction* action : group->actions())
            if (action->text() == QStringLiteral("Dset 21")) entry = action;
    ASSERT_NE(entry, nullptr);
    entry->trigger();
    // The game-set's name is its file name without the ".RWQ".
    EXPECT_EQ(game.state.gameSet.name, "S21");
    EXPECT_TRUE(fixture.dialogs.problems.empty());
}

TEST(NewGameMenu, ALetterWhoseOnlyGameSetIsLeftOutIsNotOffered) {
    std::vector<TestGameSet> sets;
    // 25 sets are enough to group the menu: 24 under A and a single one under Z.
    for (int j = 0; j < 25; ++j) {
        TestGameSet set;
        set.fileName = "S" + std::to_string(j) + ".RWQ";
        set.title = (j == 24 ? std::string("Zed set") : "Aset " + std::to_string(j));
        sets.push_back(set);
    }
    // The Z set's symbol sheet is looked at once the window shows, and cannot be read.
    GameFixture fixture(sets);
    // Written after the fixture makes its folder but before Start, so the bad sheet is already
    // there when the window shows.
    std::ofstream(fixture.folder() / "S24.BMP", std::ios::binary) << "not a picture";
    Game& game = fixture.Start();
    ASSERT_EQ(game.menus.newGameLetterMenus.size(), 2u);
    for (QMenu* group : game.menus.newGameLetterMenus)
        EXPECT_EQ(group->menuAction()->isVisible(), group->title() == QStringLiteral("&A")) << group->title().toStdString();
    // The unreadable sheet is recorded as one problem.
    EXPECT_EQ(game.gameSets.Problems().size(), 1u);
}

}  // namespace
}  // namespace reelwit::testing
