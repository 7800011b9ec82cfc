// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scoring the three symbols on the pay line. Symbol 0 is wild.
#include <array>
#include <cstdint>
#include <optional>

namespace reelwit {

enum class GameMode { SlotOnly, SlotAndTrivia };

// The win class of a pay line (0 the three-wild top prize, 1..6 three of a
// kind with wilds standing in, 7 a single wild on the left wheel in "Slot
// Only"), or nothing for a loss.
std::optional<int> WinClassOf(int left, int middle, int right, GameMode mode);

// How many of the 28 x 28 x 28 equally likely stops give each class, and
// losses in [8].
std::array<long, 9> CountAllStops(const std::array<std::int16_t, 28>& stripA,
                                  const std::array<std::int16_t, 28>& stripThird, GameMode mode);

}  // namespace reelwit
