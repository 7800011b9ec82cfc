// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace reelwit {

struct Graphics;
struct OpenGameSet;
struct ReelState;

// The game's state and the pictures the reels are built into.
struct ReelParts {
    const OpenGameSet& gameSet;
    ReelState& reels;
    Graphics& graphics;
};

class ReelSetup {
public:
    explicit ReelSetup(ReelParts parts) : parts_(parts) {}

    void BuildSlotOnlyReels();
    void BuildTriviaReels();

private:
    // Loads the symbol sheet, and the small sheet when the game-set has one.
    void LoadSymbolSheets();
    ReelParts parts_;
};

}  // namespace reelwit
