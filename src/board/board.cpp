// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/board.h"

#include <QPainter>

#include "assets/graphics.h"
#include "board/accessible_board.h"
#include "board/core/led_cells.h"
#include "gameset/core/open_game_set.h"
#include "platform/client_screen.h"
#include "platform/core/number_text.h"
#include "platform/core/palette.h"
#include "platform/core/picture_format.h"
#include "platform/fonts.h"
#include "platform/screen_number.h"
#include "platform/surface.h"
#include "slot/core/bank.h"
#include "slot/core/reel_state.h"
#include "slot/core/strips.h"
#include "ui/core/option_settings.h"
#include "ui/menus.h"

namespace reelwit {
namespace {

// The pay line and both crosses of each category icon share this pen width, so the grey diagonals
// cover an earlier red cross exactly.
constexpr int kPenWidth = 3;
using namespace palette;

// Caption colour that goes with each digit sheet of the Digit Colors menu.
constexpr int kLabelColors[7] = {kRed, kBlue, kRed, kWhite, kLime, kBlue, kRed};

// Pay table rows: pictures and amounts.
constexpr int PayRowX0(int row) { return 36 + 156 * (row / 4); }
// Slot-only rows 0–3 stand in the left column and rows 4–7 in the right, 32 pixels apart. Row 5 is
// at x 192, y 317.
constexpr int SlotOnlyRowY(int row) { return 285 + 32 * (row % 4); }
// Trivia rows run 1–6, three to a column, and sit 16 pixels lower than the slot-only table. Row 1
// is at y 301, and row 4 is back at 301 in the right column.
constexpr int TriviaRowY(int row) { return 301 + 32 * ((row - 1) % 3); }

// LED fields: first cell.
constexpr int kCreditsX = 89, kCreditsY = 52;
constexpr int kWagerX = 265, kWagerY = 52;
constexpr int kPoolX = 450, kPoolY = 211;
// For the payoff amounts, the left column has four LED cells and the right column three.
constexpr int kPayLeftX = 125, kPayLeftCells = 4;
constexpr int kPayRightX = 281, kPayRightCells = 3;

// Only the cell's right and bottom edges are tested against the sheet's size.
bool CellInside(const QImage& sheet, int x, int y, int size) {
    return x + size <= sheet.width() && y + size <= sheet.height();
}

}  // namespace

const Board::Fonts& Board::BoardFonts() {
    // The fonts are built on first use and kept, so every later paint reuses the same four.
    if (!fonts_) fonts_ = Fonts{GameFont(9.75), GameFont(18), GameFont(24), GameFont(24, true, true)};
    return *fonts_;
}

// Each Draw method pairs a Paint method with ShowClient. The Paint methods only change the client
// image, so PaintBoard can run many of them and the screen is updated once.
void Board::RedrawBoard() {
    PaintBoard();
    parts_.screen.ShowClient();
}

void Board::PaintBoard() {
    QImage& client = parts_.screen.Client();
    const Bank& bank = parts_.bank;
    const ReelState& reels = parts_.reels;
    const OptionSettings& options = parts_.options;
    const Graphics& g = parts_.graphics;
    const Fonts& fonts = BoardFonts();

    // The wheels at their resting positions.
    const bool trivia = parts_.menus.modeActions[1]->isChecked();
    for (int w = kFirstWheel; w <= kLastWheel; ++w) {
        const QImage& strip = w == kLastWheel && trivia ? g.thirdWheel : g.slotWheel;
        const WheelFrame& rest = reels.Frame(w, kRestFrame);
        // Each wheel window shows the strip picture from row rest.offset down, one window height
        // tall.
        BlockCopy(client, rest.x, rest.y, kStripPictureWidth, kWheelWindowHeight, strip, 0, rest.offset);
    }
    // The pay line across them, and the pay table.
    PaintPayLine();
    PaintPayoffPictures();
    // The bet unit over the dome.
    DrawCentredShadowText(300, 13, bank.betUnitColor, QString::fromStdString(bank.betUnitLabel), fonts.betLabel);
    // The screen-reader texts are updated with each repaint, so they match what was just drawn.
    parts_.accessibleBoard.BetUnitShown(bank.betUnitLabel);
    // The captions, in the colour that goes with the digits.
    DrawShadowText(33, 52, options.labelColor, QStringLiteral("Credits:"), fonts.small);
    DrawShadowText(212, 52, options.labelColor, QStringLiteral("Wager:"), fonts.small);
    DrawShadowText(50, 242, options.labelColor, QStringLiteral("Payoffs:"), fonts.large);
    DrawShadowText(442, 145, options.labelColor, QStringLiteral("Bonus"), fonts.largeItalic);
    DrawShadowText(453, 175, options.labelColor, QStringLiteral("Pool"), fonts.largeItalic);
    // The collected symbols and the number displays.
    PaintCategoryIcons();
    PaintLedNumbers();
    // The lever at rest.
    const QImage& lever = g.handle[0];
    // Frame 0 of the handle pictures is the lever at rest, copied whole at (345, 128).
    BlockCopy(client, 345, 128, lever.width(), lever.height(), lever, 0, 0);
    // The spin count in the corner.
    PaintSpinCounter();
}

void Board::DrawShadowText(int x, int y, int color, const QString& text, const QFont& font) {
    QImage& client = parts_.screen.Client();
    // The grey, black and coloured copies are drawn in that order so the colour ends on top. At
    // (33, 52) the grey lands at (37, 56), the black at (35, 54) and the colour at (34, 53).
    DrawTextAt(client, x + 4, y + 4, text, font, PaletteColor(kGrey));
    DrawTextAt(client, x + 2, y + 2, text, font, PaletteColor(kBlack));
    DrawTextAt(client, x + 1, y + 1, text, font, PaletteColor(color));
}

void Board::DrawCentredShadowText(int centreX, int y, int color, const QString& text, const QFont& font) {
    // Half the measured width, rounded to a whole pixel, is taken off the centre. A text 120
    // pixels wide, centred on 300, starts at 240.
    const int half = static_cast<int>(RoundHalfEven(TextWidth(font, text) / 2.0, -32768, 32767));
    DrawShadowText(centreX - half, y, color, text, font);
}

void Board::DrawPayLine() {
    PaintPayLine();
    parts_.screen.ShowClient();
}

void Board::PaintPayLine() {
    // A 3-pixel pen along one row: rows 148 to 150, ending square at both ends.
    const ReelState& reels = parts_.reels;
    // The line runs from 18 pixels left of the wheels to 275 pixels right of their left edge, 66
    // pixels below their top.
    const int x1 = reels.wheelLeft - 18, x2 = reels.wheelLeft + 275, y = reels.wheelTop + 66;
    QPainter p(&parts_.screen.Client());
    // The rectangle includes x2, so it is x2 − x1 + 1 = 294 pixels wide. kPenWidth / 2 = 1 puts
    // its 3 rows at y − 1 to y + 1.
    p.fillRect(QRect(x1, y - kPenWidth / 2, x2 - x1 + 1, kPenWidth), PaletteColor(kRed));
}

void Board::DrawPayoffPictures() {
    PaintPayoffPictures();
    parts_.screen.ShowClient();
}

void Board::PaintPayoffPictures() {
    // Slot-only mode shows eight rows of three pictures. Row 7 starts with symbol 0, followed by
    // two symbol-7 pictures.
    if (parts_.menus.SlotOnly()) {
        for (int r = 0; r <= 7; ++r) {
            const int x0 = PayRowX0(r), y = SlotOnlyRowY(r);
            DrawSmallSymbol(r == 7 ? 0 : r, x0, y);
            DrawSmallSymbol(r, x0 + 28, y);
            DrawSmallSymbol(r, x0 + 56, y);
        }
    } else {
        // Trivia mode shows rows 1 to 6 only, each as three of the same symbol.
        for (int r = 1; r <= 6; ++r)
            for (int i = 0; i < 3; ++i) DrawSmallSymbol(r, PayRowX0(r) + 28 * i, TriviaRowY(r));
    }
}

void Board::DrawSmallSymbol(int symbol, int x, int y) {
    QImage& client = parts_.screen.Client();
    const Graphics& g = parts_.graphics;
    // The small sheet is used only when the game-set names one and it has loaded. Otherwise the
    // large sheet's cell is shrunk to the small cell size.
    const bool useSmall = !Trimmed(parts_.gameSet.smallSymbolSheetPath).empty() && !g.smallSymbolSheet.isNull();
    const int cell = useSmall ? kSmallSymbolCell : kSymbolCell;
    const QImage& sheet = useSmall ? g.smallSymbolSheet : g.symbolSheet;
    const CellOrigin at = SymbolCellOrigin(symbol, cell);
    const bool whole = CellInside(sheet, at.x, at.y, cell);
    if (!whole) {
        // A sheet too small for this cell: what it has of the cell, on white.
        QImage part(cell, cell, QImage::Format_RGB32);
        part.fill(Qt::white);
        BlockCopy(part, 0, 0, cell, cell, sheet, at.x, at.y);
        // The partial cell then goes through the same copy or shrink that a whole cell would.
        if (useSmall)
            BlockCopy(client, x, y, cell, cell, part, 0, 0);
        else
            StretchCopy(client, x, y, kSmallSymbolCell, kSmallSymbolCell, part, 0, 0, cell, cell);
        return;
    }
    if (useSmall)
        BlockCopy(client, x, y, cell, cell, sheet, at.x, at.y);
    else
        StretchCopy(client, x, y, kSmallSymbolCell, kSmallSymbolCell, sheet, at.x, at.y, cell, cell);
}

void Board::DrawCategoryIcons() {
    PaintCategoryIcons();
    parts_.screen.ShowClient();
}

void Board::PaintCategoryIcons() {
    QImage& client = parts_.screen.Client();
    for (int i = 1; i <= 6; ++i) {
        // Icons 1–3 stand in the column at x 464 and icons 4–6 at x 504, 40 pixels apart. Icon 5
        // is at (504, 280).
        const int x = 464 + 40 * (i / 4), y = 240 + 40 * ((i - 1) % 3);
        // The grey diagonals wipe what an earlier red cross drew outside the icon.
        DrawLine(client, x, y, x + 32, y + 32, PaletteColor(kGrey), kPenWidth);
        DrawLine(client, x + 32, y, x, y + 32, PaletteColor(kGrey), kPenWidth);
        // The symbol is drawn over the grey lines, which then show only outside the 32-pixel icon.
        DrawSmallSymbol(i, x, y);
        // Only a value of exactly 1 gets the red cross; any other value leaves the icon plain.
        if (parts_.bank.collected[static_cast<std::size_t>(i)] == 1) {
            DrawLine(client, x, y, x + 32, y + 32, PaletteColor(kRed), kPenWidth);
            DrawLine(client, x + 32, y, x, y + 32, PaletteColor(kRed), kPenWidth);
        }
    }
    // The whole array goes to the screen-reader text, including slot 0, which has no icon.
    parts_.accessibleBoard.CollectedShown(parts_.bank.collected);
}

void Board::DrawSpinCounter() {
    PaintSpinCounter();
    parts_.screen.ShowClient();
}

QString Board::SpinCounterText() const {
    return QStringLiteral("Spins: ") + GroupedForScreen(parts_.reels.spinCount);
}

void Board::PaintSpinCounter() {
    const QString text = SpinCounterText();
    DrawCentredShadowText(400, 2, kWhite, text, BoardFonts().small);
    // Every paint passes the count. The accessible board treats a changed count as the start of a
    // spin.
    parts_.accessibleBoard.SpinCounterShown(parts_.reels.spinCount, text);
}

void Board::PaintLed(const std::vector<LedCell>& cells, int y) {
    QImage& client = parts_.screen.Client();
    const QImage& digits = parts_.graphics.digits;
    for (const LedCell& cell : cells) BlockCopy(client, cell.x, y, cell.width, kLedHeight, digits, cell.sourceX, 0);
}

void Board::DrawLedNumbers() {
    PaintLedNumbers();
    parts_.screen.ShowClient();
}

void Board::PaintLedNumbers() {
    const Bank& bank = parts_.bank;
    // Each money field is drawn as LED cells from the current digit sheet, at its own first cell
    // and cell count.
    PaintLed(MoneyFieldCells(bank.credits, kCreditsX, kCreditsCells), kCreditsY);
    PaintLed(MoneyFieldCells(bank.spinWager, kWagerX, kWagerCells), kWagerY);
    PaintLed(MoneyFieldCells(bank.bonusPool, kPoolX, kPoolCells), kPoolY);
    parts_.accessibleBoard.MoneyShown(bank.credits, bank.spinWager, bank.bonusPool);
    // The payoff digits scale with the wager, so they are repainted along with the money fields.
    // Slot-only mode uses rows 0–7, trivia mode rows 1–6.
    if (parts_.menus.SlotOnly())
        PaintPayoffDigits(0, 7, bank.spinWager);
    else
        PaintPayoffDigits(1, 6, bank.spinWager);
}

void Board::DrawPayoffDigits(int first, int last, float wager) {
    PaintPayoffDigits(first, last, wager);
    parts_.screen.ShowClient();
}

void Board::PaintPayoffDigits(int first, int last, float wager) {
    const bool slotOnly = parts_.menus.SlotOnly();
    for (int r = first; r <= last; ++r) {
        // Only the rows of the current mode's table have a place on the board.
        if (r < 0 || r > 7 || (!slotOnly && (r == 0 || r == 7))) continue;
        // The digits sit 5 pixels below the top of the row's pictures.
        const int y = (slotOnly ? SlotOnlyRowY(r) : TriviaRowY(r)) + 5;
        const int amount = PayoffAmount(wager, parts_.reels.payTable[static_cast<std::size_t>(r)]);
        // Rows 0–3 go in the left column and rows 4–7 in the right, matching PayRowX0.
        if (r < 4)
            PaintLed(PayoffFieldCells(amount, kPayLeftX, kPayLeftCells), y);
        else
            PaintLed(PayoffFieldCells(amount, kPayRightX, kPayRightCells), y);
    }
}

void Board::DigitColors(int index) {
    // An index outside the seven digit sheets changes nothing.
    if (index < 0 || index > 6) return;
    Graphics& g = parts_.graphics;
    // The digit sheet, the checked menu entry and the caption colour change together. Index 3, for
    // example, gives white captions.
    g.digits = g.DigitSheet(index);
    CheckOnly(parts_.menus.digitColorActions, index);
    parts_.options.labelColor = static_cast<std::int16_t>(kLabelColors[index]);
    // Drawn over the board as it is: every caption and LED cell in its new colour.
    RedrawBoard();
}

}  // namespace reelwit
