#include "app/reelwit_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>

#include "app/game.h"
#include "trivia/question_panel.h"

namespace reelwit {

BoardView::BoardView(QWidget* parent) : QWidget(parent) {
    setFixedSize(kClientWidth, kClientHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
    image = QImage(kClientWidth, kClientHeight, QImage::Format_RGB32);
    image.fill(QColor(128, 128, 128));
}

void BoardView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(rect(), image);
}

ClickArea::ClickArea(QWidget* parent, QRect geometry) : QLabel(parent) {
    setGeometry(geometry);
    setAttribute(Qt::WA_TranslucentBackground);
    setStyleSheet(QStringLiteral("background: transparent;"));
    setCursor(Qt::PointingHandCursor);
}

void ClickArea::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit clicked();
}

void ClickArea::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);  // every other key goes on to the window
}

ReelwitWindow::ReelwitWindow(Game& game) : game_(game) {
    setWindowTitle(QStringLiteral("Reelwit"));
    setWindowIcon(game.graphics.icon);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    view = new BoardView(this);
    view->setFocusPolicy(Qt::StrongFocus);
    setCentralWidget(view);

    image1 = Picture({32, 4}, game.graphics.lights[0]);
    imgBet = Picture({112, 0}, game.graphics.betHint);
    imgSpin = Picture({372, 26}, game.graphics.spinHint);
    image2 = Picture({360, 396}, game.graphics.title);
    frame1 = new QuestionPanel(view);
    frame1->hide();
    label1[0] = new ClickArea(view, {384, 128, 65, 65});
    label1[1] = new ClickArea(view, {270, 0, 65, 49});
    timer1 = new QTimer(this);
    timer1->setInterval(1500);
}

QLabel* ReelwitWindow::Picture(QPoint at, const QImage& image) {
    auto* label = new QLabel(view);
    label->setPixmap(QPixmap::fromImage(image));
    label->setGeometry(QRect(at, image.size()));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

void ReelwitWindow::Centre() {
    adjustSize();
    setFixedSize(sizeHint());
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect available = screen->geometry();
    const QSize outer = frameGeometry().size();
    move(available.x() + (available.width() - outer.width()) / 2,
         available.y() + (available.height() - outer.height()) / 2);
}

void ReelwitWindow::keyPressEvent(QKeyEvent* event) {
    int code = 0;
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: code = 13; break;
        case Qt::Key_B: code = 66; break;
        case Qt::Key_1: case Qt::Key_2: case Qt::Key_3: case Qt::Key_4:
            code = '1' + (event->key() - Qt::Key_1);
            break;
        default: QMainWindow::keyPressEvent(event); return;
    }
    event->accept();
    if (game_.trivia.KeyDown(code)) return;
    game_.spin.KeyDown(code);
}

void ReelwitWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    game_.EndProgram();
}

void ReelwitWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Coming back from the taskbar repaints the board, as a resize does.
    if (event->type() == QEvent::WindowStateChange && !isMinimized()) {
        game_.board.RedrawBoard();
        game_.ShowClient();
    }
}

}  // namespace reelwit
