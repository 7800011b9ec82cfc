// SPDX-License-Identifier: GPL-3.0-or-later
// Scoring the pay line: the rule table of both modes.
#include <gtest/gtest.h>

#include "slot/core/win_rules.h"

namespace reelwit {
namespace {

// WinClassOf returns an empty optional for no win. value_or turns that into -1 so both outcomes
// fit in one int column.
constexpr int kLoss = -1;

TEST(WinRules, FirstMatchingRuleDecides) {
    // Each case holds the left, middle and right symbols and the expected class in each mode. For
    // example, 0,2,3 wins class 7 in the slot-only mode but loses in the trivia mode.
    const struct { int l, m, r, slotOnly, trivia; } cases[] = {
        {0, 0, 0, 0, 0},          {0, 3, 3, 3, 3},          {0, 0, 5, 5, 5},       {1, 0, 1, 1, 1},
        {2, 0, 0, 2, 2},          {0, 2, 3, 7, kLoss},      {3, 0, 4, kLoss, kLoss}, {1, 2, 1, kLoss, kLoss},
        {0, 0, 4, 4, 4},          {6, 6, 6, 6, 6},          {4, 4, 0, 4, 4},       {5, 0, 3, kLoss, kLoss},
    };
    for (const auto& c : cases) {
        const auto slot = WinClassOf(c.l, c.m, c.r, GameMode::SlotOnly);
        const auto trivia = WinClassOf(c.l, c.m, c.r, GameMode::SlotAndTrivia);
        // Streaming the three symbols names the failing case in the message.
        EXPECT_EQ(slot.value_or(kLoss), c.slotOnly) << c.l << c.m << c.r;
        EXPECT_EQ(trivia.value_or(kLoss), c.trivia) << c.l << c.m << c.r;
    }
}

}  // namespace
}  // namespace reelwit
