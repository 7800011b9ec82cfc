#pragma once
#include <QFont>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace reelwit {

class Game;

class Trivia {
public:
    explicit Trivia(Game& game) : game_(game) {}

    void AskQuestion(int category);
    void AnswerClicked(int index);
    void OkClicked();
    // Keys while the panel is open: 1 to 4 answer, Enter presses OK once shown.
    // Returns true when the key was the panel's.
    bool KeyDown(int keyCode);
    void GameMode(int index);
    void Difficulty(int index);
    void OptionsMenuOpened();
    std::string AnswerOrder() const { return answerOrder_; }

private:
    void ShuffleAnswerOrder();
    void ShowPanel(int category);
    void SettleWithoutQuestion(const std::string& why);
    void PayRightAnswer();
    std::string answerOrder_ = "0123";
    Game& game_;
};

}  // namespace reelwit
