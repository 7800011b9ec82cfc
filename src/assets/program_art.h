#pragma once
// Every picture the game carries, painted by code at start-up.
#include <QIcon>
#include <QImage>

namespace reelwit::assets {

QImage PaintCabinet();                    // 345 x 522
QImage PaintLever();                      // 101 x 226, the lever at rest
QImage PaintLeverPatch();                 // 101 x 72, plain ground that wipes the lever's old place
QImage PaintBetHint();                    // 159 x 39
QImage PaintSpinHint();                   // 81 x 102
QImage PaintTitle();                      // 200 x 127
QImage PaintDigitSheet(int colorIndex);   // 181 x 21, colour 0..6
QImage PaintBonusLight(int state);        // 32 x 41: 0 off, 1 lit left, 2 lit right
QImage PaintIcon();                       // 32 x 32
QImage PaintIconLarge(int size);          // desktop icons

}  // namespace reelwit::assets
