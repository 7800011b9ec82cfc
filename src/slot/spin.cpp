#include "slot/spin.h"

#include "app/game.h"
#include "app/reelwit_window.h"
#include "platform/core/clock.h"
#include "platform/core/dialogs.h"
#include "platform/core/event_pump.h"
#include "platform/core/random_source.h"
#include "platform/surface.h"
#include "slot/core/reel_plan.h"
#include "slot/core/win_rules.h"

namespace reelwit {
namespace {

constexpr const char* kWagerNotAllowed = "Wager Not Allowed";

struct BetChoice {
    float unit;
    const char* label;
    std::int16_t color;
};
constexpr BetChoice kBetChoices[3] = {{5, "$5", 9}, {2, "$2", 12}, {1, "$1", 14}};
constexpr float kLoans[5] = {1000, 500, 250, 100, 50};
constexpr std::uint32_t kCelebrationStep = 45;

// A tenth of the wager feeds the bonus pool; the sum is formed in double precision.
float FedPool(float pool, float wager) { return static_cast<float>(static_cast<double>(pool) + 0.1 * wager); }

}  // namespace

void Spin::ClickArea(int index) {
    if (index == 0)
        RequestSpin();
    else
        PlaceBet();
}

void Spin::KeyDown(int& keyCode) {
    if (keyCode == 13) {
        keyCode = 0;
        RequestSpin();
    } else if (keyCode == 66) {
        PlaceBet();
    }
}

void Spin::PlaceBet() {
    GameState& s = game_.state;
    if (s.menusEnabled != 1) return;
    if (s.credits < s.betUnit) {
        game_.dialogs().Exclamation("You cannot wager more credits than you have!", kWagerNotAllowed);
        return;
    }
    if (s.spinWager + s.betUnit > s.maxWager) {
        game_.dialogs().Exclamation("The maximum wager per spin is $50.", kWagerNotAllowed);
        return;
    }
    game_.sounds.PlayBetSound();
    s.spinWager = s.spinWager + s.betUnit;
    s.credits = s.credits - s.betUnit;
    s.bonusPool = FedPool(s.bonusPool, s.betUnit);
    game_.board.DrawLedNumbers();
    game_.ShowClient();
    if (s.spinWager == s.maxWager) RequestSpin();
}

void Spin::RequestSpin() {
    // An automatic run is a loop, not a chain of nested calls.
    while (RunOneSpin() && !game_.Ending()) {
    }
}

bool Spin::RunOneSpin() {
    GameState& s = game_.state;
    if (s.menusEnabled != 1) return false;
    if (s.spinWager <= 0) {
        if (s.lastWager <= 0) {
            game_.dialogs().Exclamation("Place a bet before spinning!", "No Wager Placed");
            return false;
        }
        if (s.credits < s.lastWager) {
            game_.dialogs().Exclamation(
                "Your last wager is more than your available credits!  You need to borrow more credits or place a new "
                "wager.",
                "Invalid Wager");
            return false;
        }
        s.spinWager = s.lastWager;
        s.credits = s.credits - s.lastWager;
        s.bonusPool = FedPool(s.bonusPool, s.lastWager);
        game_.board.DrawLedNumbers();
    }
    SetMenusEnabled(false);
    s.lastWager = s.spinWager;
    game_.banner.BlankBanner();

    game_.random().Randomize();
    ++s.spinCount;
    PlanReels(s, game_.random());
    // The old counter is covered with a plain patch of the board before the new one is drawn.
    QImage& client = game_.Client();
    BlockCopy(client, 350, 2, 100, 20, client, 450, 90);
    game_.board.DrawSpinCounter();
    game_.FlushClient();

    AnimateSpin();
    if (game_.Ending()) return false;
    if (game_.menus.SlotOnly())
        game_.board.DrawPayoffDigits(0, 7, 0);
    else
        game_.board.DrawPayoffDigits(1, 6, 0);
    EvaluateSpin();
    if (game_.Ending()) return false;
    game_.accessibleBoard.SpinSettled();

    if (s.spinCount == 3) {
        game_.menus.mnuQuickHelp->setChecked(false);
        game_.window->imgBet->hide();
        game_.window->imgSpin->hide();
    }
    if (game_.menus.AutoSpin() && s.winMultiplier == 0) return true;
    if (game_.menus.BannerOn()) game_.window->timer1->start();
    return false;
}

void Spin::WaitUntilAfter(std::uint32_t& t, std::uint32_t delay) {
    Clock& clock = game_.clock();
    for (std::uint32_t now = clock.TickCount(); now - t <= delay && !game_.Ending(); now = clock.TickCount())
        clock.Sleep(t + delay + 1 - now);
    t = clock.TickCount();
}

void Spin::AnimateSpin() {
    GameState& s = game_.state;
    QImage& client = game_.Client();
    const Graphics& g = game_.graphics;
    const auto delay = static_cast<std::uint32_t>(s.spinDelay);
    Clock& clock = game_.clock();

    // The lever is pulled down in eight steps; nothing else is handled meanwhile.
    std::uint32_t t = clock.TickCount();
    for (int k = 1; k <= 8; ++k) {
        WaitUntilAfter(t, delay);
        BlockCopy(client, 345, 113 + 15 * k, 101, 70, g.handle[1], 0, 0);
        BlockCopy(client, 345, 128 + 15 * k, 101, 70, g.handle[0], 0, 0);
        game_.FlushClient();
    }
    if (game_.Ending()) return;

    t = clock.TickCount();
    game_.sounds.PlayTickSound();
    for (int f = 0; f < kShownFrames;) {
        const std::uint32_t now = clock.TickCount();
        if (now - t > delay) {
            t = now;
            ShowFrame(f++);
        }
        game_.pump().PumpOnce();
        if (game_.Ending()) return;
        // Sleep until the next frame is due instead of polling the clock.
        const std::uint32_t later = clock.TickCount();
        if (f < kShownFrames && later - t <= delay) clock.Sleep(t + delay + 1 - later);
    }
}

void Spin::ShowFrame(int f) {
    GameState& s = game_.state;
    QImage& client = game_.Client();
    const Graphics& g = game_.graphics;
    // The lever springs back over the first nine frames.
    if (f <= 8) BlockCopy(client, 345, 248 - 15 * f, 101, 90, g.handle[0], 0, 0);
    for (int w = kFirstWheel; w <= kLastWheel; ++w) {
        const QImage& strip = (w == kLastWheel && !game_.menus.SlotOnly()) ? g.thirdWheel : g.slotWheel;
        const WheelFrame& frame = s.Frame(w, f);
        BlockCopy(client, frame.x, frame.y, 64, 132, strip, 0, frame.offset);
        game_.board.DrawPayLine();
        game_.sounds.PlayTickSound();
    }
    if (f == StopFrame(3) || f == StopFrame(4) || f == StopFrame(5)) game_.sounds.PlayStopSound();
    game_.FlushClient();
}

void Spin::EvaluateSpin() {
    GameState& s = game_.state;
    const bool slotOnly = game_.menus.SlotOnly();
    const int left = s.stripA[static_cast<std::size_t>(s.StopSymbol(3))];
    const int middle = s.stripA[static_cast<std::size_t>(s.StopSymbol(4))];
    const int right = (slotOnly ? s.stripA : s.stripB)[static_cast<std::size_t>(s.StopSymbol(5))];
    s.winMultiplier = 0;
    if (const auto win = WinClassOf(left, middle, right, slotOnly ? GameMode::SlotOnly : GameMode::SlotAndTrivia)) {
        s.winClass = static_cast<std::int16_t>(*win);
        s.winMultiplier = s.payTable[static_cast<std::size_t>(*win)];
    }
    if (s.winMultiplier <= 0) {
        game_.sounds.PlayLossSound();
        SetMenusEnabled(true);
        s.spinWager = 0;
        return;
    }
    game_.board.DrawPayoffDigits(s.winClass, s.winClass, s.spinWager);
    game_.FlushClient();
    const float wager = s.spinWager;
    if (s.winClass == 0) {
        PlayCelebration();
        SetMenusEnabled(true);
        s.credits = s.credits + s.winMultiplier * s.spinWager;
        s.spinWager = 0;
        ShowPayment(wager);
        return;
    }
    game_.sounds.PlayWinSound(s.winClass);
    if (!slotOnly) {
        game_.trivia.AskQuestion(s.winClass - 1);
        return;
    }
    if (s.winClass <= 6) {
        s.collected[static_cast<std::size_t>(s.winClass)] = 1;
        game_.RepaintWindow();
    }
    SetMenusEnabled(true);
    s.credits = s.credits + s.winMultiplier * s.spinWager;
    s.spinWager = 0;
    PayBonusIfComplete();
    ShowPayment(wager);
}

bool Spin::PayBonusIfComplete() {
    GameState& s = game_.state;
    for (int k = 1; k <= 6; ++k)
        if (s.collected[static_cast<std::size_t>(k)] != 1) return false;
    PlayCelebration();
    s.credits = s.credits + s.bonusPool;
    s.bonusPool = 100;
    for (int k = 1; k <= 6; ++k) s.collected[static_cast<std::size_t>(k)] = 0;
    return true;
}

void Spin::ShowPayment(float wager) {
    // The player sees what was paid at once; the winning row keeps its amount.
    GameState& s = game_.state;
    game_.board.DrawLedNumbers();
    game_.board.DrawPayoffDigits(s.winClass, s.winClass, wager);
    game_.board.DrawCategoryIcons();
    game_.ShowClient();
}

void Spin::PlayCelebration() {
    std::uint32_t t = game_.clock().TickCount();
    for (int n = 0; n < 60 && !game_.Ending(); ++n) {
        WaitUntilAfter(t, kCelebrationStep);
        if (n % 12 == 0) game_.sounds.PlayBonusSound();
        ShowLight((n + 1) % 2 == 1 ? 2 : 1);
    }
    ShowLight(0);
}

void Spin::ShowLight(int picture) {
    QLabel* light = game_.window->image1;
    light->setPixmap(QPixmap::fromImage(game_.graphics.lights[static_cast<std::size_t>(picture)]));
    light->repaint();
}

void Spin::SetMenusEnabled(bool enabled) {
    const Menus& m = game_.menus;
    for (QMenu* menu : {m.menu0, m.menu1, m.menu2, m.menu4}) menu->menuAction()->setEnabled(enabled);
    game_.state.menusEnabled = enabled ? 1 : 0;
}

void Spin::BetAmount(int index) {
    CheckOnly(game_.menus.mnuBet, index);
    const BetChoice& choice = kBetChoices[index];
    game_.state.betUnit = choice.unit;
    game_.state.betUnitLabel = choice.label;
    game_.state.betUnitColor = choice.color;
    game_.RepaintWindow();
}

void Spin::Borrow(int index) {
    game_.state.credits = game_.state.credits + kLoans[index];
    game_.board.DrawLedNumbers();
    game_.ShowClient();
}

void Spin::AutoSpinCommand() { game_.menus.mnuAuto->setChecked(!game_.menus.mnuAuto->isChecked()); }

}  // namespace reelwit
