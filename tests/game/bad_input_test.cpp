// SPDX-License-Identifier: GPL-3.0-or-later
// Every kind of file the game reads, spoiled in every way a player's copy can
// be: missing, empty, one byte, cut at each field boundary, much too long,
// random bytes, text outside Windows-1252, a folder or a pipe in its place,
// unreadable, unwritable. Each gives the outcome the game decided for it (a
// message where the player must know, the game going on otherwise), and none
// crashes, hangs or changes a saved game it was not asked to change.
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/reelwit_window.h"
#include "gameset/core/rwq_file.h"
#include "platform/core/number_text.h"
#include "platform/core/program_folder.h"
#include "saves/core/save_slot.h"
#include "sound/core/default_chime.h"
#include "sound/sdl_sound_device.h"
#include "support/game_fixture.h"
#include "ui/question_panel.h"

namespace reelwit::testing {
namespace {
namespace fs = std::filesystem;

enum class Spoil { Missing, Empty, OneByte, Cut, TooLong, Random, NotWin1252, Folder, Pipe };

struct Variant {
    std::string label;
    Spoil spoil;
    std::size_t cut = 0;
};

// Bytes that Windows-1252 leaves undefined, and control characters.
constexpr char kNotWin1252[] = "\x81\x8D\x8F\x90\x9D\x00\x01\x1B\x7F";

std::string FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string RandomBytes(std::size_t n, unsigned seed) {
    std::mt19937 gen(seed);
    std::string out(n, '\0');
    for (char& c : out) c = static_cast<char>(gen() & 0xFF);
    return out;
}

// The valid file with the text at `textAt` (position, width) overwritten by
// characters Windows-1252 does not have.
std::string OutsideWin1252(std::string valid, const std::vector<std::pair<std::size_t, std::size_t>>& textAt) {
    for (const auto& [at, width] : textAt)
        for (std::size_t i = 0; i < width && at + i < valid.size(); ++i)
            valid[at + i] = kNotWin1252[i % (sizeof kNotWin1252 - 1)];
    return valid;
}

// Every way to spoil a file; `cuts` are its field boundaries. Text files also
// get characters outside Windows-1252.
std::vector<Variant> Variants(const std::vector<std::size_t>& cuts, bool text) {
    std::vector<Variant> v = {{"missing", Spoil::Missing}, {"empty", Spoil::Empty},
                              {"one byte", Spoil::OneByte}, {"much too long", Spoil::TooLong},
                              {"random bytes", Spoil::Random}, {"a folder in its place", Spoil::Folder},
                              {"a pipe in its place", Spoil::Pipe}};
    if (text) v.push_back({"characters outside Windows-1252", Spoil::NotWin1252});
    for (std::size_t c : cuts) v.push_back({"cut at byte " + std::to_string(c), Spoil::Cut, c});
    return v;
}

// Puts the spoiled file at `path` in place of `valid`.
void Place(const fs::path& path, const Variant& v, const std::string& valid, const std::string& notWin1252 = {}) {
    std::error_code ec;
    fs::remove_all(path, ec);
    switch (v.spoil) {
        case Spoil::Missing: break;
        case Spoil::Empty: WriteBytes(path, ""); break;
        case Spoil::OneByte: WriteBytes(path, valid.substr(0, 1)); break;
        case Spoil::Cut: WriteBytes(path, valid.substr(0, v.cut)); break;
        case Spoil::TooLong: WriteBytes(path, valid + RandomBytes(3 << 20, 7)); break;
        case Spoil::Random: WriteBytes(path, RandomBytes(valid.size(), 11)); break;
        case Spoil::NotWin1252: WriteBytes(path, notWin1252); break;
        case Spoil::Folder:
            fs::create_directory(path);
            WriteBytes(path / "inside", valid);
            break;
        case Spoil::Pipe: ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); break;
    }
}

bool IsRoot() { return ::geteuid() == 0; }

// ---- The game-set file ----------------------------------------------------

std::vector<std::size_t> GameSetCuts() {
    std::vector<std::size_t> cuts = {1, 39, 40};
    for (int c = 1; c <= 6; ++c) cuts.push_back(40 + 30 * c);
    for (int c = 1; c <= 6; ++c) cuts.push_back(220 + 3 * c);
    cuts.push_back(287);
    cuts.push_back(288);
    for (std::size_t f : {1u, 73u, 103u, 133u, 163u}) cuts.push_back(288 + f);
    for (int n = 1; n < 18; ++n) cuts.push_back(static_cast<std::size_t>(RecordOffset(n)));
    cuts.push_back(static_cast<std::size_t>(RecordOffset(18)) - 1);
    return cuts;
}

TEST(BadInput, GameSetFile) {
    int cases = 0;
    for (const Variant& v : Variants(GameSetCuts(), true)) {
        SCOPED_TRACE("TESTSET.RWQ " + v.label);
        GameFixture f;
        const fs::path path = f.folder() / "TESTSET.RWQ";
        const std::string valid = FileBytes(path);
        ASSERT_EQ(valid.size(), RecordOffset(18));
        Place(path, v, valid, OutsideWin1252(valid, {{0, 40}, {40, 180}, {289, 72}, {361, 120}}));
        Game& game = f.Start();
        game.gameSets.ReportProblems();
        ++cases;
        const bool plays = game.menus.gameSetActions[0]->text() != "<empty>";
        const std::string problems = f.dialogs.AllProblems();
        switch (v.spoil) {
            case Spoil::TooLong:
            case Spoil::NotWin1252:
                ASSERT_TRUE(plays) << problems;
                EXPECT_TRUE(f.dialogs.problems.empty()) << problems;
                EXPECT_EQ(game.state.gameSet.questionTotal, 18);
                // Every question can be asked and shown.
                for (int c = 0; c < 6; ++c) {
                    game.trivia.AskQuestion(c);
                    EXPECT_FALSE(game.window->questionPanel->isHidden());
                    game.window->questionPanel->hide();
                }
                break;
            case Spoil::Missing:
            case Spoil::Folder:
            case Spoil::Pipe:
                // Not a game-set file at all: nothing to tell.
                EXPECT_FALSE(plays);
                EXPECT_TRUE(f.dialogs.problems.empty()) << problems;
                break;
            default:
                // Left out of the menu, and the player is told which file and why.
                EXPECT_FALSE(plays);
                ASSERT_EQ(f.dialogs.problems.size(), 1u);
                EXPECT_EQ(f.dialogs.problems[0].title, "Game-Sets Left Out");
                EXPECT_NE(f.dialogs.problems[0].text.find("TESTSET.RWQ: "), std::string::npos) << problems;
        }
        if (!plays) {
            EXPECT_EQ(game.window->windowTitle(), "Reelwit: <empty>");
            EXPECT_EQ(game.state.bank.credits, 0);
        }
    }
    ::testing::Test::RecordProperty("cases", cases);
}

// A game-set that goes bad while the game runs: choosing it again keeps the
// open one, with a message.
TEST(BadInput, GameSetFileSpoiledWhileOpen) {
    for (const Variant& v : Variants({1, 287}, false)) {
        SCOPED_TRACE("TESTSET.RWQ " + v.label + " while open");
        if (v.spoil == Spoil::TooLong || v.spoil == Spoil::Random) continue;  // still has a header
        GameFixture f;
        Game& game = f.Start();
        const fs::path path = f.folder() / "TESTSET.RWQ";
        Place(path, v, FileBytes(path));
        game.gameSets.ChooseGame(0);
        ASSERT_EQ(f.dialogs.problems.size(), 1u);
        EXPECT_EQ(f.dialogs.problems[0].title, "Game-Set Not Loaded");
        EXPECT_EQ(game.state.gameSet.questionTotal, 18);
        // A question asked now finds no record and settles without one.
        game.trivia.AskQuestion(0);
        game.board.RedrawBoard();
    }
}

// ---- The symbol sheets ------------------------------------------------------

std::vector<std::size_t> BmpCuts(const std::string& valid) {
    // File header, information header, then the rows of pixels.
    return {2, 14, 18, 30, 54, 54 + 3 * 192, valid.size() / 2, valid.size() - 1};
}

TEST(BadInput, SymbolSheet) {
    int cases = 0;
    for (const Variant& v : Variants(BmpCuts(std::string(192 * 192 * 3 + 54, ' ')), false)) {
        SCOPED_TRACE("TESTSET.BMP " + v.label);
        GameFixture f;
        const fs::path path = f.folder() / "TESTSET.BMP";
        Place(path, v, FileBytes(path));
        Game& game = f.Start();
        game.gameSets.ReportProblems();
        ++cases;
        const bool plays = game.menus.gameSetActions[0]->text() != "<empty>";
        // The picture reader takes a sheet cut inside its rows of pixels as a
        // whole picture with the missing rows unset: the game plays with it.
        if (v.spoil == Spoil::TooLong || (v.spoil == Spoil::Cut && v.cut > 54)) {
            EXPECT_TRUE(plays) << f.dialogs.AllProblems();
            EXPECT_TRUE(f.dialogs.problems.empty());
            continue;
        }
        EXPECT_FALSE(plays);
        ASSERT_EQ(f.dialogs.problems.size(), 1u);
        const std::string& text = f.dialogs.problems[0].text;
        if (v.spoil == Spoil::Missing || v.spoil == Spoil::Folder || v.spoil == Spoil::Pipe)
            EXPECT_NE(text.find("its symbol sheet TESTSET.BMP is missing"), std::string::npos) << text;
        else
            EXPECT_NE(text.find("its symbol sheet TESTSET.BMP cannot be read"), std::string::npos) << text;
    }
    ::testing::Test::RecordProperty("cases", cases);
}

TEST(BadInput, SmallSymbolSheet) {
    int cases = 0;
    for (const Variant& v : Variants({2, 14, 54, 54 + 3 * 96, 96 * 96 * 3 / 2}, false)) {
        SCOPED_TRACE("TESTSETB.BMP " + v.label);
        GameFixture f;
        const fs::path path = f.folder() / "TESTSETB.BMP";
        Place(path, v, FileBytes(path));
        Game& game = f.Start();
        game.gameSets.ReportProblems();
        ++cases;
        // The small sheet is optional: the game plays and says nothing.
        EXPECT_EQ(game.menus.gameSetActions[0]->text(), "Test Set");
        EXPECT_TRUE(f.dialogs.problems.empty()) << f.dialogs.AllProblems();
        const bool readable = v.spoil == Spoil::TooLong || (v.spoil == Spoil::Cut && v.cut > 54);
        EXPECT_EQ(game.state.gameSet.smallSymbolSheetPath.empty(), !readable);
        game.board.RedrawBoard();
    }
    ::testing::Test::RecordProperty("cases", cases);
}

// A sheet that is replaced by a bad one after the game-set was opened: the
// strips are built again (a loaded game does that) from whatever is there.
// A sheet that can no longer be read leaves the wheels blank white; one that
// still reads (a long file) keeps its symbols; the pay table and the category
// icons come from the small sheet and stay as they were.
TEST(BadInput, SymbolSheetSpoiledWhileOpen) {
    const auto wheels = [](const QImage& client) {
        std::vector<QImage> windows;
        for (int w = 0; w < 3; ++w) {
            // The pay line crosses the wheels at rows 148 to 150: above and below it.
            windows.push_back(client.copy(55 + 95 * w, 83, 64, 148 - 83));
            windows.push_back(client.copy(55 + 95 * w, 151, 64, 83 + 132 - 151));
        }
        return windows;
    };
    const auto allWhite = [](const QImage& part) {
        for (int y = 0; y < part.height(); ++y)
            for (int x = 0; x < part.width(); ++x)
                if (part.pixel(x, y) != 0xFFFFFFFF) return false;
        return true;
    };
    const QRect payTable(30, 280, 300, 140);
    const QRect icons(460, 236, 80, 120);
    for (const Variant& v : Variants({14, 54, 1000}, false)) {
        SCOPED_TRACE("TESTSET.BMP " + v.label + " while open");
        if (v.spoil == Spoil::Pipe) continue;  // see PipesInPlaceOfFilesDoNotHang
        GameFixture f;
        Game& game = f.Start();
        const auto build = [&game](bool trivia) {
            if (trivia)
                game.reelSetup.BuildTriviaReels();
            else
                game.reelSetup.BuildSlotOnlyReels();
            game.board.RedrawBoard();
        };
        std::map<bool, QImage> sound;  // the board with the sheet as it was, for each kind of strips
        for (bool trivia : {true, false}) {
            build(trivia);
            sound[trivia] = f.client().copy();
        }
        Place(f.folder() / "TESTSET.BMP", v, FileBytes(f.folder() / "TESTSET.BMP"));
        for (bool trivia : {true, false}) {
            SCOPED_TRACE(trivia ? "Slot and Trivia strips" : "Slot Only strips");
            build(trivia);
            const QImage& client = f.client();
            const QImage& before = sound[trivia];
            EXPECT_EQ(client.copy(payTable), before.copy(payTable));
            EXPECT_EQ(client.copy(icons), before.copy(icons));
            if (v.spoil == Spoil::TooLong) {
                EXPECT_EQ(wheels(client), wheels(before)) << "a sheet that still reads keeps its symbols";
            } else if (v.spoil != Spoil::Cut || v.cut <= 54) {
                for (const QImage& part : wheels(client)) EXPECT_TRUE(allWhite(part)) << "the wheels are blank";
            }
        }
    }
}

// ---- Sounds -------------------------------------------------------------------

std::vector<std::size_t> WavCuts(const std::string& valid) {
    // RIFF header, "fmt " chunk and its fields, "data" chunk header, samples.
    std::vector<std::size_t> cuts = {4, 8, 12, 16, 20, 22, 24, 28, 32, 34, 36, 40, 44};
    cuts.push_back(valid.size() / 2);
    cuts.push_back(valid.size() - 1);
    return cuts;
}

class BadSoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        device_ = std::make_unique<SdlSoundDevice>();
        if (!device_->IsOpen()) GTEST_SKIP() << "no audio device, not even the dummy one";
    }
    std::unique_ptr<SdlSoundDevice> device_;
};

