// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/graphics.h"

#include "assets/program_art.h"

namespace reelwit {

void Graphics::PaintProgramArt() {
    cabinet = assets::PaintCabinet();
    handle = {assets::PaintLever(), assets::PaintLeverPatch()};
    betHint = assets::PaintBetHint();
    spinHint = assets::PaintSpinHint();
    title = assets::PaintTitle();
    lights_[0] = assets::PaintBonusLight(0, cabinet);
    slotWheel = QImage(64, 1980, QImage::Format_RGB32);
    slotWheel.fill(Qt::white);
    thirdWheel = slotWheel;
    banner = QImage(65, 20, QImage::Format_RGB32);
    banner.fill(Qt::white);
}

const QImage& Graphics::DigitSheet(int color) const {
    QImage& sheet = digitSheets_[static_cast<std::size_t>(color)];
    if (sheet.isNull()) sheet = assets::PaintDigitSheet(color);
    return sheet;
}

const QImage& Graphics::Light(int picture) const {
    QImage& light = lights_[static_cast<std::size_t>(picture)];
    if (light.isNull()) light = assets::PaintBonusLight(picture, cabinet);
    return light;
}

const QIcon& Graphics::Icon() const {
    if (icon_.isNull()) icon_ = assets::MakeProgramIcon();
    return icon_;
}

}  // namespace reelwit
