// SPDX-License-Identifier: GPL-3.0-or-later
#include "gameset/core/gameset_lint.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "gameset/core/field_text.h"
#include "gameset/core/lint_wording.h"
#include "platform/core/win1252.h"

namespace reelwit {

// The names a "# lint-ok:" line may give; CheckAcceptedNames tests each accepted name against this
// list, and the function-local static is built on the first call only.
const std::vector<std::string>& LintRuleNames() {
    static const std::vector<std::string> names = {"answer-word", "answer-hint", "qualifier",  "repeat", "near-duplicate",
                                                   "true-share",  "statement",   "dated",      "form",   "level"};
    return names;
}

namespace {

// Letters and digits only, folded: two questions with the same key read alike.
std::string LooseKey(const std::string& utf8) {
    // The words are joined with nothing between them and hyphens dropped, so spacing, punctuation
    // and hyphenation between words leave the key unchanged; CheckRepeats and the nationality
    // table both look questions and answers up by it.
    std::string key;
    for (const std::string& w : AllWords(utf8))
        for (char ch : w)
            if (ch != '-') key += ch;
    return key;
}

// Rounds to the nearest whole percent, so 1 of 3 gives "33%" and 2 of 3 gives "67%"; a whole of
// zero gives "0%" instead of dividing by zero.
std::string Percent(int part, int whole) {
    return std::to_string(whole ? static_cast<int>(std::lround(100.0 * part / whole)) : 0) + "%";
}

// One question and where it sits: set indexes sets_, record counts the questions of its set across
// all categories from 0, and category is 0-based (Warn adds 1 for messages).
struct Place {
    const SourceQuestion* question;
    int set;
    int record;
    int category;
    std::vector<std::string> questionWords;  // split once: every pair of questions is compared
    std::vector<std::string> answerWords;    // of the right answer
    std::vector<std::string> topicWords;     // of the question and a right answer that is no word of "True"/"False"
};

// Holds references to the caller's sets and options, so both must outlive it; Run is meant to be
// called once, since it appends to places_ and the report sets.
class Linter {
public:
    Linter(const std::vector<LintedSet>& sets, const LintOptions& options) : sets_(sets), options_(options) {}

    // Builds places_ for every question in set, category and question order, then checks each
    // question, then the pairwise checks, then the per-set totals. LearnNationalities must come
    // before CheckQualifier, which reads nationality_, and CheckRepeats before
    // CheckNearDuplicates, which skips the pairs it recorded.
    void Run() {
        for (std::size_t s = 0; s < sets_.size(); ++s) {
            // Restarts at 0 for each set, so record is the question's number within its own set,
            // used by Where when a question has no line.
            int record = 0;
            const GameSetSource& source = *sets_[s].source;
            for (std::size_t c = 0; c < source.categories.size(); ++c)
                for (const SourceQuestion& q : source.categories[c].questions) {
                    // answers[0] is taken as the right answer, and WrongWords reads answers 1 to
                    // 3, so every question needs at least four answers.
                    Place p{&q, static_cast<int>(s), record++, static_cast<int>(c), LintWords(q.question),
                            LintWords(q.answers[0]), {}};
                    p.topicWords = p.questionWords;
                    for (const std::string& w : AllWords(q.question))  // "atomic number 6" is not "... 8"
                        if (w.size() == 1 && w[0] >= '0' && w[0] <= '9') p.topicWords.push_back(w);
                    // Each answer word of two or more characters becomes a topic word, reduced to
                    // its first lint word when LintWords keeps it and taken as it stands
                    // otherwise, so an answer still counts as a topic when LintWords drops it.
                    if (!IsTrueFalse(p))
                        for (const std::string& w : AllWords(q.answers[0]))
                            if (w.size() >= 2) p.topicWords.push_back(LintWords(w).empty() ? w : LintWords(w)[0]);
                    // Sorting and removing repeats make topicWords a set, so a word said twice is
                    // weighed once in CheckNearDuplicates.
                    std::sort(p.topicWords.begin(), p.topicWords.end());
                    p.topicWords.erase(std::unique(p.topicWords.begin(), p.topicWords.end()), p.topicWords.end());
                    places_.push_back(std::move(p));
                }
        }
        LearnNationalities();
        for (const Place& p : places_) {
            // Runs whatever rules are chosen, and through Warn rather than Review, so a misspelt
            // "# lint-ok" name cannot silence its own warning.
            CheckAcceptedNames(p);
            if (On("answer-word")) CheckGiveaway(p);
            if (On("answer-hint")) CheckHints(p);
            if (On("qualifier")) CheckQualifier(p);
            if (On("statement")) CheckStatement(p);
            if (On("dated")) CheckDated(p);
        }
        if (On("repeat")) CheckRepeats();
        if (On("near-duplicate")) CheckNearDuplicates();
        for (std::size_t s = 0; s < sets_.size(); ++s) {
            if (On("form")) CheckForms(static_cast<int>(s));
            // Only sets marked with hasLevels get the level check; LintGameSet always marks its
            // one set.
            if (On("level") && sets_[s].hasLevels) CheckLevels(static_cast<int>(s));
            if (On("true-share")) CheckTrueShare(static_cast<int>(s));
        }
    }

private:
    // An empty rule set turns every rule on; otherwise only the named rules run.
    bool On(const std::string& rule) const { return options_.rules.empty() || options_.rules.count(rule) > 0; }

