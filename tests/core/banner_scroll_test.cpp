// SPDX-License-Identifier: GPL-3.0-or-later
// The banner's scrolling arithmetic and its one-line text.
#include <gtest/gtest.h>

#include "banner/core/banner_scroll.h"

namespace reelwit {
namespace {

using Pieces = std::vector<BannerPiece>;

TEST(BannerPieces, ASliceIsOnePieceOnlyWhileTheWindowFitsRightOfTheOffset) {
    // 300 pixels right of the offset: one piece.
    EXPECT_EQ(BannerPieces(100, 400), (Pieces{{100, 300, 0}}));
    // 299: the image's first pixel follows its last.
    EXPECT_EQ(BannerPieces(100, 399), (Pieces{{100, 299, 0}, {0, 1, 299}}));
    EXPECT_EQ(BannerPieces(0, 300), (Pieces{{0, 300, 0}}));
    EXPECT_EQ(BannerPieces(390, 400), (Pieces{{390, 10, 0}, {0, 290, 10}}));
}

TEST(BannerPieces, ANarrowImageRepeatsUntilTheWindowIsFull) {
    EXPECT_EQ(BannerPieces(20, 120), (Pieces{{20, 100, 0}, {0, 120, 100}, {0, 80, 220}}));
    // Whatever the width and offset, the pieces cover the window exactly,
    // side by side, and never read outside the image.
    for (long long width : {1LL, 7LL, 55LL, 150LL, 299LL, 300LL, 301LL, 5000LL, 70000LL}) {
        for (long long offset = 0; offset < width; offset += std::max(1LL, width / 37)) {
            long long next = 0;
            for (const BannerPiece& p : BannerPieces(offset, width)) {
                EXPECT_EQ(p.windowX, next) << width << " " << offset;
                EXPECT_GT(p.width, 0);
                EXPECT_GE(p.sourceX, 0);
                EXPECT_LE(p.sourceX + p.width, width);
                next += p.width;
            }
            EXPECT_EQ(next, 300) << width << " " << offset;
        }
    }
}

TEST(BannerPieces, NothingToCopyFromAnEmptyImageOrAnOffsetOutsideIt) {
    EXPECT_TRUE(BannerPieces(0, 0).empty());
    EXPECT_TRUE(BannerPieces(400, 400).empty());
    EXPECT_TRUE(BannerPieces(-1, 400).empty());
}

TEST(AdvanceBannerOffset, MovesTenPixelsAndWrapsAtTheImagesEnd) {
    const struct { long long offset, width, next; } cases[] = {
        {0, 400, 10},
        {380, 400, 390},
        {390, 400, 0},     // offset + 10 == width shows the image from its start
        {395, 400, 5},
        {300, 55, 35},     // kept from a wider image: the remainder brings it inside
        {100000, 70000, 30010},  // beyond 16 bits
        {5, 3, 0},
        {12, 0, 0},        // no image
    };
    for (const auto& c : cases) EXPECT_EQ(AdvanceBannerOffset(c.offset, c.width), c.next) << c.offset << " " << c.width;
}

TEST(OneLineBannerText, EveryKindOfLineBreakBecomesOneSpace) {
    const struct { const char* in; const char* out; } cases[] = {
        {"Good luck", "Good luck"},
        {"a\r\nb", "a b"},
        {"a\nb", "a b"},
        {"a\rb", "a b"},
        {"a\n\r\nb", "a  b"},
        {"a\r\rb", "a  b"},
        {"\r\n", " "},
        {"end\r", "end "},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(OneLineBannerText(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace reelwit
