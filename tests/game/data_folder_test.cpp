// SPDX-License-Identifier: GPL-3.0-or-later
// A shared program folder: what the game writes goes to the player's data
// folder, and the game-sets a player adds there are played like shipped ones.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/program_folder.h"
#include "support/game_fixture.h"

namespace reelwit::testing {
namespace {
namespace fs = std::filesystem;

// Checks where the game reads and writes player files when a separate data folder is in use. The
// fixture points the data folder at home/.local/share/reelwit under the fixture's own folder
// before any Start, so every game in these tests sees it. The tests cover five cases: saved games
// and banner texts go there; added game-sets placed there are listed and find their companion
// files there; a player's copy replaces a shipped set of the same name; About and Catalog report
// the folder; and a path that cannot become a folder is reported by name.
class SharedProgramFolder : public ::testing::Test {
protected:
    // Set before Start, since the game takes the data folder as it starts; it lies inside the
    // fixture folder so nothing outside that folder is touched.
    SharedProgramFolder() { fixture.dataFolder = fixture.folder() / "home" / ".local" / "share" / "reelwit"; }
    const fs::path& data() const { return fixture.dataFolder; }
    GameFixture fixture;
};

TEST_F(SharedProgramFolder, SavesAndBannerTextsGoToTheDataFolderMadeOnTheFirstWrite) {
    Game& game = fixture.Start();
    // Checking "home" rather than the data folder itself also proves no parent folder was made
    // early.
    EXPECT_FALSE(fs::exists(fixture.folder() / "home")) << "starting and reading make nothing";

    game.state.bank.credits = 1234.5f;
    // The save dialog is answered with slot 2 and the name "Mine"; argument 1 takes the save path,
    // argument 0 the load path.
    fixture.dialogs.saveAnswer = {2, "Mine"};
    game.saves.LoadSaveCommand(1);
    fixture.dialogs.bannerAnswer = "Hello";
    game.banner.BannerTextCommand();
    EXPECT_TRUE(fixture.dialogs.problems.empty());
    EXPECT_TRUE(fs::is_regular_file(data() / "TESTSET.SAV"));
    // The stored banner is the answer padded with spaces: "Hello" plus 20 spaces, 25 characters in
    // all.
    EXPECT_EQ(ReadWholeFile(data() / "TESTSET.BAN"), "Hello" + std::string(20, ' '));
    // Nothing written by the game may land in the program folder.
    EXPECT_FALSE(ProgramFolder(fixture.folder()).Exists("TESTSET.SAV"));
    EXPECT_FALSE(ProgramFolder(fixture.folder()).Exists("TESTSET.BAN"));

    // Setting credits to 1 makes the later load from slot 2 visible as a return to 1234.5.
    game.state.bank.credits = 1;
    fixture.dialogs.loadAnswer = 2;
    game.saves.LoadSaveCommand(0);
    EXPECT_FLOAT_EQ(game.state.bank.credits, 1234.5f);
    // Reopening the game-set re-reads the banner, so the padded text must come back from the data
    // folder.
    game.gameSets.LoadGameSet(game.state.gameSet.path);
    EXPECT_EQ(game.state.display.bannerText, "Hello" + std::string(20, ' '));
}

TEST_F(SharedProgramFolder, AGameSetCopiedIntoTheDataFolderIsPlayedWithItsOwnCompanions) {
    fs::create_directories(data());
    // Written before Start so that the start-up listing finds the added set.
    WriteGameSet(data(), {.fileName = "ADDEDST.RWQ", .title = "Added"});
    // A lower-case companion sound with the C suffix, to be matched by the set's own name.
    std::ofstream(data() / "addedstc.wav") << "x";
    Game& game = fixture.Start();
    // Both sets are listed and sorted by title, so "Added" comes before "Test Set".
    ASSERT_EQ(game.menus.gameSetActions.size(), 2u);
    EXPECT_EQ(game.menus.gameSetActions[0]->text(), "Added");
    EXPECT_EQ(game.menus.gameSetActions[1]->text(), "Test Set");
    EXPECT_TRUE(game.gameSets.Problems().empty());

    // The first menu entry is the set opened at start.
    EXPECT_EQ(game.state.gameSet.name, "ADDEDST");
    EXPECT_EQ(fs::path(game.state.gameSet.symbolSheetPath).parent_path(), data());
    EXPECT_EQ(fs::path(game.state.gameSet.smallSymbolSheetPath).parent_path(), data());
    // The sound name is built from the set's name plus C; it is not taken from the file's spelling
    // on disk.
    EXPECT_EQ(game.state.gameSet.winSoundNames[3], "ADDEDSTC");
    EXPECT_EQ(CompanionPath(game.folder, game.state.gameSet.path, "ADDEDSTC.WAV"), data() / "addedstc.wav");
    // A companion the data folder lacks falls back to the program folder.
    EXPECT_EQ(CompanionPath(game.folder, game.state.gameSet.path, "REELWITA.WAV").parent_path(), fixture.folder());
}

TEST_F(SharedProgramFolder, APlayersCopyStandsInForTheShippedGameSetOfTheSameName) {
    fs::create_directories(data());
    // The lower-case name matches the shipped TESTSET.RWQ ignoring case, so it stands in for that
    // set instead of adding a second entry.
    WriteGameSet(data(), {.fileName = "testset.rwq", .title = "Player's Copy"});
    Game& game = fixture.Start();
    ASSERT_EQ(game.menus.gameSetActions.size(), 1u);
    EXPECT_EQ(game.menus.gameSetActions[0]->text(), "Player's Copy");
    EXPECT_EQ(fs::path(game.state.gameSet.path).parent_path(), data());
}

TEST_F(SharedProgramFolder, AboutAndCatalogSayWhereTheFilesAre) {
    Game& game = fixture.Start();
    game.options.About();
    const std::string& text = fixture.dialogs.about.aboutText;
    const std::string paragraphBreak = "\r\n\r\n";
    // The first break is searched from the front and the last from the back; if both finds give
    // the same position, there is only one break.
    const auto second = text.find(paragraphBreak);
    const auto third = text.rfind(paragraphBreak);
    ASSERT_NE(second, third) << "three paragraphs: " << text;
    EXPECT_EQ(text.substr(0, second), "There are several Reelwit versions.  This one is Test Set.");
    // The 4 skips the break's own length; with no further break inside, the text has exactly three
    // paragraphs.
    EXPECT_EQ(text.substr(second + 4, third - second - 4).find(paragraphBreak), std::string::npos);
    EXPECT_EQ(text.substr(third + 4), data().string());

    game.options.Catalog();
    EXPECT_EQ(fixture.dialogs.catalogFolders.program, fixture.folder());
    EXPECT_EQ(fixture.dialogs.catalogFolders.data, data());
}

TEST_F(SharedProgramFolder, AnUnusableDataFolderIsNamedAndTheSavedGamesStayAsTheyWere) {
    // A plain file named "home" blocks creating any folder beneath it.
    std::ofstream(fixture.folder() / "home") << "a file where a folder should be";
    Game& game = fixture.Start();
    fixture.dialogs.saveAnswer = {0, "Mine"};
    game.saves.LoadSaveCommand(1);
    // The single problem must name the full path of the saved-game file that could not be written.
    ASSERT_EQ(fixture.dialogs.problems.size(), 1u);
    EXPECT_NE(fixture.dialogs.problems[0].text.find((data() / "TESTSET.SAV").string()), std::string::npos)
        << fixture.dialogs.problems[0].text;
    // The slot list is never shown when the file cannot be written.
    EXPECT_EQ(fixture.dialogs.saveShown, 0);
}

}  // namespace
}  // namespace reelwit::testing
