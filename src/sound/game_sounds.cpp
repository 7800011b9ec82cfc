#include "sound/game_sounds.h"

#include "app/game.h"

namespace reelwit {

std::string GameSounds::ReadSoundFile(const std::string&) { return {}; }
void GameSounds::PlayTickSound() {}
void GameSounds::PlayStopSound() {}
void GameSounds::PlayBonusSound() {}
void GameSounds::PlayBetSound() {}
void GameSounds::PlayWinSound(int) {}
void GameSounds::PlayLossSound() {}
void GameSounds::SoundCommand(int) {}

}  // namespace reelwit
