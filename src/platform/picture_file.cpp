// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/picture_file.h"

#include <QImageReader>
#include <QString>
#include <QtEndian>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/little_endian.h"
#include "platform/core/program_folder.h"

namespace reelwit {
namespace {

// Four million 32-bit pixels: far more than any symbol sheet needs.
constexpr int kLargestAllocationMb = 16;
constexpr std::uint64_t kLargestPictureBytes = std::uint64_t{kLargestAllocationMb} << 20;
constexpr int kLargestSide = 16384;

// The headers of a BMP whose pixels follow them at once: 24 bits a pixel,
// uncompressed, rows from the bottom up, no colour table.
constexpr std::size_t kPlainBmpHeaderBytes = 54;

struct PlainBmp {
    int width = 0;
    int height = 0;
    std::int32_t dotsPerMeterX = 0;
    std::int32_t dotsPerMeterY = 0;
    std::size_t rowBytes() const { return (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3}; }
};

// The symbol sheets the game-sets come with are such BMP files. Anything else,
// or one that is larger than the limit or cut short, is left to Qt's readers.
std::optional<PlainBmp> PlainBmpHeader(const std::string& header, std::uint64_t fileSize) {
    if (header.size() < kPlainBmpHeaderBytes || header[0] != 'B' || header[1] != 'M') return std::nullopt;
    const auto field = [&header](std::size_t at, int size) { return LittleEndianAt(header, at, size); };
    if (field(10, 4) != kPlainBmpHeaderBytes || field(14, 4) != 40 || field(26, 2) != 1 || field(28, 2) != 24 ||
        field(30, 4) != 0 || field(46, 4) != 0)
        return std::nullopt;
    const auto width = static_cast<std::int32_t>(field(18, 4));
    const auto height = static_cast<std::int32_t>(field(22, 4));
    if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide) return std::nullopt;
    PlainBmp bmp{width, height, static_cast<std::int32_t>(field(38, 4)), static_cast<std::int32_t>(field(42, 4))};
    const std::uint64_t pixelCount = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    if (4 * pixelCount > kLargestPictureBytes) return std::nullopt;
    if (fileSize < kPlainBmpHeaderBytes + bmp.rowBytes() * static_cast<std::size_t>(height)) return std::nullopt;
    return bmp;
}

QImage DecodePlainBmp(const PlainBmp& bmp, const std::string& pixels) {
    QImage picture(bmp.width, bmp.height, QImage::Format_RGB32);
    if (picture.isNull()) return {};
    const std::size_t rowBytes = bmp.rowBytes();
    for (int y = 0; y < bmp.height; ++y) {
        const std::size_t fromBottom = static_cast<std::size_t>(bmp.height - 1 - y);
        const auto* in = reinterpret_cast<const unsigned char*>(pixels.data()) + rowBytes * fromBottom;
        auto* out = reinterpret_cast<QRgb*>(picture.scanLine(y));
        // Blue, green and red are a pixel's low three bytes as stored; four
        // bytes are taken at a time but for the row's last pixel.
        const int last = bmp.width - 1;
        for (int x = 0; x < last; ++x, in += 3) out[x] = 0xFF000000u | qFromLittleEndian<quint32>(in);
        out[last] = 0xFF000000u | (in[2] << 16) | (in[1] << 8) | in[0];
    }
    picture.setDotsPerMeterX(bmp.dotsPerMeterX);
    picture.setDotsPerMeterY(bmp.dotsPerMeterY);
    return picture;
}

std::optional<PlainBmp> PlainBmpAt(const std::filesystem::path& path) {
    const std::optional<FileStart> start = ReadFileStart(path, kPlainBmpHeaderBytes);
    if (!start) return std::nullopt;
    return PlainBmpHeader(start->bytes, start->size);
}

// A plain BMP read straight into 32-bit pixels, or nothing for any other file.
std::optional<QImage> ReadPlainBmp(const std::filesystem::path& path) {
    const std::optional<PlainBmp> bmp = PlainBmpAt(path);
    if (!bmp) return std::nullopt;
    const std::size_t pixelBytes = bmp->rowBytes() * static_cast<std::size_t>(bmp->height);
    const std::optional<std::string> pixels = ReadFileRange(path, kPlainBmpHeaderBytes, pixelBytes);
    if (!pixels || pixels->size() != pixelBytes) return std::nullopt;
    return DecodePlainBmp(*bmp, *pixels);
}

}  // namespace

QImage ReadPictureFile(const std::filesystem::path& path) {
    // A named pipe in the picture's place would block the game.
    if (!RegularFileSize(path)) return {};
    if (std::optional<QImage> plain = ReadPlainBmp(path)) return *plain;
    QImageReader reader(QString::fromStdString(path.string()));
    reader.setAllocationLimit(kLargestAllocationMb);
    QImage picture;
    if (!reader.read(&picture)) return {};
    return picture;
}

bool PictureFileReadable(const std::filesystem::path& path) {
    if (!RegularFileSize(path)) return false;
    if (PlainBmpAt(path)) return true;
    return !ReadPictureFile(path).isNull();
}

}  // namespace reelwit
