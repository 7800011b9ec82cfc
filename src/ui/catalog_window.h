#pragma once
// The catalog window: what comes with the game.
#include <QDialog>
#include <QWidget>

#include "platform/core/dialogs.h"

namespace reelwit {

class CatalogWindow : public QDialog {
    Q_OBJECT
public:
    CatalogWindow(QWidget* parent, const FileFolders& folders);
};

void RunCatalogWindow(QWidget* parent, const FileFolders& folders);

}  // namespace reelwit
