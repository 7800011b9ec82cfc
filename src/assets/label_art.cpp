// SPDX-License-Identifier: GPL-3.0-or-later
// Hints and the title logo, painted on the window grey.
#include <QRadialGradient>
#include <QtMath>

#include "assets/art_kit.h"
#include "assets/program_art.h"
#include "platform/fonts.h"

namespace reelwit::assets {

namespace {

using namespace kit;

// A white arrow from `tail` to `tip`, with a dark outline and a soft drop shadow.
void PaintArrow(QPainter& painter, QPointF tail, QPointF tip, qreal shaftWidth, qreal headWidth,
                qreal headLength) {
  const QPointF dir = tip - tail;
  const qreal length = qSqrt(dir.x() * dir.x() + dir.y() * dir.y());
  QPainterPath arrow;  // pointing right along +x from the origin
  arrow.moveTo(0, -shaftWidth / 2);
  arrow.lineTo(length - headLength, -shaftWidth / 2);
  arrow.lineTo(length - headLength, -headWidth / 2);
  arrow.lineTo(length, 0);
  arrow.lineTo(length - headLength, headWidth / 2);
  arrow.lineTo(length - headLength, shaftWidth / 2);
  arrow.lineTo(0, shaftWidth / 2);
  arrow.closeSubpath();
  painter.save();
  painter.translate(tail);
  painter.rotate(qRadiansToDegrees(qAtan2(dir.y(), dir.x())));
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0, 70));
  painter.drawPath(arrow.translated(1.5, 1.5));
  QLinearGradient fill(0, -headWidth / 2, 0, headWidth / 2);
  fill.setColorAt(0.0, Qt::white);
  fill.setColorAt(1.0, QColor(222, 226, 236));
  painter.setPen(QPen(QColor(40, 40, 48), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.setBrush(fill);
  painter.drawPath(arrow);
  painter.restore();
}

// Both hints are lettered in one size, so one face serves them.
constexpr int kHintPixels = 14;

void PaintHintLines(QPainter& painter, const QRectF& box, const QStringList& lines,
                    const QColor& ink, const QColor& glow, int flags) {
  painter.setFont(ArtFont(kHintPixels));
  const qreal lineHeight = box.height() / lines.size();
  for (int i = 0; i < lines.size(); ++i) {
    const QRectF line(box.left(), box.top() + i * lineHeight, box.width(), lineHeight);
    PaintShadowText(painter, line, flags, lines[i], ink, glow);
  }
}

// The title's backing plaque: navy with a gold rim.
void PaintPlaque(QPainter& painter, const QRectF& plaque) {
  PaintSoftShadow(painter, plaque.adjusted(-6, 0, 6, 10), 90);
  QLinearGradient navy(plaque.topLeft(), plaque.bottomLeft());
  navy.setColorAt(0.0, QColor(34, 46, 108));
  navy.setColorAt(0.45, kNavy);
  navy.setColorAt(1.0, kNavyDeep);
  painter.fillPath(RoundedRect(plaque, 10), navy);
  PaintGoldRim(painter, plaque, 3, 10);
}

QPainterPath StarPath(QPointF center, qreal outer, qreal inner) {
  QPainterPath star;
  for (int i = 0; i < 10; ++i) {
    const qreal r = (i % 2 == 0) ? outer : inner;
    const qreal a = qDegreesToRadians(-90.0 + 36.0 * i);
    const QPointF p = center + QPointF(r * qCos(a), r * qSin(a));
    if (i == 0) star.moveTo(p); else star.lineTo(p);
  }
  star.closeSubpath();
  return star;
}

void PaintGoldStar(QPainter& painter, QPointF center, qreal outer) {
  const QPainterPath star = StarPath(center, outer, outer * 0.45);
  painter.fillPath(star, GoldGradient(center - QPointF(0, outer), center + QPointF(0, outer)));
  painter.setPen(QPen(QColor(110, 60, 0), 0.8));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(star);
}

void PaintMiniReels(QPainter& painter, QPointF topCenter) {
  constexpr qreal kReelW = 30, kReelH = 26, kGap = 6;
  const qreal left = topCenter.x() - (3 * kReelW + 2 * kGap) / 2;
  const QRectF frame(left - 4, topCenter.y() - 3, 3 * kReelW + 2 * kGap + 8, kReelH + 6);
  painter.fillPath(RoundedRect(frame, 5), QColor(6, 8, 20));
  PaintChromeRim(painter, frame, 2, 5);
  for (int i = 0; i < 3; ++i) {
    const QRectF reel(left + i * (kReelW + kGap), topCenter.y(), kReelW, kReelH);
    QLinearGradient drum(reel.topLeft(), reel.bottomLeft());
    drum.setColorAt(0.0, QColor(150, 150, 160));
    drum.setColorAt(0.3, Qt::white);
    drum.setColorAt(0.7, Qt::white);
    drum.setColorAt(1.0, QColor(150, 150, 160));
    painter.fillRect(reel, drum);
    PaintGoldStar(painter, reel.center(), 10);
  }
  painter.fillRect(QRectF(frame.left() + 2, frame.center().y() - 0.75, frame.width() - 4, 1.5),
                   QColor(220, 0, 0, 200));
}

// The letters' antialiased coverage of an image of `size`, filled where they
// stand, so that it is the coverage the raster engine gives them on the title.
QImage LetterCoverage(const QPainterPath& letters, const QSize& size) {
  QImage coverage(size, QImage::Format_Alpha8);
  coverage.fill(0);
  QPainter painter(&coverage);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.fillPath(letters, Qt::black);
  return coverage;
}

// The dark rim round the letters in `area`: their coverage spread by a pixel
// each way, which looks like a stroke of their outline at a fraction of its cost.
QImage LetterRim(const QImage& coverage, const QRect& area, const QColor& color) {
  const QImage spread = SpreadCoverage(coverage.copy(area));
  QRgb shades[256];
  const QRgb opaque = color.rgb();
  for (int alpha = 0; alpha < 256; ++alpha)
    shades[alpha] = qPremultiply((opaque & 0xFFFFFFu) | (QRgb(alpha) << 24));
  QImage rim(area.size(), QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < area.height(); ++y) {
    const uchar* in = spread.constScanLine(y);
    auto* out = reinterpret_cast<QRgb*>(rim.scanLine(y));
    for (int x = 0; x < area.width(); ++x) out[x] = shades[in[x]];
  }
  return rim;
}

// The gold letters laid on the image in their coverage within `area`, as the
// raster engine lays an antialiased fill of an opaque gradient: each row's
// colour mixed with what is under it, coverage to the rest. The gradient runs
// down only, so one column of it gives every row's colour.
void LayGoldLetters(QImage& image, const QImage& coverage, const QRect& area, const QLinearGradient& gold) {
  QImage column(1, image.height(), QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&column);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.fillRect(QRect(0, area.top(), 1, area.height()), gold);
  painter.end();
  const QRect inside = area & image.rect();
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    const QRgb colour = *reinterpret_cast<const QRgb*>(column.constScanLine(y));
    const uchar* cover = coverage.constScanLine(y);
    auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = inside.left(); x <= inside.right(); ++x) {
      const uint c = cover[x];
      if (c == 0) continue;
      out[x] = c == 255 ? colour : ScalePixel(colour, c) + ScalePixel(out[x], 255 - c);
    }
  }
}

