// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace reelwit {

// Lets the window system handle what is waiting: repaints, menu clicks, keys.
class EventPump {
public:
    virtual ~EventPump() = default;
    virtual void PumpOnce() = 0;
    // Handles what is waiting except the player's keys and clicks, which wait
    // for the next full pass: repaints, the window system, a screen reader's
    // questions. Timers wait too, so nothing else moves on the board.
    virtual void PumpAllButInput() = 0;
};

}  // namespace reelwit
