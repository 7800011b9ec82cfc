// SPDX-License-Identifier: GPL-3.0-or-later
// One libFuzzer target; REELWIT_FUZZ_ENTRY names the function of
// fuzz_entries.h it feeds.
#include <QApplication>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz_entries.h"
#include "platform/fonts.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Never destroyed: libFuzzer ends the run with exit(), after Qt's own
    // thread storage is gone, where an application's destructor would crash.
    new QApplication(*argc, *argv);
    reelwit::InstallGameFonts();
    // The game keeps a temporary program folder: remove it when the run ends.
    std::atexit([] { reelwit::fuzz::CloseGames(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    reelwit::fuzz::REELWIT_FUZZ_ENTRY(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
