// SPDX-License-Identifier: GPL-3.0-or-later
// The pace of animations on a clock that jumps instead of waiting.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/event_pump.h"
#include "platform/core/frame_pacer.h"

namespace reelwit {
namespace {

// Counts the passes of the event pump; each may take the window system some time.
class CountingPump final : public EventPump {
public:
    explicit CountingPump(FakeClock& clock) : clock_(clock) {}
    void PumpOnce() override {
        ++pumps;
        clock_.Advance(costs.empty() ? 0 : costs[static_cast<std::size_t>(pumps) % costs.size()]);
    }
    void PumpAllButInput() override { holdingPassTimes.push_back(clock_.TickCount()); }
    int pumps = 0;
    std::vector<std::uint32_t> holdingPassTimes;  // when the passes that held the input came
    std::vector<std::uint32_t> costs;  // milliseconds each pass takes, in turn

private:
    FakeClock& clock_;
};

struct Paced {
    std::vector<std::uint32_t> frameTimes;
    bool finished = false;
};

Paced PlaySpin(FakeClock& clock, CountingPump& pump, std::uint32_t delay, int stopAfterFrame = -1) {
    Paced paced;
    FramePacer pacer(clock, pump, [&] {
        return stopAfterFrame >= 0 && static_cast<int>(paced.frameTimes.size()) == stopAfterFrame + 1;
    });
    pacer.Start(delay);
    paced.finished = pacer.PlayFrames(94, [&](int f) {
        EXPECT_EQ(f, static_cast<int>(paced.frameTimes.size()));
        paced.frameTimes.push_back(clock.TickCount());
    });
    return paced;
}

class FramePacerTest : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(FramePacerTest, FramesComeOneDelayAndAMillisecondApartWithOnePumpPerPass) {
    const std::uint32_t delay = GetParam();
    FakeClock clock;
    CountingPump pump(clock);
    const std::uint32_t start = clock.TickCount();
    const Paced paced = PlaySpin(clock, pump, delay);
    ASSERT_TRUE(paced.finished);
    ASSERT_EQ(paced.frameTimes.size(), 94u);
    for (std::size_t i = 0; i < paced.frameTimes.size(); ++i)
        EXPECT_EQ(paced.frameTimes[i], start + (i + 1) * (delay + 1)) << "frame " << i;
    // One pass before the first frame, and one after each frame; no sleep after the last.
    EXPECT_EQ(pump.pumps, 95);
    EXPECT_EQ(clock.TickCount(), paced.frameTimes.back());
}

TEST_P(FramePacerTest, ASlowPassDelaysTheNextFrameWithoutBunchingTheOnesAfter) {
    const std::uint32_t delay = GetParam();
    FakeClock clock;
    CountingPump pump(clock);
    pump.costs = {0, 3 * delay, 1, delay + 7};
    const Paced paced = PlaySpin(clock, pump, delay);
    ASSERT_EQ(paced.frameTimes.size(), 94u);
    for (std::size_t i = 1; i < paced.frameTimes.size(); ++i)
        EXPECT_GE(paced.frameTimes[i] - paced.frameTimes[i - 1], delay + 1) << "frame " << i;
}

TEST_P(FramePacerTest, WaitingHoldsTheInputButAnswersEveryFewMilliseconds) {
    const std::uint32_t delay = GetParam();
    FakeClock clock;
    CountingPump pump(clock);
    FramePacer pacer(clock, pump, [] { return false; });
    pacer.Start(delay);
    const std::uint32_t start = clock.TickCount();
    for (int k = 1; k <= 8; ++k) {
        pacer.WaitHoldingInput();
        EXPECT_EQ(clock.TickCount(), start + k * (delay + 1));
    }
    // No pass handles the player's input; the others come from the start to
    // the end of the wait, never more than a step apart.
    EXPECT_EQ(pump.pumps, 0);
    const std::vector<std::uint32_t>& passes = pump.holdingPassTimes;
    ASSERT_FALSE(passes.empty());
    EXPECT_EQ(passes.front(), start);
    EXPECT_EQ(passes.back(), start + 8 * (delay + 1));
    for (std::size_t i = 1; i < passes.size(); ++i)
        EXPECT_LE(passes[i] - passes[i - 1], FramePacer::kHoldStep) << "pass " << i;
}

INSTANTIATE_TEST_SUITE_P(EverySpeed, FramePacerTest, ::testing::Values(10u, 25u, 40u, 45u, 60u),
                         [](const auto& c) { return "Delay" + std::to_string(c.param); });

TEST(FramePacer, StopsAtOnceWhenTheProgramEnds) {
    FakeClock clock;
    CountingPump pump(clock);
    const Paced paced = PlaySpin(clock, pump, 25, 10);
    EXPECT_FALSE(paced.finished);
    EXPECT_EQ(paced.frameTimes.size(), 11u);

    bool ending = true;
    FramePacer pacer(clock, pump, [&] { return ending; });
    pacer.Start(60);
    const std::uint32_t before = clock.TickCount();
    pacer.WaitHoldingInput();
    EXPECT_EQ(clock.TickCount(), before);
}

}  // namespace
}  // namespace reelwit
