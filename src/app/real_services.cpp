// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/real_services.h"

#include <cstdio>
#include <unistd.h>

namespace reelwit {

// The returned pointers refer to this object's members, so it must outlive the Game; while the
// sound device waits, every event but input is pumped.
Services RealServices::For(const std::filesystem::path& programFolder, const std::filesystem::path& dataFolder) {
    Services services;
    services.clock = &clock;
    services.random = &random;
    services.sound = &sound;
    services.pump = &pump;
    services.dialogs = &dialogs;
    sound.WhileWaiting([this] { pump.PumpAllButInput(); });
    services.folder = programFolder;
    services.dataFolder = dataFolder;
    // Flushes every C stdio stream, then exits with status 0 through _exit, which skips
    // destructors and atexit handlers.
    services.endProgram = [] {
        std::fflush(nullptr);
        _exit(0);
    };
    return services;
}

}  // namespace reelwit
