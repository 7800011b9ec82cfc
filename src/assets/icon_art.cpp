// SPDX-License-Identifier: GPL-3.0-or-later
// The program icon: a small slot machine whose reels show question marks.
// Painted on a 256-unit canvas scaled to the requested size.
#include <QRadialGradient>

#include "assets/art_kit.h"
#include "assets/program_art.h"

namespace reelwit::assets {

namespace {

using namespace kit;

void PaintIconLever(QPainter& painter) {
  painter.fillRect(QRectF(212, 112, 22, 40), ChromeGradient(QPointF(0, 112), QPointF(0, 152)));
  painter.fillRect(QRectF(226, 50, 12, 90), ChromeGradient(QPointF(226, 0), QPointF(238, 0)));
  QRadialGradient ball(QPointF(226, 38), 30);
  ball.setColorAt(0.0, QColor(255, 130, 130));
  ball.setColorAt(0.4, QColor(210, 20, 30));
  ball.setColorAt(1.0, QColor(90, 0, 6));
  painter.setPen(QPen(QColor(40, 0, 0), 3));
  painter.setBrush(ball);
  painter.drawEllipse(QPointF(232, 44), 20, 20);
}

void PaintIconBody(QPainter& painter) {
  const QRectF body(14, 34, 200, 210);
  QLinearGradient red(body.topLeft(), body.topRight());
  red.setColorAt(0.0, QColor(96, 10, 26));
  red.setColorAt(0.4, QColor(184, 36, 56));
  red.setColorAt(1.0, QColor(90, 10, 26));
  painter.fillPath(RoundedRect(body, 30), red);
  PaintGoldRim(painter, body, 10, 30);
  const QRectF dome(76, 6, 76, 40);
  QPainterPath top;
  top.moveTo(dome.bottomLeft());
  top.arcTo(QRectF(dome.left(), dome.top(), dome.width(), dome.height() * 2), 180, -180);
  top.closeSubpath();
  painter.fillPath(top, GoldGradient(dome.topLeft(), dome.bottomLeft()));
}

void PaintIconReel(QPainter& painter, const QRectF& reel) {
  QLinearGradient drum(reel.topLeft(), reel.bottomLeft());
  drum.setColorAt(0.0, QColor(170, 170, 180));
  drum.setColorAt(0.25, Qt::white);
  drum.setColorAt(0.75, Qt::white);
  drum.setColorAt(1.0, QColor(170, 170, 180));
  painter.fillRect(reel, drum);
  QFont font = ArtFont(100);
  QPainterPath mark;
  mark.addText(0, 0, font, QStringLiteral("?"));
  mark.translate(reel.center() - mark.boundingRect().center());
  painter.fillPath(mark, QColor(214, 0, 16));
}

void PaintIconReels(QPainter& painter) {
  const QRectF window(34, 78, 160, 112);
  painter.fillPath(RoundedRect(window.adjusted(-8, -8, 8, 8), 12), QColor(10, 12, 28));
  PaintChromeRim(painter, window.adjusted(-8, -8, 8, 8), 6, 12);
  for (int i = 0; i < 3; ++i) PaintIconReel(painter, QRectF(34 + i * 55, 78, 50, 112));
  painter.fillRect(QRectF(30, 132, 168, 5), QColor(230, 0, 0, 220));
}

void PaintIconTray(QPainter& painter) {
  const QRectF tray(54, 206, 120, 22);
  painter.fillPath(RoundedRect(tray, 8), ChromeGradient(tray.topLeft(), tray.bottomLeft()));
}

}  // namespace

void PaintIconArt(QPainter& painter) {
  PaintIconBody(painter);
  PaintIconReels(painter);
  PaintIconTray(painter);
  PaintIconLever(painter);
}

QImage PaintIconLarge(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter;
  BeginArt(painter, image);
  painter.scale(size / 256.0, size / 256.0);
  PaintIconArt(painter);
  painter.end();
  return image.convertToFormat(QImage::Format_ARGB32);
}

QImage PaintIcon() { return PaintIconLarge(32); }

// The window's own icon, at the sizes title bars, task bars and window lists
// draw it. The window system keeps every size given for as long as the window
// is open; the launchers' large renderings are the installed icon files.
QIcon MakeProgramIcon() {
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64}) icon.addPixmap(QPixmap::fromImage(PaintIconLarge(size)));
  return icon;
}

}  // namespace reelwit::assets
