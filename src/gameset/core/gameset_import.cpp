// SPDX-License-Identifier: GPL-3.0-or-later
#include "gameset/core/gameset_import.h"

#include <algorithm>
#include <set>
#include <unordered_map>

#include "gameset/core/field_text.h"
#include "gameset/core/rwq_file.h"
#include "platform/core/number_text.h"
#include "platform/core/win1252.h"

namespace reelwit {
namespace {

// Named HTML entities mapped to code points, built once as a function-local static on first call.
// Entries past the Latin-1 range include characters with no Windows-1252 byte, such as Greek
// letters and arrows. These decode to real characters, which FieldProblem then reports as
// unstorable instead of leaving the entity text in place.
const std::unordered_map<std::string_view, char32_t>& NamedEntities() {
    // The Latin-1 set, whose characters all have a Windows-1252 byte, and the
    // punctuation and letters question banks use most.
    static const std::unordered_map<std::string_view, char32_t> table = {
        {"quot", 0x22}, {"amp", 0x26}, {"apos", 0x27}, {"lt", 0x3C}, {"gt", 0x3E},
        {"nbsp", 0xA0}, {"iexcl", 0xA1}, {"cent", 0xA2}, {"pound", 0xA3}, {"curren", 0xA4}, {"yen", 0xA5},
        {"brvbar", 0xA6}, {"sect", 0xA7}, {"uml", 0xA8}, {"copy", 0xA9}, {"ordf", 0xAA}, {"laquo", 0xAB},
        {"not", 0xAC}, {"shy", 0xAD}, {"reg", 0xAE}, {"macr", 0xAF}, {"deg", 0xB0}, {"plusmn", 0xB1},
        {"sup2", 0xB2}, {"sup3", 0xB3}, {"acute", 0xB4}, {"micro", 0xB5}, {"para", 0xB6}, {"middot", 0xB7},
        {"cedil", 0xB8}, {"sup1", 0xB9}, {"ordm", 0xBA}, {"raquo", 0xBB}, {"frac14", 0xBC}, {"frac12", 0xBD},
        {"frac34", 0xBE}, {"iquest", 0xBF}, {"Agrave", 0xC0}, {"Aacute", 0xC1}, {"Acirc", 0xC2}, {"Atilde", 0xC3},
        {"Auml", 0xC4}, {"Aring", 0xC5}, {"AElig", 0xC6}, {"Ccedil", 0xC7}, {"Egrave", 0xC8}, {"Eacute", 0xC9},
        {"Ecirc", 0xCA}, {"Euml", 0xCB}, {"Igrave", 0xCC}, {"Iacute", 0xCD}, {"Icirc", 0xCE}, {"Iuml", 0xCF},
        {"ETH", 0xD0}, {"Ntilde", 0xD1}, {"Ograve", 0xD2}, {"Oacute", 0xD3}, {"Ocirc", 0xD4}, {"Otilde", 0xD5},
        {"Ouml", 0xD6}, {"times", 0xD7}, {"Oslash", 0xD8}, {"Ugrave", 0xD9}, {"Uacute", 0xDA}, {"Ucirc", 0xDB},
        {"Uuml", 0xDC}, {"Yacute", 0xDD}, {"THORN", 0xDE}, {"szlig", 0xDF}, {"agrave", 0xE0}, {"aacute", 0xE1},
        {"acirc", 0xE2}, {"atilde", 0xE3}, {"auml", 0xE4}, {"aring", 0xE5}, {"aelig", 0xE6}, {"ccedil", 0xE7},
        {"egrave", 0xE8}, {"eacute", 0xE9}, {"ecirc", 0xEA}, {"euml", 0xEB}, {"igrave", 0xEC}, {"iacute", 0xED},
        {"icirc", 0xEE}, {"iuml", 0xEF}, {"eth", 0xF0}, {"ntilde", 0xF1}, {"ograve", 0xF2}, {"oacute", 0xF3},
        {"ocirc", 0xF4}, {"otilde", 0xF5}, {"ouml", 0xF6}, {"divide", 0xF7}, {"oslash", 0xF8}, {"ugrave", 0xF9},
        {"uacute", 0xFA}, {"ucirc", 0xFB}, {"uuml", 0xFC}, {"yacute", 0xFD}, {"thorn", 0xFE}, {"yuml", 0xFF},
        {"OElig", 0x152}, {"oelig", 0x153}, {"Scaron", 0x160}, {"scaron", 0x161}, {"Yuml", 0x178},
        {"Zcaron", 0x17D}, {"zcaron", 0x17E}, {"fnof", 0x192}, {"circ", 0x2C6}, {"tilde", 0x2DC},
        {"ndash", 0x2013}, {"mdash", 0x2014}, {"lsquo", 0x2018}, {"rsquo", 0x2019}, {"sbquo", 0x201A},
        {"ldquo", 0x201C}, {"rdquo", 0x201D}, {"bdquo", 0x201E}, {"dagger", 0x2020}, {"Dagger", 0x2021},
        {"bull", 0x2022}, {"hellip", 0x2026}, {"permil", 0x2030}, {"lsaquo", 0x2039}, {"rsaquo", 0x203A},
        {"euro", 0x20AC}, {"trade", 0x2122}, {"prime", 0x2032}, {"Prime", 0x2033}, {"pi", 0x3C0},
        {"Pi", 0x3A0}, {"alpha", 0x3B1}, {"beta", 0x3B2}, {"gamma", 0x3B3}, {"delta", 0x3B4},
        {"Delta", 0x394}, {"mu", 0x3BC}, {"Omega", 0x3A9}, {"omega", 0x3C9}, {"lambda", 0x3BB},
        {"sigma", 0x3C3}, {"Sigma", 0x3A3}, {"theta", 0x3B8}, {"epsilon", 0x3B5}, {"rarr", 0x2192},
        {"larr", 0x2190}, {"minus", 0x2212}, {"le", 0x2264}, {"ge", 0x2265}, {"ne", 0x2260}, {"infin", 0x221E},
    };
    return table;
}

// ---- A small JSON reader: enough for the answers of a question bank. ----

struct JsonMember;

// Only the fields that belong to kind carry meaning. line is the line on which the value's first
// character stands, for messages. A literal null keeps Kind::Null.
struct JsonValue {
    enum class Kind { Null, Bool, Number, String, Array, Object } kind = Kind::Null;
    int line = 0;
    bool boolean = false;
    double number = 0;
    std::string text;
    std::vector<JsonValue> items;
    // A vector of a type still incomplete here, which every standard library
    // allows (unlike a vector of pairs holding this type).
    std::vector<JsonMember> members;

