#pragma once
#include <QFont>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace reelwit {

class Game;

class Spin {
public:
    explicit Spin(Game& game) : game_(game) {}

    // The click areas: 0 the lever knob, any other the bet dome.
    void ClickArea(int index);
    // Enter spins (the key is consumed: keyCode becomes 0), B bets.
    void KeyDown(int& keyCode);
    void PlaceBet();
    void RequestSpin();
    void BetAmount(int index);
    void SetMenusEnabled(bool enabled);
    void AnimateSpin();
    void EvaluateSpin();
    void PlayCelebration();
    // Pays the bonus pool with its celebration when all six symbols are collected.
    bool PayBonusIfComplete();
    void Borrow(int index);
    void AutoSpinCommand();

private:
    // One spin request; true when Auto Spin asks for the next one.
    bool RunOneSpin();
    // Waits, without handling events, until the clock is past t + delay; t becomes now.
    void WaitUntilAfter(std::uint32_t& t, std::uint32_t delay);
    void ShowFrame(int frame);
    void ShowLight(int picture);
    void ShowPayment(float wager);
    Game& game_;
};

}  // namespace reelwit
