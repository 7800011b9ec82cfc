// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Uniform random numbers in [0, 1), re-initialised from the clock before use.
#include <deque>
#include <random>

namespace reelwit {

class Clock;

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Re-initialises the generator from the time of day.
    virtual void Randomize() = 0;
    // The next number, uniform in [0, 1).
    virtual double Next() = 0;
    // A whole number 0 .. n - 1: the integer part of Next() times n.
    int Below(int n) { return static_cast<int>(Next() * n); }
};

class SystemRandom final : public RandomSource {
public:
    explicit SystemRandom(Clock& clock) : clock_(clock) {}
    void Randomize() override;
    double Next() override;

private:
    Clock& clock_;
    std::mt19937 engine_{12345};
};

// For tests: hands out the given numbers in order, then keeps repeating the last.
class ScriptedRandom final : public RandomSource {
public:
    void Randomize() override { ++randomizeCalls; }
    double Next() override;
    void Push(double value) { values_.push_back(value); }
    // Pushes the number that makes Below(n) give k.
    void PushBelow(int k, int n) { Push((k + 0.5) / n); }
    int randomizeCalls = 0;

private:
    std::deque<double> values_;
    double last_ = 0;
};

}  // namespace reelwit
