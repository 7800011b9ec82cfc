// SPDX-License-Identifier: GPL-3.0-or-later
// The painting helpers shared by the program's pictures.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "assets/art_kit.h"

namespace {

using reelwit::assets::kit::PaintSoftShadow;
using reelwit::assets::kit::ScalePixel;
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

TEST(ScalePixel, EachChannelIsScaledAndRoundedOnItsOwn) {
  struct Case {
    QRgb pixel;
    uint alpha;
    QRgb scaled;
  };
  const Case cases[] = {
      {0xFFFFFFFFu, 255, 0xFFFFFFFFu},  // all of it
      {0x12345678u, 0, 0x00000000u},    // none of it
      {0xFF804020u, 128, 0x80402010u},  // about half: 255 -> 128, 128 -> 64, 64 -> 32, 32 -> 16
      {0x01010101u, 128, 0x01010101u},  // 1 x 128 / 255 rounds up to 1
      {0x01010101u, 127, 0x00000000u},  // and 1 x 127 / 255 down to 0
      {0x00FF00FFu, 255, 0x00FF00FFu},  // no channel runs into the next
      {0xFF00FF00u, 1, 0x01000100u},
      {0x64C8FA32u, 200, 0x4E9DC427u},  // 100, 200, 250, 50 times 200 / 255
  };
  for (const Case& c : cases) EXPECT_EQ(ScalePixel(c.pixel, c.alpha), c.scaled) << std::hex << c.pixel << " x " << c.alpha;
}

// The largest difference of any channel between two images of one size.
int LargestDifference(const QImage& a, const QImage& b) {
  int largest = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q))});
    }
  return largest;
}

// A shadow painted on a plain painter is worked out pixel by pixel when it is
// small; under a clip it is left to the raster engine. The two must look alike.
TEST(SoftShadow, WorkedOutPixelByPixelItMatchesTheRasterEngine) {
  struct Case {
    QRectF rect;
    int alpha;
  };
  const Case cases[] = {
      {{14.8, 82.8, 14.4, 14.4}, 70},  // a bulb's
      {{60, 58, 220, 36}, 90},         // wide and flat
      {{70, 40, 14, 160}, 60},         // tall and thin
      {{-6, 30, 34, 19}, 80},          // partly off the picture
      {{100.3, 10.7, 41.5, 37.2}, 255},
  };
  for (const QColor ground : {QColor(128, 128, 128), QColor(250, 240, 230), QColor(160, 30, 50)}) {
    for (const Case& c : cases) {
      QImage direct(240, 220, QImage::Format_RGB32);
      direct.fill(ground);
      QImage engine = direct;
      {
        QPainter painter(&direct);
        painter.setRenderHint(QPainter::Antialiasing, true);
        PaintSoftShadow(painter, c.rect, c.alpha);
      }
      {
        QPainter painter(&engine);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setClipRect(engine.rect());
        PaintSoftShadow(painter, c.rect, c.alpha);
      }
      const QPoint middle = c.rect.center().toPoint();
      EXPECT_NE(direct.pixel(middle), ground.rgb()) << "no shadow in " << c.rect.x() << ", " << c.rect.y();
      EXPECT_LE(LargestDifference(direct, engine), 2) << c.rect.x() << ", " << c.rect.y() << " on " << ground.red();
    }
  }
}

}  // namespace
