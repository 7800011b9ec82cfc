// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole game on the offscreen platform, on a temporary program folder
// that the test fills, with services the test controls.
#include <QImage>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/game.h"
#include "platform/core/clock.h"
#include "platform/core/dialogs.h"
#include "platform/core/event_pump.h"
#include "platform/core/random_source.h"
#include "platform/sound_device.h"

namespace reelwit {
class QuestionPanel;
}  // namespace reelwit

namespace reelwit::testing {

// Remembers every sound it was asked to play.
class RecordingSound final : public SoundDevice {
public:
    struct Play {
        std::string what;  // the file name, or "memory:<first bytes>" for memory sounds
        unsigned flags;
        const std::string* data = nullptr;  // memory sounds: the bytes played
    };
    void PlayMemory(const std::string& wavBytes, unsigned flags) override {
        plays.push_back({"memory", flags, &wavBytes});
        if (onPlay) onPlay(plays.back());
    }
    void PlayFile(const std::filesystem::path& path, unsigned flags) override {
        plays.push_back({path.filename().string(), flags, nullptr});
        if (onPlay) onPlay(plays.back());
    }
    std::vector<Play> plays;
    std::function<void(const Play&)> onPlay;  // runs as each sound starts
};

// Counts the passes of the event pump; can run a callback on a given pass.
class CountingPump final : public EventPump {
public:
    void PumpOnce() override;
    void PumpAllButInput() override;
    int passes = 0;
    int holdingPasses = 0;  // passes that left the player's input waiting
    bool processQtEvents = false;
    std::function<void(int pass)> onPass;  // runs on every pass, as a player's event would
};

// Answers the modal windows as the test scripted them and records messages.
class FakeDialogs final : public Dialogs {
public:
    struct Message {
        std::string text, title;
    };
    void Exclamation(const std::string& text, const std::string& title) override { exclamations.push_back({text, title}); }
    void Problem(const std::string& text, const std::string& title) override { problems.push_back({text, title}); }
    int ChooseLoadSlot(const SlotNames& names) override { shownNames = names; ++loadShown; return loadAnswer; }
    SaveChoice ChooseSaveSlot(const SlotNames& names) override { shownNames = names; ++saveShown; return saveAnswer; }
    std::string EditBannerText(const std::string& current) override { bannerShown = current; return bannerAnswer; }
    void ShowAbout(const AboutInfo& info) override { about = info; ++aboutShown; }
    void ShowManual(const std::filesystem::path& helpFile) override { manual = helpFile; ++manualShown; }
    void ShowCatalog(const std::vector<CatalogEntry>& gameSets, const FileFolders& folders) override {
        catalog = gameSets;
        catalogFolders = folders;
        ++catalogShown;
    }
    // Every problem reported so far, a line each, for a failing test's message.
    std::string AllProblems() const {
        std::string all;
        for (const Message& m : problems) all += m.title + ": " + m.text + "\n";
        return all;
    }

    std::vector<Message> exclamations, problems;
    int loadAnswer = -1;
    SaveChoice saveAnswer;
    std::string bannerAnswer, bannerShown;
    SlotNames shownNames;
    AboutInfo about;
    std::vector<CatalogEntry> catalog;
    std::filesystem::path manual;
    FileFolders catalogFolders;
    int loadShown = 0, saveShown = 0, aboutShown = 0, manualShown = 0, catalogShown = 0;
};

// A game-set to write into the folder.
struct TestGameSet {
    std::string fileName = "TESTSET.RWQ";  // its base name gives the companion names
    std::string title = "Test Set";
    std::array<std::string, 6> categories = {"Sports", "History", "Science", "Music", "Movies", "Nature"};
    std::array<int, 6> counts = {3, 3, 3, 3, 3, 3};
    bool smallSheet = true;
    bool symbolSheet = true;
};

// The colour that cell k of a test symbol sheet is filled with.
QRgb SymbolColor(int k, bool small);

// Writes the game-set file (questions "C<c>Q<i>" with right answer "R<c>-<i>"),
// its symbol sheet and small sheet, all in solid per-cell colours.
void WriteGameSet(const std::filesystem::path& folder, const TestGameSet& gameSet);

class GameFixture {
public:
    // A fresh temporary program folder with the given game-sets.
    explicit GameFixture(const std::vector<TestGameSet>& sets = {TestGameSet{}});
    ~GameFixture();

    // Creates the game and runs its start-up.
    Game& Start();
    Game& game() { return *game_; }
    const std::filesystem::path& folder() const { return folder_; }
    QImage& client() { return game_->Client(); }

    FakeClock clock;
    ScriptedRandom random;
    RecordingSound sound;
    CountingPump pump;
    FakeDialogs dialogs;
    bool ended = false;
    // Where the game writes; empty: the program folder, as in a build folder.
    std::filesystem::path dataFolder;

private:
    std::filesystem::path folder_;
    std::unique_ptr<Game> game_;
};

}  // namespace reelwit::testing

namespace reelwit::testing {

// Scripts the random draws of one spin so that the wheels stop on the given
// strip indexes (left, middle, right).
void ScriptStops(ScriptedRandom& random, int left, int middle, int right);

// Strips where every index holds its own symbol pattern, for tests that pick
// the pay line directly: sets the strips so that index i shows symbols[i].
void SetStrip(std::array<std::int16_t, 28>& strip, std::initializer_list<int> firstSymbols);

// Strips where stop index i shows symbol i on the first two wheels (0..6) and
// on the third (which shows symbol 1 at index 0), so ScriptStops picks the pay line.
void UseKnownStrips(ReelState& reels);

// The question panel's row with the right answer: the test game-sets' right
// answers start with "R".
int RightAnswerRow(const QuestionPanel& panel);

}  // namespace reelwit::testing
