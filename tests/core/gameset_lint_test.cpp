// Weak questions: answers given away, facts asked twice, statements that are
// mostly true.
#include <gtest/gtest.h>

#include "gameset/core/gameset_lint.h"

namespace reelwit {
namespace {

std::string Multiple(const char* q, const char* a, const char* w1, const char* w2, const char* w3) {
    return std::string("q: ") + q + "\na: " + a + "\nw: " + w1 + "\nw: " + w2 + "\nw: " + w3 + "\n";
}

std::string Statement(const char* q, bool isTrue) {
    return std::string("q: ") + q + "\ntf: " + (isTrue ? "True" : "False") + "\n";
}

// A set whose first category holds `questions` (starting on line 4) and five
// more categories of one plain question each.
std::vector<std::string> Lint(const std::string& questions) {
    std::string text = "title: T\nsymbols: classic\ncategory: First\n" + questions;
    for (const char* c : {"B", "C", "D", "E", "F"})
        text += std::string("category: ") + c + "\n" + Multiple((std::string("Plain ") + c + "?").c_str(), "x", "y", "z", "v");
    Diagnostics d;
    const GameSetSource source = ParseGameSetSource(text, "set.txt", d);
    EXPECT_FALSE(d.HasErrors());
    LintGameSet(source, "set.txt", d);
    std::vector<std::string> found;
    for (const Diagnostic& item : d.items) found.push_back(FormatDiagnostic(item));
    return found;
}

TEST(GameSetLint, FlagsWeakQuestionsWithTheirLines) {
    struct Case {
        const char* name;
        std::string questions;
        const char* expected;  // the one warning, or "" for none
    };
    const Case cases[] = {
        {"the answer's word is in the question",
         Multiple("What was the 1948-49 operation that flew supplies into West Berlin?", "Berlin Airlift",
                  "Operation Overlord", "Marshall Plan", "Iron Curtain"),
         "set.txt:4: warning: record 0 (category 1 \"First\"): the question gives its answer away: \"berlin\" of the "
         "right answer \"Berlin Airlift\" is in the question and in no wrong answer"},
        {"a plural is the same word",
         Multiple("Which body replaced the League of Nations?", "United Nations", "NATO", "Warsaw Pact", "Comecon"),
         "gives its answer away: \"nation\""},
        {"a wrong answer shares the word", Multiple("Which West Berlin landmark?", "Berlin Wall", "Berlin Zoo", "Louvre", "Prado"), ""},
        {"common words do not count", Multiple("Which of these is the largest?", "The Pacific", "Atlantic", "Indian", "Arctic"), ""},
        {"the same question in other words",
         Multiple("Who was the first Roman emperor?", "Augustus", "Nero", "Caligula", "Tiberius") +
             Multiple("who was the FIRST Roman emperor", "Augustus", "Nero", "Caligula", "Claudius"),
         "set.txt:9: warning: record 1 (category 1 \"First\"): the question reads like the one of line 4"},
        {"the same answer to the same words",
         Multiple("Who reached the South Pole first?", "Roald Amundsen", "Scott", "Peary", "Byrd") +
             Multiple("Who first reached the South Pole, in 1911?", "Roald Amundsen", "Shackleton", "Peary", "Cook"),
         "set.txt:9: warning: record 1 (category 1 \"First\"): the same fact as line 4: both have the right answer"},
        {"the same answer to different facts",
         Multiple("What is the official language of Austria?", "German", "French", "Dutch", "Czech") +
             Multiple("What is the official language of Liechtenstein?", "German", "French", "Italian", "Romansh"),
         ""},
        {"a statement names the answer of another",
         Multiple("Who led the first expedition to reach the South Pole?", "Roald Amundsen", "Scott", "Peary", "Byrd") +
             Statement("Robert Falcon Scott reached the South Pole before Roald Amundsen.", false),
         "set.txt:9: warning: record 1 (category 1 \"First\"): the question names \"Roald Amundsen\", the right answer "
         "of line 4, and both are about \"south\", \"pole\": one gives the other away"},
        {"a one-word answer needs two shared words",
         Multiple("What colour is the disc on the flag of Bangladesh?", "Red", "Green", "Blue", "White") +
             Statement("Japan's flag shows a red sun.", true),
         ""},
    };
    for (const Case& c : cases) {
        const auto found = Lint(c.questions);
        if (*c.expected == '\0') {
            EXPECT_TRUE(found.empty()) << c.name << "\n" << found.front();
            continue;
        }
        ASSERT_EQ(found.size(), 1u) << c.name << (found.empty() ? "" : "\n" + found.front() + "\n" + found.back());
        EXPECT_NE(found[0].find(c.expected), std::string::npos) << c.name << "\n" << found[0];
    }
}

TEST(GameSetLint, TrueOrFalseAnswersAreNearlyHalfTrue) {
    struct Case {
        int trueOnes, falseOnes;
        bool flagged;
    };
    const Case cases[] = {{5, 5, false}, {6, 4, false}, {18, 12, true}, {16, 14, false}, {17, 13, true},
                          {0, 1, false}, {3, 0, true},  {21, 19, false}, {12, 18, true}};
    for (const Case& c : cases) {
        std::string questions;
        for (int k = 0; k < c.trueOnes + c.falseOnes; ++k)
            questions += Statement(("Statement number " + std::to_string(k) + ".").c_str(), k < c.trueOnes);
        const auto found = Lint(questions);
        EXPECT_EQ(!found.empty(), c.flagged) << c.trueOnes << " true, " << c.falseOnes << " false";
        if (c.flagged && !found.empty()) {
            EXPECT_NE(found[0].find("set.txt: warning: " + std::to_string(c.trueOnes) + " of the " +
                                    std::to_string(c.trueOnes + c.falseOnes) + " true-or-false questions are answered True"),
                      std::string::npos)
                << found[0];
        }
    }
}

}  // namespace
}  // namespace reelwit
