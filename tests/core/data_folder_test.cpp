// SPDX-License-Identifier: GPL-3.0-or-later
// Where the game writes, and the data folder made only by the first write.
#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "platform/core/data_folder.h"

namespace reelwit {
namespace {
namespace fs = std::filesystem;

// Each row gives the environment and the folders it must produce. From these rows: a game that is
// not installed and has a writable program folder keeps everything there. Otherwise the data goes
// under XDG_DATA_HOME, but only when it is absolute. Next comes HOME/.local/share, again only when
// absolute, and then the home from the user database. With no usable home, a game that is not
// installed falls back to its program folder. An installed game gets an empty data path instead,
// and always reads its shipped files from the shared folder.
TEST(ChooseGameFolders, AnInstalledGameNeverWritesBesideItself) {
    const struct {
        const char* name;
        bool installed;
        bool writable;  // may this user create files beside the executable (root may)
        // The raw XDG_DATA_HOME value, which may be empty or relative.
        const char* xdg;
        const char* home;
        // The home directory taken from the user database, used when HOME is missing or relative.
        const char* account;
        // The expected program folder.
        const char* program;
        // The expected data folder.
        const char* data;
    } cases[] = {
        // A build folder or a copied program folder.
        {"a writable program folder keeps everything", false, true, "/x/data", "/home/p", "/home/a",
         "/opt/rw", "/opt/rw"},
        {"the XDG data home", false, false, "/x/data", "/home/p", "/home/a", "/opt/rw", "/x/data/reelwit"},
        {"an unset XDG data home", false, false, "", "/home/p", "/home/a", "/opt/rw",
         "/home/p/.local/share/reelwit"},
        {"a relative XDG data home is ignored", false, false, "rel/data", "/home/p", "/home/a", "/opt/rw",
         "/home/p/.local/share/reelwit"},
        {"no HOME: the user database", false, false, "", "", "/home/a", "/opt/rw", "/home/a/.local/share/reelwit"},
        {"a relative HOME: the user database", false, false, "", "p", "/home/a", "/opt/rw",
         "/home/a/.local/share/reelwit"},
        {"no home at all", false, false, "", "", "", "/opt/rw", "/opt/rw"},
        // Installed: shipped files from the shared folder, writes to the player's, root included.
        {"installed, as root", true, true, "", "/root", "/root", "/usr/share/games/reelwit",
         "/root/.local/share/reelwit"},
        {"installed, a player", true, false, "", "/home/p", "/home/p", "/usr/share/games/reelwit",
         "/home/p/.local/share/reelwit"},
        {"installed, the XDG data home", true, true, "/x/data", "/home/p", "/home/a", "/usr/share/games/reelwit",
         "/x/data/reelwit"},
        {"installed, neither XDG_DATA_HOME nor HOME", true, true, "rel", "", "/home/a", "/usr/share/games/reelwit",
         "/home/a/.local/share/reelwit"},
        {"installed, no home at all: nowhere rather than beside the program", true, true, "", "", "",
         "/usr/share/games/reelwit", ""},
    };
    for (const auto& c : cases) {
        FolderFacts facts;
        // The executable folder is the program folder that the rows expect when the game is not
        // installed.
        facts.executableDir = c.installed ? "/usr/games" : "/opt/rw";
        facts.executableDirWritable = c.writable;
        facts.installed = c.installed;
        facts.sharedDataDir = "/usr/share/games/reelwit";
        facts.xdgDataHome = c.xdg;
        facts.home = c.home;
        facts.accountHome = c.account;
        const GameFolders folders = ChooseGameFolders(facts);
        EXPECT_EQ(folders.program, fs::path(c.program)) << c.name;
        EXPECT_EQ(folders.data, fs::path(c.data)) << c.name;
    }
}

// This builds a real tree: "games" plays the installed folder, "games-link" is a symlink to it,
// and "copy" is an unrelated folder. The shared folder is never created, so these checks do not
// depend on it existing.
TEST(GameFoldersForThisProcess, OnlyTheGameRunningFromItsInstalledFolderIsInstalled) {
    const fs::path root = fs::temp_directory_path() / ("reelwit_installed_" + std::to_string(std::random_device{}()));
    fs::create_directories(root / "games");
    fs::create_directories(root / "copy");
    fs::create_directory_symlink(root / "games", root / "games-link");
    const fs::path shared = root / "share" / "games" / "reelwit";

    // Root may write everywhere, so writability cannot tell an installed game apart.
    EXPECT_EQ(GameFoldersForThisProcess(root / "games", root / "games", shared).program, shared);
    // Even when the executable folder is writable, an installed game must put its data elsewhere.
    EXPECT_NE(GameFoldersForThisProcess(root / "games", root / "games", shared).data, root / "games");
    // The link resolves to the installed folder, so the game reached through it counts as
    // installed.
    EXPECT_EQ(GameFoldersForThisProcess(root / "games-link", root / "games", shared).program, shared)
        << "the installed folder reached through a link";
    EXPECT_EQ(GameFoldersForThisProcess(root / "copy", root / "games", shared).program, root / "copy")
        << "a copied program folder keeps its own files";
    // With no installed folder and no shared folder given, no executable folder counts as
    // installed.
    EXPECT_EQ(GameFoldersForThisProcess(root / "copy", "", "").program, root / "copy")
        << "a build not made for installation";
    fs::remove_all(root);
}

// Each test gets its own randomly named root, removed afterwards, so runs do not see each other's
// files.
class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("reelwit_data_" + std::to_string(std::random_device{}()));
        fs::create_directories(root);
    }
    void TearDown() override { fs::remove_all(root); }
    fs::path root;
};

TEST_F(DataFolderTest, ReadingNeverMakesTheFolderTheFirstWriteDoes) {
    // The data folder sits two levels below the root and does not exist yet.
    const DataFolder data(root / "share" / "reelwit");
    EXPECT_FALSE(data.Find("HISTORY.SAV"));
    EXPECT_TRUE(data.ListBySuffix(".RWQ").empty());
    // Neither lookup created even the parent folder.
    EXPECT_FALSE(fs::exists(root / "share"));

    // Asking for a path to write creates the folder, but not the file, and returns the full path.
    const auto path = data.PathForWriting("HISTORY.SAV");
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, root / "share" / "reelwit" / "HISTORY.SAV");
    EXPECT_TRUE(fs::is_directory(root / "share" / "reelwit"));
    EXPECT_FALSE(fs::exists(*path));  // the caller writes the file

    // A file already present under a different letter case is found, and PathForWriting returns
    // that existing name instead of a new upper-case one.
    std::ofstream(root / "share" / "reelwit" / "history.sav") << "x";
    EXPECT_EQ(data.PathForWriting("HISTORY.SAV"), root / "share" / "reelwit" / "history.sav");
}

TEST_F(DataFolderTest, AFolderThatCannotBeMadeSaysWhy) {
    // A regular file stands where the parent folder must go, so the folder cannot be created.
    std::ofstream(root / "share") << "a file where a folder should be";
    const DataFolder data(root / "share" / "reelwit");
    std::string why;
    EXPECT_FALSE(data.PathForWriting("HISTORY.SAV", &why));
    // The reason given names the folder that could not be made.
    EXPECT_NE(why.find((root / "share" / "reelwit").string()), std::string::npos) << why;
}

}  // namespace
}  // namespace reelwit
