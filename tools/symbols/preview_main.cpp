// SPDX-License-Identifier: GPL-3.0-or-later
// symbol-preview: writes the symbol sheets of every built-in theme to a
// folder, as PNG and as the BMP files a game-set ships, plus one contact
// sheet of all themes blown up three times for review.
//
//   symbol-preview OUTPUT_DIR
//
// For theme "history" it writes HISTORY.BMP / HISTORY.png (64-pixel cells),
// HISTORYB.BMP / HISTORYB.png (32-pixel cells) and, once, contact.png.

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QTextStream>

#include <cstdio>

#include "symbol_painter.h"

namespace {

bool Save(const QImage& image, const QString& path, const char* format) {
  if (image.save(path, format)) return true;
  std::fprintf(stderr, "symbol-preview: cannot write %s\n", qPrintable(path));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  // Labels on the contact sheet need fonts, so a GUI application, but never
  // a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 2) {
    std::fprintf(stderr, "usage: symbol-preview OUTPUT_DIR\n");
    return 2;
  }
  QDir out(args[1]);
  if (!out.mkpath(".")) {
    std::fprintf(stderr, "symbol-preview: cannot create %s\n", qPrintable(args[1]));
    return 1;
  }

  using namespace reelwit::symbols;
  const QStringList themes = ThemeNames();
  constexpr int kZoom = 3, kGap = 24, kLabel = 28;
  const int rowHeight = kLabel + 192 * kZoom + kGap;
  const int width = kGap + 192 * kZoom + kGap + 96 * kZoom + kGap + 192 + kGap + 96 + kGap;
  QImage contact(width, kGap + rowHeight * int(themes.size()), QImage::Format_RGB32);
  contact.fill(QColor(150, 150, 150));
  QPainter p(&contact);
  QFont font = p.font();
  font.setPixelSize(20);
  font.setBold(true);
  p.setFont(font);

  bool ok = true;
  int y = kGap;
  for (const QString& theme : themes) {
    const QImage big = PaintSymbolSheet(theme, 64);
    const QImage small = PaintSymbolSheet(theme, 32);
    const QString base = out.filePath(theme.toUpper());
    ok &= Save(big, base + ".BMP", "BMP");
    ok &= Save(small, base + "B.BMP", "BMP");
    ok &= Save(big, base + ".png", "PNG");
    ok &= Save(small, base + "B.png", "PNG");

    p.setPen(Qt::black);
    p.drawText(kGap, y + 20, theme);
    int x = kGap;
    const int top = y + kLabel;
    p.drawImage(x, top, big.scaled(big.size() * kZoom, Qt::IgnoreAspectRatio,
                                   Qt::FastTransformation));
    x += 192 * kZoom + kGap;
    p.drawImage(x, top, small.scaled(small.size() * kZoom, Qt::IgnoreAspectRatio,
                                     Qt::FastTransformation));
    x += 96 * kZoom + kGap;
    p.drawImage(x, top, big);
    x += 192 + kGap;
    p.drawImage(x, top, small);
    y += rowHeight;
  }
  p.end();
  ok &= Save(contact, out.filePath("contact.png"), "PNG");
  QTextStream(stdout) << "wrote " << themes.size() << " themes to " << out.absolutePath() << "\n";
  return ok ? 0 : 1;
}