// The tick, stop and bonus sounds are read at start-up and played from memory:
// a bad one stays silent, never the default chime.
TEST_F(BadSoundTest, MemorySounds) {
    const std::string& valid = DefaultChimeWav();
    int cases = 0;
    for (const char* name : {"reelwit6.wav", "reelwit8.wav", "reelwit9.wav"}) {
        for (const Variant& v : Variants(WavCuts(valid), false)) {
            SCOPED_TRACE(std::string(name) + " " + v.label);
            GameFixture f;
            Place(f.folder() / name, v, valid);
            Game& game = f.Start();
            ++cases;
            const std::string& data = std::string(name) == "reelwit6.wav"   ? game.state.clips.stop
                                      : std::string(name) == "reelwit8.wav" ? game.state.clips.bonus
                                                                            : game.state.clips.tick;
            if (v.spoil == Spoil::Missing || v.spoil == Spoil::Folder || v.spoil == Spoil::Pipe) {
                EXPECT_TRUE(data.empty());
            }
            EXPECT_TRUE(f.dialogs.problems.empty());
            // Played through the real device, as often as a spin would.
            SdlSoundDevice& device = *device_;
            for (int i = 0; i < 3; ++i) device.PlayMemory(data, SndAsync | SndNoDefault | SndMemory);
            EXPECT_FALSE(device.LastPlayedWasDefault());
            if (v.spoil == Spoil::TooLong) {
                EXPECT_NE(device.CurrentChunk(), nullptr);
            }
            if (v.spoil != Spoil::TooLong && v.spoil != Spoil::Cut) {
                EXPECT_EQ(device.CurrentChunk(), nullptr);
            }
            // A fresh device for the next file: memory sounds are kept by address.
            device_ = std::make_unique<SdlSoundDevice>();
        }
    }
    ::testing::Test::RecordProperty("cases", cases);
}

