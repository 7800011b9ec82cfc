#pragma once
#include <functional>
#include <utility>

namespace reelwit {

class FramePacer;
class Game;
enum class WagerRefusal;

class Spin {
public:
    // askQuestion takes over when a spin wins a question of the category.
    Spin(Game& game, std::function<void(int category)> askQuestion)
        : game_(game), askQuestion_(std::move(askQuestion)) {}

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
    // Pays the bonus pool, once the light has flashed; the pool starts again and
    // every collected symbol is cleared.
    void PayBonus(float bonus);
    void Borrow(int index);
    void AutoSpinCommand();

private:
    // One spin request; true when Auto Spin asks for the next one.
    bool RunOneSpin();
    void ShowRefusal(WagerRefusal refusal);
    FramePacer Pacer();
    void ShowFrame(int frame);
    void ShowLight(int picture);
    void ShowPayment(float wager);
    Game& game_;
    std::function<void(int category)> askQuestion_;
};

}  // namespace reelwit
