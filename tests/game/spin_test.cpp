// SPDX-License-Identifier: GPL-3.0-or-later
// Bets, the spin request, the animation's pacing and sounds, and settling a spin.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "app/reelwit_window.h"
#include "board/core/board_reading.h"
#include "platform/sound_device.h"
#include "support/game_fixture.h"

namespace reelwit::testing {
namespace {

// Each test gets a started game whose reels use known strips, so the stop indexes given to StopOn
// always land on the same symbols. `fixture` is declared before `game` because `game` points into
// what `fixture.Start()` returns and must not outlive it.
class SpinTest : public ::testing::Test {
protected:
    // Start runs per test, so no test inherits credits, wagers, flags or scripted draws from
    // another.
    void SetUp() override {
        game = &fixture.Start();
        UseKnownStrips(game->state.reels);
    }
    // Checks only the first mode action and swaps in the Slot Only pay table. Call it before
    // betting so the settled spin is paid from that table.
    void SlotOnly() {
        CheckOnly(game->menus.modeActions, 0);
        game->state.reels.payTable = kSlotOnlyPayTable;
    }
    // Each PlaceBet adds the current bet amount. A call may be refused with an exclamation, or,
    // once the wager reaches $50, start a spin by itself, so the outcome must be scripted first.
    void Bet(int times) {
        for (int i = 0; i < times; ++i) game->spin.PlaceBet();
    }
    // Joins title and text as "title: text", in the order shown, so a test compares whole messages
    // at once.
    std::vector<std::string> Exclamations() const {
        std::vector<std::string> texts;
        for (const auto& m : fixture.dialogs.exclamations) texts.push_back(m.title + ": " + m.text);
        return texts;
    }
    // Makes every following spin stop on the given indexes.
    void StopOn(int l, int m, int r) { ScriptStops(fixture.random, l, m, r); }
    // A losing spin, and the loss sound's draw after it.
    void Lose() {
        // Stops 6, 6, 2 lose in both modes, and a lost spin takes one more draw for its sound.
        // Tests that expect several losing spins call this once per spin.
        StopOn(6, 6, 2);
        fixture.random.Push(0);
    }

