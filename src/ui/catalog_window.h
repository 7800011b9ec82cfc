#pragma once
// The catalog window: what comes with the game.
#include <QDialog>
#include <QWidget>

namespace reelwit {

class CatalogWindow : public QDialog {
    Q_OBJECT
public:
    explicit CatalogWindow(QWidget* parent);
};

void RunCatalogWindow(QWidget* parent);

}  // namespace reelwit
