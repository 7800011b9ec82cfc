// SPDX-License-Identifier: GPL-3.0-or-later
// The saved-game and banner files as the player and other copies of the game
// share them: a save cut short at any step leaves the old file or the new one
// and, after the next save, nothing else of the game's (the player's own
// copies stay); a file the player has write-protected stays as it is; a copy
// that keeps the folder busy is waited for, then named. All of it in the
// program folder and in the player's data folder alike.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/atomic_file.h"
#include "platform/core/number_text.h"
#include "platform/core/program_folder.h"
#include "saves/core/save_slot.h"
#include "support/game_fixture.h"

namespace reelwit::testing {
namespace {
namespace fs = std::filesystem;

std::string Bytes(const fs::path& path) { return ReadWholeFile(path).value_or("<no file>"); }

void WriteBytes(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

std::set<std::string> Names(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

struct stat StatOf(const fs::path& path) {
    struct stat st {};
    ::lstat(path.c_str(), &st);
    return st;
}

// Where the game writes: its own folder, as a build folder does, or the
// player's data folder beside a shared program folder.
struct Place {
    const char* label;
    bool programFolder;
};
const Place kPlaces[] = {{"in the program folder", true}, {"in the player's data folder", false}};

// Sets the fixture up to write at `place` (before it starts) and gives that folder.
fs::path WritingFolder(GameFixture& fixture, const Place& place) {
    if (place.programFolder) return fixture.folder();
    fixture.dataFolder = fixture.folder() / "home" / ".local" / "share" / "reelwit";
    fs::create_directories(fixture.dataFolder);
    return fixture.dataFolder;
}

// ---- A save cut short ------------------------------------------------------

constexpr int kEndedAtStep = 42;
WriteStep endAt = WriteStep::Locked;

// A copy of the game that saves in a child process, which ends at `step` as a
// kill would: nothing after that point runs, no file is tidied up.
void WriteEndingAt(WriteStep step, const std::function<void()>& write) {
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        endAt = step;
        SetWriteStepHook([](WriteStep reached) {
            if (reached == endAt) _exit(kEndedAtStep);
        });
        write();
        _exit(1);  // the step was never reached
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), kEndedAtStep) << "the write never reached its step";
}

struct Interruption {
    const char* label;
    WriteStep step;
    bool replaced;  // the new file was in place when the copy ended
};

const Interruption kInterruptions[] = {
    {"holding the lock", WriteStep::Locked, false},
    {"after removing stale temporary files", WriteStep::StaleRemoved, false},
    {"with an empty temporary file", WriteStep::TemporaryCreated, false},
    {"half written", WriteStep::HalfWritten, false},
    {"written, not yet in place", WriteStep::Written, false},
    {"in place", WriteStep::Replaced, true},
};

// Files beside `target` that are not the game's own temporary files: the
// clearing up leaves them alone. Among them the player's numbered copies, and,
// where the test may give a file away, one of another user's under the name
// of a temporary file of the game.
void PlaceOthersFiles(const fs::path& folder, const std::string& target) {
    const fs::path copy = folder / (target + ".bak");
    WriteBytes(copy, "the player's copy");
    WriteBytes(folder / (target + ".1"), "the player's numbered copy");
    WriteBytes(folder / (target + ".20261214"), "the player's dated copy");
    WriteBytes(folder / (target + ".reelwit-12345678"), "not the game's number of digits");
    WriteBytes(folder / ("OTHERST" + target.substr(7) + ".reelwit-123456789"), "another game-set's name");
    fs::create_symlink(copy, folder / (target + ".reelwit-000000055"));
    if (::geteuid() == 0) {
        const fs::path others = folder / (target + ".reelwit-987654321");
        WriteBytes(others, "another user's file");
        EXPECT_EQ(::chown(others.c_str(), 65534, 65534), 0);
    }
}

// The others' files are all there, as they were.
void ExpectOthersFilesKept(const fs::path& folder, const std::string& target) {
    EXPECT_EQ(Bytes(folder / (target + ".bak")), "the player's copy");
    EXPECT_EQ(Bytes(folder / (target + ".1")), "the player's numbered copy");
    EXPECT_EQ(Bytes(folder / (target + ".20261214")), "the player's dated copy");
    if (::geteuid() == 0) {
        EXPECT_EQ(Bytes(folder / (target + ".reelwit-987654321")), "another user's file");
    }
}

TEST(InterruptedWrite, SavedGameIsOldOrNewAndTheNextSaveLeavesNothingElse) {
    for (const Place& place : kPlaces) {
        for (const Interruption& cut : kInterruptions) {
            SCOPED_TRACE(std::string(place.label) + ", " + cut.label);
            GameFixture fixture;
            const fs::path folder = WritingFolder(fixture, place);
            Game& game = fixture.Start();
            game.state.bank.credits = 321;
            game.saves.SaveGame(1, "Before");
            const fs::path sav = folder / "TESTSET.SAV";
            const std::string before = Bytes(sav);
            PlaceOthersFiles(folder, "TESTSET.SAV");
            const std::set<std::string> names = Names(folder);

            // Two cut-short saves, so that more than one temporary file can be left.
            game.state.bank.credits = 654;
            WriteEndingAt(cut.step, [&] { game.saves.SaveGame(2, "Cut short"); });
            const std::string after = Bytes(sav);
            const std::string whole = ApplySlot(before, 2, ReadSlot(after, 2));
            EXPECT_EQ(after, cut.replaced ? whole : before);
            EXPECT_EQ(Trimmed(ReadSlot(after, 2).slotName), cut.replaced ? "Cut short" : "Game Slot #3");
            WriteEndingAt(cut.step, [&] { game.saves.SaveGame(2, "Cut short"); });

            game.state.bank.credits = 987;
            game.saves.SaveGame(4, "Next");
            EXPECT_TRUE(fixture.dialogs.problems.empty()) << fixture.dialogs.AllProblems();
            EXPECT_EQ(Names(folder), names) << "a temporary file outlived the next save";
            const std::string last = Bytes(sav);
            ASSERT_EQ(last.size(), kSaveFileSize);
            EXPECT_EQ(Trimmed(ReadSlot(last, 1).slotName), "Before");
            EXPECT_EQ(Trimmed(ReadSlot(last, 4).slotName), "Next");
            EXPECT_EQ(Trimmed(ReadSlot(last, 4).creditsText), "987.00");
            ExpectOthersFilesKept(folder, "TESTSET.SAV");
        }
    }
}

TEST(InterruptedWrite, BannerFileIsOldOrNewAndTheNextWriteLeavesNothingElse) {
    for (const Place& place : kPlaces) {
        for (const Interruption& cut : kInterruptions) {
            SCOPED_TRACE(std::string(place.label) + ", " + cut.label);
            GameFixture fixture;
            const fs::path folder = WritingFolder(fixture, place);
            const fs::path ban = folder / "TESTSET.BAN";
            WriteBytes(ban, "Old text");
            PlaceOthersFiles(folder, "TESTSET.BAN");
            Game& game = fixture.Start();
            const std::set<std::string> names = Names(folder);

            fixture.dialogs.bannerAnswer = "New text";
            WriteEndingAt(cut.step, [&] { game.banner.BannerTextCommand(); });
            EXPECT_EQ(Bytes(ban), cut.replaced ? "New text" + std::string(20, ' ') : "Old text");
            WriteEndingAt(cut.step, [&] { game.banner.BannerTextCommand(); });

            fixture.dialogs.bannerAnswer = "Last text";
            game.banner.BannerTextCommand();
            EXPECT_TRUE(fixture.dialogs.problems.empty()) << fixture.dialogs.AllProblems();
            EXPECT_EQ(Bytes(ban), "Last text" + std::string(20, ' '));
            EXPECT_EQ(Names(folder), names) << "a temporary file outlived the next write";
            ExpectOthersFilesKept(folder, "TESTSET.BAN");
        }
    }
}

// ---- Write-protected files -------------------------------------------------

// Permission bits that leave this user no write permission, whoever that is:
// the bits count for the system administrator as well.
const mode_t kProtectedModes[] = {0444, 0400, 0466, 0000};

TEST(WriteProtected, SavedGameFileIsLeftAsItIsWithAMessage) {
    for (const Place& place : kPlaces) {
        for (const mode_t mode : kProtectedModes) {
            SCOPED_TRACE(std::string(place.label) + ", mode " + std::to_string(mode));
            GameFixture fixture;
            const fs::path folder = WritingFolder(fixture, place);
            Game& game = fixture.Start();
            game.state.bank.credits = 777;
            game.saves.SaveGame(1, "Protected");
            const fs::path sav = folder / "TESTSET.SAV";
            ASSERT_EQ(::chmod(sav.c_str(), mode), 0);
            const std::string before = Bytes(sav);
            const struct stat was = StatOf(sav);
            FakeDialogs& d = fixture.dialogs;

            // The Save command says so before the player picks a slot.
            d.saveAnswer = {2, "Mine"};
            game.saves.LoadSaveCommand(1);
            EXPECT_EQ(d.saveShown, 0) << "the slots were offered for a save that cannot happen";
            game.saves.SaveGame(3, "Direct");
            ASSERT_EQ(d.problems.size(), 2u) << d.AllProblems();
            for (const auto& problem : d.problems) {
                EXPECT_EQ(problem.title, "Game Not Saved");
                EXPECT_NE(problem.text.find("TESTSET.SAV is write-protected, so the game leaves it as it is"),
                          std::string::npos)
                    << problem.text;
            }
            const struct stat now = StatOf(sav);
            EXPECT_EQ(now.st_ino, was.st_ino) << "the file was replaced";
            EXPECT_EQ(now.st_mode, was.st_mode);
            EXPECT_EQ(Names(folder).count("TESTSET.SAV"), 1u);

            // Loading from it goes on as ever (reading needs a read bit, which
            // the administrator does not).
            if ((mode & 0400) || ::geteuid() == 0) {
                game.state.bank.credits = 1;
                d.loadAnswer = 1;
                game.saves.LoadSaveCommand(0);
                EXPECT_EQ(game.state.bank.credits, 777);
                EXPECT_EQ(d.problems.size(), 2u) << d.AllProblems();
            }
            ASSERT_EQ(::chmod(sav.c_str(), 0644), 0);
            EXPECT_EQ(Bytes(sav), before);
        }
    }
}

TEST(WriteProtected, BannerFileIsLeftAsItIsWithAMessage) {
    for (const Place& place : kPlaces) {
        for (const mode_t mode : kProtectedModes) {
            SCOPED_TRACE(std::string(place.label) + ", mode " + std::to_string(mode));
            GameFixture fixture;
            const fs::path ban = WritingFolder(fixture, place) / "TESTSET.BAN";
            WriteBytes(ban, "Kept text");
            ASSERT_EQ(::chmod(ban.c_str(), mode), 0);
            Game& game = fixture.Start();
            const struct stat was = StatOf(ban);

            fixture.dialogs.bannerAnswer = "New text";
            game.banner.BannerTextCommand();
            const auto& problems = fixture.dialogs.problems;
            ASSERT_FALSE(problems.empty());
            EXPECT_EQ(problems.back().title, "Banner Text Not Saved");
            EXPECT_NE(problems.back().text.find("TESTSET.BAN is write-protected, so the game leaves it as it is. The "
                                                "new banner text is used for this session only."),
                      std::string::npos)
                << problems.back().text;
            EXPECT_EQ(game.state.display.bannerText, "New text" + std::string(20, ' '));
            EXPECT_EQ(StatOf(ban).st_ino, was.st_ino) << "the file was replaced";
            ASSERT_EQ(::chmod(ban.c_str(), 0644), 0);
            EXPECT_EQ(Bytes(ban), "Kept text");
        }
    }
}

TEST(WriteProtected, AWritableFileIsWrittenAsEver) {
    GameFixture fixture;
    Game& game = fixture.Start();
    game.saves.SaveGame(0, "First");
    const fs::path sav = fixture.folder() / "TESTSET.SAV";
    ASSERT_EQ(::chmod(sav.c_str(), 0600), 0);
    game.saves.SaveGame(1, "Second");
    WriteBytes(fixture.folder() / "TESTSET.BAN", "Old");
    fixture.dialogs.bannerAnswer = "New";
    game.banner.BannerTextCommand();
    EXPECT_TRUE(fixture.dialogs.problems.empty()) << fixture.dialogs.AllProblems();
    EXPECT_EQ(Trimmed(ReadSlot(Bytes(sav), 1).slotName), "Second");
    EXPECT_EQ(StatOf(sav).st_mode & 07777, 0600u) << "the new file keeps the old one's permissions";
    EXPECT_EQ(Bytes(fixture.folder() / "TESTSET.BAN"), "New" + std::string(20, ' '));
}

// ---- Another copy keeps the folder busy -------------------------------------

// What another copy of the game holds while it writes in the folder.
class OtherCopyWriting {
public:
    explicit OtherCopyWriting(const fs::path& folder) : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY)) {
        EXPECT_EQ(::flock(fd_, LOCK_EX), 0);
    }
    ~OtherCopyWriting() { ::close(fd_); }

private:
    int fd_;
};

