// SPDX-License-Identifier: GPL-3.0-or-later
// One spin with the real clock: the processor time it uses and the pacing of
// its frames. Prints one line per speed.
#include <QApplication>

#include "cpu_time.h"
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <sys/resource.h>
#include <vector>

#include "app/game.h"
#include "platform/core/clock.h"
#include "platform/core/random_source.h"
#include "platform/event_pump.h"
#include "platform/fonts.h"
#include "platform/sound_device.h"
#include "support/game_fixture.h"

namespace {

using Steady = std::chrono::steady_clock;

// Notes when each frame starts: the first of its three wheel ticks.
class FrameTimer final : public reelwit::SoundDevice {
public:
    // Compares the string's address, not its bytes, so only the clip that `tick` points at is
    // counted. With the count starting from 1, a time is noted at ticks 2, 5, 8 and so on: one
    // time for every three ticks.
    void PlayMemory(const std::string& bytes, unsigned) override {
        if (&bytes == tick && ++ticks % 3 == 2) frames.push_back(Steady::now());
    }
    // Sound files are neither played nor timed.
    void PlayFile(const std::filesystem::path&, unsigned) override {}
    const std::string* tick = nullptr;
    int ticks = 0;
    std::vector<Steady::time_point> frames;
};

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    reelwit::InstallGameFonts();
    const auto folder = std::filesystem::temp_directory_path() / "reelwit_spin_bench";
    std::filesystem::create_directories(folder);
    reelwit::testing::WriteGameSet(folder, {});

    reelwit::SystemClock clock;
    reelwit::SystemRandom random(clock);
    FrameTimer sound;
    reelwit::QtEventPump pump;
    reelwit::testing::FakeDialogs dialogs;
    reelwit::Services services{&clock, &random, &sound, &pump, &dialogs, folder, [] {}, folder};
    reelwit::Game game(services);
    game.StartProgram();
    // The clip gets bytes of its own, and `sound.tick` takes the address of this very member.
    // PlayMemory matches a tick only when the game passes this string itself.
    game.state.clips.tick = "tick";
    sound.tick = &game.state.clips.tick;
    game.trivia.GameMode(0);

    // Columns are the speed's name, its spin delay, the measured spin time, 102 × (delay + 1), the
    // shortest gap between two noted frames, and processor time as a share of the spin time.
    std::printf("%-10s %8s %10s %12s %12s %10s\n", "speed", "delay", "spin ms", "expected ms", "min gap ms", "cpu %");
    const char* names[] = {"Very Fast", "Fast", "Medium", "Slow"};
    for (int speed = 0; speed < 4; ++speed) {
        game.options.SpinSpeed(speed);
        const int delay = game.state.options.spinDelay;
        // Credits and wager are set again before each speed, so every spin can be paid for
        // whatever the last one won or lost.
        game.state.bank.credits = 1000;
        game.state.bank.spinWager = 1;
        sound.frames.clear();
        sound.ticks = 0;
        const double cpu0 = CpuSeconds();
        const auto t0 = Steady::now();
        // Timed as one call: the figures cover only what RequestSpin does before it returns, and
        // the frames noted are the ones it played meanwhile.
        game.spin.RequestSpin();
        const double wall = std::chrono::duration<double, std::milli>(Steady::now() - t0).count();
        const double cpu = (CpuSeconds() - cpu0) * 1000;
        // With fewer than two frames noted, no gap is measured and 1e9 is printed.
        double minGap = 1e9;
        for (std::size_t i = 1; i < sound.frames.size(); ++i)
            minGap = std::min(minGap, std::chrono::duration<double, std::milli>(sound.frames[i] - sound.frames[i - 1]).count());
        // Puts away the question that may follow the spin, so the next speed starts from the
        // board.
        if (game.window) game.trivia.OkClicked();
        // For example, a delay of 4 gives an expected 102 × 5 = 510 ms.
        std::printf("%-10s %8d %10.1f %12d %12.2f %10.2f\n", names[speed], delay, wall, 102 * (delay + 1), minGap,
                    100.0 * cpu / wall);
    }
    std::filesystem::remove_all(folder);
    return 0;
}
