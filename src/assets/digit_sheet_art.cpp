// SPDX-License-Identifier: GPL-3.0-or-later
// LED digit sheets: 181 x 21, black ground, ten digits, a blank figure and a dot.
// Exact pixels, no antialiasing: each segment is a bevelled three-pixel bar.
#include <array>

#include "assets/art_kit.h"
#include "assets/program_art.h"

namespace reelwit::assets {

namespace {

struct LedColors {
  QRgb lit;
  QRgb unlit;
};

constexpr std::array<LedColors, 7> kLedColors{{
    {qRgb(0, 0, 255), qRgb(0, 0, 128)},        // 0 blue
    {qRgb(0, 255, 255), qRgb(0, 128, 128)},    // 1 cyan
    {qRgb(0, 255, 0), qRgb(0, 128, 0)},        // 2 green
    {qRgb(255, 0, 255), qRgb(128, 0, 128)},    // 3 purple
    {qRgb(255, 0, 0), qRgb(128, 0, 0)},        // 4 red
    {qRgb(255, 255, 255), qRgb(128, 128, 128)},// 5 white
    {qRgb(255, 255, 0), qRgb(128, 128, 0)},    // 6 yellow
}};

// Segment bits: a top, b upper right, c lower right, d bottom, e lower left, f upper left, g middle.
enum Segment { kA = 1, kB = 2, kC = 4, kD = 8, kE = 16, kF = 32, kG = 64 };

constexpr std::array<int, 10> kDigitSegments{
    kA | kB | kC | kD | kE | kF,       // 0
    kB | kC,                           // 1
    kA | kB | kG | kE | kD,            // 2
    kA | kB | kG | kC | kD,            // 3
    kF | kG | kB | kC,                 // 4
    kA | kF | kG | kC | kD,            // 5
    kA | kF | kG | kE | kC | kD,       // 6 (with its tail)
    kA | kB | kC,                      // 7
    kA | kB | kC | kD | kE | kF | kG,  // 8
    kA | kB | kC | kD | kF | kG,       // 9 (with its tail)
};

// One run of pixels: along a row (horizontal bars) or a column (vertical bars).
struct Run {
  int line;   // row for horizontal bars, column for vertical bars
  int first;  // first column (or row)
  int last;   // last column (or row), inclusive
};

using Bar = std::array<Run, 3>;

// Figure coordinates relative to the figure's left column (the cell's column 2); rows absolute.
constexpr Bar kTopBar{{{2, 1, 10}, {3, 2, 9}, {4, 3, 8}}};
constexpr Bar kMiddleBar{{{9, 2, 9}, {10, 1, 10}, {11, 2, 9}}};
constexpr Bar kBottomBar{{{16, 3, 8}, {17, 2, 9}, {18, 1, 10}}};
constexpr Bar kUpperLeft{{{0, 3, 9}, {1, 4, 8}, {2, 5, 7}}};
constexpr Bar kLowerLeft{{{0, 11, 17}, {1, 12, 16}, {2, 13, 15}}};
constexpr Bar kUpperRight{{{11, 3, 9}, {10, 4, 8}, {9, 5, 7}}};
constexpr Bar kLowerRight{{{11, 11, 17}, {10, 12, 16}, {9, 13, 15}}};

void PaintHorizontalBar(QImage& sheet, int left, const Bar& bar, QRgb color) {
  for (const Run& run : bar)
    for (int x = run.first; x <= run.last; ++x) sheet.setPixel(left + x, run.line, color);
}

void PaintVerticalBar(QImage& sheet, int left, const Bar& bar, QRgb color) {
  for (const Run& run : bar)
    for (int y = run.first; y <= run.last; ++y) sheet.setPixel(left + run.line, y, color);
}

// The figure 8 whose left column is `left`, segments in `lit` bright, the rest half-bright.
void PaintFigure(QImage& sheet, int left, int lit, const LedColors& colors) {
  auto pick = [&](int segment) { return (lit & segment) ? colors.lit : colors.unlit; };
  PaintHorizontalBar(sheet, left, kTopBar, pick(kA));
  PaintVerticalBar(sheet, left, kUpperRight, pick(kB));
  PaintVerticalBar(sheet, left, kLowerRight, pick(kC));
  PaintHorizontalBar(sheet, left, kBottomBar, pick(kD));
  PaintVerticalBar(sheet, left, kLowerLeft, pick(kE));
  PaintVerticalBar(sheet, left, kUpperLeft, pick(kF));
  PaintHorizontalBar(sheet, left, kMiddleBar, pick(kG));
}

void PaintDot(QImage& sheet, QRgb color) {
  sheet.setPixel(177, 15, color);
  sheet.setPixel(177, 18, color);
  for (int x = 176; x <= 178; ++x) {
    sheet.setPixel(x, 16, color);
    sheet.setPixel(x, 17, color);
  }
}

}  // namespace

QImage PaintDigitSheet(int colorIndex) {
  const LedColors& colors = kLedColors[static_cast<size_t>(qBound(0, colorIndex, 6))];
  QImage sheet = kit::SolidImage(181, 21, Qt::black);
  for (int digit = 0; digit < 10; ++digit)
    PaintFigure(sheet, 16 * digit + 2, kDigitSegments[static_cast<size_t>(digit)], colors);
  PaintFigure(sheet, 161, 0, colors);  // the blank cell, one pixel further left
  PaintDot(sheet, colors.lit);
  return sheet;
}

}  // namespace reelwit::assets
