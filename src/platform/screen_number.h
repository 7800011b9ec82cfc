// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whole numbers as the game shows them on screen: rounded and grouped by
// threes with the system's thousands separator.
#include <QLocale>
#include <QString>

#include "platform/core/picture_format.h"

namespace reelwit {

inline QString GroupedForScreen(double value) {
    QString separator = QLocale().groupSeparator();
    if (separator.isEmpty()) separator = QStringLiteral(",");
    return QString::fromStdString(FormatGrouped(value, ',')).replace(QLatin1Char(','), separator);
}

}  // namespace reelwit
