// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How often the machine pays and how much of the wagers it gives back, from
// all 28 x 28 x 28 equally likely stops of the wheels.
#include <array>
#include <string>
#include <vector>

#include "slot/core/win_rules.h"

namespace reelwit {

struct ModeOdds {
    std::string name;              // "Slot Only", "Slot and Trivia"
    GameMode mode;
    std::array<long, 9> counts{};  // stops per win class 0..7, losses in [8]
    std::array<int, 8> pay{};      // multiplier per win class
    long stops = 0;                // 21,952

    // Share of the stops that win (any class), 0..1.
    double HitFrequency() const;
    // Wagers paid back on average: the sum of count x pay over all stops, 0..
    double ReturnToPlayer() const;
};

// "three wilds", "three of symbol 3", "a wild on the left".
std::string WinClassName(int winClass);

// The share of right answers (0..1) at which a mode whose wins pay only after
// a right answer gives back as much as is wagered.
double BreakEvenShareOfRightAnswers(const ModeOdds& odds);

// Both modes, counted with the game's own evaluation.
std::vector<ModeOdds> ComputeOdds();

// The table the tool prints.
std::string FormatOddsReport();

}  // namespace reelwit
