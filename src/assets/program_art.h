// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every picture the game carries, painted in code (QPainter on QImage).
// All images are Format_RGB32 (opaque) except the icons (ARGB32).
// Painting is deterministic: the same pixels on every run.
#include <QIcon>
#include <QImage>
#include <QPainterPath>

class QPainter;

namespace reelwit::assets {

QImage PaintCabinet();          // 345 x 522
QImage PaintLever();            // 101 x 226  the lever at rest
QImage PaintLeverPatch();       // 101 x 72   plain ground that wipes the lever's old place
QImage PaintBetHint();          // 159 x 39
QImage PaintSpinHint();         // 81 x 102
// The title's lettering, as outlines cut from the board's bold italic face:
// made on the thread that letters the board, which has that face open.
QPainterPath TitleLettering();
// The title, 200 x 127, with that lettering; it needs no font, so it can be
// painted on any thread.
QImage PaintTitle(const QPainterPath& lettering);
QImage PaintDigitSheet(int colorIndex);  // 181 x 21, colorIndex 0..6
// 32 x 41 on the painted cabinet's pixels: 0 off, 1 lit (highlight left), 2 lit (highlight right).
QImage PaintBonusLight(int state, const QImage& cabinet);
QImage PaintIcon();             // 32 x 32
QImage PaintIconLarge(int size);  // size x size, for the desktop icons
// The icon on a 256 x 256 canvas, onto any paint device (a picture, an SVG file).
void PaintIconArt(QPainter& painter);
QIcon MakeProgramIcon();        // 16 to 64 px renderings together

}  // namespace reelwit::assets
