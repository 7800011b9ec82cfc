// SPDX-License-Identifier: GPL-3.0-or-later
// The game-set source form: packing into .RWQ bytes and back, without losing
// or cutting anything.
#include <gtest/gtest.h>

#include "gameset/core/gameset_source.h"
#include "gameset/core/rwq_file.h"
#include "platform/core/number_text.h"

namespace reelwit {
namespace {

// Six categories; the first holds the questions that test the tricky text.
const char* const kSource =
    "# a comment\n"
    "title: Caf\xC3\xA9 & \"Quiz\"\n"
    "symbols: history\n"
    "\n"
    "category: Pr\xC3\xA9sident & Co\n"
    "q: Which coin is worth 100 cents \xE2\x82\xAC?\n"
    "a: One euro\n"
    "w:   \"Two\"  \n"
    "w: \"  A leading space\"\n"
    "w: \"\"quoted\"\"\n"
    "q: The sun is a star.\n"
    "tf: True\n"
    "category: B\n"
    "q: Q B\n"
    "tf: False\n"
    "category: C\n"
    "q: Q C\n"
    "a: 1\n"
    "w: 2\n"
    "w: 3\n"
    "w: 4\n"
    "category: D\n"
    "q: Q D\n"
    "tf: True\n"
    "category: E\n"
    "q: Q E\n"
    "tf: True\n"
    "category: F\n"
    "q: Q F\n"
    "tf: False\n";

// Runs the tool's two steps, parsing and then packing, and gathers both steps' diagnostics in d. A
// failed pack yields an empty string. When lines is given, it receives the source line of each
// packed question's q: line.
std::string PackText(std::string_view text, Diagnostics& d, std::vector<int>* lines = nullptr) {
    const GameSetSource source = ParseGameSetSource(text, "test.txt", d);
    return PackGameSet(source, "test.txt", d, lines).value_or("");
}

// Expects a 288-byte header with a 40-byte title and 30-byte category names, then one 193-byte
// record per question. All text is in Windows-1252 and padded with spaces, so é is stored as 0xE9
// and € as 0x80.
TEST(GameSetSource, PacksIntoWindows1252FieldsPaddedWithSpaces) {
    Diagnostics d;
    std::vector<int> lines;
    const std::string bytes = PackText(kSource, d, &lines);
    ASSERT_FALSE(d.HasErrors()) << FormatDiagnostic(d.items.front());
    // kSource holds seven questions, so the bytes end where an eighth record would start.
    ASSERT_EQ(bytes.size(), RecordOffset(7));
    const GameSetHeader header{bytes.substr(0, 288)};
    EXPECT_EQ(header.Title(), PadRight("Caf\xE9 & \"Quiz\"", 40));
    EXPECT_EQ(header.CategoryName(0), PadRight("Pr\xE9sident & Co", 30));
    // Six three-byte counts start at byte 220, left-aligned: the first category holds two
    // questions and the rest one each. The 50 bytes after them stay spaces.
    EXPECT_EQ(header.bytes.substr(220, 18), "2  1  1  1  1  1  ");
    EXPECT_EQ(header.bytes.substr(238), std::string(50, ' '));

    const QuestionRecord mc{bytes.substr(RecordOffset(0), 193)};
    // The record's first byte is left a space, and unpacking warns when it holds anything else.
    EXPECT_EQ(mc.bytes[0], ' ');
    EXPECT_EQ(mc.QuestionText(), PadRight("Which coin is worth 100 cents \x80?", 72));
    EXPECT_EQ(mc.Answer(1), PadRight("One euro", 30));
    EXPECT_EQ(mc.Answer(2), PadRight("Two", 30));                // spaces round a value dropped, quotes taken off
    EXPECT_EQ(mc.Answer(3), PadRight("  A leading space", 30));  // quotes keep them
    EXPECT_EQ(mc.Answer(4), PadRight("\"quoted\"", 30));         // one pair of quotes taken off

    const QuestionRecord tf{bytes.substr(RecordOffset(1), 193)};
    // A tf: question stores its answer as the first answer and leaves the second blank.
    EXPECT_TRUE(tf.IsTrueFalse());
    EXPECT_EQ(tf.Answer(1), PadRight("True", 30));
    EXPECT_EQ(tf.Answer(2), std::string(30, ' '));
    // One entry per record, in packing order, each the source line of its q: line: 6 and 11 for
    // the first category, then 14, 17, 23, 26 and 29.
    EXPECT_EQ(lines, (std::vector<int>{6, 11, 14, 17, 23, 26, 29}));
}

// Bytes the packer wrote must unpack with no diagnostics at all, not even warnings. The written
// source must then pack back to the same bytes, quoted and spaced answers included.
TEST(GameSetSource, UnpackThenPackGivesTheSameBytes) {
    Diagnostics d;
    const std::string bytes = PackText(kSource, d);
    ASSERT_FALSE(d.HasErrors());
    const auto unpacked = UnpackGameSet(bytes, "test.RWQ", d);
    ASSERT_TRUE(unpacked);
    EXPECT_TRUE(d.items.empty());
    const std::string text = WriteGameSetSource(*unpacked, "unpacked");
    EXPECT_EQ(PackText(text, d), bytes) << text;
    EXPECT_FALSE(d.HasErrors());
}

TEST(GameSetSource, RecordsTheGameReadsDifferentlyFromTfSurviveTheRoundTrip) {
    // Stored forms that "tf:" cannot express are written as a: and w: lines.
    const std::array<std::string, 6> names = {"A", "B", "C", "D", "E", "F"};
    // These hand-built records hold forms a tf: line would not produce: lower-case text, answers
    // past the second, and empty wrong answers. Their seven records match the counts 2 + 1 + 1 + 1
    // + 1 + 1.
    std::string bytes = MakeHeader("Foreign", names, {2, 1, 1, 1, 1, 1}).bytes;
    bytes += MakeQuestion({"Stored answers the panel never shows", {"True", "Yes", "T/F", "No"}}).bytes;
    bytes += MakeQuestion({"Lower-case answer", {"true", "", "T/F", ""}}).bytes;
    bytes += MakeQuestion({"Empty wrong answers", {"Right", "", "", ""}}).bytes;
    // Alternates True and False, so both stored forms of the true/false record appear.
    for (int i = 0; i < 4; ++i) bytes += MakeTrueFalseQuestion("Q" + std::to_string(i), i % 2 == 0).bytes;
    Diagnostics d;
    const auto source = UnpackGameSet(bytes, "F.RWQ", d);
    ASSERT_TRUE(source);
    const std::string text = WriteGameSetSource(*source);
    // An empty wrong answer has to be written in quotes to be read back as empty.
    EXPECT_NE(text.find("w: \"\"\n"), std::string::npos) << text;
    EXPECT_EQ(PackText(text, d), bytes) << text;
    EXPECT_TRUE(d.items.empty()) << FormatDiagnostic(d.items.front());
}

// Each oddity here is only a warning: the source is still produced, and every oddity is named in
// the diagnostics.
TEST(GameSetSource, UnpackWarnsOfWhatPackingWouldWriteDifferently) {
    const std::array<std::string, 6> names = {"A", "B", "C", "D", "E", "F"};
    GameSetHeader header = MakeHeader("T", names, {1, 1, 1, 1, 1, 1});
    // Bytes 223 to 225 hold the second category's count; " 1 " is centred, where packing writes "1
    // ".
    header.bytes.replace(223, 3, " 1 ");     // a count in another form
    header.bytes.replace(260, 4, "NOTE");    // reserved bytes used
    std::string bytes = header.bytes;
    // 0x81 has no character in Windows-1252, and the unpacked question is expected to read it as
    // "?".
    QuestionRecord odd = MakeTrueFalseQuestion("Bad \x81 byte", true);
    odd.bytes[0] = '*';
    bytes += odd.bytes;
    for (int i = 0; i < 5; ++i) bytes += MakeTrueFalseQuestion("Q" + std::to_string(i), true).bytes;
    // Four bytes follow the sixth record, and the header's six counts of 1 call for exactly six
    // records.
    bytes += "junk";
    Diagnostics d;
    const auto source = UnpackGameSet(bytes, "F.RWQ", d);
    ASSERT_TRUE(source);
    EXPECT_FALSE(d.HasErrors());
    std::string all;
    for (const auto& item : d.items) all += FormatDiagnostic(item) + "\n";
    for (const char* expected : {"count of category 2", "reserved bytes 238 to 287", "record 0: its reserved first byte",
                                 "byte 129", "4 bytes follow the last record"})
        EXPECT_NE(all.find(expected), std::string::npos) << expected << "\n" << all;
    EXPECT_EQ(source->categories[0].questions[0].question, "Bad ? byte");
}

// Each bad value replaces the four characters of "a: 1" and must yield exactly one diagnostic on
// that line, whichever step finds it. Columns count characters from 1, so in "a: tab<tab>here" the
// tab is column 7.
TEST(GameSetSource, PackRefusesFieldsThatDoNotFitAndNamesTheLine) {
    struct Case {
        const char* replace;  // replaces "a: 1" of category C (line 18)
        const char* message;
    };
    const Case cases[] = {
        {"a: 1234567890123456789012345678901", "the right answer is 31 characters long; its field holds 30"},
        {"a: \xE2\x9C\x93 tick", "\"\xE2\x9C\x93\" U+2713 at column 4, which Windows-1252 cannot hold"},
        {"a: tab\there", "the control character U+0009 (a tab) at column 7"},
        {"a: \xC3(", "the byte 0xC3 at column 4, which is not UTF-8"},
    };
    for (const Case& c : cases) {
        std::string text = kSource;
        text.replace(text.find("a: 1\n"), 4, c.replace);
        Diagnostics d;
        const GameSetSource source = ParseGameSetSource(text, "s.txt", d);
        const auto bytes = PackGameSet(source, "s.txt", d);
        // Parsing refuses text it cannot encode, and packing refuses values too long for their
        // field, so either a missing result or an error passes.
        EXPECT_TRUE(!bytes || d.HasErrors()) << c.replace;  // reading or packing refuses it
        ASSERT_EQ(d.items.size(), 1u) << c.replace;
        EXPECT_EQ(d.items.front().line, 18) << c.replace;
        EXPECT_NE(d.items.front().message.find(c.message), std::string::npos) << d.items.front().message;
    }
}

// A character the game cannot show is named once, with its column, and the
// rest of its line still counts: no knock-on errors about the question.
TEST(GameSetSource, UnstorableCharactersAreNamedOnceWithTheirColumn) {
    struct Case {
        const char* name;
        const char* line;  // replaces "q: Q C" (line 17)
        const char* message;
    };
    // Columns count characters, not bytes. "q: " plus "Area of a circle of radius r: " is 33
    // characters, so π is column 34; ² exists in Windows-1252 and is not named. In the last case,
    // two spaces and "q: " put π at column 6, and √ lands at column 11 although π takes two bytes.
    const Case cases[] = {
        {"greek letter", "q: Area of a circle of radius r: \xCF\x80 r\xC2\xB2?",
         "\"\xCF\x80\" U+03C0 at column 34, which Windows-1252 cannot hold"},
        {"emoji beyond the basic plane", "q: Pizza \xF0\x9F\x8D\x95?", "U+01F355 at column 10"},
        {"Windows-1252 byte in a UTF-8 file", "q: Caf\xE9 au lait?",
         "the byte 0xE9 at column 7, which is not UTF-8 (save the file as UTF-8 text)"},
        {"two in one line", "  q: \xCF\x80 or \xE2\x88\x9A?",
         "\"\xCF\x80\" U+03C0 at column 6, which Windows-1252 cannot hold; \"\xE2\x88\x9A\" U+221A at column 11"},
    };
    for (const Case& c : cases) {
        std::string text = kSource;
        text.replace(text.find("q: Q C"), 6, c.line);
        Diagnostics d;
        PackText(text, d);
        // Exactly one diagnostic is expected, because the rest of the question is still read and
        // no count errors follow.
        ASSERT_EQ(d.items.size(), 1u) << c.name << "\n" << FormatDiagnostic(d.items.back());
        EXPECT_EQ(d.items[0].line, 17) << c.name;
        EXPECT_NE(d.items[0].message.find(c.message), std::string::npos) << c.name << "\n" << d.items[0].message;
    }
}

TEST(GameSetSource, ParseReportsMalformedQuestionsWithTheirLines) {
    struct Case {
        const char* text;
        int line;
        const char* message;
    };
    const Case cases[] = {
        {"title: T\nsymbols: x\ncategory: A\nq: one\na: r\nw: 1\nw: 2\n", 4, "1 a: and 2 w: lines"},
        {"title: T\nsymbols: x\ncategory: A\nq: one\ntf: Yes\n", 5, "tf: must read True or False"},
        {"title: T\nsymbols: x\ncategory: A\nq: one\ntf: True\na: x\n", 4, "has a: or w: lines too"},
        {"title: T\nsymbols: x\nq: one\ntf: True\n", 3, "before the first category"},
        {"title: T\nsymbols: x\nanswer: one\n", 3, "unknown key \"answer:\""},
        {"title: T\nsymbols: x\njust text\n", 3, "has no \"key:\""},
        {"title: T\ncategory: A\n", 0, "no symbols:"},
        {"title: T\nsymbols: x\na: orphan\n", 3, "without a q: line"},
        {"title: T\nsymbols: x\ncategory: A\nlevel: hard\n", 4, "level: line without a q: line"},
        {"title: T\nsymbols: x\ncategory: A\nq: one\nlevel: tricky\ntf: True\n", 5, "easy, medium or hard"},
        {"title: T\nsymbols: x\ncategory: A\nq: one\nlevel: easy\nlevel: hard\ntf: True\n", 6, "a second level:"},
        {"title: T\nsymbols: x\ncategory: A\n# lint-ok: dated\nq: one\ntf: True\n", 4, "# lint-ok: line without a q: line"},
        {"title: T\nsymbols: x\ncategory: A\nq: one\n# lint-ok: ,\ntf: True\n", 5, "names no lint rule"},
    };
    for (const Case& c : cases) {
        Diagnostics d;
        ParseGameSetSource(c.text, "s.txt", d);
        ASSERT_FALSE(d.items.empty()) << c.text;
        EXPECT_EQ(d.items.front().line, c.line) << c.text;
        EXPECT_NE(d.items.front().message.find(c.message), std::string::npos) << d.items.front().message;
    }
}

// Cutting from "category: F" onward leaves five categories. Cutting from "q: Q F" onward keeps
// category F but leaves it empty. Packing refuses both.
TEST(GameSetSource, PackNeedsSixCategoriesOfOneToNineHundredNinetyNine) {
    Diagnostics d;
    std::string text = kSource;
    text.erase(text.find("category: F"));
    PackText(text, d);
    ASSERT_TRUE(d.HasErrors());
    EXPECT_NE(d.items.front().message.find("5 categories"), std::string::npos);

    Diagnostics empty;
    text = kSource;
    text.erase(text.find("q: Q F"));
    PackText(text, empty);
    ASSERT_TRUE(empty.HasErrors());
    EXPECT_NE(empty.items.front().message.find("has 0 questions"), std::string::npos);
}

// The level survives parsing and writing, where it follows its q: line, yet the packed bytes equal
// those of the source without it. d is reused, so packing the levelled text must add no error
// either.
TEST(GameSetSource, LevelIsReadAndWrittenButNeverPacked) {
    std::string levelled = kSource;
    levelled.replace(levelled.find("q: Q C"), 6, "q: Q C\nlevel: hard");
    Diagnostics d;
    const GameSetSource source = ParseGameSetSource(levelled, "s.txt", d);
    ASSERT_FALSE(d.HasErrors());
    EXPECT_EQ(source.categories[2].questions[0].level, QuestionLevel::Hard);
    EXPECT_NE(WriteGameSetSource(source).find("q: Q C\nlevel: hard\n"), std::string::npos);

    Diagnostics plain;
    EXPECT_EQ(PackText(levelled, d), PackText(kSource, plain));
    EXPECT_FALSE(d.HasErrors());
}

// "# lint-ok:" is a comment to everything but the lint: a question keeps the
// rules its author accepted, through writing the source again.
TEST(GameSetSource, LintAcceptanceBelongsToItsQuestion) {
    std::string marked = kSource;
    // "#lint-ok:" is recognised without a space after "#". Its names are split on commas with the
    // surrounding spaces trimmed, and the ordinary comment that follows adds nothing.
    marked.replace(marked.find("q: Q C"), 6, "q: Q C\n#lint-ok: dated,  qualifier\n# an ordinary comment");
    Diagnostics d;
    const GameSetSource source = ParseGameSetSource(marked, "s.txt", d);
    ASSERT_FALSE(d.HasErrors());
    const std::vector<std::string> accepted = {"dated", "qualifier"};
    EXPECT_EQ(source.categories[2].questions[0].lintAccepted, accepted);
    // Only the question the lint-ok line follows receives the names.
    EXPECT_TRUE(source.categories[1].questions[0].lintAccepted.empty());
    EXPECT_NE(WriteGameSetSource(source).find("q: Q C\n"), std::string::npos);
    // Writing sets the spacing to "# lint-ok: " before the names and ", " between them.
    EXPECT_NE(WriteGameSetSource(source).find("# lint-ok: dated, qualifier\n"), std::string::npos);

    Diagnostics plain;
    // Accepted lint rules never reach the packed bytes.
    EXPECT_EQ(PackText(marked, d), PackText(kSource, plain));
}

}  // namespace
}  // namespace reelwit
