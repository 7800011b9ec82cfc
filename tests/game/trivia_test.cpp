// SPDX-License-Identifier: GPL-3.0-or-later
// The question panel: choosing, showing, judging and paying an answer.
#include <gtest/gtest.h>

#include <QLocale>
#include <algorithm>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "app/reelwit_window.h"
#include "gameset/core/rwq_file.h"
#include "platform/game_text.h"
#include "support/game_fixture.h"
#include "support/shown_text.h"
#include "ui/question_panel.h"

namespace reelwit::testing {
namespace {

namespace fs = std::filesystem;

// Every test starts a game on known strips and kTriviaPayTable, so the scripted stops below give a
// known win class and payout.
class TriviaTest : public ::testing::Test {
protected:
    void SetUp() override {
        game = &fixture.Start();
        UseKnownStrips(game->state.reels);
        game->state.reels.payTable = kTriviaPayTable;
        panel = game->window->questionPanel;
    }
    // Bets `wager` and spins to a win of the class (1..6) in "Slot and Trivia".
    void WinClass(int k, int wager) {
        for (int i = 0; i < wager; ++i) game->spin.PlaceBet();
        // The first two wheels stop at 0 and the third at k, which gives the class-k win on the
        // known strips.
        ScriptStops(fixture.random, 0, 0, k);
        game->spin.RequestSpin();
    }
    int RightRow() const { return RightAnswerRow(*panel); }
    // Adding one modulo 4 always names a different row of the four, so a right answer in row 3
    // gives wrong row 0.
    int WrongRow() const { return (RightRow() + 1) % 4; }

