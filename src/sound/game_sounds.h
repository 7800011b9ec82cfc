// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

namespace reelwit {

class ClientScreen;
class ProgramFolder;
class RandomSource;
class SoundDevice;
struct Menus;
struct OpenGameSet;
struct OptionSettings;
struct SoundClips;

// What the game's sounds read and play through.
struct SoundParts {
    const OpenGameSet& gameSet;
    OptionSettings& options;
    const SoundClips& clips;
    Menus& menus;
    const ProgramFolder& folder;
    RandomSource& random;
    SoundDevice& device;
    const ClientScreen& screen;  // no sound plays while the window is minimized
};

class GameSounds {
public:
    explicit GameSounds(SoundParts parts) : parts_(parts) {}

    std::string ReadSoundFile(const std::string& name);
    void PlayTickSound();
    void PlayStopSound();
    void PlayBonusSound();
    void PlayBetSound();
    void PlayWinSound(int winClass);
    void PlayLossSound();
    // The Sound command: 0 on, 1 off.
    void SoundCommand(int index);

private:
    bool MayPlay() const;
    SoundParts parts_;
};

}  // namespace reelwit
