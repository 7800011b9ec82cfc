// SPDX-License-Identifier: GPL-3.0-or-later
// Saved games: the file per game-set, saving one slot in place, loading
// through the option commands, and the faults a damaged or blocked file brings.
#include <gtest/gtest.h>

#include <fstream>

#include "app/reelwit_window.h"
#include "platform/core/number_text.h"
#include "platform/core/program_folder.h"
#include "saves/core/save_slot.h"
#include "support/game_fixture.h"

namespace reelwit::testing {
namespace {
namespace fs = std::filesystem;

// Reads a file whole, or gives a marker text when it can't be read, so a missing file simply
// compares unequal to any real contents instead of stopping the test.
std::string Bytes(const fs::path& path) { return ReadWholeFile(path).value_or("<no file>"); }

// Binary mode writes the bytes exactly as given; used to plant hand-made, short or damaged save
// files before a load.
void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

class SavesTest : public ::testing::Test {
protected:
    void SetUp() override { game = &fixture.Start(); }
    fs::path SaveFile() const { return fixture.folder() / "TESTSET.SAV"; }
    // Slots lie 483 bytes apart and the first 481 of each are the record compared here; slot 3,
    // for example, is bytes 1449 to 1929 of the file.
    std::string Record(int slot) { return Bytes(SaveFile()).substr(483 * static_cast<std::size_t>(slot), 481); }
    // The game a test saves: every value and option away from the start.
    void PlaySomeGame() {
        GameState& s = game->state;
        s.bank.credits = 1234.5f;
        s.bank.bonusPool = 100.3f;
        s.reels.spinCount = 57;
        s.bank.lastWager = 12;
        s.bank.collected = {0, 1, 0, 1, 1, 0, 1};
        // These menu choices reach the record as bet 0, mode 0, difficulty 0 and digit colour 6,
        // which with speed 3 is the "0 0063" the slot-three test expects.
        CheckOnly(game->menus.betAmountActions, 0);
        CheckOnly(game->menus.modeActions, 0);
        CheckOnly(game->menus.difficultyActions, 0);
        CheckOnly(game->menus.digitColorActions, 6);
        // Speed goes through the options command, not a plain check, so spinDelay follows it:
        // index 3 gives 60, which the round-trip test reads back.
        game->options.SpinSpeed(3);
    }

