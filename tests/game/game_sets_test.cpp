// SPDX-License-Identifier: GPL-3.0-or-later
// Finding the game-sets in the program folder and opening one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <QLocale>

#include "app/reelwit_window.h"
#include "support/game_fixture.h"
#include "ui/question_panel.h"

namespace reelwit::testing {
namespace {

namespace fs = std::filesystem;

// Checks how game-sets in the program folder become menu entries and how opening one changes the
// game. Entries are sorted by title, using the locale's rules and ignoring case, and equal titles
// are ordered by path. An ampersand is escaped for the menu. Unplayable sets are hidden and
// reported together in one problem. Companion files are found whatever their case. Switching sets
// resets the bank but keeps the spin count, and a set deleted after start-up leaves the open set
// in place. Sheets smaller than their cells still play, with white where cells are missing.
TEST(GameSets, EqualTitlesGiveTwoEntriesThatOpenTheFirstPath) {
    GameFixture fixture(std::vector<TestGameSet>{{.fileName = "BBBBBBB.RWQ", .title = "Same"},
                                                 {.fileName = "AAAAAAA.RWQ", .title = "Same"}});
    Game& game = fixture.Start();
    ASSERT_EQ(game.menus.gameSetActions.size(), 2u);
    EXPECT_EQ(game.menus.gameSetActions[1]->text(), "Same");
    game.menus.gameSetActions[1]->trigger();
    EXPECT_EQ(game.state.gameSet.name, "AAAAAAA");
}

TEST(GameSets, ALongTitleAndAnAmpersandShowAsWritten) {
    const std::string title = "Arts & Letters of the Twentieth Century";  // 39 characters
    GameFixture fixture(std::vector<TestGameSet>{{.fileName = "ARTSLET.RWQ", .title = title},
                                                 {.fileName = "FULLTTL.RWQ", .title = std::string(40, 'Z')}});
    Game& game = fixture.Start();
    EXPECT_EQ(game.window->windowTitle().toStdString(), "Reelwit: " + title);
    // A single & in a Qt menu text marks a shortcut letter, so it is doubled for the title to show
    // as written.
    EXPECT_EQ(game.menus.gameSetActions[0]->text().toStdString(), "Arts && Letters of the Twentieth Century");
    game.menus.gameSetActions[1]->trigger();
    // The window title shows the raw title, with no escaping.
    EXPECT_EQ(game.window->windowTitle().toStdString(), "Reelwit: " + std::string(40, 'Z'));
    EXPECT_EQ(game.state.gameSet.name, "FULLTTL");
}

TEST(GameSets, UnplayableGameSetsAreLeftOutAndNamed) {
    GameFixture fixture(std::vector<TestGameSet>{
        {.fileName = "GOODSET.RWQ", .title = "Good"},
        {.fileName = "NOSHEET.RWQ", .title = "No Sheet", .symbolSheet = false},
        {.fileName = "EMPTYCT.RWQ", .title = "Empty", .counts = {1, 0, 1, 1, 1, 1}},
        {.fileName = "CUTFILE.RWQ", .title = "Cut"},
        {.fileName = "TINYHDR.RWQ", .title = "Tiny"},
        {.fileName = "BADSHET.RWQ", .title = "Bad Sheet"},
        {.fileName = "ZBADSHT.RWQ", .title = "Zed Bad Sheet"}});
    // Cut short, so the file ends before its contents do.
    fs::resize_file(fixture.folder() / "CUTFILE.RWQ", 288 + 193 * 17);
    // 100 bytes, too short to hold a whole header.
    fs::resize_file(fixture.folder() / "TINYHDR.RWQ", 100);
    // One unreadable sheet sorts first, so it is met at start; the other
    // only once the window shows.
    std::ofstream(fixture.folder() / "BADSHET.BMP", std::ios::binary) << "not a picture";
    std::ofstream(fixture.folder() / "ZBADSHT.BMP", std::ios::binary) << "not a picture";
    Game& game = fixture.Start();
    QStringList offered;
    for (const QAction* action : game.menus.gameSetActions)
        if (action->isVisible()) offered << action->text();
    EXPECT_EQ(offered, QStringList{"Good"});
    ASSERT_EQ(game.gameSets.CatalogEntries().size(), 1u);
    EXPECT_EQ(game.gameSets.CatalogEntries()[0].title, "Good");
    // Six problems, one per bad set; ReportProblems below gathers them into a single dialog that
    // names every file.
    EXPECT_EQ(game.gameSets.Problems().size(), 6u);
    game.gameSets.ReportProblems();
    ASSERT_EQ(fixture.dialogs.problems.size(), 1u);
    const std::string& text = fixture.dialogs.problems[0].text;
    for (const char* name : {"NOSHEET.RWQ", "EMPTYCT.RWQ", "CUTFILE.RWQ", "TINYHDR.RWQ", "BADSHET.BMP", "ZBADSHT.BMP"})
        EXPECT_NE(text.find(name), std::string::npos) << name;
}

TEST(GameSets, CompanionFilesAreFoundWhateverTheirCase) {
    GameFixture fixture(std::vector<TestGameSet>{{.fileName = "MixCase.rwq", .title = "Mixed", .smallSheet = true}});
    fs::rename(fixture.folder() / "MixCase.BMP", fixture.folder() / "mixcase.bmp");
    fs::rename(fixture.folder() / "MixCaseB.BMP", fixture.folder() / "MIXCASEb.Bmp");
    // A lower-case C sound that only a case-insensitive lookup would match.
    std::ofstream(fixture.folder() / "mixcasec.wav") << "x";
    Game& game = fixture.Start();
    ASSERT_EQ(game.menus.gameSetActions[0]->text(), "Mixed");
    // The path keeps the spelling found on disk.
    EXPECT_EQ(fs::path(game.state.gameSet.smallSymbolSheetPath).filename(), "MIXCASEb.Bmp");
    // The name is the set's own name plus C, whatever case the file has on disk.
    EXPECT_EQ(game.state.gameSet.winSoundNames[3], "MixCaseC");
    for (int k : {1, 2, 4, 5, 6})
        EXPECT_EQ(game.state.gameSet.winSoundNames[k], std::string("REELWIT") + char('A' + k - 1));
    EXPECT_EQ(game.state.gameSet.winSoundNames[7], "REELWITG");
}

TEST(GameSets, OpeningAGameSetMidPlayKeepsTheSpinCount) {
    GameFixture fixture(std::vector<TestGameSet>{{.fileName = "FIRSTST.RWQ", .title = "First"},
                                                 {.fileName = "SECONDS.RWQ", .title = "Second", .smallSheet = false}});
    Game& game = fixture.Start();
    GameState& s = game.state;
    // Each value is changed so the test can tell which ones the switch resets and which it keeps.
    s.reels.spinCount = 42;
    s.bank.credits = 7;
    s.bank.bonusPool = 300;
    s.bank.collected[2] = 1;
    s.gameSet.questionOrder[0] = 1;
    game.menus.gameSetActions[1]->trigger();
    EXPECT_EQ(s.gameSet.name, "SECONDS");
    EXPECT_EQ(s.reels.spinCount, 42);
    EXPECT_EQ(s.bank.credits, 500);
    EXPECT_EQ(s.bank.bonusPool, 100);
    EXPECT_EQ(s.bank.collected[2], 0);
    // The question order is reset to 19 zeros.
    EXPECT_EQ(s.gameSet.questionOrder, std::vector<std::int16_t>(19, 0));
    EXPECT_EQ(s.gameSet.categoryStart[3], 9);
    // The second set has no small sheet, so the path is emptied instead of keeping the first set's
    // sheet.
    EXPECT_TRUE(s.gameSet.smallSymbolSheetPath.empty());
    EXPECT_EQ(game.window->windowTitle(), "Reelwit: Second");
    EXPECT_NE(s.gameSet.aboutText.find("This one is Second."), std::string::npos);
}

TEST(GameSets, AGameSetDeletedAfterStartUpLeavesTheOpenOneAsItWas) {
    GameFixture fixture(std::vector<TestGameSet>{{.fileName = "FIRSTST.RWQ", .title = "First"},
                                                 {.fileName = "SECONDS.RWQ", .title = "Second"}});
    Game& game = fixture.Start();
    const std::string openPath = game.state.gameSet.path;
    // Removed after the start-up listing, so the menu still offers it.
    fs::remove(fixture.folder() / "SECONDS.RWQ");
    game.menus.gameSetActions[1]->trigger();
    ASSERT_EQ(fixture.dialogs.problems.size(), 1u);
    EXPECT_NE(fixture.dialogs.problems[0].text.find("SECONDS.RWQ"), std::string::npos);
    EXPECT_EQ(game.window->windowTitle().toStdString(), "Reelwit: First");
    EXPECT_EQ(game.state.gameSet.path, openPath);
    EXPECT_EQ(game.state.gameSet.name, "FIRSTST");
    // The open game-set's questions are still asked.
    game.trivia.AskQuestion(0);
    EXPECT_EQ(fixture.dialogs.problems.size(), 1u);
    EXPECT_FALSE(game.window->questionPanel->isHidden());
}

TEST(GameSets, TitlesSortByTheLanguagesRulesIgnoringCase) {
    // setDefault changes the locale for the whole process, so the old default is kept and restored
    // for later tests.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    GameFixture fixture(std::vector<TestGameSet>{{.fileName = "ZOOZOOZ.RWQ", .title = "Zoo"},
                                                 {.fileName = "ELANELA.RWQ", .title = "\xE9lan"},
                                                 {.fileName = "ECOLEEC.RWQ", .title = "Ecole"},
                                                 {.fileName = "ETOILEE.RWQ", .title = "\xC9toile"},
                                                 {.fileName = "EAGLEEA.RWQ", .title = "eagle"}});
    Game& game = fixture.Start();
    std::vector<std::string> titles;
    for (const QAction* entry : game.menus.gameSetActions) titles.push_back(entry->text().toStdString());
    // With French collation, accented and capital E letters sort among plain e by their base
    // letters: eagle, Ecole, élan, Étoile; a byte-order comparison would put them after Zoo.
    EXPECT_EQ(titles, (std::vector<std::string>{"eagle", "Ecole", "\u00e9lan", "\u00c9toile", "Zoo"}));
    // EXPECT does not leave the test, so this restore runs even when the comparison fails.
    QLocale::setDefault(before);
}

