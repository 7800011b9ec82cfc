// SPDX-License-Identifier: GPL-3.0-or-later
#include "slot/reel_setup.h"

#include <QImage>

#include "assets/graphics.h"
#include "gameset/core/open_game_set.h"
#include "platform/core/number_text.h"
#include "platform/core/program_folder.h"
#include "platform/picture_file.h"
#include "platform/surface.h"
#include "slot/core/reel_state.h"
#include "slot/core/strips.h"

namespace reelwit {
namespace {

// A sheet as 32-bit pixels, so that copies out of it are plain row copies. A
// file that cannot be read gives a null picture, which copies nothing.
QImage LoadSheet(const std::string& path) {
    const QImage sheet = ReadPictureFile(path);
    if (sheet.isNull()) return {};
    return sheet.convertToFormat(QImage::Format_RGB32);
}

// Renders the strip once into its tall picture. Copies are clipped to the
// sheet: where a sheet is too small for a cell, the picture stays white there.
void RenderStrip(QImage& picture, const StripSymbols& strip, const QImage& sheet) {
    picture = QImage(kStripPictureWidth, kStripPictureHeight, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (const StripBlock& block : StripPictureLayout()) {
        const CellOrigin cell = SymbolCellOrigin(strip[static_cast<std::size_t>(block.stripIndex)], kSymbolCell);
        BlockCopy(picture, 0, block.pictureRow, kSymbolCell, block.rows, sheet, cell.x, cell.y + block.cellRow);
    }
}

}  // namespace

void ReelSetup::LoadSymbolSheets() {
    const OpenGameSet& gameSet = parts_.gameSet;
    Graphics& g = parts_.graphics;
    g.symbolSheet = LoadSheet(gameSet.symbolSheetPath);
    // Without a small sheet the old one stays; the board then shrinks the big cells.
    const std::string small = Trimmed(gameSet.smallSymbolSheetPath);
    if (!small.empty()) g.smallSymbolSheet = LoadSheet(small);
}

void ReelSetup::BuildSlotOnlyReels() {
    ReelState& reels = parts_.reels;
    reels.stripA = StripFromDefinition(JoinStripDefinition(kSlotOnlyStripA));
    reels.payTable = kSlotOnlyPayTable;
    LoadSymbolSheets();
    RenderStrip(parts_.graphics.slotWheel, reels.stripA, parts_.graphics.symbolSheet);
}

void ReelSetup::BuildTriviaReels() {
    ReelState& reels = parts_.reels;
    reels.stripA = StripFromDefinition(JoinStripDefinition(kTriviaStripA));
    reels.stripB = StripFromDefinition(JoinStripDefinition(kTriviaStripB));
    reels.payTable = kTriviaPayTable;
    LoadSymbolSheets();
    RenderStrip(parts_.graphics.slotWheel, reels.stripA, parts_.graphics.symbolSheet);
    RenderStrip(parts_.graphics.thirdWheel, reels.stripB, parts_.graphics.symbolSheet);
}

}  // namespace reelwit
