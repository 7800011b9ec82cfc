#pragma once
#include <QFont>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace reelwit {

class Game;

class Saves {
public:
    explicit Saves(Game& game) : game_(game) {}

    void EnsureSaveFile();
    void SaveGame(int slot, const std::string& name);
    void LoadGame(int slot);
    // The Load (0) and Save (1) commands.
    void LoadSaveCommand(int index);

private:
    Game& game_;
};

}  // namespace reelwit
