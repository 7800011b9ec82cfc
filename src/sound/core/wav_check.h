// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game hands to the sound library: a WAV file image whose chunks all
// lie within its real size, of a sensible length. Anything else is treated as
// a sound that cannot be played, before the library allocates what a chunk
// length claims.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace reelwit {

// No sound file is larger (about 24 s of CD-quality stereo).
constexpr std::size_t kLargestSoundFile = 4 * 1024 * 1024;
// No sound plays longer.
constexpr double kLongestSoundSeconds = 30;

// Why the bytes are not a playable WAV file image, or nothing when they may be
// handed to the sound library.
std::optional<std::string> WavProblem(std::string_view bytes);

}  // namespace reelwit
