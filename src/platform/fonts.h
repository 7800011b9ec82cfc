// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QFont>

namespace reelwit {

// Loads the game's font files and maps "MS Sans Serif" onto them, so that text
// has the same widths on every machine. Call before any widget exists.
void InstallGameFonts();

// The game's face at a size in points (9.75 points are 13 pixels), drawn
// without smoothing so that drawing a text twice gives the same pixels.
QFont GameFont(double points, bool bold = true, bool italic = false);

// The same face for dialogs and controls (smoothed).
QFont DialogFont(double points, bool bold = false);

}  // namespace reelwit
