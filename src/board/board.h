// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QFont>
#include <QString>
#include <optional>
#include <vector>

namespace reelwit {

class AccessibleBoard;
class ClientScreen;
struct Bank;
struct Graphics;
struct LedCell;
struct Menus;
struct OpenGameSet;
struct OptionSettings;
struct ReelState;

// What the board reads, draws with and draws into.
struct BoardParts {
    const OpenGameSet& gameSet;
    const Bank& bank;
    const ReelState& reels;
    OptionSettings& options;
    Graphics& graphics;
    const Menus& menus;
    AccessibleBoard& accessibleBoard;  // told what the board now shows
    ClientScreen& screen;
};

// Paints the board into the main window's client image: wheels at rest, pay
// line, pay table, captions, LED fields, lever, category icons, spin counter.
// Every public drawing command shows its result when it is done.
class Board {
public:
    explicit Board(BoardParts parts) : parts_(parts) {}

    // Paints the whole board over what the window shows.
    void RedrawBoard();
    // Text in three layers: dark grey at (x + 4, y + 4), black at (x + 2, y + 2),
    // the colour (a palette number) at (x + 1, y + 1).
    void DrawShadowText(int x, int y, int color, const QString& text, const QFont& font);
    void DrawPayoffPictures();
    void DrawCategoryIcons();
    // Symbol k as a 32 x 32 picture at (x, y).
    void DrawSmallSymbol(int symbol, int x, int y);
    // Credits, wager and bonus pool, then the pay column for the wager.
    void DrawLedNumbers();
    // The pay column's amounts of rows first..last for the wager (0 blanks them).
    void DrawPayoffDigits(int first, int last, float wager);
    void DrawPayLine();
    // "Spins: " and the count, centred on x 400. Draws the text only: a caller
    // that updates the counter in place wipes the old one first.
    void DrawSpinCounter();
    // "Spins: " and the count, with the system's thousands separator.
    QString SpinCounterText() const;
    // The Digit Colors command.
    void DigitColors(int index);

private:
    struct Fonts {
        QFont small;        // 9.75 points, bold
        QFont betLabel;     // 18 points, bold
        QFont large;        // 24 points, bold
        QFont largeItalic;  // 24 points, bold, italic
    };
    const Fonts& BoardFonts();

    // The drawing itself; the public commands add the showing.
    void PaintBoard();
    void PaintPayLine();
    void PaintPayoffPictures();
    void PaintCategoryIcons();
    void PaintLedNumbers();
    void PaintPayoffDigits(int first, int last, float wager);
    void PaintSpinCounter();
    void PaintLed(const std::vector<LedCell>& cells, int y);
    // Draws the text centred on x, rounding half a width to even.
    void DrawCentredShadowText(int centreX, int y, int color, const QString& text, const QFont& font);

    BoardParts parts_;
    std::optional<Fonts> fonts_;
};

}  // namespace reelwit