    // Searches the members in source order and returns the first match, so a later duplicate name
    // is never found. It returns nullptr when nothing matches, including for values that are not
    // objects, whose members list is empty.
    const JsonValue* Member(std::string_view name) const;
};

struct JsonMember {
    std::string name;
    JsonValue value;
};

const JsonValue* JsonValue::Member(std::string_view name) const {
    for (const JsonMember& member : members)
        if (member.name == name) return &member.value;
    return nullptr;
}

// A recursive-descent reader over a string_view it does not own, so the text must outlive the
// reader. i_ is the read position and line_ counts newlines from 1 for messages.
class JsonReader {
public:
    explicit JsonReader(std::string_view text) : s_(text) {}

    // The value, or nothing with `error` and `errorLine` set.
    std::optional<JsonValue> Read() {
        JsonValue v;
        if (!Value(v, 0)) return std::nullopt;
        // Only whitespace may follow the top-level value.
        SkipSpace();
        if (i_ != s_.size()) {
            Fail("text after the end of the JSON value");
            return std::nullopt;
        }
        return v;
    }

    std::string error;
    int errorLine = 0;

private:
    // Only the first message and its line are kept, so the innermost failure survives as the calls
    // unwind. It always returns false, so callers can write return Fail(...).
    bool Fail(std::string message) {
        if (error.empty()) {
            error = std::move(message);
            errorLine = line_;
        }
        return false;
    }
    void SkipSpace() {
        while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\r' || s_[i_] == '\n')) {
            if (s_[i_] == '\n') ++line_;
            ++i_;
        }
    }
    // substr clamps at the end of the text, so a word cut short there simply fails to match.
    bool Literal(std::string_view word) {
        if (s_.substr(i_, word.size()) != word) return false;
        i_ += word.size();
        return true;
    }
    bool Value(JsonValue& v, int depth) {
        // The depth limit bounds the recursion through Object and Array.
        if (depth > 64) return Fail("the JSON nests too deeply");
        SkipSpace();
        // The line is taken after skipping spaces, so it is the line of the value's first
        // character.
        v.line = line_;
        if (i_ >= s_.size()) return Fail("the JSON text ends too early");
        const char ch = s_[i_];
        if (ch == '{') return Object(v, depth);
        if (ch == '[') return Array(v, depth);
        if (ch == '"') {
            v.kind = JsonValue::Kind::String;
            return String(v.text);
        }
        if (Literal("true")) { v.kind = JsonValue::Kind::Bool; v.boolean = true; return true; }
        if (Literal("false")) { v.kind = JsonValue::Kind::Bool; return true; }
        if (Literal("null")) return true;
        // Consumes a run of number characters and hands it to ReadNumber; "-1.5e3" is taken whole.
        if (ch == '-' || (ch >= '0' && ch <= '9')) {
            const std::size_t start = i_;
            while (i_ < s_.size() && std::string_view("+-0123456789.eE").find(s_[i_]) != std::string_view::npos) ++i_;
            v.kind = JsonValue::Kind::Number;
            v.number = ReadNumber(s_.substr(start, i_ - start));
            return true;
        }
        return Fail(std::string("unexpected character '") + ch + "' in the JSON text");
    }
    bool Object(JsonValue& v, int depth) {
        v.kind = JsonValue::Kind::Object;
        ++i_;
        SkipSpace();
        // An empty object returns at once, since the loop below requires a quoted member name.
        if (i_ < s_.size() && s_[i_] == '}') { ++i_; return true; }
        for (;;) {
            SkipSpace();
            std::string key;
            if (i_ >= s_.size() || s_[i_] != '"') return Fail("a JSON object member has no name in quotes");
            if (!String(key)) return false;
            SkipSpace();
            if (i_ >= s_.size() || s_[i_] != ':') return Fail("a ':' is missing after a JSON member name");
            ++i_;
            JsonValue member;
            if (!Value(member, depth + 1)) return false;
            // Members keep source order, and duplicate names are all stored.
            v.members.push_back(JsonMember{std::move(key), std::move(member)});
            SkipSpace();
            if (i_ < s_.size() && s_[i_] == ',') { ++i_; continue; }
            if (i_ < s_.size() && s_[i_] == '}') { ++i_; return true; }
            return Fail("a ',' or '}' is missing in a JSON object");
        }
    }
    bool Array(JsonValue& v, int depth) {
        v.kind = JsonValue::Kind::Array;
        ++i_;
        SkipSpace();
        if (i_ < s_.size() && s_[i_] == ']') { ++i_; return true; }
        for (;;) {
            JsonValue item;
            if (!Value(item, depth + 1)) return false;
            v.items.push_back(std::move(item));
            SkipSpace();
            if (i_ < s_.size() && s_[i_] == ',') { ++i_; continue; }
            if (i_ < s_.size() && s_[i_] == ']') { ++i_; return true; }
            return Fail("a ',' or ']' is missing in a JSON array");
        }
    }
    // Reads exactly four hex digits into c and advances i_ past each one read; "00e9" gives 0xE9.
    // It fails on short input or a non-hex digit.
    bool Hex4(char32_t& c) {
        if (i_ + 4 > s_.size()) return false;
        c = 0;
        for (int k = 0; k < 4; ++k) {
            const char h = s_[i_++];
            c <<= 4;
            if (h >= '0' && h <= '9') c |= h - '0';
            else if (h >= 'a' && h <= 'f') c |= h - 'a' + 10;
            else if (h >= 'A' && h <= 'F') c |= h - 'A' + 10;
            else return false;
        }
        return true;
    }
    // Appends the decoded contents to out, starting with i_ on the opening quote and leaving it
    // past the closing one. A raw line break is rejected, which also keeps line_ right, because
    // only SkipSpace counts lines.
    bool String(std::string& out) {
        ++i_;  // the opening quote
        while (i_ < s_.size()) {
            const char ch = s_[i_++];
            if (ch == '"') return true;
            if (ch == '\n') return Fail("a JSON string runs past the end of its line");
            if (ch != '\\') { out += ch; continue; }
            // A backslash at the very end leaves the loop and reports the missing closing quote.
            if (i_ >= s_.size()) break;
            const char e = s_[i_++];
            switch (e) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    char32_t c;
                    if (!Hex4(c)) return Fail("a bad \\u escape in a JSON string");
                    if (c >= 0xD800 && c <= 0xDBFF && s_.substr(i_, 2) == "\\u") {
                        i_ += 2;
                        char32_t low;
                        if (!Hex4(low) || low < 0xDC00 || low > 0xDFFF) return Fail("a bad surrogate pair in a JSON string");
                        c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                    } else if (c >= 0xD800 && c <= 0xDFFF) {
                        c = 0xFFFD;
                    }
                    AppendUtf8(out, c);
                    break;
                }
                default: return Fail(std::string("a bad escape \\") + e + " in a JSON string");
            }
        }
        return Fail("a JSON string has no closing quote");
    }

    std::string_view s_;
    std::size_t i_ = 0;
    int line_ = 1;
};

