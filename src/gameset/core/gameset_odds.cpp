// SPDX-License-Identifier: GPL-3.0-or-later
#include "gameset/core/gameset_odds.h"

#include <cstdarg>
#include <cstdio>
#include <locale.h>

#include "slot/core/strips.h"

namespace reelwit {
namespace {

// Builds one mode's odds by having CountAllStops classify every stop of the wheels built from the
// two strips. It copies the mode's pay table into pay, then sums every entry of counts, losses in
// [8] included, into stops, so stops always equals the number of stops counted.
ModeOdds Count(std::string name, GameMode mode, const StripParts& stripA, const StripParts& stripThird,
               const PayTable& payTable) {
    const StripSymbols a = StripFromDefinition(JoinStripDefinition(stripA));
    const StripSymbols third = StripFromDefinition(JoinStripDefinition(stripThird));
    ModeOdds odds{std::move(name), mode, CountAllStops(a, third, mode), {}, 0};
    for (int k = 0; k < kPayClasses; ++k) odds.pay[k] = payTable[k];
    for (long n : odds.counts) odds.stops += n;
    return odds;
}

// The format attribute lets the compiler check each call's arguments against its printf-style
// format string.
std::string Row(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The report shows '.' as the decimal point whatever the locale says.
std::string Row(const char* format, ...) {
    // The C locale is created once and reused. uselocale switches only the calling thread, and the
    // thread's previous locale is restored before returning.
    static const locale_t plain = newlocale(LC_ALL_MASK, "C", locale_t{});
    const locale_t before = uselocale(plain);
    va_list args, again;
    va_start(args, format);
    va_copy(again, args);
    // The first vsnprintf, given a null buffer, only measures the text. The string is sized to
    // that length, and the second pass writes size + 1 bytes to leave room for the terminating
    // null that std::string keeps. The first pass uses up args, so the second one needs the copy.
    std::string out(static_cast<std::size_t>(std::vsnprintf(nullptr, 0, format, args)), '\0');
    std::vsnprintf(out.data(), out.size() + 1, format, again);
    va_end(again);
    va_end(args);
    uselocale(before);
    return out;
}

}  // namespace

// Losses sit in counts[8], so every other stop is a hit. With zero stops this gives 0 rather than
// dividing by zero.
double ModeOdds::HitFrequency() const { return stops ? static_cast<double>(stops - counts[8]) / stops : 0; }

// Only classes 0 to 7 pay, since losses pay nothing. For example, a paid total of 19,757 over
// 21,952 stops gives 0.9, so 90 % of the wagers come back.
double ModeOdds::ReturnToPlayer() const {
    double paid = 0;
    for (int k = 0; k < 8; ++k) paid += static_cast<double>(counts[k]) * pay[k];
    return stops ? paid / stops : 0;
}

std::vector<ModeOdds> ComputeOdds() {
    // "Slot Only" turns one strip on all three wheels; "Slot and Trivia" has
    // its own third wheel.
    return {Count("Slot Only", GameMode::SlotOnly, kSlotOnlyStripA, kSlotOnlyStripA, kSlotOnlyPayTable),
            Count("Slot and Trivia", GameMode::SlotAndTrivia, kTriviaStripA, kTriviaStripB, kTriviaPayTable)};
}

// Classes 1 to 6 read as three of that symbol's number.
std::string WinClassName(int winClass) {
    if (winClass == 0) return "three wilds";
    if (winClass == 7) return "a wild on the left";
    return "three of symbol " + std::to_string(winClass);
}

// A return of 1.6 gives 0.625, so the game breaks even at 62.5 % right answers. A return of 0
// gives 0 instead of dividing by zero.
double BreakEvenShareOfRightAnswers(const ModeOdds& odds) {
    const double all = odds.ReturnToPlayer();
    return all > 0 ? 1 / all : 0;
}

std::string FormatOddsReport() {
    std::string out;
    for (const ModeOdds& m : ComputeOdds()) {
        out += "\"" + m.name + "\": " + std::to_string(m.stops) +
               " equally likely stops of the wheels (28 x 28 x 28); pay is times the wager\n";
        out += Row("  %-20s %6s  %-21s %5s  %7s\n", "win", "stops", " hit frequency", "pay", "return");
        for (int k = 0; k < 8; ++k) {
            // Classes that never occur and pay nothing get no row.
            if (m.counts[k] == 0 && m.pay[k] == 0) continue;
            const double share = static_cast<double>(m.counts[k]) / m.stops;
            const std::string frequency =
                m.counts[k] ? Row("%6.3f%% (1 in %5.1f)", 100 * share, 1 / share) : std::string();
            out += Row("  %-20s %6ld  %-21s %3d x  %6.2f%%\n", WinClassName(k).c_str(), m.counts[k], frequency.c_str(),
                       m.pay[k], 100 * share * m.pay[k]);
        }
        out += Row("  %-20s %6ld  %6.3f%%\n", "no win", m.counts[8], 100.0 * m.counts[8] / m.stops);
        const std::string frequency = Row("%6.3f%% (1 in %5.2f)", 100 * m.HitFrequency(), 1 / m.HitFrequency());
        out += Row("  %-20s %6ld  %-21s %5s  %6.2f%%\n", "all wins", m.stops - m.counts[8], frequency.c_str(), "",
                   100 * m.ReturnToPlayer());
        // Only this mode makes a win wait for a right answer, so only it gets the break-even note.
        if (m.mode == GameMode::SlotAndTrivia)
            out += Row("  A win pays only after a right answer: the return above assumes every answer is\n"
                       "  right; with a share p of right answers it is p times as much, so the game breaks\n"
                       "  even at %.1f%% right answers (not counting the bonus pool).\n",
                       100 * BreakEvenShareOfRightAnswers(m));
        out += "\n";
    }
    return out;
}

}  // namespace reelwit
