// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board for screen readers: names for the bet dome, the lever knob and
// the question panel's buttons, texts that follow what the board shows, and
// one short announcement after each spin and each answer.
#include <QObject>
#include <QString>
#include <array>
#include <cstdint>
#include <string>

#include "board/core/board_reading.h"

namespace reelwit {

class SpokenText;
struct Bank;
struct DisplayState;
struct Menus;
struct OpenGameSet;
struct ReelState;
struct WindowControls;

// What the screen reader's board reads and names.
struct AccessibleBoardParts {
    const OpenGameSet& gameSet;
    const Bank& bank;
    const ReelState& reels;
    const DisplayState& display;
    const Menus& menus;
    const WindowControls& controls;
};

class AccessibleBoard : public QObject {
public:
    explicit AccessibleBoard(AccessibleBoardParts parts) : parts_(parts) {}

    // Names the main window's controls and puts the texts over the board.
    void Build();

    // The board has just painted these; the texts follow.
    void MoneyShown(float credits, float wager, float pool);
    void BetUnitShown(const std::string& label);
    void CollectedShown(const std::array<std::int16_t, 7>& collected);
    // A new count on the spin counter means the wheels have started.
    void SpinCounterShown(std::int32_t count, const QString& text);

    // The bonus pool has just been paid out; the next announcement says so.
    void BonusPaid(float amount);
    // The question panel shows a question of the category (UTF-8) that a
    // right answer pays `amount` for.
    void QuestionShown(const std::string& category, const std::string& question, float amount);
    // Announces how the spin ended, once it is evaluated; a question is read
    // with its first answer.
    void SpinSettled();
    // Announces the judgement of an answer that paid `amount` (0 when wrong).
    void AnswerSettled(bool right, float amount);

    // The short announcements after the player's own commands.
    void BetPlaced();
    void Borrowed(float loan);
    void GameSetOpened(const std::string& title);  // at start and after New Game
    void GameLoaded(const std::string& name);
    void GameSaved(int slot);
    void AutoSpinSwitched(bool on);
    // A key that does nothing now says why.
    void KeyRefused(const QString& why);

    // The last sentence a screen reader was told: announced, or read with
    // the control that took the focus.
    QString LastAnnouncement() const;
    // The name the question panel is read by: the open question, or its
    // plain name when no question waits.
    QString PanelReading() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Texts {
        SpokenText* credits;
        SpokenText* wager;
        SpokenText* pool;
        SpokenText* spins;
        SpokenText* payLine;
        SpokenText* win;
        SpokenText* collected;
        SpokenText* news;
    };
    void NameControls();
    void OrderTheFocus();
    void PlaceTexts();
    CategoryNames Names() const;
    std::array<int, 3> PayLineSymbols() const;
    float WinAmount() const;
    void Say(const std::string& text);
    void KeepRepeatsFromReaders();
    // Names the answer buttons and gives the first one the focus.
    void AskingStarted(const QString& reading);

    AccessibleBoardParts parts_;
    bool built_ = false;
    Texts texts_{};
    std::int32_t spinSeen_ = -1;
    float bonusPaid_ = 0;  // since the wheels last started
    std::string question_;  // the open question as it is read
    float questionAmount_ = 0;
    QString lastSaid_;
    QString waiting_;  // said once the window is active again
    std::string gameSetTitle_;
    bool greeted_ = false;
};

}  // namespace reelwit
