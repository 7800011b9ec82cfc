// SPDX-License-Identifier: GPL-3.0-or-later
// reelwit-icons: writes the program's icon for the desktop's icon theme.
//
//   reelwit-icons OUTPUT_DIR SIZE... [svg]
//
// writes OUTPUT_DIR/reelwit-SIZE.png for every size, and with "svg" the same
// painting as the scalable OUTPUT_DIR/reelwit.svg.
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgGenerator>

#include <cstdio>
#include <cstdlib>

#include "assets/program_art.h"

namespace {

// Paints the icon art once into a 256 × 256 view box. It returns false when the painter cannot
// start on the file, and otherwise whatever ending the painter reports.
bool WriteSvg(const QString& path) {
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(QSize(256, 256));
    svg.setViewBox(QRect(0, 0, 256, 256));
    svg.setTitle(QStringLiteral("Reelwit"));
    svg.setDescription(QStringLiteral("A slot machine whose reels show question marks"));
    QPainter painter;
    if (!painter.begin(&svg)) return false;
    painter.setRenderHint(QPainter::Antialiasing, true);
    reelwit::assets::PaintIconArt(painter);
    return painter.end();
}

}  // namespace

int main(int argc, char** argv) {
    // The painter needs a GUI application, but never a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The output folder and at least one size or "svg" are needed. Usage errors end with 2, errors
    // writing files with 1.
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: reelwit-icons OUTPUT_DIR SIZE... [svg]\n");
        return 2;
    }
    QDir out(args[1]);
    // Makes the folder itself and any missing parents, and succeeds when it already exists.
    if (!out.mkpath(".")) {
        std::fprintf(stderr, "reelwit-icons: cannot make %s\n", qPrintable(args[1]));
        return 1;
    }
    // Arguments are handled in order, and "svg" may come anywhere among the sizes. The first bad
    // one ends the run, and files already written are kept.
    for (qsizetype i = 2; i < args.size(); ++i) {
        if (args[i] == QStringLiteral("svg")) {
            const QString path = out.filePath(QStringLiteral("reelwit.svg"));
            if (!WriteSvg(path)) {
                std::fprintf(stderr, "reelwit-icons: cannot write %s\n", qPrintable(path));
                return 1;
            }
            continue;
        }
        bool ok = false;
        const int size = args[i].toInt(&ok);
        // Only whole numbers from 16 to 1024 are taken: "48" passes, while "8" and "48px" are
        // refused.
        if (!ok || size < 16 || size > 1024) {
            std::fprintf(stderr, "reelwit-icons: bad size %s\n", qPrintable(args[i]));
            return 2;
        }
        // A size of 48 gives reelwit-48.png in the output folder.
        const QString path = out.filePath(QStringLiteral("reelwit-%1.png").arg(size));
        if (!reelwit::assets::PaintIconLarge(size).save(path, "PNG")) {
            std::fprintf(stderr, "reelwit-icons: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
