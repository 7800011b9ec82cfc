// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Too few files left to open: a player who starts the game from a desktop
// menu sees nothing it writes to a terminal, so it says so in a message box
// as well, where one can still be shown.
#include <cstdint>
#include <string>

namespace reelwit {

// Files a message box needs: the window system's connection, the event
// loop's wake-ups and a font file or two.
constexpr std::uint64_t kOpenFilesForAMessage = 8;

// How long a message box may take to appear before the game gives up on it.
constexpr int kSecondsForAMessageToAppear = 10;

// Shows `text` in a message box titled "Reelwit Cannot Start" and returns
// once the player closes it. Nothing is shown without a window system the
// player can see or with fewer than kOpenFilesForAMessage files to spare; a
// box that has not appeared after kSecondsForAMessageToAppear ends the
// program (status 1), so the game never waits for ever on one.
void ShowShortageMessage(const std::string& text, std::uint64_t filesLeft, char* programName);

}  // namespace reelwit
