#pragma once
#include <array>
#include <functional>
#include <string>
#include <utility>

namespace reelwit {

class Game;
struct AnswerSettlement;
struct Payout;

// What the questions hand back to the slot once an answer is settled.
struct TriviaHandOver {
    std::function<void(float bonus)> payBonus;
    std::function<void(bool enabled)> setMenusEnabled;
};

class Trivia {
public:
    Trivia(Game& game, TriviaHandOver handOver) : game_(game), handOver_(std::move(handOver)) {}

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
    TriviaHandOver handOver_;
};

}  // namespace reelwit
