// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What makes a question weak though the game can ask it: a question that
// gives its answer away, the same question or the same fact asked twice,
// wording that dates, too little variety or difficulty, and true-or-false
// questions that are mostly answered one way.
#include <set>
#include <string>
#include <vector>

#include "gameset/core/diagnostics.h"
#include "gameset/core/gameset_source.h"

namespace reelwit {

// The lint's rules by the names `check --lint=RULE,...` and "# lint-ok:"
// lines use:
// - answer-word: a word of the right answer that is in the question and in no
//   wrong answer;
// - answer-hint: a stem or name the question shares with the right answer
//   only ("saxophone" and "Adolphe Sax", "Eva" and "Evita", "heel" and
//   "Achilles"), a counting word or list that settles a number answer;
// - qualifier: a nationality (or "woman") that narrows a "Which ...?" question
//   to its right answer, or a country named by the question and the right
//   answer only;
// - repeat: a question that reads like an earlier one once letter case,
//   spaces and punctuation are ignored; the same fact asked twice (the same
//   right answer and every word of one question in the other), or a question
//   that names the right answer of another and shares a word with it (two
//   when that answer is a single word);
// - near-duplicate: two questions about the same thing (most of their telling
//   words shared), within a set and across every set linted together;
// - true-share: a share of "True" among the true-or-false questions far from
//   half;
// - statement: a true-or-false statement whose wording gives its answer away;
// - dated: wording that ties the answer to today ("current", "the most",
//   "record", "holds", "still");
// - form: one question form making more than a third of a category;
// - level: a category with fewer than 25 % hard questions, more than 40 %
//   easy ones, or questions without a level (sources only).
const std::vector<std::string>& LintRuleNames();

struct LintOptions {
    std::set<std::string> rules;  // the rules to apply; empty: all of them
};

// One game-set to lint, and where its warnings go.
struct LintedSet {
    const GameSetSource* source = nullptr;
    std::string fileName;
    bool hasLevels = false;  // a source text; a .RWQ file has no levels
    Diagnostics* out = nullptr;
};

// Lints the sets together: questions of one set are compared with those of
// every other. Warnings name the question's line (when the source has lines),
// its record and its category; with level on, a note per category gives its
// levels.
void LintGameSets(const std::vector<LintedSet>& sets, const LintOptions& options = {});

// One set, every rule.
void LintGameSet(const GameSetSource& source, const std::string& fileName, Diagnostics& out);

}  // namespace reelwit
