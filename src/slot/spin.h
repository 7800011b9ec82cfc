// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <functional>
#include <utility>

namespace reelwit {

class AccessibleBoard;
class Banner;
class Board;
class ClientScreen;
class Clock;
class Dialogs;
class EventPump;
class FramePacer;
class GameSounds;
class RandomSource;
struct Bank;
struct DisplayState;
struct Graphics;
struct Menus;
struct OptionSettings;
struct ReelState;
struct WindowControls;

// What the slot reads, draws, plays and paces itself with, and the hand-over
// to the questions when a spin wins one.
struct SpinParts {
    Bank& bank;
    ReelState& reels;
    DisplayState& display;
    const OptionSettings& options;
    Graphics& graphics;
    Menus& menus;
    Clock& clock;
    EventPump& pump;
    RandomSource& random;
    Dialogs& dialogs;
    ClientScreen& screen;
    const WindowControls& controls;
    Board& board;
    GameSounds& sounds;
    Banner& banner;
    AccessibleBoard& accessibleBoard;
    std::function<void(int category)> askQuestion;
};
enum class WagerRefusal;

class Spin {
public:
    explicit Spin(SpinParts parts) : parts_(std::move(parts)) {}

    // Enter spins (the key is consumed: keyCode becomes 0), B bets, Escape
    // switches Auto Spin off: the spin under way is the last of the run.
    void KeyDown(int& keyCode);
    void PlaceBet();
    void RequestSpin();
    void BetAmount(int index);
    void SetMenusEnabled(bool enabled);
    void AnimateSpin();
    void EvaluateSpin();
    void PlayCelebration();
    // Pays the bonus pool, once the light has flashed; the pool starts again and
    // every collected symbol is cleared.
    void PayBonus(float bonus);
    void Borrow(int index);
    void AutoSpinCommand();
    void StopAutoSpin();

private:
    // Why a bet or a spin cannot be asked for now.
    QString Busy() const;
    // One spin request; true when Auto Spin asks for the next one.
    bool RunOneSpin();
    void ShowRefusal(WagerRefusal refusal);
    FramePacer Pacer();
    void ShowFrame(int frame);
    void ShowLight(int picture);
    void ShowPayment(float wager);
    SpinParts parts_;
};

}  // namespace reelwit
