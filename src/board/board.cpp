#include "board/board.h"

#include "app/game.h"

namespace reelwit {

void Board::RedrawBoard() {}
void Board::DrawShadowText(int, int, int, const QString&, const QFont&) {}
void Board::DrawPayoffPictures() {}
void Board::DrawCategoryIcons() {}
void Board::DrawSmallSymbol(int, int, int) {}
void Board::DrawLedNumbers() {}
void Board::DrawPayoffDigits(int, int, float) {}
void Board::DrawPayLine() {}
void Board::DrawSpinCounter() {}
void Board::DigitColors(int) {}

}  // namespace reelwit
