// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/picture_file.h"

#include <QImageReader>
#include <QString>

#include "platform/core/program_folder.h"

namespace reelwit {
namespace {

// Four million 32-bit pixels: far more than any symbol sheet needs.
constexpr int kLargestAllocationMb = 16;

}  // namespace

QImage ReadPictureFile(const std::filesystem::path& path) {
    // A named pipe in the picture's place would block the game.
    if (!RegularFileSize(path)) return {};
    QImageReader reader(QString::fromStdString(path.string()));
    reader.setAllocationLimit(kLargestAllocationMb);
    QImage picture;
    if (!reader.read(&picture)) return {};
    return picture;
}

}  // namespace reelwit
