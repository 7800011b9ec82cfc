// How long painting the board takes: the whole board (RedrawBoard, run on
// every paint event), the window repaint around it, and the LED fields that
// are drawn again after every bet.
//
//   reelwit_bench --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>

#include "platform/fonts.h"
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
            CheckOnly(game.menus.mnuMode, 0);
            game.reels.BuildSlotOnlyReels();
        }
        game.state.spinWager = 12;
        game.state.collected[2] = game.state.collected[4] = 1;
        game.state.spinCount = 123456;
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

void BM_BuildTriviaReels(benchmark::State& state) {
    Game& game = Fixture(false).game();
    for (auto _ : state) game.reels.BuildTriviaReels();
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