    static bool Accepted(const Place& p, const std::string& rule) {
        const auto& accepted = p.question->lintAccepted;
        return std::find(accepted.begin(), accepted.end(), rule) != accepted.end();
    }

    // Inside LintGameSets this is the per-set buffer found[s], not the caller's Diagnostics, so
    // everything written here is sorted before the caller sees it.
    Diagnostics& Out(int set) const { return *sets_[static_cast<std::size_t>(set)].out; }
    const std::string& File(int set) const { return sets_[static_cast<std::size_t>(set)].fileName; }
    const GameSetSource& Source(int set) const { return *sets_[static_cast<std::size_t>(set)].source; }

    // Sets the record and the 1-based category with its name, so a warning can be ordered by
    // record when its line is 0.
    void Warn(const Place& p, std::string message) {
        Diagnostic& d = Out(p.set).Warning(File(p.set), p.question->line, std::move(message));
        d.record = p.record;
        d.category = p.category + 1;
        d.categoryName = Source(p.set).categories[static_cast<std::size_t>(p.category)].name;
    }

    // A warning of a rule its author may accept for this question.
    void Review(const Place& p, const std::string& rule, const std::string& message) {
        if (!Accepted(p, rule)) Warn(p, message);
    }

    void CheckAcceptedNames(const Place& p) {
        for (const std::string& name : p.question->lintAccepted)
            if (std::find(LintRuleNames().begin(), LintRuleNames().end(), name) == LintRuleNames().end())
                Warn(p, "\"# lint-ok: " + name + "\" names no lint rule; the rules are " + RuleList());
    }

    static std::string RuleList() {
        std::string list;
        for (const std::string& name : LintRuleNames()) list += (list.empty() ? "" : ", ") + name;
        return list;
    }

    static bool IsTrueFalse(const Place& p) { return IsTrueFalseForm(p.question->answers); }

    // The lint words of all three wrong answers pooled, in answer order; repeats are kept.
    std::vector<std::string> WrongWords(const Place& p) const {
        std::vector<std::string> wrong;
        for (int k = 1; k < 4; ++k)
            for (std::string& w : LintWords(p.question->answers[static_cast<std::size_t>(k)])) wrong.push_back(std::move(w));
        return wrong;
    }

    // An answer word that the question repeats is a giveaway only when no wrong answer has it too;
    // each such word is listed once, and true-or-false questions are skipped because their answers
    // are fixed.
    void CheckGiveaway(const Place& p) {
        if (IsTrueFalse(p)) return;
        const std::vector<std::string> wrong = WrongWords(p);
        std::vector<std::string> telling;
        for (const std::string& word : p.answerWords)
            if (Contains(p.questionWords, word) && !Contains(wrong, word) && !Contains(telling, word))
                telling.push_back(word);
        if (telling.empty()) return;
        Review(p, "answer-word",
               "the question gives its answer away: " + Listed(telling) + " of the right answer \"" +
                   p.question->answers[0] + "\" is in the question and in no wrong answer");
    }

    // Shared stems and names, and numbers a question settles, that point to
    // the right answer and to no wrong one.
    void CheckHints(const Place& p) {
        if (IsTrueFalse(p)) return;
        const std::vector<std::string> wrong = WrongWords(p);
        // Words that begin names of their kind ("Mount Everest", "Lake
        // Geneva") say what the answer is, not which one.
        static const std::set<std::string> kKindWords = {"mount", "lake", "river", "cape", "saint", "king", "queen",
                                                         "sea", "gulf", "bay", "island", "isle", "port", "fort"};
        // For each answer word, the first question word that WordsHint ties to it is reported,
        // unless a wrong answer has that same word or one WordsHint also ties to it; the check
        // returns after the first report, so one question gets at most one answer-hint warning,
        // and stems are tried before numbers.
        for (const std::string& a : p.answerWords) {
            if (Contains(p.questionWords, a) || kKindWords.count(a)) continue;  // a whole word: answer-word
            for (const std::string& q : p.questionWords) {
                if (!WordsHint(q, a)) continue;
                if (std::any_of(wrong.begin(), wrong.end(), [&](const std::string& w) { return w == q || WordsHint(q, w); }))
                    continue;
                Review(p, "answer-hint",
                       "the question gives its answer away: \"" + Win1252ToUtf8(q) + "\" points to \"" +
                           Win1252ToUtf8(a) + "\" of the right answer \"" + p.question->answers[0] +
                           "\" and to no wrong answer");
                return;
            }
        }
        // The number test applies only when the right answer holds exactly one number and no wrong
        // answer holds it too. With a right answer of "12" and wrong answers without 12, a
        // question that itself contains 12 is flagged.
        const std::vector<int> right = NumbersIn(p.question->answers[0]);
        if (right.size() != 1) return;
        for (int k = 1; k < 4; ++k)
            if (Contains(NumbersIn(p.question->answers[static_cast<std::size_t>(k)]), right[0])) return;
        if (Contains(NumbersIn(p.question->question), right[0])) {
            Review(p, "answer-hint",
                   "the question gives its answer away: a word of it already says " + std::to_string(right[0]) +
                       ", the number of the right answer \"" + p.question->answers[0] + "\"");
            return;
        }
        // ListedCount gives a count of things the question lists, when it finds one; a count equal
        // to the right answer's number is flagged.
        if (const auto listed = ListedCount(p.question->question); listed && *listed == right[0])
            Review(p, "answer-hint",
                   "the question gives its answer away: it lists " + std::to_string(*listed) +
                       " things, the number of the right answer \"" + p.question->answers[0] + "\"");
    }

