// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The catalog window: what comes with the game.
#include <QDialog>
#include <QWidget>
#include <vector>

#include "platform/core/dialogs.h"

namespace reelwit {

class CatalogWindow : public QDialog {
    Q_OBJECT
public:
    // Lists the game-sets that were found, the game-set tool's commands and
    // where the game's files are.
    CatalogWindow(QWidget* parent, const std::vector<CatalogEntry>& gameSets, const FileFolders& folders);
};

void RunCatalogWindow(QWidget* parent, const std::vector<CatalogEntry>& gameSets, const FileFolders& folders);

}  // namespace reelwit
