// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The wheels: their strips, where they stand, the last spin's plan and what it won.
#include <array>
#include <cstdint>

#include "slot/core/reel_plan.h"

namespace reelwit {

struct ReelState {
    std::array<std::int16_t, 28> stripA{};
    std::array<std::int16_t, 28> stripB{};
    std::array<std::int16_t, 8> payTable{};
    std::int16_t wheelLeft = 0;
    std::int16_t wheelTop = 0;
    ReelPlan plan;  // the last spin's; its frame 130 is the wheels' resting position
    std::int32_t spinCount = 0;
    std::int16_t winMultiplier = 0;
    std::int16_t winClass = 0;

    WheelFrame& Frame(int wheel, int f) { return plan.Frame(wheel, f); }
    const WheelFrame& Frame(int wheel, int f) const { return plan.Frame(wheel, f); }
};

}  // namespace reelwit
