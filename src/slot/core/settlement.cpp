// SPDX-License-Identifier: GPL-3.0-or-later
#include "slot/core/settlement.h"

#include <algorithm>
#include <cmath>

namespace reelwit {
namespace {

// A tenth of the wager feeds the bonus pool; the sum is formed in double precision.
float FedPool(float pool, float wager) { return AddMoney(pool, 0.1 * wager); }

// Moves `amount` from the credits to the wager and feeds the pool.
Stake Wagered(const Stake& stake, float amount) {
    return {AddMoney(stake.credits, -static_cast<double>(amount)), AddMoney(stake.wager, amount),
            FedPool(stake.pool, amount)};
}

bool AllSix(const Collected& collected) {
    return std::all_of(collected.begin() + 1, collected.end(), [](std::int16_t flag) { return flag == 1; });
}

}  // namespace

float InCents(double amount) {
    // Not a number and the infinities stay as they are; they have no cents.
    if (!std::isfinite(amount)) return static_cast<float>(amount);
    return static_cast<float>(std::round(amount * 100.0) / 100.0);
}

float AddMoney(float money, double amount) { return InCents(static_cast<double>(money) + amount); }

Notice NoticeOf(WagerRefusal refusal) {
    static constexpr Notice kNotices[] = {
        {"You cannot wager more credits than you have!", "Wager Not Allowed"},
        {"The maximum wager per spin is $50.", "Wager Not Allowed"},
        {"Place a bet before spinning!", "No Wager Placed"},
        {"Your last wager is more than your available credits!  You need to borrow more credits or place a new "
         "wager.",
         "Invalid Wager"},
    };
    return kNotices[static_cast<int>(refusal)];
}

Bet TakeBet(const Stake& stake, float unit, float maximum) {
    if (stake.credits < unit) return {WagerRefusal::NotEnoughCredits, stake};
    if (stake.wager + unit > maximum) return {WagerRefusal::AboveMaximum, stake};
    const Stake after = Wagered(stake, unit);
    return {std::nullopt, after, after.wager == maximum};
}

SpinWager TakeSpinWager(const Stake& stake, float lastWager) {
    // Any wager but 0 or less, even one that is not a number, is spun as it stands.
    const bool betsOnTheTable = !(stake.wager <= 0);
    if (betsOnTheTable) return {std::nullopt, stake};
    if (lastWager <= 0) return {WagerRefusal::NoWagerPlaced, stake};
    if (stake.credits < lastWager) return {WagerRefusal::LastWagerAboveCredits, stake};
    return {std::nullopt, Wagered(stake, lastWager), true};
}

Payout PayWin(int winClass, int multiplier, float wager, const Collected& collected, float pool) {
    Payout payout;
    payout.winnings = InCents(static_cast<double>(multiplier) * wager);
    Collected after = collected;
    if (winClass >= 1 && winClass <= 6) {
        payout.collects = winClass;
        after[static_cast<std::size_t>(winClass)] = 1;
    }
    if (AllSix(after)) payout.bonus = pool;
    return payout;
}

SpinSettlement SettleSpin(std::optional<int> winClass, const PayTable& payTable, GameMode mode, float wager,
                          const Collected& collected, float pool) {
    SpinSettlement settlement;
    settlement.winClass = winClass;
    if (winClass) settlement.multiplier = payTable[static_cast<std::size_t>(*winClass)];
    if (settlement.multiplier <= 0) return settlement;
    const int win = *winClass;
    if (win == 0) {
        // The top prize pays its multiple and collects nothing.
        settlement.end = SpinEnd::TopPrize;
        settlement.payout.winnings = InCents(static_cast<double>(settlement.multiplier) * wager);
    } else if (mode == GameMode::SlotAndTrivia) {
        settlement.end = SpinEnd::Question;
        settlement.questionCategory = win - 1;
    } else {
        settlement.end = SpinEnd::PaidWin;
        settlement.payout = PayWin(win, settlement.multiplier, wager, collected, pool);
    }
    return settlement;
}

}  // namespace reelwit
