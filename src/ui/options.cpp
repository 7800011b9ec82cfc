// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/options.h"

#include "gameset/core/open_game_set.h"
#include "platform/core/data_folder.h"
#include "platform/core/dialogs.h"
#include "platform/core/program_folder.h"
#include "platform/core/program_texts.h"
#include "platform/core/win1252.h"
#include "ui/core/option_settings.h"
#include "ui/menus.h"

namespace reelwit {

void Options::SpinSpeed(int index) {
    // Index 2 gives 40 ms and checks "Medium".
    static constexpr std::int16_t kDelays[4] = {10, 25, 40, 60};  // Very Fast, Fast, Medium, Slow
    // An index outside 0..3 changes neither the delay nor the check marks.
    if (index < 0 || index > 3) return;
    // The group is cleared by hand before one entry is checked.
    for (QAction* entry : parts_.menus.speedActions) entry->setChecked(false);
    parts_.options.spinDelay = kDelays[index];
    parts_.menus.speedActions[static_cast<std::size_t>(index)]->setChecked(true);
}

void Options::QuickHelp() {
    // The new state is the opposite of the current check mark; it is both shown in the menu and
    // passed to the Quick Help hints.
    const bool on = !parts_.menus.quickHelpAction->isChecked();
    parts_.menus.quickHelpAction->setChecked(on);
    parts_.showQuickHelp(on);
}

// The manual is the help file in the program folder.
void Options::Manual() { parts_.dialogs.ShowManual(parts_.folder.PathFor("REELWIT.HLP")); }

void Options::Catalog() {
    parts_.dialogs.ShowCatalog(parts_.catalogEntries(), {parts_.folder.Dir(), parts_.data.Dir()});
}

void Options::About() {
    const OpenGameSet& gameSet = parts_.gameSet;
    const ProgramTexts& texts = parts_.texts;
    // The game-set's about text is stored as Windows-1252 and converted to UTF-8 for display.
    parts_.dialogs.ShowAbout({"About " + texts.name + " for Windows 95", texts.name + " " + texts.version,
                               Win1252ToUtf8(gameSet.aboutText)});
}

}  // namespace reelwit