    // "Which Norwegian painter ...?": unless every answer is Norwegian, the
    // word picks the right one. A country named (or pointed to) by the
    // question and the right answer only tells it outright.
    void CheckQualifier(const Place& p) {
        // Two tests: a country that the right answer names or points to, which a different
        // question word also points to and no wrong answer does; then the first "which/what
        // <nationality> <maker>" phrase, weighed against the answers.
        if (IsTrueFalse(p)) return;
        const std::vector<std::string> question = AllWords(p.question->question);
        std::vector<std::vector<std::string>> answers;
        for (const std::string& a : p.question->answers) answers.push_back(AllWords(a));
        for (const std::string& aw : answers[0]) {
            // The nationality reading is tried before the country-name one, so a word that is both
            // is read as a nationality.
            const auto country = CountryOfDemonym(aw) ? CountryOfDemonym(aw) : CountryOfName(aw);
            if (!country) continue;
            const bool inQuestion = std::any_of(question.begin(), question.end(), [&](const std::string& w) {
                // Only a question word other than the answer word itself counts, for example a
                // country name in the question against a nationality in the answer.
                return w != aw && WordPointsToCountry(w, *country);
            });
            if (!inQuestion) continue;
            const bool inWrong = std::any_of(answers.begin() + 1, answers.end(), [&](const auto& words) {
                return std::any_of(words.begin(), words.end(),
                                   [&](const std::string& w) { return WordPointsToCountry(w, *country); });
            });
            if (inWrong) continue;
            Review(p, "qualifier",
                   "the question gives its answer away: it points to " + Capitalised(*country) +
                       ", which only the right answer \"" + p.question->answers[0] + "\" names");
            return;
        }
        // People known by their work, whose nationality a player may know
        // without knowing the work.
        static const std::set<std::string> kMakers = {
            "painter",  "artist",    "sculptor", "composer", "writer",   "author",    "novelist",
            "poet",     "playwright", "dramatist", "architect", "scientist", "physicist", "chemist",
            "inventor", "philosopher", "mathematician", "director", "singer", "explorer", "navigator"};
        // The bound k + 2 < size keeps words k + 1 and k + 2 in range. Only the first "which/what"
        // followed by a nationality is weighed: from there the loop always returns.
        for (std::size_t k = 0; k + 2 < question.size(); ++k) {
            if (question[k] != "which" && question[k] != "what") continue;
            const std::string& word = question[k + 1];
            if (!CountryOfDemonym(word)) continue;
            // WrongAnswerOfAnotherNation may itself warn; either way the check stops there, as it
            // does when the third word is not one of kMakers.
            if (WrongAnswerOfAnotherNation(p, word) || !kMakers.count(question[k + 2])) return;
            // Answers that are nationalities or countries themselves are the
            // point of the question, not a hint.
            const bool answersArePlaces = std::any_of(answers.begin(), answers.end(), [](const auto& words) {
                return std::any_of(words.begin(), words.end(),
                                   [](const std::string& w) { return CountryOfDemonym(w) || CountryOfName(w); });
            });
            if (answersArePlaces) return;
            const std::string said = Win1252ToUtf8(RawWordAt(p.question->question, word));
            Review(p, "qualifier",
                   "the question says \"" + said + "\": if only the right answer \"" + p.question->answers[0] +
                       "\" is " + said + ", the word gives it away; make every wrong answer " + said +
                       " too or drop the word (then mark it \"# lint-ok: qualifier\")");
            return;
        }
    }

    // What the questions themselves say of people: "Which Austrian painter
    // painted The Kiss?" makes Gustav Klimt Austrian, for every other question.
    void LearnNationalities() {
        // Every non-true-or-false question with "which/what <nationality>" adds its right answer's
        // loose key with the nationality and its place. It is a multimap because several questions
        // may say something of one answer. The pointers into places_ stay valid because places_
        // gets no more entries after Run's first loop.
        for (const Place& p : places_) {
            if (IsTrueFalse(p)) continue;
            const std::vector<std::string> words = AllWords(p.question->question);
            for (std::size_t k = 0; k + 1 < words.size(); ++k)
                if ((words[k] == "which" || words[k] == "what") && CountryOfDemonym(words[k + 1]))
                    nationality_.emplace(LooseKey(p.question->answers[0]), std::make_pair(words[k + 1], &p));
        }
    }
    std::multimap<std::string, std::pair<std::string, const Place*>> nationality_;  // answer, demonym and where said

