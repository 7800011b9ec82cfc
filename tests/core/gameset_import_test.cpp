// SPDX-License-Identifier: GPL-3.0-or-later
// Importing question banks: decoded text, chosen categories, bad records
// reported with their file and line and skipped, the rest kept.
#include <gtest/gtest.h>

#include "gameset/core/gameset_import.h"
#include "gameset/core/gameset_source.h"
#include "gameset/core/rwq_file.h"
#include "platform/core/win1252.h"

namespace reelwit {
namespace {

TEST(HtmlEntities, NamedAndNumericReferencesAreDecoded) {
    // Named, decimal and hex references all decode to UTF-8.
    const std::pair<const char*, const char*> cases[] = {
        {"&quot;Hamlet&quot; by Shakespeare", "\"Hamlet\" by Shakespeare"},
        {"Don&#039;t &amp; won&#x27;t", "Don't & won't"},
        {"Pok&eacute;mon &Uuml;ber &ntilde;", "Pok\xC3\xA9mon \xC3\x9C" "ber \xC3\xB1"},
        {"&ldquo;x&rdquo; &hellip; &euro;5", "\xE2\x80\x9Cx\xE2\x80\x9D \xE2\x80\xA6 \xE2\x82\xAC" "5"},
        {"&#960; &#x1F600;", "\xCF\x80 \xF0\x9F\x98\x80"},
        {"AT&T &nosuch; & &#; &#xZZ; &amp", "AT&T &nosuch; & &#; &#xZZ; &amp"},  // left as they are
        {"&amp;quot;", "&quot;"},  // decoded once only
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(DecodeHtmlEntities(in), out) << in;
}

// An Open Trivia DB answer: seven categories, one of them rare.
std::string OpenTdbAnswer() {
    std::string json = "{\"response_code\":0,\"results\":[\n";
    const char* const categories[] = {"Science: Computers", "History", "Geography", "Sports", "Art",
                                      "Entertainment: Japanese Anime &amp; Manga"};
    int n = 0;
    for (int round = 0; round < 3; ++round)
        for (const char* c : categories) {
            // The ",\n" separator goes before every record but the first, which keeps one record
            // per line.
            json += std::string(n ? ",\n" : "") + "{\"type\":\"multiple\",\"difficulty\":\"easy\",\"category\":\"" +
                    c + "\",\"question\":\"Question &quot;" + std::to_string(n) +
                    "&quot; isn&#039;t caf&eacute;?\",\"correct_answer\":\"Right &amp; true\","
                    "\"incorrect_answers\":[\"W\\u00e9 1\",\"W 2\",\"W 3\"]}";
            ++n;
        }
    json += ",\n{\"type\":\"boolean\",\"difficulty\":\"hard\",\"category\":\"History\",\"question\":\"The sky is blue.\","
            "\"correct_answer\":\"True\",\"incorrect_answers\":[\"False\"]}";
    json += ",\n{\"type\":\"multiple\",\"difficulty\":\"hard\",\"category\":\"Rare\",\"question\":\"Rare one\","
            "\"correct_answer\":\"a\",\"incorrect_answers\":[\"b\",\"c\",\"d\"]}";
    // Bad records: lines 22, 23 and 24.
    json += ",\n{\"type\":\"multiple\",\"difficulty\":\"hard\",\"category\":\"History\",\"question\":\"" +
            std::string(80, 'x') + "\",\"correct_answer\":\"a\",\"incorrect_answers\":[\"b\",\"c\",\"d\"]}";
    json += ",\n{\"type\":\"multiple\",\"difficulty\":\"hard\",\"category\":\"History\",\"question\":\"Kanji \\u6f22?\","
            "\"correct_answer\":\"a\",\"incorrect_answers\":[\"b\",\"c\",\"d\"]}";
    // A boolean record whose answer is neither True nor False.
    json += ",\n{\"type\":\"boolean\",\"difficulty\":\"hard\",\"category\":\"History\",\"question\":\"Odd one\","
            "\"correct_answer\":\"Yes\",\"incorrect_answers\":[\"No\"]}";
    return json + "\n]}";
}

// Returns the first diagnostic at the given line, or null when there is none.
const Diagnostic* Find(const Diagnostics& d, int line) {
    for (const auto& item : d.items)
        if (item.line == line) return &item;
    return nullptr;
}

TEST(OpenTriviaImport, DecodesTextAndChoosesTheSixCommonestCategories) {
    Diagnostics d;
    const auto questions = ReadOpenTriviaJson(OpenTdbAnswer(), "bank.json", d);
    EXPECT_FALSE(d.HasErrors());
    // The reader keeps all 23 records: 18 + 1 + 1 good ones and the 3 bad ones. The bad ones are
    // still there, and their diagnostics are only looked for after the build below.
    ASSERT_EQ(questions.size(), 23u);
    EXPECT_EQ(questions[0].question, "Question \"0\" isn't caf\xC3\xA9?");
    EXPECT_EQ(questions[0].right, "Right & true");
    EXPECT_EQ(questions[0].wrong[0], "W\xC3\xA9 1");
    EXPECT_EQ(questions[0].line, 2);
    EXPECT_TRUE(questions[18].trueFalse);

    ImportOptions options;
    options.title = "Imported";
    // History has 4 usable questions and the other five have 3 each. Rare, with 1, is the one left
    // out.
    const auto source = BuildImportedSource(questions, options, d);
    ASSERT_TRUE(source);
    ASSERT_EQ(source->categories.size(), 6u);
    // Science: Computers takes place 1 ahead of History, which has more questions, so places are
    // not ordered by count.
    EXPECT_EQ(source->categories[0].name, "Science: Computers");
    // The full name is 37 characters. Dropping the "Entertainment: " group before the colon brings
    // it within 30.
    EXPECT_EQ(source->categories[5].name, "Japanese Anime & Manga");  // its group dropped to fit 30
    EXPECT_EQ(source->categories[1].questions.size(), 4u);           // History: 3 + the true-or-false one
    // A true-or-false question is stored with its right answer first, an empty slot, "T/F", and
    // another empty slot.
    EXPECT_EQ(source->categories[1].questions[3].answers, (std::array<std::string, 4>{"True", "", "T/F", ""}));
    for (int line : {22, 23, 24}) {
        const Diagnostic* bad = Find(d, line);
        ASSERT_TRUE(bad) << line;
        EXPECT_EQ(bad->file, "bank.json");
        EXPECT_NE(bad->message.find("skipped"), std::string::npos) << bad->message;
    }
    EXPECT_NE(Find(d, 22)->message.find("80 characters"), std::string::npos);
    EXPECT_NE(Find(d, 23)->message.find("Windows-1252"), std::string::npos);
    EXPECT_NE(Find(d, 24)->message.find("not True or False"), std::string::npos);
}

TEST(OpenTriviaImport, MappedCategoriesTakeTheirPlacesAndNames) {
    Diagnostics d;
    const auto questions = ReadOpenTriviaJson(OpenTdbAnswer(), "bank.json", d);
    ImportOptions options;
    options.title = "Mapped";
    // The map is keyed by decoded names ("&", not "&amp;"). Two names mapped to the same place
    // merge: History 4 + Geography 3 = 7 in place 2.
    options.categoryPlace = {{"Rare", 1}, {"History", 2}, {"Geography", 2}, {"Sports", 3},
                             {"Art", 4}, {"Science: Computers", 5}, {"Entertainment: Japanese Anime & Manga", 6}};
    // A place name overrides the merged place's name. Place 1, holding Rare alone, keeps that
    // category's name.
    options.placeName = {{2, "People and Places"}};
    const auto source = BuildImportedSource(questions, options, d);
    ASSERT_TRUE(source);
    EXPECT_EQ(source->categories[0].name, "Rare");
    EXPECT_EQ(source->categories[0].questions.size(), 1u);
    EXPECT_EQ(source->categories[1].name, "People and Places");
    EXPECT_EQ(source->categories[1].questions.size(), 7u);
}

TEST(OpenTriviaImport, TooFewCategoriesOrBrokenJsonAreErrors) {
    Diagnostics d;
    ReadOpenTriviaJson("{\"response_code\":0,\n\"results\":[{\"type\":\"multiple\",", "cut.json", d);
    ASSERT_TRUE(d.HasErrors());
    EXPECT_EQ(d.items[0].line, 2);

    Diagnostics few;
    // A bank with a single category cannot fill six places, so the build returns nothing and
    // reports an error.
    const auto questions = ReadOpenTriviaJson(
        "{\"results\":[{\"type\":\"boolean\",\"category\":\"A\",\"question\":\"Q\",\"correct_answer\":\"True\","
        "\"incorrect_answers\":[\"False\"]}]}",
        "few.json", few);
    ImportOptions options;
    options.title = "Few";
    EXPECT_FALSE(BuildImportedSource(questions, options, few));
    EXPECT_TRUE(few.HasErrors());
}

TEST(CsvImport, BadLinesAreReportedAndTheRestKept) {
    const std::string csv =
        "category,question,answer,wrong1,wrong2,wrong3\n"                    // 1
        "A,\"Who wrote \"\"Hamlet\"\", then?\",Shakespeare,Marlowe,Jonson,Kyd\n"  // 2
        "B,Is water wet?,True,T/F,,\n"                                       // 3
        "C,The moon is cheese.,False,,,\n"                                   // 4
        "D,Too few columns,x,y\n"                                            // 5
        "E,\"Commas, inside\",\"a, b\",c,d,e\n"                              // 6
        "F," + std::string(73, 'q') + ",a,b,c,d\n"                           // 7
        "F,Euro sign \xE2\x82\xAC ok?,a,b,c,d\n"                             // 8
        "F,Snowman \xE2\x98\x83?,a,b,c,d\n"                                  // 9
        "\n"                                                                 // 10
        "F,\"Line\nbreak\",a,b,c,d\n"                                        // 11-12
        "F,Same answers,a,A,c,d\n"                                           // 13
        "G,Good one,a,b,c,d\n";                                              // 14
    Diagnostics d;
    const auto questions = ReadQuestionCsv(csv, "bank.csv", d);
    // The reader itself reports the short line and the line break, before any build.
    ASSERT_NE(Find(d, 5), nullptr);
    EXPECT_NE(Find(d, 5)->message.find("4 columns"), std::string::npos);
    ASSERT_NE(Find(d, 11), nullptr);
    EXPECT_NE(Find(d, 11)->message.find("line break"), std::string::npos);
    ImportOptions options;
    options.title = "CSV";
    const auto source = BuildImportedSource(questions, options, d);
    ASSERT_TRUE(source);
    // These lines are found in the diagnostics only after the build.
    for (int line : {7, 9, 13}) EXPECT_NE(Find(d, line), nullptr) << line;
    EXPECT_EQ(source->categories[0].questions[0].question, "Who wrote \"Hamlet\", then?");
    EXPECT_EQ(source->categories[1].questions[0].answers, (std::array<std::string, 4>{"True", "", "T/F", ""}));
    EXPECT_EQ(source->categories[2].questions[0].answers, (std::array<std::string, 4>{"False", "", "T/F", ""}));
    // D's one line was bad, so D takes no place, and the kept categories A, B, C, E, F and G close
    // up.
    EXPECT_EQ(source->categories[3].name, "E");  // D had no good line
    EXPECT_EQ(source->categories[3].questions[0].answers[0], "a, b");
    ASSERT_EQ(source->categories[4].questions.size(), 1u);
    EXPECT_EQ(source->categories[4].questions[0].line, 8);
}

TEST(CsvImport, TheHeaderNamesTheColumnsInAnyOrder) {
    Diagnostics d;
    // Header names match regardless of letter case, surrounding spaces and order. The wrong
    // answers land in their numbered order even though the columns are reversed.
    auto q = ReadQuestionCsv("Question, Answer ,Category,wrong3,wrong2,wrong1\nWhy?,Because,Life,c,b,a\n", "x.csv", d);
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].category, "Life");
    EXPECT_EQ(q[0].wrong, (std::vector<std::string>{"a", "b", "c"}));

