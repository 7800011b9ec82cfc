// SPDX-License-Identifier: GPL-3.0-or-later
#include "banner/core/banner_scroll.h"

#include <algorithm>

namespace reelwit {

// Adds one step, then wraps only when the result has left the image. The C++ remainder keeps a
// negative offset's sign, so a negative result is lifted by one width. With a 300-pixel image, 295
// becomes 305 and then 5.
long long AdvanceBannerOffset(long long offset, long long imageWidth) {
    if (imageWidth <= 0) return 0;
    offset += kBannerStep;
    if (offset >= imageWidth || offset < 0) {
        offset %= imageWidth;
        if (offset < 0) offset += imageWidth;
    }
    return offset;
}

std::vector<BannerPiece> BannerPieces(long long offset, long long imageWidth, long long windowWidth) {
    std::vector<BannerPiece> pieces;
    // An offset outside the image yields no pieces at all, not a clamped one.
    if (imageWidth <= 0 || windowWidth <= 0 || offset < 0 || offset >= imageWidth) return pieces;
    // With offset 250, image 280 and window 300, right is 30, so the pieces are {250, 30, 0} and
    // then {0, 270, 30}.
    const long long right = imageWidth - offset;
    if (right >= windowWidth) {
        pieces.push_back({offset, windowWidth, 0});
        return pieces;
    }
    pieces.push_back({offset, right, 0});
    for (long long x = right; x < windowWidth; x += imageWidth)
        pieces.push_back({0, std::min(imageWidth, windowWidth - x), x});
    return pieces;
}

std::string OneLineBannerText(std::string_view text) {
    std::string line;
    line.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            // A CR followed by LF is skipped as one break, so it gives a single space.
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
            line += ' ';
        } else if (c == '\n') {
            line += ' ';
        } else {
            line += c;
        }
    }
    return line;
}

}  // namespace reelwit