// ---- CSV ----

struct CsvRecord {
    // The line on which the record starts.
    int line = 0;
    std::vector<std::string> fields;
    // Set when a quoted field held a line break; ReadQuestionCsv skips such records.
    bool multiLine = false;
};

// Records of RFC 4180 CSV: fields in double quotes may hold separators,
// quotes written twice and line breaks.
std::vector<CsvRecord> SplitCsv(std::string_view s, char separator) {
    // Each pass of the outer loop builds one record, ending at a newline outside quotes. Unquoted
    // fields are trimmed, while quoted ones keep their spaces. A carriage return outside quotes is
    // dropped, so CRLF files split the same as LF files.
    std::vector<CsvRecord> records;
    int line = 1;
    std::size_t i = 0;
    while (i < s.size()) {
        CsvRecord record;
        record.line = line;
        std::string field;
        bool quoted = false, wasQuoted = false;
        for (; i < s.size(); ++i) {
            const char ch = s[i];
            if (quoted) {
                // A doubled quote inside a quoted field gives one quote, so "a""b" reads a"b.
                if (ch == '"' && i + 1 < s.size() && s[i + 1] == '"') { field += '"'; ++i; }
                else if (ch == '"') quoted = false;
                else {
                    // Line breaks inside quotes still advance the line count, so the next record's
                    // line stays right.
                    if (ch == '\n') { ++line; record.multiLine = true; }
                    field += ch;
                }
            } else if (ch == '"' && TrimSpaces(field).empty() && !wasQuoted) {
                field.clear();
                quoted = wasQuoted = true;
            } else if (ch == separator) {
                record.fields.push_back(wasQuoted ? field : Trimmed(field));
                field.clear();
                wasQuoted = false;
            } else if (ch == '\n') {
                ++line;
                ++i;
                break;
            } else if (ch != '\r') {
                field += ch;
            }
        }
        record.fields.push_back(wasQuoted ? field : Trimmed(field));
        // A blank line yields a single empty field and is dropped. A line holding only separators
        // is kept.
        if (record.fields.size() == 1 && record.fields[0].empty()) continue;  // a blank line
        records.push_back(std::move(record));
    }
    return records;
}

