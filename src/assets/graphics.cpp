// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/graphics.h"

#include "assets/program_art.h"

#include <QSemaphore>
#include <QThreadPool>

namespace reelwit {

void Graphics::PaintProgramArt() {
    // The pictures are painted on Qt's thread pool while this thread letters
    // the hints. Inside the pool, the raster engine's large fills (an
    // antialiased outline is hundreds of spans) run where they are, where on
    // this thread each is split across the pool, and on a small machine those
    // hand-offs cost more than the fills. Text stays on this thread, with the
    // faces the board uses: a face is opened anew on every thread that uses it.
    QSemaphore done;
    QThreadPool* pool = QThreadPool::globalInstance();
    pool->start([this, &done] {
        cabinet = assets::PaintCabinet();
        handle = {assets::PaintLever(), assets::PaintLeverPatch()};
        lights_[0] = assets::PaintBonusLight(0, cabinet);
        done.release();
    });
    const QPainterPath lettering = assets::TitleLettering();
    pool->start([this, &done, &lettering] {
        title = assets::PaintTitle(lettering);
        done.release();
    });
    betHint = assets::PaintBetHint();
    spinHint = assets::PaintSpinHint();
    slotWheel = QImage(64, 1980, QImage::Format_RGB32);
    slotWheel.fill(Qt::white);
    thirdWheel = slotWheel;
    banner = QImage(65, 20, QImage::Format_RGB32);
    banner.fill(Qt::white);
    done.acquire(2);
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