// The menu keeps the titles as stored, leading spaces and all, in order; the
// game-set opened at start is the first of them. Equal titles go by their
// paths, whatever the letters' case.
TEST(GameSets, TitlesSortUntrimmedAndEqualTitlesByPathIgnoringCase) {
    GameFixture fixture(std::vector<TestGameSet>{{.fileName = "APPLEAP.RWQ", .title = "Apple"},
                                                 {.fileName = "BBBBBBB.RWQ", .title = "Same"},
                                                 {.fileName = "ZEBRAZE.RWQ", .title = "   Zebra"},
                                                 {.fileName = "aaaaaaa.RWQ", .title = "Same"}});
    Game& game = fixture.Start();
    std::vector<std::string> titles;
    for (const QAction* entry : game.menus.gameSetActions) titles.push_back(entry->text().toStdString());
    // "   Zebra" sorts first because its leading spaces are compared, yet the menu shows it as
    // "Zebra".
    EXPECT_EQ(titles, (std::vector<std::string>{"Zebra", "Apple", "Same", "Same"}));
    EXPECT_EQ(game.window->windowTitle(), "Reelwit: Zebra");
    EXPECT_EQ(game.state.gameSet.name, "ZEBRAZE");
    // Entries 2 and 3 both open aaaaaaa, which comes before BBBBBBB ignoring case; a
    // case-sensitive comparison would put 'B' before 'a'.
    for (int entry : {2, 3}) {
        game.menus.gameSetActions[static_cast<std::size_t>(entry)]->trigger();
        EXPECT_EQ(game.state.gameSet.name, "aaaaaaa") << "entry " << entry;
    }
}

