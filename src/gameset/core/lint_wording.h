// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the words of one question tell an editor without knowing the facts:
// its form, wording that dates, hints at the answer, and the wording of a
// true-or-false statement that gives it away.
#include <optional>
#include <string>
#include <vector>

namespace reelwit {

// The words of a text that say something, folded to lower case (Windows-1252),
// words of one or two letters and common words left out, a plural "s" dropped
// so that "Nations" meets "nation".
std::vector<std::string> LintWords(const std::string& utf8);

// Every word of a text in lower case (UTF-8), nothing left out.
std::vector<std::string> AllWords(const std::string& utf8);

// The form of a question by its opening words: "who did ...?" for "Who
// wrote / composed / painted ...?" (and for "Which composer wrote ...?",
// "... by which painter?", "Whose ballet ...?"), "how many ...?", "which
// city ...?", "what is ...?"; a leading "In golf," or "In" before "which"
// does not count, and a question that asks late ("Hanoi is the capital of
// which country?") takes the form of its "which". Nothing for a statement
// or a question without a question word.
std::optional<std::string> QuestionForm(const std::string& utf8);

// The words of a question that tie it to today: "current", "still", "the
// most", "record", "holds", "has won", "so far", ... Nothing is dated when
// the question names a year, which fixes it in time.
std::vector<std::string> DatedWording(const std::string& utf8);

// The number a word is built on ("heptathlon", "quartet", "triathlon",
// "Seven", "7"), or nothing.
std::optional<int> NumberOfWord(const std::string& lowerWord);
// Numbers named by the number words and counting prefixes of a text.
std::vector<int> NumbersIn(const std::string& utf8);

// How many things a question lists: "two violins, a viola and a cello" is
// four, "swimming, cycling and running" three; nothing without a list.
std::optional<int> ListedCount(const std::string& utf8);

// A question word and an answer word that name one thing: a shared stem of
// four letters at least ("saxophone" and "Sax", "music" and "musical"), a
// pet form ("Eva" and "Evita"), or a saying that ties a name to a word
// ("heel" and "Achilles"). Both in lower case.
bool WordsHint(const std::string& questionWord, const std::string& answerWord);

// The country a nationality word belongs to ("norwegian" -> "norway"), or
// nothing; and the nationality words of a text, in lower case.
std::optional<std::string> CountryOfDemonym(const std::string& lowerWord);
std::vector<std::string> DemonymsIn(const std::string& utf8);
// True when a word names a country or begins like its name or its people
// ("denmark", "danish", "dannebrog" for Denmark).
bool WordPointsToCountry(const std::string& lowerWord, const std::string& country);

// Why the wording of a true-or-false statement gives its answer away, or
// nothing: an absolute ("never", "always", "all") in a false one, a hedge
// ("can", "may", "sometimes", "up to") in a true one, or a number that a
// counting word in it already settles ("The decathlon has seven events").
std::optional<std::string> StatementGiveaway(const std::string& utf8, bool isTrue);

}  // namespace reelwit
