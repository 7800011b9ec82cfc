#pragma once
// Saved games: ten slots per game-set in <set>.SAV, and the Load and Save
// commands of the File menu.
#include <filesystem>
#include <optional>
#include <string>

namespace reelwit {

class Game;

class Saves {
public:
    explicit Saves(Game& game) : game_(game) {}

    // Creates the open game-set's saved-game file with ten empty slots if it
    // does not exist. False (after telling the player) if it cannot be made.
    bool EnsureSaveFile();
    // Writes the game into the slot under the name (UTF-8); the other slots
    // keep every byte. A game whose values do not fit is refused with a message.
    void SaveGame(int slot, const std::string& name);
    // Reads the slot and applies it through the option menus' own commands.
    void LoadGame(int slot);
    // The Load (0) and Save (1) commands.
    void LoadSaveCommand(int index);

private:
    std::string FileName() const;
    // The file's bytes; nothing (after telling the player) if it exists but
    // cannot be read. A missing file reads as empty.
    std::optional<std::string> ReadFile(const char* action);
    // Replaces the saved-game file in the data folder (made on the first
    // write) as a whole; false after telling the player what went wrong.
    bool WriteFile(const std::string& bytes, const char* action, const char* title);
    Game& game_;
};

}  // namespace reelwit
