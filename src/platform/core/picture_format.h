// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The number formats the game shows and writes.
#include <string>

namespace reelwit {

// "###,##0" and "###,###,##0": a whole number, rounded, grouped by threes.
std::string FormatGrouped(double value, char separator = ',');

// "######0.00": at least one integer digit, exactly two decimals, no grouping.
std::string FormatFixed2(double value);

// "#####0", "##0", "#0" and "0": a whole number, rounded, no grouping.
std::string FormatWhole(double value);

// The shortest text of a single-precision value to 7 significant digits:
// no leading zero before the point (".5"), no trailing zeros, no point for a
// whole number, '.' as the decimal point.
std::string SingleText(float value);

}  // namespace reelwit
