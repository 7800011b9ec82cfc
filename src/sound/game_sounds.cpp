#include "sound/game_sounds.h"

#include "app/game.h"
#include "platform/core/number_text.h"
#include "platform/core/random_source.h"
#include "platform/sound_device.h"
#include "sound/core/wav_check.h"

namespace reelwit {

namespace {
constexpr unsigned kMemorySound = SndAsync | SndNoDefault | SndMemory;
}

std::string GameSounds::ReadSoundFile(const std::string& name) {
    const auto path = game_.folder.Find(name);
    if (!path) return {};
    // A file too large to be a sound is not read through: it plays as missing.
    auto start = ReadFileStart(*path, kLargestSoundFile + 1);
    if (!start || start->size > kLargestSoundFile) return {};
    return std::move(start->bytes);
}

bool GameSounds::MayPlay() const { return !game_.Minimized() && game_.state.soundOn == 1; }

void GameSounds::PlayTickSound() {
    if (MayPlay()) game_.services.sound->PlayMemory(game_.state.tickSoundData, kMemorySound);
}

void GameSounds::PlayStopSound() {
    if (MayPlay()) game_.services.sound->PlayMemory(game_.state.stopSoundData, kMemorySound);
}

void GameSounds::PlayBonusSound() {
    if (MayPlay()) game_.services.sound->PlayMemory(game_.state.bonusSoundData, kMemorySound);
}

void GameSounds::PlayBetSound() {
    if (MayPlay()) game_.services.sound->PlayFile(game_.PathOf("reelwit7.wav"), SndAsync);
}

void GameSounds::PlayWinSound(int winClass) {
    if (!MayPlay()) return;
    const std::string name = Trimmed(game_.state.winSoundNames[static_cast<std::size_t>(winClass)]) + ".WAV";
    game_.services.sound->PlayFile(game_.PathOfGameSetFile(name), SndSync);
}

void GameSounds::PlayLossSound() {
    // The choice is re-initialised even when the sound is then skipped.
    game_.random().Randomize();
    if (!MayPlay()) return;
    const int n = game_.random().Below(6);
    game_.services.sound->PlayFile(game_.PathOf("REELWIT" + std::to_string(n) + ".WAV"), SndSync);
}

void GameSounds::SoundCommand(int index) {
    CheckOnly(game_.menus.mnuSound, index);
    game_.state.soundOn = index == 0 ? 1 : 0;
}

}  // namespace reelwit