    GameFixture fixture;
    Game* game = nullptr;
};

// The bet amounts by index, as these tests show: 0 is $5, 1 is $2 and 2 is $1. The default is $1.
TEST_F(SpinTest, WagerRulesRefuseWithTheirMessages) {
    GameState& s = game->state;
    // The first spin without a bet.
    game->spin.RequestSpin();
    ASSERT_EQ(Exclamations(), std::vector<std::string>{"No Wager Placed: Place a bet before spinning!"});
    EXPECT_EQ(s.reels.spinCount, 0);

    // Short of credits: the credit rule comes before the maximum.
    s.bank.credits = 3;
    // With 3 credits the $5 bet is refused. The $2 bet then passes: wager 2, credits 3 - 2 = 1.
    game->spin.BetAmount(0);
    game->spin.PlaceBet();
    EXPECT_EQ(Exclamations().back(), "Wager Not Allowed: You cannot wager more credits than you have!");
    game->spin.BetAmount(1);
    game->spin.PlaceBet();
    EXPECT_EQ(s.bank.spinWager, 2);
    EXPECT_EQ(s.bank.credits, 1);

    // At 49 a $2 bet passes the maximum.
    s.bank.credits = 500;
    // The bet amount is still $2, so 49 + 2 = 51 exceeds 50. The wager stays at 49 rather than
    // being clamped to 50.
    s.bank.spinWager = 49;
    game->spin.PlaceBet();
    EXPECT_EQ(Exclamations().back(), "Wager Not Allowed: The maximum wager per spin is $50.");
    EXPECT_EQ(s.bank.spinWager, 49);
}

// The stops are scripted before betting because the spin starts inside PlaceBet. Nine $5 bets
// reach 45 with no spin, and the tenth reaches 50. lastWager 50 shows the spin took the whole
// amount.
TEST_F(SpinTest, TheBetThatReachesFiftySpinsByItself) {
    game->spin.BetAmount(0);
    StopOn(3, 4, 5);
    Bet(9);
    EXPECT_EQ(game->state.reels.spinCount, 0);
    EXPECT_EQ(game->state.bank.spinWager, 45);
    Bet(1);
    EXPECT_EQ(game->state.reels.spinCount, 1);
    EXPECT_EQ(game->state.bank.lastWager, 50);
}

// The bets are 2 + 1 + 5 = 8. Settling clears spinWager but keeps lastWager, and Return with no
// wager spends that 8 again. KeyDown sets the key to 0 once it has handled it.
TEST_F(SpinTest, ASpinWithoutABetRepeatsTheLastWager) {
    GameState& s = game->state;
    game->spin.BetAmount(1);
    Bet(1);
    game->spin.BetAmount(2);
    Bet(1);
    game->spin.BetAmount(0);
    Bet(1);
    EXPECT_EQ(s.bank.spinWager, 8);
    StopOn(6, 6, 2);  // a loss in both modes
    game->spin.RequestSpin();
    EXPECT_EQ(s.bank.spinWager, 0);
    EXPECT_EQ(s.bank.lastWager, 8);
    const float credits = s.bank.credits;
    const float pool = s.bank.bonusPool;
    int key = Qt::Key_Return;
    game->spin.KeyDown(key);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(s.reels.spinCount, 2);
    EXPECT_FLOAT_EQ(s.bank.credits, credits - 8);
    // The pool gains a tenth of each wager: 0.1 × 8 = 0.8. The sum is computed in double, then
    // cast to float.
    EXPECT_FLOAT_EQ(s.bank.bonusPool, static_cast<float>(pool + 0.1 * 8));
}

// Money is kept to the cent: ten tenths make exactly one.
TEST_F(SpinTest, TenDollarBetsAddOneToThePool) {
    GameState& s = game->state;
    for (int i = 0; i < 10; ++i) game->spin.PlaceBet();
    // The exact comparisons need ten $1 bets to take 500 to 490 and the pool from 100 to exactly
    // 101, with no float drift left from adding ten tenths.
    EXPECT_EQ(s.bank.bonusPool, 101.0f);
    EXPECT_EQ(s.bank.credits, 490);
}

// Wagers of 2, 2, 48 and 48, the last one a repeat, feed the pool ten tenths
// of 100 and the pool's LED shows 110.00, not 109.99.
TEST_F(SpinTest, WagersOfTwoTwoFortyEightFortyEightLeaveThePoolAtOneHundredTen) {
    // The $2 bets placed 1, 1 and 24 times give wagers of 2, 2 and 48. The fourth spin has no bet
    // and repeats 48. That is 100 in all: credits 500 - 100 = 400, and the pool 100 + 10 = 110.
    GameState& s = game->state;
    game->spin.BetAmount(1);
    for (int bets : {1, 1, 24}) {
        Bet(bets);
        Lose();
        game->spin.RequestSpin();
    }
    Lose();
    game->spin.RequestSpin();
    EXPECT_EQ(s.reels.spinCount, 4);
    EXPECT_EQ(s.bank.lastWager, 48);
    EXPECT_EQ(s.bank.credits, 400.0f);
    EXPECT_EQ(s.bank.bonusPool, 110.0f);
    EXPECT_EQ(PoolReading(s.bank.bonusPool), "110.00");
}

// The plays and pump passes are cleared after the bet, so only the spin's own sounds and passes
// are counted. The spin must take at least 102 × 26 = 2652 ticks and at most 30 more.
TEST_F(SpinTest, TheAnimationIsPacedAndSoundsAsWritten) {
    GameState& s = game->state;
    s.options.soundOn = 1;
    Bet(1);
    fixture.sound.plays.clear();
    fixture.pump.passes = 0;
    StopOn(6, 6, 2);
    const std::uint32_t start = fixture.clock.TickCount();
    game->spin.RequestSpin();
    const std::uint32_t took = fixture.clock.TickCount() - start;
    EXPECT_GE(took, 102u * 26u);
    EXPECT_LE(took, 102u * 26u + 30u);

    // One tick after the pull, three a frame, the stops in frames 69, 81 and 93,
    // then the loss sound played to its end.
    std::vector<std::string> kinds;
    // Tick and stop plays are recognised by the address of their clip in the game state. Any other
    // play is recorded by its name.
    for (const auto& p : fixture.sound.plays) {
        if (p.data == &s.clips.tick) kinds.push_back("tick");
        else if (p.data == &s.clips.stop) kinds.push_back("stop");
        else kinds.push_back(p.what);
    }
    // 1 tick for the lever + 94 frames × 3 ticks + 3 stops + 1 loss sound = 287 plays.
    ASSERT_EQ(kinds.size(), 1u + 94 * 3 + 3 + 1);
    EXPECT_EQ(kinds[0], "tick");
    for (int f = 0; f < 94; ++f) {
        // A frame starts at 1 + 3f, shifted by one for each stop already played. The stop of frame
        // 69 comes after that frame's ticks. For example, frame 70 starts at 1 + 210 + 1 = 212,
        // and frame 93 at 282, so its stop is at 285 and the loss sound at 286.
        std::size_t at = 1 + 3 * f + (f > 69) + (f > 81);
        for (int w = 0; w < 3; ++w) EXPECT_EQ(kinds[at + w], "tick") << "frame " << f;
        if (f == 69 || f == 81 || f == 93) {
            EXPECT_EQ(kinds[at + 3], "stop") << "frame " << f;
        }
    }
    EXPECT_EQ(kinds.back().substr(0, 7), "REELWIT");
    // The last sound is played with SndSync, so it holds the game until it ends. The first tick
    // plays from memory, asynchronously.
    EXPECT_EQ(fixture.sound.plays.back().flags, SndSync);
    EXPECT_EQ(fixture.sound.plays[0].flags, SndAsync | SndNoDefault | SndMemory);
    // The pump runs once a pass of the frame loop (94 frames and the first
    // pass, which waits for the first frame), never during the lever pull.
    EXPECT_EQ(fixture.pump.passes, 95);
}

TEST_F(SpinTest, NoSoundWhileSoundIsOff) {
    // Argument 1 turns sound off. The random generator is still re-initialised twice.
    game->sounds.SoundCommand(1);
    Bet(1);
    StopOn(6, 6, 2);
    fixture.sound.plays.clear();
    game->spin.RequestSpin();
    EXPECT_TRUE(fixture.sound.plays.empty());
    EXPECT_EQ(fixture.random.randomizeCalls, 2);  // the plan and the loss sound still re-initialise
}

TEST_F(SpinTest, RequestsAreIgnoredWhileTheMenusAreLocked) {
    GameState& s = game->state;
    // Only Auto Play stays enabled while the menus are locked.
    game->spin.SetMenusEnabled(false);
    EXPECT_FALSE(game->menus.fileMenu->menuAction()->isEnabled());
    EXPECT_FALSE(game->menus.optionsMenu->menuAction()->isEnabled());
    EXPECT_FALSE(game->menus.bankMenu->menuAction()->isEnabled());
    EXPECT_TRUE(game->menus.autoPlayMenu->menuAction()->isEnabled());
    EXPECT_FALSE(game->menus.helpMenu->menuAction()->isEnabled());
    // Emitting clicked calls the connected slots even if the widgets were disabled. The refusal
    // must therefore come from the spin code's own check.
    emit game->window->betDome->clicked();
    emit game->window->leverKnob->clicked();
    int b = Qt::Key_B, enter = Qt::Key_Return;
    game->spin.KeyDown(b);
    game->spin.KeyDown(enter);
    EXPECT_EQ(s.bank.spinWager, 0);
    EXPECT_EQ(s.reels.spinCount, 0);
    EXPECT_TRUE(fixture.dialogs.exclamations.empty());
}

// A winning stop is scripted, and the program ends at pump pass 30. The wager of 1 is still there
// afterwards, so nothing was settled or paid, and no further pass ran.
TEST_F(SpinTest, ClosingTheWindowDuringASpinStopsItAtOnce) {
    Bet(1);
    StopOn(0, 0, 0);
    fixture.pump.onPass = [this](int pass) {
        if (pass == 30) game->EndProgram();
    };
    game->spin.RequestSpin();
    EXPECT_TRUE(fixture.ended);
    EXPECT_EQ(fixture.pump.passes, 30);  // no frame after the close
    EXPECT_EQ(game->state.bank.spinWager, 1);  // nothing settled, nothing paid
}

// Two losses are queued for two spins. A spin takes 95 pump passes, so pass 150 falls inside the
// second spin. That spin still finishes, no third one starts, and the menus come back.
TEST_F(SpinTest, UncheckingAutoSpinDuringASpinLetsItFinishAndStartsNoOther) {
    GameState& s = game->state;
    game->menus.autoSpinAction->setChecked(true);
    Bet(1);
    Lose();
    Lose();
    fixture.pump.onPass = [this](int pass) {
        if (pass == 150) game->menus.autoSpinAction->trigger();  // during the second spin
    };
    game->spin.RequestSpin();
    EXPECT_EQ(s.reels.spinCount, 2);
    EXPECT_FALSE(game->menus.autoSpinAction->isChecked());
    EXPECT_EQ(s.display.menusEnabled, 1);
}

// $10 at multiplier 40 pays 400. The credits are read after the bet, so the difference is the
// payout alone.
TEST_F(SpinTest, SlotOnlyTopPrizeFlashesTheLightAndPays) {
    SlotOnly();
    GameState& s = game->state;
    Bet(10);
    const float credits = s.bank.credits;
    StopOn(0, 0, 0);
    fixture.sound.plays.clear();
    game->spin.RequestSpin();
    EXPECT_EQ(s.reels.winClass, 0);
    EXPECT_EQ(s.reels.winMultiplier, 40);
    EXPECT_EQ(s.bank.credits, credits + 400);
    EXPECT_EQ(s.bank.spinWager, 0);
    EXPECT_EQ(s.display.menusEnabled, 1);
    int bonusSounds = 0;
    for (const auto& p : fixture.sound.plays) bonusSounds += p.data == &s.clips.bonus;
    EXPECT_EQ(bonusSounds, 5);
}

// A $2 wager on class 6 pays 2 × 2 plus the whole pool of 250. The pool then drops back to 100,
// and all six flags clear.
TEST_F(SpinTest, SlotOnlyCollectsAndPaysTheBonusOnTheSixth) {
    SlotOnly();
    GameState& s = game->state;
    for (int k = 1; k <= 5; ++k) s.bank.collected[k] = 1;
    Bet(2);
    s.bank.bonusPool = 250;
    const float credits = s.bank.credits;
    StopOn(6, 6, 6);
    game->spin.RequestSpin();
    EXPECT_EQ(s.reels.winClass, 6);
    EXPECT_EQ(s.bank.credits, credits + 2 * 2 + 250);
    EXPECT_EQ(s.bank.bonusPool, 100);
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(s.bank.collected[k], 0);

    // A win of an already collected symbol pays and changes no flag.
    s.bank.collected[3] = 1;
    // This spin places no bet and repeats the last wager.
    StopOn(3, 0, 3);
    game->spin.RequestSpin();
    EXPECT_EQ(s.reels.winClass, 3);
    EXPECT_EQ(s.bank.collected[3], 1);
    EXPECT_EQ(s.bank.collected[2], 0);

    // A loss keeps the class of the last win.
    StopOn(6, 6, 2);
    game->spin.RequestSpin();
    EXPECT_EQ(s.reels.winClass, 3);
    EXPECT_EQ(s.reels.winMultiplier, 0);
}

// Class 7 pays back the $4 wager and collects no symbol.
TEST_F(SpinTest, ALeftWildGivesTheWagerBackInSlotOnly) {
    SlotOnly();
    GameState& s = game->state;
    Bet(4);
    const float credits = s.bank.credits;
    StopOn(0, 2, 3);
    game->spin.RequestSpin();
    EXPECT_EQ(s.reels.winClass, 7);
    EXPECT_EQ(s.bank.credits, credits + 4);
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(s.bank.collected[k], 0);
}

// One $1 bet is enough: each later spin repeats it. The hint is still visible before each of the
// first three spins.
TEST_F(SpinTest, QuickHelpHidesAtTheThirdSpinAndStaysOnceShownAgain) {
    Bet(1);
    for (int i = 0; i < 3; ++i) {
        StopOn(6, 6, 2);
        EXPECT_FALSE(game->window->betHintPicture->isHidden()) << "spin " << i;
        game->spin.RequestSpin();
    }
    EXPECT_TRUE(game->window->betHintPicture->isHidden());
    EXPECT_TRUE(game->window->spinHintPicture->isHidden());
    EXPECT_FALSE(game->menus.quickHelpAction->isChecked());
    game->menus.quickHelpAction->setChecked(true);
    game->window->betHintPicture->show();
    StopOn(6, 6, 2);
    game->spin.RequestSpin();
    EXPECT_FALSE(game->window->betHintPicture->isHidden());
}

// Credits 17, then a $5 bet leaves 12. The first spin uses that bet, and repeats bring credits to
// 7, then 2. A fourth repeat of 5 exceeds 2, so the run stops at 3 spins with "Invalid Wager".
TEST_F(SpinTest, AutoSpinRunsUntilTheCreditsNoLongerCoverTheWager) {
    GameState& s = game->state;
    game->menus.autoSpinAction->setChecked(true);
    game->spin.RequestSpin();
    EXPECT_EQ(Exclamations(), std::vector<std::string>{"No Wager Placed: Place a bet before spinning!"});

    s.bank.credits = 17;
    game->spin.BetAmount(0);
    for (int spin = 0; spin < 3; ++spin) Lose();
    game->spin.PlaceBet();
    EXPECT_EQ(s.bank.credits, 12);
    game->spin.RequestSpin();
    EXPECT_EQ(s.reels.spinCount, 3);
    EXPECT_EQ(s.bank.credits, 2);
    EXPECT_EQ(Exclamations().back(),
              "Invalid Wager: Your last wager is more than your available credits!  You need to borrow more credits "
              "or place a new wager.");
    EXPECT_TRUE(game->window->bannerTimer->isActive());  // the banner scrolls again once the run has ended
}

// The class 7 return counts as a win, so the automatic run stops after one spin.
TEST_F(SpinTest, AWinEndsTheAutomaticRun) {
    SlotOnly();
    GameState& s = game->state;
    game->menus.autoSpinAction->setChecked(true);
    Bet(5);
    StopOn(0, 2, 3);  // class 7: the wager comes back
    game->spin.RequestSpin();
    EXPECT_EQ(s.reels.spinCount, 1);
    EXPECT_TRUE(game->window->bannerTimer->isActive());
}

TEST_F(SpinTest, BorrowingAddsCreditsAndTheAutoSpinMarkToggles) {
    GameState& s = game->state;
    s.bank.credits = 0;
    // Borrow(0) adds 1000 to 0 credits. Indexes 1 to 4 add 900 between them.
    game->spin.Borrow(0);
    EXPECT_EQ(s.bank.credits, 1000);
    for (int i = 1; i < 5; ++i) game->spin.Borrow(i);
    EXPECT_EQ(s.bank.credits, 1900);
    game->spin.AutoSpinCommand();
    EXPECT_TRUE(game->menus.autoSpinAction->isChecked());
    game->menus.autoSpinAction->trigger();  // through the menu, as the player does
    EXPECT_FALSE(game->menus.autoSpinAction->isChecked());
}

TEST(SpinBanner, TheBannerResumesWheneverSpinningStopsForGood) {
    struct Case {
        const char* what;
        bool autoSpin;
        int credits;
        int bets;
        std::vector<std::array<int, 3>> stops;  // one per spin; a loss needs a draw for its sound
    };
    const Case cases[] = {
        {"a lost spin", false, 500, 1, {{6, 6, 2}}},
        {"a win that asks a question", false, 500, 1, {{0, 0, 1}}},
        {"an automatic run that a win ends", true, 500, 1, {{6, 6, 2}, {0, 0, 1}}},
        {"an automatic run ended by \"Invalid Wager\"", true, 2, 2, {{6, 6, 2}}},
    };
    // Each case runs with the banner on and off. The timer must end active exactly when the banner
    // is on.
    for (const Case& c : cases)
        for (bool bannerOn : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (bannerOn ? ", Banner On" : ", Banner Off"));
            GameFixture fixture;
            Game& game = fixture.Start();
            UseKnownStrips(game.state.reels);
            if (!bannerOn) game.banner.BannerCommand(1);
            game.menus.autoSpinAction->setChecked(c.autoSpin);
            game.state.bank.credits = static_cast<float>(c.credits);
            // In the "Invalid Wager" case, two $1 bets spend both credits. The repeat of 2 after
            // the loss is then refused.
            for (int i = 0; i < c.bets; ++i) game.spin.PlaceBet();
            for (const auto& stop : c.stops) {
                ScriptStops(fixture.random, stop[0], stop[1], stop[2]);
                fixture.random.Push(0);
            }
            game.spin.RequestSpin();
            // The spin count equals the number of scripted stops, so no unscripted spin ran.
            EXPECT_EQ(game.state.reels.spinCount, static_cast<int>(c.stops.size()));
            EXPECT_EQ(game.window->bannerTimer->isActive(), bannerOn);
        }
}

// Keeps what the board view last put on the screen.
class ScreenWatch : public QObject {
public:
    // Installs itself as the view's event filter. On each paint event it copies the view's image
    // before the view handles the event. Returning false lets the view paint as usual.
    explicit ScreenWatch(BoardView* view) : view_(view) { view->installEventFilter(this); }
    QImage shown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == view_ && event->type() == QEvent::Paint) shown = view_->image.copy();
        return false;
    }

