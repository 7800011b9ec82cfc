#include "slot/reel_setup.h"

#include "app/game.h"

namespace reelwit {

void ReelSetup::BuildSlotOnlyReels() {}
void ReelSetup::BuildTriviaReels() {}

}  // namespace reelwit
