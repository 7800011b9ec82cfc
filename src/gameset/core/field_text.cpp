// SPDX-License-Identifier: GPL-3.0-or-later
#include "gameset/core/field_text.h"

#include <utility>

#include "platform/core/number_text.h"
#include "platform/core/win1252.h"

namespace reelwit {

// Checks and converts field text between UTF-8, as edited, and Windows-1252 bytes, as stored.
// ForEachCharacter walks the text one code point at a time and counts each byte that is not UTF-8
// as one column. FindUnstorableCharacters and ReplaceUnstorable use this walk to list every
// character that Windows-1252 cannot hold, or that would become a control byte, or to replace each
// with '?'. FieldProblem reports unstorable characters before an over-long stored length. The
// answer keys fold letter case over the stored bytes.
bool IsUndefinedWin1252Byte(unsigned char b) { return b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D; }

bool IsControlByte(unsigned char b) { return b < 0x20 || b == 0x7F; }

namespace {

// The code point that starts at s[i] and its length in bytes; nothing when
// the bytes there are not UTF-8.
std::optional<std::pair<char32_t, int>> DecodeUtf8At(std::string_view s, std::size_t i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    // ASCII takes one byte.
    if (b0 < 0x80) return std::pair<char32_t, int>{b0, 1};
    int extra;
    char32_t c;
    // Lead bytes 110xxxxx, 1110xxxx and 11110xxx start 2-, 3- and 4-byte sequences. A continuation
    // byte or 0xF8 and above fails here.
    if ((b0 >> 5) == 6) { extra = 1; c = b0 & 0x1F; }
    else if ((b0 >> 4) == 14) { extra = 2; c = b0 & 0x0F; }
    else if ((b0 >> 3) == 30) { extra = 3; c = b0 & 0x07; }
    else return std::nullopt;
    // All `extra` continuation bytes must lie inside the string.
    if (i + extra >= s.size()) return std::nullopt;
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) return std::nullopt;
        c = (c << 6) | (b & 0x3F);
    }
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    // Rejects overlong forms (C0 80 gives 0, which is below 0x80), values past U+10FFFF, and
    // surrogates.
    if (c < kMin[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    return std::pair<char32_t, int>{c, extra + 1};
}

template <typename Visit>
void ForEachCharacter(std::string_view s, Visit visit) {
    int column = 1;
    // column counts characters, not bytes: in "é!", the é is column 1 and the ! is column 2.
    for (std::size_t i = 0; i < s.size(); ++column) {
        const auto decoded = DecodeUtf8At(s, i);
        visit(i, decoded ? decoded->second : 1, decoded ? std::optional<char32_t>(decoded->first) : std::nullopt,
              column);
        i += decoded ? static_cast<std::size_t>(decoded->second) : 1;
    }
}

bool Storable(char32_t c) {
    std::string utf8;
    AppendUtf8(utf8, c);
    // A character is storable when its UTF-8 fits Windows-1252 and its stored byte is not a
    // control byte. A tab is therefore unstorable.
    return FitsWin1252(utf8) && !IsControlByte(static_cast<unsigned char>(Utf8ToWin1252(utf8)[0]));
}

std::string Hex(unsigned value, int digits) {
    static const char* const kDigits = "0123456789ABCDEF";
    std::string out;
    // Most significant nibble first: Hex(0x9D, 2) gives "9D".
    for (int k = digits - 1; k >= 0; --k) out += kDigits[(value >> (4 * k)) & 0xF];
    return out;
}

}  // namespace

bool IsValidUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto decoded = DecodeUtf8At(s, i);
        if (!decoded) return false;
        i += static_cast<std::size_t>(decoded->second);
    }
    return true;
}

std::vector<UnstorableCharacter> FindUnstorableCharacters(std::string_view utf8) {
    std::vector<UnstorableCharacter> found;
    ForEachCharacter(utf8, [&](std::size_t at, int, std::optional<char32_t> c, int column) {
        // A byte that is not UTF-8 is recorded with code 0 and the byte itself; an unstorable
        // character is recorded with its code and byte 0.
        if (!c) found.push_back({column, 0, static_cast<unsigned char>(utf8[at])});
        else if (!Storable(*c)) found.push_back({column, *c, 0});
    });
    return found;
}