// The separator of a CSV table, told by its header line: the commonest of
// comma, semicolon and tab outside quotes, a comma when there is none.
char DetectSeparator(std::string_view csv) {
    // Counts only the first line, skipping text inside quotes. Ties favour comma, then semicolon.
    // "a;b;c" gives ';', "a,b;c;d" gives ';', and two of each of comma and semicolon gives ','.
    int comma = 0, semicolon = 0, tab = 0;
    bool quoted = false;
    for (char ch : csv.substr(0, csv.find('\n'))) {
        if (ch == '"') quoted = !quoted;
        else if (quoted) continue;
        else if (ch == ',') ++comma;
        else if (ch == ';') ++semicolon;
        else if (ch == '\t') ++tab;
    }
    if (semicolon > comma && semicolon >= tab) return ';';
    if (tab > comma && tab > semicolon) return '\t';
    return ',';
}

std::string SeparatorName(char separator) {
    return separator == '\t' ? "tabs" : std::string("\"") + separator + "\"";
}

// The files the questions came from, for messages about all of them.
std::string InputFiles(const std::vector<ImportedQuestion>& questions) {
    std::vector<std::string> files;
    for (const ImportedQuestion& q : questions)
        if (std::find(files.begin(), files.end(), q.file) == files.end()) files.push_back(q.file);
    std::string out;
    for (const std::string& f : files) out += (out.empty() ? "" : ", ") + f;
    return out;
}

