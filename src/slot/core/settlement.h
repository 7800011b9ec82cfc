// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The money rules of the machine: taking a bet, the wager of a spin, and what a
// spin or an answer pays. They take the bank's numbers and return what changes;
// the game applies the result, then paints and plays it.
#include <array>
#include <cstdint>
#include <optional>

#include "slot/core/strips.h"
#include "slot/core/win_rules.h"

namespace reelwit {

// Symbols collected toward the bonus, [1..6]; [0] is unused.
using Collected = std::array<std::int16_t, 7>;

// Money is kept to the cent: after every change the credits, the wager and the
// pool hold the single-precision value nearest to a whole number of cents, so
// that the LED fields, the saved games and the player's own sums agree however
// many tenths the pool has been fed.
float InCents(double amount);
// `money` + `amount`, added in double precision and kept to the cent.
float AddMoney(float money, double amount);

// The bonus pool of a new game-set, and again after it has been paid.
constexpr float kPoolStart = 100;

// The credits, the wager on the table and the bonus pool.
struct Stake {
    float credits = 0;
    float wager = 0;
    float pool = 0;
};

enum class WagerRefusal { NotEnoughCredits, AboveMaximum, NoWagerPlaced, LastWagerAboveCredits };

// The message box that tells the player why a wager was refused.
struct Notice {
    const char* text;
    const char* title;
};
Notice NoticeOf(WagerRefusal refusal);

// One bet of `unit` credits. The credit rule is tested before the maximum. A
// tenth of every amount wagered feeds the bonus pool.
struct Bet {
    std::optional<WagerRefusal> refusal;
    Stake after;              // as before when refused
    bool startsSpin = false;  // the bet that reaches the maximum spins by itself
};
Bet TakeBet(const Stake& stake, float unit, float maximum);

// The wager a spin uses: the bets on the table, or else the last spin's wager
// taken again from the credits.
struct SpinWager {
    std::optional<WagerRefusal> refusal;
    Stake after;            // as before when refused or when bets are on the table
    bool repeated = false;  // the last wager was taken again
};
SpinWager TakeSpinWager(const Stake& stake, float lastWager);

// What a win pays into the bank.
struct Payout {
    float winnings = 0;          // added to the credits
    int collects = 0;            // the symbol 1..6 that is collected, 0 for none
    int uncollects = 0;          // the symbol 1..6 whose mark is taken away, 0 for none
    std::optional<float> bonus;  // the whole pool, once all six symbols are collected
};

// A win of `multiplier` times `wager` that collects its class's symbol (classes
// 1 to 6; class 7 collects nothing) and pays the pool when that completes the six.
Payout PayWin(int winClass, int multiplier, float wager, const Collected& collected, float pool);

enum class SpinEnd {
    Loss,      // the wager is lost
    TopPrize,  // three wilds: the light flashes, then the prize is paid
    PaidWin,   // paid at once, after the class's win sound
    Question,  // the class's win sound, then a question that decides the payment
};

struct SpinSettlement {
    SpinEnd end = SpinEnd::Loss;
    std::optional<int> winClass;  // the class the pay line matched, even one worth nothing
    int multiplier = 0;           // the pay table's multiple of the class; a loss when not above 0
    int questionCategory = -1;    // for a question
    Payout payout;                // what is paid now: nothing for a loss or a question
};

// Settles the pay line's win class (nothing for a loss) with the pay table of
// the mode, the wager of the spin, the collected symbols and the pool.
SpinSettlement SettleSpin(std::optional<int> winClass, const PayTable& payTable, GameMode mode, float wager,
                          const Collected& collected, float pool);

}  // namespace reelwit
