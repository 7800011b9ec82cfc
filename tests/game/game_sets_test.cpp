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
    EXPECT_EQ(game.menus.gameSetActions[0]->text().toStdString(), "Arts && Letters of the Twentieth Century");
    game.menus.gameSetActions[1]->trigger();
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
        {.fileName = "SMALLBM.RWQ", .title = "Small"}});
    fs::resize_file(fixture.folder() / "CUTFILE.RWQ", 288 + 193 * 17);
    fs::resize_file(fixture.folder() / "TINYHDR.RWQ", 100);
    QImage(100, 100, QImage::Format_RGB32).save(QString::fromStdString((fixture.folder() / "SMALLBM.BMP").string()), "BMP");
    Game& game = fixture.Start();
    ASSERT_EQ(game.menus.gameSetActions.size(), 1u);
    EXPECT_EQ(game.menus.gameSetActions[0]->text(), "Good");
    EXPECT_EQ(game.gameSets.Problems().size(), 5u);
    game.gameSets.ReportProblems();
    ASSERT_EQ(fixture.dialogs.problems.size(), 1u);
    const std::string& text = fixture.dialogs.problems[0].text;
    for (const char* name : {"NOSHEET.RWQ", "EMPTYCT.RWQ", "CUTFILE.RWQ", "TINYHDR.RWQ", "SMALLBM.BMP"})
        EXPECT_NE(text.find(name), std::string::npos) << name;
}

TEST(GameSets, CompanionFilesAreFoundWhateverTheirCase) {
    GameFixture fixture(std::vector<TestGameSet>{{.fileName = "MixCase.rwq", .title = "Mixed", .smallSheet = true}});
    fs::rename(fixture.folder() / "MixCase.BMP", fixture.folder() / "mixcase.bmp");
    fs::rename(fixture.folder() / "MixCaseB.BMP", fixture.folder() / "MIXCASEb.Bmp");
    std::ofstream(fixture.folder() / "mixcasec.wav") << "x";
    Game& game = fixture.Start();
    ASSERT_EQ(game.menus.gameSetActions[0]->text(), "Mixed");
    EXPECT_EQ(fs::path(game.state.gameSet.smallSymbolSheetPath).filename(), "MIXCASEb.Bmp");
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
    EXPECT_EQ(s.gameSet.questionOrder, std::vector<std::int16_t>(19, 0));
    EXPECT_EQ(s.gameSet.categoryStart[3], 9);
    EXPECT_TRUE(s.gameSet.smallSymbolSheetPath.empty());
    EXPECT_EQ(game.window->windowTitle(), "Reelwit: Second");
    EXPECT_NE(s.gameSet.aboutText.find("This one is Second."), std::string::npos);
}

TEST(GameSets, AGameSetDeletedAfterStartUpLeavesTheOpenOneAsItWas) {
    GameFixture fixture(std::vector<TestGameSet>{{.fileName = "FIRSTST.RWQ", .title = "First"},
                                                 {.fileName = "SECONDS.RWQ", .title = "Second"}});
    Game& game = fixture.Start();
    const std::string openPath = game.state.gameSet.path;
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
    EXPECT_EQ(titles, (std::vector<std::string>{"eagle", "Ecole", "\u00e9lan", "\u00c9toile", "Zoo"}));
    QLocale::setDefault(before);
}

}  // namespace
}  // namespace reelwit::testing
