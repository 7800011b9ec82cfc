// SPDX-License-Identifier: GPL-3.0-or-later
// Two copies of the game saving at the same time never lose each other's
// saves: two processes save into different slots of the same .SAV, each a
// thousand times, through the game's own Saves::SaveGame on real files. At
// the end each slot holds its copy's last save, every other slot is as it
// was, and no temporary file is left beside the .SAV; meanwhile each copy
// finds its own last save in the file whenever it saves again.
//
//   two_copies_test [saves]     (exit status 0 when no save was lost)
#include <QApplication>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/number_text.h"
#include "platform/core/program_folder.h"
#include "platform/fonts.h"
#include "saves/core/save_slot.h"
#include "support/game_fixture.h"

namespace {
namespace fs = std::filesystem;
using reelwit::Game;

struct Copy {
    int slot;
    const char* name;
};
constexpr Copy kCopies[2] = {{2, "First copy"}, {7, "Second copy"}};

std::string SaveName(const Copy& copy, int save) { return std::string(copy.name) + " #" + std::to_string(save); }

// A copy of the game saving over and over. Before each save it looks whether
// its own last save is still in the file; its exit status tells whether one
// was lost or the game refused a save.
[[noreturn]] void SaveRepeatedly(Game& game, reelwit::testing::FakeDialogs& dialogs, const fs::path& sav,
                                 const Copy& copy, int saves) {
    int lost = 0;
    for (int i = 0; i < saves; ++i) {
        if (i > 0) {
            const std::string name =
                reelwit::Trimmed(reelwit::ReadSlot(reelwit::ReadWholeFile(sav).value_or(""), copy.slot).slotName);
            if (name != SaveName(copy, i - 1) && lost++ < 5)
                std::fprintf(stderr, "%s: save %d was lost, slot %d holds \"%s\"\n", copy.name, i - 1, copy.slot,
                             name.c_str());
        }
        game.state.bank.credits = static_cast<float>(i);
        game.saves.SaveGame(copy.slot, SaveName(copy, i));
        if (!dialogs.problems.empty()) {
            std::fprintf(stderr, "%s, save %d: %s\n", copy.name, i, dialogs.AllProblems().c_str());
            _exit(3);
        }
    }
    if (lost > 0) std::fprintf(stderr, "%s: %d of %d saves lost\n", copy.name, lost, saves);
    _exit(lost == 0 ? 0 : 4);
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const int saves = argc > 1 ? std::atoi(argv[1]) : 1000;
    QApplication app(argc, argv);
    reelwit::InstallGameFonts();
    reelwit::testing::GameFixture fixture;
    Game& game = fixture.Start();
    game.saves.SaveGame(0, "Kept");
    const fs::path sav = fixture.folder() / "TESTSET.SAV";

    const auto start = std::chrono::steady_clock::now();
    std::fflush(nullptr);
    pid_t children[2];
    for (int c = 0; c < 2; ++c) {
        children[c] = fork();
        if (children[c] < 0) {
            std::perror("fork");
            return 2;
        }
        if (children[c] == 0) SaveRepeatedly(game, fixture.dialogs, sav, kCopies[c], saves);
    }
    int failures = 0;
    for (pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failures;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    const std::string bytes = reelwit::ReadWholeFile(sav).value_or("");
    if (bytes.size() != reelwit::kSaveFileSize) {
        std::fprintf(stderr, "the saved-game file is %zu bytes long\n", bytes.size());
        return 1;
    }
    for (const Copy& copy : kCopies) {
        const reelwit::SaveSlotRecord record = reelwit::ReadSlot(bytes, copy.slot);
        const std::string name = reelwit::Trimmed(record.slotName);
        const std::string credits = reelwit::Trimmed(record.creditsText);
        if (name != SaveName(copy, saves - 1) || credits != std::to_string(saves - 1) + ".00") {
            std::fprintf(stderr, "slot %d holds \"%s\" with %s credits, not the last save of the %s\n", copy.slot,
                         name.c_str(), credits.c_str(), copy.name);
            ++failures;
        }
    }
    for (int k = 0; k < reelwit::kSaveSlots; ++k) {
        const std::string expected = k == 0 ? "Kept" : k == 2 || k == 7 ? "" : "Game Slot #" + std::to_string(k + 1);
        const std::string name = reelwit::Trimmed(reelwit::ReadSlot(bytes, k).slotName);
        if (!expected.empty() && name != expected) {
            std::fprintf(stderr, "slot %d holds \"%s\", not \"%s\"\n", k, name.c_str(), expected.c_str());
            ++failures;
        }
    }
    int leftovers = 0;
    for (const auto& entry : fs::directory_iterator(fixture.folder()))
        if (entry.path().filename().string().rfind("TESTSET.SAV.", 0) == 0) ++leftovers;
    std::printf("two copies saved %d times each in %.1f s; %d temporary files left\n", saves, seconds, leftovers);
    return failures == 0 && leftovers == 0 ? 0 : 1;
}
