// SPDX-License-Identifier: GPL-3.0-or-later
// Pixel geometry of the LED digit sheets painted by reelwit::assets::PaintDigitSheet.
#include <gtest/gtest.h>

#include <QImage>

#include "assets/program_art.h"

namespace {

using reelwit::assets::PaintDigitSheet;

// Checks the pixels of the LED digit sheet that PaintDigitSheet draws for a colour index: a 181 by
// 21 RGB32 image holding ten figures, a blank figure and a decimal point. Figures sit 16 columns
// apart, starting two columns in. Each segment is drawn either lit or in a dim unlit shade, and
// the background is black. At reads one pixel with alpha forced opaque, and Segment combines a
// figure's offset with a Probe to sample the middle of one segment.
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kRedLit = qRgb(255, 0, 0);
const QRgb kRedUnlit = qRgb(128, 0, 0);

// pixel() returns ARGB; masking to RGB and setting alpha to opaque lets comparisons with qRgb
// values ignore whatever alpha the sheet stores.
QRgb At(const QImage& sheet, int x, int y) { return (sheet.pixel(x, y) & 0xFFFFFFu) | 0xFF000000u; }

// Pixels probed in the middle of each segment, relative to a figure's left column.
struct Probe {
  // dx is counted from the figure's first column and y is an absolute row, because all figures
  // share the same rows.
  int dx, y;
};
// Each probe sits in the middle of one segment; for example, kTop is six columns into a figure, on
// row 3.
constexpr Probe kTop{6, 3}, kUpperRight{10, 6}, kLowerRight{10, 14}, kBottom{6, 17},
    kLowerLeft{1, 14}, kUpperLeft{1, 6}, kMiddle{6, 10};

QRgb Segment(const QImage& sheet, int digit, Probe probe) {
  // Figure n starts at column 16n + 2; for digit 8 and kTop that is 130 + 6 = column 136, row 3.
  return At(sheet, 16 * digit + 2 + probe.dx, probe.y);
}

TEST(DigitSheet, SizeAndFormat) {
  for (int color = 0; color < 7; ++color) {
    const QImage sheet = PaintDigitSheet(color);
    EXPECT_EQ(sheet.width(), 181);
    EXPECT_EQ(sheet.height(), 21);
    EXPECT_EQ(sheet.format(), QImage::Format_RGB32);
  }
}

TEST(DigitSheet, OnlyBlackLitAndUnlitColours) {
  const QImage sheet = PaintDigitSheet(4);
  for (int y = 0; y < 21; ++y)
    for (int x = 0; x < 181; ++x) {
      const QRgb c = At(sheet, x, y);
      EXPECT_TRUE(c == kBlack || c == kRedLit || c == kRedUnlit) << x << "," << y;
    }
}

TEST(DigitSheet, EightFillsItsFigureBox) {
  const QImage sheet = PaintDigitSheet(4);
  // An 8 lights every segment, so its outline marks the whole figure box; its cell starts at
  // column 128.
  const int left = 16 * 8;
  for (int y = 0; y < 21; ++y)
    for (int x = 0; x < 16; ++x) {
      // The box spans columns 2 to 13 and rows 2 to 18 of the 16-column cell; only the black
      // outside is checked here, because the inside has gaps between bars.
      const bool inside = x >= 2 && x <= 13 && y >= 2 && y <= 18;
      if (!inside) {
        EXPECT_EQ(At(sheet, left + x, y), kBlack) << x << "," << y;
      }
    }
  EXPECT_EQ(At(sheet, left + 3, 2), kRedLit);    // top bar, bevelled start
  EXPECT_EQ(At(sheet, left + 2, 2), kBlack);     // bevelled corner
  EXPECT_EQ(At(sheet, left + 2, 3), kRedLit);    // upper-left bar
  EXPECT_EQ(At(sheet, left + 2, 10), kBlack);    // gap between the left bars
  EXPECT_EQ(At(sheet, left + 3, 10), kRedLit);   // middle bar's tip
  EXPECT_EQ(At(sheet, left + 13, 17), kRedLit);  // lower-right bar
}

TEST(DigitSheet, SegmentsLitPerDigit) {
  const QImage sheet = PaintDigitSheet(4);
  // The probe order a to g matches the positions of the characters in each pattern string.
  const Probe probes[7] = {kTop, kUpperRight, kLowerRight, kBottom, kLowerLeft, kUpperLeft, kMiddle};
  // Segments a b c d e f g per digit.
  const char* patterns[10] = {"1111110", "0110000", "1101101", "1111001", "0110011",
                              "1011011", "1011111", "1110000", "1111111", "1111011"};
  // Unlit segments are drawn in the dim shade, not left black, so every probe reads either lit or
  // unlit.
  for (int digit = 0; digit < 10; ++digit)
    for (int s = 0; s < 7; ++s)
      EXPECT_EQ(Segment(sheet, digit, probes[s]), patterns[digit][s] == '1' ? kRedLit : kRedUnlit)
          << "digit " << digit << " segment " << s;
}

// An eleventh figure would put its left bars at column 162 and its right bars at 173; the blank
// figure's bars stand at 161 and 172 instead.
TEST(DigitSheet, BlankFigureOnePixelLeft) {
  const QImage sheet = PaintDigitSheet(4);
  for (int y = 0; y < 21; ++y) {
    // Columns 160 and 173 to 175 stay black on every row.
    EXPECT_EQ(At(sheet, 160, y), kBlack);
    EXPECT_EQ(At(sheet, 173, y), kBlack);
    EXPECT_EQ(At(sheet, 174, y), kBlack);
    EXPECT_EQ(At(sheet, 175, y), kBlack);
  }
  EXPECT_EQ(At(sheet, 161, 5), kRedUnlit);  // left bars in column 161
  EXPECT_EQ(At(sheet, 172, 5), kRedUnlit);  // right bars in column 172
  EXPECT_EQ(At(sheet, 166, 10), kRedUnlit); // middle bar unlit
}

TEST(DigitSheet, DecimalPoint) {
  const QImage sheet = PaintDigitSheet(4);
  for (int y = 0; y < 21; ++y)
    for (int x = 176; x < 181; ++x) {
      // The point is a rounded dot: columns 176 to 178 on rows 16 and 17, plus column 177 on rows
      // 15 and 18.
      const bool lit = (x == 177 && (y == 15 || y == 18)) ||
                       (x >= 176 && x <= 178 && (y == 16 || y == 17));
      EXPECT_EQ(At(sheet, x, y), lit ? kRedLit : kBlack) << x << "," << y;
    }
}

TEST(DigitSheet, ColoursByIndex) {
  // Indices 0 to 6 are blue, cyan, green, magenta, red, white and yellow; each unlit shade uses
  // 128 wherever the lit colour uses 255. Index 4 is the red used by the other tests.
  const QRgb lit[7] = {qRgb(0, 0, 255), qRgb(0, 255, 255), qRgb(0, 255, 0), qRgb(255, 0, 255),
                       qRgb(255, 0, 0), qRgb(255, 255, 255), qRgb(255, 255, 0)};
  const QRgb unlit[7] = {qRgb(0, 0, 128), qRgb(0, 128, 128), qRgb(0, 128, 0), qRgb(128, 0, 128),
                         qRgb(128, 0, 0), qRgb(128, 128, 128), qRgb(128, 128, 0)};
  for (int color = 0; color < 7; ++color) {
    const QImage sheet = PaintDigitSheet(color);
    // Digit 1 lights its upper-right bar but not its top bar, giving one lit and one unlit sample
    // for each colour.
    EXPECT_EQ(Segment(sheet, 1, kUpperRight), lit[color]);
    EXPECT_EQ(Segment(sheet, 1, kTop), unlit[color]);
    EXPECT_EQ(At(sheet, 177, 16), lit[color]);
  }
}

}  // namespace
