// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <cmath>
#include <cstddef>

namespace reelwit {
namespace {

const char* const kGameFontFiles[] = {
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Italic.ttf",
    "/usr/share/fonts/truetype/liberation2/LiberationSans-BoldItalic.ttf",
};
// Loaded only where the game's own font is missing.
const char* const kFallbackFontFiles[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
};

QString g_family = QStringLiteral("Liberation Sans");

int PixelsFor(double points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

// Adds the font files to the application's fonts; the family of the first
// that loads, or nothing.
template <std::size_t N>
QString AddFonts(const char* const (&files)[N]) {
    QString loaded;
    for (const char* file : files) {
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(file));
        if (id >= 0 && loaded.isEmpty()) {
            const QStringList families = QFontDatabase::applicationFontFamilies(id);
            if (!families.isEmpty()) loaded = families.first();
        }
    }
    return loaded;
}

}  // namespace

void InstallGameFonts() {
    // Where the system already lists the game's font, its files need not be
    // read again.
    QString loaded = QFontDatabase::hasFamily(g_family) ? g_family : AddFonts(kGameFontFiles);
    if (loaded.isEmpty()) loaded = AddFonts(kFallbackFontFiles);
    if (!loaded.isEmpty()) g_family = loaded;
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), g_family);
    QFont app(g_family);
    app.setPixelSize(PixelsFor(8.25));
    app.setHintingPreference(QFont::PreferNoHinting);
    QApplication::setFont(app);
}

QFont GameFont(double points, bool bold, bool italic) {
    QFont font(g_family);
    font.setPixelSize(PixelsFor(points));
    font.setBold(bold);
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

QFont DialogFont(double points, bool bold) {
    QFont font(g_family);
    font.setPixelSize(PixelsFor(points));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

}  // namespace reelwit
