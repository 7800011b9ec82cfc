#include "board/accessible_board.h"

#include <QEvent>

#include "board/core/display_state.h"
#include "gameset/core/open_game_set.h"
#include "platform/core/number_text.h"
#include "platform/core/picture_format.h"
#include "platform/game_text.h"
#include "slot/core/bank.h"
#include "slot/core/reel_state.h"
#include "ui/accessibility.h"
#include "ui/menus.h"
#include "ui/question_panel.h"
#include "ui/window_controls.h"

namespace reelwit {
namespace {

QString Said(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

void AccessibleBoard::Build() {
    InstallAccessibility();
    NameControls();
    OrderTheFocus();
    PlaceTexts();
    built_ = true;
    const Bank& bank = parts_.bank;
    MoneyShown(bank.credits, bank.spinWager, bank.bonusPool);
    BetUnitShown(bank.betUnitLabel);
    CollectedShown(bank.collected);
    texts_.payLine->SetText(QStringLiteral("Pay line: no spin yet"));
    texts_.win->SetText(QStringLiteral("Win: none"));
}

void AccessibleBoard::NameControls() {
    const WindowControls& window = parts_.controls;
    window.view->setAccessibleName(QStringLiteral("Slot machine"));
    QWidget* lever = window.leverKnob;
    QWidget* dome = window.betDome;
    lever->setAccessibleName(QStringLiteral("Spin the wheels"));
    lever->setAccessibleDescription(QStringLiteral("Key: Enter"));
    dome->setAccessibleName(QStringLiteral("Place a bet"));
    window.bonusLight->setAccessibleName(QStringLiteral("Bonus light"));
    window.betHintPicture->setAccessibleName(QStringLiteral("Click Here to Place a Bet"));
    window.spinHintPicture->setAccessibleName(QStringLiteral("Click Here to Spin the Wheels"));
    window.titlePicture->setAccessibleName(QStringLiteral("Reelwit"));

    window.questionPanel->setAccessibleName(QStringLiteral("Trivia question"));
    window.questionPanel->okButton->setAccessibleName(QStringLiteral("OK"));
}

void AccessibleBoard::OrderTheFocus() {
    // Tab goes from the board to the bet, the lever, the answers and OK.
    const WindowControls& window = parts_.controls;
    QuestionPanel& panel = *window.questionPanel;
    QWidget* lever = window.leverKnob;
    QWidget* dome = window.betDome;
    for (QWidget* control : {lever, dome}) control->setFocusPolicy(Qt::TabFocus);
    QWidget::setTabOrder(window.view, dome);
    QWidget::setTabOrder(dome, lever);
    QWidget* previous = lever;
    for (QPushButton* button : panel.answerButtons) {
        button->setFocusPolicy(Qt::TabFocus);
        QWidget::setTabOrder(previous, button);
        previous = button;
    }
    panel.okButton->setFocusPolicy(Qt::TabFocus);
    QWidget::setTabOrder(previous, panel.okButton);
    panel.installEventFilter(this);
}

void AccessibleBoard::PlaceTexts() {
    // Each text stands over what it reads; the announcement under the wheels.
    QWidget* board = parts_.controls.view;
    texts_ = Texts{
        new SpokenText(board, {89, 52, 116, 21}),
        new SpokenText(board, {265, 52, 68, 21}),
        new SpokenText(board, {450, 211, 100, 21}),
        new SpokenText(board, {350, 2, 100, 20}),
        new SpokenText(board, {37, 83, 294, 132}),
        new SpokenText(board, {36, 280, 300, 130}),
        new SpokenText(board, {464, 240, 72, 112}),
        new SpokenText(board, {37, 216, 294, 22}, QAccessible::Notification),
    };
}

void AccessibleBoard::MoneyShown(float credits, float wager, float pool) {
    if (!built_) return;
    texts_.credits->SetText(QStringLiteral("Credits: ") + Said(CreditsReading(credits)));
    texts_.wager->SetText(QStringLiteral("Wager: ") + Said(WagerReading(wager)));
    texts_.pool->SetText(QStringLiteral("Bonus pool: ") + Said(PoolReading(pool)));
}

void AccessibleBoard::BetUnitShown(const std::string& label) {
    if (!built_) return;
    parts_.controls.betDome->setAccessibleDescription(QStringLiteral("Adds ") + QString::fromStdString(label) +
                                                      QStringLiteral(" to the wager. Key: B"));
}

void AccessibleBoard::CollectedShown(const std::array<std::int16_t, 7>& collected) {
    if (!built_) return;
    texts_.collected->SetText(QStringLiteral("Collected: ") + Said(CollectedReading(collected, Names())));
}

void AccessibleBoard::SpinCounterShown(std::int32_t count, const QString& text) {
    if (!built_) return;
    texts_.spins->SetText(text);
    if (count == spinSeen_) return;
    spinSeen_ = count;
    bonusPaid_ = 0;
    const bool spinning = parts_.display.menusEnabled == 0;
    texts_.payLine->SetText(spinning ? QStringLiteral("Pay line: the wheels are spinning")
                                     : QStringLiteral("Pay line: no spin yet"));
    texts_.win->SetText(QStringLiteral("Win: none"));
}

void AccessibleBoard::SpinSettled() {
    if (!built_) return;
    const ReelState& reels = parts_.reels;
    SpinOutcome outcome;
    outcome.payLine = PayLineSymbols();
    if (reels.winMultiplier > 0) {
        outcome.result = parts_.controls.questionPanel->isHidden() ? SpinResult::Paid : SpinResult::Question;
        outcome.amount = WinAmount();
        outcome.bonus = bonusPaid_;
    }
    texts_.payLine->SetText(QStringLiteral("Pay line: ") + Said(PayLineReading(outcome.payLine, Names())));
    texts_.win->SetText(reels.winMultiplier > 0
                            ? QStringLiteral("Win: ") + QString::fromStdString(FormatGrouped(WinAmount())) +
                                  QStringLiteral(" credits")
                            : QStringLiteral("Win: none"));
    texts_.news->Announce(Said(SpinAnnouncement(outcome, Names())));
    if (outcome.result == SpinResult::Question) AskingStarted();
}

void AccessibleBoard::AnswerSettled(bool right) {
    if (!built_) return;
    texts_.news->Announce(Said(AnswerAnnouncement(right, WinAmount(), right ? bonusPaid_ : 0)));
    parts_.controls.questionPanel->okButton->setFocus(Qt::OtherFocusReason);
}

QString AccessibleBoard::LastAnnouncement() const { return built_ ? texts_.news->Text() : QString(); }

CategoryNames AccessibleBoard::Names() const {
    CategoryNames names;
    for (int c = 0; c < 6; ++c)
        names[static_cast<std::size_t>(c)] =
            Win1252ToUtf8(Trimmed(parts_.gameSet.header.CategoryName(c)));
    return names;
}

std::array<int, 3> AccessibleBoard::PayLineSymbols() const {
    const ReelState& reels = parts_.reels;
    const auto& rightStrip = parts_.menus.SlotOnly() ? reels.stripA : reels.stripB;
    return {reels.stripA[static_cast<std::size_t>(reels.plan.stopSymbols[0])],
            reels.stripA[static_cast<std::size_t>(reels.plan.stopSymbols[1])],
            rightStrip[static_cast<std::size_t>(reels.plan.stopSymbols[2])]};
}

float AccessibleBoard::WinAmount() const { return parts_.reels.winMultiplier * parts_.bank.lastWager; }

void AccessibleBoard::BonusPaid(float amount) { bonusPaid_ = amount; }

bool AccessibleBoard::eventFilter(QObject* watched, QEvent* event) {
    // The lever takes the focus back when the question closes.
    if (event->type() == QEvent::Hide && !event->spontaneous() && watched == parts_.controls.questionPanel)
        parts_.controls.leverKnob->setFocus(Qt::OtherFocusReason);
    return false;
}

void AccessibleBoard::AskingStarted() {
    // Keyboard focus follows the question: its first answer now, OK once it
    // is judged, the lever when it closes. Keys reach the game wherever it is.
    QuestionPanel& panel = *parts_.controls.questionPanel;
    for (std::size_t row = 0; row < 4; ++row)
        panel.answerButtons[row]->setAccessibleName(QString::number(row + 1) + QStringLiteral(": ") +
                                               panel.answerLabels[row]->text().trimmed());
    panel.answerButtons[0]->setFocus(Qt::OtherFocusReason);
}

}  // namespace reelwit
