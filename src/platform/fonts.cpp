#include "platform/fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <cmath>

namespace reelwit {
namespace {

const char* const kFontFiles[] = {
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Italic.ttf",
    "/usr/share/fonts/truetype/liberation2/LiberationSans-BoldItalic.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
};

QString g_family = QStringLiteral("Liberation Sans");

int PixelsFor(double points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

}  // namespace

void InstallGameFonts() {
    QString loaded;
    for (const char* file : kFontFiles) {
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(file));
        if (id >= 0 && loaded.isEmpty()) {
            const QStringList families = QFontDatabase::applicationFontFamilies(id);
            if (!families.isEmpty()) loaded = families.first();
        }
    }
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
