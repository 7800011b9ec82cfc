// SPDX-License-Identifier: GPL-3.0-or-later
// The strips and pay tables of both modes, and the rows of a strip picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "slot/core/strips.h"

namespace reelwit {
namespace {

// Counts how many cells of a strip hold each symbol by using the symbol value as the index. The
// strips tested here only hold symbols 0 to 6, so seven counters cover them.
std::array<int, 7> Counts(const StripSymbols& strip) {
    std::array<int, 7> counts{};
    for (auto s : strip) ++counts[static_cast<std::size_t>(s)];
    return counts;
}

TEST(Strips, DefinitionsGiveTheTablesSymbols) {
    // The definition pieces are joined into one text and parsed into symbols, then compared cell
    // by cell with the expected sequence.
    const StripSymbols slotOnly = StripFromDefinition(JoinStripDefinition(kSlotOnlyStripA));
    const StripSymbols expected = {5, 2, 6, 0, 4, 5, 6, 5, 1, 4, 0, 6, 2, 3, 5, 6, 3, 0, 4, 1, 6, 2, 4, 6, 0, 5, 6, 3};
    EXPECT_EQ(slotOnly, expected);
    // The counts add up to the strip length: 4+2+3+3+4+5+7 = 28. Symbol 6 fills the most cells,
    // seven of them.
    EXPECT_EQ(Counts(slotOnly), (std::array<int, 7>{4, 2, 3, 3, 4, 5, 7}));

    const StripSymbols triviaA = StripFromDefinition(JoinStripDefinition(kTriviaStripA));
    // Sixteen of the 28 cells are symbol 0, the wild one. Each of the other six symbols appears
    // twice, so 16 + 6×2 = 28.
    EXPECT_EQ(Counts(triviaA), (std::array<int, 7>{16, 2, 2, 2, 2, 2, 2}));

    const StripSymbols triviaB = StripFromDefinition(JoinStripDefinition(kTriviaStripB));
    EXPECT_EQ(Counts(triviaB), (std::array<int, 7>{0, 4, 4, 5, 5, 5, 5}));  // never wild
    // The formula repeats 3,4,5,6,1,2 every six cells. Traced over 28 cells, that is four full
    // rounds plus 3,4,5,6, which gives symbols 3 to 6 five cells each and symbols 1 and 2 four
    // each, matching the counts above.
    for (int k = 0; k < kStripLength; ++k) EXPECT_EQ(triviaB[k], (k + 2) % 6 + 1) << k;  // 3 4 5 6 1 2 ...
}

TEST(Strips, PayTables) {
    // Each pay table holds eight entries indexed by win class, and is compared as a whole.
    EXPECT_EQ(kSlotOnlyPayTable, (PayTable{40, 15, 12, 10, 5, 3, 2, 1}));
    EXPECT_EQ(kTriviaPayTable, (PayTable{0, 5, 5, 4, 4, 4, 4, 0}));
}

TEST(Strips, BadDefinitionCharactersReadAsWild) {
    // The digits 1 and 2 are read as their symbols, while 'x' and '9' both read as 0. Every cell
    // past the end of this short text is also 0.
    const StripSymbols strip = StripFromDefinition("12x9");
    EXPECT_EQ(strip[0], 1);
    EXPECT_EQ(strip[1], 2);
    EXPECT_EQ(strip[2], 0);
    EXPECT_EQ(strip[3], 0);
    EXPECT_TRUE(std::all_of(strip.begin() + 4, strip.end(), [](auto s) { return s == 0; }));
}

// What each row of a strip picture shows: the strip index and the row of its
// cell, or -1 for the white background.
struct Row {
    // Both fields stay -1 for a background row, so a default Row is what a window expects in the
    // gaps between cells.
    int index = -1;
    int cellRow = -1;
    // The defaulted equality lets EXPECT_EQ and ASSERT_EQ compare whole rows and print which row
    // differs.
    bool operator==(const Row&) const = default;
};

// Starts every picture row as background and then paints each layout block's rows with its strip
// index and running cell row. The call to at() throws if a block reaches past the picture height,
// which fails the test.
std::vector<Row> RowsOfPicture() {
    std::vector<Row> rows(kStripPictureHeight);
    for (const StripBlock& b : StripPictureLayout())
        for (int r = 0; r < b.rows; ++r) rows.at(static_cast<std::size_t>(b.pictureRow + r)) = {b.stripIndex, b.cellRow + r};
    return rows;
}

TEST(StripPicture, RepeatsEvery1848RowsSoThatEveryWindowIsOneBlock) {
    const std::vector<Row> rows = RowsOfPicture();
    // Each row that has a partner one period further down must match it exactly. As a result, any
    // window starting at an offset below the period has an identical copy later in the picture.
    for (int r = 0; r + kStripPeriod < kStripPictureHeight; ++r)
        EXPECT_EQ(rows[r], rows[r + kStripPeriod]) << "row " << r;
    // The largest window, offset 1847, ends inside the picture.
    EXPECT_LE(kStripPeriod - 1 + kWheelWindowHeight, kStripPictureHeight);
}

// Checks each symbol offset p, where the window starts at kSymbolPitch×p. For p = 0, rows 0–31
// show rows 32–63 of strip cell 27 (the previous cell, wrapping around). Rows 34–97 show all 64
// rows of cell 0, and rows from 100 on show cell 1 from its top. Rows 32–33 and 98–99 keep the
// default Row, which is background.
TEST(StripPicture, WindowAtASymbolShowsHalfAboveWholeSymbolHalfBelow) {
    const std::vector<Row> rows = RowsOfPicture();
    for (int p = 0; p < kStripLength; ++p) {
        const int o = kSymbolPitch * p;
        for (int r = 0; r < kWheelWindowHeight; ++r) {
            Row want;
            if (r < 32) want = {(p + 27) % 28, 32 + r};
            else if (r >= 34 && r < 98) want = {p, r - 34};
            else if (r >= 100) want = {(p + 1) % 28, r - 100};
            ASSERT_EQ(rows[static_cast<std::size_t>(o + r)], want) << "offset " << o << " window row " << r;
        }
    }
}

TEST(SymbolCells, ThreeToARow) {
    // Three cells to a row, each one cell-size wide and tall. Index 5 is column 2, row 1, so with
    // size 64 it gives x = 128 and y = 64. Index 7 is column 1, row 2, so with size 32 it gives x
    // = 32 and y = 64.
    EXPECT_EQ(SymbolCellOrigin(5, 64).x, 128);
    EXPECT_EQ(SymbolCellOrigin(5, 64).y, 64);
    EXPECT_EQ(SymbolCellOrigin(7, 32).x, 32);
    EXPECT_EQ(SymbolCellOrigin(7, 32).y, 64);
}

}  // namespace
}  // namespace reelwit
