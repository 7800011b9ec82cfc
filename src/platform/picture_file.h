// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures read from files that came with a game-set, which may be anything.
#include <QImage>
#include <filesystem>

namespace reelwit {

// The picture in a regular file, or a null picture. A file whose header claims
// a picture far larger than any symbol sheet is not decoded at all: a few bytes
// must not hold the game while a huge empty picture is filled.
QImage ReadPictureFile(const std::filesystem::path& path);

// Whether ReadPictureFile gives a picture. A plain 24-bit BMP is judged by
// its headers and its length, without decoding its pixels.
bool PictureFileReadable(const std::filesystem::path& path);

}  // namespace reelwit