    // A wrong answer another question gives another nationality.
    bool WrongAnswerOfAnotherNation(const Place& p, const std::string& demonym) {
        const std::string country = *CountryOfDemonym(demonym);
        for (int k = 1; k < 4; ++k) {
            const std::string& wrong = p.question->answers[static_cast<std::size_t>(k)];
            // For example, "Which Austrian painter painted The Kiss?" learns Gustav Klimt as
            // Austrian; a later "Which French painter ...?" listing Gustav Klimt as a wrong answer
            // is warned, because Austria differs from France. Entries of the same country are
            // passed over, and the first of another country ends the search.
            for (auto [it, end] = nationality_.equal_range(LooseKey(wrong)); it != end; ++it) {
                const auto& [theirs, where] = it->second;
                if (*CountryOfDemonym(theirs) == country) continue;
                Review(p, "qualifier",
                       "the question gives its answer away: it asks for someone " +
                           Win1252ToUtf8(RawWordAt(p.question->question, demonym)) + ", and " + Where(*where, p) +
                           " makes the wrong answer \"" + wrong + "\" " +
                           Win1252ToUtf8(RawWordAt(where->question->question, theirs)));
                return true;
            }
        }
        return false;
    }

    // Only lowercase words match, either the listed name or the name with "s" added, so
    // "netherlands" gives "netherland"; the result is the listed spelling.
    static std::optional<std::string> CountryOfName(const std::string& word) {
        for (const char* country : {"afghanistan", "argentina", "australia", "austria", "belgium", "brazil", "britain",
                                    "canada", "chile", "china", "colombia", "cuba", "denmark", "egypt", "england",
                                    "ethiopia", "finland", "france", "germany", "greece", "hungary", "iceland",
                                    "india", "indonesia", "iran", "iraq", "ireland", "israel", "italy", "jamaica",
                                    "japan", "kenya", "korea", "mexico", "morocco", "netherland", "nigeria", "norway",
                                    "pakistan", "peru", "poland", "portugal", "russia", "scotland", "spain",
                                    "sweden", "switzerland", "thailand", "turkey", "ukraine", "vietnam", "wales"})
            if (word == country || (word == std::string(country) + "s")) return std::string(country);
        return std::nullopt;
    }

    // Changes only an ASCII lowercase first letter; other first bytes are left as they are.
    static std::string Capitalised(std::string word) {
        if (!word.empty() && word[0] >= 'a' && word[0] <= 'z') word[0] = static_cast<char>(word[0] - 'a' + 'A');
        return word;
    }

    // The word as the question writes it, for messages.
    static std::string RawWordAt(const std::string& utf8, const std::string& lower) {
        // Windows-1252 gives one byte per character, and the offset found in the folded text is
        // used in the original, so this relies on AnswerKey keeping the text's length and
        // positions. When the word is not found it is returned in its lowercase form.
        const std::string text = Utf8ToWin1252(utf8);
        const std::string folded = AnswerKey(text);
        const std::size_t at = folded.find(lower);
        return at == std::string::npos ? lower : text.substr(at, lower.size());
    }

    void CheckStatement(const Place& p) {
        // Only true-or-false questions; an answer other than exactly "True" is treated as False.
        if (!IsTrueFalse(p)) return;
        const bool isTrue = p.question->answers[0] == "True";
        if (const auto why = StatementGiveaway(p.question->question, isTrue))
            Review(p, "statement",
                   std::string("the statement's wording gives its answer (") + (isTrue ? "True" : "False") +
                       ") away: " + *why);
    }

    void CheckDated(const Place& p) {
        const std::vector<std::string> dated = DatedWording(p.question->question);
        if (dated.empty()) return;
        std::string list;
        for (const std::string& d : dated) list += (list.empty() ? "\"" : ", \"") + d + "\"";
        Review(p, "dated",
               "dated wording " + list +
                   ": a record, a holder or a run that can change makes the answer wrong one day; fix the question "
                   "in time (\"in 2008\") or reword it, or mark it \"# lint-ok: dated\" once you are sure it cannot "
                   "change");
    }

    // The file name is added only when the place is in another set than the one warned about; a
    // place with no line (0 or less) is named by its record.
    std::string Where(const Place& p, const Place& from) const {
        const std::string in = p.set == from.set ? "" : File(p.set) + " ";
        return p.question->line > 0 ? in + "line " + std::to_string(p.question->line)
                                    : in + "record " + std::to_string(p.record);
    }

