// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hidden store of pictures the board is copied from.
#include <QIcon>
#include <QImage>
#include <array>

namespace reelwit {

struct Graphics {
    QImage slotWheel;   // 64 x 1980, the strip of the first two wheels
    QImage thirdWheel;  // 64 x 1980, the third wheel's strip in "Slot and Trivia"
    QImage digits;      // the LED digit sheet in the chosen colour
    // The LED digit sheet in a colour: 0 Blue, 1 Cyan, 2 Green, 3 Purple,
    // 4 Red, 5 White, 6 Yellow. Each is painted when first asked for.
    const QImage& DigitSheet(int color) const;
    std::array<QImage, 2> handle;       // 0 the lever, 1 the patch that wipes it
    // The bonus light: 0 off, 1 lit left, 2 lit right. Only the unlit light is
    // on the first board; the lit ones are painted when first shown.
    const QImage& Light(int picture) const;
    QImage banner;                      // the rendered banner text

    QImage cabinet;
    QImage betHint;
    QImage spinHint;
    QImage title;
    // The window's icon, painted when first asked for: after the first board.
    const QIcon& Icon() const;

    QImage symbolSheet;  // the game-set's symbol sheet, 64 x 64 cells
    QImage smallSymbolSheet;  // the small symbol sheet, 32 x 32 cells

    // Paints every picture the first board shows.
    void PaintProgramArt();

private:
    mutable std::array<QImage, 7> digitSheets_;
    mutable std::array<QImage, 3> lights_;
    mutable QIcon icon_;
};

}  // namespace reelwit
