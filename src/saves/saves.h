// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Saved games: ten slots per game-set in <set>.SAV, and the Load and Save
// commands of the File menu.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/atomic_file.h"

namespace reelwit {

class DataFolder;
class Dialogs;
struct Bank;
struct DisplayState;
struct Menus;
struct OpenGameSet;
struct ReelState;

// What the saved games read and write, and the option commands a loaded game
// is applied through.
struct SaveParts {
    const OpenGameSet& gameSet;
    Bank& bank;
    ReelState& reels;
    DisplayState& display;
    const Menus& menus;
    DataFolder& data;
    Dialogs& dialogs;
    std::function<void(int)> betAmount;
    std::function<void(int)> gameMode;
    std::function<void(int)> difficulty;
    std::function<void(int)> digitColors;
    std::function<void(int)> spinSpeed;
    std::function<void()> buildSlotOnlyReels;
    std::function<void()> buildTriviaReels;
    std::function<void()> repaintWindow;
    std::function<void(const std::string& name)> loaded;  // a slot was loaded (its name, UTF-8)
    std::function<void(int slot)> saved;                  // the game was written into the slot
};

class Saves {
public:
    explicit Saves(SaveParts parts) : parts_(std::move(parts)) {}

    // Creates the open game-set's saved-game file with ten empty slots if it
    // does not exist. False (after telling the player) if it cannot be made
    // or what stands under its name cannot be used.
    bool EnsureSaveFile(const char* title = "Saved Games");
    // Writes the game into the slot under the name (UTF-8); the other slots
    // keep every byte. A game whose values do not fit is refused with a message.
    void SaveGame(int slot, const std::string& name);
    // Reads the slot and applies it through the option menus' own commands.
    void LoadGame(int slot);
    // The Load (0) and Save (1) commands.
    void LoadSaveCommand(int index);

private:
    std::string FileName() const;
    // The saved-game file: the existing entry whatever its letter case, or the
    // name as the game spells it.
    std::filesystem::path FilePath() const;
    // The file's path if the game may use it: a regular file (not a link, a
    // folder or a pipe) no larger than any saved-game file, or nothing there
    // yet. Otherwise nothing, after telling the player under `title`.
    std::optional<std::filesystem::path> UsableFile(const char* title);
    // Up to `length` bytes at `offset`; a missing file reads as empty. Nothing
    // (after telling the player) if the file cannot be read.
    std::optional<std::string> ReadPart(const std::filesystem::path& path, std::size_t offset, std::size_t length,
                                        const char* action, const char* title);
    // Takes the data folder's lock for a change of the saved-game file, making
    // the folder on the first write. Nothing (after telling the player) if
    // the folder cannot be made or another copy of the game keeps the lock.
    std::optional<FolderLock> LockForWriting(const char* action, const char* title);
    // True (after telling the player) if the player has write-protected the file.
    bool TellIfWriteProtected(const std::filesystem::path& path, const char* title);
    // Replaces the saved-game file with `bytes`; false (after telling the
    // player) if it cannot be written.
    bool WriteFile(const FolderLock& lock, const std::string& bytes, const char* action, const char* title);
    void TellNotWritten(const std::string& why, const char* action, const char* title);
    SaveParts parts_;
};

}  // namespace reelwit
