// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture handed to the window system once, from which blocks are then
// copied straight onto part of a widget on the screen: one small request a
// copy, with no repaint of the widget and nothing sent but the request. That
// is what a scroller ticking several times a second wants.
//
// Only X11 keeps pictures for a client like this. Elsewhere (Wayland, the
// offscreen platform), and wherever a copy cannot show the right pixels (a
// scaled screen, a child widget over the spot, a picture wider than the
// server allows), Load or CopyTo says no and the caller repaints instead.
#include <QImage>
#include <QObject>
#include <QRect>
#include <vector>

class QWidget;

namespace reelwit {

class ScreenPicture : public QObject {
public:
    // Copies go onto `target`, which must outlive this object.
    explicit ScreenPicture(QWidget* target);
    ~ScreenPicture() override;
    ScreenPicture(const ScreenPicture&) = delete;
    ScreenPicture& operator=(const ScreenPicture&) = delete;

    // Hands the picture to the window system, replacing the last one. False
    // when it cannot be kept there; CopyTo then refuses until the next Load.
    bool Load(const QImage& picture);
    // A block of the picture and where in the target it goes.
    struct Block {
        QRect from;
        QPoint to;
    };
    // Copies the blocks onto the target now, in one message to the window
    // system. False, with nothing copied, when the target has to be repainted
    // instead.
    bool CopyTo(const std::vector<Block>& blocks);

protected:
    // A window system that lost what is on the screen repaints it from the
    // widget's last paint, which is older than the copies: the copied area is
    // repainted first.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Server;
    bool Usable(const Block& block) const;
    void Release();

    QWidget* target_;
    Server* server_ = nullptr;  // the connection and what lives on the server
    QSize size_;
    QRect copied_;  // where copies went since the widget last painted there
};

}  // namespace reelwit
