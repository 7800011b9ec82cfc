// SPDX-License-Identifier: GPL-3.0-or-later
// The files beside a game-set come from whoever packed it: a saved-game or
// banner file that is a link, a folder or a pipe is neither read nor written,
// and a file far larger than it should be is never read whole.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <ostream>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/number_text.h"
#include "platform/core/program_folder.h"
#include "saves/core/save_slot.h"
#include "support/game_fixture.h"

namespace reelwit::testing {
namespace {
namespace fs = std::filesystem;

// Checks that the saved-game and banner files beside a game-set are refused when they are not
// regular files or are too large. Each NotAFile case places a link, a dangling link, a link to a
// folder, a folder or a pipe under the file's name before the game starts. Its tests then drive
// loads and saves and expect one problem per refused attempt, naming the file and its kind. A
// victim file outside the program folder must keep both its bytes and its inode. The size tests
// build sparse files with truncate and expect a save file up to kLargestSaveFile to be used and a
// larger one left unwritten, and the banner to be read only up to 16 KiB.
void WriteBytes(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // If the file cannot be opened, the stream yields no characters, so a missing file reads as an
    // empty string.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

ino_t Inode(const fs::path& path) {
    struct stat st {};
    // Returns 0 when stat fails, so a victim that was removed no longer matches its recorded
    // inode.
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// What stands under the file's name instead of a regular file. `victim` is a
// file of the player's outside the folder that a link may point to.
struct NotAFile {
    const char* label;
    // Expected in the message directly after the file name and a space.
    const char* why;  // in the message the player gets
    // Creates the entry at `at`; the link cases aim it at the victim, at a name beside it, or at
    // its folder.
    std::function<void(const fs::path& at, const fs::path& victim)> place;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const NotAFile& c, std::ostream* out) { *out << c.label; }

// A function-local static, so ValuesIn and the name generator both read the same vector.
const std::vector<NotAFile>& NotAFileCases() {
    static const std::vector<NotAFile> cases = {
        {"LinkToAFile", "is a symbolic link", [](const fs::path& at, const fs::path& v) { fs::create_symlink(v, at); }},
        {"DanglingLink", "is a symbolic link",
         [](const fs::path& at, const fs::path& v) { fs::create_symlink(v.parent_path() / "not_yet", at); }},
        {"LinkToAFolder", "is a symbolic link",
         [](const fs::path& at, const fs::path& v) { fs::create_directory_symlink(v.parent_path(), at); }},
        {"FolderInItsPlace", "is a folder", [](const fs::path& at, const fs::path&) { fs::create_directory(at); }},
        {"PipeInItsPlace", "is not a regular file",
         [](const fs::path& at, const fs::path&) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); }},
    };
    return cases;
}

class NotAFileTest : public ::testing::TestWithParam<NotAFile> {
protected:
    void SetUp() override {
        // A sibling of the fixture folder, named after it plus "_home", so it is outside the
        // program folder and unique to this fixture.
        outside = fixture.folder().parent_path() / (fixture.folder().filename().string() + "_home");
        fs::create_directories(outside);
        victim = outside / "bashrc";
        WriteBytes(victim, kVictimText);
        // The inode catches a victim that was replaced by a new file, even if the new file has the
        // same text.
        victimInode = Inode(victim);
    }
    // The outside folder is not under the fixture folder, so it is removed here.
    void TearDown() override { fs::remove_all(outside); }

    // The player's files are as they were, and nothing appeared where a
    // dangling link points.
    void ExpectPlayersFilesUntouched(const fs::path& at) {
        EXPECT_EQ(Bytes(victim), kVictimText);
        EXPECT_EQ(Inode(victim), victimInode);
        EXPECT_FALSE(fs::exists(outside / "not_yet"));
        // Writing by replacing the name would leave a regular file where the link, folder or pipe
        // stood.
        EXPECT_NE(EntryKindAt(at), EntryKind::RegularFile) << "what stood there was replaced";
        // Only the victim may be present; any other entry means a write followed a link into this
        // folder.
        for (const auto& entry : fs::directory_iterator(outside))
            EXPECT_TRUE(entry.path() == victim) << "created " << entry.path();
    }

