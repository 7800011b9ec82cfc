// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows-1252 bytes from game files, as text for the window system.
#include <QString>
#include <string>
#include <string_view>

#include "platform/core/win1252.h"

namespace reelwit {

inline QString FromGameText(std::string_view bytes) { return QString::fromStdString(Win1252ToUtf8(bytes)); }
inline std::string ToGameText(const QString& text) { return Utf8ToWin1252(text.toStdString()); }
inline QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

}  // namespace reelwit
