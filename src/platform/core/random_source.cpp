// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/random_source.h"

#include "platform/core/clock.h"

namespace reelwit {

void SystemRandom::Randomize() {
    // The time of day with its fraction, mixed with the tick count so that two
    // calls within the same clock tick still give different sequences.
    const double seconds = clock_.SecondsSinceMidnight();
    std::seed_seq seq{static_cast<std::uint32_t>(seconds * 1000000.0), clock_.TickCount(),
                      static_cast<std::uint32_t>(engine_())};
    engine_.seed(seq);
}

double SystemRandom::Next() {
    return std::generate_canonical<double, 32>(engine_);
}

double ScriptedRandom::Next() {
    if (!values_.empty()) {
        last_ = values_.front();
        values_.pop_front();
    }
    return last_;
}

}  // namespace reelwit
