// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/win1252.h"

#include <array>

namespace reelwit {
namespace {

// Code points of the bytes 0x80..0x9F; 0 marks a byte without a character.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Reads one code point; malformed input yields U+FFFD and moves one byte on.
char32_t NextCodePoint(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    // A lead byte 110xxxxx takes one continuation byte, 1110xxxx two and 11110xxx three; a stray
    // continuation byte or a byte from 0xF8 up gives -1.
    const int extra = b0 < 0x80 ? 0 : (b0 >> 5) == 6 ? 1 : (b0 >> 4) == 14 ? 2 : (b0 >> 3) == 30 ? 3 : -1;
    if (extra == 0) { ++i; return b0; }
    // A sequence cut short by the end of the text also becomes U+FFFD.
    if (extra < 0 || i + extra >= s.size()) { ++i; return 0xFFFD; }
    // The mask keeps the lead byte's payload bits: 0x1F, 0x0F or 0x07. For 0xC3 0xA9 this gives
    // 0x03, then (0x03 << 6) | 0x29, which is U+00E9.
    char32_t c = b0 & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        // Moving on one byte only lets the bad byte be read again as the start of the next
        // character.
        if ((b & 0xC0) != 0x80) { ++i; return 0xFFFD; }
        c = (c << 6) | (b & 0x3F);
    }
    i += extra + 1;
    return c;
}

int ByteFor(char32_t c) {
    // ASCII and U+00A0 to U+00FF keep their value as the byte; code points U+0080 to U+009F are
    // matched only through the table.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (std::size_t k = 0; k < kHighControls.size(); ++k)
        if (kHighControls[k] != 0 && kHighControls[k] == c) return static_cast<int>(0x80 + k);
    // -1 means no byte, as for U+FFFD.
    return -1;
}

}  // namespace

// One to four bytes by range: U+00E9 becomes 0xC3 0xA9.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string Win1252ToUtf8(std::string_view bytes) {
    std::string out;
    // Only a lower bound: each byte from 0x80 up takes two or three bytes of output.
    out.reserve(bytes.size());
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        char32_t c = b;
        if (b >= 0x80 && b < 0xA0) c = kHighControls[b - 0x80] ? kHighControls[b - 0x80] : 0xFFFD;
        AppendUtf8(out, c);
    }
    return out;
}

std::string Utf8ToWin1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const int b = ByteFor(NextCodePoint(utf8, i));
        // Each malformed byte and each character without a byte becomes one '?'.
        out += static_cast<char>(b < 0 ? '?' : b);
    }
    return out;
}

// Malformed UTF-8 also fails, since it decodes to U+FFFD, which has no byte.
bool FitsWin1252(std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size();)
        if (ByteFor(NextCodePoint(utf8, i)) < 0) return false;
    return true;
}

}  // namespace reelwit
