#pragma once
#include <QWidget>

namespace reelwit {

// The catalog window: what comes with the game.
void RunCatalogWindow(QWidget* parent);

}  // namespace reelwit