// Folds ASCII letters only; bytes above 0x7F stay as they are.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& ch : out)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch + 32);
    return out;
}

// The name of a source category as the game's 30-character field can hold it:
// a long "Group: Name" drops its group.
std::string ShortCategoryName(const std::string& name) {
    // The Windows-1252 length decides. A long "Entertainment: Japanese Anime & Manga" becomes
    // "Japanese Anime & Manga". A name with no ": " comes back unchanged even when too long, and
    // FieldProblem reports it later.
    if (Utf8ToWin1252(name).size() <= kCategoryNameWidth) return name;
    const std::size_t colon = name.find(": ");
    if (colon != std::string::npos) return name.substr(colon + 2);
    return name;
}

}  // namespace

// Replaces &name; and &#N; or &#xH; references with UTF-8. An '&' with no ';' within 10 bytes, or
// with an unknown or invalid reference, is copied as is, and scanning resumes at the next byte. It
// makes a single pass, so "&amp;lt;" becomes "&lt;".
std::string DecodeHtmlEntities(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] != '&') {
            out += text[i++];
            continue;
        }
        const std::size_t semi = text.find(';', i);
        if (semi == std::string_view::npos || semi - i > 10) {
            out += text[i++];
            continue;
        }
        const std::string_view name = text.substr(i + 1, semi - i - 1);
        char32_t c = 0;
        if (name.size() >= 2 && name[0] == '#') {
            const bool hex = name[1] == 'x' || name[1] == 'X';
            const std::string_view digits = name.substr(hex ? 2 : 1);
            bool ok = !digits.empty();
            for (char d : digits) {
                int v = d >= '0' && d <= '9' ? d - '0' : hex && d >= 'a' && d <= 'f' ? d - 'a' + 10
                                                        : hex && d >= 'A' && d <= 'F' ? d - 'A' + 10 : -1;
                // Checking the bound before multiplying stops a long run of digits from wrapping
                // c.
                if (v < 0 || c > 0x10FFFF) { ok = false; break; }
                c = c * (hex ? 16 : 10) + static_cast<char32_t>(v);
            }
            // Zero, values past 0x10FFFF and surrogates all reset c to 0. Since 0 means "no
            // entity", &#0; is copied literally too.
            if (!ok || c == 0 || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0;
        } else {
            const auto& table = NamedEntities();
            const auto it = table.find(name);
            if (it != table.end()) c = it->second;
        }
        if (c == 0) {
            out += text[i++];
            continue;
        }
        AppendUtf8(out, c);
        i = semi + 1;
    }
    return out;
}

