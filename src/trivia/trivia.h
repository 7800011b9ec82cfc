#pragma once
#include <QFont>
#include <QString>
#include <array>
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
    void SettleWithoutQuestion();
    // Pays the win, collects its symbol and pays the bonus when that completes the six.
    void PayRightAnswer();
    std::string answerOrder_ = "0123";
    std::array<std::string, 4> shownAnswers_;  // the text of each row, Windows-1252
    Game& game_;
};

}  // namespace reelwit
