// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/menus.h"

#include <QProxyStyle>
#include <map>

namespace reelwit {
namespace {

// More New Game entries than this are grouped by first letter: about what a
// menu shows at once on a small screen.
constexpr std::size_t kMostUngroupedGames = 24;

// A menu taller than the screen scrolls instead of spreading into columns
// that run off the screen's edge.
class ScrollingMenuStyle final : public QProxyStyle {
public:
    // Returning 1 for the scrollable-menu hint gives a menu that is taller than the screen scroll
    // arrows; every other hint is left to the base style.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_Menu_Scrollable) return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

void MakeScrolling(QMenu* menu) {
    // Qt's setStyle does not take ownership of the style, so the menu is made its parent and
    // deletes it with itself; each menu gets its own style object.
    auto* style = new ScrollingMenuStyle;
    style->setParent(menu);
    menu->setStyle(style);
}

// The group of a title: its first letter, or "#" for a digit or sign.
QString GroupOf(const QString& title) {
    // Surrounding spaces are ignored first, so "  bonus round" falls under "B", while "7 Wonders"
    // and an empty or blank title fall under "#".
    const QString trimmed = title.trimmed();
    if (trimmed.isEmpty() || !trimmed[0].isLetter()) return QStringLiteral("#");
    return trimmed.left(1).toUpper();
}

// Appends at the end of the menu; by default the entry has no check mark and cannot take one.
QAction* Entry(QMenu* menu, const QString& caption, bool checkable = false, bool checked = false) {
    QAction* action = menu->addAction(caption);
    action->setCheckable(checkable);
    action->setChecked(checked);
    return action;
}

// Fills the group in the captions' order and checks only the entry whose index equals `checked`,
// so Bet Amount with 2 starts at "$1"; an index outside 0..N-1 checks none.
template <std::size_t N>
void CheckGroup(QMenu* menu, std::array<QAction*, N>& group, const std::array<const char*, N>& captions,
                int checked) {
    for (std::size_t i = 0; i < N; ++i)
        group[i] = Entry(menu, QString::fromUtf8(captions[i]), true, static_cast<int>(i) == checked);
}

void BuildFileMenu(QMenuBar* bar, Menus& m) {
    m.fileMenu = bar->addMenu(QStringLiteral("&File"));
    m.newGameMenu = m.fileMenu->addMenu(QStringLiteral("New Game"));
    MakeScrolling(m.newGameMenu);
    // The placeholder becomes entry 0 of gameSetActions; AddGameEntry appends entries 1, 2, ...
    // after it, so an entry's index in the vector is its place in the submenu.
    m.gameSetActions.push_back(Entry(m.newGameMenu, QStringLiteral("<empty>")));
    m.fileMenu->addSeparator();
    m.loadSaveActions[0] = Entry(m.fileMenu, QStringLiteral("Load "));
    m.loadSaveActions[1] = Entry(m.fileMenu, QStringLiteral("Save"));
    m.fileMenu->addSeparator();
    m.quitAction = Entry(m.fileMenu, QStringLiteral("Quit"));
}

void BuildOptionsMenu(QMenuBar* bar, Menus& m) {
    m.optionsMenu = bar->addMenu(QStringLiteral("&Options"));
    // Start state: $1 bet, Green digits, banner on, Fast spin, Slot and Trivia, Easy, sound on.
    CheckGroup(m.optionsMenu->addMenu(QStringLiteral("Bet Amount")), m.betAmountActions, {"$5", "$2", "$1"}, 2);
    CheckGroup(m.optionsMenu->addMenu(QStringLiteral("Digit Colors")), m.digitColorActions,
               {"Blue", "Cyan", "Green", "Purple", "Red", "White", "Yellow"}, 2);
    CheckGroup(m.optionsMenu->addMenu(QStringLiteral("Banner")), m.bannerActions, {"On", "Off"}, 0);
    CheckGroup(m.optionsMenu->addMenu(QStringLiteral("Spin Speed")), m.speedActions, {"Very Fast", "Fast", "Medium", "Slow"}, 1);
    QMenu* mode = m.optionsMenu->addMenu(QStringLiteral("Game Mode"));
    CheckGroup(mode, m.modeActions, {"Slot Only", "Slot and Trivia"}, 1);
    mode->addSeparator();
    // Difficulty sits inside Game Mode below a separator; its menu is kept in Menus so it can be
    // reached later.
    m.difficultyMenu = mode->addMenu(QStringLiteral("Difficulty Level"));
    CheckGroup(m.difficultyMenu, m.difficultyActions, {"Hard", "Easy"}, 1);
    CheckGroup(m.optionsMenu->addMenu(QStringLiteral("Sound")), m.soundActions, {"On", "Off"}, 0);
    m.bannerTextAction = Entry(m.optionsMenu, QStringLiteral("Banner Text"));
}

void BuildBankMenu(QMenuBar* bar, Menus& m) {
    m.bankMenu = bar->addMenu(QStringLiteral("&Bank"));
    QMenu* borrow = m.bankMenu->addMenu(QStringLiteral("Borrow"));
    const std::array<const char*, 5> amounts = {"$1000", "$500", "$250", "$100", "$50"};
    // Borrow entries carry no check marks; index 0 is $1000, down to index 4 at $50.
    for (std::size_t i = 0; i < amounts.size(); ++i) m.borrowActions[i] = Entry(borrow, QString::fromUtf8(amounts[i]));
}

void BuildAutoPlayMenu(QMenuBar* bar, Menus& m) {
    m.autoPlayMenu = bar->addMenu(QStringLiteral("Auto Play"));
    m.autoSpinAction = Entry(m.autoPlayMenu, QStringLiteral("Auto Spin"), true, false);
}

void BuildHelpMenu(QMenuBar* bar, Menus& m) {
    m.helpMenu = bar->addMenu(QStringLiteral("&Help"));
    m.aboutAction = Entry(m.helpMenu, QStringLiteral("About"));
    m.helpMenu->addSeparator();
    // Auto Spin starts unchecked and Quick Help checked.
    m.quickHelpAction = Entry(m.helpMenu, QStringLiteral("Quick Help"), true, true);
    m.helpMenu->addSeparator();
    m.manualAction = Entry(m.helpMenu, QStringLiteral("Manual"));
    m.helpMenu->addSeparator();
    m.catalogAction = Entry(m.helpMenu, QStringLiteral("Catalog"));
}

}  // namespace

QAction* Menus::AddGameEntry() {
    // The caption is left empty for the caller to set.
    QAction* action = newGameMenu->addAction(QString());
    gameSetActions.push_back(action);
    return action;
}

void Menus::GroupGameEntries(const std::vector<QString>& titles) {
    // With 24 titles or fewer nothing changes; the 25th title turns grouping on.
    if (titles.size() <= kMostUngroupedGames) return;
    std::map<QString, QMenu*> groups;
    // Title j goes with entry j; the loop stops at the shorter list, so entries without a title
    // stay in the top level of New Game.
    for (std::size_t j = 0; j < titles.size() && j < gameSetActions.size(); ++j) {
        const QString name = GroupOf(titles[j]);
        // The reference makes an empty slot the first time a group name appears, so each letter
        // gets one submenu.
        QMenu*& group = groups[name];
        if (!group) {
            // A letter is its own shortcut key; "#" has none.
            group = new QMenu(name == QStringLiteral("#") ? name : QStringLiteral("&") + name, newGameMenu);
            MakeScrolling(group);
            newGameLetterMenus.push_back(group);
        }
        // The entry is only taken out of the top menu, not deleted, before it moves into its
        // letter's submenu.
        newGameMenu->removeAction(gameSetActions[j]);
        group->addAction(gameSetActions[j]);
    }
    // Submenus are added after the loop in the order their letters first appeared in the titles,
    // not in the map's alphabetical order.
    for (QMenu* group : newGameLetterMenus) newGameMenu->addMenu(group);
}

void BuildMenus(QMenuBar* bar, Menus& m) {
    // The call order sets the menus' order on the bar, left to right.
    BuildFileMenu(bar, m);
    BuildOptionsMenu(bar, m);
    BuildBankMenu(bar, m);
    BuildAutoPlayMenu(bar, m);
    BuildHelpMenu(bar, m);
}

}  // namespace reelwit
