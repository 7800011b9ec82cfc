// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/accessible_board.h"

#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <utility>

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
    KeepRepeatsFromReaders();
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

void AccessibleBoard::KeepRepeatsFromReaders() {
    // The hints point at the bet and the lever, which say the same; each
    // answer's text is read with its button's number.
    const WindowControls& window = parts_.controls;
    KeepFromScreenReaders(window.betHintPicture);
    KeepFromScreenReaders(window.spinHintPicture);
    for (QLabel* label : window.questionPanel->answerLabels) KeepFromScreenReaders(label);
    MakeGroup(window.questionPanel);
    // The question is said with the panel's name; its text stays for review.
    MakeParagraph(window.questionPanel->questionLabel);
}

void AccessibleBoard::OrderTheFocus() {
    // Tab goes from the board to the bet, the lever, the answers and OK.
    const WindowControls& window = parts_.controls;
    QuestionPanel& panel = *window.questionPanel;
    QWidget* lever = window.leverKnob;
    QWidget* dome = window.betDome;
    for (QWidget* control : {lever, dome}) control->setFocusPolicy(Qt::TabFocus);
    // The board itself does nothing with the focus: the bet has it at start.
    window.view->setFocusPolicy(Qt::ClickFocus);
    dome->setFocus(Qt::OtherFocusReason);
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
    window.window->installEventFilter(this);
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
        const bool asking = !parts_.controls.questionPanel->isHidden() && !question_.empty();
        outcome.result = asking ? SpinResult::Question : SpinResult::Paid;
        outcome.amount = asking ? questionAmount_ : WinAmount();
        outcome.bonus = bonusPaid_;
    }
    texts_.payLine->SetText(QStringLiteral("Pay line: ") + Said(PayLineReading(outcome.payLine, Names())));
    texts_.win->SetText(QStringLiteral("Win: ") + Said(WinReading(outcome.result, outcome.amount)));
    if (outcome.result == SpinResult::Question)
        AskingStarted(Said(QuestionAnnouncement(outcome.payLine, Names(), question_)));
    else
        Say(SpinAnnouncement(outcome, Names()));
}

void AccessibleBoard::QuestionShown(const std::string& category, const std::string& question, float amount) {
    question_ = QuestionReading(category, question, amount);
    questionAmount_ = amount;
}

void AccessibleBoard::AnswerSettled(bool right, float amount) {
    if (!built_) return;
    QuestionPanel& panel = *parts_.controls.questionPanel;
    const SpinResult result = right ? SpinResult::Paid : SpinResult::Loss;
    texts_.win->SetText(QStringLiteral("Win: ") + Said(WinReading(result, amount)));
    // The judgement is read with OK, which takes the focus: an announcement
    // would be cut short by the focus moving.
    const QString judgement = Said(AnswerAnnouncement(right, amount, right ? bonusPaid_ : 0));
    lastSaid_ = judgement;
    question_.clear();
    panel.setAccessibleName(QStringLiteral("Trivia question"));
    panel.okButton->setAccessibleDescription(judgement);
    panel.okButton->setFocus(Qt::OtherFocusReason);
}

void AccessibleBoard::BetPlaced() {
    if (built_) Say(BetAnnouncement(parts_.bank.spinWager, parts_.bank.credits));
}

void AccessibleBoard::Borrowed(float loan) {
    if (built_) Say(LoanAnnouncement(loan, parts_.bank.credits));
}

void AccessibleBoard::GameSetOpened(const std::string& title) {
    gameSetTitle_ = title;
    if (built_) Say(GameSetAnnouncement(title, parts_.bank.credits));
}

void AccessibleBoard::GameLoaded(const std::string& name) {
    if (built_) Say(LoadAnnouncement(name, parts_.bank.credits));
}

void AccessibleBoard::GameSaved(int slot) {
    if (built_) Say(SaveAnnouncement(slot));
}

void AccessibleBoard::AutoSpinSwitched(bool on) {
    if (!built_) return;
    const bool spinning = parts_.display.menusEnabled == 0 && parts_.controls.questionPanel->isHidden();
    Say(on ? "Auto Spin on" : spinning ? "Auto Spin off: this spin is the last" : "Auto Spin off");
}

void AccessibleBoard::KeyRefused(const QString& why) {
    if (built_) Say(why.toStdString());
}

void AccessibleBoard::Say(const std::string& text) {
    lastSaid_ = Said(text);
    // While a dialog holds the window (Save, Load), the sentence waits for the
    // window to be active again: a reader would cut it short as it speaks
    // the window that came back.
    if (parts_.controls.window->isVisible() && !parts_.controls.window->isActiveWindow()) {
        waiting_ = lastSaid_;
        return;
    }
    // Said now, it need not be said again when the window comes back.
    if (waiting_ == lastSaid_) waiting_.clear();
    texts_.news->Announce(lastSaid_);
}

QString AccessibleBoard::LastAnnouncement() const { return lastSaid_; }

QString AccessibleBoard::PanelReading() const { return parts_.controls.questionPanel->accessibleName(); }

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
    QuestionPanel* panel = parts_.controls.questionPanel;
    if (watched == panel && !event->spontaneous() &&
        (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
        const bool shown = event->type() == QEvent::Show;
        ReportShown(panel, shown);
        // The lever takes the focus back when the question closes.
        if (!shown) {
            panel->okButton->setAccessibleDescription(QString());
            parts_.controls.leverKnob->setFocus(Qt::OtherFocusReason);
        }
    }
    // Once the window is first on the screen, the game-set and the credits are
    // said; when it comes back from a dialog, what waited for it.
    if (watched == parts_.controls.window && event->type() == QEvent::WindowActivate) {
        if (!greeted_ && !gameSetTitle_.empty())
            waiting_ = Said(GameSetAnnouncement(gameSetTitle_, parts_.bank.credits));
        greeted_ = true;
        if (!waiting_.isEmpty())
            QMetaObject::invokeMethod(this, [this] {
                const QString text = std::exchange(waiting_, QString());
                if (!text.isEmpty()) texts_.news->Announce(text);
            }, Qt::QueuedConnection);
    }
    return false;
}

void AccessibleBoard::AskingStarted(const QString& reading) {
    // Keyboard focus follows the question: its first answer now, OK once it
    // is judged, the lever when it closes. Keys reach the game wherever it is.
    // The panel's name is the question: a reader says it as the focus moves
    // in, before the answer, and nothing cuts it short.
    QuestionPanel& panel = *parts_.controls.questionPanel;
    panel.setAccessibleName(reading);
    panel.questionLabel->setAccessibleName(panel.questionLabel->text().trimmed());
    lastSaid_ = reading;
    for (std::size_t row = 0; row < 4; ++row)
        panel.answerButtons[row]->setAccessibleName(QString::number(row + 1) + QStringLiteral(": ") +
                                               panel.answerLabels[row]->text().trimmed());
    panel.answerButtons[0]->setFocus(Qt::OtherFocusReason);
}

}  // namespace reelwit
