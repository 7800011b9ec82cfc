// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The readable source of a game-set (UTF-8 text) and its packing into the
// .RWQ file, and back.
//
//   # comment
//   title: World History
//   symbols: history            (or  sheet: PICTURE.png  and optionally  small: PICTURE.png)
//   category: Ancient World
//   q: Which city was buried by Mount Vesuvius in 79 AD?
//   a: Pompeii                  (the right answer)
//   w: Athens                   (three wrong answers)
//   w: Carthage
//   w: Sparta
//   level: medium               (optional: easy, medium or hard)
//   # lint-ok: dated            (optional: lint warnings its author has read and accepts)
//   q: The Great Pyramid of Giza was built for the pharaoh Khufu.
//   tf: True
//
// The level of a question is for its authors (the lint reports the spread);
// the .RWQ file has no place for it, so packing leaves it out.
//
// Spaces around a value are dropped. A value written inside a pair of double
// quotes keeps what is between them as it is: "" is an empty value and
// "  x" keeps its leading spaces.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gameset/core/diagnostics.h"

namespace reelwit {

enum class QuestionLevel { Unset, Easy, Medium, Hard };

// "easy", "medium", "hard" or "" for Unset.
const char* LevelName(QuestionLevel level);

struct SourceQuestion {
    int line = 0;                       // line of its q:
    QuestionLevel level = QuestionLevel::Unset;
    int levelLine = 0;
    std::vector<std::string> lintAccepted;  // lint rules accepted by a "# lint-ok:" line
    std::string question;               // UTF-8
    std::array<std::string, 4> answers; // [0] the right one; a true-or-false question holds {True|False, "", "T/F", ""}
    std::array<int, 4> answerLines{};   // lines of the a: and w: (or tf:) lines
};

struct SourceCategory {
    int line = 0;
    std::string name;
    std::vector<SourceQuestion> questions;
};

struct GameSetSource {
    std::string title;
    int titleLine = 0;
    std::string theme;   // the symbols: line; empty when a sheet picture is named
    std::string sheet;   // sheet: picture path, relative to the source
    std::string small;   // small: picture path, optional
    int symbolsLine = 0;
    int smallLine = 0;
    std::vector<SourceCategory> categories;
};

// True when the answers are the stored form of "tf: True" or "tf: False".
bool IsTrueFalseForm(const std::array<std::string, 4>& answers);

// Reads a source. Problems of form (unknown keys, a question without its
// answers, bad UTF-8, ...) are errors naming the line.
GameSetSource ParseGameSetSource(std::string_view text, const std::string& fileName, Diagnostics& out);

// The source text of a game-set, in the form ParseGameSetSource reads.
std::string WriteGameSetSource(const GameSetSource& source, std::string_view headComment = {});

// The .RWQ bytes of a source, or nothing when a field does not fit (too long,
// a character without a Windows-1252 byte or a control character) or there
// are not six categories of 1 to 999 questions. Fields are padded, never cut.
// `recordLines`, when given, receives the source line of every record.
std::optional<std::string> PackGameSet(const GameSetSource& source, const std::string& fileName, Diagnostics& out,
                                       std::vector<int>* recordLines = nullptr);

// The source of a .RWQ file. Anything that packing the result would not give
// back byte for byte (reserved bytes that are not spaces, count texts in
// another form, bytes past the last record, undefined or control bytes) is a
// warning. Nothing when the header is shorter than 288 bytes.
std::optional<GameSetSource> UnpackGameSet(std::string_view bytes, const std::string& fileName, Diagnostics& out);

}  // namespace reelwit
