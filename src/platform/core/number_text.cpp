// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/number_text.h"

#include <cmath>

namespace reelwit {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

// Blanks are skipped before the sign and anywhere among the digits, so " -1 2.5x" gives -1, then
// 12, then .5, and stops at 'x' to return -12.5; empty or all-blank text returns 0.
double ReadNumber(std::string_view text) {
    std::size_t i = 0;
    auto skipBlanks = [&] { while (i < text.size() && IsBlank(text[i])) ++i; };
    skipBlanks();
    double sign = 1;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        sign = text[i] == '-' ? -1 : 1;
        ++i;
    }
    double value = 0;
    double scale = 0;  // 0 before the point, then 0.1, 0.01, ...
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (IsBlank(c)) continue;
        // Once a point has been seen, scale is nonzero, so a second '.' fails this test and ends
        // the number at the digit check.
        if (c == '.' && scale == 0) { scale = 0.1; continue; }
        if (c < '0' || c > '9') break;
        if (scale == 0) {
            value = value * 10 + (c - '0');
        } else {
            value += (c - '0') * scale;
            scale /= 10;
        }
    }
    return sign * value;
}

std::int64_t RoundHalfEven(double value, std::int64_t lo, std::int64_t hi) {
    if (std::isnan(value)) return 0;
    const double r = std::nearbyint(value);  // the default rounding mode is to nearest, ties to even
    // The clamp is done on the double, before the cast, so a value out of range never reaches the
    // integer conversion; 2.5 gives 2 and 3.5 gives 4.
    if (r <= static_cast<double>(lo)) return lo;
    if (r >= static_cast<double>(hi)) return hi;
    return static_cast<std::int64_t>(r);
}

// Only the space character is trimmed, not tabs; the result views the caller's text, so it must
// not outlive it.
std::string_view TrimSpaces(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

std::string PadRight(std::string_view text, std::size_t width) {
    // Longer text is cut first, so ("abcdef", 4) gives "abcd" and ("ab", 4) gives "ab" and two
    // spaces.
    std::string out(text.substr(0, width));
    out.resize(width, ' ');
    return out;
}

}  // namespace reelwit
