// SPDX-License-Identifier: GPL-3.0-or-later
// The real game window, with the real clock, sound and event loop, on a test
// game-set whose first spin wins a question: what the screen-reader test on
// the accessibility bus plays. Once that question is put away, the next
// LOSSES spins lose (default 30), for a run of Auto Spin.
//   bus_game [LOSSES]
#include <QApplication>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>

#include "app/after_first_paint.h"
#include "app/real_services.h"
#include "app/reelwit_window.h"
#include "platform/fonts.h"
#include "support/game_fixture.h"
#include "ui/question_panel.h"

namespace fs = std::filesystem;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    reelwit::InstallGameFonts();
    const fs::path folder = fs::temp_directory_path() / ("reelwit_bus_" + std::to_string(::getpid()) + "_" +
                                                        std::to_string(std::random_device{}()));
    fs::create_directories(folder);
    reelwit::testing::WriteGameSet(folder, reelwit::testing::TestGameSet{});

    reelwit::RealServices real;
    reelwit::ScriptedRandom random;
    reelwit::Services services = real.For(folder);
    services.random = &random;
    services.endProgram = [&folder] {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
        std::_Exit(0);
    };
    reelwit::Game game(services);
    game.StartProgram();
    real.dialogs.SetParent(game.window.get(), [&game] { return game.graphics.Icon(); });
    // Two Music and a wild: the first spin opens a Music question.
    reelwit::testing::UseKnownStrips(game.state.reels);
    reelwit::testing::ScriptStops(random, 4, 0, 4);
    // The spins after it lose; they are drawn once the question is done with.
    const int losses = argc > 1 ? std::atoi(argv[1]) : 30;
    reelwit::QuestionPanel& panel = *game.window->questionPanel;
    panel.onOk = [&random, losses, done = panel.onOk] {
        done();
        for (int k = 0; k < losses; ++k) {
            reelwit::testing::ScriptStops(random, 6, 6, 2);
            random.Push(0);  // the loss sound
        }
    };
    reelwit::AfterFirstPaint(*game.window->view, [&game, &real] {
        game.FinishStartUp();
        real.sound.Open();
    });
    game.window->show();
    // No window manager runs under the virtual X server: the window takes the keyboard itself.
    game.window->activateWindow();
    const int status = app.exec();
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return status;
}
