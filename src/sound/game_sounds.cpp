// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/game_sounds.h"

#include "gameset/core/open_game_set.h"
#include "platform/client_screen.h"
#include "platform/core/number_text.h"
#include "platform/core/program_folder.h"
#include "platform/core/random_source.h"
#include "platform/sound_device.h"
#include "sound/core/sound_clips.h"
#include "sound/core/wav_check.h"
#include "ui/core/option_settings.h"
#include "ui/menus.h"

namespace reelwit {

namespace {
// Memory sounds play without waiting and never fall back to a default sound when their bytes
// cannot be played.
constexpr unsigned kMemorySound = SndAsync | SndNoDefault | SndMemory;
}

std::string GameSounds::ReadSoundFile(const std::string& name) {
    const auto path = parts_.folder.Find(name);
    // A name not found in the program folder reads as empty, as does an oversized file below.
    if (!path) return {};
    // A file too large to be a sound is not read through: it plays as missing.
    auto start = ReadFileStart(*path, kLargestSoundFile + 1);
    if (!start || start->size > kLargestSoundFile) return {};
    return std::move(start->bytes);
}

// Sound plays only while the window is not minimized and the option is exactly 1.
bool GameSounds::MayPlay() const { return !parts_.screen.Minimized() && parts_.options.soundOn == 1; }

void GameSounds::PlayTickSound() {
    if (MayPlay()) parts_.device.PlayMemory(parts_.clips.tick, kMemorySound);
}

void GameSounds::PlayStopSound() {
    if (MayPlay()) parts_.device.PlayMemory(parts_.clips.stop, kMemorySound);
}

void GameSounds::PlayBonusSound() {
    if (MayPlay()) parts_.device.PlayMemory(parts_.clips.bonus, kMemorySound);
}

void GameSounds::PlayBetSound() {
    // The bet sound is a fixed file in the program folder and plays without waiting, unlike the
    // win and loss sounds, which hold the caller until they end.
    if (MayPlay()) parts_.device.PlayFile(parts_.folder.PathFor("reelwit7.wav"), SndAsync);
}

void GameSounds::PlayWinSound(int winClass) {
    if (!MayPlay()) return;
    // The win class picks a name from the game set; it is trimmed, given ".WAV" and looked up
    // beside the game set's file.
    const std::string name = Trimmed(parts_.gameSet.winSoundNames[static_cast<std::size_t>(winClass)]) + ".WAV";
    parts_.device.PlayFile(CompanionPath(parts_.folder, parts_.gameSet.path, name), SndSync);
}

void GameSounds::PlayLossSound() {
    // The choice is re-initialised even when the sound is then skipped.
    parts_.random.Randomize();
    if (!MayPlay()) return;
    const int n = parts_.random.Below(6);
    // The drawn number names the file: 3 plays REELWIT3.WAV.
    parts_.device.PlayFile(parts_.folder.PathFor("REELWIT" + std::to_string(n) + ".WAV"), SndSync);
}

void GameSounds::SoundCommand(int index) {
    CheckOnly(parts_.menus.soundActions, index);
    // Index 0 turns sound on; any other index turns it off.
    parts_.options.soundOn = index == 0 ? 1 : 0;
}

}  // namespace reelwit
