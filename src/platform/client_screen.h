// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window as the drawing parts see it: the client image they draw
// into, and the ways of getting it onto the screen.
#include <QImage>

namespace reelwit {

class ClientScreen {
public:
    virtual ~ClientScreen() = default;
    // The main window's client image, which every drawing goes into.
    virtual QImage& Client() = 0;
    // Shows what was drawn into the client image at the next repaint.
    virtual void ShowClient() = 0;
    // Puts what was drawn on the screen now, without processing any event.
    virtual void FlushClient() = 0;
    // Repaints the whole window: background (cabinet and grey), then the board.
    virtual void RepaintWindow() = 0;
    virtual bool Minimized() const = 0;
    // Set once the player has closed the window; long loops stop at once.
    virtual bool Ending() const = 0;
};

}  // namespace reelwit
