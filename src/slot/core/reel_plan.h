#pragma once
// The planned motion of the wheels: every frame of a spin is computed before
// the first one is shown.
#include "app/core/game_state.h"

namespace reelwit {

class RandomSource;

constexpr int kStripPitch = 66;     // rows from one symbol to the next on a strip
constexpr int kStripPeriod = 1848;  // 28 symbols
constexpr int kShownFrames = 94;    // frames 0..93 are shown; the right wheel stops on 93

// Fills frames 0..130 of every wheel and the stop symbols. The random source
// must already be re-initialised.
void PlanReels(GameState& state, RandomSource& random);

// The frame in which wheel w comes to rest: 69, 81, 93.
constexpr int StopFrame(int wheel) { return 12 * wheel + 33; }

}  // namespace reelwit
