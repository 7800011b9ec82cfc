// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/surface.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "platform/core/palette.h"

namespace reelwit {

// Each negative start moves the other side by the same amount: sx=-3 with w=10 gives dx+3, w=7 and
// sx=0. The width and height are then cut to what remains in the source, and then in the
// destination.
void BlockCopy(QImage& dst, int dx, int dy, int w, int h, const QImage& src, int sx, int sy) {
    // Clip against the source, then the destination.
    if (sx < 0) { dx -= sx; w += sx; sx = 0; }
    if (sy < 0) { dy -= sy; h += sy; sy = 0; }
    w = std::min(w, src.width() - sx);
    h = std::min(h, src.height() - sy);
    if (dx < 0) { sx -= dx; w += dx; dx = 0; }
    if (dy < 0) { sy -= dy; h += dy; dy = 0; }
    w = std::min(w, dst.width() - dx);
    h = std::min(h, dst.height() - dy);
    if (w <= 0 || h <= 0) return;
    // When both images share a 32-bit format, rows are copied word by word; otherwise QPainter
    // draws in Source mode, which replaces pixels, alpha included, instead of blending them.
    if (src.format() == dst.format() && src.depth() == 32) {
        for (int row = 0; row < h; ++row) {
            const auto* from = reinterpret_cast<const QRgb*>(src.constScanLine(sy + row)) + sx;
            auto* to = reinterpret_cast<QRgb*>(dst.scanLine(dy + row)) + dx;
            std::copy(from, from + w, to);
        }
        return;
    }
    QPainter p(&dst);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QPoint(dx, dy), src, QRect(sx, sy, w, h));
}

void StretchCopy(QImage& dst, int dx, int dy, int dw, int dh, const QImage& src, int sx, int sy, int sw, int sh) {
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
    QPainter p(&dst);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    // With smoothing off, each destination pixel takes the nearest source pixel.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(QRect(dx, dy, dw, dh), src, QRect(sx, sy, sw, sh));
}

void DrawLine(QImage& dst, int x1, int y1, int x2, int y2, QColor color, int width) {
    QPainter p(&dst);
    p.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.drawLine(x1, y1, x2, y2);
}

void DrawTextAt(QImage& dst, int x, int y, const QString& text, const QFont& font, QColor color) {
    QPainter p(&dst);
    p.setFont(font);
    p.setPen(color);
    // drawText places text by its baseline, so adding the ascent puts the top of the character
    // cell at y.
    p.drawText(x, y + QFontMetrics(font).ascent(), text);
}

int TextWidth(const QFont& font, const QString& text) {
    return QFontMetrics(font).horizontalAdvance(text);
}

QColor PaletteColor(int index) { return QColor::fromRgb(PaletteRgb(index)); }

}  // namespace reelwit
