#pragma once
// The one set of game variables that every part of the program shares.
// Options without a variable (game mode, difficulty, banner on or off, Quick
// Help, Auto Spin) live in the menu's check marks.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "gameset/core/rwq_file.h"
#include "platform/core/palette.h"
#include "slot/core/reel_plan.h"

namespace reelwit {

struct GameState {
    // The open game-set.
    std::string gameSetPath;  // empty while none is open
    std::string gameSetName;  // base of every companion file name
    GameSetHeader currentHeader;
    std::array<std::int16_t, kCategories> categoryCount{};
    std::array<std::int16_t, kCategories> categoryStart{};
    std::int16_t questionTotal = 0;
    std::vector<std::int16_t> questionOrder;  // 1 once question n has been asked
    std::string symbolSheetPath;
    std::string smallSymbolSheetPath;        // empty when the game-set has none
    std::array<std::string, 8> winSoundNames;  // [1..7]
    std::string aboutText;
    QuestionRecord currentQuestion;

    // Money, in credits.
    float credits = 0;
    float maxWager = 0;
    float bonusPool = 0;
    float spinWager = 0;
    float lastWager = 0;
    float betUnit = 0;
    std::string betUnitLabel;
    std::int16_t betUnitColor = 0;

    // The spin and the wheels.
    std::array<std::int16_t, 28> stripA{};
    std::array<std::int16_t, 28> stripB{};
    std::array<std::int16_t, 8> payTable{};
    std::int16_t wheelLeft = 0;
    std::int16_t wheelTop = 0;
    ReelPlan reels;  // the last spin's plan; its frame 130 is the wheels' resting position
    std::int16_t spinDelay = 0;
    std::int32_t spinCount = 0;
    std::int16_t winMultiplier = 0;
    std::int16_t winClass = 0;
    std::int16_t menusEnabled = 0;

    // Symbols collected toward the bonus, [1..6].
    std::array<std::int16_t, 7> collected{};

    // Options, display and dialogs.
    std::int16_t soundOn = 0;
    std::int16_t labelColor = 0;
    std::string bannerText;  // Windows-1252 bytes
    std::int16_t bannerRendered = 0;
    std::string enteredBannerText;
    std::int16_t chosenSaveSlot = 0;

    // Sounds kept in memory, and fixed texts.
    std::string stopSoundData;
    std::string tickSoundData;
    std::string bonusSoundData;
    std::string productName;
    std::string productVersion;
    std::string lineBreak;

    WheelFrame& Frame(int wheel, int f) { return reels.Frame(wheel, f); }
    const WheelFrame& Frame(int wheel, int f) const { return reels.Frame(wheel, f); }
};

}  // namespace reelwit