    // First pass: questions are grouped by the loose key of their text, and a later one is a
    // repeat of the first with that key. Second pass: among non-true-or-false questions with one
    // right answer, a later one that AsksTheSame as an earlier one is warned once. Every pair
    // found is recorded so near-duplicate does not report it again.
    void CheckRepeats() {
        std::map<std::string, const Place*> byQuestion;
        std::map<std::string, std::vector<const Place*>> byAnswer;
        for (const Place& p : places_) {
            const auto [it, isNew] = byQuestion.emplace(LooseKey(p.question->question), &p);
            if (!isNew) {
                // The same text exactly in one set is already a warning of the check itself.
                if (it->second->set != p.set ||
                    AnswerKey(Utf8ToWin1252(it->second->question->question)) !=
                        AnswerKey(Utf8ToWin1252(p.question->question)))
                    Review(p, "repeat",
                           "the question reads like the one of " + Where(*it->second, p) + ": \"" +
                               it->second->question->question + "\"");
                // Recorded even when no warning is given, so the exact same text in one set is
                // also kept out of near-duplicate.
                Reported(*it->second, p);
                continue;
            }
            if (IsTrueFalse(p)) continue;
            // A question is added to its answer's group only after the comparisons, so it is never
            // compared with itself; a question whose text repeated an earlier one never joins a
            // group.
            auto& earlier = byAnswer[LooseKey(p.question->answers[0])];
            for (const Place* e : earlier)
                if (AsksTheSame(*e, p)) {
                    Review(p, "repeat",
                           "the same fact as " + Where(*e, p) + ": both have the right answer \"" +
                               p.question->answers[0] + "\" and ask about " + Listed(Shared(*e, p)));
                    Reported(*e, p);
                    break;
                }
            earlier.push_back(&p);
        }
        // Runs after the loop, once every place is grouped, and compares each question with all
        // others of its set.
        for (const Place& p : places_) CheckAnswerNamedElsewhere(p);
    }

    // Keyed by the naming question and the answer's loose key, so a question is warned once for an
    // answer it names, however many questions have that answer.
    std::set<std::pair<int, std::string>> named_;  // place index, answer: reported once

    // A right answer that another question names, about the same thing,
    // tells the player the answer of one of them, or asks the fact again.
    void CheckAnswerNamedElsewhere(const Place& p) {
        // Every lint word of p's right answer must be among the other question's words; then the
        // question words the two share, less the answer words, must reach 1 for an answer of
        // several words and 2 for a one-word answer.
        if (IsTrueFalse(p)) return;
        const std::vector<std::string>& answer = p.answerWords;
        if (answer.empty()) return;
        for (const Place& other : places_) {
            // Across sets, near-duplicate compares questions by their rarer words.
            if (&other == &p || other.set != p.set) continue;
            const std::vector<std::string>& words = other.questionWords;
            if (!std::all_of(answer.begin(), answer.end(), [&](const std::string& w) { return Contains(words, w); }))
                continue;
            std::vector<std::string> about;
            for (const std::string& w : Shared(p, other))
                if (!Contains(answer, w)) about.push_back(w);
            // A name of several words is telling on its own; a single word
            // needs two more in common.
            if (about.size() < (answer.size() > 1 ? 1u : 2u)) continue;
            if (!named_.emplace(Index(other), LooseKey(p.question->answers[0])).second) continue;
            // The pair is recorded before Review, so near-duplicate skips it even when the warning
            // is accepted.
            Reported(p, other);
            // The warning goes to the question that names the answer, not to the one whose answer
            // it is.
            Review(other, "repeat",
                   "the question names \"" + p.question->answers[0] + "\", the right answer of " + Where(p, other) +
                       ", and both are about " + Listed(about) + ": one gives the other away");
        }
    }

    // Position in places_ by pointer difference, so p must be an element of places_ and not a
    // copy.
    int Index(const Place& p) const { return static_cast<int>(&p - places_.data()); }

    // Pairs are stored lowest index first, and CheckNearDuplicates looks them up as {earlier,
    // later}, so the two always match.
    std::set<std::pair<int, int>> reportedPairs_;
    void Reported(const Place& a, const Place& b) {
        reportedPairs_.emplace(std::min(Index(a), Index(b)), std::max(Index(a), Index(b)));
    }

