// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/event_pump.h"

#include <QCoreApplication>

namespace reelwit {

// Handles the events already queued and returns without waiting for more.
void QtEventPump::PumpOnce() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void QtEventPump::PumpAllButInput() {
    // User input stays queued for a later PumpOnce; the timer flag holds timers back where Qt
    // supports it.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::X11ExcludeTimers);
}

}  // namespace reelwit
