// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Encoding samples as a 16-bit PCM mono WAV file image.
#include <filesystem>
#include <string>

#include "sound/core/synth.h"

namespace reelwit {

// The whole file image: RIFF header, fmt chunk and data chunk. Samples are
// clamped to [-1, 1] and rounded.
std::string EncodeWav(const synth::Buffer& samples, int sampleRate = synth::kSampleRate);

// Writes the bytes to a file; false if the file could not be written.
bool WriteFileBytes(const std::filesystem::path& path, const std::string& bytes);

}  // namespace reelwit
