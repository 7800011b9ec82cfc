// SPDX-License-Identifier: GPL-3.0-or-later
#include "slot/core/win_rules.h"

namespace reelwit {
namespace {

bool IsOrWild(int symbol, int k) { return symbol == k || symbol == 0; }

}  // namespace

std::optional<int> WinClassOf(int left, int middle, int right, GameMode mode) {
    // Three wilds are tested first, since the loop would otherwise score them as class 1.
    if (left == 0 && middle == 0 && right == 0) return 0;
    // Only the non-wild symbols decide, so at most one k matches unless all three are wild;
    // (0,3,0) gives 3, while (2,0,5) matches none.
    for (int k = 1; k <= 6; ++k)
        if (IsOrWild(left, k) && IsOrWild(middle, k) && IsOrWild(right, k)) return k;
    // For example, (0,2,3) is class 7 in Slot Only and a loss in Slot and Trivia.
    if (left == 0 && mode == GameMode::SlotOnly) return 7;
    return std::nullopt;
}

// Left and middle both run over stripA, and all the counts together total 28 × 28 × 28 = 21952.
std::array<long, 9> CountAllStops(const std::array<std::int16_t, 28>& stripA,
                                  const std::array<std::int16_t, 28>& stripThird, GameMode mode) {
    std::array<long, 9> counts{};
    for (int l : stripA)
        for (int m : stripA)
            for (int r : stripThird) {
                const auto win = WinClassOf(l, m, r, mode);
                ++counts[static_cast<std::size_t>(win ? *win : 8)];
            }
    return counts;
}

}  // namespace reelwit
