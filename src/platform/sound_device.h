// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The machine's one sound channel: a new sound always cuts the one playing.
#include <filesystem>
#include <string>

namespace reelwit {

// Play flags, with the values the game's sound calls use.
enum SoundFlag : unsigned {
    SndSync = 0,       // return when the sound has ended
    SndAsync = 1,      // return at once, the sound plays on
    SndNoDefault = 2,  // a sound that cannot be played stays silent
    SndMemory = 4,     // the sound is a whole WAV file image in memory
};

class SoundDevice {
public:
    virtual ~SoundDevice() = default;

    // Plays a whole WAV file image. With SndAsync the bytes must stay alive and
    // unchanged until the sound has ended or been replaced.
    virtual void PlayMemory(const std::string& wavBytes, unsigned flags) = 0;

    // Plays a WAV file. A file that cannot be played gives the game's default
    // sound unless SndNoDefault is set.
    virtual void PlayFile(const std::filesystem::path& path, unsigned flags) = 0;
};

}  // namespace reelwit
