// SPDX-License-Identifier: GPL-3.0-or-later
#include "slot/core/strips.h"

namespace reelwit {

std::string JoinStripDefinition(const StripParts& parts) {
    std::string out;
    for (std::string_view part : parts) out += part;
    return out;
}

StripSymbols StripFromDefinition(std::string_view definition) {
    StripSymbols strip{};
    for (std::size_t k = 0; k < strip.size(); ++k) {
        // A definition shorter than 28 characters is padded with '0', the wild symbol, and
        // characters past the 28th are ignored; "52" gives symbols 5 and 2, then 26 wilds.
        const char c = k < definition.size() ? definition[k] : '0';
        strip[k] = static_cast<std::int16_t>(c >= '0' && c <= '6' ? c - '0' : 0);
    }
    return strip;
}

std::array<StripBlock, kStripLength + 3> StripPictureLayout() {
    constexpr int half = kSymbolCell / 2;
    std::array<StripBlock, kStripLength + 3> blocks{};
    std::size_t n = 0;
    // Rows 0 to 31 hold the lower half of index 27, the same rows that index 27 shows at 1848 to
    // 1879.
    blocks[n++] = {kStripLength - 1, half, half, 0};
    for (int k = 0; k < kStripLength; ++k) blocks[n++] = {k, 0, kSymbolCell, kSymbolPitch * k + 34};
    // Index 0 sits at 34 and again at 34 + 1848, so offsets o and o + 1848 show the same rows; the
    // last half cell ends at row 1980, so a 132-row window at offset 1847 still fits.
    blocks[n++] = {0, 0, kSymbolCell, kSymbolPitch * kStripLength + 34};  // 1882
    blocks[n++] = {1, 0, half, kSymbolPitch * (kStripLength + 1) + 34};   // 1948
    return blocks;
}

}  // namespace reelwit
