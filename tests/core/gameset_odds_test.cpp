// The odds the tool prints come from the game's own evaluation.
#include <gtest/gtest.h>

#include "gameset/core/gameset_odds.h"

namespace reelwit {
namespace {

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
    EXPECT_DOUBLE_EQ(odds[0].HitFrequency(), 5010.0 / 21952);
    // 64x40 + 152x15 + 279x12 + 279x10 + 448x5 + 665x3 + 1267x2 + 1856x1
    EXPECT_DOUBLE_EQ(odds[0].ReturnToPlayer(), 19603.0 / 21952);
    EXPECT_DOUBLE_EQ(odds[1].HitFrequency(), 9072.0 / 21952);
    // Every answer right: 2 x 1296 x 5 + 4 x 1620 x 4
    EXPECT_DOUBLE_EQ(odds[1].ReturnToPlayer(), 38880.0 / 21952);
}

TEST(GameSetOdds, TheReportShowsBothTablesAndTheTriviaCondition) {
    const std::string report = FormatOddsReport();
    EXPECT_NE(report.find("\"Slot Only\": 21952 stops"), std::string::npos) << report;
    EXPECT_NE(report.find("89.30%"), std::string::npos) << report;
    EXPECT_NE(report.find("177.11%"), std::string::npos) << report;
    EXPECT_NE(report.find("every answer is right"), std::string::npos) << report;
}

}  // namespace
}  // namespace reelwit
