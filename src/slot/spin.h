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
    void Borrow(int index);
    void AutoSpinCommand();

private:
    bool RunOneSpin();
    void WaitUntilAfter(std::uint32_t& t, bool pump);
    void DrawWheels(int frame);
    void ShowLight(int picture);
    Game& game_;
};

}  // namespace reelwit
