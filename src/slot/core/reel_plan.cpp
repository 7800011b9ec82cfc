// SPDX-License-Identifier: GPL-3.0-or-later
#include "slot/core/reel_plan.h"

#include "platform/core/random_source.h"

namespace reelwit {
namespace {

// How far a slowing wheel moves in plan step d: 33 steps adding up to five symbols.
int SlowingStep(int d) {
    // The 33 steps add up to 4 × 32 + 3 × 16 + 16 × 8 + 3 × 4 + 7 × 2 = 330 pixels.
    if (d <= 5) return 32;
    if (d <= 8) return 16;
    if (d <= 24) return 8;
    if (d <= 27) return 4;
    return 2;
}

}  // namespace

ReelPlan PlanReels(std::int16_t wheelLeft, std::int16_t wheelTop, RandomSource& random) {
    ReelPlan plan;
    for (int i = 1; i <= 130; ++i) {
        const int f = i - 1;
        for (int w = kFirstWheel; w <= kLastWheel; ++w) {
            WheelFrame& frame = plan.Frame(w, f);
            // Wheel w spins on random offsets up to frame 12w, slows through frame 12w + 33, then
            // repeats its last frame: wheel 3 rests from frame 70.
            if (i > 12 * w + 34) {
                frame = plan.Frame(w, f - 1);
                continue;
            }
            // Wheels 3, 4 and 5 stand 0, 95 and 190 pixels right of wheelLeft.
            frame.x = static_cast<std::int16_t>((w % 3) * 95 + wheelLeft);
            frame.y = wheelTop;
            const int d = i - 12 * w;
            int offset = d <= 1 ? kSymbolPitch * random.Below(28) : plan.Frame(w, f - 1).offset - SlowingStep(d);
            if (offset < 0) offset += kStripPeriod;
            frame.offset = offset;
        }
    }
    for (int w = kFirstWheel; w <= kLastWheel; ++w) {
        // Frame 129 already holds every wheel's rest position, which is copied to frame 130.
        plan.stopSymbols[w - kFirstWheel] = static_cast<std::int16_t>(plan.Frame(w, 129).offset / kSymbolPitch);
        plan.Frame(w, kRestFrame) = plan.Frame(w, 129);
    }
    return plan;
}

}  // namespace reelwit
