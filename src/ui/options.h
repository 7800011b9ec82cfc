#pragma once

namespace reelwit {

class Game;

class Options {
public:
    explicit Options(Game& game) : game_(game) {}

    void SpinSpeed(int index);
    void QuickHelp();
    void Manual();
    void Catalog();
    void About();

private:
    Game& game_;
};

}  // namespace reelwit