std::string DescribeUnstorable(const std::vector<UnstorableCharacter>& found, int firstColumn) {
    std::string out;
    for (const UnstorableCharacter& u : found) {
        if (!out.empty()) out += "; ";
        // Columns are shifted by firstColumn - 1: with firstColumn 5, a character at column 1 is
        // reported at column 5.
        const std::string column = std::to_string(u.column + firstColumn - 1);
        if (u.code == 0) {
            out += "the byte 0x" + Hex(u.byte, 2) + " at column " + column + ", which is not UTF-8";
            continue;
        }
        // Six hex digits above U+FFFF, otherwise four.
        const std::string code = "U+" + Hex(static_cast<unsigned>(u.code), u.code > 0xFFFF ? 6 : 4);
        // C0 controls, DEL and the range 0x80..0x9F are all described as control characters.
        if (u.code < 0x20 || u.code == 0x7F || (u.code >= 0x80 && u.code < 0xA0)) {
            out += "the control character " + code + (u.code == '\t' ? " (a tab)" : "") + " at column " + column;
        } else {
            std::string shown;
            AppendUtf8(shown, u.code);
            out += "\"" + shown + "\" " + code + " at column " + column + ", which Windows-1252 cannot hold";
        }
    }
    return out;
}

std::string ReplaceUnstorable(std::string_view utf8) {
    std::string out;
    ForEachCharacter(utf8, [&](std::size_t at, int length, std::optional<char32_t> c, int) {
        // Each undecodable byte and each unstorable character becomes exactly one '?'.
        if (!c || !Storable(*c)) out += '?';
        else out += utf8.substr(at, static_cast<std::size_t>(length));
    });
    return out;
}

std::optional<std::string> FieldProblem(std::string_view utf8, std::size_t width, std::string_view what) {
    const std::string w = std::string(what);
    const auto unstorable = FindUnstorableCharacters(utf8);
    // Unstorable text is reported first, because the length below is measured after conversion to
    // Windows-1252.
    if (!unstorable.empty()) return w + " has " + DescribeUnstorable(unstorable);
    const std::string bytes = Utf8ToWin1252(utf8);
    // The width limits stored bytes, one per character: "é" is two UTF-8 bytes but takes one byte
    // of the field.
    if (bytes.size() > width)
        return w + " is " + std::to_string(bytes.size()) + " characters long; its field holds " +
               std::to_string(width) + ": " + Quoted(bytes);
    return std::nullopt;
}

namespace {

char Folded(char ch) {
    const auto b = static_cast<unsigned char>(ch);
    if (b >= 'A' && b <= 'Z') return static_cast<char>(b + 32);
    // Adding 32 maps 0xC0..0xDE to their lower-case forms; 0xD7 is skipped because it is not a
    // letter.
    if (b >= 0xC0 && b <= 0xDE && b != 0xD7) return static_cast<char>(b + 32);  // Latin-1 capitals
    if (b == 0x8A || b == 0x8C || b == 0x8E) return static_cast<char>(b + 16);  // S, OE, Z with marks
    if (b == 0x9F) return static_cast<char>(0xFF);
    return ch;
}

}  // namespace

std::string AnswerKey(std::string_view win1252) {
    std::string key;
    // Only the outer spaces are trimmed, and inner spaces stay. The key without spaces below drops
    // every ' ' but no other whitespace.
    for (char ch : TrimSpaces(win1252)) key += Folded(ch);
    return key;
}

std::string AnswerKeyWithoutSpaces(std::string_view win1252) {
    std::string key;
    for (char ch : win1252)
        if (ch != ' ') key += Folded(ch);
    return key;
}

// Converts the text back to UTF-8 so that it can appear in UTF-8 messages.
std::string Quoted(std::string_view win1252) { return "\"" + Win1252ToUtf8(win1252) + "\""; }

}  // namespace reelwit