    // Two questions about one thing: the rare words they share weigh most of
    // what either of them says. A word of one right answer counts when the
    // other question names it, and at least one word of the two questions
    // must be shared besides: the same person behind two different facts is
    // no repeat.
    void CheckNearDuplicates() {
        // How many questions have each topic word; each question counts a word once because
        // topicWords holds no repeats.
        std::map<std::string, int> questionsWith;
        for (const Place& p : places_)
            for (const std::string& w : p.topicWords) ++questionsWith[w];
        const double all = static_cast<double>(places_.size());
        // A word's weight is log(all / count): with 100 questions, a word in 3 of them weighs
        // about 3.51, and a word in every question weighs 0.
        auto weight = [&](const std::string& w) { return std::log(all / questionsWith[w]); };
        // Two words that three questions have, or more that are commoner.
        const double minWeight = 1.5 * std::log(std::max(all, 4.0) / 3.0);
        // Indexed by question words, not topic words, so only questions that share at least one
        // question word are compared; taking only earlier indices compares each pair once and
        // warns the later question.
        std::map<std::string, std::vector<int>> byWord;
        for (const Place& p : places_)
            for (const std::string& w : p.questionWords) byWord[w].push_back(Index(p));
        // names_ is filled here, by place index, and SharesRareName reads it, so that call is only
        // valid after this line.
        for (const Place& p : places_) names_.push_back(Names(p.question->question));
        for (const Place& p : places_) {
            std::set<int> earlier;
            for (const std::string& w : p.questionWords)
                for (int other : byWord[w])
                    if (other < Index(p)) earlier.insert(other);
            const Place* best = nullptr;
            double bestScore = 0;
            std::vector<std::string> bestShared;
            for (int other : earlier) {
                if (reportedPairs_.count({other, Index(p)})) continue;
                const Place& o = places_[static_cast<std::size_t>(other)];
                std::vector<std::string> shared;
                // A topic word is shared only when both have it and at least one of the two
                // questions says it, so two right answers alone do not make a match.
                for (const std::string& w : p.topicWords)
                    if (Contains(o.topicWords, w) && (Contains(p.questionWords, w) || Contains(o.questionWords, w)))
                        shared.push_back(w);
                if (shared.size() < 2) continue;
                double sharedWeight = 0, pWeight = 0, oWeight = 0;
                for (const std::string& w : shared) sharedWeight += weight(w);
                for (const std::string& w : p.topicWords) pWeight += weight(w);
                for (const std::string& w : o.topicWords) oWeight += weight(w);
                // The score is 1 when both questions have the same topic words. With topic weights
                // of 10 each and 6 shared, it is 0.6: enough with the same rarest word (0.5),
                // short of kSameFrame (0.65) without it.
                const double score = sharedWeight / std::sqrt(pWeight * oWeight);
                // Questions built alike ("Which city hosted the 2012 Summer
                // Olympics?", "... 2016 ...") differ in their rarest words;
                // they are the same question only when they overlap closely.
                const bool sameSubject = Contains(shared, Rarest(p, questionsWith)) || Contains(shared, Rarest(o, questionsWith));
                // A shared rare name passes even when the score and the minimum weight are not
                // met.
                const bool sameName = SharesRareName(p, o, questionsWith);
                if (!sameName &&
                    (score < (sameSubject ? kNearDuplicate : kSameFrame) || sharedWeight < minWeight))
                    continue;
                // Only the highest-scoring earlier question is kept, so each question gets at most
                // one near-duplicate warning.
                if (score > bestScore) {
                    best = &o;
                    bestScore = score;
                    bestShared = shared;
                }
            }
            // A match is dropped when the earlier question accepts near-duplicate too, not only
            // when this one does, which Review checks.
            if (!best || Accepted(*best, "near-duplicate")) continue;
            Review(p, "near-duplicate",
                   "much like " + Where(*best, p) + " (\"" + best->question->question + "\"): both are about " +
                       Listed(bestShared) + "; ask something else, or tell the two apart" +
                       (std::getenv("REELWIT_LINT_SCORES") ? " [" + std::to_string(bestScore) + "]" : std::string()));
        }
    }
    static constexpr double kNearDuplicate = 0.5;        // the shared words' weight against both questions'
    static constexpr double kSameFrame = 0.65;           // the same when the rarest word differs

    // A rare name (a word written with a capital inside the question, named
    // by no more than one other question) that both questions name, and one
    // more name they share, counting the names of a right answer: "The
    // Mousetrap" in London, "Romeo and Juliet", the Louvre in Paris.
    bool SharesRareName(const Place& a, const Place& b, const std::map<std::string, int>& questionsWith) const {
        const std::vector<std::string>& inA = names_[static_cast<std::size_t>(Index(a))];
        const std::vector<std::string>& inB = names_[static_cast<std::size_t>(Index(b))];
        bool rare = false;
        for (const std::string& name : inA)
            if (Contains(inB, name) && questionsWith.count(name) && questionsWith.at(name) <= kRareName) rare = true;
        if (!rare) return false;
        auto withAnswer = [](const Place& p, std::vector<std::string> names) {
            if (!IsTrueFalse(p)) names.insert(names.end(), p.answerWords.begin(), p.answerWords.end());
            return names;
        };
        // The right answer's words join both lists, except for true-or-false questions; the rare
        // name and at least one other distinct name must be in both.
        const std::vector<std::string> allA = withAnswer(a, inA), allB = withAnswer(b, inB);
        std::set<std::string> shared;
        for (const std::string& name : allA)
            if (Contains(allB, name)) shared.insert(name);
        return shared.size() >= 2;
    }
    static constexpr int kRareName = 3;
    std::vector<std::vector<std::string>> names_;  // of every question, by place

