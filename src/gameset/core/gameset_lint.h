#pragma once
// What makes a question weak though the game can ask it: a question that
// gives its answer away, the same question or the same fact asked twice, and
// true-or-false questions that are mostly answered one way.
#include <string>

#include "gameset/core/diagnostics.h"
#include "gameset/core/gameset_source.h"

namespace reelwit {

// Warnings, each with the question's line (when the source has lines), its
// record and its category:
// - a word of the right answer that is in the question and in no wrong answer;
// - a question that reads like an earlier one once letter case, spaces and
//   punctuation are ignored;
// - the same fact asked twice: two questions with the same right answer,
//   every word of one of them in the other; or a question that names the
//   right answer of another and shares a word with it (two when that answer
//   is a single word);
// - a share of "True" among the true-or-false questions far from half.
void LintGameSet(const GameSetSource& source, const std::string& fileName, Diagnostics& out);

}  // namespace reelwit
