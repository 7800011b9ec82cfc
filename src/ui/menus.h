// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's menu bar. Options are the check marks of these entries;
// each option command clears its group and checks its entry itself.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QString>
#include <array>
#include <vector>

namespace reelwit {

struct Menus {
    QMenu* fileMenu = nullptr;  // File
    QMenu* optionsMenu = nullptr;  // Options
    QMenu* bankMenu = nullptr;  // Bank
    QMenu* autoPlayMenu = nullptr;  // Auto Play
    QMenu* helpMenu = nullptr;  // Help

    QMenu* newGameMenu = nullptr;
    std::vector<QAction*> gameSetActions;
    std::vector<QMenu*> newGameLetterMenus;  // by first letter, when there are many game-sets
    std::array<QAction*, 2> loadSaveActions{};
    QAction* quitAction = nullptr;

    std::array<QAction*, 3> betAmountActions{};
    std::array<QAction*, 7> digitColorActions{};
    std::array<QAction*, 2> bannerActions{};
    std::array<QAction*, 4> speedActions{};
    std::array<QAction*, 2> modeActions{};
    QMenu* difficultyMenu = nullptr;
    std::array<QAction*, 2> difficultyActions{};
    std::array<QAction*, 2> soundActions{};
    QAction* bannerTextAction = nullptr;

    std::array<QAction*, 5> borrowActions{};
    QAction* autoSpinAction = nullptr;

    QAction* aboutAction = nullptr;
    QAction* quickHelpAction = nullptr;
    QAction* manualAction = nullptr;
    QAction* catalogAction = nullptr;

    bool SlotOnly() const { return modeActions[0]->isChecked(); }
    bool Hard() const { return difficultyActions[0]->isChecked(); }
    bool BannerOn() const { return bannerActions[0]->isChecked(); }
    bool AutoSpin() const { return autoSpinAction->isChecked(); }

    // Adds New Game entry j (j > 0) at the end of the submenu.
    QAction* AddGameEntry();
    // With more game-sets than fit on a screen, moves the New Game entries
    // into one submenu per first letter of their titles (in the entries'
    // order); fewer stay as they are. Every one of these menus scrolls when
    // it is taller than the screen.
    void GroupGameEntries(const std::vector<QString>& titles);
};

// Builds the whole menu tree with its captions and the check marks at start.
void BuildMenus(QMenuBar* bar, Menus& menus);

// Clears every check mark of the group, then checks entry `index`.
template <std::size_t N>
void CheckOnly(const std::array<QAction*, N>& group, int index) {
    for (QAction* a : group) a->setChecked(false);
    group[static_cast<std::size_t>(index)]->setChecked(true);
}

// Index of the first checked entry, or -1.
template <std::size_t N>
int CheckedIndex(const std::array<QAction*, N>& group) {
    for (std::size_t i = 0; i < N; ++i)
        if (group[i]->isChecked()) return static_cast<int>(i);
    return -1;
}

}  // namespace reelwit
