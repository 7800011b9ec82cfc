#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace reelwit {

class Game;

class GameSets {
public:
    explicit GameSets(Game& game) : game_(game) {}

    void ListGameSets();
    // The New Game command for entry i; also run for entry 0 at start-up.
    void ChooseGame(int index);
    void LoadGameSet();
    void SetStartingBank();
    // Game-sets left out at start-up, with the reason, for one message.
    const std::vector<std::string>& Problems() const { return problems_; }
    void ReportProblems();

private:
    struct Entry {
        std::string key;   // title (40 characters, as stored) followed by the path
        std::string title; // trimmed, Windows-1252
    };
    bool Playable(const std::filesystem::path& path, std::string& reason) const;
    std::vector<Entry> list1_;
    std::vector<std::string> problems_;
    Game& game_;
};

}  // namespace reelwit
