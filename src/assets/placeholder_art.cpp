// Plain stand-ins until the painted art lands.
#include <QPainter>

#include "assets/program_art.h"

namespace reelwit::assets {
namespace {
QImage Plain(int w, int h, QColor c) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return img;
}
}  // namespace

// 345 x 522 dark red body with three white 87 x 132 reel windows at x 44, 139 and 234. The grey 10
// x 20 patch at (250, 430) is the tile the banner copies to clear its strip.
QImage PaintCabinet() {
    QImage img = Plain(345, 522, QColor(120, 20, 30));
    QPainter p(&img);
    for (int x : {44, 139, 234}) p.fillRect(x, 83, 87, 132, Qt::white);
    p.fillRect(20, 215, 325, 27, QColor(166, 166, 166));
    p.fillRect(250, 430, 10, 20, QColor(166, 166, 166));
    p.fillRect(33, 242, 300, 189, QColor(20, 30, 80));
    return img;
}
// Grey 101 x 226 ground with a light 8-pixel rod from row 30 and a black 30-pixel knob above it.
QImage PaintLever() {
    QImage img = Plain(101, 226, QColor(128, 128, 128));
    QPainter p(&img);
    p.fillRect(60, 30, 8, 180, QColor(200, 200, 210));
    p.setBrush(Qt::black);
    p.drawEllipse(50, 2, 30, 30);
    return img;
}
QImage PaintLeverPatch() { return Plain(101, 72, QColor(128, 128, 128)); }
QImage PaintBetHint() { return Plain(159, 39, QColor(128, 128, 128)); }
QImage PaintSpinHint() { return Plain(81, 102, QColor(128, 128, 128)); }
QImage PaintTitle() { return Plain(200, 127, QColor(90, 90, 90)); }
QImage PaintDigitSheet(int) { return Plain(181, 21, Qt::black); }
// Any nonzero state gives the bright red, so states 1 and 2 look alike; 0 gives the dark red.
QImage PaintBonusLight(int state) { return Plain(32, 41, state ? QColor(255, 60, 60) : QColor(90, 0, 0)); }
QImage PaintIcon() { return Plain(32, 32, QColor(120, 20, 30)); }
QImage PaintIconLarge(int size) { return Plain(size, size, QColor(120, 20, 30)); }

}  // namespace reelwit::assets
