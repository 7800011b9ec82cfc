// SPDX-License-Identifier: GPL-3.0-or-later
// The pull lever (101 x 226) on the window grey, and the grey patch that wipes it.
#include <QRadialGradient>
#include <QtMath>

#include "assets/art_kit.h"
#include "assets/program_art.h"

namespace reelwit::assets {

namespace {

using namespace kit;

constexpr int kLeverWidth = 101;
constexpr int kLeverHeight = 226;
constexpr qreal kShaftX = 72;       // the rod's centre line
constexpr qreal kShaftRadius = 4;
// The pull and spring-back animation copies the top 90 rows of the lever as
// far down as row 210, so everything above row 211 is the plain rod: the bend
// and the mount sit in the lowest rows, where those copies never reach.
constexpr qreal kBendTop = 211;     // where the rod starts bending toward the mount
const QPointF kHub{14, 218};        // the pivot on the mount
const QPointF kKnob{72, 19};
constexpr qreal kKnobRadius = 17;

QLinearGradient RodGradient(QPointF left, QPointF right) {
  QLinearGradient g(left, right);
  g.setColorAt(0.0, QColor(70, 72, 80));
  g.setColorAt(0.3, QColor(250, 250, 252));
  g.setColorAt(0.6, QColor(170, 174, 184));
  g.setColorAt(1.0, QColor(60, 62, 70));
  return g;
}

// A rod piece from `a` to `b`, shaded across its width.
void PaintRodPiece(QPainter& painter, QPointF a, QPointF b) {
  const QPointF dir = b - a;
  const qreal len = qSqrt(dir.x() * dir.x() + dir.y() * dir.y());
  if (len <= 0) return;
  const QPointF normal(-dir.y() / len * kShaftRadius, dir.x() / len * kShaftRadius);
  const QPointF mid = (a + b) / 2;
  painter.setPen(QPen(QBrush(RodGradient(mid + normal, mid - normal)), kShaftRadius * 2,
                      Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(a, b);
}

QPointF BendPoint(qreal t) {
  const QPointF p0(kShaftX, kBendTop);
  const QPointF p1(kShaftX, kHub.y());
  const QPointF p2(kHub.x() + 10, kHub.y());
  const qreal u = 1 - t;
  return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

void PaintShaft(QPainter& painter) {
  PaintSoftShadow(painter, QRectF(kShaftX - 2, 40, 14, 160), 60);
  painter.save();
  painter.setPen(Qt::NoPen);
  painter.fillRect(QRectF(kShaftX - kShaftRadius, kKnob.y(), kShaftRadius * 2, kBendTop - kKnob.y()),
                   RodGradient(QPointF(kShaftX - kShaftRadius, 0), QPointF(kShaftX + kShaftRadius, 0)));
  constexpr int kSteps = 24;
  for (int i = 0; i < kSteps; ++i)
    PaintRodPiece(painter, BendPoint(qreal(i) / kSteps), BendPoint(qreal(i + 1) / kSteps));
  painter.restore();
}

void PaintCollar(QPainter& painter) {
  const QRectF collar(kShaftX - 6.5, kKnob.y() + kKnobRadius - 2, 13, 6);
  painter.fillPath(RoundedRect(collar, 2),
                   ChromeGradient(collar.topLeft(), collar.topRight()));
  painter.setPen(QPen(QColor(40, 40, 48, 150), 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(collar.adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
}

void PaintKnob(QPainter& painter) {
  PaintSoftShadow(painter, QRectF(kKnob.x() - 16, kKnob.y() + 2, 40, 38), 70);
  QRadialGradient ball(kKnob + QPointF(-6, -7), kKnobRadius * 1.5);
  ball.setColorAt(0.0, QColor(120, 120, 130));
  ball.setColorAt(0.25, QColor(36, 36, 42));
  ball.setColorAt(0.8, QColor(6, 6, 8));
  ball.setColorAt(1.0, QColor(0, 0, 0));
  painter.setPen(Qt::NoPen);
  painter.setBrush(ball);
  painter.drawEllipse(kKnob, kKnobRadius, kKnobRadius);
  QRadialGradient shine(kKnob + QPointF(-6, -8), 6);
  shine.setColorAt(0.0, QColor(255, 255, 255, 240));
  shine.setColorAt(1.0, QColor(255, 255, 255, 0));
  painter.setBrush(shine);
  painter.drawEllipse(kKnob + QPointF(-6, -8), 6, 5);
  painter.setPen(QPen(QColor(200, 200, 220, 90), 1.2));
  painter.setBrush(Qt::NoBrush);
  painter.drawArc(QRectF(kKnob.x() - 14, kKnob.y() - 14, 28, 28), -30 * 16, -100 * 16);
}

void PaintMount(QPainter& painter) {
  const QRectF plate(-8, kHub.y() - 7, 30, 15);
  PaintSoftShadow(painter, plate.adjusted(2, 2, 4, 4), 80);
  QLinearGradient body(plate.topLeft(), plate.topRight());
  body.setColorAt(0.0, QColor(70, 8, 22));
  body.setColorAt(0.5, QColor(150, 28, 48));
  body.setColorAt(1.0, QColor(90, 12, 28));
  painter.fillPath(RoundedRect(plate, 8), body);
  PaintChromeRim(painter, plate, 2.5, 8);
}

void PaintHub(QPainter& painter) {
  QRadialGradient hub(kHub + QPointF(-3, -4), 15);
  hub.setColorAt(0.0, QColor(255, 255, 255));
  hub.setColorAt(0.4, QColor(180, 184, 194));
  hub.setColorAt(1.0, QColor(70, 72, 82));
  painter.setPen(QPen(QColor(30, 30, 36), 1));
  painter.setBrush(hub);
  painter.drawEllipse(kHub, 6, 6);
  painter.setBrush(QColor(60, 62, 70));
  painter.drawEllipse(kHub, 2, 2);
}

}  // namespace

QImage PaintLever() {
  QImage image = SolidImage(kLeverWidth, kLeverHeight, kWindowGrey);
  QPainter painter;
  BeginArt(painter, image);
  PaintMount(painter);
  PaintShaft(painter);
  PaintHub(painter);
  PaintCollar(painter);
  PaintKnob(painter);
  painter.end();
  return image;
}

QImage PaintLeverPatch() { return SolidImage(kLeverWidth, 72, kWindowGrey); }

}  // namespace reelwit::assets
