// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Paints the symbol sheets of the built-in game-set themes.
//
// A sheet is 3 x 3 square cells of cellSize pixels; cell k sits at
// x = (k % 3) * cellSize, y = (k / 3) * cellSize. Cells 0..6 are the wheel
// symbols (0 is the wild), cell 7 is the "any symbol" picture of the pay
// table and cell 8 is left blank. The wild and the "any symbol" picture
// carry the same lettered bands ("WILD", "ANY") in every theme. Every cell has a white background so that
// it can be copied straight into a wheel window.
//
// Painting needs no QGuiApplication: lettering is drawn from the painter's
// own stroke alphabet, not from system fonts, so a sheet comes out the same
// pixel for pixel on every run and every machine.

#include <QImage>
#include <QStringList>

namespace reelwit::symbols {

// "classic", "history", "science", "globe", "arts", "sports". "classic" is
// the default set for a game-set that names no theme.
QStringList ThemeNames();

// True for the names of ThemeNames(), compared without regard to case.
bool HasTheme(const QString& theme);

// Paints the sheet of a theme: a (3 * cellSize) square image in
// QImage::Format_RGB32. cellSize 64 gives the main sheet and 32 the small
// sheet; sizes under 48 use the simplified small-size drawings. An unknown
// theme paints the classic set. Returns a null image if cellSize < 8.
QImage PaintSymbolSheet(const QString& theme, int cellSize);

}  // namespace reelwit::symbols
