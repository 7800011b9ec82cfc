#include "ui/help_viewer.h"

namespace reelwit {

void RunHelpViewer(QWidget*, const std::filesystem::path&) {}

}  // namespace reelwit