TEST(FolderLock, ACopyThatNeverFinishesIsWaitedForThenNamed) {
    for (const Place& place : kPlaces) {
        SCOPED_TRACE(place.label);
        GameFixture fixture;
        const fs::path folder = WritingFolder(fixture, place);
        Game& game = fixture.Start();
        game.saves.SaveGame(0, "Before");
        const fs::path sav = folder / "TESTSET.SAV";
        const std::string before = Bytes(sav);
        FakeDialogs& d = fixture.dialogs;
        {
            const OtherCopyWriting other(folder);
            game.saves.SaveGame(1, "Blocked");
            fixture.dialogs.bannerAnswer = "Blocked too";
            game.banner.BannerTextCommand();
        }
        ASSERT_EQ(d.problems.size(), 2u) << d.AllProblems();
        EXPECT_EQ(d.problems[0].title, "Game Not Saved");
        EXPECT_EQ(d.problems[1].title, "Banner Text Not Saved");
        for (const auto& problem : d.problems)
            EXPECT_NE(problem.text.find("another copy of the game is writing in the folder " + folder.string() +
                                        " and did not finish within 2 seconds"),
                      std::string::npos)
                << problem.text;
        EXPECT_NE(d.problems[0].text.find("the saved games are as they were"), std::string::npos);
        EXPECT_EQ(Bytes(sav), before);
        EXPECT_FALSE(fs::exists(folder / "TESTSET.BAN"));

        // Once the other copy is done, saving works again.
        game.saves.SaveGame(1, "After");
        EXPECT_EQ(d.problems.size(), 2u) << d.AllProblems();
        EXPECT_EQ(Trimmed(ReadSlot(Bytes(sav), 1).slotName), "After");
    }
}

}  // namespace
}  // namespace reelwit::testing
