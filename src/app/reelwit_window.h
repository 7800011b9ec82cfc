#pragma once
// The main window: a fixed client image under the menu bar, with the click
// areas, the bonus light, the hint and title pictures and the question panel.
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>
#include <array>

namespace reelwit {

class Game;
class QuestionPanel;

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
    explicit ReelwitWindow(Game& game);

    BoardView* view = nullptr;
    std::array<ClickArea*, 2> label1{};  // 0 the lever knob, 1 the bet dome
    QLabel* image1 = nullptr;            // the bonus light
    QLabel* imgBet = nullptr;
    QLabel* imgSpin = nullptr;
    QLabel* image2 = nullptr;            // the title picture
    QuestionPanel* frame1 = nullptr;
    QTimer* timer1 = nullptr;            // the banner timer

    // Centres the window on the screen.
    void Centre();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QLabel* Picture(QPoint at, const QImage& image);
    Game& game_;
};

}  // namespace reelwit
