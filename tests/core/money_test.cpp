// SPDX-License-Identifier: GPL-3.0-or-later
// Money is kept to the cent: long runs of bets, repeats, payouts, the bonus
// and loans end on exactly the credits and pool their cents add up to, and the
// LED fields show those cents.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "board/core/led_cells.h"
#include "slot/core/settlement.h"

namespace reelwit {
namespace {

// One thing the player does, or that happens to the money.
struct Move {
    enum Kind { Bet, LosingSpin, WinningSpin, Bonus, Borrow } kind;
    float amount = 0;  // bet unit, multiplier or loan
    int times = 1;
};

Move Bets(float unit, int times) { return {Move::Bet, unit, times}; }
// A spin of the bets on the table, or else a repeat of the last wager.
Move LosingSpins(int times) { return {Move::LosingSpin, 0, times}; }
Move WinningSpin(int multiplier) { return {Move::WinningSpin, static_cast<float>(multiplier)}; }
Move BonusPaid() { return {Move::Bonus}; }
Move Loan(float amount) { return {Move::Borrow, amount}; }

// The money as the game keeps it, changed by the rules the game applies.
struct Machine {
    Stake stake{500, 0, kPoolStart};
    float lastWager = 0;

    void Play(const Move& move) {
        for (int i = 0; i < move.times; ++i) Once(move);
    }
    void Once(const Move& move) {
        switch (move.kind) {
            case Move::Bet: {
                const Bet bet = TakeBet(stake, move.amount, 50);
                ASSERT_FALSE(bet.refusal);
                stake = bet.after;
                break;
            }
            case Move::LosingSpin:
                Spin();
                stake.wager = 0;
                break;
            case Move::WinningSpin: {
                Spin();
                const Payout payout = PayWin(5, static_cast<int>(move.amount), stake.wager, {}, stake.pool);
                stake.credits = AddMoney(stake.credits, payout.winnings);
                stake.wager = 0;
                break;
            }
            case Move::Bonus:
                stake.credits = AddMoney(stake.credits, stake.pool);
                stake.pool = kPoolStart;
                break;
            case Move::Borrow:
                stake.credits = AddMoney(stake.credits, move.amount);
                break;
        }
    }
    void Spin() {
        const SpinWager wager = TakeSpinWager(stake, lastWager);
        ASSERT_FALSE(wager.refusal);
        stake = wager.after;
        lastWager = stake.wager;
    }
};

bool WholeCents(float value) { return value == InCents(value); }

// A field as text: digits, '_' unlit, '.' point.
std::string Shown(const std::vector<LedCell>& cells) {
    std::string out;
    for (const LedCell& c : cells) {
        if (c.sourceX == kLedBlankSource) out += '_';
        else if (c.sourceX == kLedPointSource) out += '.';
        else out += static_cast<char>('0' + c.sourceX / kLedCellWidth);
    }
    return out;
}

struct MoneyCase {
    const char* name;
    std::vector<Move> moves;
    long long credits;  // in cents
    long long pool;     // in cents
    const char* creditsShown;
    const char* poolShown;
};

void PrintTo(const MoneyCase& c, std::ostream* out) { *out << c.name; }

class MoneyTest : public ::testing::TestWithParam<MoneyCase> {};

TEST_P(MoneyTest, EndsOnTheCentsItAddsUpTo) {
    const MoneyCase& c = GetParam();
    Machine machine;
    for (const Move& move : c.moves) {
        machine.Play(move);
        // After every change, not only at the end.
        ASSERT_TRUE(WholeCents(machine.stake.credits)) << machine.stake.credits;
        ASSERT_TRUE(WholeCents(machine.stake.pool)) << machine.stake.pool;
    }
    EXPECT_EQ(machine.stake.credits, static_cast<float>(c.credits / 100.0));
    EXPECT_EQ(machine.stake.pool, static_cast<float>(c.pool / 100.0));
    EXPECT_EQ(Shown(MoneyFieldCells(machine.stake.credits, 89, kCreditsCells)), c.creditsShown);
    EXPECT_EQ(Shown(MoneyFieldCells(machine.stake.pool, 450, kPoolCells)), c.poolShown);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, MoneyTest,
    ::testing::Values(
        // Wagers of 2, 2, 48 and 48 in $2 bets, the last one a repeat.
        MoneyCase{"WagersOfTwoTwoFortyEightFortyEight",
                  {Bets(2, 1), LosingSpins(1), Bets(2, 1), LosingSpins(1), Bets(2, 24), LosingSpins(2)}, 40000, 11000,
                  "__400.00", "_110.00"},
        MoneyCase{"AHundredDollarBets", {Bets(1, 50), LosingSpins(1), Bets(1, 50), LosingSpins(1)}, 40000, 11000,
                  "__400.00", "_110.00"},
        MoneyCase{"ThirtySevenSpinsOfThree", {Bets(1, 3), LosingSpins(37)}, 38900, 11110, "__389.00", "_111.10"},
        MoneyCase{"BonusOfSevenTenthsThenALoan",
                  {Bets(1, 7), WinningSpin(3), BonusPaid(), Loan(1000), Bets(5, 3), LosingSpins(1)}, 159970, 10150,
                  "_1599.70", "_101.50"},
        MoneyCase{"PoolFedAThousandTimesIsPaidToTheCent", {Loan(1000), Bets(1, 1), LosingSpins(1000), BonusPaid()},
                  70000, 10000, "__700.00", "_100.00"},
        MoneyCase{"WinsOnCreditsWithCents",
                  {Bets(1, 3), LosingSpins(1), BonusPaid(), Bets(2, 5), WinningSpin(12), Bets(1, 1), WinningSpin(40)},
                  74630, 10110, "__746.30", "_101.10"}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(Money, InCentsIsTheNearestValueToAWholeNumberOfCents) {
    const struct { double amount; float cents; } cases[] = {
        {109.99984741210938, 110.0f}, {100.19999694824219, 100.2f}, {0.004, 0.0f},     {0.006, 0.01f},
        {-12.344, -12.34f},           {1234.567, 1234.57f},
    };
    for (const auto& c : cases) EXPECT_EQ(InCents(c.amount), c.cents) << c.amount;
    EXPECT_TRUE(std::isnan(InCents(std::nan(""))));
    EXPECT_EQ(AddMoney(0.1f, 0.2), 0.3f);
}

}  // namespace
}  // namespace reelwit