private:
    BoardView* view_;
};

// Each case starts its own game, shown in a real window.
TEST(SpinScreen, WhatTheSpinDrewIsOnTheScreenBeforeASoundThatHoldsTheGame) {
    struct Case {
        const char* what;
        bool slotOnly;
        int bets;
        std::array<int, 3> stops;
        int collectedBefore;  // symbols 1..n already collected
    };
    const Case cases[] = {
        {"a loss clears the pay column", false, 3, {6, 6, 2}, 0},
        {"a Slot Only win collects its symbol", true, 2, {3, 0, 3}, 0},
        {"a Slot Only win completes the six", true, 2, {6, 6, 6}, 5},
    };
    // Each case gets its own fixture and game in a real window. The wait for exposure makes sure
    // paint events really reach the view.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameFixture own;
        Game& g = own.Start();
        UseKnownStrips(g.state.reels);
        if (c.slotOnly) {
            CheckOnly(g.menus.modeActions, 0);
            g.state.reels.payTable = kSlotOnlyPayTable;
        }
        for (int k = 1; k <= c.collectedBefore; ++k) g.state.bank.collected[k] = 1;
        // Argument 1 turns the banner off.
        g.banner.BannerCommand(1);
        g.window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(g.window.get()));
        for (int i = 0; i < c.bets; ++i) g.spin.PlaceBet();
        ScriptStops(own.random, c.stops[0], c.stops[1], c.stops[2]);
        own.random.Push(0);
        // The watch is set up after the bets, and the pending events are processed. `shown` then
        // starts from the current board.
        ScreenWatch screen(g.window->view);
        QApplication::processEvents();
        int checked = 0;
        bool stopped = false;
        // Once the first wheel stop has played, each play must find the painted image equal to the
        // game's board at that moment. This covers plays without SndAsync, which hold the game,
        // and bonus plays. Earlier plays are not checked.
        own.sound.onPlay = [&](const RecordingSound::Play& play) {
            const bool wheelStop = play.data == &g.state.clips.stop;
            if (wheelStop) stopped = true;
            const bool holds = (play.flags & SndAsync) == 0;
            const bool celebration = play.data == &g.state.clips.bonus;
            if (!stopped || !(holds || celebration)) return;
            ++checked;
            EXPECT_TRUE(screen.shown == g.Client()) << play.what << " started before the board reached the screen";
        };
        g.spin.RequestSpin();
        // The callback is cleared here, before the locals it captures by reference (`screen`,
        // `checked`, `stopped`) go out of scope at the end of the iteration.
        own.sound.onPlay = nullptr;
        // At least one play must have been checked, or the case proved nothing.
        EXPECT_GT(checked, 0);
    }
}

}  // namespace
}  // namespace reelwit::testing
