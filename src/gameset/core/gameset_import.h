// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turning question banks of other forms into game-set sources: Open Trivia
// DB JSON answers and CSV tables.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gameset/core/diagnostics.h"
#include "gameset/core/gameset_source.h"

namespace reelwit {

// Text with HTML character references replaced: named ones (&quot; &amp;
// &eacute; ...) and numeric ones (&#039; &#x27;). Unknown references stay.
std::string DecodeHtmlEntities(std::string_view text);

// One question as read from an import file, UTF-8.
struct ImportedQuestion {
    std::string file;
    int line = 0;
    std::string category;
    std::string question;
    std::string right;
    std::vector<std::string> wrong;  // empty for a true-or-false question
    bool trueFalse = false;
};

// The questions of an Open Trivia DB answer:
// {"response_code":0,"results":[{"type":"multiple"|"boolean","category":..,
//  "question":..,"correct_answer":..,"incorrect_answers":[..]}, ...]}
// with their HTML references decoded.
std::vector<ImportedQuestion> ReadOpenTriviaJson(std::string_view json, const std::string& fileName, Diagnostics& out);

// The questions of a CSV table whose first line names the columns:
// category,question,answer,wrong1,wrong2,wrong3 (any order; the wrong
// columns may be left out). The columns may be separated by commas,
// semicolons or tabs, as the header line shows; text that is not UTF-8 is
// read as Windows-1252. A note says which was found. A question is true-or-false when wrong1 reads
// "T/F", or when its answer is True or False and it has no wrong answers.
std::vector<ImportedQuestion> ReadQuestionCsv(std::string_view csv, const std::string& fileName, Diagnostics& out);

struct ImportOptions {
    std::string title;
    std::string theme = "classic";
    std::string outputName;  // the source being made, for messages about it
    // Source category -> place 1..6. Without any, the six categories with
    // the most questions are taken, in the order they first appear.
    std::map<std::string, int> categoryPlace;
    // Place 1..6 -> category name shown by the game; by default the name of
    // the first source category of that place.
    std::map<int, std::string> placeName;
};

// The game-set source of the imported questions. Questions that cannot be
// stored (a field too long, a character Windows-1252 lacks, a true-or-false
// answer other than True or False, repeated answers, a repeated question) are
// reported with their file and line and left out; the rest are kept.
std::optional<GameSetSource> BuildImportedSource(const std::vector<ImportedQuestion>& questions,
                                                 const ImportOptions& options, Diagnostics& out);

}  // namespace reelwit
