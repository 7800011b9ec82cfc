#pragma once
#include <array>
#include <string>

namespace reelwit {

class Game;
struct AnswerSettlement;
struct Payout;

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
    // What answering right or wrong pays, for the open question's win.
    AnswerSettlement Settle(bool right) const;
    // Pays the win, collects its symbol and pays the bonus when that completes the six.
    void PayRightAnswer(const Payout& payout);
    std::string answerOrder_ = "0123";
    std::array<std::string, 4> shownAnswers_;  // the text of each row, Windows-1252
    Game& game_;
};

}  // namespace reelwit
