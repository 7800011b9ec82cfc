// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game-set file: a 288-byte header followed by 193-byte question records,
// every field fixed-width Windows-1252 text padded with spaces.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace reelwit {

constexpr int kCategories = 6;
constexpr std::size_t kHeaderSize = 288;
constexpr std::size_t kRecordSize = 193;
constexpr std::size_t kTitleWidth = 40;
constexpr std::size_t kCategoryNameWidth = 30;
constexpr std::size_t kCountWidth = 3;
constexpr std::size_t kQuestionWidth = 72;
constexpr std::size_t kAnswerWidth = 30;

struct GameSetHeader {
    std::string bytes = std::string(kHeaderSize, ' ');

    std::string Title() const { return bytes.substr(0, kTitleWidth); }
    // Category c (0..5), 30 characters as stored; any other c gives empty text.
    std::string CategoryName(int c) const;
    std::string CountText(int c) const { return bytes.substr(220 + kCountWidth * c, kCountWidth); }
};

struct QuestionRecord {
    std::string bytes = std::string(kRecordSize, ' ');

    std::string QuestionText() const { return bytes.substr(1, kQuestionWidth); }
    // Answer k = 1..4, 30 characters as stored; answer 1 is the right one.
    std::string Answer(int k) const { return bytes.substr(73 + kAnswerWidth * (k - 1), kAnswerWidth); }
    // The third answer reads "T/F": the question is answered True or False.
    bool IsTrueFalse() const;
};

// Byte offset of question record n.
constexpr std::uint64_t RecordOffset(std::int64_t n) { return kHeaderSize + kRecordSize * static_cast<std::uint64_t>(n); }

// The header, or nothing when the file cannot be read or is shorter than 288 bytes.
std::optional<GameSetHeader> ReadGameSetHeader(const std::filesystem::path& path);

// Question record n, or nothing when it does not lie wholly in a readable file.
std::optional<QuestionRecord> ReadQuestionRecord(const std::filesystem::path& path, std::int64_t n);

// The question ranges of the six categories.
struct CategoryRanges {
    std::array<int, kCategories> count{};
    std::array<int, kCategories> start{};
    int total = 0;
};
CategoryRanges ComputeCategoryRanges(const GameSetHeader& header);

// Seven characters taken from the end of the file's base name, or the whole
// base name when it is shorter.
std::string GameSetNameFromPath(const std::filesystem::path& path);

// Why the game-set cannot be played, or nothing when it can. `fileSize` is the
// size of the .RWQ file; the symbol sheet is judged by the caller.
std::optional<std::string> GameSetFileProblem(const std::optional<GameSetHeader>& header, std::uint64_t fileSize);

// Writing, for tests and the authoring tool. Text is Windows-1252 bytes; each
// field is cut or padded to its width.
struct QuestionFields {
    std::string question;
    std::array<std::string, 4> answers;  // [0] is the right answer
};
GameSetHeader MakeHeader(std::string_view title, const std::array<std::string, kCategories>& categoryNames,
                         const std::array<int, kCategories>& counts);
QuestionRecord MakeQuestion(const QuestionFields& fields);
QuestionRecord MakeTrueFalseQuestion(std::string_view question, bool answerIsTrue);

}  // namespace reelwit