// Win, loss and bet sounds are played from their files: a bad one gives the
// default chime, or silence with SndNoDefault.
TEST_F(BadSoundTest, FileSounds) {
    const std::string& valid = DefaultChimeWav();
    const fs::path folder = fs::temp_directory_path() / ("reelwit_bad_wav_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    int cases = 0;
    for (const char* name : {"REELWIT0.WAV", "reelwit7.wav", "TESTSETA.WAV", "REELWITG.WAV"}) {
        for (const Variant& v : Variants(WavCuts(valid), false)) {
            SCOPED_TRACE(std::string(name) + " " + v.label);
            const fs::path path = folder / name;
            Place(path, v, valid);
            ++cases;
            device_->PlayFile(path, SndAsync);
            if (v.spoil == Spoil::TooLong) {
                EXPECT_NE(device_->CurrentChunk(), nullptr);
                EXPECT_FALSE(device_->LastPlayedWasDefault());
            } else if (v.spoil != Spoil::Cut) {
                EXPECT_TRUE(device_->LastPlayedWasDefault());
            }
            device_->PlayFile(path, SndAsync | SndNoDefault);
            EXPECT_FALSE(device_->LastPlayedWasDefault());
        }
    }
    fs::remove_all(folder);
    ::testing::Test::RecordProperty("cases", cases);
}

// ---- The banner file ------------------------------------------------------------

TEST(BadInput, BannerFile) {
    std::string valid = "Spin to win!   Answer to double it!";
    int cases = 0;
    for (const Variant& v : Variants({5, 20}, true)) {
        SCOPED_TRACE("TESTSET.BAN " + v.label);
        GameFixture f;
        const fs::path path = f.folder() / "TESTSET.BAN";
        const std::string odd = OutsideWin1252(valid, {{0, valid.size()}});
        Place(path, v, valid, odd);
        Game& game = f.Start();
        ++cases;
        std::string expected;
        switch (v.spoil) {
            case Spoil::Missing: case Spoil::Folder: case Spoil::Pipe: expected = "Welcome to Test Set!"; break;
            case Spoil::Empty: expected = ""; break;
            case Spoil::OneByte: expected = valid.substr(0, 1); break;
            case Spoil::Cut: expected = valid.substr(0, v.cut); break;
            case Spoil::NotWin1252: expected = odd; break;
            case Spoil::TooLong: expected = FileBytes(path).substr(0, 16 * 1024); break;
            default: expected = FileBytes(path);
        }
        EXPECT_EQ(game.state.display.bannerText, expected);
        // A folder or pipe in its place, or a file longer than a banner is
        // drawn, is said once; everything else plays without a word.
        const bool told = v.spoil == Spoil::Folder || v.spoil == Spoil::Pipe || v.spoil == Spoil::TooLong;
        EXPECT_EQ(f.dialogs.problems.size(), told ? 1u : 0u) << f.dialogs.AllProblems();
        for (int i = 0; i < 5; ++i) game.banner.Tick();
        EXPECT_EQ(game.graphics.banner.height(), 20);
        // However long the file, the banner picture stays a few megabytes.
        EXPECT_LE(game.graphics.banner.sizeInBytes(), 16 << 20);
    }
    ::testing::Test::RecordProperty("cases", cases);
}

// Where the banner text cannot be written, the player is told and the text is
// used for the session.
TEST(BadInput, BannerFileCannotBeWritten) {
    struct Case {
        const char* label;
        bool needsNonRoot;
        std::function<void(const fs::path& folder)> spoil;
    };
    const std::vector<Case> cases = {
        {"a folder in its place", false, [](const fs::path& d) { fs::create_directory(d / "TESTSET.BAN"); }},
        {"a folder holding files in its place", false,
         [](const fs::path& d) { fs::create_directory(d / "TESTSET.BAN"); WriteBytes(d / "TESTSET.BAN" / "x", "x"); }},
        {"a read-only program folder", true,
         [](const fs::path& d) { fs::permissions(d, fs::perms::owner_read | fs::perms::owner_exec); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        if (c.needsNonRoot && IsRoot()) continue;  // root writes into read-only folders
        GameFixture f;
        Game& game = f.Start();
        c.spoil(f.folder());
        f.dialogs.bannerAnswer = "New text";
        game.banner.BannerTextCommand();
        ASSERT_EQ(f.dialogs.problems.size(), 1u);
        EXPECT_EQ(f.dialogs.problems[0].title, "Banner Text Not Saved");
        EXPECT_EQ(game.state.display.bannerText.substr(0, 8), "New text");
        fs::permissions(f.folder(), fs::perms::owner_all, fs::perm_options::add);
    }
}

// ---- The saved-game file -------------------------------------------------------

std::string ValidSaveFile() {
    SlotValues a;
    a.credits = 1234.5;
    a.bonusPool = 250;
    a.spinCount = 77;
    a.lastWager = 12;
    a.collected = {1, 0, 1, 0, 0, 1};
    a.betIndex = 1;
    a.modeIndex = 1;
    a.difficultyIndex = 0;
    a.digitColorIndex = 4;
    a.speedIndex = 2;
    std::string file = ApplySlot(EmptySaveFile(), 0, MakeSlotRecord("First", a));
    a.credits = 9;
    return ApplySlot(file, 4, MakeSlotRecord("Second", a));
}

std::vector<std::size_t> SaveCuts() {
    std::vector<std::size_t> cuts = {40, 50, 60, 66, 69, 70, 71, 72, 73, 74, 75, 77, 78, 79, 80, 81, 481, 482};
    for (int k = 1; k < kSaveSlots; ++k) cuts.push_back(kSlotStride * static_cast<std::size_t>(k));
    cuts.push_back(kSaveFileSize - 1);
    return cuts;
}

// True if the bytes outside `slot` (within the old file) are unchanged.
::testing::AssertionResult OnlySlotChanged(const std::string& before, const std::string& after, int slot) {
    if (after.size() < before.size()) return ::testing::AssertionFailure() << "the file got shorter";
    const std::size_t from = kSlotStride * static_cast<std::size_t>(slot);
    for (std::size_t i = 0; i < before.size(); ++i)
        if ((i < from || i >= from + kSlotRecordSize) && before[i] != after[i])
            return ::testing::AssertionFailure() << "byte " << i << " changed";
    return ::testing::AssertionSuccess();
}

TEST(BadInput, SaveFile) {
    const std::string valid = ValidSaveFile();
    int cases = 0;
    for (const Variant& v : Variants(SaveCuts(), true)) {
        SCOPED_TRACE("TESTSET.SAV " + v.label);
        GameFixture f;
        const fs::path path = f.folder() / "TESTSET.SAV";
        Place(path, v, valid, OutsideWin1252(valid, {{0, 40}, {40, 41}, {kSlotStride * 4, 81}}));
        Game& game = f.Start();
        ++cases;
        const bool regular = fs::is_regular_file(path);
        const std::string before = regular ? FileBytes(path) : std::string();

        // Loading any slot changes nothing in the file.
        for (int slot : {0, 4, 9}) {
            f.dialogs.loadAnswer = slot;
            game.saves.LoadSaveCommand(0);
            game.board.RedrawBoard();
            if (regular) {
                EXPECT_EQ(FileBytes(path), before) << "after loading slot " << slot;
            }
        }
        if (v.spoil == Spoil::Folder || v.spoil == Spoil::Pipe || v.spoil == Spoil::TooLong) {
            // Not a saved-game file the game uses: the player is told, every
            // time, and it stays as it was.
            EXPECT_EQ(f.dialogs.problems.size(), 3u) << f.dialogs.AllProblems();
            EXPECT_EQ(f.dialogs.problems[0].title, "Game Not Loaded");
            EXPECT_EQ(f.dialogs.loadShown, 0);
            if (v.spoil == Spoil::Folder) {
                EXPECT_EQ(FileBytes(path / "inside"), valid);
            }
            if (v.spoil == Spoil::Pipe) {
                EXPECT_TRUE(fs::is_fifo(path));
            }
            if (v.spoil == Spoil::TooLong) {
                EXPECT_EQ(FileBytes(path), before);
            }
            continue;
        }
        EXPECT_TRUE(f.dialogs.problems.empty()) << f.dialogs.AllProblems();
        const std::string loaded = regular || v.spoil == Spoil::Missing ? FileBytes(path) : std::string();

        // Saving into slot 2 changes slot 2 only and leaves a whole file.
        game.state.bank.credits = 321;
        f.dialogs.saveAnswer = {2, "Mine"};
        game.saves.LoadSaveCommand(1);
        EXPECT_TRUE(f.dialogs.problems.empty()) << f.dialogs.AllProblems();
        const std::string after = FileBytes(path);
        EXPECT_GE(after.size(), kSaveFileSize);
        EXPECT_TRUE(OnlySlotChanged(regular ? before : loaded, after, 2));
        EXPECT_EQ(Trimmed(ReadSlot(after, 2).slotName), "Mine");
        EXPECT_EQ(ReadSlotValues(ReadSlot(after, 2)).credits, 321);
    }
    ::testing::Test::RecordProperty("cases", cases);
}

TEST(BadInput, SaveFileCannotBeWritten) {
    const std::string valid = ValidSaveFile();
    struct Case {
        const char* label;
        bool needsNonRoot;
        std::function<void(const fs::path& folder)> spoil;
    };
    const std::vector<Case> cases = {
        {"a read-only program folder", true,
         [](const fs::path& d) { fs::permissions(d, fs::perms::owner_read | fs::perms::owner_exec); }},
        {"a full disk", false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        if (c.needsNonRoot && IsRoot()) continue;
        GameFixture f;
        const fs::path path = f.folder() / "TESTSET.SAV";
        WriteBytes(path, valid);
        Game& game = f.Start();
        f.dialogs.saveAnswer = {3, "Mine"};
        if (c.spoil) {
            c.spoil(f.folder());
            game.saves.LoadSaveCommand(1);
        } else {
            // The file size limit stands in for a full disk.
            rlimit old{};
            getrlimit(RLIMIT_FSIZE, &old);
            rlimit limit = old;
            limit.rlim_cur = 1000;
            auto previous = std::signal(SIGXFSZ, SIG_IGN);
            setrlimit(RLIMIT_FSIZE, &limit);
            game.saves.LoadSaveCommand(1);
            setrlimit(RLIMIT_FSIZE, &old);
            std::signal(SIGXFSZ, previous);
        }
        EXPECT_EQ(FileBytes(path), valid);
        ASSERT_EQ(f.dialogs.problems.size(), 1u);
        EXPECT_EQ(f.dialogs.problems[0].title, "Game Not Saved");
        fs::permissions(f.folder(), fs::perms::owner_all, fs::perm_options::add);
    }
}

TEST(BadInput, UnreadableFiles) {
    if (IsRoot()) GTEST_SKIP() << "permissions do not stop root from reading";
    struct Case {
        const char* name;
        std::string problemTitle;  // empty: the game goes on without a message
    };
    for (const Case& c : std::vector<Case>{{"TESTSET.RWQ", "Game-Sets Left Out"},
                                           {"TESTSET.BMP", "Game-Sets Left Out"},
                                           {"TESTSETB.BMP", ""},
                                           {"reelwit9.wav", ""},
                                           {"TESTSET.BAN", ""},
                                           {"TESTSET.SAV", "Game Not Loaded"}}) {
        SCOPED_TRACE(c.name);
        GameFixture f;
        const fs::path path = f.folder() / c.name;
        if (!fs::exists(path)) WriteBytes(path, c.name == std::string("TESTSET.SAV") ? ValidSaveFile() : "x");
        const std::string before = FileBytes(path);
        fs::permissions(path, fs::perms::none);
        Game& game = f.Start();
        if (c.name == std::string("TESTSET.SAV")) {
            f.dialogs.loadAnswer = 0;
            game.saves.LoadSaveCommand(0);
        }
        game.board.RedrawBoard();
        if (c.problemTitle.empty()) {
            EXPECT_TRUE(f.dialogs.problems.empty()) << f.dialogs.AllProblems();
        } else {
            ASSERT_EQ(f.dialogs.problems.size(), 1u);
            EXPECT_EQ(f.dialogs.problems[0].title, c.problemTitle);
        }
        fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(FileBytes(path), before);
    }
}

// A named pipe where a file should be must not block the game waiting for a
// writer that never comes.
TEST(BadInput, PipesInPlaceOfFilesDoNotHang) {
    GameFixture f;
    Game& game = f.Start();
    for (const char* name : {"TESTSET.BMP", "TESTSETB.BMP", "TESTSET.BAN"}) {
        SCOPED_TRACE(name);
        Place(f.folder() / name, {"a pipe", Spoil::Pipe}, "");
    }
    game.reelSetup.BuildTriviaReels();
    game.board.RedrawBoard();
    game.banner.LoadBannerText();
    EXPECT_EQ(game.state.display.bannerText, "Welcome to Test Set!");
    SdlSoundDevice device;
    if (device.IsOpen()) {
        Place(f.folder() / "REELWIT3.WAV", {"a pipe", Spoil::Pipe}, "");
        device.PlayFile(f.folder() / "REELWIT3.WAV", SndAsync);
        EXPECT_TRUE(device.LastPlayedWasDefault());
    }
}

}  // namespace
}  // namespace reelwit::testing
