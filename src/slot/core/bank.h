// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's money, in credits, and the symbols collected toward the bonus.
#include <array>
#include <cstdint>
#include <string>

namespace reelwit {

struct Bank {
    float credits = 0;
    float maxWager = 0;
    float bonusPool = 0;
    float spinWager = 0;  // on the table for the next spin
    float lastWager = 0;  // what the last spin was played for
    float betUnit = 0;    // what one bet adds
    std::string betUnitLabel;
    std::int16_t betUnitColor = 0;
    std::array<std::int16_t, 7> collected{};  // [1..6], 1 once that symbol is collected
};

}  // namespace reelwit
