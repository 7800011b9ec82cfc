// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Choosing an unasked question of a category, and the order of its answers.
#include <cstdint>
#include <string>
#include <vector>

namespace reelwit {

class RandomSource;

// Draws a question of the category that has not been asked yet and marks it
// asked. After 499 draws that all meet asked questions, the category's flags
// are cleared, so the 500th draw always succeeds. Returns -1 for an empty
// category, which never draws at all.
int ChooseQuestion(std::vector<std::int16_t>& asked, int start, int count, RandomSource& random);

// "0123" shuffled by 77 passes of four random swaps: character k is the row in
// which answer k + 1 is shown.
std::string ShuffledAnswerOrder(RandomSource& random);

// An answer is right when it equals the right answer, both trimmed of spaces;
// letter case counts.
bool IsRightAnswer(const std::string& shown, const std::string& rightAnswer);

}  // namespace reelwit
