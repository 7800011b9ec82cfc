// SPDX-License-Identifier: GPL-3.0-or-later
// Checking packed game-sets: each broken file must report its own problem,
// at the right record and category, with the right weight.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "gameset/core/gameset_check.h"
#include "gameset/core/rwq_file.h"
#include "platform/core/number_text.h"

namespace reelwit {
namespace {

// Six categories of two questions: records 0..11, category c holds 2c and 2c+1.
std::string GoodFile() {
    // The header holds the title, six category names and a count of 2 for each category. The
    // records follow, 193 bytes each.
    std::string bytes =
        MakeHeader("Good", {"Alpha", "Beta", "Gamma", "Delta", "Epsilon", "Zeta"}, {2, 2, 2, 2, 2, 2}).bytes;
    for (int n = 0; n < 12; ++n) {
        const std::string q = "Question " + std::to_string(n) + "?";
        // Odd records are true-or-false: right is True when n % 4 == 1, so records 1, 5 and 9 are
        // True and 3, 7 and 11 are False. Even records are multiple choice, with the right answer
        // given first.
        bytes += n % 2 ? MakeTrueFalseQuestion(q, n % 4 == 1).bytes
                       : MakeQuestion({q, {"Right", "Wrong one", "Wrong two", "Wrong three"}}).bytes;
    }
    // This gives 288 + 12 × 193 = 2604 bytes, the size that the "one byte short" case counts on.
    return bytes;
}

// The fields are the name, present, readable, width and height. 192 × 192 is the size below which
// a warning is given.
SheetInfo GoodSheet() { return {"GOOD.BMP", true, true, 192, 192}; }

// Replaces the field of record n at the given offset within the record.
void SetField(std::string& bytes, int n, std::size_t offset, std::size_t width, const std::string& text) {
    // PadRight fills the whole fixed-width field, so text shorter than the old field leaves no old
    // bytes behind.
    bytes.replace(RecordOffset(n) + offset, width, PadRight(text, width));
}
// A record has a reserved byte 0, the 72-byte question at 1, and then 30-byte answers at 73, 103,
// 133 and 163.
constexpr std::size_t kQ = 1, kA1 = 73, kA2 = 103, kA3 = 133;

// Each case breaks one thing in a good file and names the diagnostic it must produce, at its
// record and category.
struct BrokenCase {
    const char* name;
    std::function<void(std::string&, SheetInfo&)> breakIt;
    Severity severity;
    int record;     // -1: none
    int category;   // -1: none
    const char* message;
};

// The arguments are the file name, the bytes, the sheet, an optional second sheet and optional
// source line numbers. Another test passes a sixth argument, a minimum number of questions per
// category.
Diagnostics Check(const std::string& bytes, const SheetInfo& sheet) {
    Diagnostics d;
    CheckGameSetFile({"GOOD.RWQ", bytes, sheet, std::nullopt, nullptr}, d);
    return d;
}

TEST(GameSetCheck, AGoodFileHasNothingToReport) {
    const Diagnostics d = Check(GoodFile(), GoodSheet());
    // The streamed message is built only when the check fails, so front() is read only when there
    // is an item.
    EXPECT_TRUE(d.items.empty()) << FormatDiagnostic(d.items.front());
}

TEST(GameSetCheck, EveryBrokenFileReportsItsProblemAtItsRecord) {
    // The count of category c is at header byte 220 + 3 × (c − 1): 226 is category 3 and 235 is
    // category 6. Record n belongs to category n / 2 + 1, so record 4 is in category 3. Byte 129
    // has no Windows-1252 character. " RIGHT" matches "Right" when case and leading spaces are
    // ignored. "question 2?  " repeats record 2 with a different case and with trailing spaces.
    // Header bytes 238 to 287 are reserved.
    const std::vector<BrokenCase> cases = {
        {"short header", [](std::string& b, SheetInfo&) { b.resize(287); }, Severity::Error, -1, -1,
         "shorter than the 288-byte header"},
        {"count of zero", [](std::string& b, SheetInfo&) { b.replace(226, 3, "0  "); }, Severity::Error, -1, 3,
         "the count reads 0"},
        {"count of spaces", [](std::string& b, SheetInfo&) { b.replace(235, 3, "   "); }, Severity::Error, -1, 6,
         "the count reads 0"},
        {"file one byte short", [](std::string& b, SheetInfo&) { b.pop_back(); }, Severity::Error, -1, -1,
         "need 2604 bytes"},
        {"missing sheet", [](std::string&, SheetInfo& s) { s.present = false; }, Severity::Error, -1, -1,
         "GOOD.BMP is missing"},
        {"unreadable sheet", [](std::string&, SheetInfo& s) { s.readable = false; }, Severity::Error, -1, -1,
         "cannot be read"},
        {"small sheet", [](std::string&, SheetInfo& s) { s.height = 191; }, Severity::Warning, -1, -1,
         "smaller than 192 x 192; the game shows the symbols it lacks white"},
        {"undefined byte", [](std::string& b, SheetInfo&) { SetField(b, 4, kQ, 72, "Caf\x81?"); }, Severity::Error, 4, 3,
         "byte 129, which has no character"},
        {"control character", [](std::string& b, SheetInfo&) { SetField(b, 6, kA2, 30, "Wrong\tone"); },
         Severity::Error, 6, 4, "control character 9"},
        {"title with undefined byte", [](std::string& b, SheetInfo&) { b[3] = '\x9D'; }, Severity::Error, -1, -1,
         "byte 157"},
        {"true-or-false answer Yes", [](std::string& b, SheetInfo&) { SetField(b, 3, kA1, 30, "Yes"); },
         Severity::Error, 3, 2, "no answer can be right"},
        {"true-or-false answer in lower case", [](std::string& b, SheetInfo&) { SetField(b, 5, kA1, 30, "true"); },
         Severity::Error, 5, 3, "letter for letter"},
        {"true-or-false answer with a leading space", [](std::string& b, SheetInfo&) { SetField(b, 7, kA1, 30, " True"); },
         Severity::Warning, 7, 4, "starts with spaces"},
        {"true-or-false with stored wrong answers", [](std::string& b, SheetInfo&) { SetField(b, 9, kA2, 30, "False"); },
         Severity::Warning, 9, 5, "never shows"},
        {"two answers read the same", [](std::string& b, SheetInfo&) { SetField(b, 10, kA3, 30, " RIGHT"); },
         Severity::Error, 10, 6, "the right answer and wrong answer 2 read the same"},
        {"answers differ only in spaces", [](std::string& b, SheetInfo&) { SetField(b, 8, kA3, 30, "Wrongone"); },
         Severity::Warning, 8, 5, "differ only in spaces"},
        {"empty right answer", [](std::string& b, SheetInfo&) { SetField(b, 2, kA1, 30, ""); }, Severity::Error, 2, 2,
         "the right answer is empty"},
        {"empty question", [](std::string& b, SheetInfo&) { SetField(b, 0, kQ, 72, ""); }, Severity::Error, 0, 1,
         "the question is empty"},
        {"repeated question", [](std::string& b, SheetInfo&) { SetField(b, 11, kQ, 72, "question 2?  "); },
         Severity::Warning, 11, 6, "repeats record 2"},
        {"reserved record byte", [](std::string& b, SheetInfo&) { b[RecordOffset(1)] = 'x'; }, Severity::Warning, 1, 1,
         "reserved first byte"},
        {"reserved header bytes", [](std::string& b, SheetInfo&) { b[287] = 'x'; }, Severity::Warning, -1, -1,
         "reserved bytes 238 to 287"},
        {"bytes after the records", [](std::string& b, SheetInfo&) { b += "\r\n"; }, Severity::Warning, -1, -1,
         "2 bytes follow the last record"},
    };
    // Every case starts again from a fresh good file and sheet.
    for (const BrokenCase& c : cases) {
        std::string bytes = GoodFile();
        SheetInfo sheet = GoodSheet();
        c.breakIt(bytes, sheet);
        const Diagnostics d = Check(bytes, sheet);
        // The expected diagnostic is searched for by its message, because warnings from the same
        // break may come before it.
        const auto it = std::find_if(d.items.begin(), d.items.end(),
                                     [&](const Diagnostic& x) { return x.message.find(c.message) != std::string::npos; });
        ASSERT_NE(it, d.items.end()) << c.name << ": " << (d.items.empty() ? "nothing" : FormatDiagnostic(d.items[0]));
        const Diagnostic& item = *it;
        // Nothing else is an error.
        EXPECT_EQ(d.Count(Severity::Error), c.severity == Severity::Error ? 1 : 0) << c.name;
        EXPECT_EQ(item.severity, c.severity) << c.name;
        EXPECT_EQ(item.record, c.record) << c.name;
        EXPECT_EQ(item.category, c.category) << c.name;
        EXPECT_NE(item.message.find(c.message), std::string::npos) << c.name << ": " << item.message;
    }
}

TEST(GameSetCheck, ReportsEveryProblemNotOnlyTheFirst) {
    std::string bytes = GoodFile();
    // These break the counts of category 1 (at 220) and category 4 (at 229). Both must be
    // reported.
    bytes.replace(220, 3, "0  ");
    bytes.replace(229, 3, "-2 ");
    // Record 1 is true-or-false, so "Maybe" is one more error. With the missing sheet, that makes
    // at least three errors in all.
    SetField(bytes, 1, kA1, 30, "Maybe");
    SheetInfo sheet = GoodSheet();
    sheet.present = false;
    const Diagnostics d = Check(bytes, sheet);
    int countErrors = 0;
    for (const auto& item : d.items)
        if (item.message.find("the count reads") != std::string::npos) ++countErrors;
    EXPECT_EQ(countErrors, 2);
    EXPECT_GE(d.Count(Severity::Error), 3);
}

TEST(GameSetCheck, TheGameAndTheCheckAgreeOnWhichFilesAreLeftOut) {
    const std::string good = GoodFile();
    // The files are a good file, a header cut to 287 bytes, a file one byte short, and category 4
    // counts of spaces and of "1 0".
    const std::vector<std::string> files = {good, good.substr(0, 287), good.substr(0, good.size() - 1),
                                            std::string(good).replace(229, 3, "   "),
                                            std::string(good).replace(229, 3, "1 0")};
    for (const std::string& bytes : files) {
        // A header is built only when there are at least 288 bytes. GameSetFileProblem then judges
        // from that header and the size alone.
        const auto header = bytes.size() >= 288 ? std::optional<GameSetHeader>(GameSetHeader{bytes.substr(0, 288)})
                                                : std::nullopt;
        const bool leftOut = GameSetFileProblem(header, bytes.size()).has_value();
        // The full check must report errors exactly when GameSetFileProblem reports a problem.
        EXPECT_EQ(Check(bytes, GoodSheet()).HasErrors(), leftOut) << bytes.size();
    }
}

TEST(GameSetCheck, SourceLinesAreNamedWhenKnown) {
    std::string bytes = GoodFile();
    SetField(bytes, 3, kA1, 30, "Yes");
    std::vector<int> lines(12);
    for (int n = 0; n < 12; ++n) lines[n] = 10 + 5 * n;
    Diagnostics d;
    CheckGameSetFile({"good.txt", bytes, std::nullopt, std::nullopt, &lines}, d);
    ASSERT_EQ(d.items.size(), 1u);
    EXPECT_EQ(d.items[0].line, 25);
    // The diagnostic must begin with the file, the line, the severity, the record and the quoted
    // category name, in that order.
    EXPECT_EQ(FormatDiagnostic(d.items[0]).rfind("good.txt:25: error: record 3 (category 2 \"Beta\"): ", 0), 0u)
        << FormatDiagnostic(d.items[0]);
}

TEST(GameSetCheck, AFewQuestionsInACategoryWarnWhenAMinimumIsAsked) {
    Diagnostics d;
    // A minimum of 3 questions is asked for, and each of the six categories holds 2. That gives
    // one warning per category and no errors.
    CheckGameSetFile({"GOOD.RWQ", GoodFile(), std::nullopt, std::nullopt, nullptr, 3}, d);
    EXPECT_EQ(d.Count(Severity::Warning), 6);
    EXPECT_EQ(d.Count(Severity::Error), 0);
}

TEST(GameSetCheck, ASmallSheetThatCannotServeIsAWarning) {
    Diagnostics d;
    // A second sheet of 64 × 96 that is present but too small gives one warning. The same sheet
    // absent gives nothing.
    CheckGameSetFile({"GOOD.RWQ", GoodFile(), GoodSheet(), SheetInfo{"GOODB.BMP", true, true, 64, 96}, nullptr}, d);
    ASSERT_EQ(d.items.size(), 1u);
    EXPECT_EQ(d.items[0].severity, Severity::Warning);
    Diagnostics none;
    CheckGameSetFile({"GOOD.RWQ", GoodFile(), GoodSheet(), SheetInfo{"GOODB.BMP", false, false, 0, 0}, nullptr}, none);
    EXPECT_TRUE(none.items.empty());
}

}  // namespace
}  // namespace reelwit
