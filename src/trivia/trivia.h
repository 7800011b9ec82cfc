// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <functional>
#include <string>
#include <utility>

namespace reelwit {

class AccessibleBoard;
class Board;
class ClientScreen;
class Dialogs;
class GameSounds;
class RandomSource;
class ReelSetup;
struct AnswerSettlement;
struct Bank;
struct Menus;
struct OpenGameSet;
struct Payout;
struct ReelState;
struct WindowControls;

// What the questions hand back to the slot once an answer is settled.
struct TriviaHandOver {
    std::function<void(float bonus)> payBonus;
    std::function<void(bool enabled)> setMenusEnabled;
};

// What the questions read, show, play and hand back through.
struct TriviaParts {
    OpenGameSet& gameSet;
    Bank& bank;
    ReelState& reels;
    Menus& menus;
    Dialogs& dialogs;
    RandomSource& random;
    ClientScreen& screen;
    const WindowControls& controls;  // holds the question panel
    Board& board;
    GameSounds& sounds;
    ReelSetup& reelSetup;
    AccessibleBoard& accessibleBoard;
    TriviaHandOver handOver;
};

class Trivia {
public:
    explicit Trivia(TriviaParts parts) : parts_(std::move(parts)) {}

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
    TriviaParts parts_;
};

}  // namespace reelwit
