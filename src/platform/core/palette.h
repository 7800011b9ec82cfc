#pragma once
// The 16-colour palette that colours are chosen from by number.
#include <cstdint>

namespace reelwit {

std::uint32_t PaletteRgb(int index);

}  // namespace reelwit
