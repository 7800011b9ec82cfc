#include "ui/options.h"

#include "app/game.h"
#include "app/reelwit_window.h"
#include "platform/core/dialogs.h"
#include "platform/core/win1252.h"

namespace reelwit {

void Options::SpinSpeed(int index) {
    static constexpr std::int16_t kDelays[4] = {10, 25, 40, 60};  // Very Fast, Fast, Medium, Slow
    if (index < 0 || index > 3) return;
    for (QAction* entry : game_.menus.mnuSpeed) entry->setChecked(false);
    game_.state.spinDelay = kDelays[index];
    game_.menus.mnuSpeed[static_cast<std::size_t>(index)]->setChecked(true);
}

void Options::QuickHelp() {
    const bool on = !game_.menus.mnuQuickHelp->isChecked();
    game_.menus.mnuQuickHelp->setChecked(on);
    game_.window->imgBet->setVisible(on);
    game_.window->imgSpin->setVisible(on);
}

void Options::Manual() { game_.dialogs().ShowManual(game_.folder.PathFor("REELWIT.HLP")); }

void Options::Catalog() {
    game_.dialogs().ShowCatalog(game_.gameSets.CatalogEntries(), {game_.folder.Dir(), game_.data.Dir()});
}

void Options::About() {
    const GameState& s = game_.state;
    game_.dialogs().ShowAbout({"About " + s.productName + " for Windows 95", s.productName + " " + s.productVersion,
                               Win1252ToUtf8(s.aboutText)});
}

}  // namespace reelwit
