// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pace of every animation: a frame comes more than its delay after the one
// before, measured on the millisecond tick count, and waiting sleeps instead of
// polling the clock.
#include <cstdint>
#include <functional>

namespace reelwit {

class Clock;
class EventPump;

class FramePacer {
public:
    // `stopped` tells when the program is ending: waiting and playing stop at once.
    FramePacer(Clock& clock, EventPump& pump, std::function<bool()> stopped);

    // The first frame is due once more than `delay` milliseconds have passed from now.
    void Start(std::uint32_t delay);
    // Sleeps until the next frame is due, handling no input of the player's
    // but everything else at least every few milliseconds, so that a screen
    // reader is always answered; that frame starts now.
    void WaitHoldingInput();
    // Shows frames 0 to count - 1. Each pass lets the window system handle what
    // is waiting once, then sleeps until the next frame is due; after the last
    // frame it pumps once more and returns. False when stopped before the end.
    bool PlayFrames(int count, const std::function<void(int)>& showFrame);

    // Longest sleep between two passes that handle all but the player's input.
    static constexpr std::uint32_t kHoldStep = 10;

private:
    // More than the delay has passed since the last frame started.
    bool Due(std::uint32_t now) const { return now - last_ > delay_; }
    void SleepUntilDue();
    Clock& clock_;
    EventPump& pump_;
    std::function<bool()> stopped_;
    std::uint32_t delay_ = 0;
    std::uint32_t last_ = 0;  // tick count at the start of the last frame
};

}  // namespace reelwit
