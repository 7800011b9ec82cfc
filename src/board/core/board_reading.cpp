#include "board/core/board_reading.h"

#include <algorithm>

#include "platform/core/picture_format.h"

namespace reelwit {
namespace {

constexpr int kWild = 0;

std::string Credits(float amount) { return FormatGrouped(amount) + " credits"; }

// One symbol of a group of `count` equal ones: "a wild", "Two wilds", "Three Music".
std::string Group(int symbol, int count, const CategoryNames& names) {
    static const char* const kCounts[] = {"", "", "Two ", "Three "};
    if (symbol == kWild) return count == 1 ? "a wild" : kCounts[count] + std::string("wilds");
    return kCounts[count] + SymbolName(symbol, names);
}

std::string WithBonus(std::string text, float bonus) {
    if (bonus > 0) text += ", and the bonus pool: " + PoolReading(bonus) + " credits";
    return text;
}

}  // namespace

std::string LedReading(const std::vector<LedCell>& cells) {
    std::string text;
    for (const LedCell& cell : cells) {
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
        const int pair = (a == b || a == c) ? a : b;
        const int odd = a == pair ? (b == pair ? c : b) : a;
        return Group(pair, 2, names) + " and " + Group(odd, 1, names);
    }
    return Group(a, 1, names) + ", " + Group(b, 1, names) + " and " + Group(c, 1, names);
}

std::string CollectedReading(const std::array<std::int16_t, 7>& collected, const CategoryNames& names) {
    std::string text;
    for (int k = 1; k <= 6; ++k) {
        if (collected[static_cast<std::size_t>(k)] != 1) continue;
        if (!text.empty()) text += ", ";
        text += SymbolName(k, names);
    }
    return text.empty() ? "none" : text;
}

std::string SpinAnnouncement(const SpinOutcome& outcome, const CategoryNames& names) {
    std::string line = PayLineSummary(outcome.payLine, names);
    if (!line.empty() && line[0] >= 'a' && line[0] <= 'z') line[0] = static_cast<char>(line[0] - 'a' + 'A');
    switch (outcome.result) {
        case SpinResult::Loss: return "No win";
        case SpinResult::Question: return line + ": a win, a question for " + Credits(outcome.amount);
        case SpinResult::Paid: return WithBonus(line + ": a win of " + Credits(outcome.amount), outcome.bonus);
    }
    return {};
}

std::string AnswerAnnouncement(bool right, float amount, float bonus) {
    if (!right) return "Wrong answer";
    return WithBonus("Right answer: " + Credits(amount), bonus);
}

}  // namespace reelwit
