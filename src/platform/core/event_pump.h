#pragma once

namespace reelwit {

// Lets the window system handle what is waiting: repaints, menu clicks, keys.
class EventPump {
public:
    virtual ~EventPump() = default;
    virtual void PumpOnce() = 0;
};

}  // namespace reelwit
