// SPDX-License-Identifier: GPL-3.0-or-later
// Reading numbers from fields, the picture formats, and Windows-1252 text.
#include <gtest/gtest.h>

#include "platform/core/number_text.h"
#include "platform/core/picture_format.h"
#include "platform/core/win1252.h"

namespace reelwit {
namespace {

// Spaces anywhere are skipped, so "1 2" reads as 12. Reading stops at the first character that
// cannot continue the number: "7x" gives 7 and "1.2.3" gives 1.2. Text with no digits at all gives
// 0.
TEST(ReadNumber, TakesTheLeadingNumberIgnoringSpaces) {
    const struct { const char* text; double value; } cases[] = {
        {"12 ", 12}, {" 12", 12}, {"1 2", 12}, {"7x", 7}, {"   ", 0}, {"", 0}, {"abc", 0},
        {"1234.50   ", 1234.5}, {"-999999.99", -999999.99}, {"+5", 5}, {"1.2.3", 1.2}, {"500", 500},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(ReadNumber(c.text), c.value) << '"' << c.text << '"';
}

// An exact half goes to the even neighbour, so 0.5 gives 0 and 2.5 gives 2, while -1.5 gives -2.
// Values outside the bounds passed in are clamped.
TEST(RoundHalfEven, GoesToTheEvenNeighbourOnHalves) {
    const struct { double in; long long out; } cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {2.4, 2}, {2.6, 3}, {70000, 32767}, {-70000, -32768},
    };
    // The bounds are the 16-bit range, so 70000 becomes 32767 and -70000 becomes -32768.
    for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.in, INT16_MIN, INT16_MAX), c.out) << c.in;
}

TEST(PictureFormats, GroupAndFixTheDigits) {
    EXPECT_EQ(FormatGrouped(0), "0");
    EXPECT_EQ(FormatGrouped(1234), "1,234");
    EXPECT_EQ(FormatGrouped(1000000), "1,000,000");
    EXPECT_EQ(FormatGrouped(999), "999");
    // The second argument replaces the comma as the group separator.
    EXPECT_EQ(FormatGrouped(1234, '.'), "1.234");
    EXPECT_EQ(FormatFixed2(500), "500.00");
    EXPECT_EQ(FormatFixed2(1234.5), "1234.50");
    // A float that is not exactly 100.3 still shows with two rounded decimals.
    EXPECT_EQ(FormatFixed2(100.3f), "100.30");
    EXPECT_EQ(FormatFixed2(0), "0.00");
    EXPECT_EQ(FormatWhole(57), "57");
    // A whole-number format shows 2.5 as 3, unlike RoundHalfEven above, which gives 2.
    EXPECT_EQ(FormatWhole(2.5), "3");
}

TEST(SingleText, WritesSevenSignificantDigitsWithoutLeadingZero) {
    const struct { float value; const char* text; } cases[] = {
        {500, "500"}, {0, "0"}, {0.5f, ".5"}, {100.1f, "100.1"}, {1234.567f, "1234.567"},
        {50, "50"}, {0.05f, ".05"}, {12345678, "12345680"}, {1e-9f, ".000000001"}, {99999.99f, "99999.99"},
    };
    for (const auto& c : cases) EXPECT_EQ(SingleText(c.value), c.text) << c.value;
}

TEST(Win1252, RoundTripsEveryDefinedByte) {
    std::string all;
    // Byte 0 and the five byte values that Windows-1252 leaves undefined are left out. Every other
    // byte must survive the trip to UTF-8 and back.
    for (int b = 1; b < 256; ++b)
        if (b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D) all += static_cast<char>(b);
    EXPECT_EQ(Utf8ToWin1252(Win1252ToUtf8(all)), all);
    EXPECT_EQ(Win1252ToUtf8("caf\xE9 \x80"), "caf\xC3\xA9 \xE2\x82\xAC");
    // A character outside the code page becomes a single '?'.
    EXPECT_EQ(Utf8ToWin1252("\xE2\x98\x83 snow"), "? snow");
    EXPECT_FALSE(FitsWin1252("\xE2\x98\x83"));
    EXPECT_TRUE(FitsWin1252("\xE2\x80\x9Cquoted\xE2\x80\x9D"));
    // Each byte that is not valid UTF-8 becomes its own '?', so two bad bytes give two.
    EXPECT_EQ(Utf8ToWin1252("\xFF\xFE"), "??");
}

}  // namespace
}  // namespace reelwit
