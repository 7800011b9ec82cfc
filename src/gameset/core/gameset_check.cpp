// SPDX-License-Identifier: GPL-3.0-or-later
#include "gameset/core/gameset_check.h"

#include <map>

#include "gameset/core/field_text.h"
#include "gameset/core/rwq_file.h"
#include "platform/core/number_text.h"
#include "platform/core/win1252.h"

namespace reelwit {
namespace {

// FileChecker gathers every diagnostic for one packed file. Run fills header_ and ranges_ before
// any check reads them. firstQuestion_ collects question keys across all records of the run, so
// one checker serves one file.
class FileChecker {
public:
    // Only references are kept, so the input and the diagnostics sink must outlive the checker.
    // CheckGameSetFile meets this by running a temporary checker.
    FileChecker(const GameSetCheckInput& input, Diagnostics& out) : in_(input), out_(out) {}

    void Run() {
        const std::string_view bytes = in_.bytes;
        // A file shorter than the header still gets its sheets checked, so one run reports every
        // reason the game leaves the set out.
        if (bytes.size() < kHeaderSize) {
            out_.Error(in_.fileName, 0,
                       "the file is " + std::to_string(bytes.size()) +
                           " bytes long, shorter than the 288-byte header; the game leaves it out");
            CheckSheets();
            return;
        }
        header_.bytes = std::string(bytes.substr(0, kHeaderSize));
        ranges_ = ComputeCategoryRanges(header_);
        CheckHeader();
        CheckSheets();
        // With no questions the file needs only its header. Otherwise it needs the end of the last
        // record, the offset of record number total. As the message spells out, 10 questions need
        // 288 + 193 x 10 = 2218 bytes.
        const std::uint64_t needed = ranges_.total > 0 ? RecordOffset(ranges_.total) : kHeaderSize;
        if (bytes.size() < needed)
            out_.Error(in_.fileName, 0,
                       "the file is " + std::to_string(bytes.size()) + " bytes long, but its " +
                           std::to_string(ranges_.total) + " questions need " + std::to_string(needed) +
                           " bytes (288 + 193 x " + std::to_string(ranges_.total) + "); the game leaves it out");
        else if (bytes.size() > needed)
            out_.Warning(in_.fileName, 0,
                         std::to_string(bytes.size() - needed) + " bytes follow the last record; the game never reads them");
        // Record numbers run on across categories from each range's start. The loop stops at the
        // first record the file cannot hold whole, because the size error above already covers the
        // rest.
        for (int c = 0; c < kCategories; ++c)
            for (int i = 0; i < ranges_.count[c]; ++i) {
                const std::int64_t n = ranges_.start[c] + i;
                if (RecordOffset(n + 1) > bytes.size()) return;
                CheckRecord(n, c, QuestionRecord{std::string(bytes.substr(RecordOffset(n), kRecordSize))});
            }
    }

private:
    Diagnostic& Report(Severity severity, std::int64_t record, int c, std::string message) {
        const int line = in_.recordLines && record >= 0 && record < static_cast<std::int64_t>(in_.recordLines->size())
                             ? (*in_.recordLines)[static_cast<std::size_t>(record)]
                             : 0;
        Diagnostic& d = out_.Add(severity, in_.fileName, line, std::move(message));
        d.record = static_cast<int>(record);
        if (c >= 0) {
            d.category = c + 1;
            d.categoryName = Win1252ToUtf8(Trimmed(header_.CategoryName(c)));
        }
        return d;
    }

    // Bytes the game would show as something else than the writer meant.
    void CheckCharacters(std::string_view field, const std::string& what, std::int64_t record, int c) {
        for (char ch : field) {
            const auto b = static_cast<unsigned char>(ch);
            // Only the first bad byte of a field is reported, so each field yields at most one
            // character error.
            if (IsUndefinedWin1252Byte(b)) {
                Report(Severity::Error, record, c, what + " has the byte " + std::to_string(b) +
                                                        ", which has no character in Windows-1252");
                return;
            }
            if (IsControlByte(b)) {
                Report(Severity::Error, record, c, what + " has the control character " + std::to_string(b));
                return;
            }
        }
    }