    GameFixture fixture;
    Game* game = nullptr;
    QuestionPanel* panel = nullptr;
};

TEST_F(TriviaTest, AWinOpensAQuestionOfItsCategory) {
    WinClass(4, 3);
    GameState& s = game->state;
    EXPECT_EQ(s.reels.winClass, 4);
    EXPECT_FALSE(panel->isHidden());
    EXPECT_EQ(s.display.menusEnabled, 0);
    // A class-4 win shows category 3's material, with the prefixes Q3-, R3- and W3- and the
    // category name Music. The caption amount 12 comes from a wager of 3.
    EXPECT_EQ(panel->Caption(), "For 12 credits...");
    EXPECT_EQ(panel->Background(), 3);
    EXPECT_EQ(panel->categoryLabel->text(), "Music");
    EXPECT_TRUE(panel->okButton->isHidden());
    // Each answer once; the right one in the row the first character of the order names.
    QStringList texts;
    for (auto* label : panel->answerLabels) texts << label->text().trimmed();
    // Sorting makes the check independent of the shuffle. The one "R" text sorts ahead of the "W"
    // texts.
    texts.sort();
    ASSERT_EQ(texts.size(), 4);
    EXPECT_TRUE(texts[0].startsWith("R3-"));
    EXPECT_TRUE(texts[1].startsWith("W3-"));
    // AnswerOrder() holds digit characters, so subtracting '0' turns '2' into row 2.
    EXPECT_EQ(RightRow(), game->trivia.AnswerOrder()[0] - '0');
    EXPECT_TRUE(panel->questionLabel->text().startsWith("Q3-"));
    // The win sound played first, to its end.
    EXPECT_EQ(fixture.sound.plays.back().what, "REELWITD.WAV");
}

TEST_F(TriviaTest, ARightAnswerPaysAndCollects) {
    WinClass(3, 3);  // multiplier 4, wager 3
    GameState& s = game->state;
    // Credits are read after the bet, so the expected change is only the 12 the answer pays, which
    // is multiplier 4 times wager 3.
    const float credits = s.bank.credits;
    game->trivia.AnswerClicked(RightRow());
    EXPECT_EQ(panel->Caption(), "You won 12 credits!");
    EXPECT_EQ(panel->Background(), 9);
    EXPECT_EQ(panel->AnswerColor(RightRow()), 14);
    EXPECT_EQ(s.bank.credits, credits + 12);
    EXPECT_EQ(s.bank.spinWager, 0);
    // The paid class is marked as collected, and the spin's wager is cleared.
    EXPECT_EQ(s.bank.collected[3], 1);
    EXPECT_FALSE(panel->okButton->isHidden());
    for (auto* button : panel->answerButtons) EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(fixture.sound.plays.back().what, "REELWITG.WAV");
    // The menus stay disabled until OK is pressed, not just until the answer is judged.
    EXPECT_EQ(s.display.menusEnabled, 0);
    game->trivia.OkClicked();
    EXPECT_TRUE(panel->isHidden());
    EXPECT_EQ(s.display.menusEnabled, 1);
}

TEST_F(TriviaTest, TheBoardShowsTheNewCreditsOnlyAfterOk) {
    WinClass(1, 2);
    // This is the block of the client image that shows the credits. It must not change when the
    // answer is judged, only after OK.
    const QRect credits(89, 52, 116, 21);
    const QImage before = fixture.client().copy(credits);
    game->trivia.AnswerClicked(RightRow());
    EXPECT_EQ(fixture.client().copy(credits), before);
    game->trivia.OkClicked();
    EXPECT_NE(fixture.client().copy(credits), before);
}

TEST_F(TriviaTest, AWrongAnswerAtHardRemovesTheCrossAndAtEasyKeepsIt) {
    GameState& s = game->state;
    // The first pass calls Difficulty(1), which is Easy, and the second calls Difficulty(0), which
    // is Hard (ModeAndDifficultyCommands shows index 0 as Hard). Each pass presets collected[2] so
    // there is a cross to lose.
    for (int hard : {0, 1}) {
        game->trivia.Difficulty(hard ? 0 : 1);
        s.bank.collected[2] = 1;
        WinClass(2, 1);
        const float credits = s.bank.credits;
        game->trivia.AnswerClicked(WrongRow());
        EXPECT_EQ(panel->Caption(), "You didn't win 5 credits!");
        EXPECT_EQ(panel->Background(), 12);
        // A wrong answer pays nothing beyond what the bet already cost, and it still clears the
        // wager.
        EXPECT_EQ(s.bank.credits, credits);
        EXPECT_EQ(s.bank.spinWager, 0);
        EXPECT_EQ(s.bank.collected[2], hard ? 0 : 1) << (hard ? "Hard" : "Easy");
        game->trivia.OkClicked();
    }
}

TEST_F(TriviaTest, TheSixthCategoryPaysTheBonus) {
    GameState& s = game->state;
    // Classes 1 to 5 are already collected, so winning class 6 completes the set.
    for (int k = 1; k <= 5; ++k) s.bank.collected[k] = 1;
    WinClass(6, 2);
    // The pool is set after the spin, so whatever the spin did to it cannot change the expected
    // 321.
    s.bank.bonusPool = 321;
    const float credits = s.bank.credits;
    // Clearing the log here counts only the sounds played by the answer.
    fixture.sound.plays.clear();
    game->trivia.AnswerClicked(RightRow());
    // The answer pays 8 for the class-6 win plus the whole pool. The pool then resets to 100 and
    // all six crosses are cleared.
    EXPECT_EQ(s.bank.credits, credits + 8 + 321);
    EXPECT_EQ(s.bank.bonusPool, 100);
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(s.bank.collected[k], 0);
    int bonusSounds = 0;
    for (const auto& p : fixture.sound.plays) bonusSounds += p.data == &s.clips.bonus;
    EXPECT_EQ(bonusSounds, 5);
}

TEST_F(TriviaTest, KeysAnswerAndPressOkOnlyOnceItShows) {
    WinClass(1, 1);
    GameState& s = game->state;
    int enter = Qt::Key_Return;
    // KeyDown reports Return as handled even though OK is hidden, yet the panel stays open.
    EXPECT_TRUE(game->trivia.KeyDown(Qt::Key_Return));  // OK is hidden: nothing happens
    EXPECT_FALSE(panel->isHidden());
    // Bets and spins are refused while the panel asks.
    int b = Qt::Key_B;
    // The key goes to the spin handler only when the trivia handler does not take it, the same
    // routing a real key would follow.
    if (!game->trivia.KeyDown(b)) game->spin.KeyDown(b);
    emit game->window->leverKnob->clicked();
    emit game->window->betDome->clicked();
    // The B key, the lever and the bet dome all leave the count at one spin and the wager at one
    // bet.
    EXPECT_EQ(s.reels.spinCount, 1);
    EXPECT_EQ(s.bank.spinWager, 1);
    // Qt's digit key codes are consecutive, so row 2 is answered by Key_3.
    EXPECT_TRUE(game->trivia.KeyDown(Qt::Key_1 + RightRow()));
    EXPECT_FALSE(panel->okButton->isHidden());
    EXPECT_TRUE(game->trivia.KeyDown(enter));
    EXPECT_TRUE(panel->isHidden());
    EXPECT_EQ(s.display.menusEnabled, 1);
}

TEST(TriviaText, MarkupInAGameSetShowsAsWritten) {
    TestGameSet set;
    set.title = "<b>Tags</b> & Co";
    set.categories = {"<i>Markup</i>", "History", "Science", "Music", "Movies", "Nature"};
    GameFixture fixture({set});
    {
        // Category 0's first question, about markup; the right answer is "<i>".
        std::fstream io(fixture.folder() / "TESTSET.RWQ", std::ios::in | std::ios::out | std::ios::binary);
        io.seekp(288);
        io << MakeQuestion({"Which tag makes <b>bold</b> text, &lt;i&gt;?", {"<i>", "&lt;i&gt;", "a & b", "<br>"}}).bytes;
    }
    Game& game = fixture.Start();
    // As in TrueOrFalseShowsTwoRows, this leaves only question 0 to be asked, which is the
    // question written above.
    game.state.gameSet.questionOrder[1] = game.state.gameSet.questionOrder[2] = 1;
    UseKnownStrips(game.state.reels);
    game.state.reels.payTable = kTriviaPayTable;
    game.spin.PlaceBet();
    ScriptStops(fixture.random, 0, 0, 1);
    game.spin.RequestSpin();
    const QuestionPanel& panel = *game.window->questionPanel;
    ASSERT_FALSE(panel.isHidden());
    // Tags and entities must come out literally: "&lt;i&gt;" stays undecoded, and "<b>" is not
    // turned into bold.
    EXPECT_EQ(ShownText(panel.questionLabel).trimmed().toStdString(), "Which tag makes <b>bold</b> text, &lt;i&gt;?");
    EXPECT_EQ(ShownText(panel.categoryLabel).trimmed().toStdString(), "<i>Markup</i>");
    std::vector<std::string> answers;
    for (const QLabel* label : panel.answerLabels) answers.push_back(ShownText(label).trimmed().toStdString());
    std::sort(answers.begin(), answers.end());
    EXPECT_EQ(answers, (std::vector<std::string>{"&lt;i&gt;", "<br>", "<i>", "a & b"}));
    EXPECT_EQ(game.window->windowTitle().toStdString(), "Reelwit: <b>Tags</b> & Co");
    // The "&" in the title must show as written and must not become an access letter in the menu.
    EXPECT_EQ(ShownText(game.menus.gameSetActions[0]).toStdString(), "<b>Tags</b> & Co");
}

TEST_F(TriviaTest, AltOPressesOkWhileItShows) {
    game->window->show();
    game->window->activateWindow();
    // The window must be active for the Alt+O key click sent to its handle to reach the shortcut.
    ASSERT_TRUE(QTest::qWaitForWindowActive(game->window.get()));
    WinClass(2, 1);
    game->trivia.AnswerClicked(RightRow());
    ASSERT_FALSE(panel->okButton->isHidden());
    QTest::keyClick(game->window->windowHandle(), Qt::Key_O, Qt::AltModifier);
    EXPECT_TRUE(panel->isHidden());
    EXPECT_EQ(game->state.display.menusEnabled, 1);
}

TEST_F(TriviaTest, CaptionAmountsUseTheSystemsThousandsSeparator) {
    const QLocale before;
    // The German locale groups thousands with ".", so 1000 shows as "1.000".
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Class 1's entry is raised to 40 and the bet unit to $5, so the amount reaches four digits.
    game->state.reels.payTable = {0, 40, 5, 4, 4, 4, 4, 0};
    game->spin.BetAmount(0);  // $5
    WinClass(1, 5);
    EXPECT_EQ(panel->Caption().toStdString(), "For 1.000 credits...");
    game->trivia.AnswerClicked(WrongRow());
    EXPECT_EQ(panel->Caption().toStdString(), "You didn't win 1.000 credits!");
    // The default locale is process-wide, so it is put back for later tests.
    QLocale::setDefault(before);
}

TEST_F(TriviaTest, TrueOrFalseShowsTwoRows) {
    // Rewrite category 0's first question as a true-or-false one.
    const fs::path file = fixture.folder() / "TESTSET.RWQ";
    {
        std::fstream io(file, std::ios::in | std::ios::out | std::ios::binary);
        io.seekp(288);
        // The question is written with false as its answer, so row 1 ("False") is the right one.
        io << MakeTrueFalseQuestion("Is it true?", false).bytes;
    }
    GameState& s = game->state;
    s.gameSet.questionOrder[1] = s.gameSet.questionOrder[2] = 1;  // only question 0 is left
    WinClass(1, 1);
    EXPECT_EQ(panel->answerLabels[0]->text(), "True");
    EXPECT_EQ(panel->answerLabels[1]->text(), "False");
    EXPECT_EQ(panel->answerLabels[2]->text(), "");
    EXPECT_TRUE(panel->answerButtons[2]->isHidden());
    EXPECT_TRUE(panel->answerButtons[3]->isHidden());
    // Key 3 names a hidden row. This passes as long as the key is not taken or does not bring up
    // OK.
    EXPECT_FALSE(game->trivia.KeyDown(Qt::Key_3) && !panel->okButton->isHidden());
    game->trivia.AnswerClicked(1);
    // Background 9 is the right-answer colour, the same as in ARightAnswerPaysAndCollects.
    EXPECT_EQ(panel->Background(), 9);
}

TEST_F(TriviaTest, AQuestionThatCannotBeReadIsPaidAsARightAnswer) {
    GameState& s = game->state;
    // Cutting the file to 300 bytes leaves the questions unreadable.
    fs::resize_file(fixture.folder() / "TESTSET.RWQ", 300);
    WinClass(5, 2);
    EXPECT_TRUE(panel->isHidden());
    ASSERT_EQ(fixture.dialogs.problems.size(), 1u);
    EXPECT_NE(fixture.dialogs.problems[0].text.find("TESTSET.RWQ"), std::string::npos);
    EXPECT_EQ(s.bank.collected[5], 1);
    EXPECT_EQ(s.bank.spinWager, 0);
    EXPECT_EQ(s.display.menusEnabled, 1);
    // The panel never opens and one problem names the file. The win is still collected and paid,
    // so 500 starting credits, minus 2 bet, plus 8 gives 506.
    EXPECT_EQ(s.bank.credits, 500 - 2 + 8);
}

TEST_F(TriviaTest, ModeAndDifficultyCommands) {
    // Mode 0 is Slot only, and in it the difficulty submenu is disabled when the Options menu
    // opens.
    game->trivia.GameMode(0);
    EXPECT_TRUE(game->menus.SlotOnly());
    game->trivia.OptionsMenuOpened();
    EXPECT_FALSE(game->menus.difficultyMenu->menuAction()->isEnabled());
    // Difficulty can still be set while the submenu is disabled. It stays Hard after switching
    // back to mode 1.
    game->trivia.Difficulty(0);
    EXPECT_TRUE(game->menus.Hard());
    game->trivia.GameMode(1);
    game->trivia.OptionsMenuOpened();
    EXPECT_TRUE(game->menus.difficultyMenu->menuAction()->isEnabled());
    EXPECT_TRUE(game->menus.Hard());
    // Triggering the Easy action through the menu checks index 1, just as the command does.
    game->menus.difficultyActions[1]->trigger();
    EXPECT_EQ(CheckedIndex(game->menus.difficultyActions), 1);
}

}  // namespace
}  // namespace reelwit::testing