// A symbol sheet of two rows of cells (192 x 128) and a small sheet of one
// row (96 x 32): the game-set plays, and the cells the sheets lack show white
// on the wheels and in the pay table.
TEST(GameSets, SheetsSmallerThanTheirCellsArePlayedWithTheMissingCellsWhite) {
    GameFixture fixture;
    const auto cut = [&](const char* name, int width, int height) {
        const QString path = QString::fromStdString((fixture.folder() / name).string());
        // Crops the sheet from its top-left corner and overwrites the file as a BMP.
        ASSERT_TRUE(QImage(path).copy(0, 0, width, height).save(path, "BMP"));
    };
    cut("TESTSET.BMP", 192, 128);
    cut("TESTSETB.BMP", 96, 32);
    Game& game = fixture.Start();
    game.gameSets.ReportProblems();
    EXPECT_TRUE(fixture.dialogs.problems.empty()) << fixture.dialogs.AllProblems();
    ASSERT_EQ(game.menus.gameSetActions[0]->text(), "Test Set");
    EXPECT_EQ(game.state.gameSet.name, "TESTSET");

    // The trivia strips: the left and middle wheels show symbols 0 1 0 2 0 3 0 0 4 0 5 0 6 0 ...,
    // the right wheel 3 4 5 6 1 2 ...; symbol k at index i stands at row 66i + 34.
    const QImage& left = game.graphics.slotWheel;
    const QImage& right = game.graphics.thirdWheel;
    // Samples column 32, 32 rows into the symbol at that index; for index 8 this is row 66 * 8 +
    // 34 + 32 = 594.
    const auto middleOf = [](const QImage& strip, int index) { return strip.pixel(32, 66 * index + 34 + 32) & 0xFFFFFF; };
    // In the left strip's order, index 8 holds symbol 4 and index 10 holds symbol 5.
    EXPECT_EQ(middleOf(left, 8), SymbolColor(4, false) & 0xFFFFFF);
    EXPECT_EQ(middleOf(left, 10), SymbolColor(5, false) & 0xFFFFFF);
    EXPECT_EQ(middleOf(left, 12), 0xFFFFFFu) << "symbol 6 lies below the sheet";
    // In the right strip's order, index 3 holds symbol 6, which the cropped sheet lacks, and index
    // 4 holds symbol 1.
    EXPECT_EQ(middleOf(right, 3), 0xFFFFFFu);
    EXPECT_EQ(middleOf(right, 4), SymbolColor(1, false) & 0xFFFFFF);

    // The pay table draws from the small sheet: row 1 has its cells, row 6 none.
    game.board.RedrawBoard();
    const QImage& client = fixture.client();
    // Each probe sits 16 pixels into a pay-table cell, once in row 1 and once in row 6.
    EXPECT_EQ(client.pixel(36 + 16, 301 + 16) & 0xFFFFFF, SymbolColor(1, true) & 0xFFFFFF);
    EXPECT_EQ(client.pixel(192 + 16, 365 + 16) & 0xFFFFFF, 0xFFFFFFu);
}

}  // namespace
}  // namespace reelwit::testing
