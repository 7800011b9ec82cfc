// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/sdl_audio_library.h"

#include <dlfcn.h>

namespace reelwit {
namespace {

// The run-time name of SDL2 on every Linux distribution.
constexpr const char* kLibraryName = "libSDL2-2.0.so.0";

// Casts dlsym's result to the type of the pointer it fills, so each field gets its declared
// signature; false when the library lacks the symbol.
template <typename Function>
bool Take(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

const SdlAudioLibrary* Load() {
    // Never closed: the audio thread and SDL's clean-up at exit live in it.
    void* library = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (!library) return nullptr;
    // The table is a function-local static, so the pointer returned stays valid for the rest of
    // the run.
    static SdlAudioLibrary sdl;
    // The chain stops at the first missing function, and then null is returned instead of a table
    // with gaps.
    const bool complete = Take(library, "SDL_SetHint", sdl.SetHint) && Take(library, "SDL_GetError", sdl.GetError) &&
                          Take(library, "SDL_InitSubSystem", sdl.InitSubSystem) &&
                          Take(library, "SDL_QuitSubSystem", sdl.QuitSubSystem) &&
                          Take(library, "SDL_OpenAudioDevice", sdl.OpenAudioDevice) &&
                          Take(library, "SDL_CloseAudioDevice", sdl.CloseAudioDevice) &&
                          Take(library, "SDL_PauseAudioDevice", sdl.PauseAudioDevice) &&
                          Take(library, "SDL_LockAudioDevice", sdl.LockAudioDevice) &&
                          Take(library, "SDL_UnlockAudioDevice", sdl.UnlockAudioDevice) &&
                          Take(library, "SDL_RWFromConstMem", sdl.RWFromConstMem) &&
                          Take(library, "SDL_RWclose", sdl.RWclose) && Take(library, "SDL_LoadWAV_RW", sdl.LoadWAV_RW) &&
                          Take(library, "SDL_FreeWAV", sdl.FreeWAV) &&
                          Take(library, "SDL_BuildAudioCVT", sdl.BuildAudioCVT) &&
                          Take(library, "SDL_ConvertAudio", sdl.ConvertAudio) &&
                          Take(library, "SDL_GetTicks", sdl.GetTicks) && Take(library, "SDL_Delay", sdl.Delay);
    return complete ? &sdl : nullptr;
}

}  // namespace

const SdlAudioLibrary* SdlAudio() {
    // The static local runs Load only on the first call, so a failed load is remembered and never
    // retried.
    static const SdlAudioLibrary* const loaded = Load();
    return loaded;
}

}  // namespace reelwit
