#include "ui/menus.h"

namespace reelwit {
namespace {

QAction* Entry(QMenu* menu, const QString& caption, bool checkable = false, bool checked = false) {
    QAction* action = menu->addAction(caption);
    action->setCheckable(checkable);
    action->setChecked(checked);
    return action;
}

template <std::size_t N>
void CheckGroup(QMenu* menu, std::array<QAction*, N>& group, const std::array<const char*, N>& captions,
                int checked) {
    for (std::size_t i = 0; i < N; ++i)
        group[i] = Entry(menu, QString::fromUtf8(captions[i]), true, static_cast<int>(i) == checked);
}

void BuildFileMenu(QMenuBar* bar, Menus& m) {
    m.menu0 = bar->addMenu(QStringLiteral("&File"));
    m.mnuNewGame = m.menu0->addMenu(QStringLiteral("New Game"));
    m.mnuGames.push_back(Entry(m.mnuNewGame, QStringLiteral("<empty>")));
    m.menu0->addSeparator();
    m.mnuLoadSave[0] = Entry(m.menu0, QStringLiteral("Load "));
    m.mnuLoadSave[1] = Entry(m.menu0, QStringLiteral("Save"));
    m.menu0->addSeparator();
    m.mnuQuit = Entry(m.menu0, QStringLiteral("Quit"));
}

void BuildOptionsMenu(QMenuBar* bar, Menus& m) {
    m.menu1 = bar->addMenu(QStringLiteral("&Options"));
    CheckGroup(m.menu1->addMenu(QStringLiteral("Bet Amount")), m.mnuBet, {"$5", "$2", "$1"}, 2);
    CheckGroup(m.menu1->addMenu(QStringLiteral("Digit Colors")), m.mnuDigits,
               {"Blue", "Cyan", "Green", "Purple", "Red", "White", "Yellow"}, 2);
    CheckGroup(m.menu1->addMenu(QStringLiteral("Banner")), m.mnuBanner, {"On", "Off"}, 0);
    CheckGroup(m.menu1->addMenu(QStringLiteral("Spin Speed")), m.mnuSpeed, {"Very Fast", "Fast", "Medium", "Slow"}, 1);
    QMenu* mode = m.menu1->addMenu(QStringLiteral("Game Mode"));
    CheckGroup(mode, m.mnuMode, {"Slot Only", "Slot and Trivia"}, 1);
    mode->addSeparator();
    m.mnuDiffMenu = mode->addMenu(QStringLiteral("Difficulty Level"));
    CheckGroup(m.mnuDiffMenu, m.mnuDiff, {"Hard", "Easy"}, 1);
    CheckGroup(m.menu1->addMenu(QStringLiteral("Sound")), m.mnuSound, {"On", "Off"}, 0);
    m.mnuBannerText = Entry(m.menu1, QStringLiteral("Banner Text"));
}

void BuildBankMenu(QMenuBar* bar, Menus& m) {
    m.menu2 = bar->addMenu(QStringLiteral("&Bank"));
    QMenu* borrow = m.menu2->addMenu(QStringLiteral("Borrow"));
    const std::array<const char*, 5> amounts = {"$1000", "$500", "$250", "$100", "$50"};
    for (std::size_t i = 0; i < amounts.size(); ++i) m.mnuBorrow[i] = Entry(borrow, QString::fromUtf8(amounts[i]));
}

void BuildAutoPlayMenu(QMenuBar* bar, Menus& m) {
    m.menu3 = bar->addMenu(QStringLiteral("Auto Play"));
    m.mnuAuto = Entry(m.menu3, QStringLiteral("Auto Spin"), true, false);
}

void BuildHelpMenu(QMenuBar* bar, Menus& m) {
    m.menu4 = bar->addMenu(QStringLiteral("&Help"));
    m.mnuAbout = Entry(m.menu4, QStringLiteral("About"));
    m.menu4->addSeparator();
    m.mnuQuickHelp = Entry(m.menu4, QStringLiteral("Quick Help"), true, true);
    m.menu4->addSeparator();
    m.mnuHelp = Entry(m.menu4, QStringLiteral("Manual"));
    m.menu4->addSeparator();
    m.mnuCatalog = Entry(m.menu4, QStringLiteral("Catalog"));
}

}  // namespace

QAction* Menus::AddGameEntry() {
    QAction* action = mnuNewGame->addAction(QString());
    mnuGames.push_back(action);
    return action;
}

void BuildMenus(QMenuBar* bar, Menus& m) {
    BuildFileMenu(bar, m);
    BuildOptionsMenu(bar, m);
    BuildBankMenu(bar, m);
    BuildAutoPlayMenu(bar, m);
    BuildHelpMenu(bar, m);
}

}  // namespace reelwit
