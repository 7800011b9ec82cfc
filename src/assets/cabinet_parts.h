// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pieces shared between the cabinet and the pictures painted over it.
#include <QPainter>
#include <QPointF>
#include <QRectF>

namespace reelwit::assets {

// The coin-slot light dome that sits on the cabinet top, filling `bounds`.
void PaintCoinDome(QPainter& painter, const QRectF& bounds);

// The bonus dome light with its socket, in the 32 x 41 box whose top left is `origin`.
// state 0 off, 1 lit with the highlight on the left, 2 lit with the highlight on the right.
void PaintBonusLightShape(QPainter& painter, QPointF origin, int state);

}  // namespace reelwit::assets
