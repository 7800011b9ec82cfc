#pragma once
#include <QFont>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace reelwit {

class Game;

class Board {
public:
    explicit Board(Game& game) : game_(game) {}

    // Paints the whole board over what the window shows.
    void RedrawBoard();
    void DrawShadowText(int x, int y, int color, const QString& text, const QFont& font);
    void DrawPayoffPictures();
    void DrawCategoryIcons();
    void DrawSmallSymbol(int symbol, int x, int y);
    void DrawLedNumbers();
    void DrawPayoffDigits(int first, int last, float wager);
    void DrawPayLine();
    // "Spins: " and the count, centred on x 400.
    void DrawSpinCounter();
    // The Digit Colors command.
    void DigitColors(int index);

private:
    Game& game_;
};

}  // namespace reelwit
