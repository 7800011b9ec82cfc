// SPDX-License-Identifier: GPL-3.0-or-later
// Usage: art-preview <folder>
// Writes every picture from src/assets/program_art.h as PNG, plus a mock-up of the
// main window (window.png) with the pictures at their places.
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <cstdio>

#include "assets/program_art.h"

namespace {

namespace art = reelwit::assets;

// Writes name.png into dir. On failure it prints the name to standard error and returns false, so
// main can fold every result with &= and still try all the other pictures.
bool Save(const QDir& dir, const QImage& image, const QString& name) {
  const bool ok = image.save(dir.filePath(name + QStringLiteral(".png")));
  if (!ok) std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
  return ok;
}

// Each character takes a 16 x 21 cell from the top row of the sheet: a digit d takes the cell at x
// = 16·d, and a space takes cell 10. For example, "25" draws cell 2 at x and cell 5 at x + 16.
// Callers here pass only digits and spaces.
void DrawDigits(QPainter& painter, const QImage& sheet, int x, int y, const QString& text) {
  for (QChar c : text) {
    const int cell = c == QLatin1Char(' ') ? 10 : c.digitValue();
    painter.drawImage(x, y, sheet, cell * 16, 0, 16, 21);
    x += 16;
  }
}

// Draws the text twice: first in black, shifted one pixel right and down, then in the colour on
// top, which gives a drop shadow. The box is 300 wide and px + 8 tall, so it holds one line of
// text at that pixel size.
void DrawShadowed(QPainter& painter, int x, int y, int px, const QString& text, QColor color) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(px);
  font.setBold(true);
  painter.setFont(font);
  const QRect box(x, y, 300, px + 8);
  painter.setPen(Qt::black);
  painter.drawText(box.translated(1, 1), Qt::AlignLeft | Qt::AlignTop, text);
  painter.setPen(color);
  painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, text);
}

// Draws three columns 95 px apart, starting at x 55. Each column holds three 40 x 32 blocks, 44 px
// apart. Colour (i + k) % 3 shifts by one from column to column, so each row shows all three
// colours.
void DrawWheels(QPainter& painter) {
  const QColor colors[3] = {QColor(200, 40, 40), QColor(40, 140, 40), QColor(40, 60, 200)};
  for (int i = 0; i < 3; ++i) {
    const QRect wheel(55 + 95 * i, 83, 64, 132);
    painter.fillRect(wheel, QColor(250, 250, 240));
    for (int k = 0; k < 3; ++k)
      painter.fillRect(QRect(wheel.left() + 12, wheel.top() + 8 + 44 * k, 40, 32), colors[(i + k) % 3]);
  }
  // A red line three pixels high across all three wheels, at the height of the middle row of
  // blocks.
  painter.fillRect(QRect(37, 148, 294, 3), Qt::red);
}

// Draws four rows 36 px apart, starting at y 285, so row 2 sits at y 357. Each row has two halves,
// at x 36 and x 192. Each half has three 26 x 32 blocks, then a number drawn with the green digit
// sheet.
void DrawPayTable(QPainter& painter, const QImage& green) {
  DrawShadowed(painter, 50, 242, 32, QStringLiteral("Payoffs:"), QColor(255, 140, 140));
  for (int row = 0; row < 4; ++row) {
    const int y = 285 + row * 36;
    for (int half = 0; half < 2; ++half) {
      const int x0 = half ? 192 : 36;
      for (int k = 0; k < 3; ++k)
        painter.fillRect(QRect(x0 + k * 28, y, 26, 32), QColor(200, 200, 60));
      DrawDigits(painter, green, half ? 281 : 125, y + 5, QStringLiteral(" 25").right(half ? 3 : 4));
    }
  }
}

