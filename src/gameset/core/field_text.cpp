#include "gameset/core/field_text.h"

#include "platform/core/number_text.h"
#include "platform/core/win1252.h"

namespace reelwit {

bool IsUndefinedWin1252Byte(unsigned char b) { return b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D; }

bool IsControlByte(unsigned char b) { return b < 0x20 || b == 0x7F; }

bool IsValidUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto b0 = static_cast<unsigned char>(s[i]);
        int extra;
        char32_t c;
        if (b0 < 0x80) { ++i; continue; }
        if ((b0 >> 5) == 6) { extra = 1; c = b0 & 0x1F; }
        else if ((b0 >> 4) == 14) { extra = 2; c = b0 & 0x0F; }
        else if ((b0 >> 3) == 30) { extra = 3; c = b0 & 0x07; }
        else return false;
        if (i + extra >= s.size()) return false;
        for (int k = 1; k <= extra; ++k) {
            const auto b = static_cast<unsigned char>(s[i + k]);
            if ((b & 0xC0) != 0x80) return false;
            c = (c << 6) | (b & 0x3F);
        }
        static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        if (c < kMin[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

std::optional<std::string> FieldProblem(std::string_view utf8, std::size_t width, std::string_view what) {
    const std::string w = std::string(what);
    if (!IsValidUtf8(utf8)) return w + " is not valid UTF-8 text";
    if (!FitsWin1252(utf8)) return w + " has a character that Windows-1252 cannot hold";
    const std::string bytes = Utf8ToWin1252(utf8);
    for (char ch : bytes)
        if (IsControlByte(static_cast<unsigned char>(ch))) return w + " has a control character";
    if (bytes.size() > width)
        return w + " is " + std::to_string(bytes.size()) + " characters long; its field holds " +
               std::to_string(width) + ": " + Quoted(bytes);
    return std::nullopt;
}

namespace {

char Folded(char ch) {
    const auto b = static_cast<unsigned char>(ch);
    if (b >= 'A' && b <= 'Z') return static_cast<char>(b + 32);
    if (b >= 0xC0 && b <= 0xDE && b != 0xD7) return static_cast<char>(b + 32);  // Latin-1 capitals
    if (b == 0x8A || b == 0x8C || b == 0x8E) return static_cast<char>(b + 16);  // S, OE, Z with marks
    if (b == 0x9F) return static_cast<char>(0xFF);
    return ch;
}

}  // namespace

std::string AnswerKey(std::string_view win1252) {
    std::string key;
    for (char ch : TrimSpaces(win1252)) key += Folded(ch);
    return key;
}

std::string AnswerKeyWithoutSpaces(std::string_view win1252) {
    std::string key;
    for (char ch : win1252)
        if (ch != ' ') key += Folded(ch);
    return key;
}

std::string Quoted(std::string_view win1252) { return "\"" + Win1252ToUtf8(win1252) + "\""; }

}  // namespace reelwit
