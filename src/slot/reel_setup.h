#pragma once
#include <QFont>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace reelwit {

class Game;

class ReelSetup {
public:
    explicit ReelSetup(Game& game) : game_(game) {}

    void BuildSlotOnlyReels();
    void BuildTriviaReels();

private:
    Game& game_;
};

}  // namespace reelwit
