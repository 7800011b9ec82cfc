// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared palette and small painting helpers for the program's pictures.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>

namespace reelwit::assets::kit {

// Palette.
inline const QColor kWindowGrey{128, 128, 128};
inline const QColor kSteelGrey{166, 166, 166};
inline const QColor kBurgundy{128, 18, 36};
inline const QColor kBurgundyDark{64, 6, 18};
inline const QColor kBurgundyLight{176, 40, 58};
inline const QColor kNavy{14, 22, 58};
inline const QColor kNavyDeep{6, 10, 30};

// An opaque image filled with one colour.
QImage SolidImage(int width, int height, const QColor& fill);

// A painter with antialiasing on, for art.
void BeginArt(QPainter& painter, QImage& image);

// "Liberation Sans" bold (or regular) at a pixel size; loads the font file when needed.
QFont ArtFont(int pixelSize, bool bold = true);

// Polished-metal gradients running from `from` to `to`.
QLinearGradient ChromeGradient(QPointF from, QPointF to);
QLinearGradient GoldGradient(QPointF from, QPointF to);

// A rounded rectangle path.
QPainterPath RoundedRect(const QRectF& rect, qreal radius);

// A rim of metal `width` wide around `outer` (gradient top to bottom), with rounded corners.
void PaintChromeRim(QPainter& painter, const QRectF& outer, qreal width, qreal radius);
void PaintGoldRim(QPainter& painter, const QRectF& outer, qreal width, qreal radius);

// Text with a one-pixel dark shadow, drawn in `rect` with the given alignment.
void PaintShadowText(QPainter& painter, const QRectF& rect, int flags, const QString& text,
                     const QColor& color, const QColor& shadow);

// A soft elliptical drop shadow (dark, fading out) inside `rect`.
void PaintSoftShadow(QPainter& painter, const QRectF& rect, int alpha);

// Each channel of a pixel times alpha / 255, rounded as the raster engine
// rounds it when it mixes colours.
inline QRgb ScalePixel(QRgb pixel, uint alpha) {
  uint redBlue = (pixel & 0xFF00FFu) * alpha;
  redBlue = ((redBlue + ((redBlue >> 8) & 0xFF00FFu) + 0x800080u) >> 8) & 0xFF00FFu;
  uint alphaGreen = ((pixel >> 8) & 0xFF00FFu) * alpha;
  alphaGreen = (alphaGreen + ((alphaGreen >> 8) & 0xFF00FFu) + 0x800080u) & 0xFF00FF00u;
  return alphaGreen | redBlue;
}

// An Alpha8 coverage spread by one pixel each way: every pixel becomes the
// largest of itself and its eight neighbours inside the image.
QImage SpreadCoverage(const QImage& coverage);

}  // namespace reelwit::assets::kit
