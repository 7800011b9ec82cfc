// SPDX-License-Identifier: GPL-3.0-or-later
#include "slot/spin.h"

#include <QLabel>
#include <Qt>

#include "assets/graphics.h"
#include "banner/banner.h"
#include "board/accessible_board.h"
#include "board/board.h"
#include "board/core/display_state.h"
#include "platform/client_screen.h"
#include "platform/core/clock.h"
#include "platform/core/dialogs.h"
#include "platform/core/event_pump.h"
#include "platform/core/frame_pacer.h"
#include "platform/core/palette.h"
#include "platform/core/random_source.h"
#include "platform/surface.h"
#include "slot/core/bank.h"
#include "slot/core/reel_plan.h"
#include "slot/core/reel_state.h"
#include "slot/core/settlement.h"
#include "slot/core/win_rules.h"
#include "sound/game_sounds.h"
#include "ui/core/option_settings.h"
#include "ui/menus.h"
#include "ui/question_panel.h"
#include "ui/window_controls.h"

namespace reelwit {
namespace {

// One entry of the bet amount menu: the unit staked per bet, its label and its palette colour.
struct BetChoice {
    float unit;
    const char* label;
    std::int16_t color;
};
// BetAmount picks by menu position: index 0 is $5, 1 is $2 and 2 is $1.
constexpr BetChoice kBetChoices[3] = {{5, "$5", palette::kBlue}, {2, "$2", palette::kRed}, {1, "$1", palette::kYellow}};
// Loan sizes for Borrow, by menu position 0 to 4.
constexpr float kLoans[5] = {1000, 500, 250, 100, 50};
// The pacing step of each of the 60 light flashes in PlayCelebration.
constexpr std::uint32_t kCelebrationStep = 45;

// StakeOf and Apply move the same three bank fields into and out of the Stake that TakeBet and
// TakeSpinWager work on.
Stake StakeOf(const Bank& bank) { return {bank.credits, bank.spinWager, bank.bonusPool}; }

void Apply(const Stake& stake, Bank& bank) {
    bank.credits = stake.credits;
    bank.spinWager = stake.wager;
    bank.bonusPool = stake.pool;
}

}  // namespace

// When the game is busy the refusal is announced, yet RequestSpin is still called; it returns at
// once because menusEnabled is not 1.
void Spin::KeyDown(int& keyCode) {
    if (keyCode == Qt::Key_Return) {
        keyCode = 0;
        if (parts_.display.menusEnabled != 1) parts_.accessibleBoard.KeyRefused(Busy());
        RequestSpin();
    } else if (keyCode == Qt::Key_B) {
        PlaceBet();
    } else if (keyCode == Qt::Key_Escape) {
        StopAutoSpin();
    }
}

QString Spin::Busy() const {
    return parts_.controls.questionPanel->isHidden() ? QStringLiteral("The wheels are still turning")
                                                     : QStringLiteral("A question is open");
}

void Spin::PlaceBet() {
    Bank& bank = parts_.bank;
    DisplayState& display = parts_.display;
    // menusEnabled is 0 from the start of a spin until EvaluateSpin settles it, and it stays 0
    // while a question is open.
    if (display.menusEnabled != 1) {
        parts_.accessibleBoard.KeyRefused(Busy() + QStringLiteral(": no bets now"));
        return;
    }
    const Bet bet = TakeBet(StakeOf(bank), bank.betUnit, bank.maxWager);
    // A refused bet shows a dialog and leaves the bank unchanged.
    if (bet.refusal) {
        ShowRefusal(*bet.refusal);
        return;
    }
    parts_.sounds.PlayBetSound();
    Apply(bet.after, bank);
    parts_.board.DrawLedNumbers();
    parts_.screen.ShowClient();
    parts_.accessibleBoard.BetPlaced();
    // The spin starts only after the new stake is written to the bank, so RunOneSpin sees it.
    if (bet.startsSpin) RequestSpin();
}

void Spin::ShowRefusal(WagerRefusal refusal) {
    const Notice notice = NoticeOf(refusal);
    parts_.dialogs.Exclamation(notice.text, notice.title);
}

// Each RunOneSpin that returns true starts the next spin of an Auto Spin run; an ending screen
// stops the run too.
void Spin::RequestSpin() {
    // A request while a spin or a question is under way changes nothing.
    if (parts_.display.menusEnabled != 1) return;
    // An automatic run is a loop, not a chain of nested calls.
    while (RunOneSpin() && !parts_.screen.Ending()) {
    }
    // However the spinning stopped, the banner scrolls on.
    if (!parts_.screen.Ending()) parts_.banner.ResumeIfOn();
}

bool Spin::RunOneSpin() {
    Bank& bank = parts_.bank;
    ReelState& reels = parts_.reels;
    DisplayState& display = parts_.display;
    if (display.menusEnabled != 1) return false;
    // TakeSpinWager may refuse; when it reports a repeated wager, its stake is written to the bank
    // and the LEDs are redrawn before the wheels move.
    const SpinWager wager = TakeSpinWager(StakeOf(bank), bank.lastWager);
    if (wager.refusal) {
        ShowRefusal(*wager.refusal);
        return false;
    }
    if (wager.repeated) {
        Apply(wager.after, bank);
        parts_.board.DrawLedNumbers();
    }
    // From here every bet or spin request is refused until EvaluateSpin enables the menus again.
    SetMenusEnabled(false);
    bank.lastWager = bank.spinWager;
    parts_.banner.BlankBanner();

    parts_.random.Randomize();
    ++reels.spinCount;
    // The random source is reseeded, and the new stops are planned from the wheels' current
    // positions.
    reels.plan = PlanReels(reels.wheelLeft, reels.wheelTop, parts_.random);
    // The old counter is covered with a plain patch of the board before the new one is drawn.
    QImage& client = parts_.screen.Client();
    // Copies the 100 by 20 patch at (450, 90) of the client over the counter at (350, 2).
    BlockCopy(client, 350, 2, 100, 20, client, 450, 90);
    parts_.board.DrawSpinCounter();
    parts_.screen.FlushClient();

    AnimateSpin();
    if (parts_.screen.Ending()) return false;
    // In Slot and Trivia the third wheel has no wild, so classes 0 and 7 cannot occur and only
    // rows 1 to 6 are cleared.
    if (parts_.menus.SlotOnly())
        parts_.board.DrawPayoffDigits(0, 7, 0);
    else
        parts_.board.DrawPayoffDigits(1, 6, 0);
    // The loss sound holds the game: the cleared column shows before it.
    parts_.screen.FlushClient();
    EvaluateSpin();
    if (parts_.screen.Ending()) return false;
    parts_.accessibleBoard.SpinSettled();

    // The hints go away once, when the spin count reaches 3.
    if (reels.spinCount == 3) {
        parts_.menus.quickHelpAction->setChecked(false);
        parts_.controls.betHintPicture->hide();
        parts_.controls.spinHintPicture->hide();
    }
    // Any win stops an Auto Spin run, since only a zero multiplier asks for another spin.
    return parts_.menus.AutoSpin() && reels.winMultiplier == 0;
}

// Every wait of this pacer ends early once the screen is ending.
FramePacer Spin::Pacer() {
    return FramePacer(parts_.clock, parts_.pump, [this] { return parts_.screen.Ending(); });
}

void Spin::AnimateSpin() {
    QImage& client = parts_.screen.Client();
    const Graphics& g = parts_.graphics;
    const auto delay = static_cast<std::uint32_t>(parts_.options.spinDelay);
    FramePacer pacer = Pacer();

    // The lever is pulled down in eight steps; the player's input waits meanwhile.
    pacer.Start(delay);
    // Step k draws handle[1] at row 113 + 15k and handle[0] 15 rows lower: k = 1 puts them at 128
    // and 143, and k = 8 at 233 and 248.
    for (int k = 1; k <= 8; ++k) {
        pacer.WaitHoldingInput();
        BlockCopy(client, 345, 113 + 15 * k, 101, 70, g.handle[1], 0, 0);
        BlockCopy(client, 345, 128 + 15 * k, 101, 70, g.handle[0], 0, 0);
        parts_.screen.FlushClient();
    }
    if (parts_.screen.Ending()) return;

    pacer.Start(delay);
    parts_.sounds.PlayTickSound();
    pacer.PlayFrames(kShownFrames, [this](int f) { ShowFrame(f); });
}

void Spin::ShowFrame(int f) {
    ReelState& reels = parts_.reels;
    QImage& client = parts_.screen.Client();
    const Graphics& g = parts_.graphics;
    // The lever springs back over the first nine frames.
    if (f <= 8) BlockCopy(client, 345, 248 - 15 * f, 101, 90, g.handle[0], 0, 0);
    for (int w = kFirstWheel; w <= kLastWheel; ++w) {
        // Only in Slot and Trivia does the last wheel use the picture built from stripB, matching
        // the strip that EvaluateSpin reads for it.
        const QImage& strip = (w == kLastWheel && !parts_.menus.SlotOnly()) ? g.thirdWheel : g.slotWheel;
        const WheelFrame& frame = reels.Frame(w, f);
        // Each wheel shows 132 rows of its strip picture from frame.offset; the picture layout
        // keeps every offset up to 1847 in one block.
        BlockCopy(client, frame.x, frame.y, 64, 132, strip, 0, frame.offset);
        // The pay line is drawn again after each wheel, since the wheel copy covers it.
        parts_.board.DrawPayLine();
        parts_.sounds.PlayTickSound();
    }
    // The stop sound plays on the frames where wheels 3, 4 and 5, the ones EvaluateSpin reads,
    // come to rest.
    if (f == StopFrame(3) || f == StopFrame(4) || f == StopFrame(5)) parts_.sounds.PlayStopSound();
    parts_.screen.FlushClient();
}

void Spin::EvaluateSpin() {
    Bank& bank = parts_.bank;
    ReelState& reels = parts_.reels;
    const GameMode mode = parts_.menus.SlotOnly() ? GameMode::SlotOnly : GameMode::SlotAndTrivia;
    const auto symbol = [&reels](const StripSymbols& strip, int wheel) {
        return strip[static_cast<std::size_t>(reels.plan.StopSymbol(wheel))];
    };
    // The left and middle symbols come from stripA; the right one comes from stripB in Slot and
    // Trivia, as in ShowFrame.
    const auto win = WinClassOf(symbol(reels.stripA, 3), symbol(reels.stripA, 4),
                                symbol(mode == GameMode::SlotOnly ? reels.stripA : reels.stripB, 5), mode);
    const SpinSettlement settled =
        SettleSpin(win, reels.payTable, mode, bank.spinWager, bank.collected, bank.bonusPool);
    // With no win the old winClass stays, and it is not drawn, because a loss returns first.
    if (settled.winClass) reels.winClass = static_cast<std::int16_t>(*settled.winClass);
    reels.winMultiplier = static_cast<std::int16_t>(settled.multiplier);
    // A loss ends here: the menus come back and the wager is dropped without any payoff being
    // shown.
    if (settled.end == SpinEnd::Loss) {
        parts_.sounds.PlayLossSound();
        SetMenusEnabled(true);
        bank.spinWager = 0;
        return;
    }
    parts_.board.DrawPayoffDigits(reels.winClass, reels.winClass, bank.spinWager);
    parts_.screen.FlushClient();
    // The wager is kept before spinWager is zeroed, for the payment shown at the end.
    const float wager = bank.spinWager;
    // The top prize flashes the light instead of playing a win sound.
    if (settled.end == SpinEnd::TopPrize)
        PlayCelebration();
    else
        parts_.sounds.PlayWinSound(reels.winClass);
    // For a question the menus stay disabled and the wager stays staked; askQuestion takes over
    // from here.
    if (settled.end == SpinEnd::Question) {
        parts_.askQuestion(settled.questionCategory);
        return;
    }
    const Payout& payout = settled.payout;
    if (payout.collects != 0) {
        // The mark is set before PayBonus, which clears marks 1 to 6 in this same call when a
        // bonus is paid.
        bank.collected[static_cast<std::size_t>(payout.collects)] = 1;
        // The new cross shows at once, before a bonus celebration holds the game.
        parts_.screen.RepaintWindow();
        parts_.screen.FlushClient();
    }
    SetMenusEnabled(true);
    // Winnings are credited first; PayBonus adds any bonus on top.
    bank.credits = AddMoney(bank.credits, payout.winnings);
    bank.spinWager = 0;
    if (payout.bonus) PayBonus(*payout.bonus);
    ShowPayment(wager);
}

void Spin::PayBonus(float bonus) {
    Bank& bank = parts_.bank;
    // The light flashes before the bonus is announced and credited.
    PlayCelebration();
    parts_.accessibleBoard.BonusPaid(bonus);
    bank.credits = AddMoney(bank.credits, bonus);
    bank.bonusPool = kPoolStart;
    // Only marks 1 to 6 are cleared; index 0 is left as it is.
    for (int k = 1; k <= 6; ++k) bank.collected[static_cast<std::size_t>(k)] = 0;
}

// Takes the saved wager, because bank.spinWager is already 0 here.
void Spin::ShowPayment(float wager) {
    // The player sees what was paid at once; the winning row keeps its amount.
    ReelState& reels = parts_.reels;
    parts_.board.DrawLedNumbers();
    parts_.board.DrawPayoffDigits(reels.winClass, reels.winClass, wager);
    parts_.board.DrawCategoryIcons();
    parts_.screen.ShowClient();
}

void Spin::PlayCelebration() {
    FramePacer pacer = Pacer();
    pacer.Start(kCelebrationStep);
    // Over the sixty steps the bonus sound plays at steps 0, 12, 24, 36 and 48, and the light
    // shows picture 2 on even steps and 1 on odd ones; it ends on picture 0 even when the screen
    // is ending.
    for (int n = 0; n < 60 && !parts_.screen.Ending(); ++n) {
        pacer.WaitHoldingInput();
        if (n % 12 == 0) parts_.sounds.PlayBonusSound();
        ShowLight((n + 1) % 2 == 1 ? 2 : 1);
    }
    ShowLight(0);
}

void Spin::ShowLight(int picture) {
    QLabel* light = parts_.controls.bonusLight;
    light->setPixmap(QPixmap::fromImage(parts_.graphics.Light(picture)));
    // repaint paints at once, so the light changes while the celebration loop is still waiting.
    light->repaint();
}

// The four top menus and menusEnabled change together; menusEnabled is the flag that KeyDown,
// PlaceBet and RunOneSpin check.
void Spin::SetMenusEnabled(bool enabled) {
    const Menus& m = parts_.menus;
    for (QMenu* menu : {m.fileMenu, m.optionsMenu, m.bankMenu, m.helpMenu}) menu->menuAction()->setEnabled(enabled);
    parts_.display.menusEnabled = enabled ? 1 : 0;
}

void Spin::BetAmount(int index) {
    // The chosen index's menu action is passed to CheckOnly; the repaint then shows the new unit.
    CheckOnly(parts_.menus.betAmountActions, index);
    const BetChoice& choice = kBetChoices[index];
    parts_.bank.betUnit = choice.unit;
    parts_.bank.betUnitLabel = choice.label;
    parts_.bank.betUnitColor = choice.color;
    parts_.screen.RepaintWindow();
}

void Spin::Borrow(int index) {
    // The loan is credited at once and announced after the LEDs show it.
    parts_.bank.credits = AddMoney(parts_.bank.credits, kLoans[index]);
    parts_.board.DrawLedNumbers();
    parts_.screen.ShowClient();
    parts_.accessibleBoard.Borrowed(kLoans[index]);
}

void Spin::AutoSpinCommand() {
    QAction* autoSpin = parts_.menus.autoSpinAction;
    // Flips the checked state and announces the new one; RunOneSpin reads it after each spin.
    autoSpin->setChecked(!autoSpin->isChecked());
    parts_.accessibleBoard.AutoSpinSwitched(autoSpin->isChecked());
}

void Spin::StopAutoSpin() {
    // Only switches Auto Spin off; the spin under way still finishes, and at its end it finds Auto
    // Spin off.
    if (parts_.menus.autoSpinAction->isChecked()) AutoSpinCommand();
}

}  // namespace reelwit
