#include "slot/spin.h"

#include "app/game.h"

namespace reelwit {

void Spin::ClickArea(int) {}
void Spin::KeyDown(int&) {}
void Spin::PlaceBet() {}
void Spin::RequestSpin() {}
void Spin::BetAmount(int) {}
void Spin::SetMenusEnabled(bool) {}
void Spin::AnimateSpin() {}
void Spin::EvaluateSpin() {}
void Spin::PlayCelebration() {}
void Spin::Borrow(int) {}
void Spin::AutoSpinCommand() {}

}  // namespace reelwit
