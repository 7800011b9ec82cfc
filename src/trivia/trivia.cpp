// SPDX-License-Identifier: GPL-3.0-or-later
#include "trivia/trivia.h"

#include <Qt>

#include "board/accessible_board.h"
#include "board/board.h"
#include "gameset/core/open_game_set.h"
#include "platform/client_screen.h"
#include "platform/core/dialogs.h"
#include "platform/core/number_text.h"
#include "platform/core/palette.h"
#include "platform/core/picture_format.h"
#include "platform/core/random_source.h"
#include "platform/game_text.h"
#include "platform/screen_number.h"
#include "slot/core/bank.h"
#include "slot/core/reel_state.h"
#include "slot/reel_setup.h"
#include "sound/game_sounds.h"
#include "trivia/core/answer_settlement.h"
#include "trivia/core/question_choice.h"
#include "ui/menus.h"
#include "ui/question_panel.h"
#include "ui/window_controls.h"

namespace reelwit {
namespace {

QString Amount(float amount) { return GroupedForScreen(amount); }

}  // namespace

void Trivia::AskQuestion(int category) {
    OpenGameSet& gameSet = parts_.gameSet;
    parts_.random.Randomize();
    // The order is shuffled even when no question follows; only ShowPanel reads it, and only for
    // four-answer questions.
    ShuffleAnswerOrder();
    // A negative n, from an empty or out-of-range category, skips the file read and takes the same
    // path as a record that cannot be read.
    const int n = ChooseQuestion(gameSet.questionOrder, gameSet.categoryStart[static_cast<std::size_t>(category)],
                                 gameSet.categoryCount[static_cast<std::size_t>(category)], parts_.random);
    const auto record = n < 0 ? std::nullopt : ReadQuestionRecord(gameSet.path, n);
    if (!record) {
        // No panel is shown on this path, so the win is settled here rather than by an answer.
        SettleWithoutQuestion();
        return;
    }
    gameSet.currentQuestion = *record;
    ShowPanel(category);
}

void Trivia::ShuffleAnswerOrder() { answerOrder_ = ShuffledAnswerOrder(parts_.random); }

void Trivia::ShowPanel(int category) {
    OpenGameSet& gameSet = parts_.gameSet;
    QuestionPanel& panel = *parts_.controls.questionPanel;
    // The last answer disabled the buttons, and a true/false question may have hidden rows three
    // and four, so all four are restored first.
    for (int j = 0; j < 4; ++j) {
        panel.answerButtons[static_cast<std::size_t>(j)]->setEnabled(true);
        panel.answerButtons[static_cast<std::size_t>(j)]->show();
        panel.SetAnswerColor(j, palette::kWhite);
    }
    panel.okButton->hide();
    panel.SetBackground(palette::kTeal);
    // Only the shown amount is used here, and it does not depend on the answer; nothing is paid
    // yet.
    panel.SetCaption(QStringLiteral("For ") + Amount(Settle(true).shownAmount) + QStringLiteral(" credits..."));
    panel.questionLabel->setText(FromGameText(gameSet.currentQuestion.QuestionText()));
    if (gameSet.currentQuestion.IsTrueFalse()) {
        panel.answerButtons[2]->hide();
        panel.answerButtons[3]->hide();
        shownAnswers_ = {"True", "False", "", ""};
    } else {
        // Answer k goes to the row named by character k - 1 of the order: with "2013", answer 1
        // goes to row 2 and answer 2 to row 0.
        for (int k = 1; k <= 4; ++k)
            shownAnswers_[static_cast<std::size_t>(answerOrder_[static_cast<std::size_t>(k - 1)] - '0')] =
                gameSet.currentQuestion.Answer(k);
    }
    for (int row = 0; row < 4; ++row)
        panel.answerLabels[static_cast<std::size_t>(row)]->setText(FromGameText(shownAnswers_[static_cast<std::size_t>(row)]));
    panel.categoryLabel->setText(FromGameText(Trimmed(gameSet.header.CategoryName(category))));
    parts_.accessibleBoard.QuestionShown(Win1252ToUtf8(Trimmed(gameSet.header.CategoryName(category))),
                                         Win1252ToUtf8(Trimmed(gameSet.currentQuestion.QuestionText())),
                                         Settle(true).shownAmount);
    panel.show();
    panel.raise();
}

void Trivia::AnswerClicked(int index) {
    OpenGameSet& gameSet = parts_.gameSet;
    Bank& bank = parts_.bank;
    QuestionPanel& panel = *parts_.controls.questionPanel;
    // Disabling every button first keeps a second click or key from settling the same question
    // twice, because KeyDown refuses disabled buttons.
    for (QPushButton* button : panel.answerButtons) button->setEnabled(false);
    // Answer 1 is the right one, so the clicked row's text is compared with it, wherever the
    // shuffle put it.
    const bool right = IsRightAnswer(shownAnswers_[static_cast<std::size_t>(index)], gameSet.currentQuestion.Answer(1));
    // The settlement is taken before the bank changes, because Settle reads the spin wager that
    // both branches then set to zero.
    const AnswerSettlement settled = Settle(right);
    panel.SetAnswerColor(index, palette::kYellow);
    if (right) {
        panel.SetBackground(palette::kBlue);
        panel.SetCaption(QStringLiteral("You won ") + Amount(settled.shownAmount) + QStringLiteral(" credits!"));
        panel.okButton->show();
        // Repainting now puts the result on screen before the sound plays.
        panel.repaint();
        parts_.sounds.PlayWinSound(7);
        PayRightAnswer(settled.payout);
    } else {
        // An uncollects of 0 takes nothing away, as at Easy; any other value indexes that win
        // class's flag in collected.
        if (const int symbol = settled.payout.uncollects) bank.collected[static_cast<std::size_t>(symbol)] = 0;
        panel.SetBackground(palette::kRed);
        panel.SetCaption(QStringLiteral("You didn't win ") + Amount(settled.shownAmount) + QStringLiteral(" credits!"));
        panel.okButton->show();
        panel.repaint();
        parts_.sounds.PlayLossSound();
        bank.spinWager = 0;
    }
    // Screen readers are given 0 for a wrong answer, though the caption names the amount that was
    // missed.
    parts_.accessibleBoard.AnswerSettled(right, right ? settled.shownAmount : 0);
}

AnswerSettlement Trivia::Settle(bool right) const {
    const Bank& bank = parts_.bank;
    const ReelState& reels = parts_.reels;
    // The win and its wagers are read from the reels and the bank as they stand now, so the result
    // changes once spinWager has been zeroed.
    const QuestionedWin win{reels.winClass, reels.winMultiplier, bank.spinWager, bank.lastWager};
    return SettleAnswer(right, win, bank.collected, bank.bonusPool,
                        parts_.menus.Hard() ? Difficulty::Hard : Difficulty::Easy);
}

void Trivia::PayRightAnswer(const Payout& payout) {
    Bank& bank = parts_.bank;
    bank.credits = AddMoney(bank.credits, payout.winnings);
    bank.spinWager = 0;
    // A collects of 0 leaves every flag as it is.
    if (payout.collects != 0) bank.collected[static_cast<std::size_t>(payout.collects)] = 1;
    if (!payout.bonus) return;
    // All six icons show their cross while the bonus is celebrated.
    parts_.board.DrawCategoryIcons();
    parts_.screen.FlushClient();
    parts_.handOver.payBonus(*payout.bonus);
}

void Trivia::SettleWithoutQuestion() {
    // The player loses nothing when the question cannot be read: the win is
    // settled as a right answer would settle it.
    const std::string file = std::filesystem::path(parts_.gameSet.path).filename().string();
    parts_.dialogs.Problem("The question could not be read from the game-set file " + file +
                                ". Your win is paid as if you had answered it right.",
                            "Question Not Available");
    PayRightAnswer(Settle(true).payout);
    // With no panel there is no OK to press, so the menus are re-enabled here, as OkClicked does
    // otherwise.
    parts_.handOver.setMenusEnabled(true);
    parts_.screen.RepaintWindow();
}

void Trivia::OkClicked() {
    parts_.handOver.setMenusEnabled(true);
    parts_.controls.questionPanel->hide();
    parts_.screen.RepaintWindow();
}

bool Trivia::KeyDown(int keyCode) {
    QuestionPanel& panel = *parts_.controls.questionPanel;
    // While the panel is hidden no key is taken, and the caller handles it.
    if (panel.isHidden()) return false;
    if (keyCode >= Qt::Key_1 && keyCode <= Qt::Key_4) {
        // Key_1 to Key_4 pick buttons 0 to 3: Key_3 picks index 2.
        QPushButton* button = panel.answerButtons[static_cast<std::size_t>(keyCode - Qt::Key_1)];
        if (!button->isHidden() && button->isEnabled())
            AnswerClicked(keyCode - Qt::Key_1);
        else if (panel.okButton->isHidden())
            parts_.accessibleBoard.KeyRefused(QStringLiteral("This question has no answer ") + QChar(keyCode));
        else
            parts_.accessibleBoard.KeyRefused(QStringLiteral("Already answered: Enter closes the question"));
        return true;
    }
    if (keyCode == Qt::Key_Return) {
        if (!panel.okButton->isHidden())
            OkClicked();
        else
            parts_.accessibleBoard.KeyRefused(QStringLiteral("Answer first, with the keys 1 to 4"));
        return true;
    }
    return false;
}

void Trivia::GameMode(int index) {
    CheckOnly(parts_.menus.modeActions, index);
    // Index 0 of the mode menu is the slot-only game; any other index builds the trivia reels.
    if (index == 0)
        parts_.reelSetup.BuildSlotOnlyReels();
    else
        parts_.reelSetup.BuildTriviaReels();
    parts_.screen.RepaintWindow();
}

void Trivia::Difficulty(int index) { CheckOnly(parts_.menus.difficultyActions, index); }

// The difficulty menu is enabled again each time Options opens, and only outside slot-only mode.
void Trivia::OptionsMenuOpened() { parts_.menus.difficultyMenu->menuAction()->setEnabled(!parts_.menus.SlotOnly()); }

}  // namespace reelwit
