// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader reads from the board, and the one short sentence that
// is announced after a spin or an answer. Texts are UTF-8.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "board/core/led_cells.h"

namespace reelwit {

// The six category names of the open game-set; symbol k goes with name k - 1.
using CategoryNames = std::array<std::string, 6>;

// What an LED field shows, as text: "499.00", or "123456" when the field
// dropped its decimals. Unlit cells and the dark gap read as nothing.
std::string LedReading(const std::vector<LedCell>& cells);

// The money fields as the board shows them.
std::string CreditsReading(float credits);
std::string WagerReading(float wager);
std::string PoolReading(float pool);

// "wild" for symbol 0, otherwise the symbol's category name.
std::string SymbolName(int symbol, const CategoryNames& names);

// The pay line from left to right: "Sports, wild, Music".
std::string PayLineReading(const std::array<int, 3>& symbols, const CategoryNames& names);

// The pay line grouped for speaking: "Three wilds", "Two Music and a wild",
// "Sports, a wild and Music".
std::string PayLineSummary(const std::array<int, 3>& symbols, const CategoryNames& names);

// The collected symbols [1..6] by category name: "Sports, Music", or "none".
std::string CollectedReading(const std::array<std::int16_t, 7>& collected, const CategoryNames& names);

enum class SpinResult { Loss, Paid, Question };

// How a spin ended, as the announcement needs it.
struct SpinOutcome {
    std::array<int, 3> payLine{};  // symbols from left to right
    SpinResult result = SpinResult::Loss;
    float amount = 0;  // what was paid, or what the question is for
    float bonus = 0;   // the bonus pool paid with it; 0 when none
};

// "No win"; "Two Music and a wild: a win, a question for 15 credits";
// "Three wilds: a win of 200 credits".
std::string SpinAnnouncement(const SpinOutcome& outcome, const CategoryNames& names);

// A win that opens a question, read with the question: "Two wilds and
// Capitals: a win. Capitals: Geneva is ... A right answer pays 10 credits."
std::string QuestionAnnouncement(const std::array<int, 3>& payLine, const CategoryNames& names,
                                 const std::string& questionReading);

// "Right answer: 15 credits"; "Wrong answer".
std::string AnswerAnnouncement(bool right, float amount, float bonus);

// What the Win text says after a spin or an answer: "none" after a loss or a
// wrong answer, "12 credits" when paid, "question for 15 credits" while the
// question waits.
std::string WinReading(SpinResult result, float amount);

// The open question as it is read before its answers: "Capitals: Geneva is
// the capital of Switzerland. A right answer pays 10 credits."
std::string QuestionReading(const std::string& category, const std::string& question, float amount);

// Money as it is spoken after a bet or a loan: "1,498.00".
std::string MoneySpoken(float amount);

// The short sentences after the player's own commands.
std::string BetAnnouncement(float wager, float credits);                  // "Wager 2.00, credits 498.00"
std::string LoanAnnouncement(float loan, float credits);                  // "Borrowed 500: credits 1,498.00"
std::string GameSetAnnouncement(const std::string& title, float credits); // "World History: credits 500.00"
std::string LoadAnnouncement(const std::string& name, float credits);     // "Loaded Blind run: credits 1,320.00"
std::string SaveAnnouncement(int slot);                                   // "Saved in slot 4", slot 0 to 9

}  // namespace reelwit
