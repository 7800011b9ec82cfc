// SPDX-License-Identifier: GPL-3.0-or-later
// Weak questions: answers given away, facts asked twice, dated wording,
// sameness, the spread of levels, statements that are mostly true. The
// examples are questions the shipped sets once held.
#include <gtest/gtest.h>

#include <set>

#include "gameset/core/gameset_lint.h"
#include "gameset/core/lint_wording.h"

namespace reelwit {
namespace {

std::string Multiple(const char* q, const char* a, const char* w1, const char* w2, const char* w3) {
    return std::string("q: ") + q + "\na: " + a + "\nw: " + w1 + "\nw: " + w2 + "\nw: " + w3 + "\n";
}

// Builds a two-line true-or-false record whose "tf:" line carries the answer as "True" or "False".
std::string Statement(const char* q, bool isTrue) {
    return std::string("q: ") + q + "\ntf: " + (isTrue ? "True" : "False") + "\n";
}

// A set whose first category holds `questions` (starting on line 4) and five
// more categories of one plain question each.
GameSetSource Parse(const std::string& questions, const std::string& file = "set.txt") {
    std::string text = "title: T\nsymbols: classic\ncategory: First\n" + questions;
    // Every filler question joins its category letter with the file name up to the first dot, for
    // example "PlainBset?" or "PlainBPASTIME?". No filler then matches another filler in the same
    // file or in another file.
    for (const char* c : {"B", "C", "D", "E", "F"})
        text += std::string("category: ") + c + "\n" +
                Multiple(("Plain" + std::string(c) + file.substr(0, file.find('.')) + "?").c_str(), "x", "y", "z", "v");
    // Parsing problems are gathered in a local Diagnostics and only checked for errors. Warnings
    // from parsing never reach the lint results the tests inspect.
    Diagnostics d;
    GameSetSource source = ParseGameSetSource(text, file, d);
    // This check is non-fatal, so the source is still returned after a parse error. The guard
    // keeps front() from being called on an empty list.
    EXPECT_FALSE(d.HasErrors()) << (d.items.empty() ? "" : FormatDiagnostic(d.items.front()));
    return source;
}

// Keeps only items of one severity, warnings unless told otherwise, and formats each as a full
// "file:line: severity: ..." line. The per-category notes about levels therefore never count as
// warnings.
std::vector<std::string> Formatted(const Diagnostics& d, Severity severity = Severity::Warning) {
    std::vector<std::string> found;
    for (const Diagnostic& item : d.items)
        if (item.severity == severity) found.push_back(FormatDiagnostic(item));
    return found;
}

// The warnings of the rules named.
std::vector<std::string> Lint(const std::string& questions, std::set<std::string> rules) {
    // Each call parses a fresh set, so no case can see the questions of another case.
    const GameSetSource source = Parse(questions);
    Diagnostics d;
    // Takes one entry per set (the source by pointer, its file name, a flag, and the Diagnostics
    // to fill) plus the rule names to run. `d` must stay alive until the call returns.
    LintGameSets({{&source, "set.txt", true, &d}}, {std::move(rules)});
    return Formatted(d);
}

// These three rules run together in the giveaway test. A case that expects one warning thereby
// also shows that the other two rules stay quiet on it.
const std::set<std::string> kGiveawayAndRepeats = {"answer-word", "repeat", "true-share"};

// Each case expects its one warning (a part of it), or none for "".
struct Case {
    // Shown on failure, so a broken case can be found among the others.
    const char* name;
    std::string questions;
    // Only a substring of the warning is compared, so a case may give the whole line or just its
    // telling part.
    const char* expected;
};

// Runs the cases in order over the half-open range [begin, end), linting each on its own.
void ExpectFlags(const Case* begin, const Case* end, const std::set<std::string>& rules) {
    for (const Case* c = begin; c != end; ++c) {
        const auto found = Lint(c->questions, rules);
        // An empty expected text means the case must produce no warning at all.
        if (*c->expected == '\0') {
            // Google Test streams the message only when the expectation fails, so front() is
            // reached only when `found` is non-empty.
            EXPECT_TRUE(found.empty()) << c->name << "\n" << found.front();
            continue;
        }
        // On a wrong count this ends ExpectFlags, skipping the rest of its cases, and keeps
        // found[0] below from reading an empty vector. The message shows the first and the last
        // warning found.
        ASSERT_EQ(found.size(), 1u) << c->name << (found.empty() ? "" : "\n" + found.front() + "\n" + found.back());
        EXPECT_NE(found[0].find(c->expected), std::string::npos) << c->name << "\n" << found[0];
    }
}

TEST(GameSetLint, FlagsWeakQuestionsWithTheirLines) {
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
    // Checks every case against the three giveaway and repeat rules.
    ExpectFlags(std::begin(cases), std::end(cases), kGiveawayAndRepeats);
}

TEST(GameSetLint, TrueOrFalseAnswersAreNearlyHalfTrue) {
    struct ShareCase {
        // How many True and how many False statements the set holds.
        int trueOnes, falseOnes;
        bool flagged;
    };
    // The share alone does not decide the outcome: 6 true of 10 passes, while 18 of 30 (the same
    // 60%) is flagged. Too few True answers are flagged as well (12 of 30). In this table every
    // case that passes has counts at most 2 apart, and every flagged one has counts at least 3
    // apart.
    const ShareCase cases[] = {{5, 5, false}, {6, 4, false}, {18, 12, true}, {16, 14, false}, {17, 13, true},
                          {0, 1, false}, {3, 0, true},  {21, 19, false}, {12, 18, true}};
    for (const ShareCase& c : cases) {
        std::string questions;
        // The first trueOnes statements are the true ones. The number in each text keeps the
        // statements distinct from one another.
        for (int k = 0; k < c.trueOnes + c.falseOnes; ++k)
            questions += Statement(("Statement number " + std::to_string(k) + ".").c_str(), k < c.trueOnes);
        const auto found = Lint(questions, {"true-share"});
        EXPECT_EQ(!found.empty(), c.flagged) << c.trueOnes << " true, " << c.falseOnes << " false";
        // Also checking `!found.empty()` keeps found[0] from being read after the count
        // expectation has already failed. The expected warning has no line number, because it
        // speaks of the whole set.
        if (c.flagged && !found.empty()) {
            EXPECT_NE(found[0].find("set.txt: warning: " + std::to_string(c.trueOnes) + " of the " +
                                    std::to_string(c.trueOnes + c.falseOnes) + " true-or-false questions are answered True"),
                      std::string::npos)
                << found[0];
        }
    }
}

// The last case shows that a "# lint-ok: answer-hint" line after a record silences this rule for
// that record. The list cases count the items named: "swimming, cycling and running" makes 3, and
// "two violins, a viola and a cello" makes 4. A stem shared with a wrong answer ("Ski flying")
// raises no warning.
TEST(GameSetLint, SeesAnswersGivenAwayByStemsNamesAndNumbers) {
    const Case cases[] = {
        {"a stem of the answer's name", Multiple("Who invented the saxophone?", "Adolphe Sax", "Theobald Böhm", "Antoine Courtois", "Johann Denner"),
         "set.txt:4: warning: record 0 (category 1 \"First\"): the question gives its answer away: \"saxophone\" points to \"sax\""},
        {"a pet form of the name", Multiple("Which musical tells the life story of Eva Perón?", "Evita", "Chess", "Aspects of Love", "Starlight Express"),
         "\"eva\" points to \"evita\""},
        {"a saying ties the name to the word", Multiple("Which Greek hero could only be wounded in his heel?", "Achilles", "Hector", "Ajax", "Patroclus"),
         "\"heel\" points to \"achille\""},
        {"a counting word settles the number", Multiple("How many events make up the heptathlon?", "Seven", "Five", "Six", "Ten"),
         "a word of it already says 7, the number of the right answer \"Seven\""},
        {"a list of three and a counting answer", Multiple("Which sport combines swimming, cycling and running?", "Triathlon", "Biathlon", "Pentathlon", "Duathlon"),
         "it lists 3 things, the number of the right answer \"Triathlon\""},
        {"the list counts its numbers", Multiple("What is a group of two violins, a viola and a cello called?", "String quartet", "Piano trio", "Wind quintet", "Brass band"),
         "it lists 4 things"},
        {"a shared stem", Multiple("Nordic combined mixes cross-country skiing with what?", "Ski jumping", "Shooting", "Skating", "Slalom"),
         "\"skiing\" points to \"ski\""},
        {"a wrong answer shares the stem", Multiple("Nordic combined mixes cross-country skiing with what?", "Ski jumping", "Ski flying", "Skating", "Slalom"), ""},
        {"no hint", Multiple("What is the chemical symbol for gold?", "Au", "Ag", "Gd", "Go"), ""},
        {"a word that names the kind", Multiple("What is the highest mountain on Earth above sea level?", "Mount Everest", "K2", "Kangchenjunga", "Lhotse"), ""},
        {"a count no answer repeats", Multiple("How many rings are there on the Olympic flag?", "Five", "Four", "Six", "Seven"), ""},
        {"accepted by its author", Multiple("Who invented the saxophone?", "Adolphe Sax", "Theobald Böhm", "Antoine Courtois", "Johann Denner") + "# lint-ok: answer-hint\n", ""},
    };
    // Runs the answer-hint cases.
    ExpectFlags(std::begin(cases), std::end(cases), {"answer-hint"});
}

TEST(GameSetLint, SeesQualifiersThatFitOnlyTheRightAnswer) {
    const std::string kiss = Multiple("Which Austrian painter used gold leaf in The Kiss?", "Gustav Klimt", "Egon Schiele", "Oskar Kokoschka", "Alphonse Mucha") +
                             "# lint-ok: qualifier\n";
    // A nationality that no other record settles for the wrong answers is still warned about,
    // worded as a thing to check. No warning comes when the answers are places of the named
    // country, or are countries themselves.
    const Case cases[] = {
        {"a name built on the country's", Multiple("Which country's flag is the Dannebrog, a white cross on red?", "Denmark", "Norway", "Sweden", "Finland"),
         "set.txt:4: warning: record 0 (category 1 \"First\"): the question gives its answer away: it points to Denmark, which only the right answer \"Denmark\" names"},
        {"another question tells a wrong answer's nationality",
         Multiple("Which Norwegian painter created The Scream?", "Edvard Munch", "Gustav Klimt", "Egon Schiele", "Wassily Kandinsky") + kiss,
         "set.txt:4: warning: record 0 (category 1 \"First\"): the question gives its answer away: it asks for someone Norwegian, and line 9 makes the wrong answer \"Gustav Klimt\" Austrian"},
        {"a nationality to review", Multiple("Which Mexican painter is known for her many self-portraits?", "Frida Kahlo", "Georgia O'Keeffe", "Mary Cassatt", "Tamara de Lempicka"),
         "the question says \"Mexican\": if only the right answer \"Frida Kahlo\" is Mexican"},
        {"places of one country are the point", Multiple("Which Italian city hosted the 2006 Winter Olympics?", "Turin", "Milan", "Cortina", "Bormio"), ""},
        {"answers that are countries", Multiple("Which European country has the most castles per head?", "Wales", "Scotland", "Ireland", "Portugal"), ""},
        {"reviewed", Multiple("Which Mexican painter is known for her many self-portraits?", "Frida Kahlo", "Diego Rivera", "Rufino Tamayo", "Remedios Varo") +
                         "# lint-ok: qualifier\n", ""},
    };
    // Runs the qualifier cases.
    ExpectFlags(std::begin(cases), std::end(cases), {"qualifier"});
}

// An absolute such as "all" or "always" is flagged in a False statement, and a hedge such as "can"
// in a True one. The reverse pairings pass. A counting word is flagged when its number differs
// from the one the statement states (decathlon says 10, the statement says seven).
TEST(GameSetLint, SeesStatementsWhoseWordingAnswersThem) {
    const Case cases[] = {
        {"an absolute in a false one", Statement("The Olympic rings are all the same colour.", false),
         "set.txt:4: warning: record 0 (category 1 \"First\"): the statement's wording gives its answer (False) away: the absolute \"all\""},
        {"always", Statement("A game of chess always ends in checkmate.", false), "the absolute \"always\""},
        {"a hedge in a true one", Statement("Test matches in cricket can last up to five days.", true), "the hedge \"can\""},
        {"a counting word against the number", Statement("The decathlon is made up of seven events.", false),
         "\"decathlon\" already says 10, so the number in the statement answers it"},
        {"an absolute that is true", Statement("All the planets of the Solar System orbit the Sun.", true), ""},
        {"a hedge that is false", Statement("Penguins can fly short distances.", false), ""},
        {"plain", Statement("Genghis Khan's birth name was Temüjin.", true), ""},
    };
    // Runs the statement cases.
    ExpectFlags(std::begin(cases), std::end(cases), {"statement"});
}

// One warning lists every dated phrase found, including phrases with words between their parts
// ("won ... times"). A year in the question ("in 2008", "the 2012 Summer Olympics") keeps the same
// kinds of wording from being flagged. "Holds" in the sense of contains is not flagged either.
TEST(GameSetLint, WarnsOfWordingThatDates) {
    const Case cases[] = {
        {"a count that grows", Multiple("Which man has won the Wimbledon singles title eight times?", "Roger Federer", "Pete Sampras", "Novak Djokovic", "Björn Borg"),
         "set.txt:4: warning: record 0 (category 1 \"First\"): dated wording \"has won\", \"won ... times\""},
        {"the most", Multiple("Which country has won the men's World Cup the most times?", "Brazil", "Germany", "Italy", "Argentina"),
         "dated wording \"the most\", \"most times\", \"has won\""},
        {"an era that goes on", Multiple("Which woman won 23 Grand Slam singles titles in the Open Era?", "Serena Williams", "Steffi Graf", "Venus Williams", "Martina Navratilova"),
         "dated wording \"open era\", \"won ... titles\""},
        {"a run that goes on", Statement("The Mousetrap has been playing in London since the 1950s.", true), "dated wording \"has been ... since\""},
        {"longest-running", Multiple("Who wrote The Mousetrap, London's longest-running play?", "Agatha Christie", "Dorothy L. Sayers", "Noël Coward", "Terence Rattigan"),
         "dated wording \"longest-running\""},
        {"fixed in time", Multiple("Who won the men's Wimbledon singles in 2008?", "Rafael Nadal", "Roger Federer", "Novak Djokovic", "Andy Murray"), ""},
        {"the most, in a given year", Multiple("Which country won the most medals at the 2012 Summer Olympics?", "United States", "China", "Russia", "Great Britain"), ""},
        {"holds as in contains", Multiple("Which mountain range holds the world's highest peak?", "Himalayas", "Andes", "Alps", "Rockies"), ""},
        {"reviewed", Multiple("Which swimmer has won the most Olympic gold medals?", "Michael Phelps", "Mark Spitz", "Ian Thorpe", "Ryan Lochte") + "# lint-ok: dated\n", ""},
    };
    // Runs the dated-wording cases.
    ExpectFlags(std::begin(cases), std::end(cases), {"dated"});
}

// The warning quotes the earlier question and names the words the two share. Questions built on
// one pattern but about different years, elements or works pass, while two golf scores that differ
// in one word ("under" against "over") are flagged.
TEST(GameSetLint, FindsNearDuplicatesButNotQuestionsBuiltAlike) {
    const Case cases[] = {
        {"one play twice", Multiple("Who wrote The Mousetrap, London's longest-running play?", "Agatha Christie", "Dorothy L. Sayers", "Noël Coward", "Terence Rattigan") +
                               Statement("The Mousetrap has been playing in London since the 1950s.", true),
         "set.txt:9: warning: record 1 (category 1 \"First\"): much like line 4 (\"Who wrote The Mousetrap, London's longest-running play?\"): both are about \"london\", \"mousetrap\""},
        {"one score and its neighbour", Multiple("In golf, what is a score of one stroke under par called?", "Birdie", "Eagle", "Bogey", "Albatross") +
                                            Multiple("In golf, what is a score of one stroke over par called?", "Bogey", "Birdie", "Eagle", "Albatross"),
         "set.txt:9: warning: record 1 (category 1 \"First\"): much like line 4"},
        {"hosts of different years", Multiple("Which city hosted the 2012 Summer Olympics?", "London", "Paris", "Madrid", "Moscow") +
                                         Multiple("Which city hosted the 2008 Summer Olympics?", "Beijing", "Shanghai", "Tokyo", "Seoul") +
                                         Multiple("Which city hosted the 2000 Summer Olympics?", "Sydney", "Melbourne", "Beijing", "Athens") +
                                         Multiple("Which city hosted the 1996 Summer Olympics?", "Atlanta", "Athens", "Toronto", "Manchester"),
         ""},
        {"symbols of different elements", Multiple("What is the chemical symbol for gold?", "Au", "Ag", "Gd", "Go") +
                                              Statement("The chemical symbol for iron is Fe.", true),
         ""},
        {"one composer, two works", Statement("Johann Sebastian Bach was born in Germany.", true) +
                                        Multiple("Who composed the Brandenburg Concertos?", "Johann Sebastian Bach", "Handel", "Vivaldi", "Telemann"),
         ""},
    };
    // Runs the near-duplicate cases.
    ExpectFlags(std::begin(cases), std::end(cases), {"near-duplicate"});
}

// Every set given to one run is compared with every other: the warning goes
// with the later question and names the file of the earlier one.
TEST(GameSetLint, ComparesQuestionsAcrossSets) {
    const GameSetSource sports = Parse(Multiple("How many rings are there on the Olympic flag?", "Five", "Four", "Six", "Seven"), "PASTIME.txt");
    const GameSetSource globe = Parse(Statement("The Olympic flag has six rings.", false), "GLOBETR.txt");
    const GameSetSource arts = Parse(Multiple("Who wrote The Divine Comedy?", "Dante Alighieri", "Petrarch", "Giovanni Boccaccio", "Virgil"), "CULTURE.txt");
    const GameSetSource history = Parse(Statement("Dante wrote The Divine Comedy in Latin.", false), "HISTORY.txt");
    // One Diagnostics per set: a warning lands in the list of the set holding the later question
    // of a pair.
    Diagnostics a, b, c, d;
    // Order in this list decides which set is later. PASTIME comes before GLOBETR and CULTURE
    // before HISTORY, so `b` and `d` get the warnings while `a` and `c` stay empty.
    LintGameSets({{&sports, "PASTIME.txt", true, &a}, {&globe, "GLOBETR.txt", true, &b}, {&arts, "CULTURE.txt", true, &c},
                  {&history, "HISTORY.txt", true, &d}},
                 {{"near-duplicate", "repeat"}});
    EXPECT_TRUE(Formatted(a).empty());
    ASSERT_EQ(Formatted(b).size(), 1u);
    // Across files the earlier question is named as "FILE line N", not just "line N" as within a
    // single set.
    EXPECT_NE(Formatted(b)[0].find("GLOBETR.txt:4: warning: record 0 (category 1 \"First\"): much like PASTIME.txt line 4"), std::string::npos)
        << Formatted(b)[0];
    EXPECT_TRUE(Formatted(c).empty());
    ASSERT_EQ(Formatted(d).size(), 1u);
    // "Dante" alone matches the earlier "Dante Alighieri" question, and the earlier question is
    // quoted in the warning.
    EXPECT_NE(Formatted(d)[0].find("much like CULTURE.txt line 4 (\"Who wrote The Divine Comedy?\")"), std::string::npos) << Formatted(d)[0];
}

// A form comes from the opening words, or from a closing "which X?" or "in which year?" when the
// question starts with its subject. Several openings fall into one form: "which composer" and
// "whose" both give "who did ...?", and "in which year" gives "when ...?". A tag question gets its
// first word as the form ("victoria ...?").
TEST(GameSetLint, QuestionFormsByTheirOpeningWords) {
    const std::pair<const char*, const char*> cases[] = {
        {"Who wrote Don Quixote?", "who did ...?"},
        {"Who painted The Night Watch?", "who did ...?"},
        {"Which composer wrote the operas La bohème and Tosca?", "who did ...?"},
        {"Pavane for a Dead Princess is a piano piece by which composer?", "who did ...?"},
        {"Clair de lune is part of which composer's Suite bergamasque?", "who did ...?"},
        {"Whose ballet The Rite of Spring caused an uproar in Paris in 1913?", "who did ...?"},
        {"Which ancient poet is said to have composed the Odyssey?", "who did ...?"},
        {"Who was the first Roman emperor?", "who was ...?"},
        {"Which Shakespeare play do actors avoid naming inside a theatre?", "which shakespeare ...?"},
        {"Which play by Shaw became the musical My Fair Lady?", "which play ...?"},
        {"How many players does a rugby union team have on the field?", "how many ...?"},
        {"In which city is the Louvre?", "which city ...?"},
        {"Which city hosted the 2012 Summer Olympics?", "which city ...?"},
        {"Which country's flag is the Dannebrog?", "which country ...?"},
        {"What countries border Chile?", "which country ...?"},
        {"In golf, what is a score of one stroke under par called?", "what is ...?"},
        {"In which year was the Battle of Hastings fought?", "when ...?"},
        {"Which of these is a woodwind instrument?", "which of ...?"},
        {"Which of these writers was born in Dublin?", "which of ...?"},
        {"Hanoi is the capital of which country?", "which country ...?"},
        {"Poland's longest river, the Vistula, flows into which sea?", "which sea ...?"},
        {"Napoleon was defeated at Waterloo in which year?", "when ...?"},
        {"Victoria Falls lies on which river?", "which river ...?"},
        {"Victoria Falls lies on the Zambezi, does it not?", "victoria ...?"},
        {"The Mona Lisa hangs in the Louvre.", ""},
    };
    // value_or("") makes a text with no form compare equal to "", as the final plain sentence
    // expects.
    for (const auto& [question, form] : cases) EXPECT_EQ(QuestionForm(question).value_or(""), form) << question;
}

TEST(GameSetLint, NoFormMakesMoreThanAThirdOfACategory) {
    std::string questions;
    const char* works[] = {"Hamlet", "Faust", "Ulysses", "Dracula", "Emma", "Walden", "Beloved", "Candide", "Lolita"};
    for (int k = 0; k < 9; ++k) {
        const std::string work = works[k];
        questions += Multiple(("Who wrote " + work + "?").c_str(), ("Author " + work).c_str(), "W1", "W2", "W3");
        questions += Multiple(("In which century was " + work + " written?").c_str(), ("C" + work).c_str(), "X1", "X2", "X3");
    }
    // 9 of 27 "who did", 9 "when": a third each, which is allowed.
    std::string third = questions;
    for (int k = 0; k < 9; ++k)
        third += Multiple(("Where is " + std::string(works[k]) + " set?").c_str(), ("P" + std::string(works[k])).c_str(), "Y1", "Y2", "Y3");
    EXPECT_TRUE(Lint(third, {"form"}).empty()) << Lint(third, {"form"}).front();
    // 9 of 26: more than a third.
    std::string more = questions;
    // Eight "where" questions make 26 in all. A third of 26 rounds down to 8, so the 9 "who did"
    // and the 9 "when" questions, each 35%, both go over.
    for (int k = 0; k < 8; ++k)
        more += Multiple(("Where is " + std::string(works[k]) + " set?").c_str(), ("P" + std::string(works[k])).c_str(), "Y1", "Y2", "Y3");
    const auto found = Lint(more, {"form"});
    // One warning per form that goes over the limit. The category warning lists the first six
    // lines and then "...".
    ASSERT_EQ(found.size(), 2u);
    EXPECT_NE(found[0].find("take the form \"when ...?\""), std::string::npos);
    EXPECT_EQ(found[1], "set.txt:3: warning: category 1 \"First\": 9 of the 26 questions (35%) take the form \"who did ...?\" "
                        "(lines 4, 14, 24, 34, 44, 54, ...); keep every form to a third (8) at most: ask the same things in other ways");
}

TEST(GameSetLint, ReportsLevelsAndWantsAQuarterHardAndAtMostTwoFifthsEasy) {
    struct LevelCase {
        int easy, medium, hard, unset;
        // Substrings of the warnings expected for category 1, in the order they are reported.
        std::vector<std::string> warnings;  // a part of each
    };
    const LevelCase cases[] = {
        {8, 7, 5, 0, {}},                                       // 40 % easy, 25 % hard: just enough
        {9, 6, 5, 0, {"9 of the 20 questions are easy (45%); at most two fifths (8)"}},
        {8, 8, 4, 0, {"only 4 of the 20 questions are hard (20%); at least a quarter (5)"}},
        {6, 7, 5, 2, {"2 of the 20 questions have no level: line (lines 4, 6)"}},
        {0, 0, 0, 3, {"3 of the 3 questions have no level: line", "only 0 of the 3 questions are hard"}},
    };
    for (const LevelCase& c : cases) {
        std::string questions;
        int k = 0;
        auto add = [&](int count, const char* level) {
            for (int n = 0; n < count; ++n, ++k)
                questions += Statement(("Statement " + std::to_string(k) + ".").c_str(), k % 2) +
                             (*level ? std::string("level: ") + level + "\n" : "");
        };
        add(c.unset, "");
        add(c.easy, "easy");
        add(c.medium, "medium");
        add(c.hard, "hard");
        const GameSetSource source = Parse(questions);
        Diagnostics d;
        LintGameSets({{&source, "set.txt", true, &d}}, {{"level"}});
        std::vector<std::string> first;
        // The filler categories have no level lines and would warn too, so only category 1 is
        // kept. Raw messages are used here, without the file and line prefix.
        for (const Diagnostic& item : d.items)
            if (item.category == 1 && item.severity == Severity::Warning) first.push_back(item.message);
        ASSERT_EQ(first.size(), c.warnings.size()) << c.easy << "/" << c.medium << "/" << c.hard << "/" << c.unset;
        for (std::size_t n = 0; n < first.size(); ++n) EXPECT_NE(first[n].find(c.warnings[n]), std::string::npos) << first[n];
        const auto notes = Formatted(d, Severity::Note);
        // One note per category: First plus the five filler categories.
        ASSERT_EQ(notes.size(), 6u);
        const int total = c.easy + c.medium + c.hard + c.unset;
        EXPECT_NE(notes[0].find("set.txt:3: note: category 1 \"First\": levels: " + std::to_string(c.easy) + " easy"), std::string::npos) << notes[0];
        EXPECT_NE(notes[0].find(std::to_string(c.unset) + " without a level"), std::string::npos) << notes[0] << total;
    }
    // A .RWQ file has no levels to count.
    const GameSetSource packed = Parse(Statement("Statement.", true));
    Diagnostics d;
    LintGameSets({{&packed, "SET.RWQ", false, &d}}, {{"level"}});
    EXPECT_TRUE(d.items.empty());
}

TEST(GameSetLint, AcceptingAnUnknownRuleIsAWarning) {
    // Only the "dated" rule is run, yet the unknown name "spelling" in the lint-ok line is still
    // reported. The message goes on to list the known rules, starting with answer-word.
    const auto found = Lint(Statement("The sun is a star.", true) + "# lint-ok: dated, spelling\n", {"dated"});
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NE(found[0].find("set.txt:4: warning: record 0 (category 1 \"First\"): \"# lint-ok: spelling\" names no lint rule; the rules are answer-word, "),
              std::string::npos)
        << found[0];
}

}  // namespace
}  // namespace reelwit