QImage Mockup() {
  QImage window(558, 484, QImage::Format_RGB32);
  window.fill(QColor(128, 128, 128));
  QPainter painter(&window);
  const QImage cabinet = art::PaintCabinet();
  painter.drawImage(0, 0, cabinet);
  painter.drawImage(345, 128, art::PaintLever());
  painter.drawImage(360, 396, art::PaintTitle(art::TitleLettering()));
  painter.drawImage(112, 0, art::PaintBetHint());
  painter.drawImage(372, 26, art::PaintSpinHint());
  painter.drawImage(32, 4, art::PaintBonusLight(1, cabinet));
  DrawWheels(painter);
  const QImage red = art::PaintDigitSheet(4), green = art::PaintDigitSheet(2);
  DrawShadowed(painter, 33, 52, 13, QStringLiteral("Credits:"), QColor(255, 255, 160));
  DrawShadowed(painter, 212, 52, 13, QStringLiteral("Wager:"), QColor(255, 255, 160));
  DrawDigits(painter, red, 89, 52, QStringLiteral("   1000"));
  DrawDigits(painter, art::PaintDigitSheet(6), 265, 52, QStringLiteral("   5"));
  DrawShadowed(painter, 288, 13, 24, QStringLiteral("$1"), QColor(255, 255, 0));
  // Banner band: tile copied from the cabinet, with some text on it.
  const QImage tile = art::PaintCabinet().copy(250, 430, 10, 20);
  // Tiles the 10 x 20 piece across x 32..331. qMin cuts the last piece short when the band is not
  // a multiple of 10. Here the band is 300 wide, so all 30 tiles are whole.
  for (int x = 32; x < 332; x += 10) painter.drawImage(x, 221, tile, 0, 0, qMin(10, 332 - x), 20);
  painter.setPen(QColor(120, 0, 0));
  painter.drawText(QRect(32, 221, 300, 20), Qt::AlignCenter, QStringLiteral("Welcome to Reelwit!"));
  DrawPayTable(painter, green);
  DrawShadowed(painter, 375, 2, 16, QStringLiteral("Spins: 3"), Qt::white);
  DrawShadowed(painter, 442, 145, 22, QStringLiteral("Bonus"), Qt::yellow);
  DrawShadowed(painter, 453, 175, 22, QStringLiteral("Pool"), Qt::yellow);
  DrawDigits(painter, art::PaintDigitSheet(1), 450, 211, QStringLiteral("  250"));
  // Six 32 x 32 squares: i % 2 picks the column (x 464 or 504) and i / 2 picks the row (y 240, 280
  // or 320).
  for (int i = 0; i < 6; ++i)
    painter.fillRect(QRect(464 + 40 * (i % 2), 240 + 40 * (i / 2), 32, 32), QColor(90, 90, 200));
  return window;
}

}  // namespace

// The output folder is the first argument, or "art-out" if none is given; mkpath creates it if
// needed. The exit status is 1 if any picture failed to save, but every save is still attempted.
int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QDir dir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("art-out"));
  QDir().mkpath(dir.path());
  const QImage cabinet = art::PaintCabinet();
  bool ok = Save(dir, cabinet, QStringLiteral("cabinet"));
  ok &= Save(dir, art::PaintLever(), QStringLiteral("lever"));
  ok &= Save(dir, art::PaintLeverPatch(), QStringLiteral("lever_patch"));
  ok &= Save(dir, art::PaintBetHint(), QStringLiteral("bet_hint"));
  ok &= Save(dir, art::PaintSpinHint(), QStringLiteral("spin_hint"));
  ok &= Save(dir, art::PaintTitle(art::TitleLettering()), QStringLiteral("title"));
  // Digit sheets 0 to 6, saved as digits_0 to digits_6. Bonus light states 0 to 2 are saved below
  // them.
  for (int i = 0; i < 7; ++i)
    ok &= Save(dir, art::PaintDigitSheet(i), QStringLiteral("digits_%1").arg(i));
  for (int s = 0; s < 3; ++s)
    ok &= Save(dir, art::PaintBonusLight(s, cabinet), QStringLiteral("bonus_light_%1").arg(s));
  ok &= Save(dir, art::PaintIcon(), QStringLiteral("icon_32"));
  for (int size : {48, 128, 256})
    ok &= Save(dir, art::PaintIconLarge(size), QStringLiteral("icon_%1").arg(size));
  ok &= Save(dir, Mockup(), QStringLiteral("window"));
  return ok ? 0 : 1;
}
