// SPDX-License-Identifier: GPL-3.0-or-later
// The painting helpers shared by the program's pictures.
#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

#include "assets/art_kit.h"

namespace {

using reelwit::assets::kit::SpreadCoverage;

// A coverage written as rows of digits, each digit d standing for 28 * d.
using Rows = std::vector<std::string>;

QImage CoverageOf(const Rows& rows) {
  const int height = static_cast<int>(rows.size());
  const int width = height ? static_cast<int>(rows[0].size()) : 0;
  QImage image(width, height, QImage::Format_Alpha8);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.scanLine(y)[x] = uchar(28 * (rows[y][x] - '0'));
  return image;
}

Rows RowsOf(const QImage& image) {
  Rows rows;
  for (int y = 0; y < image.height(); ++y) {
    std::string row;
    for (int x = 0; x < image.width(); ++x) row += char('0' + image.constScanLine(y)[x] / 28);
    rows.push_back(row);
  }
  return rows;
}

struct SpreadCase {
  const char* name;
  Rows coverage;
  Rows spread;
};

TEST(SpreadCoverage, EveryPixelTakesTheLargestOfItsNeighbourhood) {
  const SpreadCase cases[] = {
      {"a dot grows to a square", {"00000", "00000", "00900", "00000", "00000"},
       {"00000", "09990", "09990", "09990", "00000"}},
      {"a corner dot stays inside", {"900", "000", "000"}, {"990", "990", "000"}},
      {"the larger neighbour wins", {"0000", "0360", "0000"}, {"3666", "3666", "3666"}},
      {"a row's last pixel does not reach the next row's first", {"0009", "0000", "0000"},
       {"0099", "0099", "0000"}},
      {"the bottom row does not reach the top", {"000", "000", "000", "050"},
       {"000", "000", "555", "555"}},
      {"one column", {"0", "7", "0", "0"}, {"7", "7", "7", "0"}},
      {"one pixel", {"4"}, {"4"}},
      {"nothing stays nothing", {"000", "000"}, {"000", "000"}},
  };
  for (const SpreadCase& c : cases) {
    const QImage spread = SpreadCoverage(CoverageOf(c.coverage));
    EXPECT_EQ(spread.format(), QImage::Format_Alpha8) << c.name;
    EXPECT_EQ(RowsOf(spread), c.spread) << c.name;
  }
}

TEST(SpreadCoverage, AnEmptyImageGivesAnEmptyImage) {
  EXPECT_TRUE(SpreadCoverage(QImage(0, 0, QImage::Format_Alpha8)).size().isEmpty());
}

}  // namespace
