// SPDX-License-Identifier: GPL-3.0-or-later
// A game killed while saving never leaves a torn saved-game file: a child
// process saves two different games into the same slot over and over through
// the game's own Saves::SaveGame, and is killed with SIGKILL at a random
// moment. After every kill the .SAV must be whole: 4,830 bytes, and exactly
// the file as it was after one of the two saves; after the next save, no
// temporary file is left beside it.
//
//   save_kill_test [trials]     (exit status 0 when no file was ever torn)
#include <QApplication>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/fonts.h"
#include "saves/core/save_slot.h"
#include "support/game_fixture.h"

namespace {
namespace fs = std::filesystem;
using reelwit::Game;

std::string FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The two games the child saves in turn.
void SaveFirst(Game& game) {
    game.state.bank.credits = 1111.25f;
    game.state.reels.spinCount = 11;
    game.saves.SaveGame(0, "First game");
}
void SaveSecond(Game& game) {
    game.state.bank.credits = 2222.5f;
    game.state.reels.spinCount = 222222;
    game.saves.SaveGame(0, "Second game, a longer name");
}

[[noreturn]] void SaveForever(Game& game) {
    for (;;) {
        SaveFirst(game);
        SaveSecond(game);
    }
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const int trials = argc > 1 ? std::atoi(argv[1]) : 250;
    QApplication app(argc, argv);
    reelwit::InstallGameFonts();
    reelwit::testing::GameFixture fixture;
    Game& game = fixture.Start();
    const fs::path sav = fixture.folder() / "TESTSET.SAV";

    // The two images a whole save can leave, and how long a save takes.
    SaveFirst(game);
    const std::string first = FileBytes(sav);
    SaveSecond(game);
    const std::string second = FileBytes(sav);
    if (first.size() != reelwit::kSaveFileSize || second.size() != reelwit::kSaveFileSize || first == second ||
        !fixture.dialogs.problems.empty()) {
        std::fprintf(stderr, "the two saves did not give two whole, different files\n");
        return 2;
    }
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < 20; ++i) (i % 2 ? SaveSecond : SaveFirst)(game);
    const double saveUs =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count() / 20;

    std::mt19937 gen(20240601);
    // Kill anywhere in the first few saves, including inside the very first one.
    std::uniform_int_distribution<int> delayUs(0, static_cast<int>(saveUs * 4) + 200);
    int torn = 0, sawFirst = 0, sawSecond = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int t = 0; t < trials; ++t) {
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child < 0) {
            std::perror("fork");
            return 2;
        }
        if (child == 0) SaveForever(game);
        usleep(static_cast<useconds_t>(delayUs(gen)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        const std::string now = FileBytes(sav);
        if (now == first) {
            ++sawFirst;
        } else if (now == second) {
            ++sawSecond;
        } else {
            ++torn;
            std::fprintf(stderr, "trial %d: torn file, %zu bytes\n", t, now.size());
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const auto temporaryFiles = [&] {
        int count = 0;
        for (const auto& entry : fs::directory_iterator(fixture.folder()))
            if (entry.path().filename().string().rfind("TESTSET.SAV.", 0) == 0) ++count;
        return count;
    };
    const int leftovers = temporaryFiles();
    // The next save clears away what the killed ones left.
    SaveFirst(game);
    const int afterNextSave = temporaryFiles();
    std::printf("%d kills in %.1f s (one save takes %.0f us): first game %d, second game %d, torn %d; "
                "%d unfinished temporary files left beside the .SAV, %d after the next save\n",
                trials, seconds, saveUs, sawFirst, sawSecond, torn, leftovers, afterNextSave);
    return torn == 0 && afterNextSave == 0 && FileBytes(sav) == first ? 0 : 1;
}
