// SPDX-License-Identifier: GPL-3.0-or-later
// The real game with the real clock and event loop (offscreen unless
// QT_QPA_PLATFORM says otherwise): processor use while it sits idle with the
// banner scrolling and with the banner off, then one spin at "Fast", then the
// peak memory of the process. Prints "name value" lines for bench/run.sh.
//
//   idle_bench PROGRAM_FOLDER [IDLE_SECONDS]
#include <QApplication>

#include "cpu_time.h"
#include "start_figures.h"
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <sys/resource.h>
#include <unistd.h>

#include "app/after_first_paint.h"
#include "app/real_services.h"
#include "app/reelwit_window.h"
#include "platform/core/program_folder.h"
#include "platform/fonts.h"
#include "support/game_fixture.h"
#include "ui/question_panel.h"

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    QApplication app(argc, argv);
    reelwit::InstallGameFonts();
    namespace fs = std::filesystem;
    fs::path folder = argc > 1 ? argv[1] : ".";
    // Without a game-set there is nothing to spin: play a copy of the
    // program folder with the tests' game-set added.
    fs::path copy;
    if (reelwit::ProgramFolder(folder).ListBySuffix(".RWQ").empty()) {
        copy = fs::temp_directory_path() / ("reelwit_idle_bench_" + std::to_string(::getpid()));
        fs::create_directories(copy);
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.is_regular_file()) fs::copy_file(entry.path(), copy / entry.path().filename());
        reelwit::testing::WriteGameSet(copy, {});
        std::printf("game_set test\n");
        folder = copy;
    }
    const double idleSeconds = argc > 2 ? std::atof(argv[2]) : 5;
    reelwit::RealServices real;
    reelwit::Game game(real.For(folder));
    game.StartProgram();
    reelwit::AfterFirstPaint(*game.window->view, [&game, &real] {
        game.FinishStartUp();
        real.sound.Open();
    });
    game.window->show();
    // An event loop of its own: quitting the application would close the
    // window, and closing the window ends the program.
    auto runFor = [](int ms) {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    };
    // Let the first paint and the banner's first (slow) tick happen.
    runFor(2000);

    // Processor time over wall time while the event loop runs for the idle time.
    // The waits counted include the one that ends the measurement's own loop.
    long waits = 0;
    auto idlePercent = [&] {
        const double cpu0 = CpuSeconds();
        const long waits0 = WaitsSoFar();
        const auto t0 = std::chrono::steady_clock::now();
        runFor(static_cast<int>(idleSeconds * 1000));
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        waits = WaitsSoFar() - waits0;
        return 100 * (CpuSeconds() - cpu0) / wall;
    };
    const long long offset0 = game.banner.Offset();
    std::printf("idle_cpu_percent %.4f\n", idlePercent());
    std::printf("idle_wakeups %ld\n", waits);
    std::printf("idle_banner_moved %lld\n", game.banner.Offset() - offset0);
    game.banner.BannerCommand(1);
    // The blanked banner is painted first: that is the command's work, not idling.
    runFor(500);
    std::printf("idle_banner_off_cpu_percent %.4f\n", idlePercent());
    std::printf("idle_banner_off_wakeups %ld\n", waits);
    std::printf("sound_device_awake_when_idle %d\n", real.sound.Awake() ? 1 : 0);

    // One spin at "Fast", the trivia question (if any) then put away.
    game.options.SpinSpeed(1);
    if (game.state.bank.credits >= 1) {
        game.state.bank.spinWager = 1;
        game.spin.RequestSpin();
        if (!game.window->questionPanel->isHidden()) game.trivia.OkClicked();
    }
    // The spin's sounds over and the audio device closed again, as after any
    // spin a player waits over.
    runFor(2000);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("spins_done %d\n", game.state.reels.spinCount);
    std::printf("rss_kb %ld\n", ResidentKb());
    std::printf("max_rss_kb %ld\n", usage.ru_maxrss);
    std::printf("libraries_after_spin %d\n", SharedLibrariesLoaded());
    std::fflush(stdout);
    if (!copy.empty()) fs::remove_all(copy);
    // Straight out: the measurement is done, tearing down the window is not measured.
    std::_Exit(0);
}
