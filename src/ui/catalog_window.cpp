#include "ui/catalog_window.h"

namespace reelwit {

void RunCatalogWindow(QWidget*) {}

}  // namespace reelwit
