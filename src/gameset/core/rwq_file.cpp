// SPDX-License-Identifier: GPL-3.0-or-later
#include "gameset/core/rwq_file.h"

#include "platform/core/number_text.h"
#include "platform/core/program_folder.h"

namespace reelwit {

// Category names follow the 40-byte title, 30 bytes each, so category 2 starts at 40 + 30 × 2 =
// 100; the six names end at byte 220, where CountText begins.
std::string GameSetHeader::CategoryName(int c) const {
    if (c < 0 || c >= kCategories) return {};
    return bytes.substr(kTitleWidth + kCategoryNameWidth * c, kCategoryNameWidth);
}

// Answer 3 is trimmed first, so "T/F" padded to 30 characters still counts; MakeTrueFalseQuestion
// writes it there.
bool QuestionRecord::IsTrueFalse() const { return TrimSpaces(Answer(3)) == "T/F"; }

std::optional<GameSetHeader> ReadGameSetHeader(const std::filesystem::path& path) {
    auto data = ReadFileRange(path, 0, kHeaderSize);
    // A short read is refused here, so the fixed-offset substr calls of the header never run past
    // its bytes.
    if (!data || data->size() < kHeaderSize) return std::nullopt;
    return GameSetHeader{std::move(*data)};
}

std::optional<QuestionRecord> ReadQuestionRecord(const std::filesystem::path& path, std::int64_t n) {
    // A negative n would turn into a huge unsigned offset inside RecordOffset, so it is refused
    // before that.
    if (n < 0) return std::nullopt;
    auto data = ReadFileRange(path, RecordOffset(n), kRecordSize);
    if (!data || data->size() < kRecordSize) return std::nullopt;
    return QuestionRecord{std::move(*data)};
}

CategoryRanges ComputeCategoryRanges(const GameSetHeader& header) {
    CategoryRanges r;
    for (int c = 0; c < kCategories; ++c) {
        r.count[c] = RoundToInt16(ReadNumber(header.CountText(c)));
        // Starts are running sums of the counts: counts 10, 12, 8 give starts 0, 10, 22.
        r.start[c] = c == 0 ? 0 : r.start[c - 1] + r.count[c - 1];
        r.total += r.count[c];
    }
    return r;
}

std::string GameSetNameFromPath(const std::filesystem::path& path) {
    const std::string stem = path.stem().string();
    // A base name "BIGQUIZSET" gives "QUIZSET"; "QUIZ" stays whole.
    return stem.size() <= 7 ? stem : stem.substr(stem.size() - 7);
}

std::optional<std::string> GameSetFileProblem(const std::optional<GameSetHeader>& header, std::uint64_t fileSize) {
    // No header also covers a file that could not be read at all.
    if (!header) return "its header is shorter than 288 bytes";
    const CategoryRanges ranges = ComputeCategoryRanges(*header);
    for (int c = 0; c < kCategories; ++c) {
        if (ranges.count[c] < 1)
            return "category " + std::to_string(c + 1) + " has no questions (its count reads " +
                   std::to_string(ranges.count[c]) + ")";
    }
    // Every listed question must lie wholly in the file: a total of 60 needs 288 + 193 × 60 =
    // 11868 bytes.
    const std::uint64_t needed = RecordOffset(ranges.total);
    if (fileSize < needed)
        return "it is " + std::to_string(fileSize) + " bytes long, but its " + std::to_string(ranges.total) +
               " questions need " + std::to_string(needed) + " bytes";
    return std::nullopt;
}

GameSetHeader MakeHeader(std::string_view title, const std::array<std::string, kCategories>& categoryNames,
                         const std::array<int, kCategories>& counts) {
    std::string bytes = PadRight(title, kTitleWidth);
    for (const auto& name : categoryNames) bytes += PadRight(name, kCategoryNameWidth);
    for (int count : counts) bytes += PadRight(std::to_string(count), kCountWidth);
    // Title 40, names 180 and counts 18 make 238 bytes; the 50 spaces bring the header to 288.
    bytes += std::string(50, ' ');
    return GameSetHeader{bytes};
}

QuestionRecord MakeQuestion(const QuestionFields& fields) {
    // The leading space puts the question at offset 1, so answer 1 starts at 73 and the four
    // answers end at 193.
    std::string bytes = " " + PadRight(fields.question, kQuestionWidth);
    for (const auto& answer : fields.answers) bytes += PadRight(answer, kAnswerWidth);
    return QuestionRecord{bytes};
}

QuestionRecord MakeTrueFalseQuestion(std::string_view question, bool answerIsTrue) {
    return MakeQuestion({std::string(question), {answerIsTrue ? "True" : "False", "", "T/F", ""}});
}

}  // namespace reelwit
