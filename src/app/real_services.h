// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The services of the running program: the system clock and random source,
// the sound card, Qt's event loop and the real dialogs.
#include <filesystem>

#include "app/game.h"
#include "app/qt_dialogs.h"
#include "platform/core/clock.h"
#include "platform/core/random_source.h"
#include "platform/event_pump.h"
#include "sound/sdl_sound_device.h"

namespace reelwit {

struct RealServices {
    SystemClock clock;
    SystemRandom random{clock};
    SdlSoundDevice sound{SdlSoundDevice::Opening::Later};  // opened after the first paint
    QtEventPump pump;
    QtDialogs dialogs;

    // Closing the window ends the program at once, whatever it was doing.
    // An empty data folder means the program folder.
    Services For(const std::filesystem::path& programFolder, const std::filesystem::path& dataFolder = {});
};

}  // namespace reelwit