    static constexpr const char* kVictimText = "export PATH=$HOME/bin:$PATH\n";
    GameFixture fixture;
    fs::path outside, victim;
    ino_t victimInode = 0;
};

TEST_P(NotAFileTest, SavedGameFileIsNeitherReadNorWritten) {
    const fs::path at = fixture.folder() / "TESTSET.SAV";
    // Placed before Start, so the start-up read also meets it.
    GetParam().place(at, victim);
    Game& game = fixture.Start();
    FakeDialogs& d = fixture.dialogs;

    // Four attempts are made: the load command, the save command, a direct save to slot 3 and a
    // direct load from slot 3. Each must be refused with one problem.
    game.saves.LoadSaveCommand(0);
    d.saveAnswer = {2, "Mine"};
    game.saves.LoadSaveCommand(1);
    game.saves.SaveGame(3, "Direct");
    game.saves.LoadGame(3);

    // The refusal must come before any slot list appears.
    EXPECT_EQ(d.loadShown + d.saveShown, 0) << "a slot list was shown";
    ASSERT_EQ(d.problems.size(), 4u) << d.AllProblems();
    EXPECT_EQ(d.problems[0].title, "Game Not Loaded");
    EXPECT_EQ(d.problems[1].title, "Game Not Saved");
    EXPECT_NE(d.problems[0].text.find(std::string("TESTSET.SAV ") + GetParam().why), std::string::npos)
        << d.problems[0].text;
    ExpectPlayersFilesUntouched(at);
}

TEST_P(NotAFileTest, BannerFileIsNeitherReadNorWritten) {
    const fs::path at = fixture.folder() / "TESTSET.BAN";
    GetParam().place(at, victim);
    Game& game = fixture.Start();
    FakeDialogs& d = fixture.dialogs;

    // The unreadable banner falls back to the set's default welcome text.
    EXPECT_EQ(game.state.display.bannerText, "Welcome to Test Set!");
    ASSERT_EQ(d.problems.size(), 1u) << d.AllProblems();
    EXPECT_NE(d.problems[0].text.find(std::string("TESTSET.BAN ") + GetParam().why), std::string::npos);
    game.banner.LoadBannerText();
    // Loading again reports nothing new; the file's problem is reported only once.
    EXPECT_EQ(d.problems.size(), 1u) << "said once";

    d.bannerAnswer = "Written through";
    game.banner.BannerTextCommand();
    ASSERT_EQ(d.problems.size(), 2u) << d.AllProblems();
    EXPECT_EQ(d.problems[1].title, "Banner Text Not Saved");
    ExpectPlayersFilesUntouched(at);
}

// The label becomes the test name, for example
// Cases/NotAFileTest.SavedGameFileIsNeitherReadNorWritten/LinkToAFile.
INSTANTIATE_TEST_SUITE_P(Cases, NotAFileTest, ::testing::ValuesIn(NotAFileCases()),
                         [](const auto& c) { return std::string(c.param.label); });

TEST(FileSafety, LinkUnderAnotherLetterCaseIsStillALink) {
    GameFixture fixture;
    const fs::path victim = fixture.folder().parent_path() / (fixture.folder().filename().string() + "_victim");
    WriteBytes(victim, "mine");
    // The link's name differs from TESTSET.SAV only in case; the game must find it ignoring case
    // and refuse, instead of creating a second file under the upper-case name.
    fs::create_symlink(victim, fixture.folder() / "testset.sav");
    Game& game = fixture.Start();
    fixture.dialogs.saveAnswer = {0, "Mine"};
    game.saves.LoadSaveCommand(1);
    EXPECT_EQ(Bytes(victim), "mine");
    EXPECT_FALSE(fs::exists(fixture.folder() / "TESTSET.SAV")) << "a second saved-game file beside the link";
    EXPECT_EQ(fixture.dialogs.problems.size(), 1u);
    // The victim is outside the fixture folder, so it is removed by hand.
    fs::remove(victim);
}

// ---- Giant files -----------------------------------------------------------

// A saved-game file of the size, the ten records first, the rest a hole.
void WriteSparseSaveFile(const fs::path& path, std::uint64_t size) {
    SlotValues v;
    v.credits = 777;
    // Slot 1 holds a record named "Kept" with 777 credits, so a usable file shows both values
    // after a load.
    WriteBytes(path, ApplySlot(EmptySaveFile(), 1, MakeSlotRecord("Kept", v)));
    // truncate extends the file with zero bytes that use no disk space, so even the 2 GiB case is
    // cheap to make.
    ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(size)), 0);
}