    void CheckHeader() {
        const std::string title = header_.Title();
        CheckCharacters(title, "the title", -1, -1);
        // A title of nothing but spaces is reported as empty, and only a non-empty one is checked
        // for leading spaces.
        if (TrimSpaces(title).empty()) out_.Warning(in_.fileName, 0, "the title is empty; the New Game menu shows a blank entry");
        else if (title.front() == ' ') out_.Warning(in_.fileName, 0, "the title starts with spaces");
        for (int c = 0; c < kCategories; ++c) {
            const std::string name = header_.CategoryName(c);
            CheckCharacters(name, "the category name", -1, c);
            if (TrimSpaces(name).empty()) Report(Severity::Warning, -1, c, "the category name is empty");
            // A count below 1 is an error and is not also reported as being under minQuestions.
            // The else branch only warns for counts from 1 up to minQuestions - 1.
            if (ranges_.count[c] < 1) {
                Diagnostic& d = Report(Severity::Error, -1, c,
                                       "the count reads " + std::to_string(ranges_.count[c]) + " (" +
                                           Quoted(header_.CountText(c)) +
                                           "); every category needs at least one question, so the game leaves the set out");
                d.record = -1;
            } else if (ranges_.count[c] < in_.minQuestions) {
                Report(Severity::Warning, -1, c,
                       "the category has " + std::to_string(ranges_.count[c]) + " questions, fewer than " +
                           std::to_string(in_.minQuestions) + "; players soon meet them again");
            }
        }
        // Every byte from offset 238 to the end of the header must be a space. find_first_not_of
        // returns npos exactly when that holds.
        if (header_.bytes.find_first_not_of(' ', 238) != std::string::npos)
            out_.Warning(in_.fileName, 0, "the reserved bytes 238 to 287 of the header are not all spaces");
    }

    // A sheet that is missing or cannot be read has `severity`; one too small
    // for all its cells is played with the cells it lacks shown white, which
    // is a warning.
    void CheckSheet(const SheetInfo& sheet, int minSize, Severity severity, const std::string& consequence) {
        // For example, minSize 192 gives the text "192 x 192".
        const std::string size = std::to_string(minSize) + " x " + std::to_string(minSize);
        // The checks run in order (missing, then unreadable, then too small), and only the first
        // that applies is reported.
        if (!sheet.present)
            out_.Add(severity, in_.fileName, 0, "the symbol sheet " + sheet.name + " is missing" + consequence);
        else if (!sheet.readable)
            out_.Add(severity, in_.fileName, 0, "the symbol sheet " + sheet.name + " cannot be read as a picture" + consequence);
        else if (sheet.width < minSize || sheet.height < minSize)
            out_.Warning(in_.fileName, 0,
                         "the symbol sheet " + sheet.name + " is " + std::to_string(sheet.width) + " x " +
                             std::to_string(sheet.height) + " pixels, smaller than " + size +
                             "; the game shows the symbols it lacks white");
    }

    void CheckSheets() {
        // The main sheet needs 192 pixels a side, and its absence or unreadability is an error.
        // The small sheet is checked only when present, needs 96, and its problems are only
        // warnings.
        if (in_.sheet) CheckSheet(*in_.sheet, 192, Severity::Error, "; the game leaves the set out");
        if (in_.small && in_.small->present)
            CheckSheet(*in_.small, 96, Severity::Warning, "; the board cannot draw its small symbols from it");
    }

