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
    QMenu* menu0 = nullptr;  // File
    QMenu* menu1 = nullptr;  // Options
    QMenu* menu2 = nullptr;  // Bank
    QMenu* menu3 = nullptr;  // Auto Play
    QMenu* menu4 = nullptr;  // Help

    QMenu* mnuNewGame = nullptr;
    std::vector<QAction*> mnuGames;
    std::vector<QMenu*> mnuGameGroups;  // by first letter, when there are many game-sets
    std::array<QAction*, 2> mnuLoadSave{};
    QAction* mnuQuit = nullptr;

    std::array<QAction*, 3> mnuBet{};
    std::array<QAction*, 7> mnuDigits{};
    std::array<QAction*, 2> mnuBanner{};
    std::array<QAction*, 4> mnuSpeed{};
    std::array<QAction*, 2> mnuMode{};
    QMenu* mnuDiffMenu = nullptr;
    std::array<QAction*, 2> mnuDiff{};
    std::array<QAction*, 2> mnuSound{};
    QAction* mnuBannerText = nullptr;

    std::array<QAction*, 5> mnuBorrow{};
    QAction* mnuAuto = nullptr;

    QAction* mnuAbout = nullptr;
    QAction* mnuQuickHelp = nullptr;
    QAction* mnuHelp = nullptr;
    QAction* mnuCatalog = nullptr;

    bool SlotOnly() const { return mnuMode[0]->isChecked(); }
    bool Hard() const { return mnuDiff[0]->isChecked(); }
    bool BannerOn() const { return mnuBanner[0]->isChecked(); }
    bool AutoSpin() const { return mnuAuto->isChecked(); }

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
