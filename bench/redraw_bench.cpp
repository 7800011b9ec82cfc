// SPDX-License-Identifier: GPL-3.0-or-later
// How long painting the board takes: the whole board (RedrawBoard, run on
// every paint event), the window repaint around it, and the LED fields that
// are drawn again after every bet.
//
//   reelwit_bench --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>

#include "app/reelwit_window.h"
#include "platform/core/clock.h"
#include "platform/core/random_source.h"
#include "platform/fonts.h"
#include "platform/surface.h"
#include "slot/core/reel_plan.h"
#include "support/game_fixture.h"

namespace reelwit::testing {
namespace {

// One game per mode for all benchmarks: start-up is not what is measured.
std::unique_ptr<GameFixture> g_fixtures[2];

GameFixture& Fixture(bool slotOnly) {
    std::unique_ptr<GameFixture>& f = g_fixtures[slotOnly ? 1 : 0];
    if (!f) {
        f = std::make_unique<GameFixture>();
        Game& game = f->Start();
        if (slotOnly) {
            CheckOnly(game.menus.modeActions, 0);
            game.reelSetup.BuildSlotOnlyReels();
        }
        game.state.bank.spinWager = 12;
        game.state.bank.collected[2] = game.state.bank.collected[4] = 1;
        game.state.reels.spinCount = 123456;
        game.RepaintWindow();
    }
    return *f;
}

void BM_RedrawBoard(benchmark::State& state) {
    Game& game = Fixture(state.range(0) != 0).game();
    for (auto _ : state) {
        game.board.RedrawBoard();
        benchmark::DoNotOptimize(game.Client().constBits());
    }
}
BENCHMARK(BM_RedrawBoard)->ArgName("slotOnly")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_RepaintWindow(benchmark::State& state) {
    Game& game = Fixture(false).game();
    for (auto _ : state) {
        game.RepaintWindow();
        benchmark::DoNotOptimize(game.Client().constBits());
    }
}
BENCHMARK(BM_RepaintWindow)->Unit(benchmark::kMicrosecond);

void BM_DrawLedNumbers(benchmark::State& state) {
    Game& game = Fixture(true).game();
    for (auto _ : state) {
        game.board.DrawLedNumbers();
        benchmark::DoNotOptimize(game.Client().constBits());
    }
}
BENCHMARK(BM_DrawLedNumbers)->Unit(benchmark::kMicrosecond);

// One frame of the reel animation as the spin draws it: each wheel's window
// copied out of its strip picture with the pay line drawn over it, then the
// window's client area painted at once. The frames are those of a spin that
// has been planned, walked through in order. (Sounds are left out: the
// fixture's sound device only records them.)
void BM_SpinFrame(benchmark::State& state) {
    Game& game = Fixture(false).game();
    GameState& s = game.state;
    const Graphics& g = game.graphics;
    SystemClock clock;
    SystemRandom random(clock);
    s.reels.plan = PlanReels(s.reels.wheelLeft, s.reels.wheelTop, random);
    // Shown, so that painting the window is part of every frame as in the game.
    game.window->show();
    QApplication::processEvents();
    int f = 0;
    for (auto _ : state) {
        QImage& client = game.Client();
        for (int w = kFirstWheel; w <= kLastWheel; ++w) {
            const QImage& strip = w == kLastWheel ? g.thirdWheel : g.slotWheel;
            const WheelFrame& frame = s.reels.Frame(w, f);
            BlockCopy(client, frame.x, frame.y, 64, 132, strip, 0, frame.offset);
            game.board.DrawPayLine();
        }
        game.FlushClient();
        f = (f + 1) % kRestFrame;
        benchmark::DoNotOptimize(client.constBits());
    }
}
BENCHMARK(BM_SpinFrame)->Unit(benchmark::kMicrosecond);

void BM_BuildTriviaReels(benchmark::State& state) {
    Game& game = Fixture(false).game();
    for (auto _ : state) game.reelSetup.BuildTriviaReels();
}
BENCHMARK(BM_BuildTriviaReels)->Unit(benchmark::kMicrosecond);

}  // namespace

// Removes the games and their temporary folders while the application lives.
void CloseFixtures() {
    for (auto& f : g_fixtures) f.reset();
}

}  // namespace reelwit::testing

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    QApplication app(argc, argv);
    reelwit::InstallGameFonts();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    reelwit::testing::CloseFixtures();
    return 0;
}
