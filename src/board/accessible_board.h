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
    // Announces how the spin ended, once it is evaluated.
    void SpinSettled();
    // Announces the judgement of an answer.
    void AnswerSettled(bool right);

    // The last announcement, as a screen reader was told it.
    QString LastAnnouncement() const;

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
    // Names the answer buttons and gives the first one the focus.
    void AskingStarted();

    AccessibleBoardParts parts_;
    bool built_ = false;
    Texts texts_{};
    std::int32_t spinSeen_ = -1;
    float bonusPaid_ = 0;  // since the wheels last started
};

}  // namespace reelwit