    void CheckRecord(std::int64_t n, int c, const QuestionRecord& record) {
        // record.bytes holds a full record here, because Run only builds records whose end lies
        // inside the file.
        if (record.bytes[0] != ' ') Report(Severity::Warning, n, c, "the reserved first byte is not a space");
        const std::string question = record.QuestionText();
        CheckCharacters(question, "the question", n, c);
        if (TrimSpaces(question).empty()) {
            Report(Severity::Error, n, c, "the question is empty");
        } else {
            if (question.front() == ' ') Report(Severity::Warning, n, c, "the question starts with spaces, which the panel shows");
            // Questions are compared by AnswerKey, so ones that differ only in letter case or end
            // spaces count as repeats. emplace keeps the first record number, and every later
            // repeat is reported against it.
            const std::string key = AnswerKey(question);
            const auto [it, isNew] = firstQuestion_.emplace(key, n);
            if (!isNew)
                Report(Severity::Warning, n, c,
                       "the question repeats record " + std::to_string(it->second) + ": " + Quoted(Trimmed(question)));
        }
        static const char* const kWhat[] = {"the right answer", "wrong answer 1", "wrong answer 2", "wrong answer 3"};
        for (int k = 1; k <= 4; ++k) CheckCharacters(record.Answer(k), kWhat[k - 1], n, c);
        const std::string right = record.Answer(1);
        // The true-or-false branch returns early, so the empty, leading-space and same-reading
        // checks of ordinary answers do not apply to it.
        if (record.IsTrueFalse()) {
            const std::string_view trimmed = TrimSpaces(right);
            // The trimmed answer must match letter for letter. The hint is added only when case
            // alone differs: " true" has the key "true" and gets the hint, while "Yes" does not.
            if (trimmed != "True" && trimmed != "False") {
                std::string hint = AnswerKey(right) == "true" || AnswerKey(right) == "false"
                                       ? "; the game compares with its own \"True\" and \"False\" letter for letter"
                                       : "";
                Report(Severity::Error, n, c,
                       "a true-or-false question (answer 3 reads \"T/F\") whose right answer reads " + Quoted(trimmed) +
                           ", not \"True\" or \"False\": no answer can be right" + hint);
            } else if (right.front() == ' ') {
                Report(Severity::Warning, n, c, "the right answer of a true-or-false question starts with spaces");
            }
            if (!TrimSpaces(record.Answer(2)).empty() || !TrimSpaces(record.Answer(4)).empty())
                Report(Severity::Warning, n, c,
                       "a true-or-false question stores answers 2 and 4, which the panel never shows");
            return;
        }
        if (TrimSpaces(right).empty()) Report(Severity::Error, n, c, "the right answer is empty");
        for (int k = 2; k <= 4; ++k)
            if (TrimSpaces(record.Answer(k)).empty()) Report(Severity::Warning, n, c, std::string(kWhat[k - 1]) + " is empty");
        // Each pair of answers is compared once (j < k), giving 6 pairs for 4 answers. Pairs with
        // an empty side are skipped, since empty answers were reported above.
        for (int k = 1; k <= 4; ++k) {
            const std::string a = record.Answer(k);
            if (!TrimSpaces(a).empty() && a.front() == ' ')
                Report(Severity::Warning, n, c, std::string(kWhat[k - 1]) + " starts with spaces: " + Quoted(a));
            for (int j = 1; j < k; ++j) {
                const std::string b = record.Answer(j);
                if (TrimSpaces(a).empty() || TrimSpaces(b).empty()) continue;
                // The same key means the same reading, which is an error. Keys that match only
                // once spaces are removed, such as "New York" and "NewYork", give a warning
                // instead.
                if (AnswerKey(a) == AnswerKey(b)) {
                    Report(Severity::Error, n, c,
                           std::string(kWhat[j - 1]) + " and " + kWhat[k - 1] + " read the same: " + Quoted(Trimmed(b)) +
                               " and " + Quoted(Trimmed(a)));
                } else if (AnswerKeyWithoutSpaces(a) == AnswerKeyWithoutSpaces(b)) {
                    Report(Severity::Warning, n, c,
                           std::string(kWhat[j - 1]) + " and " + kWhat[k - 1] + " differ only in spaces: " +
                               Quoted(Trimmed(b)) + " and " + Quoted(Trimmed(a)));
                }
            }
        }
    }

    const GameSetCheckInput& in_;
    Diagnostics& out_;
    GameSetHeader header_;
    CategoryRanges ranges_;
    // Maps the AnswerKey of each question seen so far to the record number where it first
    // appeared.
    std::map<std::string, std::int64_t> firstQuestion_;
};

}  // namespace

void CheckGameSetFile(const GameSetCheckInput& input, Diagnostics& out) { FileChecker(input, out).Run(); }

// nullopt comes only from a short header. In each category, counting stops at the first record the
// file cannot hold, while the listed category count still comes from the header.
std::optional<GameSetSummary> SummarizeGameSet(std::string_view bytes) {
    if (bytes.size() < kHeaderSize) return std::nullopt;
    const GameSetHeader header{std::string(bytes.substr(0, kHeaderSize))};
    const CategoryRanges ranges = ComputeCategoryRanges(header);
    GameSetSummary s;
    s.title = Win1252ToUtf8(Trimmed(header.Title()));
    for (int c = 0; c < kCategories; ++c) {
        s.categories.emplace_back(Win1252ToUtf8(Trimmed(header.CategoryName(c))), ranges.count[c]);
        for (int i = 0; i < ranges.count[c]; ++i) {
            const std::int64_t n = ranges.start[c] + i;
            // A negative record number is also treated as out of the file, so counting for that
            // category stops there.
            if (n < 0 || RecordOffset(n + 1) > bytes.size()) break;
            ++s.questions;
            if (QuestionRecord{std::string(bytes.substr(RecordOffset(n), kRecordSize))}.IsTrueFalse()) ++s.trueFalse;
        }
    }
    return s;
}

}  // namespace reelwit
