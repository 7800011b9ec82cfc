// SPDX-License-Identifier: GPL-3.0-or-later
#include "symbol_painter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace reelwit::symbols {
namespace {

// Every motif is drawn in a 64 x 64 design space; the painter scales it to
// the real cell, inside a thin white rim. Drawings test `small` to drop detail that would turn to mush
// at 32 pixels and to fatten lines that would vanish.
struct Cell {
  // The painter is shared by every helper that draws into this cell, and it is already translated
  // and scaled so that design coordinates land in the cell. Helpers that change its clip or
  // transform wrap the change in save() and restore(), so the next shape starts from the same
  // state.
  QPainter& p;
  // px() and line() divide by this value. At a 64-pixel cell the margin is 2, so it is 60 / 64 =
  // 0.9375. At a 32-pixel cell the margin is 1, so it is 30 / 64 = 0.46875. Marked multiplies it
  // by the motif's shrink, so widths stay in real pixels.
  double scale;  // device pixels per design unit
  // PaintSymbolSheet sets this when the cell is under 48 pixels, which means true for the 32-pixel
  // sheet and false for the 64-pixel one.
  bool small;
  // Band swaps in its own fixed ink, so a theme's colour never reaches the wild or "any" band.
  QColor ink;    // the theme's outline colour

