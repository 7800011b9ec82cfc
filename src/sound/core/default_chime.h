// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's own default sound, played when a sound file cannot be played.
#include <string>

#include "sound/core/synth.h"

namespace reelwit {

// A short neutral two-tone chime, about 0.3 s.
synth::Buffer DefaultChimeSamples();

// The same chime as a WAV file image; made once, then shared.
const std::string& DefaultChimeWav();

}  // namespace reelwit
