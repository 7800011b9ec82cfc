#include "platform/event_pump.h"

#include <QCoreApplication>

namespace reelwit {

void QtEventPump::PumpOnce() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

}  // namespace reelwit