// Malformed JSON gives one error and an empty list. Each result needs string type, category,
// question and correct_answer plus an incorrect_answers array; results without them are skipped
// with an error and the rest are kept. All text is HTML-decoded and trimmed.
std::vector<ImportedQuestion> ReadOpenTriviaJson(std::string_view json, const std::string& file, Diagnostics& out) {
    std::vector<ImportedQuestion> questions;
    JsonReader reader(json);
    const auto root = reader.Read();
    if (!root) {
        out.Error(file, reader.errorLine, reader.error);
        return questions;
    }
    const JsonValue* results = root->kind == JsonValue::Kind::Object ? root->Member("results") : nullptr;
    if (!results || results->kind != JsonValue::Kind::Array) {
        out.Error(file, root->line, "no \"results\" list: not an Open Trivia DB answer");
        return questions;
    }
    // The warning appears only when response_code is present and not 0. A response_code that is
    // not a number has the default 0, so it raises none.
    if (const JsonValue* code = root->Member("response_code"); code && code->number != 0)
        out.Warning(file, code->line, "the answer's response_code is " + std::to_string(static_cast<int>(code->number)));
    auto text = [](const JsonValue& item, std::string_view name) -> std::optional<std::string> {
        const JsonValue* v = item.Member(name);
        if (!v || v->kind != JsonValue::Kind::String) return std::nullopt;
        return Trimmed(DecodeHtmlEntities(v->text));
    };
    for (const JsonValue& item : results->items) {
        ImportedQuestion q;
        q.file = file;
        q.line = item.line;
        const auto type = text(item, "type");
        const auto category = text(item, "category");
        const auto question = text(item, "question");
        const auto right = text(item, "correct_answer");
        const JsonValue* wrong = item.Member("incorrect_answers");
        if (!type || !category || !question || !right || !wrong || wrong->kind != JsonValue::Kind::Array) {
            out.Error(file, item.line, "a result lacks type, category, question, correct_answer or incorrect_answers; skipped");
            continue;
        }
        q.category = *category;
        q.question = *question;
        q.right = *right;
        // Boolean questions keep no wrong answers. Their right answer is kept as given and checked
        // against True and False later in BuildImportedSource.
        if (*type == "boolean") {
            q.trueFalse = true;
        } else if (*type == "multiple") {
            // Wrong answers that are not strings are dropped, and BuildImportedSource rejects any
            // multiple-choice question left without exactly 3.
            for (const JsonValue& w : wrong->items)
                if (w.kind == JsonValue::Kind::String) q.wrong.push_back(Trimmed(DecodeHtmlEntities(w.text)));
        } else {
            out.Error(file, item.line, "a result of type \"" + *type + "\"; only multiple and boolean are known; skipped");
            continue;
        }
        questions.push_back(std::move(q));
    }
    return questions;
}

std::vector<ImportedQuestion> ReadQuestionCsv(std::string_view csv, const std::string& file, Diagnostics& out) {
    std::vector<ImportedQuestion> questions;
    // A UTF-8 byte order mark is removed before the UTF-8 test and the separator detection.
    if (csv.substr(0, 3) == "\xEF\xBB\xBF") csv.remove_prefix(3);
    // Spreadsheets save CSV in the system's own code page unless told otherwise.
    const bool utf8 = IsValidUtf8(csv);
    // csv points into decoded from here on, so decoded must stay alive as long as csv is read.
    const std::string decoded = utf8 ? std::string() : Win1252ToUtf8(csv);
    if (!utf8) csv = decoded;
    const char separator = DetectSeparator(csv);
    out.Note(file, 1, std::string("read as ") + (utf8 ? "UTF-8" : "Windows-1252") +
                          " text with columns separated by " + SeparatorName(separator));
    const std::vector<CsvRecord> records = SplitCsv(csv, separator);
    if (records.empty()) {
        out.Error(file, 1, "the file is empty; its first line must name the columns category, question, answer, wrong1, wrong2, wrong3");
        return questions;
    }
    std::map<std::string, std::size_t> column;
    // Header names are trimmed and lower-cased. When a name appears twice the later column wins,
    // and unknown columns are ignored.
    for (std::size_t k = 0; k < records[0].fields.size(); ++k) column[Lower(Trimmed(records[0].fields[k]))] = k;
    // Only category, question and answer are required. Missing wrong-answer columns read as empty.
    for (const char* needed : {"category", "question", "answer"})
        if (!column.count(needed)) {
            out.Error(file, records[0].line,
                      std::string("the first line names no \"") + needed +
                          "\" column; it must name the columns category, question, answer, wrong1, wrong2, wrong3 (read with "
                          "columns separated by " + SeparatorName(separator) + ")");
            return questions;
        }
    const std::size_t width = records[0].fields.size();
    for (std::size_t r = 1; r < records.size(); ++r) {
        const CsvRecord& rec = records[r];
        // A row must have exactly as many fields as the header; extra or missing ones skip the
        // row.
        if (rec.fields.size() != width) {
            out.Error(file, rec.line, "the line has " + std::to_string(rec.fields.size()) + " columns, the header " +
                                          std::to_string(width) + "; skipped");
            continue;
        }
        if (rec.multiLine) {
            out.Error(file, rec.line, "a field holds a line break, which a game-set field cannot; skipped");
            continue;
        }
        auto field = [&](const std::string& name) -> std::string {
            const auto it = column.find(name);
            return it == column.end() ? std::string() : rec.fields[it->second];
        };
        ImportedQuestion q;
        q.file = file;
        q.line = rec.line;
        q.category = Trimmed(field("category"));
        q.question = Trimmed(field("question"));
        q.right = Trimmed(field("answer"));
        std::vector<std::string> wrong;
        for (const char* name : {"wrong1", "wrong2", "wrong3"}) wrong.push_back(Trimmed(field(name)));
        const bool noWrong = std::all_of(wrong.begin(), wrong.end(), [](const std::string& w) { return w.empty(); });
        // A row is true-or-false when wrong1 reads "T/F", or when all wrong answers are empty and
        // the answer is exactly True or False. An answer "yes" with no wrong answers stays
        // multiple choice and is later rejected for its empty wrong answers.
        if (wrong[0] == "T/F" || (noWrong && (q.right == "True" || q.right == "False"))) {
            q.trueFalse = true;
        } else {
            // CSV questions always carry three wrong answers, some possibly empty.
            q.wrong = wrong;
        }
        questions.push_back(std::move(q));
    }
    return questions;
}