  // n device pixels, in design units.
  double px(double n) const { return n / scale; }
  // Outline width held at a constant device width whatever the scale. At a 64-pixel cell, px(1.6)
  // is 1.6 / 0.9375 ≈ 1.71 design units. At a 32-pixel cell, px(1.0) is 1 / 0.46875 ≈ 2.13 units,
  // so small shapes get thicker lines in design terms.
  double line() const { return small ? px(1.0) : px(1.6); }
};

constexpr double kPi = 3.14159265358979323846;

// Because y points down, angles here grow clockwise on screen: 0 is to the right, 90 straight down
// and -90 straight up. For example, Polar({32, 32}, 10, -90) gives (32, 22). This is the opposite
// of QPainterPath::arcTo, whose positive angles run counter-clockwise on screen.
QPointF Polar(QPointF centre, double radius, double degrees) {
  const double a = degrees * kPi / 180.0;
  return centre + QPointF(std::cos(a) * radius, std::sin(a) * radius);
}

// The subpath is closed explicitly, so outlines join at the first point instead of leaving a gap.
QPainterPath Polygon(std::initializer_list<QPointF> points) {
  QPainterPath path;
  path.addPolygon(QPolygonF(QList<QPointF>(points)));
  path.closeSubpath();
  return path;
}

QPainterPath Ellipse(QPointF centre, double rx, double ry) {
  QPainterPath path;
  path.addEllipse(centre, rx, ry);
  return path;
}

QPainterPath Rounded(const QRectF& r, double radius) {
  QPainterPath path;
  path.addRoundedRect(r, radius, radius);
  return path;
}

// The path alternates between outer and inner radius, with 2 × points vertices spaced 180 / points
// degrees apart. With the default rotation of -90 the first tip points straight up. Five points
// give ten vertices 36° apart. Four points at rotation 0 give the sparkle shape, with tips right,
// down, left and up.
QPainterPath Star(QPointF centre, double outer, double inner, int points = 5,
                  double rotation = -90) {
  QPolygonF poly;
  for (int i = 0; i < points * 2; ++i)
    poly << Polar(centre, i % 2 ? inner : outer, rotation + i * 180.0 / points);
  QPainterPath path;
  path.addPolygon(poly);
  path.closeSubpath();
  return path;
}

// A smooth closed outline that rounds off the corners of a polygon.
QPainterPath Blob(const std::vector<QPointF>& pts) {
  // Each polygon corner becomes the control point of a quadratic curve running between the
  // midpoints of its two edges, so the outline never touches the corners themselves. For the
  // triangle {2,-2.8}, {11,0}, {2,2.8}, the path starts at the midpoint of the closing edge, (2,
  // 0), and curves through (6.5, -1.4) and (6.5, 1.4). Callers pass three or more points.
  QPainterPath path;
  const size_t n = pts.size();
  // Indices wrap with % n, so the last edge runs back to the first point.
  auto mid = [&](size_t i) { return (pts[i % n] + pts[(i + 1) % n]) / 2.0; };
  path.moveTo(mid(n - 1));
  for (size_t i = 0; i < n; ++i) path.quadTo(pts[i], mid(i));
  path.closeSubpath();
  return path;
}

// A heart filling the unit square, point down.
QPainterPath UnitHeart() {
  // The tip sits at (0.5, 1) and the tops of the lobes at y 0.02, with the notch between them at
  // (0.5, 0.20). The six cubic curves are mirror pairs about x = 0.5, so the heart is symmetric.
  // ClassicClover uses this unit form directly, anchoring each leaf at its tip.
  QPainterPath h;
  h.moveTo(0.5, 1.0);
  h.cubicTo(0.40, 0.88, 0.0, 0.62, 0.0, 0.30);
  h.cubicTo(0.0, 0.12, 0.12, 0.02, 0.26, 0.02);
  h.cubicTo(0.37, 0.02, 0.46, 0.09, 0.5, 0.20);
  h.cubicTo(0.54, 0.09, 0.63, 0.02, 0.74, 0.02);
  h.cubicTo(0.88, 0.02, 1.0, 0.12, 1.0, 0.30);
  h.cubicTo(1.0, 0.62, 0.60, 0.88, 0.5, 1.0);
  h.closeSubpath();
  return h;
}

// Qt applies the scale before the translate to each point, so a unit point (x, y) lands at (left +
// x·width, top + y·height). With ScienceBody's rectangle (4, 6, 56, 54), the tip (0.5, 1) lands at
// (32, 60).
QPainterPath Heart(const QRectF& r) {
  QTransform t;
  t.translate(r.left(), r.top());
  t.scale(r.width(), r.height());
  return t.map(UnitHeart());
}

// This turns a centre line into a filled outline, so Body can shade, gloss and ink a thick line
// like any other closed shape. That is how the seven, the horseshoe, the snowflake and the
// lettering are drawn.
QPainterPath Stroked(const QPainterPath& centre, double width,
                     Qt::PenCapStyle cap = Qt::FlatCap,
                     Qt::PenJoinStyle join = Qt::RoundJoin) {
  QPainterPathStroker s;
  s.setWidth(width);
  s.setCapStyle(cap);
  s.setJoinStyle(join);
  // square corners keep their points; sharper ones are bevelled instead of
  // growing spikes
  s.setMiterLimit(0.8);
  // simplified() merges the pieces where the stroke overlaps itself, such as crossing arms or
  // turning corners, into one outline. Without it, Outline would ink seams inside the shape.
  return s.createStroke(centre).simplified();
}

// ---- Shading -------------------------------------------------------------

QBrush BodyBrush(const QRectF& r, const QColor& base) {
  // The gradient runs from the top-left corner to a point 55% across the bottom edge. It goes from
  // 40% lighter through the base colour to a darker shade, which gives every body the same
  // top-left lighting.
  QLinearGradient g(r.topLeft(), QPointF(r.left() + r.width() * 0.55, r.bottom()));
  g.setColorAt(0.0, base.lighter(140));
  g.setColorAt(0.5, base);
  g.setColorAt(1.0, base.darker(135));
  return g;
}

// The offset is one device pixel at 32 pixels and 1.6 at 64, down and to the right. Callers draw
// the shadow before the fill, so the body covers most of it and only a rim shows at the bottom
// right. Composite motifs pass the union of their parts so that overlaps are not darkened twice.
void Shadow(Cell& c, const QPainterPath& path) {
  const double d = c.small ? c.px(1.0) : c.px(1.6);
  c.p.fillPath(path.translated(d, d), QColor(0, 0, 0, c.small ? 38 : 48));
}

// The clip keeps the highlight inside the shape, and save() and restore() stop that clip from
// reaching later drawing. The radial spot is centred 32% across and 26% down the bounding box,
// with a radius of 55% of its longer side. It fades from white at `alpha` to fully transparent.
void Gloss(Cell& c, const QPainterPath& path, int alpha = 120) {
  const QRectF r = path.boundingRect();
  c.p.save();
  c.p.setClipPath(path, Qt::IntersectClip);
  QRadialGradient g(QPointF(r.left() + r.width() * 0.32, r.top() + r.height() * 0.26),
                    std::max(r.width(), r.height()) * 0.55);
  g.setColorAt(0.0, QColor(255, 255, 255, alpha));
  g.setColorAt(1.0, QColor(255, 255, 255, 0));
  c.p.fillRect(r, g);
  c.p.restore();
}

// A width of 0 or less means "use the cell's line()". Callers pass line() × 0.8 for inner edges
// that should sit lighter than the silhouette.
void Outline(Cell& c, const QPainterPath& path, double width = 0) {
  c.p.strokePath(path, QPen(c.ink, width > 0 ? width : c.line(), Qt::SolidLine,
                            Qt::RoundCap, Qt::RoundJoin));
}

void Fill(Cell& c, const QPainterPath& path, const QBrush& brush) {
  c.p.fillPath(path, brush);
}

// A shaded, outlined, glossy shape: the look shared by every motif.
void Body(Cell& c, const QPainterPath& path, const QColor& base, bool shadow = true,
          int gloss = 120) {
  if (shadow) Shadow(c, path);
  Fill(c, path, BodyBrush(path.boundingRect(), base));
  if (gloss > 0) Gloss(c, path, gloss);
  Outline(c, path);
}

// A line drawn as a dark rim with a coloured core.
void Rope(Cell& c, const QPainterPath& centre, double width, const QColor& colour) {
  // The ink stroke is 2 × line() wider than the coloured core drawn over it, so exactly one
  // outline width of ink shows on each side.
  c.p.strokePath(centre, QPen(c.ink, width + 2 * c.line(), Qt::SolidLine, Qt::RoundCap,
                              Qt::RoundJoin));
  c.p.strokePath(centre, QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// ---- Lettering -----------------------------------------------------------
// A small stroke alphabet: each glyph is a centre line in a box one unit
// high; `width` is its advance in the same units.

QPainterPath Glyph(QChar ch, double* width) {
  // Glyph coordinates put y 0 at the top and y 1 at the bottom. The width is the advance without
  // the stroke, so 'I' has 0 and only the stroke weight separates it from its neighbours. The
  // character is upper-cased first, so lower case draws the same. Any other character returns an
  // empty path with an advance of 0.5, which leaves a space.
  QPainterPath g;
  // Each call starts a new subpath with moveTo. This keeps the crossbar of 'A' and the leg of 'R'
  // or 'Y' from joining the previous stroke.
  auto poly = [&](std::initializer_list<QPointF> pts) {
    auto it = pts.begin();
    g.moveTo(*it);
    for (++it; it != pts.end(); ++it) g.lineTo(*it);
  };
  switch (ch.toUpper().unicode()) {
    case 'W':
      *width = 1.25;
      poly({{0, 0}, {0.3, 1}, {0.625, 0.32}, {0.95, 1}, {1.25, 0}});
      break;
    case 'I':
      *width = 0;
      poly({{0, 0}, {0, 1}});
      break;
    case 'L':
      *width = 0.58;
      poly({{0, 0}, {0, 1}, {0.58, 1}});
      break;
    case 'D':
      *width = 0.72;
      g.moveTo(0, 0);
      g.lineTo(0, 1);
      g.lineTo(0.28, 1);
      // Closing back to (0, 0) finishes the bowl at the top of the stem, so the stroker joins the
      // corner instead of capping two loose ends.
      g.cubicTo(0.96, 1, 0.96, 0, 0.28, 0);
      g.closeSubpath();
      break;
    case 'A':
      *width = 0.9;
      poly({{0, 1}, {0.45, 0}, {0.9, 1}});
      poly({{0.2, 0.66}, {0.7, 0.66}});
      break;
    case 'N':
      *width = 0.72;
      poly({{0, 1}, {0, 0}, {0.72, 1}, {0.72, 0}});
      break;
    case 'Y':
      *width = 0.9;
      poly({{0, 0}, {0.45, 0.52}, {0.9, 0}});
      poly({{0.45, 0.52}, {0.45, 1}});
      break;
    case 'B':
      *width = 0.66;
      g.moveTo(0, 0.5);
      g.lineTo(0.3, 0.5);
      g.cubicTo(0.66, 0.5, 0.66, 0, 0.3, 0);
      g.lineTo(0, 0);
      g.lineTo(0, 1);
      g.lineTo(0.34, 1);
      g.cubicTo(0.74, 1, 0.74, 0.5, 0.34, 0.5);
      break;
    case 'R':
      *width = 0.68;
      g.moveTo(0, 1);
      g.lineTo(0, 0);
      g.lineTo(0.32, 0);
      g.cubicTo(0.7, 0, 0.7, 0.52, 0.32, 0.52);
      g.lineTo(0, 0.52);
      poly({{0.3, 0.52}, {0.68, 1}});
      break;
    case '?':
      *width = 0.66;
      g.moveTo(0, 0.26);
      // The control points rise to y -0.06 so the hook's curve peaks near the top of the box.
      g.cubicTo(0, -0.06, 0.66, -0.06, 0.66, 0.26);
      g.cubicTo(0.66, 0.46, 0.33, 0.44, 0.33, 0.68);
      // This is a segment only 0.01 long. Lettering strokes it with square caps, so it becomes a
      // dot about one stroke weight square.
      poly({{0.33, 0.96}, {0.33, 0.97}});
      break;
    default:
      *width = 0.5;
      break;
  }
  return g;
}

// The inked outline of `text` in stroke letters of weight `weight`,
// centred in `box` and squeezed sideways if it would not fit.
QPainterPath Lettering(const QString& text, const QRectF& box, double weight) {
  // The letter height is the box height minus one stroke weight. Half the stroke then fits above
  // and below the centre line, and the ink stays inside the box.
  const double h = box.height() - weight;
  const double gap = weight * 0.5;
  std::vector<QPainterPath> glyphs;
  std::vector<double> widths;
  // This is the total advance of all glyphs in design units. It is the only part that the squeeze
  // factor shrinks.
  double shapes = 0;
  for (QChar ch : text) {
    double w = 0;
    glyphs.push_back(Glyph(ch, &w));
    widths.push_back(w * h);
    shapes += w * h;
  }
  const int n = int(glyphs.size());
  // Stroke weights and inter-letter gaps do not scale, so they are taken out before squeezing. For
  // "BAR" in the large ClassicBar box (height 15, weight 3.8): h = 11.2, the advances add up to
  // 25.088, and fixed = 3·3.8 + 2·1.9 = 15.2. The total of 40.288 is over the width of 40, so
  // squeeze = 24.8 / 25.088 ≈ 0.989.
  const double fixed = n * weight + (n - 1) * gap;
  const double squeeze =
      shapes + fixed > box.width() && shapes > 0 ? (box.width() - fixed) / shapes : 1.0;
  // The run is centred on the box. The extra weight/2 is added because each glyph's centre line
  // begins half a stroke inside its inked edge.
  double x = box.center().x() - (shapes * squeeze + fixed) / 2 + weight / 2;
  QPainterPath centre;
  for (int i = 0; i < n; ++i) {
    QTransform t;
    // Qt applies the scale before the translate to each point. Glyph units are scaled horizontally
    // by h × squeeze and vertically by h, then moved to the pen position and half a stroke below
    // the box top. The stroke itself is added after mapping, so its weight is never squeezed.
    t.translate(x, box.top() + weight / 2);
    t.scale(h * squeeze, h);
    centre.addPath(t.map(glyphs[i]));
    // The pen advances by the glyph's squeezed width plus one stroke weight plus the gap, which
    // matches the terms summed into `shapes` and `fixed`.
    x += widths[i] * squeeze + weight + gap;
  }
  // Square caps and miter joins keep the letter corners crisp. Stroked's miter limit bevels the
  // sharp apex of 'A' or 'W' instead of letting it spike.
  return Stroked(centre, weight, Qt::SquareCap, Qt::MiterJoin);
}

void Letters(Cell& c, const QString& text, const QRectF& box, double weight,
             const QColor& fill, const QColor& edge, double edgeWidth) {
  // The edge is a stroke 2 × edgeWidth wide, centred on the letter outline. The fill drawn over it
  // hides the inner half, so exactly edgeWidth shows outside the letters. An edgeWidth of 0 draws
  // no edge.
  const QPainterPath path = Lettering(text, box, weight);
  if (edgeWidth > 0)
    c.p.strokePath(path, QPen(edge, 2 * edgeWidth, Qt::SolidLine, Qt::RoundCap,
                              Qt::RoundJoin));
  c.p.fillPath(path, fill);
}

// A round coin with a lettered face, used for the "any symbol" cells.
void Coin(Cell& c, const QColor& face, const QColor& rim, const QString& text,
          const QColor& letter, double letterHeight, double weight) {
  // The coin is fixed at the middle of the design square with radius 28, which leaves a 4-unit
  // margin on every side.
  const QPointF o(32, 32);
  const QPainterPath outer = Ellipse(o, 28, 28);
  Body(c, outer, rim);
  // The rim is wider at 32 pixels, so it still reads as a separate ring after scaling.
  const double inset = c.small ? 4.5 : 4;
  const QPainterPath inner = Ellipse(o, 28 - inset, 28 - inset);
  Fill(c, inner, BodyBrush(inner.boundingRect(), face));
  Outline(c, inner, c.line() * 0.8);
  const double w = c.small ? 44 : 40;
  Letters(c, text, QRectF(32 - w / 2, 32 - letterHeight / 2, w, letterHeight), weight, letter,
          c.ink, c.small ? c.px(0.8) : c.px(1.2));
  // Gloss goes on after the letters so the highlight also passes over them, but it is clipped to
  // the inner face.
  Gloss(c, inner, 90);
}

// ==== The marks of the wild and "any symbol" cells =========================
// Every theme's wild carries the same lettered band under its picture, and
// the pay table's "any symbol" picture a band of the same shape in other
// colours, so a new player can tell them apart from the category symbols
// whatever the game-set.

constexpr double kBandTop = 44;

// The label and colours of one lettered band. The wild and "any" cells each use a fixed instance,
// whatever the theme.
struct Mark {
  const char* text;
  QColor face, letter;
};

const Mark kWildMark{"WILD", QColor(214, 26, 38), QColor(255, 222, 60)};
const Mark kAnyMark{"ANY", QColor(44, 62, 112), QColor(255, 255, 255)};

// The band spans design y 44 to 62, which leaves two units above the bottom of the design square.
// It is drawn at full cell scale after the shrunken motif, so it covers any part of the motif that
// reaches down into it.
void Band(Cell& c, const Mark& mark) {
  // the band is inked the same in every theme
  Cell band{c.p, c.scale, c.small, QColor(24, 20, 28)};
  // narrow enough to stay whole where the pay table overlaps its pictures
  const QPainterPath path = Rounded(QRectF(7, kBandTop, 50, 18), 5);
  // The band uses a weaker gloss of 80 so the highlight does not wash out the letters.
  Body(band, path, mark.face, true, 80);
  // The inner highlight line sits 2.5 units inside the band and is only drawn at 64 pixels.
  if (!band.small)
    band.p.strokePath(Rounded(QRectF(9.5, kBandTop + 2.5, 45, 13), 3.5),
                      QPen(QColor(255, 255, 255, 110), band.px(1.0)));
  // The letter box is centred on design y 53, the band's middle. It is taller at 32 pixels so the
  // letters keep their size after scaling.
  const double h = band.small ? 13 : 11;
  Letters(band, QLatin1String(mark.text), QRectF(10, kBandTop + 9 - h / 2, 44, h),
          band.small ? 3.4 : 2.6, mark.letter, band.ink, band.small ? band.px(0.8) : band.px(1.2));
}

// Paints `motif` shrunk by `scale` into the space above the band, then the band.
void Marked(Cell& c, void (*motif)(Cell&), double scale, const Mark& mark) {
  // Qt applies the scale before the translate to each point, so x maps to 32(1 − s) + s·x and x =
  // 32 stays put, centring the motif. With s = 0.7, the top of the motif moves to y 1.5 and its
  // bottom to 46.3, just past the band's top at 44. The band drawn afterwards covers that overlap.
  // With s = 1.0, as for the history wild, nothing moves.
  c.p.save();
  // a little way down from the top, clear of the cell's white rim
  c.p.translate(32 * (1 - scale), 5 * (1 - scale));
  c.p.scale(scale, scale);
  // Multiplying the scale keeps px() and line() in device pixels inside the shrunken drawing, so
  // outlines match those of the full-size cells.
  Cell inner{c.p, c.scale * scale, c.small, c.ink};
  motif(inner);
  // Restoring before Band returns the painter to full cell scale, so the band has the same size in
  // every theme.
  c.p.restore();
  Band(c, mark);
}

// ==== Classic =============================================================

void ClassicWild(Cell& c) {
  // The red inner star is drawn without a shadow and with a stronger gloss, so it reads as an
  // inlay on the gold star rather than a separate object.
  const QPainterPath star = Star({32, 35}, 31, 15.5);
  Body(c, star, QColor(255, 200, 30));
  Body(c, Star({32, 35}, 12, 6), QColor(226, 30, 38), false, 150);
}

void ClassicBar(Cell& c) {
  const QPainterPath bar = Rounded(QRectF(5, 17, 54, 30), 6);
  Body(c, bar, QColor(30, 90, 210));
  // The inner highlight rim is only drawn at 64 pixels. At 32 pixels it would blur into the
  // outline.
  if (!c.small)
    c.p.strokePath(Rounded(QRectF(9, 21, 46, 22), 3),
                   QPen(QColor(255, 255, 255, 150), c.px(1.2)));
  // The small sheet uses a taller, wider box and a heavier stroke so "BAR" keeps its weight after
  // scaling.
  const double h = c.small ? 18 : 15;
  Letters(c, "BAR", QRectF(c.small ? 9 : 12, 32 - h / 2, c.small ? 46 : 40, h),
          c.small ? 4.6 : 3.8, Qt::white, c.ink, c.small ? c.px(0.8) : c.px(1.2));
}

void ClassicBell(Cell& c) {
  QPainterPath bell;
  bell.moveTo(32, 10);
  bell.cubicTo(19, 10, 17, 21, 16.5, 32);
  bell.cubicTo(16, 41, 12, 44, 8, 48);
  bell.lineTo(56, 48);
  bell.cubicTo(52, 44, 48, 41, 47.5, 32);
  bell.cubicTo(47, 21, 45, 10, 32, 10);
  bell.closeSubpath();
  const QPainterPath knob = Ellipse({32, 8}, 4, 4);
  const QPainterPath clapper = Ellipse({32, 53}, 6, 6);
  const QPainterPath rim = Rounded(QRectF(6, 45, 52, 7), 3.5);
  const QColor amber(245, 140, 20);
  // One shadow is cast from the union of all the parts, then each part is drawn without its own.
  // Overlaps would otherwise be darkened twice. The parts are drawn in order (knob, clapper, bell,
  // rim), so the bell and rim cover the top of the clapper.
  Shadow(c, bell.united(rim).united(clapper).united(knob));
  Body(c, knob, amber, false);
  Body(c, clapper, amber.darker(150), false, 90);
  Body(c, bell, amber, false, 150);
  Body(c, rim, amber.darker(115), false, 60);
  if (!c.small) {
    // a polished streak down the left of the bell
    QPainterPath streak;
    streak.moveTo(24, 17);
    streak.cubicTo(22, 24, 21.5, 32, 21, 40);
    c.p.strokePath(streak, QPen(QColor(255, 255, 255, 170), 3, Qt::SolidLine, Qt::RoundCap));
  }
}

void ClassicSeven(Cell& c) {
  QPainterPath centre;
  centre.moveTo(13, 12);
  centre.lineTo(50, 12);
  centre.cubicTo(38, 26, 31, 38, 28, 55);
  // The seven is one stroked centre line with miter joins, which keeps the corner at the top right
  // sharp.
  const QPainterPath seven = Stroked(centre, c.small ? 13 : 12, Qt::FlatCap, Qt::MiterJoin);
  Body(c, seven, QColor(228, 28, 40), true, 140);
}

void ClassicDiamond(Cell& c) {
  // The girdle runs from l to r at y 24. The crown is the trapezoid above it, and the pavilion is
  // the triangle down to b.
  const QPointF tl(18, 10), tr(46, 10), l(5, 24), r(59, 24), b(32, 58);
  const QPainterPath gem = Polygon({tl, tr, r, b, l});
  const QColor ice(40, 180, 235);
  Shadow(c, gem);
  Fill(c, gem, BodyBrush(gem.boundingRect(), ice));
  // crown facets light, pavilion split into a lit and a shaded half
  c.p.fillPath(Polygon({tl, tr, r, l}), QColor(255, 255, 255, 90));
  c.p.fillPath(Polygon({QPointF(32, 24), r, b}), QColor(0, 40, 90, 70));
  c.p.fillPath(Polygon({QPointF(20, 24), QPointF(32, 24), b}), QColor(255, 255, 255, 70));
  if (!c.small) {
    QPen facet(QColor(255, 255, 255, 160), c.px(1.1));
    c.p.setPen(facet);
    c.p.drawLine(l, r);
    c.p.drawPolyline(QPolygonF({tl, QPointF(20, 24), b}));
    c.p.drawPolyline(QPolygonF({tr, QPointF(44, 24), b}));
    c.p.drawPolyline(QPolygonF({QPointF(20, 24), QPointF(32, 10), QPointF(44, 24)}));
    c.p.drawLine(QPointF(32, 24), b);
  } else {
    c.p.setPen(QPen(QColor(255, 255, 255, 170), c.px(1.0)));
    c.p.drawLine(l + QPointF(2, 0), r - QPointF(2, 0));
  }
  // The outline is drawn after the facet lines so it covers their ends at the edge of the gem.
  Outline(c, gem);
  // sparkle
  c.p.fillPath(Star({17, 17}, c.small ? 6 : 5, c.small ? 1.6 : 1.2, 4, 0), Qt::white);
}

void ClassicHorseshoe(Cell& c) {
  QPainterPath centre;
  centre.moveTo(14, 10);
  centre.lineTo(14, 33);
  // arcTo starts at 180°, the left point (14, 33), where the left leg ends, so no connecting line
  // appears. A positive sweep in arcTo runs counter-clockwise on screen, from 9 o'clock through 6
  // o'clock to 3 o'clock. This makes the U with its bottom at y 51.
  centre.arcTo(QRectF(14, 15, 36, 36), 180, 180);
  centre.lineTo(50, 10);
  const QPainterPath shoe = Stroked(centre, c.small ? 13 : 12);
  Body(c, shoe, QColor(150, 60, 205), true, 120);
  // toe caps
  for (double x : {14.0, 50.0}) {
    // The caps are drawn after the shoe, so they cover the flat ends of the stroked legs.
    const QPainterPath cap = Rounded(QRectF(x - 7.5, 5, 15, 7), 2);
    Body(c, cap, QColor(110, 40, 160), false, 0);
  }
  // nail holes
  const double hole = c.small ? 1.9 : 1.7;
  std::vector<QPointF> holes = {{14, 20}, {14, 30}, {50, 20}, {50, 30}};
  if (!c.small) {
    // These extra holes sit on the arc's centre line at radius 18. At 135°, which is lower left
    // because Polar turns clockwise, the hole is at about (19.3, 45.7).
    holes.push_back(Polar({32, 33}, 18, 135));
    holes.push_back(Polar({32, 33}, 18, 45));
  }
  for (const QPointF& h : holes) c.p.fillPath(Ellipse(h, hole, hole), c.ink);
}

void ClassicClover(Cell& c) {
  const QPointF centre(31, 28);
  QPainterPath stem;
  stem.moveTo(centre);
  stem.cubicTo(33, 42, 38, 52, 46, 59);
  QPainterPath leaves;
  // Qt applies these steps to each point in reverse order. First the heart's tip (0.5, 1) is moved
  // to the origin, then the heart is scaled to 22 units, rotated, and placed at the centre. The
  // rotations of 45°, 135°, 225° and 315° fan the four leaves out diagonally from a shared tip.
  for (int k = 0; k < 4; ++k) {
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.rotate(45 + 90 * k);
    t.scale(22, 22);
    t.translate(-0.5, -1.0);
    // The leaves are united, so the clover outlines, shades and glosses as one shape.
    leaves = leaves.united(t.map(UnitHeart()));
  }
  // The shadow is cast by the leaves alone. The stem is drawn before the leaves, so its top end
  // disappears beneath them.
  Shadow(c, leaves);
  Rope(c, stem, c.small ? 4 : 3.5, QColor(40, 140, 50));
  Body(c, leaves, QColor(46, 178, 60), false, 140);
}

void ClassicAny(Cell& c) {
  Coin(c, QColor(60, 72, 92), QColor(200, 205, 215), "ANY", QColor(255, 210, 40),
       c.small ? 18 : 15, c.small ? 4.6 : 3.8);
}

// ==== History =============================================================

void HistoryWild(Cell& c) {
  const QColor gold(232, 178, 34);
  // The crown points rise to (8, 13), (32, 7) and (56, 13). The balls are centred just above these
  // points.
  QPainterPath crown;
  crown.moveTo(12, 38);
  crown.lineTo(8, 13);
  crown.lineTo(21, 25);
  crown.lineTo(32, 7);
  crown.lineTo(43, 25);
  crown.lineTo(56, 13);
  crown.lineTo(52, 38);
  crown.closeSubpath();
  const QPainterPath band = Rounded(QRectF(11, 34, 42, 9), 2);
  QPainterPath balls;
  for (QPointF pt : {QPointF(8, 12), QPointF(32, 6), QPointF(56, 12)})
    balls.addEllipse(pt, 3.3, 3.3);
  // One shadow is cast from the union of crown, band and balls. The balls are drawn first so the
  // crown covers their lower halves.
  Shadow(c, crown.united(band).united(balls));
  Body(c, balls, gold, false, 0);
  Body(c, crown, gold, false, 150);
  Body(c, band, gold.darker(112), false, 0);
  // jewels on the band
  Body(c, Ellipse({32, 38.5}, 3.2, 3.2), QColor(200, 20, 40), false, 160);
  // The side jewels are only drawn at 64 pixels. At 32 pixels, three jewels would merge into one
  // blot.
  if (!c.small) {
    Body(c, Ellipse({20, 38.5}, 2.4, 2.4), QColor(30, 90, 200), false, 160);
    Body(c, Ellipse({44, 38.5}, 2.4, 2.4), QColor(30, 150, 70), false, 160);
  }
}

void HistoryAncient(Cell& c) {
  // a pyramid under the desert sun
  const QPainterPath sun = Ellipse({50, 14}, 8, 8);
  Body(c, sun, QColor(240, 120, 30), false, 140);
  // The edge from the apex to the front corner divides the pyramid into a lit left face and a
  // shaded right face.
  const QPointF apex(27, 9), left(3, 55), front(37, 58), right(60, 50);
  const QPainterPath pyramid = Polygon({apex, left, front, right});
  Shadow(c, pyramid);
  const QPainterPath lit = Polygon({apex, left, front});
  const QPainterPath dark = Polygon({apex, front, right});
  const QColor sand(222, 170, 80);
  Fill(c, lit, BodyBrush(lit.boundingRect(), sand.lighter(108)));
  Fill(c, dark, BodyBrush(dark.boundingRect(), sand.darker(135)));
  // courses of stone
  c.p.save();
  c.p.setClipPath(pyramid, Qt::IntersectClip);
  c.p.setPen(QPen(QColor(110, 70, 20, 150), c.small ? c.px(0.8) : c.px(1.0)));
  // Each course is a polyline crossing both faces. It joins the points that lie a fraction t of
  // the way down the left, front and right edges. With six rows, t runs from 1/7 to 6/7, so the
  // courses stay evenly spaced down the slopes. The clip stops the lines at the outline.
  const int rows = c.small ? 3 : 6;
  for (int i = 1; i <= rows; ++i) {
    const double t = double(i) / (rows + 1);
    const QPointF a = apex + (left - apex) * t, m = apex + (front - apex) * t,
                  b = apex + (right - apex) * t;
    c.p.drawPolyline(QPolygonF({a, m, b}));
  }
  c.p.restore();
  // The ridge between the faces gets a lighter line than the silhouette.
  Outline(c, Polygon({apex, front}), c.line() * 0.8);
  Outline(c, pyramid);
}

void HistoryMiddleAges(Cell& c) {
  QPainterPath shield;
  shield.moveTo(9, 7);
  shield.lineTo(55, 7);
  shield.lineTo(55, 27);
  shield.cubicTo(55, 44, 45, 53, 32, 60);
  shield.cubicTo(19, 53, 9, 44, 9, 27);
  shield.closeSubpath();
  // The shield has no gloss here because the gloss is laid on the inner field after the cross.
  Body(c, shield, QColor(175, 180, 190), true, 0);
  // This transform shrinks the shield about (32, 31): x becomes 32 + 0.82(x − 32) and y becomes 31
  // + 0.86(y − 31). The top-left corner (9, 7) moves to about (13.1, 10.4), which leaves a grey
  // border of even width.
  QTransform in;
  in.translate(32, 31);
  in.scale(0.82, 0.86);
  in.translate(-32, -31);
  const QPainterPath field = in.map(shield);
  Fill(c, field, BodyBrush(field.boundingRect(), QColor(170, 24, 40)));
  QPainterPath cross;
  cross.addRect(QRectF(27.5, 5, 9, 60));
  cross.addRect(QRectF(5, 20, 54, 9));
  // The cross rectangles overshoot the shield on purpose. Intersecting them with the field trims
  // the arms to the field's curved edge.
  const QPainterPath gold = cross.intersected(field);
  Fill(c, gold, BodyBrush(gold.boundingRect(), QColor(246, 200, 60)));
  Outline(c, gold, c.line() * 0.8);
  Gloss(c, field, 130);
  Outline(c, field, c.line() * 0.8);
}

void HistoryExplorers(Cell& c) {
  const QColor wood(125, 74, 34), sail(248, 236, 205), sea(40, 110, 185);
  QPainterPath hull;
  hull.moveTo(4, 38);
  hull.lineTo(60, 38);
  hull.quadTo(56, 50, 48, 52);
  hull.lineTo(16, 52);
  hull.quadTo(8, 48, 4, 38);
  hull.closeSubpath();
  // masts
  QPainterPath masts;
  masts.moveTo(23, 8);
  masts.lineTo(23, 39);
  // The second mast and sail are only drawn at 64 pixels. The small ship has one wider sail
  // instead.
  if (!c.small) {
    masts.moveTo(42, 13);
    masts.lineTo(42, 39);
  }
  Rope(c, masts, c.small ? 2.2 : 1.8, wood);
  // sails bellied by the wind
  auto sailPath = [](double x0, double x1, double y0, double y1) {
    QPainterPath s;
    s.moveTo(x0, y0);
    s.lineTo(x1, y0);
    s.quadTo(x1 + 6, (y0 + y1) / 2, x1, y1);
    s.lineTo(x0, y1);
    s.quadTo(x0 + 6, (y0 + y1) / 2, x0, y0);
    s.closeSubpath();
    return s;
  };
  if (c.small) {
    Body(c, sailPath(10, 38, 11, 34), sail, true, 0);
  } else {
    Body(c, sailPath(12, 33, 11, 35), sail, true, 0);
    Body(c, sailPath(33, 50, 16, 35), sail, true, 0);
    c.p.setPen(QPen(QColor(200, 170, 120), c.px(1.0)));
    c.p.drawLine(QPointF(14, 23), QPointF(35, 23));
  }
  // pennant
  const QPainterPath flag = Polygon({{23, 4}, {33, 6.5}, {23, 9}});
  Body(c, flag, QColor(215, 30, 40), false, 0);
  // The hull is drawn after the masts and sails, so it covers their lower ends.
  Body(c, hull, wood, true, 90);
  if (!c.small) {
    c.p.setPen(QPen(wood.lighter(150), c.px(1.1)));
    c.p.drawLine(QPointF(8, 43), QPointF(57, 43));
    for (double x : {20.0, 30.0, 40.0}) c.p.fillPath(Ellipse({x, 47}, 1.6, 1.6), c.ink);
  }
  // the sea
  QPainterPath wave;
  wave.moveTo(2, 62);
  wave.lineTo(2, 54);
  // There are five waves, each 12 units wide, from x 2 to x 62. Each wave has a crest whose
  // control point is at y 50 and a trough whose control point is at y 58, all around a rest line
  // at y 54.
  for (int i = 0; i < 5; ++i) {
    const double x = 2 + i * 12;
    wave.quadTo(x + 3, 50, x + 6, 54);
    wave.quadTo(x + 9, 58, x + 12, 54);
  }
  wave.lineTo(62, 62);
  wave.closeSubpath();
  Body(c, wave, sea, false, 60);
}

void HistoryRevolutions(Cell& c) {
  const QColor patina(56, 160, 130);
  // handle and cup
  const QPainterPath handle = Polygon({{25, 33}, {39, 33}, {35, 60}, {29, 60}});
  const QPainterPath cup = Polygon({{15, 24}, {49, 24}, {42, 35}, {22, 35}});
  QPainterPath flame;
  flame.moveTo(32, 3);
  flame.cubicTo(36, 10, 48, 12, 44, 23);
  flame.lineTo(20, 23);
  flame.cubicTo(14, 14, 26, 12, 26, 5);
  flame.cubicTo(30, 9, 30, 8, 32, 3);
  flame.closeSubpath();
  QPainterPath core;
  core.moveTo(32, 11);
  core.cubicTo(36, 15, 41, 18, 38, 23);
  core.lineTo(26, 23);
  core.cubicTo(23, 18, 30, 16, 32, 11);
  core.closeSubpath();
  // One shadow is cast from the combined silhouette. The flame is drawn first, so the cup covers
  // its base.
  Shadow(c, flame.united(cup).united(handle));
  Body(c, flame, QColor(245, 110, 25), false, 0);
  // The inner flame gets a flat fill with no outline, so it reads as the flame's hot centre.
  Fill(c, core, QColor(255, 215, 60));
  Body(c, handle, patina, false, 120);
  Body(c, cup, patina, false, 140);
  if (!c.small) {
    c.p.setPen(QPen(c.ink, c.px(1.0)));
    c.p.drawLine(QPointF(27.5, 44), QPointF(36.5, 44));
    c.p.drawLine(QPointF(28.5, 52), QPointF(35.5, 52));
  }
}

void HistoryModern(Cell& c) {
  // a biplane flying to the right
  const QColor olive(120, 150, 50), canvas(235, 220, 170);
  QPainterPath body;
  body.moveTo(6, 23);
  body.quadTo(24, 26, 47, 24);
  body.quadTo(55, 24, 55, 31.5);
  body.quadTo(55, 39, 47, 39);
  body.quadTo(24, 39, 8, 33);
  body.closeSubpath();
  const QPainterPath tail = Polygon({{4, 15}, {12, 27}, {7, 31}, {3, 28}});
  const QPainterPath upper = Rounded(QRectF(16, 12, 36, 7), 3.5);
  const QPainterPath lower = Rounded(QRectF(20, 36, 32, 6.5), 3.2);
  // struts and undercarriage
  QPainterPath struts;
  struts.moveTo(24, 18);
  struts.lineTo(26, 37);
  struts.moveTo(44, 18);
  struts.lineTo(45, 37);
  struts.moveTo(36, 42);
  struts.lineTo(34, 52);
  // The struts and wheel are drawn first, then the lower wing, the fuselage and the upper wing.
  // Each later part covers the ends of the struts it meets.
  Rope(c, struts, c.small ? 1.6 : 1.3, QColor(90, 70, 40));
  Body(c, Ellipse({34, 53}, 5, 5), QColor(60, 60, 60), true, 80);
  Body(c, tail, olive, true, 60);
  Body(c, lower, canvas, true, 0);
  Body(c, body, olive, true, 120);
  Body(c, upper, canvas, true, 60);
  // roundel and propeller
  Body(c, Ellipse({33, 15.5}, 3.3, 3.3), QColor(200, 30, 40), false, 0);
  const QPainterPath prop = Rounded(QRectF(56, 17, 4, 30), 2);
  // The propeller is drawn after the fuselage so it sits in front of the nose. The hub goes on top
  // of it.
  Body(c, prop, QColor(130, 90, 50), false, 0);
  Body(c, Ellipse({55, 32}, 2.5, 2.5), QColor(90, 90, 90), false, 0);
  if (!c.small) Body(c, Ellipse({39, 28.5}, 3.2, 2.6), QColor(40, 50, 60), false, 120);
}

void HistoryLeaders(Cell& c) {
  // a medal on a ribbon
  const QColor navy(35, 70, 160), red(200, 30, 40), bronze(205, 125, 55);
  const QPainterPath leftTail = Polygon({{12, 3}, {26, 3}, {36, 30}, {26, 34}});
  const QPainterPath rightTail = Polygon({{38, 3}, {52, 3}, {38, 34}, {28, 30}});
  Body(c, leftTail, navy, true, 0);
  Body(c, rightTail, navy.darker(120), true, 0);
  // The two tails cross, so their outlines are drawn again after the red stripes, putting the
  // stripe ends under the ink. At 32 pixels only the left tail gets a stripe.
  if (!c.small) {
    c.p.fillPath(Polygon({{17, 3}, {21, 3}, {31, 32}, {27, 33}}), red);
    c.p.fillPath(Polygon({{43, 3}, {47, 3}, {33, 32}, {37, 33}}), red);
    Outline(c, leftTail);
    Outline(c, rightTail);
  } else {
    c.p.fillPath(Polygon({{17, 3}, {21, 3}, {31, 32}, {27, 33}}), red);
    Outline(c, leftTail);
  }
  // The medal is drawn after the ribbon so it covers the place where the tails meet.
  const QPainterPath disc = Ellipse({32, 43}, 17, 17);
  Body(c, disc, bronze, true, 150);
  const QPainterPath rim = Ellipse({32, 43}, 13, 13);
  Outline(c, rim, c.small ? c.px(0.8) : c.px(1.0));
  const QPainterPath star = Star({32, 44}, c.small ? 10 : 9, c.small ? 4.5 : 3.8);
  Fill(c, star, BodyBrush(star.boundingRect(), QColor(255, 220, 120)));
  Outline(c, star, c.small ? c.px(0.8) : c.px(1.0));
}

void HistoryAny(Cell& c) {
  Coin(c, QColor(240, 222, 170), QColor(140, 90, 45), "?", QColor(150, 28, 40),
       c.small ? 30 : 28, c.small ? 6.5 : 5.5);
}

// ==== Science =============================================================

void ScienceWild(Cell& c) {
  const QPointF o(32, 32);
  const QColor orbit(40, 120, 255), electron(0, 220, 230);
  QPainterPath orbits;
  // The three orbits are the same ellipse, rotated to 90°, 150° and 210°. This spaces them 60°
  // apart.
  for (int k = 0; k < 3; ++k) {
    QTransform t;
    t.translate(o.x(), o.y());
    t.rotate(60 * k + 90);
    orbits.addPath(t.map(Ellipse({0, 0}, 28.5, 10.5)));
  }
  // All three orbits are stroked in one Rope call. Where they cross, the coloured core of each
  // covers the ink of the others.
  Rope(c, orbits, c.small ? 3.2 : 3.0, orbit);
  for (int k = 0; k < 3; ++k) {
    QTransform t;
    t.translate(o.x(), o.y());
    t.rotate(60 * k + 90);
    // Each electron is placed on its own orbit's unrotated ellipse at parameter angle 0.9 + 2.1·k
    // radians, then rotated with the orbit. For k = 0 that is about (17.7, 8.2) before the 90°
    // turn, so the electrons sit at different points on their orbits.
    const QPointF e = t.map(QPointF(28.5 * std::cos(0.9 + k * 2.1), 10.5 * std::sin(0.9 + k * 2.1)));
    Body(c, Ellipse(e, 3.6, 3.6), electron, false, 150);
  }
  Body(c, Ellipse(o, 8.5, 8.5), QColor(255, 50, 90), true, 170);
}

void ScienceSpace(Cell& c) {
  const QPointF o(32, 32);
  const QColor planet(140, 70, 215), ring(255, 190, 50);
  QTransform tilt;
  tilt.translate(o.x(), o.y());
  tilt.rotate(-22);
  const QPainterPath ringPath = tilt.map(Ellipse({0, 0}, 30, 10));
  const QPainterPath ringCut = tilt.map(Ellipse({0, 0}, 21.5, 4.5));
  // Subtracting the inner ellipse leaves a flat ring with a hole, so the planet behind it can show
  // through.
  const QPainterPath band = ringPath.subtracted(ringCut);
  const QPainterPath globe = Ellipse(o, 18, 18);
  Shadow(c, globe.united(band));
  // The whole ring is drawn behind the globe first. Later only its front half is drawn again, so
  // it appears to pass around the planet.
  Body(c, band, ring, false, 0);
  Body(c, globe, planet, false, 0);
  // cloud belts
  c.p.save();
  c.p.setClipPath(globe, Qt::IntersectClip);
  c.p.setPen(QPen(planet.lighter(140), c.small ? 2.6 : 2.4));
  // The belts are straight lines in the ring's tilted frame, clipped to the globe, so they lie
  // parallel to the ring.
  for (double dy : c.small ? std::vector<double>{-9, 8} : std::vector<double>{-10, -3, 9}) {
    c.p.drawLine(tilt.map(QPointF(-20, dy)), tilt.map(QPointF(20, dy)));
  }
  c.p.restore();
  Gloss(c, globe, 150);
  Outline(c, globe);
  // the near half of the ring passes in front of the planet
  c.p.save();
  QPainterPath front;
  // In the ring's own frame, y ≥ 0 is the half below the ring's long axis. Clipping to it and
  // redrawing the band brings only that half in front of the planet.
  front.addRect(QRectF(-40, 0, 80, 20));
  c.p.setClipPath(tilt.map(front), Qt::IntersectClip);
  Fill(c, band, BodyBrush(band.boundingRect(), ring));
  Outline(c, band);
  c.p.restore();
  if (!c.small) {
    c.p.fillPath(Star({9, 12}, 4, 1, 4, 0), QColor(255, 190, 50));
    c.p.fillPath(Star({55, 52}, 3, 0.8, 4, 0), QColor(140, 70, 215));
  }
}

void ScienceAnimals(Cell& c) {
  const QColor fur(255, 130, 25);
  QPainterPath pad;
  pad.moveTo(32, 30);
  pad.cubicTo(42, 30, 52, 42, 50, 51);
  pad.cubicTo(48, 59, 39, 56, 32, 56);
  pad.cubicTo(25, 56, 16, 59, 14, 51);
  pad.cubicTo(12, 42, 22, 30, 32, 30);
  pad.closeSubpath();
  QPainterPath toes;
  // Each toe is the same ellipse, placed at its own point and tilted outward by a growing amount,
  // so the toes fan out over the pad.
  const QPointF toeAt[] = {{11, 29}, {22, 15}, {42, 15}, {53, 29}};
  const double toeTilt[] = {-30, -10, 10, 30};
  for (int i = 0; i < 4; ++i) {
    QTransform t;
    t.translate(toeAt[i].x(), toeAt[i].y());
    t.rotate(toeTilt[i]);
    toes.addPath(t.map(Ellipse({0, 0}, 6.5, 8.5)));
  }
  // One shadow is cast from the pad and toes together. The transforms are then built again to draw
  // each toe over the pad.
  Shadow(c, pad.united(toes));
  Body(c, pad, fur, false, 140);
  for (int i = 0; i < 4; ++i) {
    QTransform t;
    t.translate(toeAt[i].x(), toeAt[i].y());
    t.rotate(toeTilt[i]);
    Body(c, t.map(Ellipse({0, 0}, 6.5, 8.5)), fur, false, 150);
  }
}

void ScienceBody(Cell& c) {
  const QPainterPath heart = Heart(QRectF(4, 6, 56, 54));
  Body(c, heart, QColor(235, 35, 80), true, 160);
  // a heartbeat trace across it
  QPainterPath beat;
  if (c.small) {
    beat.moveTo(9, 30);
    beat.lineTo(22, 30);
    beat.lineTo(28, 18);
    beat.lineTo(35, 42);
    beat.lineTo(40, 30);
    beat.lineTo(55, 30);
  } else {
    beat.moveTo(8, 30);
    beat.lineTo(21, 30);
    beat.lineTo(25, 22);
    beat.lineTo(30, 41);
    beat.lineTo(35, 16);
    beat.lineTo(40, 34);
    beat.lineTo(43, 30);
    beat.lineTo(56, 30);
  }
  // The trace is drawn in white with no ink edge, over the glossed heart. At 32 pixels it loses a
  // zigzag so the spikes do not run together.
  c.p.strokePath(beat, QPen(Qt::white, c.small ? c.px(1.6) : c.px(2.2), Qt::SolidLine,
                            Qt::RoundCap, Qt::RoundJoin));
}

void ScienceChemistry(Cell& c) {
  QPainterPath flask;
  flask.moveTo(26, 9);
  flask.lineTo(38, 9);
  flask.lineTo(38, 24);
  flask.lineTo(55, 51);
  flask.quadTo(58, 58, 50, 58);
  flask.lineTo(14, 58);
  flask.quadTo(6, 58, 9, 51);
  flask.lineTo(26, 24);
  flask.closeSubpath();
  Shadow(c, flask);
  Fill(c, flask, QColor(232, 244, 255));
  QPainterPath level;
  // The rectangle covers everything below y 37. Intersecting it with the flask gives the liquid a
  // straight surface that follows the glass down to the base.
  level.addRect(QRectF(0, 37, 64, 30));
  const QPainterPath liquid = flask.intersected(level);
  Fill(c, liquid, BodyBrush(liquid.boundingRect(), QColor(20, 200, 190)));
  c.p.save();
  // Bubbles and the liquid surface line are clipped to the flask, so none of them crosses the
  // glass outline drawn afterwards.
  c.p.setClipPath(flask, Qt::IntersectClip);
  c.p.setPen(QPen(QColor(255, 255, 255, 200), c.line()));
  c.p.setBrush(QColor(255, 255, 255, 110));
  if (c.small) {
    c.p.drawEllipse(QPointF(27, 48), 3.5, 3.5);
    c.p.drawEllipse(QPointF(38, 43), 2.5, 2.5);
  } else {
    c.p.drawEllipse(QPointF(26, 49), 3.5, 3.5);
    c.p.drawEllipse(QPointF(37, 44), 2.5, 2.5);
    c.p.drawEllipse(QPointF(41, 52), 2, 2);
    c.p.drawEllipse(QPointF(32, 31), 2, 2);
    c.p.drawEllipse(QPointF(30, 18), 1.6, 1.6);
  }
  c.p.restore();
  Gloss(c, flask, 110);
  c.p.save();
  c.p.setClipPath(flask, Qt::IntersectClip);
  c.p.setPen(QPen(c.ink, c.line() * 0.8));
  c.p.drawLine(QPointF(0, 37), QPointF(64, 37));
  c.p.restore();
  Outline(c, flask);
  // The lip is drawn last, over the flask's open top, so it covers the outline's corners there.
  const QPainterPath lip = Rounded(QRectF(22.5, 5, 19, 5.5), 2.5);
  Body(c, lip, QColor(200, 220, 240), false, 0);
}

void SciencePhysics(Cell& c) {
  const QPainterPath bolt = Polygon(
      {{33, 3}, {13, 36}, {29, 36}, {21, 61}, {53, 25}, {36, 25}, {49, 3}});
  Body(c, bolt, QColor(255, 210, 20), true, 170);
}

void SciencePlants(Cell& c) {
  QPainterPath leaf;
  leaf.moveTo(10, 54);
  leaf.cubicTo(5, 30, 22, 6, 57, 6);
  leaf.cubicTo(59, 38, 38, 59, 10, 54);
  leaf.closeSubpath();
  QPainterPath stem;
  stem.moveTo(6, 59);
  stem.lineTo(12, 52);
  Rope(c, stem, c.small ? 3.4 : 3, QColor(40, 140, 50));
  Body(c, leaf, QColor(50, 175, 70), true, 130);
  QPainterPath veins;
  veins.moveTo(11, 53);
  veins.quadTo(30, 36, 52, 12);
  if (!c.small) {
    for (double t : {0.3, 0.5, 0.7}) {
      const QPointF at(11 + (52 - 11) * t, 53 - (53 - 12) * t);
      veins.moveTo(at);
      veins.lineTo(at + QPointF(-8 + t * 4, -10));
      veins.moveTo(at);
      veins.lineTo(at + QPointF(10, 7 - t * 4));
    }
  }
  c.p.strokePath(veins, QPen(QColor(210, 250, 180), c.small ? c.px(1.2) : c.px(1.4),
                             Qt::SolidLine, Qt::RoundCap));
}

void ScienceAny(Cell& c) {
  QPolygonF hex;
  // Vertices at 30° + 60°·i include 90° and 270°, straight down and straight up in Polar's
  // clockwise angles, so the hexagon stands on a point.
  for (int i = 0; i < 6; ++i) hex << Polar({32, 32}, 29, 30 + 60 * i);
  QPainterPath outer;
  outer.addPolygon(hex);
  outer.closeSubpath();
  Body(c, outer, QColor(50, 60, 110), true, 90);
  QPolygonF inner;
  for (int i = 0; i < 6; ++i) inner << Polar({32, 32}, c.small ? 23 : 24, 30 + 60 * i);
  c.p.setPen(QPen(QColor(120, 255, 120, 160), c.small ? c.px(0.8) : c.px(1.0)));
  // Without NoBrush, drawPolygon would fill the inner ring with whatever brush an earlier step
  // left set on the painter.
  c.p.setBrush(Qt::NoBrush);
  c.p.drawPolygon(inner);
  Letters(c, "?", QRectF(18, c.small ? 17 : 18, 28, c.small ? 30 : 28), c.small ? 6.5 : 5.5,
          QColor(120, 255, 90), c.ink, c.small ? c.px(0.8) : c.px(1.2));
}

// ==== Globe ===============================================================

void GlobeWild(Cell& c) {
  const QPointF o(32, 28);
  const double r = c.small ? 24 : 23;
  const QColor brass(220, 170, 50);
  // stand
  QPainterPath arm;
  // Polar at -60° and arcTo at 60° name the same upper-right point, because the two measure angles
  // in opposite directions. The move therefore lands on the arc's start. The sweep of -150° runs
  // clockwise on screen, around the right side, to the bottom at (32, 28 + r + 4). That point is
  // (32, 55) for r = 23, and the line then meets the base at y 57.
  arm.moveTo(Polar(o, r + 4, -60));
  arm.arcTo(QRectF(o.x() - r - 4, o.y() - r - 4, 2 * (r + 4), 2 * (r + 4)), 60, -150);
  arm.lineTo(32, 57);
  // The stand is drawn before the sphere, so the sphere covers the arm wherever they overlap.
  Rope(c, arm, c.small ? 2.6 : 2.4, brass);
  Body(c, Rounded(QRectF(20, 56, 24, 6), 3), brass, true, 60);
  const QPainterPath sphere = Ellipse(o, r, r);
  Shadow(c, sphere);
  Fill(c, sphere, BodyBrush(sphere.boundingRect(), QColor(40, 140, 225)));
  c.p.save();
  c.p.setClipPath(sphere, Qt::IntersectClip);
  // Both land masses are drawn inside the sphere's clip. Any part of a blob that falls outside the
  // globe is cut away.
  const QPainterPath land =
      Blob({{13, 9}, {25, 7}, {28, 15}, {23, 21}, {28, 28}, {29, 39}, {24, 50}, {20, 40},
            {16, 31}, {10, 23}})
          .united(Blob({{37, 8}, {49, 9}, {54, 18}, {47, 22}, {52, 31}, {44, 44}, {39, 34},
                        {35, 25}, {40, 19}, {34, 15}}));
  Fill(c, land, BodyBrush(land.boundingRect(), QColor(80, 190, 70)));
  c.p.strokePath(land, QPen(QColor(30, 100, 40), c.small ? c.px(0.6) : c.px(0.9)));
  if (!c.small) {
    c.p.setPen(QPen(QColor(255, 255, 255, 90), c.px(1.0)));
    c.p.setBrush(Qt::NoBrush);
    // The equator and the two ellipses give a light grid of lines over the land, inside the same
    // clip.
    c.p.drawLine(QPointF(o.x() - r, o.y()), QPointF(o.x() + r, o.y()));
    c.p.drawEllipse(o, r * 0.45, r);
    c.p.drawEllipse(o, r, r * 0.45);
  }
  c.p.restore();
  Gloss(c, sphere, 150);
  Outline(c, sphere);
}

void GlobeCapitals(Cell& c) {
  const QPainterPath disc = Ellipse({32, 32}, 28, 28);
  Body(c, disc, QColor(215, 40, 45), true, 0);
  const QPainterPath ring = Ellipse({32, 32}, 22.5, 22.5);
  Fill(c, ring, QColor(255, 248, 235));
  Outline(c, ring, c.line() * 0.8);
  const QPainterPath star = Star({32, 33.5}, 19, 8);
  Fill(c, star, BodyBrush(star.boundingRect(), QColor(215, 40, 45)));
  Outline(c, star, c.line() * 0.8);
  Gloss(c, disc, 110);
}

void GlobeRivers(Cell& c) {
  const QColor shades[] = {QColor(120, 220, 245), QColor(40, 175, 220), QColor(20, 110, 190)};
  const int bands = 3;
  for (int b = 0; b < bands; ++b) {
    // The bands sit 17 units apart, at y 14, 31 and 48. Each band is three arches 15.3 units wide,
    // running from x 9 to about x 54.9.
    const double y = 14 + b * 17;
    QPainterPath w;
    w.moveTo(9, y + 3);
    for (int i = 0; i < 3; ++i) {
      const double x = 9 + i * 15.3;
      w.cubicTo(x + 4, y - 7, x + 11, y - 7, x + 15.3, y + 3);
    }
    // at 32 pixels thinner bands keep a clear white gap between them
    const QPainterPath band = Stroked(w, c.small ? 7.5 : 8, Qt::RoundCap);
    Body(c, band, shades[b], !c.small, 120);
  }
}

void GlobeMountains(Cell& c) {
  const QColor rock(125, 115, 190), snow(255, 255, 255);
  const QPainterPath back = Polygon({{30, 58}, {47, 22}, {62, 58}});
  const QPainterPath front = Polygon({{2, 58}, {25, 8}, {50, 58}});
  // snow down to `depth` of the way from the peak to the foot, ragged below
  auto cap = [](QPointF top, QPointF footLeft, QPointF footRight, double depth) {
    // Snow reaches down a fraction `depth` of each slope. Its lower edge zigzags: the points at
    // one and two thirds rise by `drop`, and the middle point falls by 0.6 × drop. For the large
    // front peak, drop = 50 × 0.4 × 0.22 = 4.4, the edge ends are at (15.8, 28) and (35, 28), and
    // the first tooth is at (28.6, 23.6).
    const QPointF l = top + (footLeft - top) * depth, r = top + (footRight - top) * depth;
    const double drop = (footLeft.y() - top.y()) * depth * 0.22;
    return Polygon({top, r, (r * 2 + l) / 3 - QPointF(0, drop), (r + l) / 2 + QPointF(0, drop * 0.6),
                    (r + l * 2) / 3 - QPointF(0, drop), l});
  };
  // The back peak is drawn and outlined completely first, so the front peak can cover its left
  // foot.
  Body(c, back, rock.darker(120), true, 0);
  c.p.fillPath(cap({47, 22}, {30, 58}, {62, 58}, c.small ? 0.42 : 0.36), snow);
  Outline(c, back);
  Shadow(c, front);
  Fill(c, front, BodyBrush(front.boundingRect(), rock));
  // The translucent triangle from the peak to the right foot shades the front peak's right flank,
  // under its snow.
  c.p.fillPath(Polygon({{25, 8}, {50, 58}, {31, 58}}), QColor(0, 0, 40, 60));
  const QPainterPath frontCap = cap({25, 8}, {2, 58}, {50, 58}, c.small ? 0.44 : 0.4);
  c.p.fillPath(frontCap, snow);
  c.p.strokePath(frontCap, QPen(QColor(150, 150, 200), c.small ? c.px(0.7) : c.px(1.0)));
  Outline(c, front);
}

void GlobeFlags(Cell& c) {
  const QColor pole(120, 120, 130), cloth(250, 140, 20);
  QPainterPath flag;
  flag.moveTo(15, 8);
  flag.cubicTo(26, 3, 36, 13, 58, 8);
  flag.lineTo(58, 36);
  flag.cubicTo(36, 41, 26, 31, 15, 36);
  flag.closeSubpath();
  // The pole goes down first, then the finial, then the flag, so the cloth covers the pole's edge.
  Body(c, Rounded(QRectF(11, 6, 5, 56), 2.5), pole, true, 120);
  Body(c, Ellipse({13.5, 5.5}, 4, 4), QColor(235, 190, 40), false, 150);
  Body(c, flag, cloth, true, 110);
  const QPainterPath emblem = Star({36, 21.5}, c.small ? 10 : 9, c.small ? 4.2 : 3.8);
  Fill(c, emblem, QColor(255, 255, 255));
  Outline(c, emblem, c.small ? c.px(0.7) : c.px(1.0));
}

void GlobeLanguages(Cell& c) {
  QPainterPath bubble = Rounded(QRectF(4, 7, 56, 38), 14);
  // The tail triangle is united with the rounded rectangle, so the bubble outlines as one shape
  // with no seam.
  bubble = bubble.united(Polygon({{14, 38}, {10, 59}, {30, 42}}));
  Body(c, bubble, QColor(215, 50, 140), true, 130);
  for (int i = 0; i < 3; ++i) {
    const QPainterPath dot = Ellipse({18.0 + i * 14, 26}, c.small ? 4.5 : 4, c.small ? 4.5 : 4);
    Fill(c, dot, Qt::white);
  }
}

void GlobeLandmarks(Cell& c) {
  const QColor stone(205, 140, 80);
  QPainterPath arch;
  arch.addRect(QRectF(8, 18, 48, 42));
  QPainterPath door;
  door.moveTo(23, 61);
  door.lineTo(23, 40);
  // A negative sweep in arcTo runs clockwise on screen. It goes from the left point (23, 40) over
  // the top to (41, 40), which rounds the doorway's top.
  door.arcTo(QRectF(23, 31, 18, 18), 180, -180);
  door.lineTo(41, 61);
  door.closeSubpath();
  // The door is subtracted from the wall, so the white background shows through the arch and the
  // shadow follows the opening.
  arch = arch.subtracted(door);
  const QPainterPath cornice = Rounded(QRectF(5, 13, 54, 7), 1.5);
  const QPainterPath attic = Rounded(QRectF(12, 4, 40, 10), 1.5);
  Shadow(c, arch.united(cornice).united(attic));
  Body(c, arch, stone, false, 110);
  if (!c.small) {
    c.p.setPen(QPen(stone.darker(150), c.px(1.0)));
    for (double x : {13.0, 18.0, 46.0, 51.0}) c.p.drawLine(QPointF(x, 24), QPointF(x, 58));
    c.p.drawLine(QPointF(9, 27), QPointF(22, 27));
    c.p.drawLine(QPointF(42, 27), QPointF(55, 27));
  }
  Body(c, attic, stone.lighter(108), false, 60);
  Body(c, cornice, stone.darker(112), false, 0);
}

void GlobeAny(Cell& c) {
  QPainterPath pin;
  pin.moveTo(32, 62);
  pin.cubicTo(26, 50, 8, 38, 8, 25);
  pin.cubicTo(8, 11, 19, 2, 32, 2);
  pin.cubicTo(45, 2, 56, 11, 56, 25);
  pin.cubicTo(56, 38, 38, 50, 32, 62);
  pin.closeSubpath();
  Body(c, pin, QColor(20, 150, 140), true, 120);
  const QPainterPath hole = Ellipse({32, 25}, 16, 16);
  Fill(c, hole, Qt::white);
  Outline(c, hole, c.line() * 0.8);
  // An edge width of 0 leaves the "?" without an ink edge.
  Letters(c, "?", QRectF(22, c.small ? 11 : 12, 20, c.small ? 28 : 26), c.small ? 6.6 : 4.8,
          QColor(20, 110, 105), c.ink, 0);
}

// ==== Arts ================================================================

void ArtsWild(Cell& c) {
  // a golden laurel wreath around a star
  const QPointF o(32, 31);
  const QColor gold(236, 184, 40), leaf(232, 178, 30);
  const int perSide = c.small ? 5 : 7;
  const double r = 23;
  for (int side : {-1, 1}) {
    for (int i = 0; i < perSide; ++i) {
      // Going by the trailing comment, leaves start at 105° and spread over 150°. The large sheet
      // has seven leaves, about 21.4° apart, running from 105° to about 233.6°. The right side
      // uses 180° − a, which mirrors each leaf across the vertical axis.
      const double a = 105 + i * (150.0 / perSide);  // from the bottom up the left side
      const double deg = side < 0 ? a : 180 - a;
      QTransform t;
      const QPointF at = Polar(o, r, deg);
      t.translate(at.x(), at.y());
      // Adding 90° lines each leaf's long axis up with the circle, and side × 25° tips the leaves
      // outward on both sides alike.
      t.rotate(deg + 90 + side * 25);
      Body(c, t.map(Ellipse({0, 0}, c.small ? 8 : 7, c.small ? 4.2 : 3.4)), leaf, true, 130);
    }
  }
  // the ribbon that ties the wreath
  QPainterPath ribbon = Polygon({{25, 62}, {32, 52}, {39, 62}, {35, 62}, {32, 57}, {29, 62}});
  // The knot and tails are drawn after the leaves, so they cover the gap at the bottom of the
  // wreath.
  ribbon = ribbon.united(Ellipse({32, 53}, 4.5, 3.5));
  Body(c, ribbon, QColor(200, 30, 60), true, 60);
  Body(c, Star(o, 15, 6.5), gold, true, 170);
}

void ArtsPainting(Cell& c) {
  // a painter's palette with a brush across it
  QPainterPath palette = Blob({{6, 30}, {12, 10}, {36, 6}, {58, 16}, {60, 38}, {50, 58},
                               {26, 58}, {22, 46}, {8, 48}});
  // The thumb hole is subtracted, so the background shows through it and it gets its own outline.
  palette = palette.subtracted(Ellipse({19, 38}, 5, 4.5));
  Body(c, palette, QColor(222, 172, 104), true, 110);
  const QColor paints[] = {QColor(225, 35, 45), QColor(250, 200, 30), QColor(40, 110, 220),
                           QColor(40, 170, 70), QColor(250, 250, 250)};
  const QPointF at[] = {{20, 20}, {33, 15}, {46, 20}, {51, 33}, {44, 47}};
  // The small palette shows only the first four dabs and drops the white one.
  const int count = c.small ? 4 : 5;
  for (int i = 0; i < count; ++i) {
    const QPainterPath dab = Ellipse(at[i], c.small ? 5.5 : 5, c.small ? 5 : 4.5);
    Body(c, dab, paints[i], false, 140);
  }
  QPainterPath handle;
  handle.moveTo(60, 60);
  handle.lineTo(38, 36);
  Rope(c, handle, c.small ? 4 : 3.4, QColor(120, 70, 40));
  QTransform t;
  t.translate(35, 33);
  // After rotating by -135°, the local x axis points up and to the left. The tip blob, which
  // extends along +x, therefore points away from the handle's end at (60, 60).
  t.rotate(-135);
  const QPainterPath ferrule = t.map(Rounded(QRectF(-3, -2.6, 6, 5.2), 1));
  const QPainterPath tip = t.map(Blob({{2, -2.8}, {11, 0}, {2, 2.8}}));
  Body(c, tip, QColor(40, 110, 220), false, 0);
  Body(c, ferrule, QColor(190, 190, 200), false, 0);
}

void ArtsComposers(Cell& c) {
  // two beamed quavers
  QPainterPath notes;
  for (QPointF head : {QPointF(18, 50), QPointF(45, 44)}) {
    QTransform t;
    t.translate(head.x(), head.y());
    t.rotate(-22);
    notes.addPath(t.map(Ellipse({0, 0}, 9, 6.5)));
  }
  notes.addRect(QRectF(23.5, 14, 4.5, 35));
  notes.addRect(QRectF(50.5, 8, 4.5, 35));
  notes.addPath(Polygon({{23.5, 10}, {55, 4}, {55, 14}, {23.5, 20}}));
  // The heads, stems and beam overlap. simplified() merges them into one outline, so no inked
  // seams appear inside the notes.
  Body(c, notes.simplified(), QColor(70, 50, 160), true, 150);
}

void ArtsInstruments(Cell& c) {
  // a guitar, leaning
  QTransform t;
  t.translate(33, 31);
  t.rotate(38);
  // Every part of the guitar goes through this one transform, so the body, neck, strings and
  // bridge lean together by 38°.
  t.scale(0.92, 0.92);
  const QPainterPath body =
      t.map(Ellipse({0, 14}, 14, 13).united(Ellipse({0, -3}, 10.5, 10)));
  const QPainterPath neck = t.map(Rounded(QRectF(-3, -30, 6, 24), 1));
  const QPainterPath head = t.map(Rounded(QRectF(-4.5, -37, 9, 9), 2));
  Shadow(c, body.united(neck).united(head));
  Body(c, neck, QColor(120, 70, 32), false, 0);
  Body(c, head, QColor(90, 50, 24), false, 0);
  Body(c, body, QColor(230, 140, 45), false, 150);
  c.p.fillPath(t.map(Ellipse({0, 3}, 4.5, 4.5)), c.ink);
  Body(c, t.map(Rounded(QRectF(-6, 16, 12, 3), 1)), QColor(90, 50, 24), false, 0);
  if (!c.small) {
    c.p.setPen(QPen(QColor(245, 240, 225), c.px(0.9)));
    // The three strings run from the bridge up to the neck end in the guitar's frame. They are
    // only drawn at 64 pixels.
    for (double x : {-1.6, 0.0, 1.6}) c.p.drawLine(t.map(QPointF(x, 17)), t.map(QPointF(x, -29)));
  }
}

void ArtsBooks(Cell& c) {
  // an open book
  auto page = [](double side) {
    QPainterPath p;
    p.moveTo(32, 16);
    p.quadTo(32 + side * 14, 8, 32 + side * 28, 12);
    p.lineTo(32 + side * 28, 50);
    p.quadTo(32 + side * 14, 46, 32, 54);
    p.closeSubpath();
    return p;
  };
  QPainterPath cover;
  cover.moveTo(32, 22);
  cover.lineTo(2, 17);
  cover.lineTo(2, 55);
  cover.quadTo(18, 53, 32, 60);
  cover.quadTo(46, 53, 62, 55);
  cover.lineTo(62, 17);
  cover.closeSubpath();
  // The cover is drawn first and sticks out past the pages at the sides and bottom.
  Body(c, cover, QColor(175, 35, 55), true, 60);
  const QColor paper(252, 246, 228);
  for (double side : {-1.0, 1.0}) {
    const QPainterPath leaf = page(side);
    Fill(c, leaf, BodyBrush(leaf.boundingRect(), paper));
    Outline(c, leaf);
  }
  c.p.setPen(QPen(QColor(120, 110, 150), c.small ? c.px(0.9) : c.px(1.0)));
  const int rows = c.small ? 3 : 5;
  for (int i = 0; i < rows; ++i) {
    // Text lines are spaced 9 units apart on the small sheet instead of 6. Each line slopes down a
    // little toward the spine.
    const double y = 20 + i * (c.small ? 9 : 6);
    for (double side : {-1.0, 1.0})
      c.p.drawLine(QPointF(32 + side * 6, y + 2), QPointF(32 + side * 24, y));
  }
}

void ArtsMyths(Cell& c) {
  // a sea god's trident over a wave
  QPainterPath shaft;
  shaft.moveTo(32, 28);
  shaft.lineTo(32, 50);
  Rope(c, shaft, c.small ? 4.4 : 3.8, QColor(130, 80, 40));
  QPainterPath fork;
  fork.moveTo(13, 12);
  fork.lineTo(13, 20);
  fork.quadTo(13, 29, 32, 29);
  fork.quadTo(51, 29, 51, 20);
  fork.lineTo(51, 12);
  fork.moveTo(32, 29);
  fork.lineTo(32, 10);
  QPainterPath head = Stroked(fork, c.small ? 6 : 5, Qt::FlatCap, Qt::RoundJoin);
  // The three spear tips are united with the stroked fork, so the trident head outlines and shades
  // as one piece.
  for (double x : {13.0, 32.0, 51.0}) head = head.united(Polygon({{x - 6, 13}, {x, 2}, {x + 6, 13}}));
  Body(c, head, QColor(236, 180, 40), true, 150);
  QPainterPath wave;
  wave.moveTo(2, 62);
  wave.lineTo(2, 52);
  for (int i = 0; i < 4; ++i) {
    const double x = 2 + i * 15;
    wave.quadTo(x + 4, 46, x + 8, 52);
    wave.quadTo(x + 11, 56, x + 15, 52);
  }
  wave.lineTo(62, 62);
  wave.closeSubpath();
  // The wave goes on last and covers the lower end of the shaft. It has four waves, each 15 units
  // wide, from x 2 to x 62.
  Body(c, wave, QColor(30, 140, 200), true, 90);
}

// A theatre mask in a 32 x 40 box centred on the origin; `smile` turns
// the mouth up, otherwise down.
void Mask(Cell& c, const QTransform& t, const QColor& colour, bool smile) {
  QPainterPath face;
  face.moveTo(-15, -12);
  face.cubicTo(-15, -22, 15, -22, 15, -12);
  face.cubicTo(16, 4, 8, 19, 0, 19);
  face.cubicTo(-8, 19, -16, 4, -15, -12);
  face.closeSubpath();
  Body(c, t.map(face), colour, true, 150);
  // `lift` moves the arch of both eye edges up for the happy mask and down for the sad one,
  // tilting the look of the eyes.
  const double lift = smile ? -1.5 : 1.5;
  for (double x : {-6.5, 6.5}) {
    QPainterPath eye;
    eye.moveTo(x - 4, -6);
    eye.quadTo(x, -10 + lift, x + 4, -6);
    eye.quadTo(x, -3 + lift, x - 4, -6);
    c.p.fillPath(t.map(eye), c.ink);
  }
  QPainterPath mouth;
  if (smile) {
    // Both curves bulge downward with the outer one deeper, which makes a crescent that reads as a
    // smile. The sad branch bulges upward the same way to make a frown.
    mouth.moveTo(-9, 3);
    mouth.quadTo(0, 16, 9, 3);
    mouth.quadTo(0, 8, -9, 3);
  } else {
    mouth.moveTo(-8, 12);
    mouth.quadTo(0, 1, 8, 12);
    mouth.quadTo(0, 7, -8, 12);
  }
  c.p.fillPath(t.map(mouth), c.ink);
}

void ArtsTheatre(Cell& c) {
  QTransform back;
  back.translate(43, 25);
  back.rotate(16);
  back.scale(0.9, 0.9);
  // The back mask is drawn first and the front mask overlaps it, so the draw order sets the depth.
  Mask(c, back, QColor(60, 120, 210), false);
  QTransform front;
  front.translate(23, 37);
  front.rotate(-14);
  Mask(c, front, QColor(245, 190, 40), true);
}

void ArtsAny(Cell& c) {
  // an empty picture frame
  const QPainterPath frame = Rounded(QRectF(7, 5, 50, 54), 3);
  Body(c, frame, QColor(215, 160, 50), true, 120);
  QPainterPath inner;
  inner.addRect(QRectF(15, 13, 34, 38));
  Fill(c, inner, QColor(250, 244, 230));
  Outline(c, inner, c.line() * 0.8);
  Letters(c, "?", QRectF(20, c.small ? 16 : 17, 24, c.small ? 32 : 30), c.small ? 6.5 : 5.5,
          QColor(150, 40, 120), c.ink, c.small ? c.px(0.8) : c.px(1.2));
}

// ==== Sports ==============================================================

void SportsWild(Cell& c) {
  // a trophy cup
  const QColor gold(240, 186, 36);
  QPainterPath handles;
  handles.addEllipse(QPointF(14, 20), 8, 9);
  handles.addEllipse(QPointF(50, 20), 8, 9);
  // The handles are complete ellipses drawn as ropes before the cup. The cup then covers their
  // inner halves, so only the outer loops show.
  Rope(c, handles, c.small ? 4.4 : 3.6, gold.darker(108));
  QPainterPath cup;
  cup.moveTo(14, 6);
  cup.lineTo(50, 6);
  cup.cubicTo(50, 30, 42, 40, 32, 40);
  cup.cubicTo(22, 40, 14, 30, 14, 6);
  cup.closeSubpath();
  const QPainterPath stem = Polygon({{28.5, 39}, {35.5, 39}, {37, 49}, {27, 49}});
  const QPainterPath foot = Rounded(QRectF(19, 48, 26, 6), 2);
  const QPainterPath plinth = Rounded(QRectF(14, 53, 36, 9), 2);
  // One shadow is cast from the combined silhouette before any part is drawn. The plinth goes down
  // first, so each higher part sits on the one below.
  Shadow(c, cup.united(stem).united(foot).united(plinth));
  Body(c, plinth, QColor(110, 60, 30), false, 60);
  Body(c, stem, gold, false, 0);
  Body(c, foot, gold, false, 0);
  Body(c, cup, gold, false, 170);
  Body(c, Star({32, 21}, c.small ? 10 : 9, c.small ? 4.5 : 3.8), QColor(215, 40, 45), false, 150);
}

void SportsOlympic(Cell& c) {
  // a winners' podium under a star
  Body(c, Rounded(QRectF(4, 38, 19, 22), 1.5), QColor(180, 190, 205), true, 90);
  Body(c, Rounded(QRectF(41, 44, 19, 16), 1.5), QColor(205, 125, 55), true, 90);
  // The middle block is the tallest and is drawn last, so it covers the inner edges of the two
  // side blocks.
  Body(c, Rounded(QRectF(22, 27, 20, 33), 1.5), QColor(240, 190, 40), true, 120);
  Body(c, Star({32, 14}, c.small ? 13 : 12, c.small ? 6 : 5), QColor(225, 40, 50), true, 170);
}

void SportsFootball(Cell& c) {
  const QPointF o(32, 32);
  const QPainterPath ball = Ellipse(o, 28, 28);
  Shadow(c, ball);
  Fill(c, ball, BodyBrush(ball.boundingRect(), QColor(250, 250, 250)));
  c.p.save();
  c.p.setClipPath(ball, Qt::IntersectClip);
  auto pentagon = [](QPointF centre, double radius, double rotation) {
    QPolygonF poly;
    for (int i = 0; i < 5; ++i) poly << Polar(centre, radius, rotation + 72 * i);
    QPainterPath p;
    p.addPolygon(poly);
    p.closeSubpath();
    return p;
  };
  const QColor patch(35, 40, 55);
  // The central patch has its vertices at -90° + 72°·i.
  c.p.fillPath(pentagon(o, 9.5, -90), patch);
  for (int i = 0; i < 5; ++i) {
    // Each seam leaves at -54° + 72°·i, halfway between two of the central patch's vertices. It
    // heads toward an outer patch centred at radius 27 on the same angle. Those outer patches lie
    // mostly outside the ball and are cut by its clip.
    const double a = -90 + 36 + 72 * i;
    c.p.fillPath(pentagon(Polar(o, 27, a), 10, a + 180 - 90 + 36), patch);
    c.p.setPen(QPen(patch, c.small ? c.px(1.0) : c.px(1.2)));
    c.p.drawLine(Polar(o, 9.5, a), Polar(o, 20, a));
  }
  c.p.restore();
  Gloss(c, ball, 150);
  Outline(c, ball);
}

void SportsTeam(Cell& c) {
  // a basketball
  const QPointF o(32, 32);
  const QPainterPath ball = Ellipse(o, 28, 28);
  Body(c, ball, QColor(240, 120, 30), true, 130);
  c.p.save();
  c.p.setClipPath(ball, Qt::IntersectClip);
  c.p.setPen(QPen(c.ink, c.small ? c.px(1.3) : c.px(1.6)));
  c.p.setBrush(Qt::NoBrush);
  c.p.drawLine(QPointF(32, 0), QPointF(32, 64));
  c.p.drawLine(QPointF(0, 32), QPointF(64, 32));
  // These two ellipses are centred outside the ball on either side. Clipped to the ball, their
  // arcs make the curved seams.
  c.p.drawEllipse(QPointF(-6, 32), 26, 30);
  c.p.drawEllipse(QPointF(70, 32), 26, 30);
  c.p.restore();
  Outline(c, ball);
}

void SportsTennis(Cell& c) {
  // a racket and its ball
  QTransform t;
  t.translate(26, 26);
  t.rotate(-40);
  const QPainterPath rim = t.map(Ellipse({0, -4}, 15, 19));
  const QPainterPath hole = t.map(Ellipse({0, -4}, 11.5, 15.5));
  const QPainterPath frame = rim.subtracted(hole);
  QPainterPath grip;
  grip.moveTo(t.map(QPointF(0, 15)));
  grip.lineTo(t.map(QPointF(0, 38)));
  // The grip and throat are drawn before the frame, so the frame covers their upper ends.
  Rope(c, grip, c.small ? 6 : 5.5, QColor(40, 40, 50));
  QPainterPath throat;
  throat.moveTo(t.map(QPointF(-6, 12)));
  throat.lineTo(t.map(QPointF(0, 21)));
  throat.lineTo(t.map(QPointF(6, 12)));
  Rope(c, throat, c.small ? 2.6 : 2.2, QColor(200, 35, 50));
  c.p.save();
  c.p.setClipPath(hole, Qt::IntersectClip);
  c.p.fillPath(hole, QColor(255, 255, 255));
  c.p.setPen(QPen(QColor(120, 130, 150), c.small ? c.px(0.8) : c.px(0.9)));
  const int step = c.small ? 5 : 3;
  // The strings are a grid in the racket's own frame, clipped to the hole. Step 3 gives 13 strings
  // each way, from -18 to 18. Step 5 gives 8 strings each way, from -18 to 17, for the small
  // sheet.
  for (int k = -18; k <= 18; k += step) {
    c.p.drawLine(t.map(QPointF(k, -24)), t.map(QPointF(k, 16)));
    c.p.drawLine(t.map(QPointF(-16, k - 4)), t.map(QPointF(16, k - 4)));
  }
  c.p.restore();
  // The frame's shadow is drawn after the strings, so it falls across them inside the head.
  Shadow(c, frame);
  Body(c, frame, QColor(210, 40, 55), false, 120);
  const QPainterPath ball = Ellipse({15, 50}, 10, 10);
  Body(c, ball, QColor(205, 228, 40), true, 150);
  QPainterPath seam;
  seam.moveTo(7, 44);
  seam.quadTo(15, 50, 9, 58);
  seam.moveTo(23, 42);
  seam.quadTo(15, 50, 21, 57);
  c.p.save();
  c.p.setClipPath(ball, Qt::IntersectClip);
  c.p.strokePath(seam, QPen(Qt::white, c.small ? c.px(1.2) : c.px(1.5)));
  c.p.restore();
}

void SportsWinter(Cell& c) {
  // a snowflake
  const QPointF o(32, 32);
  QPainterPath arms;
  for (int k = 0; k < 6; ++k) {
    const double a = -90 + 60 * k;
    arms.moveTo(o);
    arms.lineTo(Polar(o, 27, a));
    // Large flakes get two pairs of branches per arm, at radius 13 (length 7) and radius 20
    // (length 5.5). Small flakes get one longer pair at radius 16. Each branch leaves the arm at
    // 45° to either side.
    const std::vector<double> at = c.small ? std::vector<double>{16} : std::vector<double>{13, 20};
    for (double r : at) {
      const double len = c.small ? 8 : (r < 15 ? 7 : 5.5);
      arms.moveTo(Polar(o, r, a));
      arms.lineTo(Polar(Polar(o, r, a), len, a - 45));
      arms.moveTo(Polar(o, r, a));
      arms.lineTo(Polar(Polar(o, r, a), len, a + 45));
    }
  }
  // The arms are stroked and then united with the hexagon hub, so the flake outlines as one shape.
  QPainterPath flake = Stroked(arms, c.small ? 5 : 4, Qt::RoundCap);
  QPolygonF hex;
  for (int i = 0; i < 6; ++i) hex << Polar(o, 7, -90 + 60 * i);
  QPainterPath centre;
  centre.addPolygon(hex);
  centre.closeSubpath();
  flake = flake.united(centre);
  Body(c, flake, QColor(90, 175, 240), true, 160);
}

void SportsBoard(Cell& c) {
  // a die
  const QPointF top(32, 5), left(7, 18), right(57, 18), mid(32, 31), leftBottom(7, 46),
      rightBottom(57, 46), bottom(32, 59);
  const QPainterPath upper = Polygon({top, right, mid, left});
  const QPainterPath west = Polygon({left, mid, bottom, leftBottom});
  const QPainterPath east = Polygon({mid, right, rightBottom, bottom});
  const QColor red(215, 38, 48);
  Shadow(c, upper.united(west).united(east));
  Fill(c, upper, BodyBrush(upper.boundingRect(), red.lighter(125)));
  Fill(c, west, BodyBrush(west.boundingRect(), red));
  Fill(c, east, BodyBrush(east.boundingRect(), red.darker(135)));
  // pips, laid on each face through the face's own corner frame
  const double pip = c.small ? 0.15 : 0.12;
  auto pips = [&](QPointF a, QPointF b, QPointF d, std::initializer_list<QPointF> at) {
    // This maps unit face coordinates (u, v) to a + u(b − a) + v(d − a). Each pip is drawn as a
    // unit-space circle and therefore comes out skewed like its face. For the top face, (0.5, 0.5)
    // maps to (32, 18).
    const QTransform face(b.x() - a.x(), b.y() - a.y(), d.x() - a.x(), d.y() - a.y(), a.x(), a.y());
    for (const QPointF& uv : at) c.p.fillPath(face.map(Ellipse(uv, pip, pip)), Qt::white);
  };
  pips(left, top, mid, {{0.5, 0.5}});
  pips(left, mid, leftBottom, {{0.28, 0.28}, {0.72, 0.72}});
  // three pips run together at 32 pixels, so the small die shows two
  if (c.small)
    pips(mid, right, bottom, {{0.72, 0.28}, {0.28, 0.72}});
  else
    pips(mid, right, bottom, {{0.25, 0.25}, {0.5, 0.5}, {0.75, 0.75}});
  // The face outlines are drawn after the pips, so the edges between faces stay crisp.
  for (const QPainterPath& face : {upper, west, east}) Outline(c, face);
}

void SportsAny(Cell& c) {
  // a stopwatch
  const QColor steel(150, 160, 178);
  Body(c, Rounded(QRectF(27, 2, 10, 6), 2), steel, true, 60);
  Body(c, Rounded(QRectF(29.5, 7, 5, 6), 1), steel.darker(115), false, 0);
  QTransform t;
  t.translate(32, 35);
  t.rotate(45);
  // The side button is drawn at the top of the case and turned 45° about the case's centre, which
  // moves it to the upper right.
  Body(c, t.map(Rounded(QRectF(-3, -28, 6, 6), 1.5)), steel, false, 0);
  const QPainterPath caseRim = Ellipse({32, 35}, 25, 25);
  // The case is drawn after the buttons, so it covers their lower ends.
  Body(c, caseRim, steel, true, 120);
  const QPainterPath face = Ellipse({32, 35}, 20, 20);
  Fill(c, face, QColor(255, 255, 255));
  Outline(c, face, c.line() * 0.8);
  Letters(c, "?", QRectF(22, c.small ? 20 : 21, 20, c.small ? 28 : 27), c.small ? 6.2 : 5,
          QColor(20, 120, 90), c.ink, 0);
}

// ==== Sheets ==============================================================

using Motif = void (*)(Cell&);

// PaintSymbolSheet reads `cells` by position. Index 0 always receives the wild band and index 7
// the "any" band.
struct Theme {
  const char* name;
  QColor ink;
  // the wild, the six category symbols and the "any symbol" picture
  std::array<Motif, 8> cells;
  // how much the wild's picture shrinks to make room for its band
  double wildScale = 0.7;
};

// The "any" picture always shrinks by this amount. The wild's shrink is set per theme.
constexpr double kAnyScale = 0.7;

// The table is built once, on the first call. Its order sets the order of ThemeNames and of the
// contact sheet's rows, and its first entry is the fallback theme.
const std::array<Theme, 6>& Themes() {
  static const std::array<Theme, 6> themes = {{
      {"classic", QColor(25, 25, 35),
       {ClassicWild, ClassicBar, ClassicBell, ClassicSeven, ClassicDiamond, ClassicHorseshoe,
        ClassicClover, ClassicAny}},
      // the crown already stands clear of the band
      {"history", QColor(58, 34, 16),
       {HistoryWild, HistoryAncient, HistoryMiddleAges, HistoryExplorers, HistoryRevolutions,
        HistoryModern, HistoryLeaders, HistoryAny},
       1.0},
      {"science", QColor(24, 28, 80),
       {ScienceWild, ScienceSpace, ScienceAnimals, ScienceBody, ScienceChemistry,
        SciencePhysics, SciencePlants, ScienceAny}},
      {"globe", QColor(16, 56, 66),
       {GlobeWild, GlobeCapitals, GlobeRivers, GlobeMountains, GlobeFlags, GlobeLanguages,
        GlobeLandmarks, GlobeAny}},
      {"arts", QColor(52, 24, 60),
       {ArtsWild, ArtsPainting, ArtsComposers, ArtsInstruments, ArtsBooks, ArtsMyths,
        ArtsTheatre, ArtsAny}},
      {"sports", QColor(18, 36, 58),
       {SportsWild, SportsOlympic, SportsFootball, SportsTeam, SportsTennis, SportsWinter,
        SportsBoard, SportsAny}},
  }};
  return themes;
}

// Names are matched without regard to case. Any name that matches no theme gets the classic sheet
// instead of an error.
const Theme& FindTheme(const QString& name) {
  for (const Theme& t : Themes())
    if (name.compare(QLatin1String(t.name), Qt::CaseInsensitive) == 0) return t;
  return Themes()[0];
}

}  // namespace

// Names are returned in their stored lower case and table order. Callers upper-case them for file
// names.
QStringList ThemeNames() {
  QStringList names;
  for (const Theme& t : Themes()) names << QString::fromLatin1(t.name);
  return names;
}

// This uses the same comparison as FindTheme, so callers can tell when a name would fall back to
// classic.
bool HasTheme(const QString& theme) {
  for (const Theme& t : Themes())
    if (theme.compare(QLatin1String(t.name), Qt::CaseInsensitive) == 0) return true;
  return false;
}

QImage PaintSymbolSheet(const QString& theme, int cellSize) {
  // Below 8 pixels a null image is returned and nothing is painted.
  if (cellSize < 8) return {};
  const Theme& t = FindTheme(theme);
  // The sheet is a 3 × 3 grid with eight filled cells. Cell k sits at column k % 3 and row k / 3,
  // so the bottom-right cell stays white.
  QImage sheet(3 * cellSize, 3 * cellSize, QImage::Format_RGB32);
  sheet.fill(Qt::white);
  QPainter p(&sheet);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  for (int k = 0; k < 8; ++k) {
    p.save();
    // The clip keeps shadows and strokes that reach past the design square from spilling into
    // neighbouring cells.
    p.setClipRect(QRect((k % 3) * cellSize, (k / 3) * cellSize, cellSize, cellSize));
    // the design square fills the cell less a white rim of `margin` pixels
    const int margin = std::max(1, cellSize / 32);
    p.translate((k % 3) * cellSize + margin, (k / 3) * cellSize + margin);
    // For 64 pixels the margin is 2 and the scale is 60 / 64 = 0.9375. For 32 pixels the margin is
    // 1 and the scale is 30 / 64 = 0.46875. For 48 pixels the margin is 1 and `small` stays false.
    const double scale = (cellSize - 2 * margin) / 64.0;
    p.scale(scale, scale);
    Cell cell{p, scale, cellSize < 48, t.ink};
    // The wild shrinks by its theme's scale and takes the WILD band. The last cell shrinks by
    // kAnyScale and takes the ANY band. The six category symbols are drawn at full size.
    if (k == 0)
      Marked(cell, t.cells[k], t.wildScale, kWildMark);
    else if (k == 7)
      Marked(cell, t.cells[k], kAnyScale, kAnyMark);
    else
      t.cells[k](cell);
    // Restoring drops this cell's clip and transform, so each cell starts from the untransformed
    // sheet.
    p.restore();
  }
  return sheet;
}

}  // namespace reelwit::symbols
