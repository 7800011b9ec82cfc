// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The options kept as numbers. The others (game mode, difficulty, banner on
// or off, Quick Help, Auto Spin) live in the menu's check marks.
#include <cstdint>

namespace reelwit {

struct OptionSettings {
    std::int16_t soundOn = 0;
    std::int16_t spinDelay = 0;   // milliseconds between frames of a spin
    std::int16_t labelColor = 0;  // palette colour of the board's captions
};

}  // namespace reelwit
