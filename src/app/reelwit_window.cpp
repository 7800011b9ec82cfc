// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/reelwit_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <utility>

#include "assets/graphics.h"
#include "ui/question_panel.h"

namespace reelwit {
namespace {

// The game's own keys: Enter (either key) spins or presses OK, B bets, 1 to 4
// answer, Escape switches Auto Spin off. 0 for any other key.
int GameKeyCode(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: return Qt::Key_Return;
        case Qt::Key_B:
        case Qt::Key_Escape:
        case Qt::Key_1: case Qt::Key_2: case Qt::Key_3: case Qt::Key_4:
            return event.key();
        default: return 0;
    }
}

bool IsOkAccessKey(const QKeyEvent& event) {
    return event.key() == Qt::Key_O && (event.modifiers() & Qt::AltModifier);
}

}  // namespace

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

ReelwitWindow::ReelwitWindow(const Graphics& graphics, WindowHandlers handlers) : handlers_(std::move(handlers)) {
    setWindowTitle(QStringLiteral("Reelwit"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    view = new BoardView(this);
    view->setFocusPolicy(Qt::StrongFocus);
    setCentralWidget(view);
    menuBar()->installEventFilter(this);

    bonusLight = Picture({32, 4}, graphics.Light(0));
    betHintPicture = Picture({112, 0}, graphics.betHint);
    spinHintPicture = Picture({372, 26}, graphics.spinHint);
    titlePicture = Picture({360, 396}, graphics.title);
    questionPanel = new QuestionPanel(view);
    questionPanel->hide();
    leverKnob = new ClickArea(view, {384, 128, 65, 65});
    betDome = new ClickArea(view, {270, 0, 65, 49});
    bannerTimer = new QTimer(this);
    bannerTimer->setInterval(1500);
}

QLabel* ReelwitWindow::Picture(QPoint at, const QImage& image) {
    auto* label = new QLabel(view);
    label->setPixmap(QPixmap::fromImage(image));
    label->setGeometry(QRect(at, image.size()));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

WindowControls ReelwitWindow::Controls() {
    return {this,           view,           leverKnob,    betDome,       bonusLight,
            betHintPicture, spinHintPicture, titlePicture, questionPanel, bannerTimer};
}

void ReelwitWindow::Centre() {
    adjustSize();
    setFixedSize(sizeHint());
    awaitingFrame_ = true;
    CentreFrame();
}

void ReelwitWindow::CentreFrame() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect available = screen->geometry();
    const QSize outer = frameGeometry().size();
    move(available.x() + (available.width() - outer.width()) / 2,
         available.y() + (available.height() - outer.height()) / 2);
}

bool ReelwitWindow::OkShows() const { return !questionPanel->isHidden() && !questionPanel->okButton->isHidden(); }

bool ReelwitWindow::event(QEvent* event) {
    // The frame is only known once the window is shown; a move by the player
    // later keeps the frame's size and so is left alone.
    if (awaitingFrame_ && (event->type() == QEvent::Show || event->type() == QEvent::Move ||
                           event->type() == QEvent::Resize) && frameGeometry().size() != size()) {
        awaitingFrame_ = false;
        CentreFrame();
    }
    // While OK shows, Alt+O is OK's, though the disabled Options menu has the same letter.
    if (event->type() == QEvent::ShortcutOverride && IsOkAccessKey(*static_cast<QKeyEvent*>(event)) && OkShows()) {
        event->accept();
        return true;
    }
    return QMainWindow::event(event);
}

bool ReelwitWindow::eventFilter(QObject* watched, QEvent* event) {
    // A menu closed with Escape leaves the menu bar holding the keyboard, where
    // B would open the Bank menu and Enter borrow from it. With no menu open,
    // the game's keys are the game's, and the keyboard goes back to the bet.
    if (watched == menuBar() && event->type() == QEvent::KeyPress && !QApplication::activePopupWidget()) {
        auto* key = static_cast<QKeyEvent*>(event);
        const int code = GameKeyCode(*key);
        // Escape there leaves the menu bar, as it does everywhere.
        const bool plain = !(key->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier));
        if (code != 0 && code != Qt::Key_Escape && plain) {
            betDome->setFocus(Qt::OtherFocusReason);
            PlayKey(code);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void ReelwitWindow::keyPressEvent(QKeyEvent* event) {
    if (IsOkAccessKey(*event)) {
        event->accept();
        if (OkShows()) handlers_.okClicked();
        return;
    }
    // An open menu passes the keys it has no use for on to the menu bar and
    // from there to the window: they are still the menu's, not the game's.
    const int code = GameKeyCode(*event);
    if (code == 0 || QApplication::activePopupWidget()) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    event->accept();
    PlayKey(code);
}

void ReelwitWindow::OpenMenuBar() {
    // The first menu that can open (during a spin that is Auto Play), its
    // first entry then chosen by a Down key, just as Alt and the menu's letter
    // open it: a submenu entry stays closed until Right or Enter.
    for (QAction* entry : menuBar()->actions()) {
        if (!entry->menu() || !entry->isEnabled() || !entry->isVisible()) continue;
        menuBar()->setActiveAction(entry);
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(entry->menu(), &down);
        return;
    }
}

void ReelwitWindow::PlayKey(int code) {
    handlers_.playKey(code);
}

void ReelwitWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    handlers_.closed();
}

void ReelwitWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Coming back from the taskbar repaints the board, as a resize does.
    if (event->type() == QEvent::WindowStateChange && !isMinimized()) {
        handlers_.restored();
    }
}

}  // namespace reelwit
