// SPDX-License-Identifier: GPL-3.0-or-later
#include "trivia/core/question_choice.h"

#include <utility>

#include "platform/core/number_text.h"
#include "platform/core/random_source.h"

namespace reelwit {

int ChooseQuestion(std::vector<std::int16_t>& asked, int start, int count, RandomSource& random) {
    // A range that starts below zero or runs past the end of the flags is refused like an empty
    // one, before any draw.
    if (count <= 0 || start < 0 || static_cast<std::size_t>(start + count) > asked.size()) return -1;
    // t counts from 2, so the draw made with a given t is draw t - 1: t = 501 makes the 500th
    // draw, the first that clears the flags.
    for (int t = 2;; ++t) {
        if (t > 500)
            for (int k = start; k < start + count; ++k) asked[static_cast<std::size_t>(k)] = 0;
        const int n = start + random.Below(count);
        if (asked[static_cast<std::size_t>(n)] == 0) {
            asked[static_cast<std::size_t>(n)] = 1;
            return n;
        }
    }
}

std::string ShuffledAnswerOrder(RandomSource& random) {
    std::string order = "0123";
    // A swap may pick the same place twice, but each swap keeps the four digits, so the result is
    // always an arrangement of "0123".
    for (int pass = 0; pass < 77; ++pass)
        for (int j = 0; j < 4; ++j) std::swap(order[static_cast<std::size_t>(j)], order[static_cast<std::size_t>(random.Below(4))]);
    return order;
}

bool IsRightAnswer(const std::string& shown, const std::string& rightAnswer) {
    return TrimSpaces(shown) == TrimSpaces(rightAnswer);
}

}  // namespace reelwit
