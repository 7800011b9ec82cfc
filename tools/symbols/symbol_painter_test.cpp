// SPDX-License-Identifier: GPL-3.0-or-later
#include "symbol_painter.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace reelwit::symbols {
namespace {

constexpr int kSizes[] = {64, 32};

QImage CellOf(const QImage& sheet, int k) {
  const int s = sheet.width() / 3;
  return sheet.copy((k % 3) * s, (k / 3) * s, s, s);
}

bool NearWhite(QRgb p) { return qRed(p) >= 250 && qGreen(p) >= 250 && qBlue(p) >= 250; }

// Mean absolute difference per channel, 0..255.
double Difference(const QImage& a, const QImage& b) {
  double sum = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
             std::abs(qBlue(p) - qBlue(q));
    }
  return sum / (3.0 * a.width() * a.height());
}

TEST(SymbolThemes, NamesAndLookup) {
  EXPECT_EQ(ThemeNames(),
            QStringList({"classic", "history", "science", "globe", "arts", "sports"}));
  for (const QString& name : ThemeNames()) {
    EXPECT_TRUE(HasTheme(name));
    EXPECT_TRUE(HasTheme(name.toUpper()));
  }
  EXPECT_FALSE(HasTheme(""));
  EXPECT_FALSE(HasTheme("cooking"));
  EXPECT_FALSE(HasTheme("classic "));
}

TEST(SymbolSheet, UnknownThemePaintsClassicAndTinyCellsPaintNothing) {
  EXPECT_EQ(PaintSymbolSheet("no-such-theme", 32), PaintSymbolSheet("classic", 32));
  EXPECT_TRUE(PaintSymbolSheet("classic", 0).isNull());
  EXPECT_TRUE(PaintSymbolSheet("classic", -64).isNull());
}

TEST(SymbolSheet, SameImageEveryTime) {
  for (const QString& theme : ThemeNames())
    for (int size : kSizes)
      EXPECT_EQ(PaintSymbolSheet(theme, size), PaintSymbolSheet(theme, size)) << qPrintable(theme);
}

// Cells are copied as they are into a white wheel window, so each needs a
// white rim, a blank last cell, and a motif of real substance in the others.
TEST(SymbolSheet, CellsSitOnWhiteWithAMargin) {
  for (const QString& theme : ThemeNames()) {
    for (int size : kSizes) {
      SCOPED_TRACE(qPrintable(QString("%1 at %2").arg(theme).arg(size)));
      const QImage sheet = PaintSymbolSheet(theme, size);
      ASSERT_EQ(sheet.size(), QSize(3 * size, 3 * size));
      EXPECT_EQ(sheet.format(), QImage::Format_RGB32);
      const int margin = size / 32;  // the outermost pixels stay white
      for (int k = 0; k < 9; ++k) {
        const QImage cell = CellOf(sheet, k);
        int inked = 0, rimStains = 0;
        for (int y = 0; y < size; ++y)
          for (int x = 0; x < size; ++x) {
            const bool white = NearWhite(cell.pixel(x, y));
            inked += !white;
            const bool rim = x < margin || y < margin || x >= size - margin || y >= size - margin;
            rimStains += rim && !white;
          }
        if (k == 8) {
          EXPECT_EQ(inked, 0) << "the unused cell is not blank";
          continue;
        }
        EXPECT_EQ(rimStains, 0) << "cell " << k << " paints into its margin";
        EXPECT_GT(inked, size * size / 5) << "cell " << k << " is nearly empty";
        EXPECT_LT(inked, size * size * 9 / 10) << "cell " << k << " is nearly solid";
      }
    }
  }
}

TEST(SymbolSheet, SymbolsOfASheetDifferFromEachOther) {
  for (const QString& theme : ThemeNames())
    for (int size : kSizes) {
      const QImage sheet = PaintSymbolSheet(theme, size);
      for (int a = 0; a < 8; ++a)
        for (int b = a + 1; b < 8; ++b)
          EXPECT_GT(Difference(CellOf(sheet, a), CellOf(sheet, b)), 20)
              << qPrintable(theme) << " " << size << ": cells " << a << " and " << b;
    }
}

// The small sheet is painted separately, so check that each small symbol is
// the same picture as the big one in its place, not a neighbour's.
TEST(SymbolSheet, SmallSheetMatchesTheMainSheetCellForCell) {
  for (const QString& theme : ThemeNames()) {
    const QImage big = PaintSymbolSheet(theme, 64);
    const QImage small = PaintSymbolSheet(theme, 32);
    for (int k = 0; k < 8; ++k) {
      const QImage shrunk =
          CellOf(big, k).scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
      const double own = Difference(shrunk, CellOf(small, k));
      for (int j = 0; j < 8; ++j)
        if (j != k) {
          EXPECT_LT(own, Difference(shrunk, CellOf(small, j)))
              << qPrintable(theme) << ": small cell " << j << " looks more like big cell " << k;
        }
    }
  }
}

// A new player must know the wild and the pay table's "any symbol" picture
// in every game-set: both carry a band that is the same in every theme, and
// the two bands differ from each other.
TEST(SymbolSheet, WildAndAnyCarryTheSameBandInEveryTheme) {
  for (int size : kSizes) {
    // the lettered inside of the band, clear of its rounded ends
    const int margin = std::max(1, size / 32);
    const double unit = (size - 2 * margin) / 64.0;
    const QRect band(margin + int(12 * unit), margin + int(47 * unit), int(40 * unit),
                     int(12 * unit));
    auto bandOf = [&](const QString& theme, int k) {
      return CellOf(PaintSymbolSheet(theme, size), k).copy(band);
    };
    const QImage wild = bandOf("classic", 0), any = bandOf("classic", 7);
    EXPECT_GT(Difference(wild, any), 40) << size;
    for (const QString& theme : ThemeNames()) {
      EXPECT_EQ(bandOf(theme, 0), wild) << qPrintable(theme) << " wild at " << size;
      EXPECT_EQ(bandOf(theme, 7), any) << qPrintable(theme) << " any symbol at " << size;
    }
  }
}

TEST(SymbolSheet, EachThemeHasItsOwnLook) {
  const QStringList themes = ThemeNames();
  for (int size : kSizes)
    for (int a = 0; a < themes.size(); ++a)
      for (int b = a + 1; b < themes.size(); ++b)
        for (int k = 0; k < 8; ++k)
          EXPECT_GT(Difference(CellOf(PaintSymbolSheet(themes[a], size), k),
                               CellOf(PaintSymbolSheet(themes[b], size), k)),
                    15)
              << qPrintable(themes[a]) << " and " << qPrintable(themes[b]) << " cell " << k;
}

}  // namespace
}  // namespace reelwit::symbols
