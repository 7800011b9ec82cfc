// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/core/event_pump.h"

namespace reelwit {

// Drives Qt's event loop through the game's EventPump interface.
class QtEventPump final : public EventPump {
public:
    void PumpOnce() override;
    void PumpAllButInput() override;
};

}  // namespace reelwit