    GameFixture fixture;
    Game* game = nullptr;
};

TEST_F(SavesTest, FirstLoadOrSaveCreatesTenEmptySlotsEvenWhenCancelled) {
    // Command 0 opens the load dialog and 1 the save dialog; each gets a fresh fixture with no
    // save file, and even with no answer from the dialog the file of ten empty slots is already
    // written.
    for (int command : {0, 1}) {
        GameFixture fresh;
        Game& g = fresh.Start();
        g.saves.LoadSaveCommand(command);
        EXPECT_EQ(Bytes(fresh.folder() / "TESTSET.SAV"), EmptySaveFile()) << command;
        EXPECT_EQ(fresh.dialogs.loadShown + fresh.dialogs.saveShown, 1);
        for (int k = 0; k < 10; ++k) EXPECT_EQ(fresh.dialogs.shownNames[k], "Game Slot #" + std::to_string(k + 1));
        EXPECT_EQ(g.state.bank.credits, 500);
        EXPECT_TRUE(fresh.dialogs.problems.empty());
    }
}

TEST_F(SavesTest, SavingIntoSlotThreeChangesItsBytesOnly) {
    game->saves.EnsureSaveFile();
    const std::string before = Bytes(SaveFile());
    PlaySomeGame();
    game->saves.SaveGame(3, "Third");
    const std::string after = Bytes(SaveFile());
    // Ten slots of 483 bytes make 4830.
    ASSERT_EQ(after.size(), 4830u);
    // Every byte outside slot three's 481 record bytes must be untouched, including the two bytes
    // that follow the record at 1930 and 1931.
    for (std::size_t i = 0; i < after.size(); ++i)
        if (i < 1449 || i > 1929) {
            ASSERT_EQ(after[i], before[i]) << "byte " << i;
        }
    const std::string rec = Record(3);
    EXPECT_EQ(rec.substr(0, 40), PadRight("Third", 40));
    // Money is written with two decimals, left aligned and padded with spaces to ten characters.
    EXPECT_EQ(rec.substr(40, 10), "1234.50   ");
    EXPECT_EQ(rec.substr(50, 10), "100.30    ");
    EXPECT_EQ(rec.substr(60, 6), "57    ");
    EXPECT_EQ(rec.substr(66, 3), "12 ");
    // The six characters from 69 match collected entries 1 to 6, one digit each; then come bet
    // index (two wide), mode, difficulty, digit colour and speed.
    EXPECT_EQ(rec.substr(69, 12), "101101" "0 0063");
}

TEST_F(SavesTest, ASavedGameComesBack) {
    PlaySomeGame();
    game->saves.SaveGame(5, "Round trip");
    GameState& s = game->state;
    s.bank.credits = 1;
    s.bank.bonusPool = 2;
    s.reels.spinCount = 3;
    s.bank.lastWager = 4;
    s.bank.collected = {};
    // spinWager is changed after saving and is expected to survive the load, unlike the other bank
    // values.
    s.bank.spinWager = 6;  // a wager on the table stays
    game->options.SpinSpeed(0);
    game->saves.LoadGame(5);
    EXPECT_FLOAT_EQ(s.bank.credits, 1234.5f);
    EXPECT_FLOAT_EQ(s.bank.bonusPool, 100.3f);
    EXPECT_EQ(s.reels.spinCount, 57);
    EXPECT_EQ(s.bank.lastWager, 12);
    EXPECT_EQ(s.bank.collected, (std::array<std::int16_t, 7>{0, 1, 0, 1, 1, 0, 1}));
    EXPECT_EQ(s.bank.spinWager, 6);
    // Speed index 3 loaded back sets the delay to 60 as well as the menu check.
    EXPECT_EQ(s.options.spinDelay, 60);
    EXPECT_EQ(CheckedIndex(game->menus.speedActions), 3);
    EXPECT_TRUE(fixture.dialogs.problems.empty());
}

TEST_F(SavesTest, EachCheckedEntryIsStoredAsItsIndex) {
    const Menus& m = game->menus;
    for (int i = 0; i < 3; ++i) {
        CheckOnly(m.betAmountActions, i);
        game->saves.SaveGame(0, "bet");
        // The bet index takes two characters, left aligned, starting at 75.
        EXPECT_EQ(Record(0).substr(75, 2), std::to_string(i) + " ");
    }
    for (int i = 0; i < 7; ++i) {
        CheckOnly(m.digitColorActions, i);
        game->saves.SaveGame(0, "digits");
        EXPECT_EQ(Record(0)[79], '0' + i);
    }
    for (int i = 0; i < 4; ++i) {
        game->options.SpinSpeed(i);
        game->saves.SaveGame(0, "speed");
        EXPECT_EQ(Record(0)[80], '0' + i);
    }
    for (int mode = 0; mode < 2; ++mode)
        for (int diff = 0; diff < 2; ++diff) {
            CheckOnly(m.modeActions, mode);
            CheckOnly(m.difficultyActions, diff);
            game->saves.SaveGame(0, "mode");
            // Mode sits at 77 and difficulty at 78, one digit each.
            EXPECT_EQ(Record(0).substr(77, 2), std::to_string(mode) + std::to_string(diff));
        }
}

TEST_F(SavesTest, NamesAreCutToFortyCharactersAndKeptInWindows1252) {
    game->saves.SaveGame(0, std::string(41, 'a') + "b");
    game->saves.SaveGame(1, "Caf\xC3\xA9 \xE2\x98\x83");  // "Café ☃": the snowman has no byte
    // The 41st byte already belongs to the credits field, whose 500 begins with '5', so the name
    // stopped at forty bytes.
    EXPECT_EQ(Record(0).substr(0, 41), std::string(40, 'a') + "5");
    // é becomes the single byte 0xE9 and the snowman, having no Windows-1252 byte, becomes '?';
    // the field is then space padded.
    EXPECT_EQ(Record(1).substr(0, 7), "Caf\xE9 ? ");
    game->saves.LoadSaveCommand(0);
    EXPECT_EQ(fixture.dialogs.shownNames[0], std::string(40, 'a'));
    // Shown names come back as UTF-8 with the padding trimmed.
    EXPECT_EQ(fixture.dialogs.shownNames[1], "Caf\xC3\xA9 ?");
}

TEST_F(SavesTest, ASlotNeverSavedStartsAFreshGame) {
    PlaySomeGame();
    game->saves.EnsureSaveFile();
    // Slot 6 was never saved, so loading it resets to the start values: 500 credits, pool 100,
    // speed index 1 with delay 25.
    game->saves.LoadGame(6);
    const GameState& s = game->state;
    EXPECT_EQ(s.bank.credits, 500);
    EXPECT_EQ(s.bank.bonusPool, 100);
    EXPECT_EQ(s.reels.spinCount, 0);
    EXPECT_EQ(s.bank.lastWager, 0);
    EXPECT_EQ(s.bank.collected, (std::array<std::int16_t, 7>{}));
    EXPECT_EQ(s.options.spinDelay, 25);
    EXPECT_EQ(CheckedIndex(game->menus.speedActions), 1);
}

// Money is kept to the cent, whatever a hand-edited slot holds; what is
// saved back reads as the file layout says.
TEST_F(SavesTest, AHandEditedSlotIsLoadedToTheCent) {
    std::string bytes = EmptySaveFile();
    // Both fields hold more than two decimals; 12.3456 rounds to 12.35 and 100.0051 to 100.01.
    bytes.replace(483 * 2 + 40, 10, "12.3456   ");
    bytes.replace(483 * 2 + 50, 10, "100.0051  ");
    WriteBytes(SaveFile(), bytes);
    game->saves.LoadGame(2);
    EXPECT_EQ(game->state.bank.credits, 12.35f);
    EXPECT_EQ(game->state.bank.bonusPool, 100.01f);
    game->saves.SaveGame(2, "Again");
    EXPECT_EQ(Record(2).substr(40, 20), "12.35     100.01    ");
}

TEST_F(SavesTest, ASlotOnlyGameLeavesTheDifficultyAsItIs) {
    CheckOnly(game->menus.modeActions, 0);
    CheckOnly(game->menus.difficultyActions, 0);
    game->saves.SaveGame(2, "Slot only, hard");
    // Mode and difficulty are stored as "00"; loading that Slot Only game keeps whichever
    // difficulty is checked at the time.
    EXPECT_EQ(Record(2).substr(77, 2), "00");
    CheckOnly(game->menus.difficultyActions, 1);
    game->saves.LoadGame(2);
    EXPECT_EQ(CheckedIndex(game->menus.difficultyActions), 1);
}

TEST_F(SavesTest, DamagedIndexesLeaveTheirOptionsAlone) {
    game->saves.EnsureSaveFile();
    std::string file = Bytes(SaveFile());
    // Slot 4: 750 credits, every index beyond its menu.
    file.replace(483 * 4 + 40, 10, "750       ");
    // Bet, mode, difficulty, digit colour and speed all read 9, beyond every menu, so each option
    // should stay as it was while credits still load.
    file.replace(483 * 4 + 75, 6, "9 9999");
    WriteBytes(SaveFile(), file);
    game->options.SpinSpeed(2);
    const Menus& m = game->menus;
    const int bet = CheckedIndex(m.betAmountActions), mode = CheckedIndex(m.modeActions), diff = CheckedIndex(m.difficultyActions),
              digits = CheckedIndex(m.digitColorActions);
    game->saves.LoadGame(4);
    EXPECT_EQ(game->state.bank.credits, 750);
    EXPECT_EQ(CheckedIndex(m.betAmountActions), bet);
    EXPECT_EQ(CheckedIndex(m.modeActions), mode);
    EXPECT_EQ(CheckedIndex(m.difficultyActions), diff);
    EXPECT_EQ(CheckedIndex(m.digitColorActions), digits);
    EXPECT_EQ(CheckedIndex(m.speedActions), 2);
    // Speed index 2 is kept, so its delay of 40 is too.
    EXPECT_EQ(game->state.options.spinDelay, 40);
}

TEST_F(SavesTest, ALoadEndsWithTheWholeBoardDrawnAnew) {
    game->saves.EnsureSaveFile();
    std::string file = Bytes(SaveFile());
    // Slot 2: new credits, pool, spins and collected symbols; every option index beyond its menu.
    file.replace(483 * 2 + 40, 10, "4321      ");
    file.replace(483 * 2 + 75, 6, "9 9999");
    WriteBytes(SaveFile(), file);
    // Collected symbols are zeroed and drawn first, so a board not redrawn after the load would
    // still show them.
    game->state.bank.collected = {0, 0, 0, 0, 0, 0, 0};
    game->RepaintWindow();
    game->saves.LoadGame(2);
    ASSERT_EQ(game->state.bank.credits, 4321);
    const QImage shown = fixture.client().copy();
    game->RepaintWindow();
    // A repaint after the load must not change a pixel; any difference means some part of the
    // board lagged behind the loaded state.
    EXPECT_TRUE(fixture.client() == shown) << "the board still showed values from before the load";
}

TEST_F(SavesTest, AShortFileIsNeverReplacedAndGrowsOnlyWhenSaved) {
    // An old file, spelled in small letters, cut short inside slot 2.
    const fs::path small = fixture.folder() / "testset.sav";
    // 1200 bytes hold slots 0 and 1 whole, ending at 963, but slot 2 needs bytes 966 to 1446, so
    // it is only partly there.
    std::string old = EmptySaveFile().substr(0, 1200);
    old.replace(0, 12, "Kept game   ");
    WriteBytes(small, old);
    game->saves.LoadSaveCommand(0);
    game->saves.LoadSaveCommand(1);
    // Merely opening both dialogs must leave the short file byte for byte as it was.
    EXPECT_EQ(Bytes(small), old);
    EXPECT_EQ(fixture.dialogs.shownNames[0], "Kept game");
    EXPECT_EQ(fixture.dialogs.shownNames[2], "Game Slot #3");  // not wholly in the file
    game->saves.LoadGame(2);
    // The partly present slot loads as a fresh game.
    EXPECT_EQ(game->state.bank.credits, 500);

    // saveAnswer is what the save dialog answers: slot 7 named Seven.
    fixture.dialogs.saveAnswer = {7, "Seven"};
    game->saves.LoadSaveCommand(1);
    const std::string grown = Bytes(small);
    ASSERT_EQ(grown.size(), 4830u);
    // Saving grows the file to full length and keeps its first 1200 bytes.
    EXPECT_EQ(grown.substr(0, old.size()), old);
    EXPECT_EQ(Trimmed(grown.substr(483 * 7, 40)), "Seven");
    EXPECT_FALSE(fs::exists(fixture.folder() / "TESTSET.SAV"));  // found whatever its case, not made anew
}

TEST_F(SavesTest, ValuesTooWideForTheFileAreRefusedWithAMessage) {
    game->saves.EnsureSaveFile();
    const std::string before = Bytes(SaveFile());
    struct Case {
        const char* what;
        void (*change)(GameState&);
    };
    // Each value needs one character more than its field: 10000000.00 and -1000000.00 have eleven
    // against ten, and 1000000 spins has seven digits against six.
    const Case cases[] = {
        {"credits", [](GameState& s) { s.bank.credits = 10000000.f; }},
        {"credits", [](GameState& s) { s.bank.credits = -1000000.f; }},
        {"bonus pool", [](GameState& s) { s.bank.bonusPool = 12000000.f; }},
        {"spin count", [](GameState& s) { s.reels.spinCount = 1000000; }},
    };
    for (const Case& c : cases) {
        // A separate fixture per case keeps each refused save's message count to its own case;
        // each file is still compared with the empty bytes taken from the main fixture.
        GameFixture other;
        Game& g = other.Start();
        g.saves.EnsureSaveFile();
        c.change(g.state);
        g.saves.SaveGame(0, "Too much");
        ASSERT_EQ(other.dialogs.problems.size(), 1u) << c.what;
        EXPECT_NE(other.dialogs.problems[0].text.find(c.what), std::string::npos) << other.dialogs.problems[0].text;
        EXPECT_NE(other.dialogs.problems[0].text.find("not saved"), std::string::npos);
        // A refused save must leave the file as it was.
        EXPECT_EQ(Bytes(other.folder() / "TESTSET.SAV"), before) << c.what;
    }
}

TEST_F(SavesTest, AFileThatCannotBeWrittenGivesAMessageAndChangesNothing) {
    // With a folder under the save file's name, the two dialog commands and the direct save each
    // report one problem and show no dialog.
    fs::create_directory(SaveFile());  // the name is taken by a folder
    game->saves.LoadSaveCommand(1);
    game->saves.LoadSaveCommand(0);
    game->saves.SaveGame(0, "Blocked");
    EXPECT_EQ(fixture.dialogs.saveShown + fixture.dialogs.loadShown, 0);
    ASSERT_EQ(fixture.dialogs.problems.size(), 3u);
    for (const auto& problem : fixture.dialogs.problems)
        EXPECT_NE(problem.text.find("TESTSET.SAV is a folder"), std::string::npos) << problem.text;
    EXPECT_TRUE(fs::is_directory(SaveFile()));
    EXPECT_EQ(game->state.bank.credits, 500);
    // No temporary file is left behind.
    int files = 0;
    // Only the folder itself may carry SAV in its name, so a leftover temporary file would raise
    // the count.
    for (const auto& entry : fs::directory_iterator(fixture.folder()))
        files += entry.path().filename().string().find("SAV") != std::string::npos ? 1 : 0;
    EXPECT_EQ(files, 1);
}

TEST_F(SavesTest, TheLoadCommandLoadsTheChosenSlot) {
    PlaySomeGame();
    game->saves.SaveGame(8, "Eight");
    game->state.bank.credits = 42;
    // An answer of -1 is a cancelled load: the chosen slot is recorded as -1 and the credits stay.
    fixture.dialogs.loadAnswer = -1;
    game->saves.LoadSaveCommand(0);
    EXPECT_EQ(game->state.display.chosenSaveSlot, -1);
    EXPECT_EQ(game->state.bank.credits, 42);
    fixture.dialogs.loadAnswer = 8;
    game->saves.LoadSaveCommand(0);
    EXPECT_EQ(game->state.display.chosenSaveSlot, 8);
    EXPECT_FLOAT_EQ(game->state.bank.credits, 1234.5f);
}

TEST_F(SavesTest, TheSaveCommandSavesUnderTheTrimmedNameOrNotAtAll) {
    game->saves.EnsureSaveFile();
    const std::string empty = Bytes(SaveFile());
    // A blank or empty name, or slot -1, saves nothing at all.
    for (const SaveChoice& nothing : {SaveChoice{4, "   "}, SaveChoice{4, ""}, SaveChoice{-1, "Name"}}) {
        fixture.dialogs.saveAnswer = nothing;
        game->saves.LoadSaveCommand(1);
        EXPECT_EQ(Bytes(SaveFile()), empty) << nothing.slot << "'" << nothing.name << "'";
    }
    // Surrounding spaces are trimmed before the name is padded into the record.
    fixture.dialogs.saveAnswer = {1, "  Lucky Streak  "};
    game->saves.LoadSaveCommand(1);
    EXPECT_EQ(Record(1).substr(0, 40), PadRight("Lucky Streak", 40));
    game->saves.LoadSaveCommand(0);
    EXPECT_EQ(fixture.dialogs.shownNames[1], "Lucky Streak");
}

TEST_F(SavesTest, EachGameSetHasItsOwnSlots) {
    // The save file takes each set's file name with SAV in place of its extension, so set B's
    // slots start empty.
    GameFixture two(std::vector<TestGameSet>{{.fileName = "AAAAAAA.RWQ", .title = "A"},
                                             {.fileName = "BBBBBBB.RWQ", .title = "B"}});
    Game& g = two.Start();
    g.saves.SaveGame(0, "In A");
    g.gameSets.ChooseGame(1);
    two.dialogs.loadAnswer = -1;
    g.saves.LoadSaveCommand(0);
    EXPECT_EQ(two.dialogs.shownNames[0], "Game Slot #1");
    EXPECT_EQ(Trimmed(Bytes(two.folder() / "AAAAAAA.SAV").substr(0, 40)), "In A");
}

// Performs the other parts' option commands: passes once the bet, game mode,
// difficulty and digit colour commands are in place.
TEST(LoadGame, AppliesEveryOptionThroughItsMenuCommand) {
    GameFixture fixture;
    Game* game = &fixture.Start();
    const fs::path saveFile = fixture.folder() / "TESTSET.SAV";
    game->saves.EnsureSaveFile();
    std::string file = Bytes(saveFile);
    // The six bytes at 75 are bet index, mode, difficulty, digit colour and speed.
    file.replace(483 * 1 + 75, 6, "0 0043");  // $5, Slot Only, Hard, Red, Slow
    file.replace(483 * 2 + 75, 6, "2 1003");  // $1, Slot and Trivia, Hard, Blue, Slow
    WriteBytes(saveFile, file);
    const Menus& m = game->menus;
    game->saves.LoadGame(1);
    EXPECT_EQ(CheckedIndex(m.betAmountActions), 0);
    // Bet index 0 gives a bet unit of 5 and index 2 a unit of 1.
    EXPECT_EQ(game->state.bank.betUnit, 5);
    EXPECT_EQ(CheckedIndex(m.modeActions), 0);
    EXPECT_EQ(CheckedIndex(m.difficultyActions), 1);  // a Slot Only game leaves the difficulty
    EXPECT_EQ(CheckedIndex(m.digitColorActions), 4);
    // Loading swaps the digit sheet to colour 4, not only the menu check.
    EXPECT_TRUE(game->graphics.digits == game->graphics.DigitSheet(4));
    game->saves.LoadGame(2);
    EXPECT_EQ(CheckedIndex(m.betAmountActions), 2);
    EXPECT_EQ(game->state.bank.betUnit, 1);
    EXPECT_EQ(CheckedIndex(m.modeActions), 1);
    EXPECT_EQ(CheckedIndex(m.difficultyActions), 0);
    EXPECT_EQ(CheckedIndex(m.digitColorActions), 0);
}

}  // namespace
}  // namespace reelwit::testing
