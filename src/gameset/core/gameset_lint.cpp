#include "gameset/core/gameset_lint.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "gameset/core/field_text.h"
#include "platform/core/win1252.h"

namespace reelwit {
namespace {

// Words too common to tell anything about a question or its answer.
const std::set<std::string>& CommonWords() {
    static const std::set<std::string> words = {
        "about", "after", "and", "are", "as", "at", "been", "before", "but", "by", "called", "can", "did",
        "does", "for", "from", "had", "has", "have", "his", "her", "how", "into", "its", "known", "most",
        "name", "named", "not", "of", "one", "our", "the", "their", "them", "then", "there", "these", "they",
        "this", "those", "through", "was", "were", "what", "when", "where", "which", "while", "who", "whom",
        "whose", "why", "will", "with", "would", "you", "your", "that", "than", "also", "each", "other",
        "all", "any", "some", "many", "much", "only", "over", "under", "between", "during", "same",
    };
    return words;
}

bool IsWordByte(unsigned char b) {
    return (b >= '0' && b <= '9') || (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || b >= 0xC0 || b == 0x8A ||
           b == 0x8C || b == 0x8E || b == 0x9A || b == 0x9C || b == 0x9E || b == 0x9F;
}

// The words of a text that say something, folded to lower case, a plural
// "s" dropped so that "Nations" meets "nation".
std::vector<std::string> Words(const std::string& utf8) {
    const std::string text = Utf8ToWin1252(utf8);
    std::vector<std::string> words;
    std::string word;
    auto finish = [&] {
        std::string key = AnswerKey(word);
        word.clear();
        const bool number = !key.empty() && std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (key.size() < (number ? 2u : 3u) || CommonWords().count(key)) return;
        if (key.size() > 3 && key.back() == 's' && key[key.size() - 2] != 's') key.pop_back();
        words.push_back(key);
    };
    for (char ch : text) {
        if (IsWordByte(static_cast<unsigned char>(ch))) word += ch;
        else if (!word.empty()) finish();
    }
    if (!word.empty()) finish();
    return words;
}

bool Contains(const std::vector<std::string>& words, const std::string& word) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

// Letters and digits only, folded: two questions with the same key read alike.
std::string LooseKey(const std::string& utf8) {
    std::string key;
    for (char ch : AnswerKey(Utf8ToWin1252(utf8)))
        if (IsWordByte(static_cast<unsigned char>(ch))) key += ch;
    return key;
}

struct Place {
    const SourceQuestion* question;
    int record;
    int category;
    std::vector<std::string> questionWords;  // split once: every pair of questions is compared
    std::vector<std::string> answerWords;    // of the right answer
};

class Linter {
public:
    Linter(const GameSetSource& source, const std::string& file, Diagnostics& out)
        : source_(source), file_(file), out_(out) {}

    void Run() {
        int record = 0;
        for (std::size_t c = 0; c < source_.categories.size(); ++c)
            for (const SourceQuestion& q : source_.categories[c].questions)
                places_.push_back({&q, record++, static_cast<int>(c), Words(q.question), Words(q.answers[0])});
        for (const Place& p : places_) CheckGiveaway(p);
        CheckRepeats();
        CheckTrueShare();
    }

private:
    void Warn(const Place& p, std::string message) {
        Diagnostic& d = out_.Warning(file_, p.question->line, std::move(message));
        d.record = p.record;
        d.category = p.category + 1;
        d.categoryName = source_.categories[static_cast<std::size_t>(p.category)].name;
    }

    static bool IsTrueFalse(const Place& p) { return IsTrueFalseForm(p.question->answers); }

    void CheckGiveaway(const Place& p) {
        if (IsTrueFalse(p)) return;
        const auto& answers = p.question->answers;
        const std::vector<std::string>& question = p.questionWords;
        std::vector<std::string> wrong;
        for (int k = 1; k < 4; ++k)
            for (std::string& w : Words(answers[static_cast<std::size_t>(k)])) wrong.push_back(std::move(w));
        std::vector<std::string> telling;
        for (const std::string& word : p.answerWords)
            if (Contains(question, word) && !Contains(wrong, word) && !Contains(telling, word)) telling.push_back(word);
        if (telling.empty()) return;
        Warn(p, "the question gives its answer away: " + Listed(telling) + " of the right answer \"" + answers[0] +
                    "\" is in the question and in no wrong answer");
    }

    std::string Where(const Place& p) const {
        return p.question->line > 0 ? "line " + std::to_string(p.question->line)
                                    : "record " + std::to_string(p.record);
    }

    void CheckRepeats() {
        std::map<std::string, const Place*> byQuestion;
        std::map<std::string, std::vector<const Place*>> byAnswer;
        for (const Place& p : places_) {
            const auto [it, isNew] = byQuestion.emplace(LooseKey(p.question->question), &p);
            if (!isNew) {
                // The same text exactly is already a warning of the check itself.
                if (AnswerKey(Utf8ToWin1252(it->second->question->question)) !=
                    AnswerKey(Utf8ToWin1252(p.question->question)))
                    Warn(p, "the question reads like the one of " + Where(*it->second) + ": \"" +
                                it->second->question->question + "\"");
                continue;
            }
            if (IsTrueFalse(p)) continue;
            auto& earlier = byAnswer[LooseKey(p.question->answers[0])];
            for (const Place* e : earlier)
                if (AsksTheSame(*e, p)) {
                    Warn(p, "the same fact as " + Where(*e) + ": both have the right answer \"" +
                                p.question->answers[0] + "\" and ask about " + Listed(Shared(*e, p)));
                    break;
                }
            earlier.push_back(&p);
        }
        for (const Place& p : places_) CheckAnswerNamedElsewhere(p);
    }

    std::set<std::pair<int, std::string>> named_;  // record, answer: reported once

    // A right answer that another question names, about the same thing,
    // tells the player the answer of one of them, or asks the fact again.
    void CheckAnswerNamedElsewhere(const Place& p) {
        if (IsTrueFalse(p)) return;
        const std::vector<std::string>& answer = p.answerWords;
        if (answer.empty()) return;
        for (const Place& other : places_) {
            if (&other == &p) continue;
            const std::vector<std::string>& words = other.questionWords;
            if (!std::all_of(answer.begin(), answer.end(), [&](const std::string& w) { return Contains(words, w); }))
                continue;
            std::vector<std::string> about;
            for (const std::string& w : Shared(p, other))
                if (!Contains(answer, w)) about.push_back(w);
            // A name of several words is telling on its own; a single word
            // needs two more in common.
            if (about.size() < (answer.size() > 1 ? 1u : 2u)) continue;
            if (!named_.emplace(other.record, LooseKey(p.question->answers[0])).second) continue;
            Warn(other, "the question names \"" + p.question->answers[0] + "\", the right answer of " + Where(p) +
                            ", and both are about " + Listed(about) + ": one gives the other away");
        }
    }

    static std::vector<std::string> Shared(const Place& a, const Place& b) {
        std::vector<std::string> shared;
        for (const std::string& w : a.questionWords)
            if (Contains(b.questionWords, w) && !Contains(shared, w)) shared.push_back(w);
        return shared;
    }

    // Two questions with one right answer ask the same fact when every word
    // of one of them, two at least, is in the other.
    static bool AsksTheSame(const Place& a, const Place& b) {
        const std::set<std::string> wa(a.questionWords.begin(), a.questionWords.end());
        const std::set<std::string> wb(b.questionWords.begin(), b.questionWords.end());
        const std::size_t shared = Shared(a, b).size();
        return shared >= 2 && shared == std::min(wa.size(), wb.size());
    }

    static std::string Listed(const std::vector<std::string>& words) {
        std::string list;
        for (const std::string& w : words) list += (list.empty() ? "\"" : ", \"") + Win1252ToUtf8(w) + "\"";
        return list;
    }

    // Players who learn that most statements are true stop reading them.
    void CheckTrueShare() {
        int statements = 0, trueOnes = 0;
        for (const Place& p : places_)
            if (IsTrueFalse(p)) {
                ++statements;
                if (p.question->answers[0] == "True") ++trueOnes;
            }
        if (statements < 2) return;
        const double half = statements / 2.0, slack = std::max(1.0, statements / 20.0);
        if (std::abs(trueOnes - half) <= slack) return;
        const int low = static_cast<int>(std::ceil(half - slack)), high = static_cast<int>(std::floor(half + slack));
        out_.Warning(file_, 0,
                     std::to_string(trueOnes) + " of the " + std::to_string(statements) +
                         " true-or-false questions are answered True (" +
                         std::to_string(static_cast<int>(std::lround(100.0 * trueOnes / statements))) +
                         "%); keep it near half (" + std::to_string(low) + " to " + std::to_string(high) +
                         "), or players learn to guess");
    }

    const GameSetSource& source_;
    const std::string& file_;
    Diagnostics& out_;
    std::vector<Place> places_;
};

}  // namespace

void LintGameSet(const GameSetSource& source, const std::string& fileName, Diagnostics& out) {
    Diagnostics found;
    Linter(source, fileName, found).Run();
    // In the order of the file, the warnings about the whole set last.
    std::stable_sort(found.items.begin(), found.items.end(), [](const Diagnostic& a, const Diagnostic& b) {
        return (a.record < 0 ? INT_MAX : a.record) < (b.record < 0 ? INT_MAX : b.record);
    });
    out.Append(found);
}

}  // namespace reelwit
