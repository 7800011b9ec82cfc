// SPDX-License-Identifier: GPL-3.0-or-later
// The slot-machine cabinet: 345 x 522, burgundy body with gold and chrome trim,
// white wheel windows, a navy top band and pay table, and plain steel-grey strips
// where the game copies its banner tile.
#include <QRadialGradient>
#include <QRegion>
#include <cstring>

#include "assets/art_kit.h"
#include "assets/cabinet_parts.h"
#include "assets/program_art.h"

namespace reelwit::assets {

namespace {

using namespace kit;

constexpr int kWidth = 345;
constexpr int kHeight = 522;
// The body's top-left corner; the ten columns to its left and the rows above it keep the
// window-grey ground, apart from the dome and the bonus light painted there later.
constexpr int kBodyLeft = 10;
constexpr int kBodyTop = 39;

// QRect sides are inclusive, so a rect at x 20 that is 321 wide ends at column 340. The three
// strips are kWidth - kBodyLeft = 335 wide and run from column 10 to the image's last column, 344.
const QRect kTopPanel{20, 43, 321, 34};       // x 20-340, y 43-76
const QRect kReelFrame{33, 77, 299, 144};     // x 33-331, y 77-220
const QRect kBannerStrip{kBodyLeft, 221, kWidth - kBodyLeft, 21};  // y 221-241
const QRect kPayPanel{33, 242, 300, 188};     // x 33-332, y 242-429
const QRect kTrimBand{kBodyLeft, 430, kWidth - kBodyLeft, 22};     // y 430-451
const QRect kKickPlate{kBodyLeft, 490, kWidth - kBodyLeft, kHeight - 490};  // y 490-521
constexpr int kTopPanelRadius = 6;
constexpr int kReelFrameRadius = 7;
constexpr int kPayPanelRadius = 8;
// Windows start 95 apart and are 87 wide, which leaves gaps at x 131-138 and 226-233 for the
// dividers at 134 and 229.
constexpr int kWindowLefts[3] = {44, 139, 234};
constexpr int kWindowTop = 83;
constexpr int kWindowWidth = 87;   // x 44-130
constexpr int kWindowHeight = 132; // y 83-214

constexpr int kBodyRadius = 12;

QPainterPath BodyOutline() {
  QPainterPath path;
  // The rectangle runs 12 pixels past the image's right and bottom edges (to x 357, y 534), so
  // after the intersection only the top-left corner is rounded; the other three corners are cut
  // off square.
  path.addRoundedRect(QRectF(kBodyLeft, kBodyTop, kWidth - kBodyLeft + 12, kHeight - kBodyTop + 12),
                      kBodyRadius, kBodyRadius);
  return path.intersected([] {
    QPainterPath clip;
    clip.addRect(0, 0, kWidth, kHeight);
    return clip;
  }());
}

// Row `from` of the image, right of `left`, copied into every row below it.
void CopyRowDown(QImage& image, int from, int left) {
  const qsizetype stride = image.bytesPerLine();
  uchar* const bits = image.bits();
  const uchar* source = bits + from * stride + left * 4;
  // The copy assumes four bytes per pixel, which holds for the Format_RGB32 image from SolidImage.
  // With left 10, each row copies (345 - 10) * 4 = 1340 bytes, starting at that column.
  const std::size_t bytes = static_cast<std::size_t>(image.width() - left) * 4;
  for (int y = from + 1; y < image.height(); ++y) std::memcpy(bits + y * stride + left * 4, source, bytes);
}

// The inside of a rounded rectangle with whole-pixel sides: every pixel of it
// but the corners' is wholly covered when the rectangle is filled.
QRegion InsideOf(const QRect& rect, int radius) {
  // The first band is full width without the top and bottom radius rows, and the second is full
  // height without the side radius columns. Their union leaves out only the four radius-sized
  // corner squares. For the top panel (321 x 34, radius 6), that is a 321 x 22 band plus a 309 x
  // 34 band.
  return QRegion(rect.adjusted(0, radius, 0, -radius)) + QRegion(rect.adjusted(radius, 0, -radius, 0));
}

// Where later parts are filled with opaque colour, every pixel wholly: the
// body's shading is not painted there.
QRegion CoveredByLaterParts() {
  // This region is cut out of the top-to-bottom shading below. Opaque fills cover it later, so
  // leaving the shading out changes no pixel.
  return QRegion(kBannerStrip) + QRegion(kTrimBand) + QRegion(kKickPlate) + InsideOf(kTopPanel, kTopPanelRadius) +
         InsideOf(kReelFrame, kReelFrameRadius) + InsideOf(kPayPanel, kPayPanelRadius);
}

// The body's colour runs across it only, so below its rounded corner every
// row is alike: the rows down to the first plain one are painted, and that
// one is copied into the rest before the shading from top to bottom.
void PaintBody(QPainter& painter, QImage& image) {
  QLinearGradient across(kBodyLeft, 0, kWidth, 0);
  across.setColorAt(0.00, QColor(52, 4, 14));
  across.setColorAt(0.05, QColor(118, 16, 34));
  across.setColorAt(0.35, QColor(160, 30, 50));
  across.setColorAt(0.75, QColor(132, 20, 40));
  across.setColorAt(0.97, QColor(84, 10, 24));
  across.setColorAt(1.00, QColor(60, 6, 18));
  // Row 39 + 12 = 51 is the first row below the rounded corner, where the outline covers every
  // pixel from column 10 to the right edge.
  constexpr int kFirstPlainRow = kBodyTop + kBodyRadius;
  painter.save();
  // The clip stops the fill at row 51 inclusive. The 470 rows below are filled by CopyRowDown
  // rather than by the gradient fill.
  painter.setClipRect(QRect(0, 0, kWidth, kFirstPlainRow + 1));
  painter.fillPath(BodyOutline(), across);
  painter.restore();
  CopyRowDown(image, kFirstPlainRow, kBodyLeft);
  // A white sheen fades out by 30% of the height, then darkens to alpha 70 at the bottom; this is
  // laid over the copied rows.
  QLinearGradient down(0, kBodyTop, 0, kHeight);
  down.setColorAt(0.0, QColor(255, 255, 255, 40));
  down.setColorAt(0.3, QColor(255, 255, 255, 0));
  down.setColorAt(1.0, QColor(0, 0, 0, 70));
  painter.save();
  painter.setClipRegion(QRegion(0, 0, kWidth, kHeight) - CoveredByLaterParts());
  painter.fillPath(BodyOutline(), down);
  painter.restore();
}

void PaintCrownTrim(QPainter& painter) {
  QPainterPath crown;
  // The crown is 5 rows tall and as wide as the body outline, so only its left end shows rounded.
  crown.addRoundedRect(QRectF(kBodyLeft, kBodyTop, kWidth - kBodyLeft + 12, 5), 2.5, 2.5);
  painter.fillPath(crown, GoldGradient(QPointF(0, kBodyTop), QPointF(0, kBodyTop + 5)));
}

void PaintPinstripes(QPainter& painter) {
  painter.save();
  painter.setPen(QPen(QColor(226, 176, 70, 200), 1));
  // Half-pixel x places each 1-pixel antialiased line on a single column (15, 28, 336). The inner
  // left stripe breaks at rows 216-246 around the banner strip.
  painter.drawLine(QPointF(15.5, 80), QPointF(15.5, 426));
  painter.drawLine(QPointF(28.5, 80), QPointF(28.5, 216));
  painter.drawLine(QPointF(28.5, 246), QPointF(28.5, 426));
  painter.drawLine(QPointF(336.5, 246), QPointF(336.5, 426));
  painter.restore();
}

void PaintBulb(QPainter& painter, QPointF center, qreal radius) {
  // The shadow box is twice the radius on each side: for radius 3.6 it is 14.4 x 14.4. That area
  // of about 207 is far below kLargestDirectShadow, so on this plain painter PaintSoftShadow works
  // pixel by pixel.
  PaintSoftShadow(painter, QRectF(center.x() - radius * 2, center.y() - radius * 2,
                                  radius * 4, radius * 4), 70);
  QRadialGradient glass(center + QPointF(-radius / 3, -radius / 3), radius * 1.2);
  glass.setColorAt(0.0, QColor(255, 252, 220));
  glass.setColorAt(0.4, QColor(255, 210, 90));
  glass.setColorAt(1.0, QColor(170, 90, 10));
  painter.setPen(QPen(QColor(90, 50, 10), 0.8));
  painter.setBrush(glass);
  painter.drawEllipse(center, radius, radius);
}

void PaintSideBulbs(QPainter& painter) {
  for (int i = 0; i < 8; ++i) {
    // Eight rows, 17.5 apart, place bulb centres from y 90 to 212.5, within the reel frame's rows
    // 77-220. The left bulbs (radius 3.6) sit between the pinstripes at 15.5 and 28.5.
    const qreal y = 90 + i * 17.5;
    PaintBulb(painter, QPointF(22, y), 3.6);
    PaintBulb(painter, QPointF(338, y), 3.0);
  }
}

void PaintLedRecess(QPainter& painter, const QRect& cells) {
  // The recess is three columns wider and two rows taller than the cells on each side. Each fill
  // below shrinks the last: the outer top and left edge end up near black, the outer right and
  // bottom edge dull, the inner right and bottom edge light, and the rest black.
  const QRectF outer = QRectF(cells).adjusted(-3, -2, 3, 2);
  painter.fillRect(outer, QColor(40, 44, 60));
  painter.fillRect(outer.adjusted(0, 0, -1, -1), QColor(4, 6, 14));
  painter.fillRect(outer.adjusted(1, 1, -1, -1), QColor(120, 130, 160));
  painter.fillRect(outer.adjusted(1, 1, -2, -2), Qt::black);
}

void PaintTopPanel(QPainter& painter) {
  QLinearGradient navy(0, kTopPanel.top(), 0, kTopPanel.bottom());
  navy.setColorAt(0.0, QColor(30, 40, 92));
  navy.setColorAt(0.5, kNavy);
  navy.setColorAt(1.0, kNavyDeep);
  painter.fillPath(RoundedRect(QRectF(kTopPanel), kTopPanelRadius), navy);
  PaintChromeRim(painter, QRectF(kTopPanel), 2, kTopPanelRadius);
  PaintLedRecess(painter, QRect(89, 52, 117, 21));   // credits cells x 89-205
  PaintLedRecess(painter, QRect(265, 52, 69, 21));   // wager cells x 265-333
}

void PaintReelRecess(QPainter& painter) {
  const QRectF frame = QRectF(kReelFrame);
  QLinearGradient well(0, frame.top(), 0, frame.bottom());
  well.setColorAt(0.0, QColor(4, 4, 10));
  well.setColorAt(0.5, QColor(26, 28, 40));
  well.setColorAt(1.0, QColor(4, 4, 10));
  // The rim is painted after the fill, so it covers the fill's antialiased edge.
  painter.fillPath(RoundedRect(frame, kReelFrameRadius), well);
  PaintChromeRim(painter, frame, 3, kReelFrameRadius);
}

void PaintWheelWindow(QPainter& painter, int left) {
  const QRectF window(left, kWindowTop, kWindowWidth, kWindowHeight);
  // The rim sits on a box grown by 2 on each side and is 2 wide, so its inner edge meets the
  // window exactly. The white fill comes after it and keeps the window's edge sharp.
  PaintGoldRim(painter, window.adjusted(-2, -2, 2, 2), 2, 3);
  painter.fillRect(window, Qt::white);
}

void PaintReelDividers(QPainter& painter) {
  // Each 2-pixel bar sits in the gap between two windows and spans rows 86-211, inside the
  // windows' rows 83-214.
  for (int x : {134, 229}) {
    QLinearGradient bar(x, 0, x + 2, 0);
    bar.setColorAt(0.0, QColor(70, 72, 84));
    bar.setColorAt(0.5, QColor(210, 214, 224));
    bar.setColorAt(1.0, QColor(70, 72, 84));
    painter.fillRect(QRectF(x, 86, 2, 126), bar);
  }
}

void PaintReelSection(QPainter& painter) {
  PaintReelRecess(painter);
  for (int left : kWindowLefts) PaintWheelWindow(painter, left);
  PaintReelDividers(painter);
}

// Plain steel strip; its inside stays exactly (166,166,166) for the banner tile.
void PaintSteelStrip(QPainter& painter, const QRect& strip) {
  // With antialiasing off and whole-pixel rects, the left columns become dark, light, bright,
  // bright, light, dark (x+0 to x+5), and the last two columns are dark. Everything between stays
  // exactly kSteelGrey.
  painter.fillRect(strip, kSteelGrey);
  painter.fillRect(QRect(strip.left(), strip.top(), 6, strip.height()), QColor(120, 120, 124));
  painter.fillRect(QRect(strip.left() + 1, strip.top(), 4, strip.height()), QColor(196, 196, 200));
  painter.fillRect(QRect(strip.left() + 2, strip.top(), 2, strip.height()), QColor(232, 232, 236));
  painter.fillRect(QRect(strip.right() - 1, strip.top(), 2, strip.height()), QColor(112, 112, 116));
}

void PaintScrew(QPainter& painter, QPointF center) {
  QRadialGradient head(center + QPointF(-1.5, -1.5), 5);
  head.setColorAt(0.0, QColor(255, 255, 255));
  head.setColorAt(0.5, QColor(176, 180, 190));
  head.setColorAt(1.0, QColor(80, 82, 92));
  painter.setPen(QPen(QColor(70, 70, 78), 0.8));
  painter.setBrush(head);
  painter.drawEllipse(center, 4, 4);
  painter.setPen(QPen(QColor(60, 60, 68), 1.2));
  painter.drawLine(center + QPointF(-2.2, 2.2), center + QPointF(2.2, -2.2));
}

void PaintTrimScrews(QPainter& painter) {
  // PaintCabinet turns antialiasing off for the strips, so it is turned back on here for the round
  // screw heads on the trim band (row 441 is its middle).
  painter.setRenderHint(QPainter::Antialiasing, true);
  for (qreal x : {24.0, 177.0, 330.0}) PaintScrew(painter, QPointF(x, 441));
}

void PaintPayPanel(QPainter& painter) {
  const QRectF panel = QRectF(kPayPanel);
  QLinearGradient navy(0, panel.top(), 0, panel.bottom());
  navy.setColorAt(0.0, QColor(24, 34, 88));
  navy.setColorAt(0.25, kNavy);
  navy.setColorAt(1.0, kNavyDeep);
  painter.fillPath(RoundedRect(panel, kPayPanelRadius), navy);
  QRadialGradient glow(QPointF(180, 300), 170);
  glow.setColorAt(0.0, QColor(60, 80, 170, 60));
  glow.setColorAt(1.0, QColor(60, 80, 170, 0));
  // Inset by 3 so the glow stays inside the chrome rim, which is painted over its edge next.
  painter.fillPath(RoundedRect(panel.adjusted(3, 3, -3, -3), 6), glow);
  PaintChromeRim(painter, panel, 3, kPayPanelRadius);
}

void PaintCoinTray(QPainter& painter) {
  // The lip spans x 70-270, y 458-482, between the trim band's dark underline (row 452) and the
  // gold line at 487. Its shadow rect, 220 x 36 = 7920, is under 12000, so it is painted pixel by
  // pixel.
  const QRectF lip(70, 458, 200, 24);
  PaintSoftShadow(painter, lip.adjusted(-10, 0, 10, 12), 90);
  painter.fillPath(RoundedRect(lip, 6), ChromeGradient(lip.topLeft(), lip.bottomLeft()));
  const QRectF well = lip.adjusted(5, 4, -5, -7);
  QLinearGradient dark(0, well.top(), 0, well.bottom());
  dark.setColorAt(0.0, QColor(8, 8, 12));
  dark.setColorAt(1.0, QColor(60, 62, 72));
  painter.fillPath(RoundedRect(well, 4), dark);
}

void PaintBase(QPainter& painter) {
  // Row 452, directly under the trim band's last row, 451.
  painter.fillRect(QRect(kBodyLeft, kTrimBand.bottom() + 1, kWidth - kBodyLeft, 1),
                   QColor(60, 8, 18));
  PaintCoinTray(painter);
  const QRectF kick(kKickPlate);
  QLinearGradient black(0, kick.top(), 0, kick.bottom());
  black.setColorAt(0.0, QColor(40, 40, 46));
  black.setColorAt(1.0, QColor(8, 8, 10));
  // The kick plate is filled after the coin tray, so it covers the tray shadow's rows 490-494. The
  // gold band then covers the shadow's rows 487-489.
  painter.fillRect(kick, black);
  painter.fillRect(QRectF(kBodyLeft, 487, kWidth - kBodyLeft, 3),
                   GoldGradient(QPointF(0, 487), QPointF(0, 490)));
}

void PaintDome(QPainter& painter) {
  // 61 x 43 at the top right (x 271-332): the dome rises above the body's top row 39 and overlaps
  // it by four rows.
  PaintCoinDome(painter, QRectF(271, 0, 61, 43));
}

}  // namespace

QImage PaintCabinet() {
  QImage image = SolidImage(kWidth, kHeight, kWindowGrey);
  QPainter painter;
  BeginArt(painter, image);
  // The body is painted first so every later part lies over it; PaintBody also needs the image
  // itself for its row copy.
  PaintBody(painter, image);
  PaintCrownTrim(painter);
  PaintPinstripes(painter);
  PaintTopPanel(painter);
  PaintReelSection(painter);
  PaintSideBulbs(painter);
  PaintPayPanel(painter);
  PaintBase(painter);
  PaintDome(painter);
  // The off light fills the same 32 x 41 box at (32, 4) that PaintBonusLight copies out of a
  // cabinet image.
  PaintBonusLightShape(painter, QPointF(32, 4), 0);
  // The strips are painted last with antialiasing off, so nothing painted earlier shows through
  // them and their insides keep exact colours.
  painter.setRenderHint(QPainter::Antialiasing, false);
  PaintSteelStrip(painter, kBannerStrip);
  PaintSteelStrip(painter, kTrimBand);
  PaintTrimScrews(painter);
  painter.end();
  return image;
}

}  // namespace reelwit::assets
