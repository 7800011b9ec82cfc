// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What an answer to a win's question pays.
#include "slot/core/settlement.h"

namespace reelwit {

enum class Difficulty { Hard, Easy };

// The win a question was asked for.
struct QuestionedWin {
    int winClass = 1;    // 1..6: the category + 1
    int multiplier = 0;
    float wager = 0;      // still on the table, paid on a right answer
    float lastWager = 0;  // the spin's wager, the one the panel names
};

struct AnswerSettlement {
    float shownAmount = 0;  // the amount the panel's caption names
    Payout payout;
};

// A right answer pays the win, collects its symbol and pays the pool when that
// completes the six. A wrong one pays nothing and, at "Hard", takes the
// symbol's mark away.
AnswerSettlement SettleAnswer(bool right, const QuestionedWin& win, const Collected& collected, float pool,
                              Difficulty difficulty);

}  // namespace reelwit
