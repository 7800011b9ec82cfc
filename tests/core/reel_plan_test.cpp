// SPDX-License-Identifier: GPL-3.0-or-later
// The planned motion of the wheels, with scripted random draws.
#include <gtest/gtest.h>

#include "platform/core/random_source.h"
#include "slot/core/reel_plan.h"

namespace reelwit {
namespace {

// The wheel windows stand at x 55, 150, 245 and y 83; every random draw gives symbol r.
ReelPlan PlanWithDraw(int r) {
    ScriptedRandom random;
    random.PushBelow(r, 28);
    return PlanReels(55, 83, random);
}

TEST(ReelPlan, WheelsStopFiveSymbolsBeforeTheirLastDraw) {
    for (int r : {0, 3, 4, 5, 17, 27}) {
        const ReelPlan s = PlanWithDraw(r);
        for (int w = 3; w <= 5; ++w) {
            const int offset = s.Frame(w, 129).offset;
            EXPECT_EQ(offset % 66, 0) << "draw " << r;
            EXPECT_EQ(s.StopSymbol(w), offset / 66);
            EXPECT_EQ(s.StopSymbol(w), (r - 5 + 28) % 28) << "draw " << r;
        }
    }
}

TEST(ReelPlan, AWheelPassingTheSeamWrapsBy1848) {
    const ReelPlan s = PlanWithDraw(0);  // offset 0, then 32 down: -32 becomes 1816
    EXPECT_EQ(s.Frame(3, 37).offset, 1816);
    for (int f = 0; f < 130; ++f)
        for (int w = 3; w <= 5; ++w) {
            EXPECT_GE(s.Frame(w, f).offset, 0);
            EXPECT_LT(s.Frame(w, f).offset, 1848);
        }
    // A draw of 1 goes 66 - 32 - 32 = 2, then 2 - 2 ... the -2 of a later step is stored as 1846.
    const ReelPlan t = PlanWithDraw(1);
    bool sawSeam = false;
    for (int f = 37; f <= 69; ++f) sawSeam = sawSeam || t.Frame(3, f).offset == 1846 || t.Frame(3, f).offset > 1800;
    EXPECT_TRUE(sawSeam);
}

TEST(ReelPlan, StoppedWheelsHoldTheirLastFrame) {
    const ReelPlan s = PlanWithDraw(9);
    for (int w = 3; w <= 5; ++w) {
        const int stop = StopFrame(w);
        EXPECT_NE(s.Frame(w, stop - 1).offset, s.Frame(w, stop).offset) << "wheel " << w << " still moves into its stop";
        for (int f = stop + 1; f <= 129; ++f) EXPECT_EQ(s.Frame(w, f).offset, s.Frame(w, stop).offset);
        EXPECT_EQ(s.Frame(w, 130).offset, s.Frame(w, 129).offset);
        EXPECT_EQ(s.Frame(w, 130).x, (w % 3) * 95 + 55);
        EXPECT_EQ(s.Frame(w, 130).y, 83);
    }
    EXPECT_EQ(StopFrame(3), 69);
    EXPECT_EQ(StopFrame(4), 81);
    EXPECT_EQ(StopFrame(5), 93);
}

TEST(ReelPlan, TheSlowingStepsAddUpToFiveSymbols) {
    const ReelPlan s = PlanWithDraw(20);
    const int start = s.Frame(4, 48).offset;  // the middle wheel's last random frame
    int travelled = 0;
    for (int f = 49; f <= 81; ++f) travelled += (s.Frame(4, f - 1).offset - s.Frame(4, f).offset + 1848) % 1848;
    EXPECT_EQ(start, 20 * 66);
    EXPECT_EQ(travelled, 330);
}

}  // namespace
}  // namespace reelwit
