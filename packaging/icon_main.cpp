// reelwit-icons: writes the program's icon as PNG files for the desktop's
// icon theme.
//
//   reelwit-icons OUTPUT_DIR SIZE...
//
// writes OUTPUT_DIR/reelwit-SIZE.png for every size.
#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

#include "assets/program_art.h"

int main(int argc, char** argv) {
    // The painter needs a GUI application, but never a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: reelwit-icons OUTPUT_DIR SIZE...\n");
        return 2;
    }
    QDir out(args[1]);
    if (!out.mkpath(".")) {
        std::fprintf(stderr, "reelwit-icons: cannot make %s\n", qPrintable(args[1]));
        return 1;
    }
    for (qsizetype i = 2; i < args.size(); ++i) {
        bool ok = false;
        const int size = args[i].toInt(&ok);
        if (!ok || size < 16 || size > 1024) {
            std::fprintf(stderr, "reelwit-icons: bad size %s\n", qPrintable(args[i]));
            return 2;
        }
        const QString path = out.filePath(QStringLiteral("reelwit-%1.png").arg(size));
        if (!reelwit::assets::PaintIconLarge(size).save(path, "PNG")) {
            std::fprintf(stderr, "reelwit-icons: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
