// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/core/board_reading.h"

#include <algorithm>

#include "platform/core/picture_format.h"

namespace reelwit {
namespace {

// Builds the text a screen reader reads from the board and the short sentences announced after
// spins, answers and the player's own commands. Money fields are read back from the same LED cells
// the board draws: MoneyFieldCells feeds LedReading, so the spoken value matches the field,
// including a field that dropped its decimals. Pay-line texts go through PayLineSummary, which
// groups equal symbols, and Capitalized raises the first letter when the summary opens a sentence.
// Symbol kWild (0) is the wild; symbols 1..6 take the category names.
constexpr int kWild = 0;

std::string Credits(float amount) { return FormatGrouped(amount) + " credits"; }

// One symbol of a group of `count` equal ones: "a wild", "Two wilds", "Three Music".
std::string Group(int symbol, int count, const CategoryNames& names) {
    // Indexed by count, which must be 1..3; index 1 is empty, so a single non-wild symbol reads as
    // its bare name, while a single wild takes the "a wild" branch.
    static const char* const kCounts[] = {"", "", "Two ", "Three "};
    // Category names are used as they stand, with no plural: two Music symbols read "Two Music",
    // and only wilds get "wilds".
    if (symbol == kWild) return count == 1 ? "a wild" : kCounts[count] + std::string("wilds");
    return kCounts[count] + SymbolName(symbol, names);
}

std::string WithBonus(std::string text, float bonus) {
    // Only a positive bonus adds the clause, read in the pool field's own form: a pool of 12.5
    // gives ", and the bonus pool: 12.50 credits".
    if (bonus > 0) text += ", and the bonus pool: " + PoolReading(bonus) + " credits";
    return text;
}

std::string Capitalized(std::string line) {
    // Only an ASCII lower-case first byte is raised; a line starting with a multi-byte UTF-8
    // letter is left as it is.
    if (!line.empty() && line[0] >= 'a' && line[0] <= 'z') line[0] = static_cast<char>(line[0] - 'a' + 'A');
    return line;
}

}  // namespace

std::string LedReading(const std::vector<LedCell>& cells) {
    std::string text;
    for (const LedCell& cell : cells) {
        // Only the point cell and the digit cells add text: a digit cell is 16 wide with a source
        // that is a multiple of 16 below the unlit figure at 160. The unlit figures and the 4-wide
        // dark strip at 14 add nothing, so credits of 499 read "499.00".
        if (cell.sourceX == kLedPointSource)
            text += '.';
        else if (cell.width == kLedCellWidth && cell.sourceX % kLedCellWidth == 0 && cell.sourceX < kLedBlankSource)
            text += static_cast<char>('0' + cell.sourceX / kLedCellWidth);
    }
    return text;
}

std::string CreditsReading(float credits) { return LedReading(MoneyFieldCells(credits, 0, kCreditsCells)); }
std::string WagerReading(float wager) { return LedReading(MoneyFieldCells(wager, 0, kWagerCells)); }
std::string PoolReading(float pool) { return LedReading(MoneyFieldCells(pool, 0, kPoolCells)); }

std::string SymbolName(int symbol, const CategoryNames& names) {
    // Any number outside 1..6, not just 0, reads as "wild".
    if (symbol < 1 || symbol > 6) return "wild";
    return names[static_cast<std::size_t>(symbol - 1)];
}

std::string PayLineReading(const std::array<int, 3>& symbols, const CategoryNames& names) {
    return SymbolName(symbols[0], names) + ", " + SymbolName(symbols[1], names) + ", " +
           SymbolName(symbols[2], names);
}

std::string PayLineSummary(const std::array<int, 3>& symbols, const CategoryNames& names) {
    const auto [a, b, c] = symbols;
    if (a == b && b == c) return Group(a, 3, names);
    // Two alike: the pair first, then the odd one out.
    if (a == b || a == c || b == c) {
        // If a matches b or c, then a is the pair. Otherwise only b == c can hold, so b is the
        // pair. Example {2, 0, 2}: the pair is 2, a is in the pair and b is not, so the odd one is
        // b = 0, giving "Two X and a wild".
        const int pair = (a == b || a == c) ? a : b;
        const int odd = a == pair ? (b == pair ? c : b) : a;
        return Group(pair, 2, names) + " and " + Group(odd, 1, names);
    }
    // All three differ: each symbol is read in order, so {1, 0, 3} gives "Sports, a wild and
    // Music".
    return Group(a, 1, names) + ", " + Group(b, 1, names) + " and " + Group(c, 1, names);
}

std::string CollectedReading(const std::array<std::int16_t, 7>& collected, const CategoryNames& names) {
    std::string text;
    for (int k = 1; k <= 6; ++k) {
        // Only entries equal to exactly 1 count as collected; index 0 is never read.
        if (collected[static_cast<std::size_t>(k)] != 1) continue;
        if (!text.empty()) text += ", ";
        text += SymbolName(k, names);
    }
    return text.empty() ? "none" : text;
}

std::string SpinAnnouncement(const SpinOutcome& outcome, const CategoryNames& names) {
    const std::string line = Capitalized(PayLineSummary(outcome.payLine, names));
    switch (outcome.result) {
        // A loss ignores the summary built above.
        case SpinResult::Loss: return "No win";
        case SpinResult::Question: return line + ": a win, a question for " + Credits(outcome.amount);
        case SpinResult::Paid: return WithBonus(line + ": a win of " + Credits(outcome.amount), outcome.bonus);
    }
    // Reached only for a value outside the three enumerators; it gives an empty text.
    return {};
}

std::string QuestionAnnouncement(const std::array<int, 3>& payLine, const CategoryNames& names,
                                 const std::string& questionReading) {
    return Capitalized(PayLineSummary(payLine, names)) + ": a win. " + questionReading;
}

std::string AnswerAnnouncement(bool right, float amount, float bonus) {
    if (!right) return "Wrong answer";
    return WithBonus("Right answer: " + Credits(amount), bonus);
}

std::string WinReading(SpinResult result, float amount) {
    switch (result) {
        case SpinResult::Loss: return "none";
        case SpinResult::Question: return "question for " + Credits(amount);
        case SpinResult::Paid: return Credits(amount);
    }
    return {};
}

std::string QuestionReading(const std::string& category, const std::string& question, float amount) {
    return category + ": " + question + " A right answer pays " + Credits(amount) + ".";
}

std::string MoneySpoken(float amount) {
    const std::string fixed = FormatFixed2(amount);
    // The sign is kept apart so that no comma follows it. Commas go before every integer digit
    // whose distance to the point is a multiple of three: 1498.00 has the point at 4, so at i = 1
    // (4 - 1) % 3 == 0, giving "1,498.00".
    const std::size_t digitsStart = fixed[0] == '-' ? 1 : 0;
    const std::size_t point = fixed.find('.');
    std::string spoken = fixed.substr(0, digitsStart);
    for (std::size_t i = digitsStart; i < point; ++i) {
        if (i > digitsStart && (point - i) % 3 == 0) spoken += ',';
        spoken += fixed[i];
    }
    return spoken + fixed.substr(point);
}

std::string BetAnnouncement(float wager, float credits) {
    return "Wager " + MoneySpoken(wager) + ", credits " + MoneySpoken(credits);
}

std::string LoanAnnouncement(float loan, float credits) {
    // The loan uses FormatGrouped's form, while the credits use MoneySpoken's.
    return "Borrowed " + FormatGrouped(loan) + ": credits " + MoneySpoken(credits);
}

std::string GameSetAnnouncement(const std::string& title, float credits) {
    return title + ": credits " + MoneySpoken(credits);
}

std::string LoadAnnouncement(const std::string& name, float credits) {
    return "Loaded " + name + ": credits " + MoneySpoken(credits);
}

// Slots are counted from 0 but spoken from 1: slot 3 reads "Saved in slot 4".
std::string SaveAnnouncement(int slot) { return "Saved in slot " + std::to_string(slot + 1); }

}  // namespace reelwit
