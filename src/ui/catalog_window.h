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
    // Lists the game-sets that were found and the game-set tool's commands.
    CatalogWindow(QWidget* parent, const std::vector<CatalogEntry>& gameSets);
};

void RunCatalogWindow(QWidget* parent, const std::vector<CatalogEntry>& gameSets);

}  // namespace reelwit
