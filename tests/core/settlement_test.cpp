// SPDX-License-Identifier: GPL-3.0-or-later
// Bets, the repeat of the last wager, and what a spin or an answer pays.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "slot/core/settlement.h"
#include "trivia/core/answer_settlement.h"

namespace reelwit {
namespace {

using Refusal = std::optional<WagerRefusal>;
// An empty refusal means the wager was taken.
constexpr Refusal kAccepted = std::nullopt;

// The pool after feeding it a tenth of `amount`: to the cent.
float Fed(float pool, float amount) { return InCents(static_cast<double>(pool) + 0.1 * amount); }

// Indexes are the symbol numbers as given, so {3} marks element 3 of the array.
Collected CollectedSymbols(std::initializer_list<int> symbols) {
    Collected collected{};
    for (int k : symbols) collected[static_cast<std::size_t>(k)] = 1;
    return collected;
}

// A Stake carries the credits, the wager on the table and the bonus pool, in that order.
struct BetCase {
    const char* name;
    Stake before;
    float unit;
    Refusal refusal;
    bool startsSpin;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const BetCase& c, std::ostream* out) { *out << c.name; }

class BetTest : public ::testing::TestWithParam<BetCase> {};

// A refused bet must leave all three parts of the stake untouched. An accepted one moves the unit
// from credits to the wager and feeds the pool a tenth of it, rounded to the cent.
TEST_P(BetTest, TakesTheUnitOrRefusesWithItsReason) {
    const BetCase& c = GetParam();
    // The third argument is the wager ceiling. Reaching it exactly starts the spin, and going past
    // it refuses the bet.
    const Bet bet = TakeBet(c.before, c.unit, 50);
    EXPECT_EQ(bet.refusal, c.refusal);
    EXPECT_EQ(bet.startsSpin, c.startsSpin);
    if (c.refusal) {
        EXPECT_EQ(bet.after.credits, c.before.credits);
        EXPECT_EQ(bet.after.wager, c.before.wager);
        EXPECT_EQ(bet.after.pool, c.before.pool);
        return;
    }
    EXPECT_EQ(bet.after.credits, c.before.credits - c.unit);
    EXPECT_EQ(bet.after.wager, c.before.wager + c.unit);
    EXPECT_EQ(bet.after.pool, Fed(c.before.pool, c.unit));
}

// With 3 credits and a wager of 49, a unit of 5 fails both checks. The credit shortage is the
// reason reported, so credits are checked first. Going from 49 to 50 with a unit of 1, or from 45
// to 50 with a unit of 5, reaches the ceiling and starts the spin. Going from 49 to 51 with a unit
// of 2 is refused, and a unit equal to all remaining credits is accepted.
INSTANTIATE_TEST_SUITE_P(
    Bets, BetTest,
    ::testing::Values(BetCase{"FirstDollar", {500, 0, 100}, 1, kAccepted, false},
                      BetCase{"EveryLastCredit", {5, 10, 100}, 5, kAccepted, false},
                      BetCase{"FiveWithThreeCredits", {3, 0, 100}, 5, WagerRefusal::NotEnoughCredits, false},
                      BetCase{"TwoWithThreeCredits", {3, 0, 100}, 2, kAccepted, false},
                      BetCase{"ShortOfCreditsBeforeAboveMaximum", {3, 49, 100}, 5, WagerRefusal::NotEnoughCredits, false},
                      BetCase{"TwoAfterFortyNine", {500, 49, 100}, 2, WagerRefusal::AboveMaximum, false},
                      BetCase{"OneAfterFortyNineSpins", {500, 49, 100}, 1, kAccepted, true},
                      BetCase{"TenthFiveSpins", {500, 45, 100}, 5, kAccepted, true}),
    [](const auto& c) { return std::string(c.param.name); });

// Ten bets of 1 feed 0.1 each, and rounding to the cent after each step keeps the float pool at
// exactly 101 instead of drifting.
TEST(Bet, TenDollarBetsFeedThePoolOneDollar) {
    Stake stake{500, 0, 100};
    for (int i = 0; i < 10; ++i) stake = TakeBet(stake, 1, 50).after;
    EXPECT_EQ(stake.credits, 490);
    EXPECT_EQ(stake.wager, 10);
    EXPECT_EQ(stake.pool, 101.0f);
}

struct RepeatCase {
    const char* name;
    Stake before;
    float lastWager;
    Refusal refusal;
    bool repeated;
};

void PrintTo(const RepeatCase& c, std::ostream* out) { *out << c.name; }

class SpinWagerTest : public ::testing::TestWithParam<RepeatCase> {};

// When a wager is already on the table, it is used as it stands and the stake is unchanged. Only
// an empty table repeats the last wager: it takes lastWager from credits, makes it the wager and
// feeds the pool a tenth.
TEST_P(SpinWagerTest, UsesTheBetsOrRepeatsTheLastWager) {
    const RepeatCase& c = GetParam();
    const SpinWager wager = TakeSpinWager(c.before, c.lastWager);
    EXPECT_EQ(wager.refusal, c.refusal);
    EXPECT_EQ(wager.repeated, c.repeated);
    if (!c.repeated) {
        EXPECT_EQ(wager.after.credits, c.before.credits);
        EXPECT_EQ(wager.after.wager, c.before.wager);
        EXPECT_EQ(wager.after.pool, c.before.pool);
        return;
    }
    EXPECT_EQ(wager.after.credits, c.before.credits - c.lastWager);
    EXPECT_EQ(wager.after.wager, c.lastWager);
    EXPECT_EQ(wager.after.pool, Fed(c.before.pool, c.lastWager));
}

// An empty table with no last wager gives NoWagerPlaced. A last wager of 8 against 7 credits is
// refused, but it is repeated when the player has exactly 8.
INSTANTIATE_TEST_SUITE_P(
    Repeats, SpinWagerTest,
    ::testing::Values(RepeatCase{"FirstSpinWithoutABet", {500, 0, 100}, 0, WagerRefusal::NoWagerPlaced, false},
                      RepeatCase{"BetsOnTheTable", {500, 3, 100}, 8, kAccepted, false},
                      RepeatCase{"BetsOnTheTableWithoutALastWager", {500, 3, 100}, 0, kAccepted, false},
                      RepeatCase{"RepeatOfEight", {500, 0, 100}, 8, kAccepted, true},
                      RepeatCase{"RepeatOfEveryLastCredit", {8, 0, 100}, 8, kAccepted, true},
                      RepeatCase{"LastWagerAboveCredits", {7, 0, 100}, 8, WagerRefusal::LastWagerAboveCredits, false}),
    [](const auto& c) { return std::string(c.param.name); });

struct SpinCase {
    const char* name;
    std::optional<int> winClass;
    GameMode mode;
    Collected collected;
    SpinEnd end;
    float winnings;
    int collects;
    std::optional<float> bonus;
};

void PrintTo(const SpinCase& c, std::ostream* out) { *out << c.name; }

class SettleSpinTest : public ::testing::TestWithParam<SpinCase> {};

// A wager of 10 and a pool of 250 throughout.
TEST_P(SettleSpinTest, PaysCollectsAndPaysTheBonus) {
    const SpinCase& c = GetParam();
    // Each mode has its own pay table. The expected multiplier below is read from the same table
    // SettleSpin receives.
    const PayTable& table = c.mode == GameMode::SlotOnly ? kSlotOnlyPayTable : kTriviaPayTable;
    // The wager is 10 and the pool 250. A spin's winnings are this wager times the table's
    // multiplier for its class.
    const SpinSettlement settled = SettleSpin(c.winClass, table, c.mode, 10, c.collected, 250);
    EXPECT_EQ(settled.end, c.end);
    EXPECT_EQ(settled.winClass, c.winClass);
    // A spin with no win class has multiplier 0.
    const int multiplier = c.winClass ? table[static_cast<std::size_t>(*c.winClass)] : 0;
    EXPECT_EQ(settled.multiplier, multiplier);
    EXPECT_EQ(settled.payout.winnings, c.winnings);
    EXPECT_EQ(settled.payout.collects, c.collects);
    EXPECT_EQ(settled.payout.uncollects, 0);
    EXPECT_EQ(settled.payout.bonus, c.bonus);
    // A question is asked from category winClass - 1, so class 4 asks from category 3. Every other
    // ending reports -1.
    EXPECT_EQ(settled.questionCategory, c.end == SpinEnd::Question ? *c.winClass - 1 : -1);
}

constexpr auto kSlotOnly = GameMode::SlotOnly;
constexpr auto kTrivia = GameMode::SlotAndTrivia;
const Collected kNone{};
const Collected kAllButSix = CollectedSymbols({1, 2, 3, 4, 5});
const Collected kAllSix = CollectedSymbols({1, 2, 3, 4, 5, 6});

// Slot-only winnings are the wager of 10 times the multiplier: class 0 pays 400, class 1 pays 150,
// class 3 pays 100 and class 6 pays 20. Class 0 collects nothing and never pays the pool. A symbol
// collected again still reports its collect but pays no pool. Class 7 returns the wager and
// collects nothing, yet still pays the pool once all six are held. In trivia mode, class 0 loses
// and a winning class asks a question and pays nothing yet.
INSTANTIATE_TEST_SUITE_P(
    Spins, SettleSpinTest,
    ::testing::Values(
        SpinCase{"LossSlotOnly", std::nullopt, kSlotOnly, kAllButSix, SpinEnd::Loss, 0, 0, std::nullopt},
        SpinCase{"LossTrivia", std::nullopt, kTrivia, kNone, SpinEnd::Loss, 0, 0, std::nullopt},
        SpinCase{"ThreeWildsInTriviaAreWorthNothing", 0, kTrivia, kNone, SpinEnd::Loss, 0, 0, std::nullopt},
        SpinCase{"TopPrizePaysFortyAndCollectsNothing", 0, kSlotOnly, kNone, SpinEnd::TopPrize, 400, 0, std::nullopt},
        SpinCase{"TopPrizeNeverPaysTheBonus", 0, kSlotOnly, kAllSix, SpinEnd::TopPrize, 400, 0, std::nullopt},
        SpinCase{"ClassOneCollectsItsSymbol", 1, kSlotOnly, kNone, SpinEnd::PaidWin, 150, 1, std::nullopt},
        SpinCase{"SixthSymbolPaysThePool", 6, kSlotOnly, kAllButSix, SpinEnd::PaidWin, 20, 6, 250.0f},
        SpinCase{"SymbolCollectedAgainPaysOnlyTheWin", 3, kSlotOnly, CollectedSymbols({3}), SpinEnd::PaidWin, 100,
                 3, std::nullopt},
        SpinCase{"LeftWildGivesTheWagerBack", 7, kSlotOnly, kNone, SpinEnd::PaidWin, 10, 0, std::nullopt},
        SpinCase{"LeftWildWithSixAlreadyCollectedPaysThePool", 7, kSlotOnly, kAllSix, SpinEnd::PaidWin, 10, 0,
                 250.0f},
        SpinCase{"TriviaWinAsksAndPaysNothingYet", 4, kTrivia, kAllButSix, SpinEnd::Question, 0, 0, std::nullopt}),
    [](const auto& c) { return std::string(c.param.name); });

struct AnswerCase {
    const char* name;
    bool right;
    Difficulty difficulty;
    int winClass;
    Collected collected;
    float winnings;
    int collects;
    int uncollects;
    std::optional<float> bonus;
};

void PrintTo(const AnswerCase& c, std::ostream* out) { *out << c.name; }

class SettleAnswerTest : public ::testing::TestWithParam<AnswerCase> {};

// Multiplier 4, wager 3, pool 250 throughout.
TEST_P(SettleAnswerTest, PaysTheRightAnswerAndAppliesTheHardRule) {
    const AnswerCase& c = GetParam();
    // The fields are win class, multiplier, table wager and spin wager. Here the two wagers are
    // equal; the caption test below tells them apart.
    const QuestionedWin win{c.winClass, 4, 3, 3};
    const AnswerSettlement settled = SettleAnswer(c.right, win, c.collected, 250, c.difficulty);
    // The caption amount is the multiplier 4 times the spin's wager 3.
    EXPECT_EQ(settled.shownAmount, 12);
    EXPECT_EQ(settled.payout.winnings, c.winnings);
    EXPECT_EQ(settled.payout.collects, c.collects);
    EXPECT_EQ(settled.payout.uncollects, c.uncollects);
    EXPECT_EQ(settled.payout.bonus, c.bonus);
}

// A right answer pays 12 and collects its class. Completing the sixth symbol also pays the pool of
// 250. A wrong answer pays nothing. At Hard, a wrong answer also takes the class's mark away,
// reported as uncollects 3, while Easy leaves the mark alone.
INSTANTIATE_TEST_SUITE_P(
    Answers, SettleAnswerTest,
    ::testing::Values(
        AnswerCase{"RightPaysAndCollects", true, Difficulty::Easy, 2, kNone, 12, 2, 0, std::nullopt},
        AnswerCase{"RightAtHardPaysTheSame", true, Difficulty::Hard, 2, kNone, 12, 2, 0, std::nullopt},
        AnswerCase{"RightOnTheSixthPaysThePool", true, Difficulty::Easy, 6, kAllButSix, 12, 6, 0, 250.0f},
        AnswerCase{"WrongAtEasyKeepsTheMark", false, Difficulty::Easy, 3, CollectedSymbols({3}), 0, 0, 0,
                   std::nullopt},
        AnswerCase{"WrongAtHardTakesTheMarkAway", false, Difficulty::Hard, 3, CollectedSymbols({3}), 0, 0, 3,
                   std::nullopt},
        AnswerCase{"WrongOnTheSixthPaysNoPool", false, Difficulty::Easy, 6, kAllButSix, 0, 0, 0, std::nullopt}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(SettleAnswer, TheCaptionNamesTheSpinsWagerAndTheTableIsPaid) {
    // The wager on the table is what is paid; the caption names the spin's wager.
    const AnswerSettlement settled = SettleAnswer(true, {1, 5, 4, 2}, kNone, 100, Difficulty::Easy);
    EXPECT_EQ(settled.shownAmount, 10);
    EXPECT_EQ(settled.payout.winnings, 20);
}

}  // namespace
}  // namespace reelwit
