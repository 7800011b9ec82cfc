// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/frame_pacer.h"

#include <algorithm>
#include <utility>

#include "platform/core/clock.h"
#include "platform/core/event_pump.h"

namespace reelwit {

FramePacer::FramePacer(Clock& clock, EventPump& pump, std::function<bool()> stopped)
    : clock_(clock), pump_(pump), stopped_(std::move(stopped)) {}

void FramePacer::Start(std::uint32_t delay) {
    delay_ = delay;
    last_ = clock_.TickCount();
}

void FramePacer::SleepUntilDue() {
    const std::uint32_t now = clock_.TickCount();
    // Sleeps just past the due tick: last_ 1000, delay_ 50 and now 1020 sleep 31 ms to 1051, where
    // 1051 - 1000 > 50. Unsigned arithmetic keeps this right across a wrap.
    if (!Due(now)) clock_.Sleep(last_ + delay_ + 1 - now);
}

void FramePacer::WaitHoldingInput() {
    while (!stopped_()) {
        pump_.PumpAllButInput();
        const std::uint32_t now = clock_.TickCount();
        if (Due(now)) break;
        // At most kHoldStep ms, so waiting events are handled again at least that often.
        clock_.Sleep(std::min(kHoldStep, last_ + delay_ + 1 - now));
    }
    // The next delay counts from when the wait ended.
    last_ = clock_.TickCount();
}

bool FramePacer::PlayFrames(int count, const std::function<void(int)>& showFrame) {
    for (int f = 0; f < count;) {
        const std::uint32_t now = clock_.TickCount();
        if (Due(now)) {
            last_ = now;
            showFrame(f++);
        }
        pump_.PumpOnce();
        if (stopped_()) return false;
        // After the last frame there is nothing left to wait for.
        if (f < count) SleepUntilDue();
    }
    return true;
}

}  // namespace reelwit
