// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/art_kit.h"

#include <QFontDatabase>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <vector>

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

namespace {

// The image a painter paints straight into, when nothing stands between the
// two: no transform, clip or opacity, plain source-over mixing, antialiasing.
QImage* PlainImageOf(QPainter& painter) {
  auto* image = dynamic_cast<QImage*>(painter.device());
  if (!image) return nullptr;
  if (image->format() != QImage::Format_RGB32 && image->format() != QImage::Format_ARGB32_Premultiplied)
    return nullptr;
  if (!painter.transform().isIdentity() || painter.hasClipping() || painter.opacity() != 1.0 ||
      painter.compositionMode() != QPainter::CompositionMode_SourceOver ||
      !painter.testRenderHint(QPainter::Antialiasing))
    return nullptr;
  return image;
}

// The shadow's alpha at distance t from its centre (1 at its rim), as the
// raster engine looks it up in its table of a two-stop gradient: 1024 steps
// of 16 bits, narrowed to 8.
class ShadowAlphas {
public:
  explicit ShadowAlphas(int alpha)
      : centre_(qint64(alpha) * 257), step_(qRound(-qreal(centre_) / 1023 * 65536)) {}

  uint At(qreal t) const {
    const int index = int(t * 1023 + qreal(0.5));
    if (index >= 1023) return 0;
    const auto wide = static_cast<uint>(((centre_ << 16) + 0x8000 + index * step_) >> 16);
    return (wide - (wide >> 8) + 0x80) >> 8;
  }

private:
  qint64 centre_;
  qint64 step_;
};

// Small shadows are worked out pixel by pixel: for them the raster engine's
// set-up for an antialiased gradient fill costs more than the pixels. The
// pixels the rim cuts are taken whole: the shadow has faded out there.
constexpr qreal kLargestDirectShadow = 12000;

void PaintSoftShadowDirectly(QImage& image, const QRectF& rect, int alpha) {
  const ShadowAlphas alphas(alpha);
  const qreal unitsU = 2 / rect.width();   // half-axis units in a pixel
  const qreal unitsV = 2 / rect.height();
  const QRect pixels = rect.toAlignedRect() & image.rect();
  std::vector<qreal> across(static_cast<std::size_t>(std::max(pixels.width(), 0)));
  for (int x = pixels.left(); x <= pixels.right(); ++x)
    across[static_cast<std::size_t>(x - pixels.left())] = (x + qreal(0.5) - rect.center().x()) * unitsU;
  for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
    const qreal v = (y + qreal(0.5) - rect.center().y()) * unitsV;
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y)) + pixels.left();
    for (std::size_t i = 0; i < across.size(); ++i) {
      const qreal u = across[i];
      const qreal squared = u * u + v * v;
      if (squared >= 1) continue;
      const uint shade = alphas.At(std::sqrt(squared));
      if (shade != 0) row[i] = (shade << 24) + ScalePixel(row[i], 255 - shade);
    }
  }
}

}  // namespace

void PaintSoftShadow(QPainter& painter, const QRectF& rect, int alpha) {
  if (QImage* image = PlainImageOf(painter); image && rect.width() * rect.height() <= kLargestDirectShadow) {
    PaintSoftShadowDirectly(*image, rect, alpha);
    return;
  }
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