// Returns nullopt after reporting the first fatal problem. The steps run in order: count
// categories, check --map places, choose places when none are mapped, name every place, then sort
// the questions into places. Questions that fail a check are skipped with their own message.
std::optional<GameSetSource> BuildImportedSource(const std::vector<ImportedQuestion>& questions,
                                                 const ImportOptions& options, Diagnostics& out) {
    // The source categories with their question counts, in the order they first appear.
    std::vector<std::string> order;
    // The post-increment returns 0 only on a category's first question, which fixes the order of
    // first appearance.
    std::map<std::string, int> count;
    for (const ImportedQuestion& q : questions)
        if (count[q.category]++ == 0) order.push_back(q.category);
    const std::string files = InputFiles(questions);
    auto categoryList = [&] {
        std::string list;
        for (const std::string& name : order)
            list += (list.empty() ? "\"" : ", \"") + name + "\" (" + std::to_string(count[name]) + ")";
        return list.empty() ? std::string("none") : list;
    };
    // The place of every source category.
    std::map<std::string, int> place = options.categoryPlace;
    std::map<int, std::string> placeName = options.placeName;
    // Every mapped place must lie between 1 and 6 and name a category that some question has.
    for (const auto& [name, p] : place) {
        if (p < 1 || p > kCategories) {
            out.Error(options.outputName, 0,
                      "category \"" + name + "\" is mapped to place " + std::to_string(p) + "; places are 1 to 6");
            return std::nullopt;
        }
        if (!count.count(name)) {
            out.Error(files, 0, "no question has the category \"" + name + "\" named by --map; the categories are " +
                                    categoryList());
            return std::nullopt;
        }
    }
    // With no map, the six largest categories are chosen; the stable sort keeps first-appearance
    // order among equal counts. The places are then numbered by first appearance, not by size.
    if (place.empty()) {
        std::vector<std::string> chosen = order;
        std::stable_sort(chosen.begin(), chosen.end(),
                         [&](const std::string& a, const std::string& b) { return count[a] > count[b]; });
        if (chosen.size() > kCategories) chosen.resize(kCategories);
        int p = 0;
        for (const std::string& name : order)
            if (std::find(chosen.begin(), chosen.end(), name) != chosen.end()) place[name] = ++p;
    }
    // A place named in the options keeps that name. Otherwise the first question found there gives
    // its shortened category name, so when several categories share a place, the earliest names
    // it.
    for (const ImportedQuestion& q : questions) {
        const auto it = place.find(q.category);
        if (it != place.end() && !placeName.count(it->second)) placeName[it->second] = ShortCategoryName(q.category);
    }
    // All six places need a name, and that name must fit the category field.
    for (int p = 1; p <= kCategories; ++p) {
        if (!placeName.count(p)) {
            out.Error(files, 0, "no category for place " + std::to_string(p) + " of 6; the categories are " +
                                    categoryList() + " (place them with --map \"CATEGORY=N\")");
            return std::nullopt;
        }
        if (auto problem = FieldProblem(placeName[p], kCategoryNameWidth, "the name of category " + std::to_string(p))) {
            out.Error(files, 0, *problem + " (give a shorter one with --map \"CATEGORY=" + std::to_string(p) + ":Name\")");
            return std::nullopt;
        }
    }
    GameSetSource source;
    source.title = options.title;
    source.theme = options.theme;
    source.categories.resize(kCategories);
    for (int p = 1; p <= kCategories; ++p) source.categories[p - 1].name = placeName[p];
    // Grouping by file, then category, gives one warning per input file.
    std::map<std::string, std::map<std::string, int>> leftOut;  // file -> category -> questions
    std::set<std::string> seenQuestions;
    for (const ImportedQuestion& q : questions) {
        const auto it = place.find(q.category);
        if (it == place.end()) {
            ++leftOut[q.file][q.category];
            continue;
        }
        auto skip = [&](const std::string& why) { out.Error(q.file, q.line, why + "; skipped"); };
        SourceQuestion sq;
        sq.line = q.line;
        sq.question = q.question;
        if (q.trueFalse) {
            if (q.right != "True" && q.right != "False") {
                skip("a true-or-false question whose answer is \"" + q.right + "\", not True or False");
                continue;
            }
            // Answer 3 reading "T/F" marks the question as true-or-false, the convention the
            // checker reads back.
            sq.answers = {q.right, "", "T/F", ""};
        } else {
            if (q.wrong.size() != 3) {
                skip("the question has " + std::to_string(q.wrong.size()) + " wrong answers; the game shows exactly 3");
                continue;
            }
            sq.answers = {q.right, q.wrong[0], q.wrong[1], q.wrong[2]};
        }
        // Checks stop at the first problem, in this order: the question field, its emptiness, then
        // each answer in turn.
        std::optional<std::string> problem = FieldProblem(sq.question, kQuestionWidth, "the question");
        if (!problem && Trimmed(sq.question).empty()) problem = "the question is empty";
        static const char* const kWhat[] = {"the right answer", "wrong answer 1", "wrong answer 2", "wrong answer 3"};
        for (int k = 0; k < 4 && !problem; ++k) {
            problem = FieldProblem(sq.answers[k], kAnswerWidth, kWhat[k]);
            // An empty answer is allowed only in a true-or-false question, whose answers 2 and 4
            // are blank.
            if (!problem && !q.trueFalse && sq.answers[k].empty()) problem = std::string(kWhat[k]) + " is empty";
        }
        if (!problem && !q.trueFalse) {
            std::set<std::string> keys;
            for (const std::string& a : sq.answers)
                if (!keys.insert(AnswerKey(Utf8ToWin1252(a))).second) problem = "two answers read the same (\"" + a + "\")";
        }
        if (problem) {
            skip(*problem);
            continue;
        }
        // Repeats are caught across all places and files, and the first copy is kept. The test
        // comes after the validity checks, so an invalid first copy does not block a valid later
        // one.
        if (!seenQuestions.insert(AnswerKey(Utf8ToWin1252(sq.question))).second) {
            out.Warning(q.file, q.line, "the question was already imported; skipped");
            continue;
        }
        source.categories[it->second - 1].questions.push_back(std::move(sq));
    }
    for (const auto& [file, categories] : leftOut) {
        std::string list;
        for (const auto& [name, n] : categories)
            list += (list.empty() ? "\"" : ", \"") + name + "\" (" + std::to_string(n) + ")";
        out.Warning(file, 0, "the questions of " + std::to_string(categories.size()) +
                                 (categories.size() == 1 ? " category were" : " categories were") +
                                 " left out: " + list + "; place them with --map \"CATEGORY=N\"");
    }
    // Every place needs at least one question, since the checker treats a count below 1 as a set
    // the game leaves out.
    for (int p = 1; p <= kCategories; ++p)
        if (source.categories[p - 1].questions.empty()) {
            out.Error(files, 0, "category " + std::to_string(p) + " \"" + placeName[p] +
                                    "\" has no question that could be imported");
            return std::nullopt;
        }
    return source;
}

}  // namespace reelwit
