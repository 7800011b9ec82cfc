#pragma once
#include <string>

namespace reelwit {

class Game;

class GameSounds {
public:
    explicit GameSounds(Game& game) : game_(game) {}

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
    Game& game_;
};

}  // namespace reelwit
