// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What start-up leaves until the player sees the board.
#include <functional>

class QWidget;

namespace reelwit {

// Runs `then` once, from the event loop, after `widget` has painted for the
// first time.
void AfterFirstPaint(QWidget& widget, std::function<void()> then);

}  // namespace reelwit
