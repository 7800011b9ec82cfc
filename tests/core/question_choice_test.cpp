// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing unasked questions and shuffling the answer rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "platform/core/random_source.h"
#include "trivia/core/question_choice.h"

namespace reelwit {
namespace {

// A uniform source with a fixed seed.
class SeededRandom final : public RandomSource {
public:
    // Doing nothing here keeps the seed 7 in force, so every run draws the same sequence.
    void Randomize() override {}
    // Each draw lies in [0, 1).
    double Next() override { return std::uniform_real_distribution<double>(0, 1)(engine_); }

private:
    std::mt19937 engine_{7};
};

// The category holds the 12 questions with indexes 10 to 21. Twelve draws must give twelve
// different indexes before any repeat, and only the flags inside that range may change.
TEST(ChooseQuestion, GivesEveryQuestionOfACategoryBeforeRepeating) {
    SeededRandom random;
    std::vector<std::int16_t> asked(31, 0);
    std::set<int> seen;
    for (int i = 0; i < 12; ++i) seen.insert(ChooseQuestion(asked, 10, 12, random));
    EXPECT_EQ(seen.size(), 12u);
    EXPECT_EQ(*seen.begin(), 10);
    EXPECT_EQ(*seen.rbegin(), 21);
    // Other categories are untouched.
    EXPECT_TRUE(std::all_of(asked.begin(), asked.begin() + 10, [](auto f) { return f == 0; }));
    EXPECT_TRUE(std::all_of(asked.begin() + 22, asked.end(), [](auto f) { return f == 0; }));
    // Used up: the next draw clears the category and starts over.
    const int next = ChooseQuestion(asked, 10, 12, random);
    EXPECT_GE(next, 10);
    EXPECT_LE(next, 21);
    EXPECT_EQ(std::count(asked.begin(), asked.end(), 1), 1);
}

// With a single question at index 5, each draw after the first finds the category used up, clears
// it and picks index 5 again. The random source is never needed to decide.
TEST(ChooseQuestion, ACategoryOfOneGivesItsQuestionEveryTime) {
    ScriptedRandom random;
    std::vector<std::int16_t> asked(8, 0);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ChooseQuestion(asked, 5, 1, random), 5);
}

// A count of 0, or a range from 2 through 6 that runs past the four flags, must return -1 instead
// of searching forever for an unasked question.
TEST(ChooseQuestion, AnEmptyCategoryNeverLoops) {
    ScriptedRandom random;
    std::vector<std::int16_t> asked(4, 0);
    EXPECT_EQ(ChooseQuestion(asked, 2, 0, random), -1);
    EXPECT_EQ(ChooseQuestion(asked, 2, 5, random), -1);  // runs past the flags
}

// Sorting each order and comparing it with "0123" proves it is a permutation of the four row
// digits. Of the 24 possible orders, more than 12 must appear in 200 draws.
TEST(AnswerOrder, IsAPermutationOfTheFourRows) {
    SeededRandom random;
    std::set<std::string> orders;
    for (int i = 0; i < 200; ++i) {
        std::string order = ShuffledAnswerOrder(random);
        std::string sorted = order;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, "0123");
        orders.insert(order);
    }
    EXPECT_GT(orders.size(), 12u);  // the order really changes
}

// Spaces around either text are trimmed, but letters must match exactly. "True" and "Yes" count as
// different answers.
TEST(AnswerJudging, IgnoresSurroundingSpacesButNotCase) {
    EXPECT_TRUE(IsRightAnswer("  Paris ", "Paris                         "));
    EXPECT_FALSE(IsRightAnswer("paris", "Paris"));
    EXPECT_FALSE(IsRightAnswer("True", "Yes"));
    EXPECT_TRUE(IsRightAnswer("False", "False"));
}

}  // namespace
}  // namespace reelwit
