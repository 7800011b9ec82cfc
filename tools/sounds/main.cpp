// SPDX-License-Identifier: GPL-3.0-or-later
// reelwit-sounds OUTDIR: writes the game's sound files into OUTDIR.
#include <iostream>

#include "sound_set.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: reelwit-sounds OUTDIR\n";
        return 2;
    }
    const std::string error = reelwit::sounds::WriteGameSounds(argv[1]);
    if (!error.empty()) {
        std::cerr << "reelwit-sounds: " << error << '\n';
        return 1;
    }
    return 0;
}
