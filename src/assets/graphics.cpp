// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/graphics.h"

#include "assets/program_art.h"

#include <QSemaphore>
#include <QThreadPool>

namespace reelwit {

void Graphics::PaintProgramArt() {
    // The pictures without lettering are painted by a worker of Qt's thread
    // pool while this thread letters the others. Inside the pool, the raster
    // engine's large fills run where they are, where on this thread each is
    // split across the pool, and on a small machine those hand-offs cost more
    // than the fills. Lettering stays here, with the faces the board uses.
    QSemaphore plainArtDone;
    QThreadPool::globalInstance()->start([this, &plainArtDone] {
        cabinet = assets::PaintCabinet();
        handle = {assets::PaintLever(), assets::PaintLeverPatch()};
        lights_[0] = assets::PaintBonusLight(0, cabinet);
        plainArtDone.release();
    });
    betHint = assets::PaintBetHint();
    spinHint = assets::PaintSpinHint();
    title = assets::PaintTitle();
    slotWheel = QImage(64, 1980, QImage::Format_RGB32);
    slotWheel.fill(Qt::white);
    thirdWheel = slotWheel;
    banner = QImage(65, 20, QImage::Format_RGB32);
    banner.fill(Qt::white);
    plainArtDone.acquire();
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