    // Words are split on single spaces and converted to Windows-1252 so a first letter is one
    // byte: A to Z or 0xC0 to 0xDE, the accented capitals. Each such word goes through LintWords,
    // which may keep none of it.
    static std::vector<std::string> Names(const std::string& utf8) {
        std::vector<std::string> names;
        std::string text = Utf8ToWin1252(utf8);
        // The capitalised words; "Which", "The" and the like are common words.
        std::size_t at = std::string::npos;
        // The first pass starts at 0 and each later one just after the last space; the loop ends
        // after the word that has no space after it, and a trailing space ends it at the break.
        for (bool firstWord = true; firstWord || at != std::string::npos; firstWord = false) {
            const std::size_t start = firstWord ? 0 : at + 1;
            at = text.find(' ', start);
            if (start >= text.size()) break;
            const unsigned char first = static_cast<unsigned char>(text[start]);
            if (!((first >= 'A' && first <= 'Z') || (first >= 0xC0 && first <= 0xDE))) continue;
            for (const std::string& w : LintWords(Win1252ToUtf8(text.substr(start, at == std::string::npos ? at : at - start))))
                names.push_back(w);
        }
        return names;
    }

    // The topic word the fewest questions have; on a tie the first in sorted order wins, and a
    // question without topic words gives an empty string.
    static std::string Rarest(const Place& p, const std::map<std::string, int>& questionsWith) {
        std::string rarest;
        for (const std::string& w : p.topicWords)
            if (rarest.empty() || questionsWith.at(w) < questionsWith.at(rarest)) rarest = w;
        return rarest;
    }

    // No more than a third of a category in one form.
    void CheckForms(int set) {
        // Forms are counted over non-true-or-false questions but the total counts every question.
        // Of 9 questions, 4 in one form warn (12 > 9) and 3 do not (9 ≤ 9); fewer than 3 never
        // warn.
        const GameSetSource& source = Source(set);
        for (std::size_t c = 0; c < source.categories.size(); ++c) {
            const SourceCategory& category = source.categories[c];
            std::map<std::string, std::vector<int>> linesByForm;
            for (const SourceQuestion& q : category.questions)
                if (!IsTrueFalseForm(q.answers))
                    if (const auto form = QuestionForm(q.question)) linesByForm[*form].push_back(q.line);
            const int total = static_cast<int>(category.questions.size());
            for (const auto& [form, lines] : linesByForm) {
                const int count = static_cast<int>(lines.size());
                if (count * 3 <= total || count < 3) continue;
                std::string examples;
                // Up to six lines are listed, stopping at the first without a line, so questions
                // known only by record get no list.
                for (std::size_t k = 0; k < lines.size() && k < 6 && lines[k] > 0; ++k)
                    examples += (k ? ", " : " (lines ") + std::to_string(lines[k]);
                if (!examples.empty()) examples += lines.size() > 6 ? ", ...)" : ")";
                CategoryWarning(set, static_cast<int>(c),
                                std::to_string(count) + " of the " + std::to_string(total) + " questions (" +
                                    Percent(count, total) + ") take the form \"" + form + "\"" + examples +
                                    "; keep every form to a third (" + std::to_string(total / 3) +
                                    ") at most: ask the same things in other ways");
            }
        }
    }

    // A warning pinned to the category's own line, with the 1-based category and its name but no
    // record.
    void CategoryWarning(int set, int category, std::string message) {
        const SourceCategory& c = Source(set).categories[static_cast<std::size_t>(category)];
        Diagnostic& d = Out(set).Warning(File(set), c.line, std::move(message));
        d.category = category + 1;
        d.categoryName = c.name;
    }

    // The spread of difficulty in every category: at least a quarter hard,
    // at most two fifths easy, every question with its level.
    void CheckLevels(int set) {
        // A note with the counts is always given; an empty category shows 0% everywhere and draws
        // no warning, since its total is 0.
        const GameSetSource& source = Source(set);
        for (std::size_t c = 0; c < source.categories.size(); ++c) {
            const SourceCategory& category = source.categories[c];
            int easy = 0, medium = 0, hard = 0;
            std::vector<int> unset;
            for (const SourceQuestion& q : category.questions) {
                switch (q.level) {
                case QuestionLevel::Easy: ++easy; break;
                case QuestionLevel::Medium: ++medium; break;
                case QuestionLevel::Hard: ++hard; break;
                case QuestionLevel::Unset: unset.push_back(q.line); break;
                }
            }
            const int total = static_cast<int>(category.questions.size());
            Diagnostic& note = Out(set).Note(
                File(set), category.line,
                "levels: " + std::to_string(easy) + " easy (" + Percent(easy, total) + "), " + std::to_string(medium) +
                    " medium (" + Percent(medium, total) + "), " + std::to_string(hard) + " hard (" +
                    Percent(hard, total) + "), " + std::to_string(unset.size()) + " without a level");
            note.category = static_cast<int>(c) + 1;
            note.categoryName = category.name;
            if (!unset.empty()) {
                std::string lines;
                for (std::size_t k = 0; k < unset.size() && k < 5; ++k)
                    lines += (k ? ", " : "") + std::to_string(unset[k]);
                CategoryWarning(set, static_cast<int>(c),
                                std::to_string(unset.size()) + " of the " + std::to_string(total) +
                                    " questions have no level: line (line" + (unset.size() > 1 ? "s " : " ") + lines +
                                    (unset.size() > 5 ? ", ..." : "") + "); give each one \"level: easy\", \"medium\" or \"hard\"");
            }
            // Of 10 questions, 2 hard warn (8 < 10) and 3 do not; (total + 3) / 4 is the quarter
            // rounded up, here 3.
            if (hard * 4 < total)
                CategoryWarning(set, static_cast<int>(c),
                                "only " + std::to_string(hard) + " of the " + std::to_string(total) +
                                    " questions are hard (" + Percent(hard, total) + "); at least a quarter (" +
                                    std::to_string((total + 3) / 4) + ") should be, or players rarely miss one");
            // Of 10 questions, 5 easy warn (25 > 20) and 4 do not; total * 2 / 5 rounds the two
            // fifths down, here 4.
            if (easy * 5 > total * 2)
                CategoryWarning(set, static_cast<int>(c),
                                std::to_string(easy) + " of the " + std::to_string(total) + " questions are easy (" +
                                    Percent(easy, total) + "); at most two fifths (" + std::to_string(total * 2 / 5) +
                                    ") should be");
        }
    }

