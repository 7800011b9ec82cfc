#pragma once

namespace reelwit {

class Game;

class ReelSetup {
public:
    explicit ReelSetup(Game& game) : game_(game) {}

    void BuildSlotOnlyReels();
    void BuildTriviaReels();

private:
    // Loads the symbol sheet, and the small sheet when the game-set has one.
    void LoadSymbolSheets();
    Game& game_;
};

}  // namespace reelwit
