#include "platform/core/picture_format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace reelwit {
namespace {

// Rounds half away from zero, as the picture formats do.
double RoundAway(double v) { return v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5); }

}  // namespace

std::string FormatGrouped(double value, char separator) {
    const double r = RoundAway(value);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0f", std::fabs(r));
    const std::string digits = buf;
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;
        out += digits[i];
    }
    return r < 0 ? "-" + out : out;
}

std::string FormatFixed2(double value) {
    const double cents = RoundAway(value * 100.0);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", cents / 100.0);
    std::string s = buf;
    return s == "-0.00" ? "0.00" : s;
}

std::string FormatWhole(double value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0f", RoundAway(value));
    std::string s = buf;
    return s == "-0" ? "0" : s;
}

std::string SingleText(float value) {
    if (value == 0 || !std::isfinite(value)) return "0";
    // Seven significant digits: mantissa digits and a decimal exponent.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6e", static_cast<double>(std::fabs(value)));
    std::string digits;
    for (const char* p = buf; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') digits += *p;
    const int exponent = std::atoi(std::strchr(buf, 'e') + 1);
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
