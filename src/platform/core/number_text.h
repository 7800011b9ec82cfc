// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading numbers from fixed-width text fields, and the game's rounding.
#include <cstdint>
#include <string>
#include <string_view>

namespace reelwit {

// The leading decimal number of the text: surrounding and inner spaces are
// ignored, an optional sign, digits, at most one '.', then anything after the
// number is ignored. Text without a number reads 0.
double ReadNumber(std::string_view text);

// Nearest whole number, halves to the even neighbour, clamped to the range.
std::int64_t RoundHalfEven(double value, std::int64_t lo, std::int64_t hi);
inline std::int16_t RoundToInt16(double v) { return static_cast<std::int16_t>(RoundHalfEven(v, INT16_MIN, INT16_MAX)); }
inline std::int32_t RoundToInt32(double v) { return static_cast<std::int32_t>(RoundHalfEven(v, INT32_MIN, INT32_MAX)); }

// Text with spaces removed at both ends.
std::string_view TrimSpaces(std::string_view text);
inline std::string Trimmed(std::string_view text) { return std::string(TrimSpaces(text)); }

// The text followed by spaces, cut to exactly the given width.
std::string PadRight(std::string_view text, std::size_t width);

}  // namespace reelwit
