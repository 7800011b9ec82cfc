// SPDX-License-Identifier: GPL-3.0-or-later
// The coin-slot dome on the cabinet top and the bonus dome light.
#include <QRadialGradient>

#include "assets/art_kit.h"
#include "assets/cabinet_parts.h"
#include "assets/program_art.h"

namespace reelwit::assets {

namespace {

using namespace kit;

// A dome: half a disc on top of short straight walls, spanning `box`.
QPainterPath DomePath(const QRectF& box) {
  // The arc's square is the box's width, so the rounded top takes half the width in height and the
  // straight walls fill the rest. For a 55 x 35 box the radius is 27.5 and the walls are 7.5 tall;
  // the box must be at least half as tall as it is wide.
  const qreal radius = box.width() / 2;
  QPainterPath path;
  path.moveTo(box.left(), box.bottom());
  path.lineTo(box.left(), box.top() + radius);
  // Starting at 180 degrees and sweeping -180 goes from the left side over the top to the right
  // side.
  path.arcTo(QRectF(box.left(), box.top(), box.width(), box.width()), 180, -180);
  path.lineTo(box.right(), box.bottom());
  path.closeSubpath();
  return path;
}

void PaintGlassHighlight(QPainter& painter, const QRectF& spot, int alpha) {
  QRadialGradient shine(spot.center(), spot.width() / 2);
  shine.setColorAt(0.0, QColor(255, 255, 255, alpha));
  shine.setColorAt(1.0, QColor(255, 255, 255, 0));
  painter.save();
  // Scaling about the spot's centre squeezes the circle's gradient to the spot's height: a 20 x 12
  // spot is scaled by 0.6 vertically.
  painter.translate(spot.center());
  painter.scale(1.0, spot.height() / spot.width());
  painter.translate(-spot.center());
  painter.setPen(Qt::NoPen);
  painter.setBrush(shine);
  painter.drawEllipse(spot.center(), spot.width() / 2, spot.width() / 2);
  painter.restore();
}

void PaintChromePedestal(QPainter& painter, const QRectF& base) {
  painter.fillPath(RoundedRect(base, 3), ChromeGradient(base.topLeft(), base.bottomLeft()));
  painter.save();
  painter.setPen(QPen(QColor(40, 40, 48, 160), 1));
  painter.setBrush(Qt::NoBrush);
  // The half-pixel inset puts the 1-pixel outline on the pedestal's outermost pixels.
  painter.drawRoundedRect(base.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
  painter.restore();
}

void PaintCoinSlot(QPainter& painter, QPointF center) {
  const QRectF slot(center.x() - 10, center.y() - 1.5, 20, 3);
  // A pale copy one row lower, under the dark slot, leaves a one-row highlight along the slot's
  // bottom edge.
  painter.fillPath(RoundedRect(slot.translated(0, 1), 1.5), QColor(255, 255, 255, 150));
  painter.fillPath(RoundedRect(slot, 1.5), QColor(10, 10, 14));
}

void PaintSmokedGlass(QPainter& painter, const QPainterPath& glass, const QRectF& box) {
  QRadialGradient smoke(box.center() + QPointF(0, -2), box.width() * 0.6);
  smoke.setColorAt(0.0, QColor(104, 112, 142));
  smoke.setColorAt(0.6, QColor(52, 56, 80));
  smoke.setColorAt(1.0, QColor(16, 18, 30));
  painter.fillPath(glass, smoke);
  PaintGlassHighlight(painter, QRectF(box.left() + 6, box.top() + 3, 20, 12), 150);
  painter.save();
  // The 2-wide chrome pen is centred on the glass outline and drawn last, so it hides the smoke
  // fill's antialiased edge.
  painter.setPen(QPen(ChromeGradient(box.topLeft(), box.bottomLeft()), 2));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(glass);
  painter.restore();
}

// Glass of the bonus light, dark or glowing.
void PaintLightGlass(QPainter& painter, const QPainterPath& glass, const QRectF& box, bool lit) {
  QRadialGradient body(box.center(), box.width() * 0.75);
  if (lit) {
    body.setColorAt(0.0, QColor(255, 236, 170));
    body.setColorAt(0.35, QColor(255, 96, 40));
    body.setColorAt(1.0, QColor(176, 14, 4));
  } else {
    body.setColorAt(0.0, QColor(120, 22, 22));
    body.setColorAt(1.0, QColor(46, 2, 4));
  }
  painter.fillPath(glass, body);
}

void PaintLightRibs(QPainter& painter, const QRectF& box, bool lit) {
  painter.save();
  painter.setPen(QPen(lit ? QColor(140, 10, 0, 90) : QColor(0, 0, 0, 70), 1));
  // The outer ribs start 3 pixels lower than the middle one (|dx| / 2) to follow the dome's curve.
  for (qreal dx : {-6.0, 0.0, 6.0})
    painter.drawLine(QPointF(box.center().x() + dx, box.top() + 4 + qAbs(dx) / 2),
                     QPointF(box.center().x() + dx, box.bottom() - 1));
  painter.restore();
}

void PaintHalo(QPainter& painter, QPointF center) {
  // The halo is painted before the glass, so the glass covers its middle and only the glow around
  // the dome shows.
  QRadialGradient halo(center, 17);
  halo.setColorAt(0.0, QColor(255, 120, 60, 150));
  halo.setColorAt(0.6, QColor(255, 60, 20, 60));
  halo.setColorAt(1.0, QColor(255, 40, 0, 0));
  painter.setPen(Qt::NoPen);
  painter.setBrush(halo);
  painter.drawEllipse(center, 17, 17);
}

}  // namespace

void PaintCoinDome(QPainter& painter, const QRectF& bounds) {
  // For bounds 61 x 43, the glass is 55 x 35 and ends at bounds.top() + 36. The 9-row pedestal
  // starts at +34, so it covers the glass's flat bottom edge.
  const QRectF glassBox(bounds.left() + 3, bounds.top() + 1, bounds.width() - 6,
                        bounds.height() - 8);
  PaintSmokedGlass(painter, DomePath(glassBox), glassBox);
  const QRectF base(bounds.left(), bounds.bottom() - 9, bounds.width(), 9);
  PaintChromePedestal(painter, base);
  PaintCoinSlot(painter, QPointF(base.center().x(), base.center().y()));
}

void PaintBonusLightShape(QPainter& painter, QPointF origin, int state) {
  // Any non-zero state is lit. State 1 puts the highlight on the left, and any other lit state
  // puts it on the right.
  const bool lit = state != 0;
  const QRectF glassBox(origin.x() + 5, origin.y() + 3, 22, 29);
  // PaintCabinet calls this with its own painter, so the pen and brush set here must not leak into
  // the parts painted after it.
  painter.save();
  if (lit) PaintHalo(painter, glassBox.center() + QPointF(0, -2));
  const QPainterPath glass = DomePath(glassBox);
  PaintLightGlass(painter, glass, glassBox, lit);
  PaintLightRibs(painter, glassBox, lit);
  if (lit) {
    // The left spot starts 2 pixels inside the glass. The right one starts at right - 10, so the
    // 8-wide spot ends 2 pixels inside the other side.
    const qreal x = state == 1 ? glassBox.left() + 2 : glassBox.right() - 10;
    PaintGlassHighlight(painter, QRectF(x, glassBox.top() + 4, 8, 20), 235);
  } else {
    PaintGlassHighlight(painter, QRectF(glassBox.left() + 3, glassBox.top() + 3, 7, 10), 90);
  }
  painter.setPen(QPen(QColor(30, 0, 0, 160), 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(glass);
  // The pedestal's bottom, origin.y() + 41, and its right end, origin.x() + 30, keep it within the
  // 32 x 41 box.
  PaintChromePedestal(painter, QRectF(origin.x() + 2, origin.y() + 30, 28, 11));
  painter.restore();
}

QImage PaintBonusLight(int state, const QImage& cabinet) {
  // The light sits on the cabinet, so its ground is the cabinet's own pixels.
  QImage image = cabinet.copy(32, 4, 32, 41);
  QPainter painter;
  BeginArt(painter, image);
  // The origin is (0, 0) because the image is the copied box itself. Clamping makes 5 draw as
  // state 2 and -1 as state 0.
  PaintBonusLightShape(painter, QPointF(0, 0), qBound(0, state, 2));
  painter.end();
  return image;
}

}  // namespace reelwit::assets
