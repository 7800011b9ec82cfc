// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scrolling banner's arithmetic: how far the banner image has moved and
// which parts of it fill the 300-pixel window.
#include <string>
#include <string_view>
#include <vector>

namespace reelwit {

constexpr int kBannerWindowWidth = 300;
constexpr int kBannerStep = 10;  // pixels the text moves each tick

// One block copied from the banner image into the window.
struct BannerPiece {
    long long sourceX = 0;  // x in the banner image
    long long width = 0;
    long long windowX = 0;  // x from the window's left edge
    bool operator==(const BannerPiece&) const = default;
};

// The offset after one tick: one step further, wrapped back into the image.
// An offset left beyond a narrower new image is brought inside by the
// remainder of the division. An empty image keeps the offset at 0.
long long AdvanceBannerOffset(long long offset, long long imageWidth);

// The blocks that show the image as an endless loop starting at `offset`:
// the part right of the offset, then the image again from its start, as many
// times as a narrow image needs to fill the window. No block reads outside
// the image.
std::vector<BannerPiece> BannerPieces(long long offset, long long imageWidth,
                                      long long windowWidth = kBannerWindowWidth);

// The banner shows one line: every line break (CR LF, LF or CR) becomes one space.
std::string OneLineBannerText(std::string_view text);

}  // namespace reelwit
