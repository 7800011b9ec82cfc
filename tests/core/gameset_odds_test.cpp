// SPDX-License-Identifier: GPL-3.0-or-later
// The odds the tool prints come from the game's own evaluation.
#include <gtest/gtest.h>

#include "gameset/core/gameset_odds.h"

namespace reelwit {
namespace {

// Each mode's nine counts, in pay-table order, add up to the same 21952 stops. For the slot: 64 +
// 152 + 279 + 279 + 448 + 665 + 1267 + 1856 + 16942. For slot and trivia: 1296 + 1296 + 4 × 1620 +
// 12880.
TEST(GameSetOdds, CountsOfEveryStopMatchTheEvaluation) {
    const auto odds = ComputeOdds();
    ASSERT_EQ(odds.size(), 2u);
    EXPECT_EQ(odds[0].name, "Slot Only");
    EXPECT_EQ(odds[0].counts, (std::array<long, 9>{64, 152, 279, 279, 448, 665, 1267, 1856, 16942}));
    EXPECT_EQ(odds[1].name, "Slot and Trivia");
    EXPECT_EQ(odds[1].counts, (std::array<long, 9>{0, 1296, 1296, 1620, 1620, 1620, 1620, 0, 12880}));
    for (const ModeOdds& m : odds) EXPECT_EQ(m.stops, 21952);
}

TEST(GameSetOdds, HitFrequencyAndReturnFollowFromTheCountsAndPayTables) {
    const auto odds = ComputeOdds();
    // Hit frequency counts every class but the last, so 21952 − 16942 = 5010 winning stops.
    EXPECT_DOUBLE_EQ(odds[0].HitFrequency(), 5010.0 / 21952);
    // 64x40 + 152x15 + 279x12 + 279x10 + 448x5 + 665x3 + 1267x2 + 1856x1
    EXPECT_DOUBLE_EQ(odds[0].ReturnToPlayer(), 19603.0 / 21952);
    // Only six classes win when trivia is played: 2 × 1296 + 4 × 1620 = 9072.
    EXPECT_DOUBLE_EQ(odds[1].HitFrequency(), 9072.0 / 21952);
    // Every answer right: 2 x 1296 x 5 + 4 x 1620 x 4
    EXPECT_DOUBLE_EQ(odds[1].ReturnToPlayer(), 38880.0 / 21952);
}

TEST(GameSetOdds, TheReportShowsBothTablesAndTheTriviaCondition) {
    const std::string report = FormatOddsReport();
    EXPECT_NE(report.find("\"Slot Only\": 21952 equally likely stops"), std::string::npos) << report;
    // 19603 / 21952 = 0.89299… and 38880 / 21952 = 1.77114…, each printed as a percentage with two
    // decimals.
    EXPECT_NE(report.find("89.30%"), std::string::npos) << report;
    EXPECT_NE(report.find("177.11%"), std::string::npos) << report;
    EXPECT_NE(report.find("every answer is\n  right"), std::string::npos) << report;
}

// The report reads in words, and its columns line up, totals included.
TEST(GameSetOdds, TheReportNamesItsClassesAndAlignsItsColumns) {
    const std::string report = FormatOddsReport();
    // Each class line shows its count, its share to three decimals, the one-in odds, the pay and
    // that class's part of the return. For three wilds: 64 / 21952 = 0.292%, 21952 / 64 = 343.0,
    // and 2560 / 21952 = 11.66%.
    const char* const lines[] = {
        "  three wilds              64   0.292% (1 in 343.0)   40 x   11.66%\n",
        "  three of symbol 6      1267   5.772% (1 in  17.3)    2 x   11.54%\n",
        "  a wild on the left     1856   8.455% (1 in  11.8)    1 x    8.45%\n",
        "  no win                16942  77.177%\n",
        "  all wins               5010  22.823% (1 in  4.38)          89.30%\n",
        "  all wins               9072  41.327% (1 in  2.42)         177.11%\n",
        "pay is times the wager\n",
        "breaks\n  even at 56.5% right answers",
    };
    for (const char* line : lines) EXPECT_NE(report.find(line), std::string::npos) << line << "\n" << report;
    const auto odds = ComputeOdds();
    // Break-even is the share of right answers at which the all-right return falls to the stake:
    // 21952 / 38880 = 0.5646, shown as 56.5%.
    EXPECT_DOUBLE_EQ(BreakEvenShareOfRightAnswers(odds[1]), 21952.0 / 38880);
}

}  // namespace
}  // namespace reelwit
