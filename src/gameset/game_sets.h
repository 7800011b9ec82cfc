// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/dialogs.h"

namespace reelwit {

class Banner;
class ClientScreen;
class DataFolder;
class ProgramFolder;
class ReelSetup;
struct Bank;
struct DisplayState;
struct Menus;
struct OpenGameSet;
struct ProgramTexts;
struct WindowControls;

// Where game-sets are found, what opening one sets, and the parts that follow it.
struct GameSetParts {
    OpenGameSet& gameSet;
    Bank& bank;
    DisplayState& display;
    const ProgramTexts& texts;
    Menus& menus;
    const ProgramFolder& folder;
    const DataFolder& data;
    Dialogs& dialogs;
    ClientScreen& screen;
    const WindowControls& controls;
    Banner& banner;   // reads the game-set's banner text
    ReelSetup& reelSetup;  // builds the wheels from its symbols
    std::function<void(const std::string& title)> opened;  // a game-set is open, with its credits
};

class GameSets {
public:
    explicit GameSets(GameSetParts parts) : parts_(parts) {}

    // Lists the game-sets for the New Game menu. The symbol sheets of all but
    // the first are only looked at by CheckRemainingSheets, once the window shows.
    void ListGameSets();
    // Leaves out of the menu each listed game-set whose symbol sheet cannot be read.
    void CheckRemainingSheets();
    // The New Game command for entry i; also run for entry 0 at start-up.
    // Returns whether a game-set opened, which repaints the board.
    bool ChooseGame(int index);
    // Opens the game-set file. If it cannot be read, says so and leaves the
    // open game-set as it was; returns whether it opened.
    bool LoadGameSet(const std::filesystem::path& path);
    void SetStartingBank();
    // Game-sets left out at start-up, with the reason, for one message.
    const std::vector<std::string>& Problems() const { return problems_; }
    void ReportProblems();
    // The game-sets of the New Game menu, in its order, for the catalog.
    std::vector<CatalogEntry> CatalogEntries() const;

private:
    struct Entry {
        std::string title;  // trimmed, Windows-1252
        std::string fullTitle;  // all 40 characters as stored: the sort key
        std::filesystem::path path;
        std::filesystem::path sheet;  // its symbol sheet
        std::array<std::string, 6> categories;  // trimmed, Windows-1252
        bool sheetChecked = false;
        bool leftOut = false;  // its symbol sheet turned out unreadable: no longer offered
    };
    // The .RWQ files of the data folder, then those of the program folder.
    std::vector<std::filesystem::path> GameSetFiles() const;
    // Whether the file can be offered: its header, and its symbol sheet there
    // (whose path is given back).
    bool Playable(const std::filesystem::path& path, std::filesystem::path& sheet, std::string& reason) const;
    // Whether the entry's symbol sheet can be read; records the problem if not.
    bool SheetPlays(Entry& entry);
    void SetCaption(const std::string& title);
    std::vector<Entry> gameSetsByTitle_;
    std::vector<std::string> problems_;
    GameSetParts parts_;
};

}  // namespace reelwit
