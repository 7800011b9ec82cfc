// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

namespace reelwit {

// The millisecond tick count and waiting for it.
class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since some fixed moment; wraps like a 32-bit counter.
    virtual std::uint32_t TickCount() = 0;
    // Sleeps (never spins) for about the given number of milliseconds.
    virtual void Sleep(std::uint32_t ms) = 0;
    // Seconds since midnight with its fraction, for seeding the random source.
    virtual double SecondsSinceMidnight() = 0;
};

class SystemClock final : public Clock {
public:
    std::uint32_t TickCount() override;
    void Sleep(std::uint32_t ms) override;
    double SecondsSinceMidnight() override;
};

// A clock for tests: time moves only when the game sleeps or the test says so.
class FakeClock final : public Clock {
public:
    std::uint32_t TickCount() override { return now_; }
    void Sleep(std::uint32_t ms) override { now_ += ms == 0 ? 1 : ms; }
    double SecondsSinceMidnight() override { return now_ / 1000.0; }
    void Advance(std::uint32_t ms) { now_ += ms; }

private:
    std::uint32_t now_ = 1000;
};

}  // namespace reelwit
