// SPDX-License-Identifier: GPL-3.0-or-later
// The saved-game record: field places, widths and formats, and the file image.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/number_text.h"
#include "saves/core/save_slot.h"

namespace reelwit {
namespace {

// Returns fewer than width bytes when the slice runs past the end, and substr throws if offset is
// past the end.
std::string At(const std::string& bytes, std::size_t offset, std::size_t width) { return bytes.substr(offset, width); }

// The values are chosen so each field's encoded text is distinct and easy to spot at its offset.
// The four one-character indexes encode as "0063".
SlotValues SomeGame() {
    SlotValues v;
    v.credits = 1234.5;
    v.bonusPool = 100.3;
    v.spinCount = 57;
    v.lastWager = 12;
    v.collected = {1, 0, 1, 1, 0, 1};
    v.betIndex = 0;
    v.modeIndex = 0;
    v.difficultyIndex = 0;
    v.digitColorIndex = 6;
    v.speedIndex = 3;
    return v;
}

// The 481-byte record is laid out as follows. The name takes 0..39, credits 40..49, bonus pool
// 50..59, spins 60..65 and last wager 66..68. The six collected marks take 69..74 and the bet
// index 75..76. Mode, difficulty, digit colour and speed take one character each at 77..80. The
// last 400 bytes are blanks. Numbers are left-aligned and padded with spaces, and money always has
// two decimals, so 1234.5 becomes "1234.50   ".
TEST(SaveSlotRecord, EveryFieldAtItsPlaceAndWidth) {
    const std::string bytes = MakeSlotRecord("My Game", SomeGame()).Encode();
    ASSERT_EQ(bytes.size(), 481u);
    EXPECT_EQ(At(bytes, 0, 40), "My Game" + std::string(33, ' '));
    EXPECT_EQ(At(bytes, 40, 10), "1234.50   ");
    EXPECT_EQ(At(bytes, 50, 10), "100.30    ");
    EXPECT_EQ(At(bytes, 60, 6), "57    ");
    EXPECT_EQ(At(bytes, 66, 3), "12 ");
    EXPECT_EQ(At(bytes, 69, 6), "101101");
    EXPECT_EQ(At(bytes, 75, 2), "0 ");
    EXPECT_EQ(At(bytes, 77, 4), "0063");
    EXPECT_EQ(At(bytes, 81, 400), std::string(400, ' '));
}

// Encoding and decoding through the text record must give back every value unchanged, including
// 100.3, which is written as "100.30".
TEST(SaveSlotRecord, ValuesComeBackAsSaved) {
    const SlotValues v = ReadSlotValues(SaveSlotRecord::Decode(MakeSlotRecord("x", SomeGame()).Encode()));
    EXPECT_DOUBLE_EQ(v.credits, 1234.5);
    EXPECT_DOUBLE_EQ(v.bonusPool, 100.3);
    EXPECT_DOUBLE_EQ(v.spinCount, 57);
    EXPECT_DOUBLE_EQ(v.lastWager, 12);
    EXPECT_EQ(v.collected, (std::array<double, 6>{1, 0, 1, 1, 0, 1}));
    EXPECT_EQ(v.betIndex, 0);
    EXPECT_EQ(v.modeIndex, 0);
    EXPECT_EQ(v.difficultyIndex, 0);
    EXPECT_EQ(v.digitColorIndex, 6);
    EXPECT_EQ(v.speedIndex, 3);
}

// A 45-character name keeps only its first 40 characters. Credits must still start at byte 40, so
// the cut name cannot push later fields along.
TEST(SaveSlotRecord, NamesAreCutToFortyCharacters) {
    const std::string longName(45, 'n');
    EXPECT_EQ(At(MakeSlotRecord(longName, SomeGame()).Encode(), 0, 40), std::string(40, 'n'));
    EXPECT_EQ(At(MakeSlotRecord(longName, SomeGame()).Encode(), 40, 4), "1234");
}

// Slots are numbered from 1 in their names. The new file holds ten records of 481 bytes, each
// followed by "\r\n", so each slot takes 483 bytes and the file 4830. Every empty slot starts with
// 500 credits and a pool of 100. It has no spins, no wager and nothing collected, and its bet
// index is 1. Mode and difficulty are 1, digit colour is 2 and speed is 1.
TEST(SaveSlotRecord, EmptySlotsAndTheNewFile) {
    EXPECT_EQ(DefaultSlotName(0), "Game Slot #1");
    EXPECT_EQ(DefaultSlotName(9), "Game Slot #10");
    const std::string file = EmptySaveFile();
    ASSERT_EQ(file.size(), 4830u);
    for (int k = 0; k < 10; ++k) {
        const std::string rec = At(file, 483 * k, 481);
        EXPECT_EQ(At(rec, 0, 40), PadRight(DefaultSlotName(k), 40)) << k;
        EXPECT_EQ(At(rec, 40, 41), "500       100       0     0  000000" "1 1121") << k;
        EXPECT_EQ(At(file, 483 * k + 481, 2), "\r\n") << k;
    }
    const SlotValues v = ReadSlotValues(ReadSlot(file, 4));
    EXPECT_EQ(v.credits, 500);
    EXPECT_EQ(v.bonusPool, 100);
    EXPECT_EQ(v.betIndex, 1);  // the $2 unit
    EXPECT_EQ(v.modeIndex, 1);
    EXPECT_EQ(v.difficultyIndex, 1);
    EXPECT_EQ(v.digitColorIndex, 2);
    EXPECT_EQ(v.speedIndex, 1);
}

// Slot 3 starts at 483 * 3 = 1449 and ends at 1449 + 480 = 1929. Every byte outside that range,
// even a hand-edited byte of slot 0, must survive the write.
TEST(SaveSlotFile, ApplyingASlotChangesOnlyItsRecord) {
    std::string before = EmptySaveFile();
    before[100] = 'Z';  // another slot's byte, hand-edited
    const std::string after = ApplySlot(before, 3, MakeSlotRecord("Three", SomeGame()));
    ASSERT_EQ(after.size(), 4830u);
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (i >= 1449 && i <= 1929) continue;
        ASSERT_EQ(after[i], before[i]) << "byte " << i;
    }
    EXPECT_EQ(At(after, 1449, 481), MakeSlotRecord("Three", SomeGame()).Encode());
}

// In a 1200-byte file, slot 0 (0..480) and slot 1 (483..963) are whole, but slot 2 would need
// bytes 966..1446. Writing slot 7 must keep all 1200 bytes, fill the rest with empty slots and
// separators, and reach 4830 bytes. An empty file is completed the same way.
TEST(SaveSlotFile, AShortFileIsCompletedKeepingEveryByte) {
    // Two and a half slots of a file cut short, and an empty file.
    std::string shortFile = EmptySaveFile().substr(0, 1200);
    shortFile.replace(0, 5, "Mine!");
    for (const std::string& before : {shortFile, std::string()}) {
        const std::string after = ApplySlot(before, 7, MakeSlotRecord("Seven", SomeGame()));
        ASSERT_EQ(after.size(), 4830u);
        EXPECT_EQ(after.substr(0, before.size()), before);
        EXPECT_EQ(Trimmed(ReadSlot(after, 7).slotName), "Seven");
        EXPECT_EQ(Trimmed(ReadSlot(after, 8).slotName), "Game Slot #9");
        for (int k = 0; k < 10; ++k) EXPECT_EQ(At(after, 483 * k + 481, 2), "\r\n") << k;
    }
    // Slots that do not lie wholly in a short file read as empty slots.
    EXPECT_EQ(Trimmed(ReadSlot(shortFile, 0).slotName), "Mine!Slot #1");
    EXPECT_EQ(Trimmed(ReadSlot(shortFile, 2).slotName), "Game Slot #3");
    EXPECT_EQ(ReadSlotValues(ReadSlot(shortFile, 2)).credits, 500);
    // A slot lies wholly in the file when 483k + 481 does not exceed the file size. For slot 2
    // that needs 966 + 481 = 1447 bytes.
    EXPECT_FALSE(SlotInFile(1200, 2));
    EXPECT_TRUE(SlotInFile(1447, 2));
    EXPECT_FALSE(SlotInFile(1446, 2));
}

// Bytes past the ten slots are neither cut nor moved when a slot is written.
TEST(SaveSlotFile, ALongerFileKeepsItsTail) {
    const std::string before = EmptySaveFile() + "extra";
    const std::string after = ApplySlot(before, 9, MakeSlotRecord("Ten", SomeGame()));
    EXPECT_EQ(after.size(), before.size());
    EXPECT_EQ(after.substr(4830), "extra");
}

// Each index must lie inside its menu or it reads as -1. The cases show the largest accepted
// values: bet 2, mode 1, difficulty 1, digit colour 6 and speed 3. A negative bet such as "-1"
// also reads -1. A field holding no number, such as "x", "-" or a blank, reads 0 rather than -1,
// and a leading space as in " 1" is allowed.
TEST(SaveSlotRecord, IndexesOutsideTheirMenusReadAsNone) {
    SaveSlotRecord r = EmptySlot(0);
    struct Case {
        std::string bet, mode, diff, digit, speed;
        int wantBet, wantMode, wantDiff, wantDigit, wantSpeed;
    };
    const Case cases[] = {
        {"3 ", "2", "2", "7", "4", -1, -1, -1, -1, -1},
        {"-1", "9", "x", "9", "-", -1, -1, 0, -1, 0},  // no number reads 0
        {"2 ", "1", "0", "6", "3", 2, 1, 0, 6, 3},
        {" 1", " ", " ", " ", " ", 1, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        r.betIndex = c.bet;
        r.modeIndex = c.mode;
        r.difficultyIndex = c.diff;
        r.digitColorIndex = c.digit;
        r.speedIndex = c.speed;
        const SlotValues v = ReadSlotValues(SaveSlotRecord::Decode(r.Encode()));
        EXPECT_EQ(v.betIndex, c.wantBet) << c.bet;
        EXPECT_EQ(v.modeIndex, c.wantMode) << c.mode;
        EXPECT_EQ(v.difficultyIndex, c.wantDiff) << c.diff;
        EXPECT_EQ(v.digitColorIndex, c.wantDigit) << c.digit;
        EXPECT_EQ(v.speedIndex, c.wantSpeed) << c.speed;
    }
}

// Money is written with two decimals, so credits and pool get 10 characters. "9999999.99" and
// "-999999.99" fit, but ten million needs "10000000.00". A value of 9999999.996 also fails,
// because it rounds up to that 11-character text. Spins get six digits and the wager three, and
// NaN is refused outright.
TEST(SaveSlotRecord, ValuesWiderThanTheirFieldsAreRefused) {
    struct Case {
        const char* what;
        SlotValues v;
        bool fits;
    };
    auto with = [](auto change) {
        SlotValues v = SomeGame();
        change(v);
        return v;
    };
    const Case cases[] = {
        {"largest credits", with([](SlotValues& v) { v.credits = 9999999.99; }), true},
        {"credits of ten million", with([](SlotValues& v) { v.credits = 10000000; }), false},
        {"credits rounding up to ten million", with([](SlotValues& v) { v.credits = 9999999.996; }), false},
        {"lowest credits", with([](SlotValues& v) { v.credits = -999999.99; }), true},
        {"credits below the lowest", with([](SlotValues& v) { v.credits = -1000000; }), false},
        {"pool of ten million", with([](SlotValues& v) { v.bonusPool = 1e7; }), false},
        {"999999 spins", with([](SlotValues& v) { v.spinCount = 999999; }), true},
        {"a million spins", with([](SlotValues& v) { v.spinCount = 1000000; }), false},
        {"wager of 1000", with([](SlotValues& v) { v.lastWager = 1000; }), false},
        {"credits not a number", with([](SlotValues& v) { v.credits = std::nan(""); }), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(!CapacityProblem(c.v).has_value(), c.fits) << c.what;
        // Values that pass the check must also encode without pushing the fields that follow; the
        // last wager coming back intact shows that.
        if (c.fits) {
            const std::string bytes = MakeSlotRecord("x", c.v).Encode();
            EXPECT_EQ(ReadSlotValues(SaveSlotRecord::Decode(bytes)).lastWager, c.v.lastWager) << c.what;
        }
    }
    // The problem text shows the offending value in its two-decimal form, which is what makes it
    // too wide.
    EXPECT_NE(CapacityProblem(with([](SlotValues& v) { v.credits = 12345678; }))->find("12345678.00"),
              std::string::npos);
}

}  // namespace
}  // namespace reelwit
