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
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_Menu_Scrollable) return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

void MakeScrolling(QMenu* menu) {
    auto* style = new ScrollingMenuStyle;
    style->setParent(menu);
    menu->setStyle(style);
}

// The group of a title: its first letter, or "#" for a digit or sign.
QString GroupOf(const QString& title) {
    const QString trimmed = title.trimmed();
    if (trimmed.isEmpty() || !trimmed[0].isLetter()) return QStringLiteral("#");
    return trimmed.left(1).toUpper();
}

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
    MakeScrolling(m.mnuNewGame);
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

void Menus::GroupGameEntries(const std::vector<QString>& titles) {
    if (titles.size() <= kMostUngroupedGames) return;
    std::map<QString, QMenu*> groups;
    for (std::size_t j = 0; j < titles.size() && j < mnuGames.size(); ++j) {
        const QString name = GroupOf(titles[j]);
        QMenu*& group = groups[name];
        if (!group) {
            // A letter is its own shortcut key; "#" has none.
            group = new QMenu(name == QStringLiteral("#") ? name : QStringLiteral("&") + name, mnuNewGame);
            MakeScrolling(group);
            mnuGameGroups.push_back(group);
        }
        mnuNewGame->removeAction(mnuGames[j]);
        group->addAction(mnuGames[j]);
    }
    for (QMenu* group : mnuGameGroups) mnuNewGame->addMenu(group);
}

void BuildMenus(QMenuBar* bar, Menus& m) {
    BuildFileMenu(bar, m);
    BuildOptionsMenu(bar, m);
    BuildBankMenu(bar, m);
    BuildAutoPlayMenu(bar, m);
    BuildHelpMenu(bar, m);
}

}  // namespace reelwit
