// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checking a packed game-set: everything that makes the game leave it out,
// and everything that makes a question wrong, unanswerable or confusing.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gameset/core/diagnostics.h"

namespace reelwit {

// What the caller found out about a symbol sheet picture.
struct SheetInfo {
    std::string name;       // the file name the game looks for
    bool present = false;
    bool readable = false;  // it loads as a picture
    int width = 0;
    int height = 0;
};

struct GameSetCheckInput {
    std::string fileName;             // used in the messages
    std::string_view bytes;           // the whole .RWQ file
    std::optional<SheetInfo> sheet;   // <NAME>.BMP; not checked when absent here
    std::optional<SheetInfo> small;   // <NAME>B.BMP; optional for the game
    const std::vector<int>* recordLines = nullptr;  // source line of every record, for messages
    int minQuestions = 1;  // a category with fewer (but at least one) is a warning
};

// Errors: the game leaves the set out (header shorter than 288 bytes, a
// count below 1, a file shorter than its records, a missing, unreadable or
// too small symbol sheet), bytes that are no Windows-1252 character or
// control characters, a true-or-false question whose right answer is not
// "True" or "False", an empty question or right answer, two answers of one
// question that read the same (spaces at the ends and letter case ignored).
// Warnings: repeated questions, answers that differ only in spaces, leading
// spaces, empty wrong answers, stored answers a true-or-false question never
// shows, reserved bytes that are not spaces, bytes past the last record, an
// unusable small sheet.
void CheckGameSetFile(const GameSetCheckInput& input, Diagnostics& out);

// A summary of a packed game-set for the tool's report: the title, the count
// of every category and the share of true-or-false questions.
struct GameSetSummary {
    std::string title;
    std::vector<std::pair<std::string, int>> categories;
    int questions = 0;
    int trueFalse = 0;
};
std::optional<GameSetSummary> SummarizeGameSet(std::string_view bytes);

}  // namespace reelwit
