// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drawing operations on the game's pixel surfaces, with the plain-copy
// semantics the board relies on. Copies are clipped to both images.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

namespace reelwit {

// Copies the w x h block at (sx, sy) of src to (dx, dy) of dst, replacing pixels.
void BlockCopy(QImage& dst, int dx, int dy, int w, int h, const QImage& src, int sx, int sy);

// Copies a block of src scaled to the destination rectangle (no smoothing).
void StretchCopy(QImage& dst, int dx, int dy, int dw, int dh, const QImage& src, int sx, int sy, int sw, int sh);

// A straight line with a square pen of the given width.
void DrawLine(QImage& dst, int x1, int y1, int x2, int y2, QColor color, int width);

// Text with its first character cell's top-left corner at (x, y); only the
// glyphs' pixels are painted.
void DrawTextAt(QImage& dst, int x, int y, const QString& text, const QFont& font, QColor color);

// Width of the text in pixels.
int TextWidth(const QFont& font, const QString& text);

// A palette colour by number.
QColor PaletteColor(int index);

}  // namespace reelwit
