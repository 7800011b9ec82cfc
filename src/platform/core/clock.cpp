// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/clock.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace reelwit {

std::uint32_t SystemClock::TickCount() {
    using namespace std::chrono;
    // The steady clock never moves when the wall clock is set; the cast keeps the low 32 bits, so
    // the count wraps after 2^32 ms (about 49.7 days).
    const auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    return static_cast<std::uint32_t>(ms);
}

void SystemClock::Sleep(std::uint32_t ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

double SystemClock::SecondsSinceMidnight() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // The microseconds past the last whole second, such as 345678 giving 0.345678, added to the
    // local hour, minute and second.
    const double fraction = duration_cast<microseconds>(now.time_since_epoch()).count() % 1000000 / 1e6;
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
}

}  // namespace reelwit
