// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing a symbol sheet as the game-set ships it: an uncompressed 24-bit
// Windows bitmap.
#include <cstdint>
#include <string>
#include <vector>

namespace reelwit {

// A BITMAPINFOHEADER bitmap, bottom-up rows padded to four bytes. `pixels`
// holds width x height values 0xRRGGBB, top row first.
std::string EncodeBmp24(int width, int height, const std::vector<std::uint32_t>& pixels);

}  // namespace reelwit
