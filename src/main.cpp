// Reelwit: a three-wheel slot machine whose wins lead into trivia questions.
#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <unistd.h>

#include "app/game.h"
#include "app/qt_dialogs.h"
#include "app/reelwit_window.h"
#include "platform/core/clock.h"
#include "platform/core/random_source.h"
#include "platform/event_pump.h"
#include "platform/fonts.h"
#include "sound/sdl_sound_device.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Ties the window to the installed launcher entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.reelwit.Reelwit"));
    reelwit::InstallGameFonts();

    reelwit::SystemClock clock;
    reelwit::SystemRandom random(clock);
    reelwit::SdlSoundDevice sound;
    reelwit::QtEventPump pump;
    reelwit::QtDialogs dialogs;

    reelwit::Services services;
    services.clock = &clock;
    services.random = &random;
    services.sound = &sound;
    services.pump = &pump;
    services.dialogs = &dialogs;
    services.folder = QCoreApplication::applicationDirPath().toStdString();
    // Closing the window ends the program at once, whatever it was doing.
    services.endProgram = [] {
        std::fflush(nullptr);
        _exit(0);
    };

    reelwit::Game game(services);
    game.StartProgram();
    dialogs.SetParent(game.window.get(), game.graphics.icon);
    game.window->show();
    QTimer::singleShot(0, game.window.get(), [&game] { game.gameSets.ReportProblems(); });
    return app.exec();
}