    Diagnostics bad;
    EXPECT_TRUE(ReadQuestionCsv("cat,q,a\nx,y,z\n", "bad.csv", bad).empty());
    ASSERT_TRUE(bad.HasErrors());
    EXPECT_EQ(bad.items[0].line, 1);
}

// What a spreadsheet writes: its own code page, and ';' where ',' is the
// decimal sign.
TEST(CsvImport, ReadsSpreadsheetEncodingsAndSeparatorsAndSaysWhatItFound) {
    struct Case {
        const char* name;
        std::string csv;
        const char* note;
    };
    // One question whose last field holds a comma.
    auto with = [](char separator, bool win1252) {
        const char* const header[] = {"category", "question", "answer", "wrong1", "wrong2", "wrong3"};
        const char* const row[] = {"Geograf\xC3\xAD" "a", "Capital of Peru?", "Lima", "Quito", "Bogot\xC3\xA1",
                                   "\"Santiago, Chile\""};
        std::string csv;
        for (const auto* line : {header, row}) {
            for (int k = 0; k < 6; ++k) csv += std::string(k ? 1 : 0, separator) + line[k];
            csv += "\r\n";
        }
        return win1252 ? Utf8ToWin1252(csv) : csv;
    };
    // Each case expects a note, as the first diagnostic, saying which encoding and separator were
    // found. The byte order mark case needs the BOM left out of the first column's name for the
    // category to match.
    const Case cases[] = {
        {"UTF-8, commas", with(',', false), "read as UTF-8 text with columns separated by \",\""},
        {"UTF-8 with a byte order mark", "\xEF\xBB\xBF" + with(',', false), "UTF-8 text with columns separated by \",\""},
        {"Windows-1252, semicolons", with(';', true), "read as Windows-1252 text with columns separated by \";\""},
        {"Windows-1252, tabs", with('\t', true), "read as Windows-1252 text with columns separated by tabs"},
    };
    for (const Case& c : cases) {
        Diagnostics d;
        const auto questions = ReadQuestionCsv(c.csv, "bank.csv", d);
        EXPECT_FALSE(d.HasErrors()) << c.name << "\n" << FormatDiagnostic(d.items.back());
        ASSERT_FALSE(d.items.empty()) << c.name;
        EXPECT_EQ(d.items[0].severity, Severity::Note) << c.name;
        EXPECT_NE(d.items[0].message.find(c.note), std::string::npos) << c.name << "\n" << d.items[0].message;
        ASSERT_EQ(questions.size(), 1u) << c.name;
        // Whatever the file's encoding, the category comes back as UTF-8.
        EXPECT_EQ(questions[0].category, "Geograf\xC3\xAD" "a") << c.name;
        EXPECT_EQ(questions[0].wrong, (std::vector<std::string>{"Quito", "Bogot\xC3\xA1", "Santiago, Chile"})) << c.name;
    }
}

// Messages about choosing categories name the files and the categories they have.
TEST(Import, CategoryMessagesNameTheFileAndItsCategories) {
    // There are nine questions in eight categories: G has two, and Hobbies has one. The fields are
    // file, line, category, question, right answer, wrong answers and the true-or-false flag. The
    // size suffix keeps every question text distinct.
    std::vector<ImportedQuestion> questions;
    for (const char* category : {"A", "B", "C", "D", "E", "F", "G", "G", "Hobbies"})
        questions.push_back({"bank.csv", 2, category, std::string("Q ") + category + std::to_string(questions.size()),
                             "a", {"b", "c", "d"}, false});
    struct Case {
        const char* name;
        std::map<std::string, int> map;
        Severity severity;
        const char* message;
    };
    // An unmatched --map name is an error that lists every category with its count. A map naming
    // only two categories leaves place 3 empty, so unmapped categories do not fill the places. A
    // full map that leaves F and Hobbies out is only a warning.
    const Case cases[] = {
        {"a --map that matches nothing", {{"Histroy", 1}}, Severity::Error,
         "bank.csv: error: no question has the category \"Histroy\" named by --map; the categories are \"A\" (1), "
         "\"B\" (1), \"C\" (1), \"D\" (1), \"E\" (1), \"F\" (1), \"G\" (2), \"Hobbies\" (1)"},
        {"too few places", {{"A", 1}, {"B", 2}}, Severity::Error, "bank.csv: error: no category for place 3 of 6"},
        {"categories left out", {{"A", 1}, {"B", 2}, {"C", 3}, {"D", 4}, {"G", 5}, {"E", 6}}, Severity::Warning,
         "bank.csv: warning: the questions of 2 categories were left out: \"F\" (1), \"Hobbies\" (1); "
         "place them with --map"},
    };
    for (const Case& c : cases) {
        ImportOptions options;
        options.title = "T";
        options.outputName = "OUT.txt";
        // The messages expected here name bank.csv, the questions' file, not OUT.txt.
        options.categoryPlace = c.map;
        Diagnostics d;
        BuildImportedSource(questions, options, d);
        std::string all;
        for (const auto& item : d.items)
            if (item.severity == c.severity) all += FormatDiagnostic(item) + "\n";
        EXPECT_NE(all.find(c.message), std::string::npos) << c.name << "\n" << all;
    }
}

TEST(Import, ImportedTextSurvivesPackingAndUnpacking) {
    Diagnostics d;
    const auto questions = ReadOpenTriviaJson(OpenTdbAnswer(), "bank.json", d);
    ImportOptions options;
    options.title = "Round trip";
    const auto source = BuildImportedSource(questions, options, d);
    ASSERT_TRUE(source);
    // The round trip goes from the source to text, back to a parsed source, then to packed bytes,
    // and finally unpacked.
    const std::string text = WriteGameSetSource(*source);
    Diagnostics again;
    const GameSetSource reread = ParseGameSetSource(text, "x.txt", again);
    const auto bytes = PackGameSet(reread, "x.txt", again);
    ASSERT_TRUE(bytes);
    const auto unpacked = UnpackGameSet(*bytes, "X.RWQ", again);
    ASSERT_TRUE(unpacked);
    // No step of the second pass reports anything, not even a note.
    EXPECT_TRUE(again.items.empty());
    ASSERT_EQ(unpacked->categories.size(), 6u);
    for (int c = 0; c < 6; ++c) {
        EXPECT_EQ(unpacked->categories[c].name, source->categories[c].name);
        ASSERT_EQ(unpacked->categories[c].questions.size(), source->categories[c].questions.size());
        for (std::size_t i = 0; i < source->categories[c].questions.size(); ++i) {
            EXPECT_EQ(unpacked->categories[c].questions[i].question, source->categories[c].questions[i].question);
            EXPECT_EQ(unpacked->categories[c].questions[i].answers, source->categories[c].questions[i].answers);
        }
    }
    // The é, two bytes in UTF-8, comes back unchanged through packing and unpacking.
    EXPECT_EQ(unpacked->categories[0].questions[0].question, "Question \"0\" isn't caf\xC3\xA9?");
}

}  // namespace
}  // namespace reelwit
