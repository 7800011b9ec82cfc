#include "gameset/core/gameset_odds.h"

#include <clocale>
#include <cstdio>
#include <locale.h>

#include "slot/core/strips.h"

namespace reelwit {
namespace {

ModeOdds Count(std::string name, GameMode mode, const StripParts& stripA, const StripParts& stripThird,
               const PayTable& payTable) {
    const StripSymbols a = StripFromDefinition(JoinStripDefinition(stripA));
    const StripSymbols third = StripFromDefinition(JoinStripDefinition(stripThird));
    ModeOdds odds{std::move(name), mode, CountAllStops(a, third, mode), {}, 0};
    for (int k = 0; k < kPayClasses; ++k) odds.pay[k] = payTable[k];
    for (long n : odds.counts) odds.stops += n;
    return odds;
}

// The report shows '.' as the decimal point whatever the locale says.
std::string Format(const char* format, double a, double b = 0, double c = 0, double d = 0) {
    static const locale_t plain = newlocale(LC_ALL_MASK, "C", locale_t{});
    const locale_t before = uselocale(plain);
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, format, a, b, c, d);
    uselocale(before);
    return buffer;
}

}  // namespace

double ModeOdds::HitFrequency() const { return stops ? static_cast<double>(stops - counts[8]) / stops : 0; }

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

std::string FormatOddsReport() {
    std::string out;
    for (const ModeOdds& m : ComputeOdds()) {
        out += "\"" + m.name + "\": " + std::to_string(m.stops) + " stops\n";
        out += "  class   stops    hit frequency     pay   return\n";
        for (int k = 0; k < 8; ++k) {
            if (m.counts[k] == 0 && m.pay[k] == 0) continue;
            const double share = static_cast<double>(m.counts[k]) / m.stops;
            out += Format("  %5.0f  %6.0f", k, static_cast<double>(m.counts[k]));
            out += m.counts[k] ? Format("  %6.3f%% (1 in %5.1f)", 100 * share, 1 / share) : "                      ";
            out += Format("  %4.0f  %6.2f%%\n", m.pay[k], 100 * share * m.pay[k]);
        }
        out += Format("  loss   %6.0f  %6.3f%%\n", static_cast<double>(m.counts[8]),
                      100.0 * m.counts[8] / m.stops);
        out += Format("  all wins %6.0f  %6.3f%% (1 in %5.2f)         %6.2f%%\n",
                      static_cast<double>(m.stops - m.counts[8]), 100 * m.HitFrequency(), 1 / m.HitFrequency(),
                      100 * m.ReturnToPlayer());
        if (m.mode == GameMode::SlotAndTrivia)
            out += "  A win pays only after a right answer: the return assumes every answer is right;\n"
                   "  with a share p of right answers it is p times as much.\n";
        out += "\n";
    }
    return out;
}

}  // namespace reelwit
