// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/art_kit.h"

#include <QFontDatabase>
#include <QRadialGradient>
#include <algorithm>

namespace reelwit::assets::kit {

namespace {

constexpr const char* kFamily = "Liberation Sans";

void EnsureFontLoaded() {
  static bool checked = false;
  if (checked) return;
  checked = true;
  if (QFontDatabase::families().contains(QString::fromLatin1(kFamily))) return;
  QFontDatabase::addApplicationFont(
      QStringLiteral("/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf"));
  QFontDatabase::addApplicationFont(
      QStringLiteral("/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"));
}

}  // namespace

QImage SolidImage(int width, int height, const QColor& fill) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(fill);
  return image;
}

void BeginArt(QPainter& painter, QImage& image) {
  painter.begin(&image);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

QFont ArtFont(int pixelSize, bool bold) {
  EnsureFontLoaded();
  QFont font(QString::fromLatin1(kFamily));
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  font.setHintingPreference(QFont::PreferFullHinting);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

QLinearGradient ChromeGradient(QPointF from, QPointF to) {
  QLinearGradient g(from, to);
  g.setColorAt(0.00, QColor(250, 250, 252));
  g.setColorAt(0.22, QColor(196, 200, 208));
  g.setColorAt(0.45, QColor(112, 116, 126));
  g.setColorAt(0.55, QColor(150, 154, 164));
  g.setColorAt(0.80, QColor(232, 234, 240));
  g.setColorAt(1.00, QColor(120, 124, 134));
  return g;
}

QLinearGradient GoldGradient(QPointF from, QPointF to) {
  QLinearGradient g(from, to);
  g.setColorAt(0.00, QColor(255, 244, 184));
  g.setColorAt(0.25, QColor(236, 190, 72));
  g.setColorAt(0.50, QColor(156, 104, 20));
  g.setColorAt(0.70, QColor(222, 170, 56));
  g.setColorAt(1.00, QColor(120, 78, 14));
  return g;
}

QPainterPath RoundedRect(const QRectF& rect, qreal radius) {
  QPainterPath path;
  path.addRoundedRect(rect, radius, radius);
  return path;
}

namespace {

void PaintRim(QPainter& painter, const QRectF& outer, qreal width, qreal radius,
              const QBrush& brush) {
  QPainterPath rim = RoundedRect(outer, radius);
  const QRectF inner = outer.adjusted(width, width, -width, -width);
  rim = rim.subtracted(RoundedRect(inner, qMax<qreal>(0, radius - width)));
  painter.fillPath(rim, brush);
  painter.save();
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(0, 0, 0, 90), 1));
  painter.drawRoundedRect(outer.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
  painter.restore();
}

}  // namespace

void PaintChromeRim(QPainter& painter, const QRectF& outer, qreal width, qreal radius) {
  PaintRim(painter, outer, width, radius, ChromeGradient(outer.topLeft(), outer.bottomLeft()));
}

void PaintGoldRim(QPainter& painter, const QRectF& outer, qreal width, qreal radius) {
  PaintRim(painter, outer, width, radius, GoldGradient(outer.topLeft(), outer.bottomLeft()));
}

void PaintShadowText(QPainter& painter, const QRectF& rect, int flags, const QString& text,
                     const QColor& color, const QColor& shadow) {
  painter.save();
  painter.setPen(shadow);
  painter.drawText(rect.translated(1, 1), flags, text);
  painter.setPen(color);
  painter.drawText(rect, flags, text);
  painter.restore();
}

void PaintSoftShadow(QPainter& painter, const QRectF& rect, int alpha) {
  // A circle's gradient squeezed to the rectangle's height. The squeeze is
  // the brush's own, not the painter's: an antialiased fill under a painter
  // that scales costs the raster engine ten times as much.
  QRadialGradient g(rect.center(), rect.width() / 2);
  g.setColorAt(0.0, QColor(0, 0, 0, alpha));
  g.setColorAt(1.0, QColor(0, 0, 0, 0));
  QTransform squeeze;
  squeeze.translate(rect.center().x(), rect.center().y());
  squeeze.scale(1.0, rect.height() / rect.width());
  squeeze.translate(-rect.center().x(), -rect.center().y());
  QBrush brush(g);
  brush.setTransform(squeeze);
  painter.save();
  painter.setPen(Qt::NoPen);
  painter.setBrush(brush);
  painter.drawEllipse(rect);
  painter.restore();
}

namespace {

// Each pixel of a row the largest of itself and its left and right neighbours.
void SpreadRow(const uchar* in, uchar* out, int width) {
  if (width == 1) {
    out[0] = in[0];
    return;
  }
  out[0] = std::max(in[0], in[1]);
  for (int x = 1; x + 1 < width; ++x) out[x] = std::max({in[x - 1], in[x], in[x + 1]});
  out[width - 1] = std::max(in[width - 2], in[width - 1]);
}

}  // namespace

QImage SpreadCoverage(const QImage& coverage) {
  const int width = coverage.width();
  const int height = coverage.height();
  QImage across(width, height, QImage::Format_Alpha8);
  QImage spread(width, height, QImage::Format_Alpha8);
  if (width == 0 || height == 0) return spread;
  for (int y = 0; y < height; ++y) SpreadRow(coverage.constScanLine(y), across.scanLine(y), width);
  for (int y = 0; y < height; ++y) {
    const uchar* above = across.constScanLine(std::max(y - 1, 0));
    const uchar* row = across.constScanLine(y);
    const uchar* below = across.constScanLine(std::min(y + 1, height - 1));
    uchar* out = spread.scanLine(y);
    for (int x = 0; x < width; ++x) out[x] = std::max({above[x], row[x], below[x]});
  }
  return spread;
}

}  // namespace reelwit::assets::kit