    static bool Contains(const std::vector<std::string>& words, const std::string& word) {
        return std::find(words.begin(), words.end(), word) != words.end();
    }
    static bool Contains(const std::vector<int>& numbers, int n) {
        return std::find(numbers.begin(), numbers.end(), n) != numbers.end();
    }

    // The question words of a that b also has, each once, in a's order.
    static std::vector<std::string> Shared(const Place& a, const Place& b) {
        std::vector<std::string> shared;
        for (const std::string& w : a.questionWords)
            if (Contains(b.questionWords, w) && !Contains(shared, w)) shared.push_back(w);
        return shared;
    }

    // Two questions with one right answer ask the same fact when every word
    // of one of them, two at least, is in the other.
    static bool AsksTheSame(const Place& a, const Place& b) {
        // Shared counts distinct words, so equality with the smaller set means all of one
        // question's words are in the other: {capital, australia} against {capital, australia,
        // city} shares 2, the smaller size, and asks the same.
        const std::set<std::string> wa(a.questionWords.begin(), a.questionWords.end());
        const std::set<std::string> wb(b.questionWords.begin(), b.questionWords.end());
        const std::size_t shared = Shared(a, b).size();
        return shared >= 2 && shared == std::min(wa.size(), wb.size());
    }

    // Lint words are Windows-1252, so each is turned back into UTF-8 before being quoted.
    static std::string Listed(const std::vector<std::string>& words) {
        std::string list;
        for (const std::string& w : words) list += (list.empty() ? "\"" : ", \"") + Win1252ToUtf8(w) + "\"";
        return list;
    }

    // Players who learn that most statements are true stop reading them.
    void CheckTrueShare(int set) {
        // Statements are counted across all categories of the set. Of 10 statements the allowed
        // range is 5 ± 1: 7 answered True warn with the range 4 to 6; from 40 statements up the
        // slack grows to a twentieth.
        int statements = 0, trueOnes = 0;
        for (const Place& p : places_)
            if (p.set == set && IsTrueFalse(p)) {
                ++statements;
                if (p.question->answers[0] == "True") ++trueOnes;
            }
        if (statements < 2) return;
        const double half = statements / 2.0, slack = std::max(1.0, statements / 20.0);
        if (std::abs(trueOnes - half) <= slack) return;
        const int low = static_cast<int>(std::ceil(half - slack)), high = static_cast<int>(std::floor(half + slack));
        Out(set).Warning(File(set), 0,
                         std::to_string(trueOnes) + " of the " + std::to_string(statements) +
                             " true-or-false questions are answered True (" + Percent(trueOnes, statements) +
                             "); keep it near half (" + std::to_string(low) + " to " + std::to_string(high) +
                             "), or players learn to guess");
    }

    const std::vector<LintedSet>& sets_;
    const LintOptions& options_;
    // Filled only at the start of Run and never resized after, so the Place pointers and Index
    // values taken later stay valid.
    std::vector<Place> places_;
};

}  // namespace

// Each set's findings go first into a buffer of their own, so they can be sorted before being
// appended to the caller's Diagnostics, whose earlier entries stay in place.
void LintGameSets(const std::vector<LintedSet>& sets, const LintOptions& options) {
    std::vector<Diagnostics> found(sets.size());
    std::vector<LintedSet> into = sets;
    for (std::size_t s = 0; s < sets.size(); ++s) into[s].out = &found[s];
    Linter(into, options).Run();
    // In the order of the file, the warnings about the whole set last.
    for (std::size_t s = 0; s < sets.size(); ++s) {
        // A source orders by line, a .RWQ file by record.
        auto order = [](const Diagnostic& d) { return d.line > 0 ? d.line : d.record >= 0 ? d.record : INT_MAX; };
        // A stable sort keeps diagnostics of one line or record in the order the checks made them.
        std::stable_sort(found[s].items.begin(), found[s].items.end(),
                         [&](const Diagnostic& a, const Diagnostic& b) { return order(a) < order(b); });
        sets[s].out->Append(found[s]);
    }
}

// Lints one set on its own, with the level check on.
void LintGameSet(const GameSetSource& source, const std::string& fileName, Diagnostics& out) {
    LintGameSets({{&source, fileName, true, &out}});
}

}  // namespace reelwit
