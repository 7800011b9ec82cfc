#pragma once
// The load and save dialog: ten slot buttons named from the saved-game file.
#include <QWidget>

#include "platform/core/dialogs.h"

namespace reelwit {

// Shows the dialog modally. Load mode: the chosen slot or -1. Save mode: the
// chosen slot and the trimmed name typed, or slot -1 when nothing is to be saved.
SaveChoice RunLoadSaveDialog(QWidget* parent, bool saveMode, const SlotNames& names);

}  // namespace reelwit
