// SPDX-License-Identifier: GPL-3.0-or-later
// Reelwit: a three-wheel slot machine whose wins lead into trivia questions.
#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <string>
#include <vector>

#include "app/after_first_paint.h"
#include "app/core/command_line.h"
#include "app/real_services.h"
#include "app/reelwit_window.h"
#include "app/shortage_message.h"
#include "platform/core/data_folder.h"
#include "platform/core/open_files.h"
#include "platform/fonts.h"

namespace {

// Where a build made for installation puts the game and its shipped files;
// empty in any other build, whose program folder is the executable's own.
#ifdef REELWIT_INSTALLED_BIN_DIR
constexpr const char* kInstalledBinDir = REELWIT_INSTALLED_BIN_DIR;
constexpr const char* kSharedDataDir = REELWIT_SHARED_DATA_DIR;
#else
constexpr const char* kInstalledBinDir = "";
constexpr const char* kSharedDataDir = "";
#endif

}  // namespace

int main(int argc, char* argv[]) {
    const reelwit::CommandLine command = reelwit::ReadCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (command.action != reelwit::CommandLine::Action::Play) {
        std::fputs(command.text.c_str(), command.action == reelwit::CommandLine::Action::Refuse ? stderr : stdout);
        return command.exitStatus;
    }
    // With too few files left to open, the window system would wait for ever.
    const reelwit::OpenFileRoom room = reelwit::MeasureOpenFileRoom();
    if (const auto shortage = reelwit::OpenFileShortage(room)) {
        std::fputs(shortage->c_str(), stderr);
        reelwit::ShowShortageMessage(*shortage, reelwit::FilesLeft(room), argv[0]);
        return 1;
    }
    // Qt sees the program's name only: the game takes no options of its own,
    // and Qt's are not offered to the player.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    // Ties the window to the installed launcher entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.reelwit.Reelwit"));
    reelwit::InstallGameFonts();
    reelwit::RealServices real;
    const reelwit::GameFolders folders = reelwit::GameFoldersForThisProcess(
        QCoreApplication::applicationDirPath().toStdString(), kInstalledBinDir, kSharedDataDir);
    if (folders.data.empty()) {
        std::fputs("reelwit: no home folder to keep saved games in: HOME is not set and the user database "
                   "has no home for this user\n", stderr);
        return 1;
    }
    reelwit::Game game(real.For(folders.program, folders.data));
    game.StartProgram();
    real.dialogs.SetParent(game.window.get(), [&game] { return game.graphics.Icon(); });
    reelwit::AfterFirstPaint(*game.window->view, [&game, &real] {
        game.FinishStartUp();
        real.sound.Open();
        // The game-sets left out are told of once all of them have been looked at.
        QTimer::singleShot(0, game.window.get(), [&game] { game.gameSets.ReportProblems(); });
    });
    game.window->show();
    return app.exec();
}
