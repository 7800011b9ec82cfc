// SPDX-License-Identifier: GPL-3.0-or-later
#include "trivia/core/answer_settlement.h"

namespace reelwit {

AnswerSettlement SettleAnswer(bool right, const QuestionedWin& win, const Collected& collected, float pool,
                              Difficulty difficulty) {
    AnswerSettlement settlement;
    // The shown amount is the multiplier times the spin's last wager, whatever the answer:
    // multiplier 5 and last wager 2 name 10.
    settlement.shownAmount = static_cast<float>(win.multiplier) * win.lastWager;
    if (right)
        settlement.payout = PayWin(win.winClass, win.multiplier, win.wager, collected, pool);
    else if (difficulty == Difficulty::Hard)
        settlement.payout.uncollects = win.winClass;
    return settlement;
}

}  // namespace reelwit
