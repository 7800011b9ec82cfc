// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game-set that is open: what was read from its files, and which of its
// questions have been asked.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "gameset/core/rwq_file.h"

namespace reelwit {

struct OpenGameSet {
    std::string path;  // empty while none is open
    std::string name;  // base of every companion file name
    GameSetHeader header;
    std::array<std::int16_t, kCategories> categoryCount{};
    std::array<std::int16_t, kCategories> categoryStart{};
    std::int16_t questionTotal = 0;
    std::vector<std::int16_t> questionOrder;  // 1 once question n has been asked
    std::string symbolSheetPath;
    std::string smallSymbolSheetPath;          // empty when the game-set has none
    std::array<std::string, 8> winSoundNames;  // [1..7]
    std::string aboutText;
    QuestionRecord currentQuestion;
};

}  // namespace reelwit