TEST(FileSafety, SavedGameFileSizes) {
    struct Case {
        const char* label;
        std::uint64_t size;
        bool usable;
    };
    // The sizes bracket the limit: exactly kLargestSaveFile is used and one byte more is refused.
    // 2ull << 30 is 2147483648 bytes.
    for (const Case& c : {Case{"ten slots", kSaveFileSize, true}, Case{"64 KiB", kLargestSaveFile, true},
                          Case{"one byte over 64 KiB", kLargestSaveFile + 1, false},
                          Case{"2 GB, sparse", 2ull << 30, false}}) {
        SCOPED_TRACE(c.label);
        GameFixture fixture;
        const fs::path path = fixture.folder() / "TESTSET.SAV";
        WriteSparseSaveFile(path, c.size);
        Game& game = fixture.Start();
        // Recorded after Start, so any later write by a command changes it.
        const auto mtime = fs::last_write_time(path);
        FakeDialogs& d = fixture.dialogs;

        // The commands load slot 1, then save slot 4 under the name "Mine".
        d.loadAnswer = 1;
        game.saves.LoadSaveCommand(0);
        d.saveAnswer = {4, "Mine"};
        game.saves.LoadSaveCommand(1);
        if (c.usable) {
            EXPECT_TRUE(d.problems.empty()) << d.AllProblems();
            EXPECT_EQ(Trimmed(d.shownNames[1]), "Kept");
            EXPECT_EQ(game.state.bank.credits, 777);
            // Saving rewrites one slot in place, so the file keeps its full size, including the
            // hole.
            EXPECT_EQ(fs::file_size(path), c.size) << "bytes after the slots are kept";
            EXPECT_EQ(Trimmed(ReadSlot(Bytes(path), 4).slotName), "Mine");
        } else {
            EXPECT_EQ(d.loadShown + d.saveShown, 0);
            // Two problems are expected, one for each command.
            ASSERT_EQ(d.problems.size(), 2u) << d.AllProblems();
            EXPECT_NE(d.problems[0].text.find("larger than 64 KiB"), std::string::npos) << d.problems[0].text;
            EXPECT_EQ(fs::file_size(path), c.size);
            EXPECT_EQ(fs::last_write_time(path), mtime) << "the file was written";
        }
    }
}

TEST(FileSafety, GiantBannerFileIsReadUpToItsCapAndSaidOnce) {
    GameFixture fixture;
    const fs::path path = fixture.folder() / "TESTSET.BAN";
    WriteBytes(path, std::string(20000, 'A'));
    // 50 << 20 is 52428800 bytes: 20000 'A's followed by zeros.
    ASSERT_EQ(::truncate(path.c_str(), 50 << 20), 0);
    Game& game = fixture.Start();
    // 16 * 1024 is 16384 bytes, all of them 'A' because they fall within the 20000 written.
    EXPECT_EQ(game.state.display.bannerText, std::string(16 * 1024, 'A'));
    game.banner.LoadBannerText();
    game.banner.RenderBanner(game.state.display.bannerText);
    // Reloading and rendering must not report the oversized banner a second time.
    ASSERT_EQ(fixture.dialogs.problems.size(), 1u) << fixture.dialogs.AllProblems();
    EXPECT_NE(fixture.dialogs.problems[0].text.find("16 KiB"), std::string::npos);
    EXPECT_EQ(fs::file_size(path), 50u << 20) << "reading leaves the file as it is";
}

}  // namespace
}  // namespace reelwit::testing
