#include "ui/about_dialog.h"

namespace reelwit {

void RunAboutDialog(QWidget*, const AboutInfo&, const QIcon&) {}

}  // namespace reelwit
