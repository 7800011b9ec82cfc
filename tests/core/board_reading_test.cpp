// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader reads from the board and what is announced.
#include <gtest/gtest.h>

#include <cmath>

#include "board/core/board_reading.h"

namespace reelwit {
namespace {

// Each symbol number k from 1 to 6 reads as kNames[k - 1], and symbol 0 reads as "wild". For
// example, {1, 0, 6} reads "Sports, wild, Nature".
const CategoryNames kNames = {"Sports", "History", "Science", "Music", "Movies", "Nature"};

TEST(BoardReading, MoneyFieldsReadAsTheLedsShowThem) {
    // A function pointer in each row lets one loop test all three money fields. Credits are cut,
    // not rounded: 1234.567 reads "1234.56". A value too wide for cents loses them, so 123456.78
    // reads "123456". A larger value stops at seven nines. A NaN reads as zero.
    const struct { const char* field; std::string (*read)(float); float value; const char* text; } cases[] = {
        {"credits", CreditsReading, 500, "500.00"},
        {"credits", CreditsReading, 0, "0.00"},
        {"credits cut, not rounded", CreditsReading, 1234.567f, "1234.56"},
        {"credits too wide for cents", CreditsReading, 123456.78f, "123456"},
        {"credits beyond the field", CreditsReading, 1e9f, "9999999"},
        {"wager", WagerReading, 50, "50.00"},
        {"pool with cents", PoolReading, 100.1f, "100.10"},
        {"pool of a few cents", PoolReading, 0.07f, "0.07"},
        {"not a number", PoolReading, std::nanf(""), "0.00"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.read(c.value), c.text) << c.field;
}

TEST(BoardReading, PayLineNamesTheCategoriesLeftToRight) {
    EXPECT_EQ(PayLineReading({1, 0, 6}, kNames), "Sports, wild, Nature");
    EXPECT_EQ(PayLineReading({4, 4, 4}, kNames), "Music, Music, Music");
}

TEST(BoardReading, CollectedSymbolsByCategory) {
    // The seven counts are indexed by symbol number. Index 0 stands for no category, so a count
    // there is never read: {1, 0, 0, 0, 0, 0, 0} still reads "none".
    EXPECT_EQ(CollectedReading({0, 0, 0, 0, 0, 0, 0}, kNames), "none");
    EXPECT_EQ(CollectedReading({0, 1, 0, 0, 1, 0, 1}, kNames), "Sports, Music, Nature");
    EXPECT_EQ(CollectedReading({1, 0, 0, 0, 0, 0, 0}, kNames), "none");  // [0] is no category
}

TEST(BoardReading, SpinAnnouncements) {
    // Each outcome gives the three symbols, the result, the win and the bonus pool. A pair is
    // named first wherever it stands: {3, 6, 3} reads "Two Science and Nature". A Question result
    // says "a question for", and a Paid result says "a win of". A bonus above zero adds the pool
    // with two decimals, as in 112.3 reading 112.30.
    const struct { const char* name; SpinOutcome outcome; const char* said; } cases[] = {
        {"a loss", {{1, 2, 3}, SpinResult::Loss, 0, 0}, "No win"},
        {"a pair and a wild", {{4, 0, 4}, SpinResult::Question, 15, 0},
         "Two Music and a wild: a win, a question for 15 credits"},
        {"three alike", {{2, 2, 2}, SpinResult::Question, 1000, 0},
         "Three History: a win, a question for 1,000 credits"},
        {"two wilds", {{0, 0, 5}, SpinResult::Paid, 12, 0}, "Two wilds and Movies: a win of 12 credits"},
        {"three wilds", {{0, 0, 0}, SpinResult::Paid, 200, 0}, "Three wilds: a win of 200 credits"},
        {"the pair apart", {{3, 6, 3}, SpinResult::Paid, 4, 0}, "Two Science and Nature: a win of 4 credits"},
        {"the pair on the right", {{0, 6, 6}, SpinResult::Paid, 2, 0}, "Two Nature and a wild: a win of 2 credits"},
        {"all different", {{0, 1, 2}, SpinResult::Paid, 3, 0}, "A wild, Sports and History: a win of 3 credits"},
        {"with the bonus", {{5, 5, 5}, SpinResult::Paid, 9, 112.3f},
         "Three Movies: a win of 9 credits, and the bonus pool: 112.30 credits"},
    };
    for (const auto& c : cases) EXPECT_EQ(SpinAnnouncement(c.outcome, kNames), c.said) << c.name;
}

TEST(BoardReading, AnswerAnnouncements) {
    // With a bonus of zero, the pool clause is left out. A wrong answer names no amount at all.
    EXPECT_EQ(AnswerAnnouncement(true, 15, 0), "Right answer: 15 credits");
    EXPECT_EQ(AnswerAnnouncement(false, 15, 0), "Wrong answer");
    EXPECT_EQ(AnswerAnnouncement(true, 20, 250.5f), "Right answer: 20 credits, and the bonus pool: 250.50 credits");
}

TEST(BoardReading, WinTextsAndTheQuestion) {
    // A loss reads "none" even when a win amount such as 12 is passed.
    EXPECT_EQ(WinReading(SpinResult::Loss, 12), "none");
    EXPECT_EQ(WinReading(SpinResult::Paid, 1200), "1,200 credits");
    EXPECT_EQ(WinReading(SpinResult::Question, 15), "question for 15 credits");
    EXPECT_EQ(QuestionReading("Capitals", "Geneva is the capital of Switzerland.", 10),
              "Capitals: Geneva is the capital of Switzerland. A right answer pays 10 credits.");
}

TEST(BoardReading, CommandAnnouncementsGroupTheCredits) {
    // Spoken money groups thousands with commas and always keeps two decimals, unlike the LED
    // readings above. The minus sign goes before the first group, as in -1,234.50.
    const struct { float amount; const char* spoken; } money[] = {
        {0, "0.00"}, {2, "2.00"}, {498, "498.00"}, {1498, "1,498.00"}, {1320.5f, "1,320.50"},
        {1000000, "1,000,000.00"}, {123456.78f, "123,456.78"}, {-1234.5f, "-1,234.50"},
    };
    for (const auto& m : money) EXPECT_EQ(MoneySpoken(m.amount), m.spoken) << m.amount;
    EXPECT_EQ(BetAnnouncement(2, 498), "Wager 2.00, credits 498.00");
    // A loan amount is grouped but has no decimals. SaveAnnouncement takes a slot counted from 0
    // and says it counted from 1, so 3 becomes "slot 4".
    EXPECT_EQ(LoanAnnouncement(500, 1498), "Borrowed 500: credits 1,498.00");
    EXPECT_EQ(LoanAnnouncement(1000, 1000), "Borrowed 1,000: credits 1,000.00");
    EXPECT_EQ(GameSetAnnouncement("World History", 500), "World History: credits 500.00");
    EXPECT_EQ(LoadAnnouncement("Blind run", 1320), "Loaded Blind run: credits 1,320.00");
    EXPECT_EQ(SaveAnnouncement(3), "Saved in slot 4");
}

}  // namespace
}  // namespace reelwit
