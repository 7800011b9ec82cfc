#pragma once
#include <QIcon>
#include <QWidget>

#include "platform/core/dialogs.h"

namespace reelwit {

void RunAboutDialog(QWidget* parent, const AboutInfo& info, const QIcon& icon);

}  // namespace reelwit
