// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 16-colour palette that colours are chosen from by number.
#include <cstdint>

namespace reelwit {

std::uint32_t PaletteRgb(int index);

// The palette's colours by name, for the places that pick one.
namespace palette {
constexpr int kBlack = 0, kNavy = 1, kGreen = 2, kTeal = 3, kMaroon = 4, kPurple = 5, kOlive = 6, kSilver = 7;
constexpr int kGrey = 8, kBlue = 9, kLime = 10, kAqua = 11, kRed = 12, kMagenta = 13, kYellow = 14, kWhite = 15;
}  // namespace palette

}  // namespace reelwit
