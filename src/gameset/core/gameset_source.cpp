// SPDX-License-Identifier: GPL-3.0-or-later
#include "gameset/core/gameset_source.h"

#include <algorithm>

#include "gameset/core/field_text.h"
#include "gameset/core/rwq_file.h"
#include "platform/core/number_text.h"
#include "platform/core/win1252.h"

namespace reelwit {
namespace {

// Tabs and spaces are removed at both ends, and a carriage return at the end, so a line ending in
// CR LF reads like one ending in LF.
std::string_view TrimBlank(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// A value inside a pair of double quotes is taken as it is.
std::string Unquoted(std::string_view value) {
    // Only one outer pair of quotes is removed, and quotes inside the value stay. For example,
    // `""x""` becomes `"x"`, while a lone `"x` stays as it is.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    return std::string(value);
}

// Marks values that reading back would change: an empty one, one with a space at either end
// (TrimBlank would drop it), and one already wrapped in quotes (Unquoted would strip them). For
// example, `"x"` is written as `""x""` and reads back as `"x"`.
bool NeedsQuotes(std::string_view value) {
    if (value.empty()) return true;
    if (value.front() == ' ' || value.back() == ' ') return true;
    return value.size() >= 2 && value.front() == '"' && value.back() == '"';
}

// Writes "key: value" in the form ParseLine reads, adding quotes where NeedsQuotes asks for them.
std::string Line(std::string_view key, std::string_view value) {
    std::string out(key);
    out += ": ";
    if (NeedsQuotes(value)) {
        out += '"';
        out += value;
        out += '"';
    } else {
        out += value;
    }
    return out + "\n";
}

// Work in progress while reading one question of a source.
struct PendingQuestion {
    SourceQuestion q;
    // Each a:, w: and tf: value keeps its line, so FinishQuestion can check how many came and
    // point errors and answerLines at the right line.
    std::vector<std::pair<std::string, int>> right, wrong, tf;  // values with their lines
};

// Reads a source line by line into source_. The a:, w:, tf: and level: lines after a q: build up
// pending_, and FinishQuestion checks that question and adds it to the last category when the next
// q:, the next category: or the end of the text arrives. Errors go to out_ and parsing goes on, so
// one pass reports them all.
class SourceParser {
public:
    SourceParser(const std::string& file, Diagnostics& out) : file_(file), out_(out) {}

    GameSetSource Parse(std::string_view text) {
        if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
        int lineNo = 0;
        while (!text.empty() || lineNo == 0) {
            const std::size_t end = text.find('\n');
            const std::string_view raw = text.substr(0, end);
            text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
            ++lineNo;
            // lint-ok lines are tested before StorableLine, which turns every '#' line into an
            // empty one, so any other '#' line ends up as a comment.
            if (ParseLintAcceptance(TrimBlank(raw), lineNo)) continue;
            ParseLine(StorableLine(raw, lineNo), lineNo);
            if (end == std::string_view::npos) break;
        }
        // The last question has no following q: or category: to close it.
        FinishQuestion();
        if (source_.titleLine == 0) out_.Error(file_, 0, "no title: line");
        if (source_.symbolsLine == 0) out_.Error(file_, 0, "no symbols: (or sheet:) line");
        return std::move(source_);
    }

private:
    // The line without its blanks at the ends, every character a game-set
    // cannot hold reported once with its column and replaced by '?', so that
    // the rest of the line still counts.
    std::string StorableLine(std::string_view raw, int lineNo) {
        const std::string_view line = TrimBlank(raw);
        if (line.empty() || line.front() == '#') return {};
        const auto found = FindUnstorableCharacters(line);
        if (found.empty()) return std::string(line);
        const bool notUtf8 = std::any_of(found.begin(), found.end(), [](const auto& u) { return u.code == 0; });
        // Columns are 1-based and count the blanks that TrimBlank removed. With two leading
        // spaces, the trimmed line starts at column 3.
        const int firstColumn = static_cast<int>(line.data() - raw.data()) + 1;
        out_.Error(file_, lineNo, "the line has " + DescribeUnstorable(found, firstColumn) +
                                      (notUtf8 ? " (save the file as UTF-8 text)" : ""));
        return ReplaceUnstorable(line);
    }

    void ParseLine(std::string_view line, int lineNo) {
        if (line.empty()) return;
        // The key ends at the first colon, so a value may hold colons: "q: Time: 10:30?" has the
        // key q and the value "Time: 10:30?".
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) {
            out_.Error(file_, lineNo, "the line has no \"key:\"; expected title:, symbols:, category:, q:, a:, w: or tf:");
            return;
        }
        const std::string key(TrimBlank(line.substr(0, colon)));
        const std::string value = Unquoted(TrimBlank(line.substr(colon + 1)));
        if (key == "title") {
            // After the error, the later title still replaces the earlier one.
            if (source_.titleLine) out_.Error(file_, lineNo, "a second title: line");
            source_.title = value;
            source_.titleLine = lineNo;
        } else if (key == "symbols" || key == "sheet" || key == "small") {
            if (key == "symbols") source_.theme = value;
            if (key == "sheet") source_.sheet = value;
            if (key == "small") {
                source_.small = value;
                source_.smallLine = lineNo;
            }
            if (value.empty()) out_.Error(file_, lineNo, key + ": has no value");
            // small: never sets symbolsLine, so it does not stand in for a symbols: or sheet:
            // line.
            if (key != "small") {
                if (source_.symbolsLine && (key == "symbols") != !source_.theme.empty())
                    out_.Error(file_, lineNo, "give either symbols: or sheet:, not both");
                source_.symbolsLine = lineNo;
            }
        } else if (key == "category") {
            // Closing the pending question here files it under the previous category, before the
            // new category is added.
            FinishQuestion();
            source_.categories.push_back({lineNo, value, {}});
        } else if (key == "q") {
            FinishQuestion();
            pending_ = PendingQuestion{};
            pending_->q.line = lineNo;
            pending_->q.question = value;
        } else if (key == "a" || key == "w" || key == "tf") {
            if (!pending_) {
                out_.Error(file_, lineNo, key + ": line without a q: line before it");
                return;
            }
            (key == "a" ? pending_->right : key == "w" ? pending_->wrong : pending_->tf).emplace_back(value, lineNo);
        } else if (key == "level") {
            ParseLevel(value, lineNo);
        } else {
            out_.Error(file_, lineNo, "unknown key \"" + key + ":\"; expected title:, symbols:, sheet:, small:, category:, q:, level:, a:, w: or tf:");
        }
    }

    // "# lint-ok: dated, qualifier" inside a question: its author has read
    // those lint warnings for it and keeps the question as it is.
    bool ParseLintAcceptance(std::string_view line, int lineNo) {
        // A '#' line counts only when its text after '#' and blanks starts with "lint-ok:".
        // Returning true tells Parse the line is used up.
        static constexpr std::string_view kMarker = "lint-ok:";
        if (line.empty() || line.front() != '#') return false;
        line = TrimBlank(line.substr(1));
        if (line.substr(0, kMarker.size()) != kMarker) return false;
        if (!pending_) {
            out_.Error(file_, lineNo, "# lint-ok: line without a q: line before it");
            return true;
        }
        std::string_view rest = line.substr(kMarker.size());
        while (!rest.empty()) {
            const std::size_t comma = rest.find(',');
            const std::string_view name = TrimBlank(rest.substr(0, comma));
            rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
            // Blank names are skipped, so "dated,, form" gives dated and form. Names build up over
            // several lint-ok lines of one question and are not checked against the rule list
            // here.
            if (!name.empty()) pending_->q.lintAccepted.emplace_back(name);
        }
        if (pending_->q.lintAccepted.empty())
            out_.Error(file_, lineNo, "# lint-ok: names no lint rule");
        return true;
    }

    void ParseLevel(const std::string& value, int lineNo) {
        if (!pending_) {
            out_.Error(file_, lineNo, "level: line without a q: line before it");
            return;
        }
        if (pending_->q.levelLine) {
            out_.Error(file_, lineNo, "a second level: line for the question");
            return;
        }
        // Unset is not in the list, so an empty level: value cannot match. The match is exact, so
        // "Easy" is rejected.
        static const QuestionLevel kLevels[] = {QuestionLevel::Easy, QuestionLevel::Medium, QuestionLevel::Hard};
        for (QuestionLevel level : kLevels) {
            if (value == LevelName(level)) {
                pending_->q.level = level;
                pending_->q.levelLine = lineNo;
                return;
            }
        }
        out_.Error(file_, lineNo, "level: must read easy, medium or hard, not \"" + value + "\"");
    }

    // A question with any error is reported once and dropped whole. Count errors name the q: line,
    // and a bad tf: value names its own line.
    void FinishQuestion() {
        if (!pending_) return;
        PendingQuestion p = std::move(*pending_);
        pending_.reset();
        const int line = p.q.line;
        if (!p.tf.empty()) {
            if (!p.right.empty() || !p.wrong.empty()) {
                out_.Error(file_, line, "a true-or-false question (tf:) has a: or w: lines too");
                return;
            }
            if (p.tf.size() != 1) {
                out_.Error(file_, line, "the question has " + std::to_string(p.tf.size()) + " tf: lines");
                return;
            }
            const auto& [value, tfLine] = p.tf[0];
            if (value != "True" && value != "False") {
                out_.Error(file_, tfLine, "tf: must read True or False, not \"" + value + "\"");
                return;
            }
            // A true-or-false question is kept in the four-answer form that IsTrueFalseForm
            // recognises, so WriteGameSetSource writes it back as tf:. All four answer lines point
            // at the tf: line.
            p.q.answers = {value, "", "T/F", ""};
            p.q.answerLines = {tfLine, tfLine, tfLine, tfLine};
        } else {
            if (p.right.size() != 1 || p.wrong.size() != 3) {
                out_.Error(file_, line, "the question has " + std::to_string(p.right.size()) + " a: and " +
                                            std::to_string(p.wrong.size()) +
                                            " w: lines; it needs one a: and three w: lines, or one tf: line");
                return;
            }
            p.q.answers = {p.right[0].first, p.wrong[0].first, p.wrong[1].first, p.wrong[2].first};
            p.q.answerLines = {p.right[0].second, p.wrong[0].second, p.wrong[1].second, p.wrong[2].second};
        }
        // This is checked only once the answers are complete, so each question before the first
        // category gets its own error.
        if (source_.categories.empty()) {
            out_.Error(file_, line, "a question before the first category: line");
            return;
        }
        source_.categories.back().questions.push_back(std::move(p.q));
    }

    // file_ is a reference, so the name passed in must outlive the parser, as it does within
    // ParseGameSetSource.
    const std::string& file_;
    Diagnostics& out_;
    GameSetSource source_;
    std::optional<PendingQuestion> pending_;
};

// Stores one field: Windows-1252, padded to its width. Reports a field that
// does not fit and gives an empty one instead.
bool StoreField(std::string& bytes, std::string_view utf8, std::size_t width, std::string_view what,
                const std::string& file, int line, Diagnostics& out) {
    // When a field does not fit, width spaces stand in for it so that later fields keep their
    // offsets. PackGameSet ignores the returned bool and compares error counts instead.
    if (auto problem = FieldProblem(utf8, width, what)) {
        out.Error(file, line, *problem);
        bytes += std::string(width, ' ');
        return false;
    }
    bytes += PadRight(Utf8ToWin1252(utf8), width);
    return true;
}

// Field text of a .RWQ file for a source: the padding dropped, bytes that a
// text line cannot hold replaced by '?'.
std::string FieldToSource(std::string_view bytes, const std::string& file, const std::string& what,
                          Diagnostics& out) {
    std::string_view text = bytes;
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    std::string clean(text);
    for (char& ch : clean) {
        const auto b = static_cast<unsigned char>(ch);
        if (IsUndefinedWin1252Byte(b) || IsControlByte(b)) {
            out.Warning(file, 0, what + " has the byte " + std::to_string(b) +
                                     ", which is no Windows-1252 character; it is written as \"?\"");
            ch = '?';
        }
    }
    return Win1252ToUtf8(clean);
}

}  // namespace

// Unset gives "", which WriteGameSetSource never writes because it checks for Unset first.
const char* LevelName(QuestionLevel level) {
    switch (level) {
    case QuestionLevel::Easy: return "easy";
    case QuestionLevel::Medium: return "medium";
    case QuestionLevel::Hard: return "hard";
    case QuestionLevel::Unset: break;
    }
    return "";
}

bool IsTrueFalseForm(const std::array<std::string, 4>& a) {
    return (a[0] == "True" || a[0] == "False") && a[1].empty() && a[2] == "T/F" && a[3].empty();
}

GameSetSource ParseGameSetSource(std::string_view text, const std::string& fileName, Diagnostics& out) {
    return SourceParser(fileName, out).Parse(text);
}

// The head comment becomes one '#' line, which the parser skips. sheet: wins over symbols:, small:
// goes out only with a sheet, and with neither set it writes "symbols: classic". The blank lines
// before category: and q: lines are there for reading; Parse skips them.
std::string WriteGameSetSource(const GameSetSource& source, std::string_view headComment) {
    std::string out;
    if (!headComment.empty()) out += "# " + std::string(headComment) + "\n";
    out += Line("title", source.title);
    if (!source.sheet.empty()) {
        out += Line("sheet", source.sheet);
        if (!source.small.empty()) out += Line("small", source.small);
    } else {
        out += Line("symbols", source.theme.empty() ? "classic" : source.theme);
    }
    for (const SourceCategory& category : source.categories) {
        out += "\n" + Line("category", category.name);
        for (const SourceQuestion& q : category.questions) {
            out += "\n" + Line("q", q.question);
            if (q.level != QuestionLevel::Unset) out += Line("level", LevelName(q.level));
            if (!q.lintAccepted.empty()) {
                out += "# lint-ok:";
                for (std::size_t k = 0; k < q.lintAccepted.size(); ++k) out += (k ? ", " : " ") + q.lintAccepted[k];
                out += "\n";
            }
            if (IsTrueFalseForm(q.answers)) {
                out += Line("tf", q.answers[0]);
            } else {
                out += Line("a", q.answers[0]);
                for (int k = 1; k < 4; ++k) out += Line("w", q.answers[k]);
            }
        }
    }
    return out;
}

std::optional<std::string> PackGameSet(const GameSetSource& source, const std::string& file, Diagnostics& out,
                                       std::vector<int>* recordLines) {
    // Comparing error counts lets the whole set be checked and every problem reported. Any new
    // error returns nullopt, even though the bytes were built.
    const int errorsBefore = out.Count(Severity::Error);
    std::string header;
    StoreField(header, source.title, kTitleWidth, "the title", file, source.titleLine, out);
    // Even with the wrong number of categories, packing goes on: a missing category gets a blank
    // name and count 0, and categories past the sixth are left out.
    if (source.categories.size() != kCategories)
        out.Error(file, 0, "the game-set has " + std::to_string(source.categories.size()) +
                               " categories; it needs exactly 6");
    std::string records;
    if (recordLines) recordLines->clear();
    for (std::size_t c = 0; c < kCategories; ++c) {
        if (c >= source.categories.size()) {
            header += std::string(kCategoryNameWidth, ' ');
            continue;
        }
        const SourceCategory& category = source.categories[c];
        std::string name;
        StoreField(name, category.name, kCategoryNameWidth, "the category name", file, category.line, out);
        header += name;
        const std::size_t n = category.questions.size();
        if (n < 1 || n > 999)
            out.Error(file, category.line, "category \"" + category.name + "\" has " + std::to_string(n) +
                                               " questions; a category holds 1 to 999");
        for (const SourceQuestion& q : category.questions) {
            // Each record starts with a reserved space, followed by the question and the right
            // answer, then three wrong answers.
            std::string record = " ";
            StoreField(record, q.question, kQuestionWidth, "the question", file, q.line, out);
            static const char* const kWhat[] = {"the right answer", "wrong answer 1", "wrong answer 2",
                                                "wrong answer 3"};
            for (int k = 0; k < 4; ++k)
                StoreField(record, q.answers[k], kAnswerWidth, kWhat[k], file, q.answerLines[k] ? q.answerLines[k] : q.line, out);
            records += record;
            // recordLines[i] is the q: line of record i, counted across categories in order.
            if (recordLines) recordLines->push_back(q.line);
        }
    }
    // The counts follow all six names, as the header lays them out.
    for (std::size_t c = 0; c < kCategories; ++c) {
        const std::size_t n = c < source.categories.size() ? source.categories[c].questions.size() : 0;
        header += PadRight(std::to_string(n), kCountWidth);
    }
    header += std::string(kHeaderSize - header.size(), ' ');
    if (out.Count(Severity::Error) > errorsBefore) return std::nullopt;
    return header + records;
}

// Reverses PackGameSet. Where the bytes differ from what packing would write, it warns rather than
// fails, so an odd file can still be read. The questions come back without lines or levels, under
// the classic symbols.
std::optional<GameSetSource> UnpackGameSet(std::string_view bytes, const std::string& file, Diagnostics& out) {
    if (bytes.size() < kHeaderSize) {
        out.Error(file, 0, "the file is " + std::to_string(bytes.size()) + " bytes long, shorter than its 288-byte header");
        return std::nullopt;
    }
    const GameSetHeader header{std::string(bytes.substr(0, kHeaderSize))};
    GameSetSource source;
    source.title = FieldToSource(header.Title(), file, "the title", out);
    source.theme = "classic";
    const CategoryRanges ranges = ComputeCategoryRanges(header);
    for (int c = 0; c < kCategories; ++c) {
        const std::string count = header.CountText(c);
        // Compares the stored count with the left-aligned text that packing would write, so a
        // right-aligned or negative count draws a warning. The message shows a negative count as
        // 0.
        if (count != PadRight(std::to_string(ranges.count[c]), kCountWidth) || ranges.count[c] < 0)
            out.Warning(file, 0, "the count of category " + std::to_string(c + 1) + " reads " + Quoted(count) +
                                     "; packing writes " + std::to_string(std::max(ranges.count[c], 0)) +
                                     " left-aligned");
    }
    if (header.bytes.find_first_not_of(' ', 238) != std::string::npos)
        out.Warning(file, 0, "the reserved bytes 238 to 287 of the header are not all spaces; packing writes spaces");
    // next numbers records across all categories, since records follow one another in category
    // order.
    std::int64_t next = 0;
    for (int c = 0; c < kCategories; ++c) {
        SourceCategory category;
        category.name = FieldToSource(header.CategoryName(c), file, "category name " + std::to_string(c + 1), out);
        for (int i = 0; i < ranges.count[c]; ++i, ++next) {
            const std::uint64_t at = RecordOffset(next);
            // A file cut short keeps the questions read so far, plus the names of the remaining
            // categories with no questions, so the result still has six categories.
            if (at + kRecordSize > bytes.size()) {
                out.Warning(file, 0, "the file ends before record " + std::to_string(next) +
                                         "; the questions from there on are missing");
                source.categories.push_back(std::move(category));
                for (int rest = c + 1; rest < kCategories; ++rest)
                    source.categories.push_back(
                        {0, FieldToSource(header.CategoryName(rest), file, "a category name", out), {}});
                return source;
            }
            const QuestionRecord record{std::string(bytes.substr(at, kRecordSize))};
            const std::string where = "record " + std::to_string(next);
            if (record.bytes[0] != ' ')
                out.Warning(file, 0, where + ": its reserved first byte is not a space; packing writes a space");
            SourceQuestion q;
            q.question = FieldToSource(record.QuestionText(), file, where, out);
            // Answer is 1-based, and answers[0] is the right answer, in the order PackGameSet
            // writes them.
            for (int k = 0; k < 4; ++k) q.answers[k] = FieldToSource(record.Answer(k + 1), file, where, out);
            category.questions.push_back(std::move(q));
        }
        source.categories.push_back(std::move(category));
    }
    // Bytes after the last record that the counts cover are reported, since packing would drop
    // them.
    if (next >= 0 && bytes.size() > RecordOffset(next))
        out.Warning(file, 0, std::to_string(bytes.size() - RecordOffset(next)) +
                                 " bytes follow the last record; packing leaves them out");
    return source;
}

}  // namespace reelwit
