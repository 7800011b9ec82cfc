#include "slot/core/reel_plan.h"

#include "platform/core/random_source.h"

namespace reelwit {
namespace {

// How far a slowing wheel moves in plan step d: 33 steps adding up to five symbols.
int SlowingStep(int d) {
    if (d <= 5) return 32;
    if (d <= 8) return 16;
    if (d <= 24) return 8;
    if (d <= 27) return 4;
    return 2;
}

}  // namespace

void PlanReels(GameState& state, RandomSource& random) {
    for (int i = 1; i <= 130; ++i) {
        const int f = i - 1;
        for (int w = kFirstWheel; w <= kLastWheel; ++w) {
            WheelFrame& frame = state.Frame(w, f);
            if (i > 12 * w + 34) {
                frame = state.Frame(w, f - 1);
                continue;
            }
            frame.x = static_cast<std::int16_t>((w % 3) * 95 + state.wheelLeft);
            frame.y = state.wheelTop;
            const int d = i - 12 * w;
            int offset = d <= 1 ? kStripPitch * random.Below(28) : state.Frame(w, f - 1).offset - SlowingStep(d);
            if (offset < 0) offset += kStripPeriod;
            frame.offset = offset;
        }
    }
    for (int w = kFirstWheel; w <= kLastWheel; ++w) {
        state.StopSymbol(w) = static_cast<std::int16_t>(state.Frame(w, 129).offset / kStripPitch);
        state.Frame(w, kRestFrame) = state.Frame(w, 129);
    }
}

}  // namespace reelwit
