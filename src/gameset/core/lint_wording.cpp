// SPDX-License-Identifier: GPL-3.0-or-later
#include "gameset/core/lint_wording.h"

#include <algorithm>
#include <map>
#include <set>
#include <string_view>

#include "gameset/core/field_text.h"
#include "platform/core/win1252.h"

namespace reelwit {
namespace {

// Words too common to tell anything about a question or its answer.
const std::set<std::string>& CommonWords() {
    // Built once on first use and handed out by reference. The entries are lower case, so they
    // only match keys already in that form; LintWords checks each piece against this set before it
    // strips a plural "s".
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

// Judges single Windows-1252 bytes, not UTF-8. ASCII digits and letters count as word bytes, as
// does every byte from 0xC0 up and the seven listed bytes below it. Anything else ends a word,
// including the apostrophe and the hyphen, which RawWords handles itself.
bool IsWordByte(unsigned char b) {
    return (b >= '0' && b <= '9') || (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || b >= 0xC0 || b == 0x8A ||
           b == 0x8C || b == 0x8E || b == 0x9A || b == 0x9C || b == 0x9E || b == 0x9F;
}

// Only plain ASCII digits count. An empty string is not a number, and "-3" or "2.5" are not
// either.
bool IsNumber(const std::string& word) {
    return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Words of a text as written (Windows-1252), an apostrophe inside a word
// ending it ("country's" gives "country" and "s").
std::vector<std::string> RawWords(const std::string& utf8) {
    // Converting first makes each character one byte, so IsWordByte can judge it alone. What
    // happens to a character with no Windows-1252 byte is up to Utf8ToWin1252.
    const std::string text = Utf8ToWin1252(utf8);
    std::vector<std::string> words;
    std::string word;
    for (char ch : text) {
        if (IsWordByte(static_cast<unsigned char>(ch))) {
            word += ch;
        } else if (ch == '-' && !word.empty()) {
            word += ch;  // "longest-running", "throw-in": one word
        } else if (!word.empty()) {
            while (!word.empty() && word.back() == '-') word.pop_back();
            if (!word.empty()) words.push_back(word);
            word.clear();
        }
    }
    while (!word.empty() && word.back() == '-') word.pop_back();
    if (!word.empty()) words.push_back(word);
    return words;
}

// Lower case, words separated by single spaces and one at each end, so that
// " the most " finds a phrase.
std::string SpacedLower(const std::string& utf8) {
    // Starts with a space and adds each word followed by one, so an empty text gives " ".
    std::string out = " ";
    for (const std::string& w : AllWords(utf8)) out += w + " ";
    return out;
}

// Padding the phrase with spaces makes it match whole words only, so "most" is not found inside "
// almost ".
bool HasPhrase(const std::string& spaced, const std::string& phrase) {
    return spaced.find(" " + phrase + " ") != std::string::npos;
}

// Words longer than four letters change "ies" to "y" ("cities" → "city"). Otherwise a final "s" is
// dropped from words longer than three letters unless it is doubled: "ties" → "tie", "boss" and
// "gas" stay.
std::string Singular(std::string word) {
    if (word.size() > 4 && word.compare(word.size() - 3, 3, "ies") == 0) return word.substr(0, word.size() - 3) + "y";
    if (word.size() > 3 && word.back() == 's' && word[word.size() - 2] != 's') word.pop_back();
    return word;
}

// Includes group words such as "trio" and "dozen". NumberOfWord, ListedCount and DatedWording read
// this table; DatedWording ignores the entries worth 1.
const std::map<std::string, int>& NumberWords() {
    static const std::map<std::string, int> words = {
        {"one", 1},      {"two", 2},       {"three", 3},     {"four", 4},       {"five", 5},      {"six", 6},
        {"seven", 7},    {"eight", 8},     {"nine", 9},      {"ten", 10},       {"eleven", 11},   {"twelve", 12},
        {"thirteen", 13}, {"fourteen", 14}, {"fifteen", 15},  {"sixteen", 16},   {"seventeen", 17}, {"eighteen", 18},
        {"nineteen", 19}, {"twenty", 20},   {"solo", 1},      {"duo", 2},        {"duet", 2},      {"trio", 3},
        {"quartet", 4},  {"quintet", 5},   {"sextet", 6},    {"septet", 7},     {"octet", 8},     {"nonet", 9},
        {"dozen", 12},   {"triple", 3},    {"quadruple", 4}, {"octopus", 8},    {"pair", 2},      {"twin", 2},
    };
    return words;
}

}  // namespace

// Each raw word goes through AnswerKey, so these words compare like answers. Hyphenated words stay
// one entry here, unlike LintWords.
std::vector<std::string> AllWords(const std::string& utf8) {
    std::vector<std::string> words;
    for (const std::string& w : RawWords(utf8)) words.push_back(AnswerKey(w));
    return words;
}

// Breaks each raw word at its hyphens and keeps only the pieces that tell something. Example:
// "throw-in" gives "throw" and "in", and "in" is then dropped as too short.
std::vector<std::string> LintWords(const std::string& utf8) {
    std::vector<std::string> words;
    for (const std::string& raw : RawWords(utf8)) {
        // A hyphen joins words only for phrases; here each part counts.
        std::size_t start = 0;
        // Each piece moves start past its hyphen; after the last piece, start is set to size()+1,
        // which ends the loop.
        while (start <= raw.size()) {
            const std::size_t dash = raw.find('-', start);
            std::string key = AnswerKey(raw.substr(start, dash == std::string::npos ? std::string::npos : dash - start));
            start = dash == std::string::npos ? raw.size() + 1 : dash + 1;
            // Numbers need two digits and other words three characters, so "7" and "in" are
            // dropped but "42" is kept. Common words are dropped before any plural is stripped.
            if (key.size() < (IsNumber(key) ? 2u : 3u) || CommonWords().count(key)) continue;
            // Drops a final "s" from keys over three characters unless it is doubled: "goals" →
            // "goal", "class" stays.
            if (key.size() > 3 && key.back() == 's' && key[key.size() - 2] != 's') key.pop_back();
            words.push_back(key);
        }
    }
    return words;
}

// Returns a short pattern of what a question asks, or nothing for a statement. A maker noun after
// which/what/whose is checked first and overrides everything else. Then an asking word among the
// first five words sets the pattern. Failing that, a "which" or "what" later in a text ending in
// '?' sets it.
std::optional<std::string> QuestionForm(const std::string& utf8) {
    // Views of the literals, not strings: short strings built from literals end
    // up as cut-off words in the program's data, which spelling checkers trip on.
    static const std::set<std::string_view, std::less<>> kAsking = {"who", "whom", "whose", "what", "which",
                                                                    "how", "where", "when", "why"};
    static const std::set<std::string_view, std::less<>> kBeing = {"is", "was", "are", "were"};
    static const std::set<std::string_view, std::less<>> kDoing = {"do", "does", "did", "has", "have", "had", "can", "could"};
    // Makers of works: "Which composer wrote ...?", "... is a piano piece by
    // which composer?" and "Whose ballet ...?" ask what "Who composed ...?" asks.
    static const std::set<std::string_view, std::less<>> kMakers = {
        "painter", "artist", "sculptor", "composer", "writer", "author", "novelist", "poet", "playwright", "dramatist"};
    // Bare "s" words come from apostrophe splits ("composer's"), so they are dropped before word
    // positions are counted.
    std::vector<std::string> words;
    for (const std::string& w : AllWords(utf8))
        if (w != "s") words.push_back(w);
    // The maker may follow a word or two that tell of them ("Which ancient
    // Greek playwright ...?"), but not a verb or an article ("What did the
    // artist use ...?" asks for a thing).
    for (std::size_t k = 0; k < words.size(); ++k) {
        if (words[k] != "which" && words[k] != "what" && words[k] != "whose") continue;
        // Looks at up to three words after the asking word and stops at a verb, article or "of".
        // "Which ancient Greek playwright wrote" reaches "playwright" at the third word and gives
        // "who did ...?". "What did the artist use" stops at "did".
        for (std::size_t j = k + 1; j < words.size() && j <= k + 3; ++j) {
            if (kMakers.count(Singular(words[j]))) return "who did ...?";
            if (kBeing.count(words[j]) || kDoing.count(words[j]) || words[j] == "the" || words[j] == "a" ||
                words[j] == "an" || words[j] == "of")
                break;
        }
    }
    // The asking word must be among the first five words.
    std::size_t at = 0;
    while (at < words.size() && at < 5 && !kAsking.count(words[at])) ++at;
    if (at == words.size() || at == 5) {
        // With no asking word early, only a text ending in '?' can still be a question.
        if (utf8.empty() || utf8.back() != '?' || words.empty()) return std::nullopt;
        // "Hanoi is the capital of which country?" asks as "Which country
        // has Hanoi for its capital?" does.
        std::size_t late = at;
        while (late + 1 < words.size() && words[late] != "which" && words[late] != "what") ++late;
        // A "which" or "what" in the first five words would already be the asking word, so this
        // search starts at the sixth word. A match as the last word does not count. "Hanoi is the
        // capital of which country?" finds "which" at the sixth word. "Is Paris in France?" finds
        // none and gives "is ...?".
        if (late + 1 >= words.size()) return words[0] + " ...?";
        at = late;
    }
    const std::string& asking = words[at];
    const std::string next = at + 1 < words.size() ? words[at + 1] : "";
    if (asking == "whose") return "who did ...?";  // whose ballet, whose goal, whose arrest
    if (asking == "who" || asking == "whom") {
        if (kBeing.count(next)) return "who was ...?";
        return "who did ...?";  // who wrote, composed, painted, led, ...
    }
    // Keeps the next word: "How many" gives "how many ...?". A lone "how" gives "how  ...?".
    if (asking == "how") return "how " + next + " ...?";
    if (asking == "what" || asking == "which") {
        if (kBeing.count(next)) return "what is ...?";
        if (kDoing.count(next)) return "what did ...?";
        if (next == "of") return "which of ...?";
        // Plurals are singled first, so "Which years" gives "when ...?" and "Which countries"
        // gives "which country ...?".
        const std::string noun = Singular(next);
        if (noun == "year" || noun == "century" || noun == "decade") return "when ...?";
        return "which " + noun + " ...?";
    }
    // Covers "where", "when" and "why".
    return asking + " ...?";
}

// Collects the phrases that make an answer depend on when the question is asked. The list is empty
// when there are none.
std::vector<std::string> DatedWording(const std::string& utf8) {
    const std::string text = SpacedLower(utf8);
    std::vector<std::string> found;
    // A run, a reign or a state that still goes on: a year does not fix it.
    static const char* const kOngoing[] = {"current", "currently", "still", "longest-running", "longest running",
                                           "to date", "so far", "reigning", "nowadays", "as of", "open era",
                                           "defending champion"};
    for (const char* phrase : kOngoing)
        if (HasPhrase(text, phrase)) found.push_back(phrase);
    // "since" and "has been" may stand anywhere in the text; they need not be next to each other.
    if (HasPhrase(text, "since") && (HasPhrase(text, "has been") || HasPhrase(text, "have been")))
        found.push_back("has been ... since");
    // A record or a count that can grow, unless the question names the year.
    bool namesYear = false;
    for (const std::string& w : AllWords(utf8)) {
        // A year is a four-digit word starting with 1 or 2, with or without a final "s": "1066"
        // and "1990s" count, "3000" does not.
        const std::string digits = w.size() == 5 && w.back() == 's' ? w.substr(0, 4) : w;
        if (digits.size() == 4 && IsNumber(digits) && (digits[0] == '1' || digits[0] == '2')) namesYear = true;
    }
    // Naming a year skips the record and tally checks, but any ongoing phrases already found are
    // still returned.
    if (namesYear) return found;
    static const char* const kRecords[] = {"the most", "most times", "record", "records", "record-breaking",
                                           "holds the title", "title holder", "all-time", "has won", "have won", "has scored",
                                           "have scored"};
    for (const char* phrase : kRecords)
        if (HasPhrase(text, phrase)) found.push_back(phrase);
    static const char* const kTallies[] = {"times", "titles", "medals", "goals", "majors", "wins", "caps",
                                          "championships", "trophies"};
    // These are whole words, so "winner" does not count.
    const bool won = HasPhrase(text, "won") || HasPhrase(text, "win") || HasPhrase(text, "scored");
    bool counted = false;
    for (const std::string& w : AllWords(utf8))
        if ((IsNumber(w) && w.size() < 4) || (NumberWords().count(w) && NumberWords().at(w) > 1)) counted = true;
    // "Who has won 7 titles?" yields "has won" from the records and then "won ... titles". Only
    // the first tally found is added.
    if (won && counted)
        for (const char* tally : kTallies)
            if (HasPhrase(text, tally)) {
                found.push_back(std::string("won ... ") + tally);
                break;
            }
    return found;
}

// The word is singled first, so "trios" → "trio" → 3. Digits give a number only up to three
// places, so std::stoi always sees at most 999 and "1999" gives nothing. Next comes the word
// table, then a prefix joined to a counted suffix.
std::optional<int> NumberOfWord(const std::string& lowerWord) {
    const std::string word = Singular(lowerWord);
    if (IsNumber(word) && word.size() <= 3) return std::stoi(word);
    if (const auto it = NumberWords().find(word); it != NumberWords().end()) return it->second;
    static const std::pair<const char*, int> kPrefixes[] = {
        {"uni", 1},   {"mono", 1},   {"bi", 2},    {"duo", 2},   {"du", 2},    {"tri", 3},   {"tetra", 4},
        {"quadri", 4}, {"quadru", 4}, {"quadr", 4}, {"penta", 5}, {"quint", 5}, {"hexa", 6},  {"hepta", 7},
        {"septa", 7}, {"octa", 8},   {"octo", 8},  {"nona", 9},  {"deca", 10}, {"dodeca", 12},
    };
    static const char* const kCounted[] = {"athlon", "gon", "pod", "ped", "cycle", "logy", "lateral", "angle",
                                           "dent", "plet", "hedron", "lingual", "nomial", "syllable"};
    // "hept" + "athlon", "penta" + "gon": the prefix may lend or borrow its vowel.
    for (const char* counted : kCounted) {
        const std::string suffix = counted;
        // The suffix must be a proper ending, so "gon" alone gives nothing.
        if (word.size() <= suffix.size() || word.compare(word.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        const std::string head = word.substr(0, word.size() - suffix.size());
        for (const auto& [prefix, number] : kPrefixes) {
            const std::string p = prefix;
            // The head either equals a prefix or is one letter shorter than it, and that missing
            // letter begins the suffix. "pentagon" gives head "penta" → 5. "heptathlon" gives head
            // "hept", and "hepta" ends in the 'a' of "athlon" → 7. The first suffix, then the
            // first prefix in table order, wins.
            if (head == p || (p.size() == head.size() + 1 && p.compare(0, head.size(), head) == 0 &&
                              p.back() == suffix.front()))
                return number;
        }
    }
    return std::nullopt;
}

// Distinct values in order of first appearance: "three trios" gives {3}.
std::vector<int> NumbersIn(const std::string& utf8) {
    std::vector<int> numbers;
    for (const std::string& w : AllWords(utf8))
        if (const auto n = NumberOfWord(w); n && std::find(numbers.begin(), numbers.end(), *n) == numbers.end())
            numbers.push_back(*n);
    return numbers;
}

// Counts items in an "A, B and C" list, with number words adding to the count. "for two violins,
// viola and cello" gives items "for two violins", "viola" and "cello". The first item is cut to
// "two violins" and counts 2, so the total is 4.
std::optional<int> ListedCount(const std::string& utf8) {
    // "A, B and C": the part before the first comma ends with the first
    // item, the part after " and " starts with the last.
    const std::string text = Utf8ToWin1252(utf8);
    const std::size_t firstComma = text.find(", ");
    if (firstComma == std::string::npos) return std::nullopt;
    const std::size_t andAt = text.find(" and ", firstComma);
    if (andAt == std::string::npos) return std::nullopt;
    std::vector<std::string> items;
    std::size_t start = 0;
    // Takes each ", "-separated item that starts before " and "; start then points past the last
    // such comma.
    for (std::size_t comma = firstComma; comma != std::string::npos && comma < andAt; comma = text.find(", ", start)) {
        items.push_back(text.substr(start, comma - start));
        start = comma + 2;
    }
    items.push_back(text.substr(start, andAt - start));
    std::string last = text.substr(andAt + 5);
    // The last item ends at the first comma, period, question mark or semicolon after " and ".
    last = last.substr(0, last.find_first_of(",.?;"));
    items.push_back(last);
    // Two items, as in "A, B and C" without a middle part, make no list.
    if (items.size() < 3) return std::nullopt;
    int count = 0;
    for (std::size_t k = 0; k < items.size(); ++k) {
        std::vector<std::string> words = AllWords(Win1252ToUtf8(items[k]));
        // An item with no words makes the whole count unknown.
        if (words.empty()) return std::nullopt;
        // The first item is the end of its clause: "of two violins".
        if (k == 0 && words.size() > 2) words.erase(words.begin(), words.end() - 2);
        if (words.size() > 4) return std::nullopt;  // a clause, not an item
        int quantity = 1;
        for (const std::string& w : words)
            if (const auto it = NumberWords().find(w); it != NumberWords().end() && it->second <= 20) quantity = it->second;
        count += quantity;
    }
    return count;
}

// Tells whether one word gives another away. The arguments are compared as whole strings.
// Identical, short (under three bytes) or numeric words never hint.
bool WordsHint(const std::string& q, const std::string& a) {
    if (q == a || q.size() < 3 || a.size() < 3 || IsNumber(q) || IsNumber(a)) return false;
    const std::string& shorter = q.size() < a.size() ? q : a;
    const std::string& longer = q.size() < a.size() ? a : q;
    std::size_t common = 0;
    while (common < shorter.size() && shorter[common] == longer[common]) ++common;
    // "sax" of the answer in "saxophone"; four letters either way.
    if (common == shorter.size() && (shorter.size() >= 4 || &shorter == &a)) return true;
    // A shared start of five or more letters that covers at least three fifths of the shorter word
    // hints. "volcano" and "volcanic" share 6 of 7 letters, and 30 ≥ 21.
    if (common >= 5 && common * 5 >= shorter.size() * 3) return true;
    // Pet forms: "Evita" of "Eva", "Pepito" of "Pepe".
    static const char* const kPet[] = {"ita", "ito", "ina", "ino", "etta", "ette", "ette"};
    // Drops one final vowel, so "eva" → "ev" and "pepe" → "pep".
    auto stem = [](const std::string& w) {
        const std::string vowels = "aeiouy";
        return vowels.find(w.back()) != std::string::npos ? w.substr(0, w.size() - 1) : w;
    };
    for (const std::string* pet : {&q, &a}) {
        const std::string& other = pet == &q ? a : q;
        for (const char* suffix : kPet) {
            const std::string s = suffix;
            if (pet->size() < s.size() + 2 || pet->compare(pet->size() - s.size(), s.size(), s) != 0) continue;
            const std::string base = pet->substr(0, pet->size() - s.size());
            // "evita" ends in "ita" with base "ev", and "eva" is at most one longer and stems to
            // "ev", so it hints. "pepito" and "pepe" match the same way.
            if (other.size() <= base.size() + 1 && stem(other) == base) return true;
        }
    }
    // Sayings that tie a name to a word.
    static const std::multimap<std::string, std::string> kSayings = {
        {"achille", "heel"},   {"achille", "tendon"}, {"pandora", "box"},     {"trojan", "horse"},
        {"troy", "horse"},      {"mida", "touch"},     {"damocle", "sword"},   {"sisyphu", "boulder"},
        {"procruste", "bed"},   {"oedipu", "complex"}, {"herculean", "task"},  {"hercule", "labour"},
        {"morse", "code"},      {"braille", "blind"},  {"judas", "kiss"},      {"pyrrhic", "victory"},
    };
    // Both orders are tried, so the name may be in the question or in the answer. The keys are
    // spelled with a final "s" dropped ("achille", "sisyphu"), the form LintWords gives.
    for (auto [it, end] = kSayings.equal_range(a); it != end; ++it)
        if (it->second == q) return true;
    for (auto [it, end] = kSayings.equal_range(q); it != end; ++it)
        if (it->second == a) return true;
    return false;
}

namespace {

// Unused demonym slots are null pointers, as the aggregate initialiser leaves them, and each
// lookup skips them.
struct Country {
    const char* name;         // as a lint word: lower case, no plural "s"
    const char* demonyms[3];  // the people and their adjective
    const char* stem;         // the beginning its names share
};

const Country kCountries[] = {
    {"afghanistan", {"afghan"}, "afghan"},        {"argentina", {"argentine", "argentinian"}, "argentin"},
    {"australia", {"australian", "aussie"}, "austral"}, {"austria", {"austrian"}, "austria"},
    {"belgium", {"belgian"}, "belgi"},            {"brazil", {"brazilian"}, "brazil"},
    {"britain", {"british", "briton"}, "brit"},   {"canada", {"canadian"}, "canad"},
    {"chile", {"chilean"}, "chile"},              {"china", {"chinese"}, "chin"},
    {"colombia", {"colombian"}, "colombia"},      {"cuba", {"cuban"}, "cuba"},
    {"czech", {"czech"}, "czech"},                {"denmark", {"danish", "dane"}, "dan"},
    {"egypt", {"egyptian"}, "egypt"},             {"england", {"english", "englishman"}, "engl"},
    {"ethiopia", {"ethiopian"}, "ethiopia"},      {"finland", {"finnish", "finn"}, "finn"},
    {"france", {"french", "frenchman"}, "fran"},  {"germany", {"german"}, "german"},
    {"greece", {"greek"}, "gree"},                {"hungary", {"hungarian"}, "hungar"},
    {"iceland", {"icelandic", "icelander"}, "iceland"}, {"india", {"indian"}, "indi"},
    {"indonesia", {"indonesian"}, "indonesia"},   {"iran", {"iranian"}, "iran"},
    {"iraq", {"iraqi"}, "iraq"},                  {"ireland", {"irish", "irishman"}, "ir"},
    {"israel", {"israeli"}, "israel"},            {"italy", {"italian"}, "ital"},
    {"jamaica", {"jamaican"}, "jamaica"},         {"japan", {"japanese"}, "japan"},
    {"kenya", {"kenyan"}, "kenya"},               {"korea", {"korean"}, "korea"},
    {"mexico", {"mexican"}, "mexic"},             {"morocco", {"moroccan"}, "morocc"},
    {"netherland", {"dutch", "dutchman"}, "dutch"}, {"nigeria", {"nigerian"}, "nigeria"},
    {"norway", {"norwegian"}, "norw"},   {"pakistan", {"pakistani"}, "pakistan"},
    {"peru", {"peruvian"}, "peru"},               {"poland", {"polish"}, "pol"},
    {"portugal", {"portuguese"}, "portug"},       {"russia", {"russian"}, "russia"},
    {"scotland", {"scottish", "scot", "scotsman"}, "scot"}, {"africa", {"african"}, "afric"},
    {"spain", {"spanish", "spaniard"}, "spa"},    {"sweden", {"swedish", "swede"}, "swed"},
    {"switzerland", {"swiss"}, "swi"},            {"thailand", {"thai"}, "thai"},
    {"turkey", {"turkish", "turk"}, "turk"},      {"ukraine", {"ukrainian"}, "ukrain"},
    {"america", {"american"}, "americ"},          {"vietnam", {"vietnamese"}, "vietnam"},
    {"wales", {"welsh", "welshman"}, "wal"},      {"new zealand", {"zealander"}, "zealand"},
};

}  // namespace

// Returns the country of the first entry whose demonyms include the word; names and stems are not
// checked.
std::optional<std::string> CountryOfDemonym(const std::string& lowerWord) {
    for (const Country& c : kCountries)
        for (const char* d : c.demonyms)
            if (d && lowerWord == d) return std::string(c.name);
    return std::nullopt;
}

// Keeps the demonyms themselves, not their countries, without repeats and in text order.
std::vector<std::string> DemonymsIn(const std::string& utf8) {
    std::vector<std::string> found;
    for (const std::string& w : AllWords(utf8))
        if (CountryOfDemonym(w) && std::find(found.begin(), found.end(), w) == found.end()) found.push_back(w);
    return found;
}

// Only the entry named `country` is checked, and it decides the result; an unknown country gives
// false. The word may be the name, the singled name ("wales" → "wale"), a demonym, or a longer
// word built on the stem.
bool WordPointsToCountry(const std::string& lowerWord, const std::string& country) {
    for (const Country& c : kCountries) {
        if (country != c.name) continue;
        if (lowerWord == c.name || lowerWord == Singular(c.name)) return true;
        for (const char* d : c.demonyms)
            if (d && lowerWord == d) return true;
        // A name built on the country's own ("Dannebrog"), four letters at
        // least so that short stems only match whole demonyms.
        const std::string stem = c.stem;
        // The stem must be at least three letters, the word at least three letters longer, and the
        // country name must not itself begin with the stem. For "germany" the stem path never
        // applies. For denmark, "dannebrog" starts with "dan" while "denmark" does not, so it
        // matches.
        return stem.size() >= 3 && lowerWord.size() >= stem.size() + 3 && lowerWord.compare(0, stem.size(), stem) == 0 &&
               std::string(c.name).compare(0, stem.size(), stem) != 0;
    }
    return false;
}

// Returns a reason a true-or-false statement gives itself away, or nothing. Number words are
// checked first, then either absolutes for a false statement or hedges for a true one. The first
// match in table order is the one returned.
std::optional<std::string> StatementGiveaway(const std::string& utf8, bool isTrue) {
    const std::string text = SpacedLower(utf8);
    // A counting word settles the number the statement gives.
    std::vector<int> counted, stated;
    std::string countingWord;
    for (const std::string& w : AllWords(utf8)) {
        const auto n = NumberOfWord(w);
        if (!n) continue;
        // Plain numbers are digits or table words, singled first; counting words are built from
        // prefixes, like "triangle".
        const bool plain = IsNumber(w) || NumberWords().count(Singular(w));
        (plain ? stated : counted).push_back(*n);
        if (!plain && countingWord.empty()) countingWord = w;
    }
    // "A triangle has 3 sides" holds the counting word "triangle" (3) and the stated 3, so the
    // reason quotes "triangle". The word is converted back from Windows-1252 for the message.
    if (!counted.empty() && !stated.empty())
        return "\"" + Win1252ToUtf8(countingWord) + "\" already says " + std::to_string(counted[0]) +
               ", so the number in the statement answers it";
    if (!isTrue) {
        static const char* const kAbsolutes[] = {"never", "always", "all", "every", "none", "nothing", "nobody",
                                                 "no one", "entirely", "completely", "impossible", "any"};
        // Matched as whole words, so "can" is not found in "canada", nor "all" in "small".
        for (const char* word : kAbsolutes)
            if (HasPhrase(text, word))
                return std::string("the absolute \"") + word + "\" marks it false: few true statements say " + word;
    } else {
        static const char* const kHedges[] = {"can", "may", "might", "sometimes", "often", "usually", "up to",
                                              "generally", "typically", "some"};
        for (const char* word : kHedges)
            if (HasPhrase(text, word))
                return std::string("the hedge \"") + word + "\" marks it true: few false statements say " + word;
    }
    return std::nullopt;
}

}  // namespace reelwit
