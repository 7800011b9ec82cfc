#include "banner/custom_banner_dialog.h"

namespace reelwit {

std::string RunCustomBannerDialog(QWidget*, const std::string& current) { return current; }

}  // namespace reelwit
