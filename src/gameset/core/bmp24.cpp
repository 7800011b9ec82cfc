// SPDX-License-Identifier: GPL-3.0-or-later
#include "gameset/core/bmp24.h"

namespace reelwit {
namespace {

// Writes an uncompressed 24-bit BMP. Put appends a value as little-endian bytes. EncodeBmp24
// writes the 14-byte file header and the 40-byte info header, then the pixel rows from bottom to
// top in blue, green, red order. Each row is zero-padded to a multiple of four bytes. A size that
// is not positive, or a pixel count other than width × height, gives an empty string.
void Put(std::string& out, std::uint32_t value, int bytes) {
    for (int k = 0; k < bytes; ++k) out += static_cast<char>((value >> (8 * k)) & 0xFF);
}

}  // namespace

std::string EncodeBmp24(int width, int height, const std::vector<std::uint32_t>& pixels) {
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * height) return {};
    // Rounds up to a multiple of four: width 5 needs 15 bytes, stored as 16.
    const std::uint32_t rowBytes = (static_cast<std::uint32_t>(width) * 3 + 3) & ~3u;
    const std::uint32_t imageBytes = rowBytes * static_cast<std::uint32_t>(height);
    std::string out = "BM";
    Put(out, 14 + 40 + imageBytes, 4);
    Put(out, 0, 4);
    Put(out, 14 + 40, 4);
    Put(out, 40, 4);  // BITMAPINFOHEADER
    Put(out, static_cast<std::uint32_t>(width), 4);
    // A positive height marks the rows as bottom-up, which is why the loop below starts from the
    // last source row.
    Put(out, static_cast<std::uint32_t>(height), 4);
    Put(out, 1, 2);
    Put(out, 24, 2);
    Put(out, 0, 4);  // no compression
    Put(out, imageBytes, 4);
    Put(out, 2835, 4);  // 72 dots per inch
    Put(out, 2835, 4);
    Put(out, 0, 4);
    Put(out, 0, 4);
    for (int y = height - 1; y >= 0; --y) {
        const std::size_t start = out.size();
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = pixels[static_cast<std::size_t>(y) * width + x];
            out += static_cast<char>(p & 0xFF);
            out += static_cast<char>((p >> 8) & 0xFF);
            out += static_cast<char>((p >> 16) & 0xFF);
        }
        // Pads the row just written with zero bytes up to rowBytes.
        out.resize(start + rowBytes, '\0');
    }
    return out;
}

}  // namespace reelwit
