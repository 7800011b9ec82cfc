// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SDL2's audio functions, taken from the library when the first sound is
// about to play rather than when the program starts: the library brings a
// few dozen others with it (its video side among them), and the first board
// needs none of them.
#include <SDL.h>

namespace reelwit {

struct SdlAudioLibrary {
    decltype(&::SDL_SetHint) SetHint = nullptr;
    decltype(&::SDL_GetError) GetError = nullptr;
    decltype(&::SDL_InitSubSystem) InitSubSystem = nullptr;
    decltype(&::SDL_QuitSubSystem) QuitSubSystem = nullptr;
    decltype(&::SDL_OpenAudioDevice) OpenAudioDevice = nullptr;
    decltype(&::SDL_CloseAudioDevice) CloseAudioDevice = nullptr;
    decltype(&::SDL_PauseAudioDevice) PauseAudioDevice = nullptr;
    decltype(&::SDL_LockAudioDevice) LockAudioDevice = nullptr;
    decltype(&::SDL_UnlockAudioDevice) UnlockAudioDevice = nullptr;
    decltype(&::SDL_RWFromConstMem) RWFromConstMem = nullptr;
    decltype(&::SDL_RWclose) RWclose = nullptr;
    decltype(&::SDL_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&::SDL_FreeWAV) FreeWAV = nullptr;
    decltype(&::SDL_BuildAudioCVT) BuildAudioCVT = nullptr;
    decltype(&::SDL_ConvertAudio) ConvertAudio = nullptr;
    decltype(&::SDL_GetTicks) GetTicks = nullptr;
    decltype(&::SDL_Delay) Delay = nullptr;
};

// The functions, loaded on the first call and kept for the whole run; null
// when SDL2 is not installed or lacks one of them (the game is then silent).
const SdlAudioLibrary* SdlAudio();

}  // namespace reelwit
