// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/picture_format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace reelwit {
namespace {

// Rounds half away from zero, as the picture formats do.
double RoundAway(double v) { return v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5); }

// printf's "%.<precision>f" or "%.<precision>e", but with '.' as the decimal
// point in every locale: these texts go into files that any copy of the game
// must read back.
std::string PlainDigits(double value, std::chars_format format, int precision) {
    char buf[400];  // the largest double has 309 integer digits
    const auto result = std::to_chars(buf, buf + sizeof buf, value, format, precision);
    if (result.ec != std::errc()) return "0";
    return std::string(buf, result.ptr);
}

}  // namespace

std::string FormatGrouped(double value, char separator) {
    const double r = RoundAway(value);
    const std::string digits = PlainDigits(std::fabs(r), std::chars_format::fixed, 0);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;
        out += digits[i];
    }
    return r < 0 ? "-" + out : out;
}

std::string FormatFixed2(double value) {
    const double cents = RoundAway(value * 100.0);
    const std::string s = PlainDigits(cents / 100.0, std::chars_format::fixed, 2);
    return s == "-0.00" ? "0.00" : s;
}

std::string FormatWhole(double value) {
    const std::string s = PlainDigits(RoundAway(value), std::chars_format::fixed, 0);
    return s == "-0" ? "0" : s;
}

std::string SingleText(float value) {
    if (value == 0 || !std::isfinite(value)) return "0";
    // Seven significant digits: mantissa digits and a decimal exponent.
    const std::string text = PlainDigits(std::fabs(static_cast<double>(value)), std::chars_format::scientific, 6);
    const std::size_t e = text.find('e');
    std::string digits;
    for (std::size_t i = 0; i < e; ++i)
        if (text[i] >= '0' && text[i] <= '9') digits += text[i];
    const int exponent = std::atoi(text.c_str() + e + 1);
    // Place the point: the first digit has weight 10^exponent.
    std::string intPart;
    std::string fracPart;
    const int pointAt = exponent + 1;  // digits before the point
    if (pointAt <= 0) {
        fracPart = std::string(static_cast<std::size_t>(-pointAt), '0') + digits;
    } else if (pointAt >= static_cast<int>(digits.size())) {
        intPart = digits + std::string(static_cast<std::size_t>(pointAt) - digits.size(), '0');
    } else {
        intPart = digits.substr(0, static_cast<std::size_t>(pointAt));
        fracPart = digits.substr(static_cast<std::size_t>(pointAt));
    }
    while (!fracPart.empty() && fracPart.back() == '0') fracPart.pop_back();
    std::string out = value < 0 ? "-" : "";
    out += intPart;
    if (!fracPart.empty()) out += "." + fracPart;
    return out;
}

}  // namespace reelwit
