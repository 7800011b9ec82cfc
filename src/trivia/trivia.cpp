#include "trivia/trivia.h"

#include <Qt>

#include "app/core/game_state.h"
#include "app/reelwit_window.h"
#include "board/accessible_board.h"
#include "board/board.h"
#include "platform/client_screen.h"
#include "platform/core/dialogs.h"
#include "platform/core/number_text.h"
#include "platform/core/palette.h"
#include "platform/core/picture_format.h"
#include "platform/core/random_source.h"
#include "platform/game_text.h"
#include "platform/screen_number.h"
#include "slot/reel_setup.h"
#include "sound/game_sounds.h"
#include "trivia/core/answer_settlement.h"
#include "trivia/core/question_choice.h"
#include "trivia/question_panel.h"
#include "ui/menus.h"

namespace reelwit {
namespace {

QString Amount(float amount) { return GroupedForScreen(amount); }

}  // namespace

void Trivia::AskQuestion(int category) {
    GameState& s = parts_.state;
    parts_.random.Randomize();
    ShuffleAnswerOrder();
    const int n = ChooseQuestion(s.questionOrder, s.categoryStart[static_cast<std::size_t>(category)],
                                 s.categoryCount[static_cast<std::size_t>(category)], parts_.random);
    const auto record = n < 0 ? std::nullopt : ReadQuestionRecord(s.gameSetPath, n);
    if (!record) {
        SettleWithoutQuestion();
        return;
    }
    s.currentQuestion = *record;
    ShowPanel(category);
}

void Trivia::ShuffleAnswerOrder() { answerOrder_ = ShuffledAnswerOrder(parts_.random); }

void Trivia::ShowPanel(int category) {
    GameState& s = parts_.state;
    QuestionPanel& panel = *parts_.window->questionPanel;
    for (int j = 0; j < 4; ++j) {
        panel.answerButtons[static_cast<std::size_t>(j)]->setEnabled(true);
        panel.answerButtons[static_cast<std::size_t>(j)]->show();
        panel.SetAnswerColor(j, palette::kWhite);
    }
    panel.okButton->hide();
    panel.SetBackground(palette::kTeal);
    panel.SetCaption(QStringLiteral("For ") + Amount(s.winMultiplier * s.lastWager) + QStringLiteral(" credits..."));
    panel.questionLabel->setText(FromGameText(s.currentQuestion.QuestionText()));
    if (s.currentQuestion.IsTrueFalse()) {
        panel.answerButtons[2]->hide();
        panel.answerButtons[3]->hide();
        shownAnswers_ = {"True", "False", "", ""};
    } else {
        for (int k = 1; k <= 4; ++k)
            shownAnswers_[static_cast<std::size_t>(answerOrder_[static_cast<std::size_t>(k - 1)] - '0')] =
                s.currentQuestion.Answer(k);
    }
    for (int row = 0; row < 4; ++row)
        panel.answerLabels[static_cast<std::size_t>(row)]->setText(FromGameText(shownAnswers_[static_cast<std::size_t>(row)]));
    panel.categoryLabel->setText(FromGameText(Trimmed(s.currentHeader.CategoryName(category))));
    panel.show();
    panel.raise();
}

void Trivia::AnswerClicked(int index) {
    GameState& s = parts_.state;
    QuestionPanel& panel = *parts_.window->questionPanel;
    for (QPushButton* button : panel.answerButtons) button->setEnabled(false);
    const bool right = IsRightAnswer(shownAnswers_[static_cast<std::size_t>(index)], s.currentQuestion.Answer(1));
    const AnswerSettlement settled = Settle(right);
    panel.SetAnswerColor(index, palette::kYellow);
    if (right) {
        panel.SetBackground(palette::kBlue);
        panel.SetCaption(QStringLiteral("You won ") + Amount(settled.shownAmount) + QStringLiteral(" credits!"));
        panel.okButton->show();
        panel.repaint();
        parts_.sounds.PlayWinSound(7);
        PayRightAnswer(settled.payout);
    } else {
        if (const int symbol = settled.payout.uncollects) s.collected[static_cast<std::size_t>(symbol)] = 0;
        panel.SetBackground(palette::kRed);
        panel.SetCaption(QStringLiteral("You didn't win ") + Amount(settled.shownAmount) + QStringLiteral(" credits!"));
        panel.okButton->show();
        panel.repaint();
        parts_.sounds.PlayLossSound();
        s.spinWager = 0;
    }
    parts_.accessibleBoard.AnswerSettled(right);
}

AnswerSettlement Trivia::Settle(bool right) const {
    const GameState& s = parts_.state;
    const QuestionedWin win{s.winClass, s.winMultiplier, s.spinWager, s.lastWager};
    return SettleAnswer(right, win, s.collected, s.bonusPool, parts_.menus.Hard() ? Difficulty::Hard : Difficulty::Easy);
}

void Trivia::PayRightAnswer(const Payout& payout) {
    GameState& s = parts_.state;
    s.credits = s.credits + payout.winnings;
    s.spinWager = 0;
    if (payout.collects != 0) s.collected[static_cast<std::size_t>(payout.collects)] = 1;
    if (!payout.bonus) return;
    // All six icons show their cross while the bonus is celebrated.
    parts_.board.DrawCategoryIcons();
    parts_.screen.FlushClient();
    parts_.handOver.payBonus(*payout.bonus);
}

void Trivia::SettleWithoutQuestion() {
    // The player loses nothing when the question cannot be read: the win is
    // settled as a right answer would settle it.
    const std::string file = std::filesystem::path(parts_.state.gameSetPath).filename().string();
    parts_.dialogs.Problem("The question could not be read from the game-set file " + file +
                                ". Your win is paid as if you had answered it right.",
                            "Question Not Available");
    PayRightAnswer(Settle(true).payout);
    parts_.handOver.setMenusEnabled(true);
    parts_.screen.RepaintWindow();
}

void Trivia::OkClicked() {
    parts_.handOver.setMenusEnabled(true);
    parts_.window->questionPanel->hide();
    parts_.screen.RepaintWindow();
}

bool Trivia::KeyDown(int keyCode) {
    QuestionPanel& panel = *parts_.window->questionPanel;
    if (panel.isHidden()) return false;
    if (keyCode >= Qt::Key_1 && keyCode <= Qt::Key_4) {
        QPushButton* button = panel.answerButtons[static_cast<std::size_t>(keyCode - Qt::Key_1)];
        if (!button->isHidden() && button->isEnabled()) AnswerClicked(keyCode - Qt::Key_1);
        return true;
    }
    if (keyCode == Qt::Key_Return) {
        if (!panel.okButton->isHidden()) OkClicked();
        return true;
    }
    return false;
}

void Trivia::GameMode(int index) {
    CheckOnly(parts_.menus.modeActions, index);
    if (index == 0)
        parts_.reels.BuildSlotOnlyReels();
    else
        parts_.reels.BuildTriviaReels();
    parts_.screen.RepaintWindow();
}

void Trivia::Difficulty(int index) { CheckOnly(parts_.menus.difficultyActions, index); }

void Trivia::OptionsMenuOpened() { parts_.menus.difficultyMenu->menuAction()->setEnabled(!parts_.menus.SlotOnly()); }

}  // namespace reelwit
