// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: a fixed client image under the menu bar, with the click
// areas, the bonus light, the hint and title pictures and the question panel.
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>
#include <array>
#include <functional>

#include "ui/window_controls.h"

namespace reelwit {

class QuestionPanel;
struct Graphics;

// What the window hands on to the game.
struct WindowHandlers {
    std::function<void()> okClicked;
    std::function<void(int code)> playKey;  // a game key, for the question panel or else the slot machine
    std::function<void()> closed;
    std::function<void()> restored;  // back from the taskbar: the board is drawn again
};

constexpr int kClientWidth = 558;
constexpr int kClientHeight = 484;

// Shows the client image, scaled without smoothing on a scaled screen.
class BoardView : public QWidget {
    Q_OBJECT
public:
    explicit BoardView(QWidget* parent);
    QImage image;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// An invisible area that reports clicks, and Space while it has the focus.
class ClickArea : public QLabel {
    Q_OBJECT
public:
    ClickArea(QWidget* parent, QRect geometry);
signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

class ReelwitWindow : public QMainWindow {
    Q_OBJECT
public:
    // The window's icon and pictures come from the painted graphics.
    ReelwitWindow(const Graphics& graphics, WindowHandlers handlers);
    // Opens the menu bar at its first menu that can open, as F10 does.
    void OpenMenuBar();

    BoardView* view = nullptr;
    ClickArea* leverKnob = nullptr;
    ClickArea* betDome = nullptr;
    QLabel* bonusLight = nullptr;            // the bonus light
    QLabel* betHintPicture = nullptr;
    QLabel* spinHintPicture = nullptr;
    QLabel* titlePicture = nullptr;            // the title picture
    QuestionPanel* questionPanel = nullptr;
    QTimer* bannerTimer = nullptr;            // the banner timer

    // The controls the game parts drive.
    WindowControls Controls();

    // Centres the window on the screen, and once more when the window manager
    // has put its frame around it.
    void Centre();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QLabel* Picture(QPoint at, const QImage& image);
    // Hands a game key (Enter, B, 1 to 4) to the question panel or the slot machine.
    void PlayKey(int code);
    bool OkShows() const;
    void CentreFrame();
    bool awaitingFrame_ = false;
    WindowHandlers handlers_;
};

}  // namespace reelwit
