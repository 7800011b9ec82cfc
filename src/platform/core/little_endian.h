// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Numbers stored least significant byte first, as the RIFF and BMP headers
// the game reads keep them.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace reelwit {

// The `size`-byte (1 to 4) number at `at`; the caller has checked that the
// bytes are there.
inline std::uint32_t LittleEndianAt(std::string_view bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

}  // namespace reelwit
