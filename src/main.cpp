// Reelwit: a three-wheel slot machine whose wins lead into trivia questions.
#include <QApplication>
#include <QTimer>

#include "app/real_services.h"
#include "app/reelwit_window.h"
#include "platform/fonts.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Ties the window to the installed launcher entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.reelwit.Reelwit"));
    reelwit::InstallGameFonts();
    reelwit::RealServices real;
    reelwit::Game game(real.For(QCoreApplication::applicationDirPath().toStdString()));
    game.StartProgram();
    real.dialogs.SetParent(game.window.get(), game.graphics.icon);
    game.window->show();
    QTimer::singleShot(0, game.window.get(), [&game] { game.gameSets.ReportProblems(); });
    return app.exec();
}
