#pragma once
#include "platform/sound_device.h"

namespace reelwit {

// Placeholder until the SDL2_mixer device lands: silent.
class SdlSoundDevice final : public SoundDevice {
public:
    void PlayMemory(const std::string&, unsigned) override {}
    void PlayFile(const std::filesystem::path&, unsigned) override {}
};

}  // namespace reelwit
