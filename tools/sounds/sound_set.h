// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every sound file the game reads, made by the synthesiser.
#include <filesystem>
#include <string>
#include <vector>

#include "sound/core/synth.h"

namespace reelwit::sounds {

struct NamedSound {
    std::string fileName;
    synth::Buffer samples;
};

// Tick, wheel stop, bet, bonus, the six win jingles, the right-answer chime
// and the six loss sounds, in that order.
std::vector<NamedSound> GameSounds();

// Writes every sound as a WAV file into `dir` (created if missing). Returns
// an empty string, or a message naming what could not be written.
std::string WriteGameSounds(const std::filesystem::path& dir);

}  // namespace reelwit::sounds
