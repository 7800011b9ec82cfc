// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>
#include <string>

namespace reelwit {

// Shows the banner text dialog modally, filled with the current text (UTF-8);
// returns the text as confirmed with OK, its only way out.
std::string RunCustomBannerDialog(QWidget* parent, const std::string& current);

}  // namespace reelwit