// Lays the word's outlines, centred in `box`.
void PaintLogoWord(QPainter& painter, QImage& image, const QRectF& box, QPainterPath text) {
  const QRectF bounds = text.boundingRect();
  text.translate(box.center() - bounds.center());
  painter.save();
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0, 160));
  painter.drawPath(text.translated(2, 2.5));
  const QRectF tb = text.boundingRect();
  const QRect rimArea = tb.toAlignedRect().adjusted(-2, -2, 2, 2);
  const QImage coverage = LetterCoverage(text, image.size());
  painter.drawImage(rimArea.topLeft(), LetterRim(coverage, rimArea, QColor(90, 40, 0)));
  LayGoldLetters(image, coverage, rimArea, GoldGradient(tb.topLeft(), tb.bottomLeft()));
  painter.setPen(QPen(QColor(255, 250, 220, 120), 0.6));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(text.translated(-0.4, -0.4));
  painter.restore();
}

void PaintStarRow(QPainter& painter, qreal y) {
  for (int i = 0; i < 5; ++i) PaintGoldStar(painter, QPointF(52 + i * 24, y), i == 2 ? 7 : 5);
}

}  // namespace

QImage PaintBetHint() {
  QImage image = SolidImage(159, 39, kWindowGrey);
  QPainter painter;
  BeginArt(painter, image);
  PaintHintLines(painter, QRectF(2, 1, 118, 36), {QStringLiteral("Click Here to"),
                 QStringLiteral("Place a Bet")}, QColor(10, 26, 190), QColor(190, 200, 255),
                 Qt::AlignHCenter | Qt::AlignVCenter);
  PaintArrow(painter, QPointF(121, 19.5), QPointF(156, 19.5), 7, 17, 13);
  painter.end();
  return image;
}

QImage PaintSpinHint() {
  QImage image = SolidImage(81, 102, kWindowGrey);
  QPainter painter;
  BeginArt(painter, image);
  PaintHintLines(painter, QRectF(0, 1, 81, 52), {QStringLiteral("Click Here"),
                 QStringLiteral("to Spin the"), QStringLiteral("Wheels")}, QColor(200, 0, 0),
                 QColor(255, 190, 190), Qt::AlignHCenter | Qt::AlignVCenter);
  PaintArrow(painter, QPointF(45, 56), QPointF(45, 99), 8, 20, 15);
  painter.end();
  return image;
}

// The lettering is cut from the board's bold italic face and scaled up to
// 42 px: its outlines are unhinted, so they scale cleanly, and no face is
// opened for the title alone.
QPainterPath TitleLettering() {
  const QFont face = GameFont(24, true, true);
  QPainterPath text;
  text.addText(0, 0, face, QStringLiteral("Reelwit"));
  return QTransform::fromScale(42.0 / face.pixelSize(), 42.0 / face.pixelSize()).map(text);
}

QImage PaintTitle(const QPainterPath& lettering) {
  QImage image = SolidImage(200, 127, kWindowGrey);
  QPainter painter;
  BeginArt(painter, image);
  PaintPlaque(painter, QRectF(3, 2, 194, 121));
  PaintMiniReels(painter, QPointF(100, 9));
  PaintLogoWord(painter, image, QRectF(6, 35, 188, 46), lettering);
  PaintStarRow(painter, 98);
  painter.end();
  return image;
}

}  // namespace reelwit::assets
