// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The planned motion of the wheels: every frame of a spin is computed before
// the first one is shown.
#include <array>
#include <cstdint>

#include "slot/core/strips.h"

namespace reelwit {

class RandomSource;

constexpr int kFirstWheel = 3;  // wheels are numbered 3, 4, 5 from left to right
constexpr int kLastWheel = 5;
constexpr int kPlanFrames = 131;  // frames 0..129 of a spin, 130 the resting position
constexpr int kRestFrame = 130;
constexpr int kShownFrames = 94;    // frames 0..93 are shown; the right wheel stops on 93

struct WheelFrame {
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int32_t offset = 0;  // strip offset in pixels, 0..1847
};

// Every frame of the three wheels, and where each stops.
struct ReelPlan {
    std::array<std::array<WheelFrame, kPlanFrames>, 3> frames{};
    std::array<std::int16_t, 3> stopSymbols{};  // strip index on the pay line of wheel 3 + i

    WheelFrame& Frame(int wheel, int f) { return frames[wheel - kFirstWheel][f]; }
    const WheelFrame& Frame(int wheel, int f) const { return frames[wheel - kFirstWheel][f]; }
    std::int16_t StopSymbol(int wheel) const { return stopSymbols[wheel - kFirstWheel]; }
};

// Plans frames 0..130 of every wheel, whose windows stand at `wheelLeft`,
// `wheelTop`, and the stop symbols. The random source must already be
// re-initialised.
ReelPlan PlanReels(std::int16_t wheelLeft, std::int16_t wheelTop, RandomSource& random);

// The frame in which wheel w comes to rest: 69, 81, 93.
constexpr int StopFrame(int wheel) { return 12 * wheel + 33; }

}  // namespace reelwit
