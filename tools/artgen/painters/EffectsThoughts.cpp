// The nursery visitors' thoughts: the cloud bubble above a visitor's head and the little
// pictures the game shows inside it, one per thought.
#include <array>
#include <cmath>
#include <functional>

#include "ArtKit.h"
#include "ItemsKit.h"
#include "Registry.h"

namespace greenmoot::artgen {
namespace {

using items::kPi;
using palette::kInk;

// Thought cells are 28 wide and 22 tall; the idea grid registers them ten across and five down,
// giving frames 0 to 49.
constexpr int kCellW = 28;
constexpr int kCellH = 22;
// The bubble is a single 60 × 40 image; the cloud's rightmost puff ends at x 54 and the lower
// trail circle at y 37, both inside it.
constexpr int kBubbleW = 60;
constexpr int kBubbleH = 40;
// The bubble is drawn at (x + 23, y − 29) and the thought at (x + 40, y − 27), so a cell's
// top-left corner lands at (17, 2) in the bubble, and its middle at (31, 13).
constexpr double kCellX = 17;
// paintBubble builds its cloud round the cell's middle worked out from these two values, so
// changing where the thought sits means changing them too.
constexpr double kCellY = 2;

// Skin for the waving hand, derived from the warm clay and wood tones.
const Rgba kSkin = mix(palette::kClayLight, palette::kWoodLight, 0.5).lighter(0.08);

// ---------------------------------------------------------------------------------------
// Small drawing helpers (cell coordinates).

void lit(cairo_t* cr, const Rgba& base, double top, double bottom, double outline = 1.0) {
  // Expects the caller to have built the path already; it shades that path from a lighter tint at
  // `top` to a darker one at `bottom`, then outlines it in the base colour's ink line.
  fillVertical(cr, top, bottom, base.lighter(0.3), base.darker(0.15));
  items::inkLine(cr, base, outline);
}

void ball(cairo_t* cr, double cx, double cy, double r, const Rgba& base, double outline = 1.0) {
  // A fresh sub-path keeps cairo_arc from joining the circle to any current point with a straight
  // segment.
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  fillBall(cr, cx, cy, r, base, 0.45, 0.2);
  items::inkLine(cr, base, outline);
}

// A bold stroke with a dark edge: drawn twice, wide in the edge colour, then narrow.
void boldStroke(cairo_t* cr, const std::function<void()>& path, const Rgba& colour, double width) {
  // Saving the state keeps the round caps, joins and line width from leaking into later drawing.
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // cairo_stroke consumes the path, so the callback runs twice, once per stroke; each callback
  // therefore has to start a fresh path, as every caller here does with cairo_new_path.
  path();
  setColour(cr, mix(colour, kInk, 0.7));
  // The edge stroke is 1.6 wider, leaving 0.8 of darker rim on each side of the inner stroke; for
  // width 1.8 that is a 3.4 dark stroke under a 1.8 coloured one.
  cairo_set_line_width(cr, width + 1.6);
  cairo_stroke(cr);
  path();
  setColour(cr, colour);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// The point sits at cy + 0.95s and the dip between the lobes at cy − 0.45s, with the lobes bulging
// out to cx ± s. For s 7.5 at (12, 11), the point is at y 18.1 and the dip at y 7.6.
void heartPath(cairo_t* cr, double cx, double cy, double s) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx, cy + s * 0.95);
  cairo_curve_to(cr, cx - s * 0.25, cy + s * 0.7, cx - s * 1.05, cy + s * 0.2, cx - s,
                 cy - s * 0.3);
  cairo_curve_to(cr, cx - s * 0.95, cy - s * 0.95, cx - s * 0.15, cy - s * 1.05, cx, cy - s * 0.45);
  cairo_curve_to(cr, cx + s * 0.15, cy - s * 1.05, cx + s * 0.95, cy - s * 0.95, cx + s,
                 cy - s * 0.3);
  cairo_curve_to(cr, cx + s * 1.05, cy + s * 0.2, cx + s * 0.25, cy + s * 0.7, cx, cy + s * 0.95);
  cairo_close_path(cr);
}

void heart(cairo_t* cr, double cx, double cy, double s) {
  heartPath(cr, cx, cy, s);
  // The gradient runs from cy − s to cy + s, spanning the whole heart.
  lit(cr, palette::kBerry.lighter(0.1), cy - s, cy + s);
  // The glint sits on the left lobe, an arc from π to 1.5π, which is the upper-left quarter in
  // y-down coordinates.
  items::glint(cr, cx - s * 0.5, cy - s * 0.3, s * 0.35, kPi * 1.0, kPi * 1.5, 1.0, 0.8);
}

void coin(cairo_t* cr, double cx, double cy, double r) {
  ball(cr, cx, cy, r, palette::kHoney, 0.9);
  // A ring at 55% of the radius gives the coin a raised rim.
  cairo_arc(cr, cx, cy, r * 0.55, 0, 2 * kPi);
  outlinePath(cr, 0.8, palette::kHoney.darker(0.3));
  items::glint(cr, cx, cy, r * 0.75, kPi * 1.05, kPi * 1.45, 0.9, 0.9);
}

void questionMark(cairo_t* cr, double cx, double cy, const Rgba& colour, double size = 1.0) {
  boldStroke(
      cr,
      [&] {
        cairo_new_path(cr);
        // The hook is an arc of radius 2.6·size centred 3·size above cy, swept from 1.1π over the
        // top round to 2.25π; the curve then carries the line down to the stem's foot at cy +
        // 1.6·size.
        cairo_arc(cr, cx, cy - 3 * size, 2.6 * size, kPi * 1.1, kPi * 2.25);
        cairo_curve_to(cr, cx + 0.6 * size, cy - 0.3 * size, cx, cy + 0.2 * size, cx,
                       cy + 1.6 * size);
      },
      colour, 1.8);
  // The dot sits 4.4·size below cy, but its radii are fixed, so a smaller `size` moves it up
  // without shrinking it.
  cairo_arc(cr, cx, cy + 4.4 * size, 1.35, 0, 2 * kPi);
  setColour(cr, mix(colour, kInk, 0.7));
  cairo_fill_preserve(cr);
  cairo_arc(cr, cx, cy + 4.4 * size, 0.75, 0, 2 * kPi);
  setColour(cr, colour);
  cairo_fill(cr);
}

// A terracotta pot whose rim top is at y `top`, centred on cx.
void pot(cairo_t* cr, double cx, double top, double width = 12) {
  // The body runs from top + 2 to top + 7, tapering from 84% of the width to 64%; for width 12 it
  // is about 10.1 wide under the rim and 7.7 at the foot.
  const double h = 7;
  cairo_move_to(cr, cx - width * 0.42, top + 2);
  cairo_line_to(cr, cx + width * 0.42, top + 2);
  cairo_line_to(cr, cx + width * 0.32, top + h);
  cairo_line_to(cr, cx - width * 0.32, top + h);
  cairo_close_path(cr);
  items::fillCylinder(cr, cx - width * 0.42, cx + width * 0.42, palette::kClay, 0.3, 0.3);
  items::inkLine(cr, palette::kClay, 1.0);
  // The rim is the full width and 2.6 tall, drawn after the body so it covers the body's top edge.
  roundedRect(cr, cx - width / 2, top, width, 2.6, 0.8);
  lit(cr, palette::kClayLight, top, top + 2.6, 0.9);
}

// A price tag, point to the left, tilted by `angle` about its middle.
void priceTag(cairo_t* cr, double cx, double cy, double angle) {
  cairo_save(cr);
  // The tilt lasts only until the restore, so later drawing is unrotated.
  items::rotateAbout(cr, cx, cy, angle);
  // String from the hole.
  cairo_move_to(cr, cx - 5, cy);
  cairo_curve_to(cr, cx - 8, cy - 2, cx - 9, cy - 5, cx - 7, cy - 7);
  outlinePath(cr, 0.8, kInk.lighter(0.2));
  // The tag's body: a point at cx − 8.5, shoulders at cx − 4.5 and a square end at cx + 7.5, 9
  // tall; drawn after the string, it covers the string's start at the hole.
  cairo_move_to(cr, cx - 8.5, cy);
  cairo_line_to(cr, cx - 4.5, cy - 4.5);
  cairo_line_to(cr, cx + 7.5, cy - 4.5);
  cairo_line_to(cr, cx + 7.5, cy + 4.5);
  cairo_line_to(cr, cx - 4.5, cy + 4.5);
  cairo_close_path(cr);
  lit(cr, palette::kWoodLight.lighter(0.15), cy - 4.5, cy + 4.5);
  // A few printed lines on the tag.
  cairo_move_to(cr, cx - 1.5, cy - 1.3);
  cairo_line_to(cr, cx + 5, cy - 1.3);
  cairo_move_to(cr, cx - 1.5, cy + 1.5);
  cairo_line_to(cr, cx + 3.5, cy + 1.5);
  outlinePath(cr, 0.8, palette::kWoodDark.withAlpha(0.7));
  // The hole at cx − 5 is where the string starts.
  cairo_arc(cr, cx - 5, cy, 1.1, 0, 2 * kPi);
  setColour(cr, palette::kWoodDark);
  cairo_fill(cr);
  cairo_restore(cr);
}

// A bold block arrow from (cx, cy) pointing up (dir −1) or down (dir +1), centred there.
void blockArrow(cairo_t* cr, double cx, double cy, int dir, const Rgba& colour) {
  // For dir +1 and cy 12 the tip lands at y 17.5, the tail at 6.5 and the head's neck at 12.5; the
  // head is 10 wide and the shaft 4.
  const double len = 11;
  const double head = 5;
  const double tip = cy + dir * len / 2;
  const double tail = cy - dir * len / 2;
  const double neck = tip - dir * head;
  cairo_move_to(cr, cx, tip);
  cairo_line_to(cr, cx + 5, neck);
  cairo_line_to(cr, cx + 2, neck);
  cairo_line_to(cr, cx + 2, tail);
  cairo_line_to(cr, cx - 2, tail);
  cairo_line_to(cr, cx - 2, neck);
  cairo_line_to(cr, cx - 5, neck);
  cairo_close_path(cr);
  // With dir −1 the tip lies above the tail, so min and max keep the gradient running from the
  // arrow's top to its bottom either way.
  lit(cr, colour, std::min(tip, tail), std::max(tip, tail));
}

// A five-petalled flower with a round middle.
void flower(cairo_t* cr, double cx, double cy, double r, const Rgba& petal, const Rgba& middle,
            double turn = 0) {
  for (int i = 0; i < 5; ++i) {
    // Each petal is a circle of radius 0.46r centred 0.58r out, reaching 1.04r from the middle;
    // the −π/2 puts the first petal straight up when turn is 0.
    const double a = turn + i * 2 * kPi / 5 - kPi / 2;
    ellipse(cr, cx + std::cos(a) * r * 0.58, cy + std::sin(a) * r * 0.58, r * 0.46, r * 0.46);
  }
  // All five petal sub-paths are shaded in one call, so they share one gradient.
  fillBall(cr, cx, cy, r, petal, 0.35, 0.15);
  items::inkLine(cr, petal, 0.9);
  // The middle disc, radius 0.36r, covers the petals' inner ends, which reach in to 0.12r.
  ball(cr, cx, cy, r * 0.36, middle, 0.8);
}

void leaf(cairo_t* cr, double x, double y, double length, double width, double angle,
          const Rgba& colour) {
  leafPath(cr, x, y, length, width, angle);
  // The gradient spans y ± length, so it covers the leaf whichever way it points.
  lit(cr, colour, y - length, y + length, 0.9);
  cairo_move_to(cr, x, y);
  // The midrib runs from the base three quarters of the way along the leaf's direction.
  cairo_line_to(cr, x + std::cos(angle) * length * 0.75, y + std::sin(angle) * length * 0.75);
  outlinePath(cr, 0.6, colour.darker(0.3).withAlpha(0.8));
}

void stem(cairo_t* cr, const std::function<void()>& path, const Rgba& colour, double width) {
  // The callback runs twice inside boldStroke, so it has to begin a fresh path.
  boldStroke(cr, path, colour, width);
}

// A puffy cloud of a few circles, lit from above.
void cloudShape(cairo_t* cr, double cx, double cy, double s, const Rgba& colour) {
  // Each puff is an x offset, a y offset and a radius, all multiplied by s.
  const std::array<std::array<double, 3>, 4> puffs = {
      {{-5.5, 1.5, 3.6}, {-1.5, -1.8, 4.4}, {3.6, -0.6, 3.8}, {6.3, 2.0, 2.8}}};
  for (const auto& p : puffs) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx + p[0] * s, cy + p[1] * s, p[2] * s, 0, 2 * kPi);
  }
  // The rounded bar fills in the cloud's flat underside between the puffs.
  roundedRect(cr, cx - 7.5 * s, cy + 0.5 * s, 15.5 * s, 4.3 * s, 2.1 * s);
  // Outline the union, then cover the inner strokes with the fill.
  cairo_path_t* path = cairo_copy_path(cr);
  // Half of the 2.0 stroke falls inside the shapes; the fill that follows covers it, leaving a 1.0
  // edge round the union and hiding the arcs where puffs overlap.
  outlinePath(cr, 2.0, mix(colour, kInk, 0.55));
  cairo_append_path(cr, path);
  fillVertical(cr, cy - 6 * s, cy + 5 * s, colour.lighter(0.6), colour);
  cairo_path_destroy(path);
}

void twinkle(cairo_t* cr, double cx, double cy, double size) {
  // Stroking first and filling afterwards covers the stroke's inner half, leaving a thin dark rim.
  items::starPath(cr, cx, cy, size, size * 0.3);
  setColour(cr, palette::kHoney.darker(0.25));
  cairo_set_line_width(cr, 1.4);
  cairo_stroke_preserve(cr);
  setColour(cr, palette::kHoney.lighter(0.5));
  cairo_fill(cr);
}

// ---------------------------------------------------------------------------------------
// The thoughts. Every picture keeps clear of the cell's corners, which the bubble's
// rounded edge cuts, and mostly of its top two rows.

// 0: dislikes a plant pruned to stumps.
void prunedBare(cairo_t* cr) {
  // Each stump is its top x, top y and lean; its base is pulled 70% of the way toward x 14, so the
  // three fan out from near one point. For x 9.5 and lean −0.6 the base is (12.65, 14) and the top
  // (8.9, 9).
  const Rgba bark = mix(palette::kWoodDark, palette::kMoss, 0.3);
  for (const auto& s :
       std::array<std::array<double, 3>, 3>{{{9.5, 9, -0.6}, {14, 6.5, 0}, {18.5, 9.5, 0.6}}}) {
    const double x = s[0];
    const double top = s[1];
    const double lean = s[2];
    stem(
        cr,
        [&] {
          cairo_new_path(cr);
          cairo_move_to(cr, 14 + (x - 14) * 0.3, 14);
          cairo_line_to(cr, x + lean, top);
        },
        bark, 2.0);
    // A pale oval on each stump's top shows the cut.
    ellipse(cr, x + lean, top - 0.2, 1.2, 0.8);
    setColour(cr, palette::kWoodLight.lighter(0.3));
    cairo_fill(cr);
  }
  // Snipped-off leaves falling away.
  leaf(cr, 5.5, 12.5, 4.5, 2.3, kPi * 0.8, palette::kLeaf);
  leaf(cr, 22.5, 9.5, 4.5, 2.3, kPi * 0.15, palette::kLeaf);
  // Drawn after the stumps, the 14-wide pot with its rim at y 13 hides their bases at y 14.
  pot(cr, 14, 13, 14);
  // A sulky face on the pot.
  cairo_arc(cr, 11.8, 16.6, 0.7, 0, 2 * kPi);
  cairo_arc(cr, 16.2, 16.6, 0.7, 0, 2 * kPi);
  setColour(cr, palette::kClayDark.darker(0.35));
  cairo_fill(cr);
  // From 1.2π to 1.8π the arc is the top of a circle, so the mouth bends down into a frown.
  cairo_arc(cr, 14, 20.0, 1.7, kPi * 1.2, kPi * 1.8);
  outlinePath(cr, 0.9, palette::kClayDark.darker(0.35));
}

// 1: a fair price.
void fairPrice(cairo_t* cr) {
  priceTag(cr, 12, 13, -0.35);
  // Drawn after the tag, the tick lies over the tag's right end.
  boldStroke(
      cr,
      [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, 15.5, 12.5);
        cairo_line_to(cr, 18.5, 16);
        cairo_line_to(cr, 24.5, 6.5);
      },
      palette::kLeafLight, 2.2);
}

// 2: no blossoms, or a withered part: a wilted flower hanging its head.
void wilted(cairo_t* cr) {
  const Rgba dull = mix(palette::kMoss, palette::kWood, 0.35);
  // The stem rises from the pot, bends over and ends at (20.5, 8), where the head hangs.
  stem(
      cr,
      [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, 11, 15);
        cairo_curve_to(cr, 10, 8, 12, 3.5, 16.5, 3.8);
        cairo_curve_to(cr, 19.5, 4.2, 20.5, 6.5, 20.5, 8);
      },
      dull, 1.4);
  leaf(cr, 10.6, 12, 5.5, 2.5, kPi * 0.9, dull);
  // The drooping head: faded petals hanging down, one already fallen.
  const Rgba faded = mix(palette::kBerry.lighter(0.4), palette::kStone, 0.3);
  // Petals point down, π/2 in y-down coordinates, splayed by ±0.5; the straight one comes last so
  // it sits in front.
  for (const double turn : {-0.5, 0.5, 0.0}) {
    leafPath(cr, 20.5, 8.5, 7.5, 4.0, kPi / 2 + turn);
    lit(cr, faded, 8.5, 16, 0.9);
  }
  // A brown oval caps the petals where they meet.
  ellipse(cr, 20.5, 8.3, 2.4, 1.6);
  lit(cr, palette::kWood, 7, 10, 0.8);
  // A single fallen petal lies on the ground to the right of the pot.
  leafPath(cr, 23.5, 19.5, 3.8, 2.2, -kPi * 0.1);
  lit(cr, faded, 18, 21, 0.7);
  // The pot comes last and its rim at y 14.5 covers the stem's foot at y 15.
  pot(cr, 11, 14.5, 11);
}

// 3: a bargain: the tag with a green arrow down.
void bargain(cairo_t* cr) {
  priceTag(cr, 11, 12, -0.35);
  // dir +1 points the arrow down.
  blockArrow(cr, 21, 12, 1, palette::kLeaf.lighter(0.15));
}

// 4: too expensive: the tag with a red arrow up.
void tooDear(cairo_t* cr) {
  priceTag(cr, 11, 13, -0.35);
  // dir −1 points the arrow up.
  blockArrow(cr, 21, 11, -1, palette::kBerry.lighter(0.1));
}

// 5: an unhealthy plant: limp yellowed leaves with brown spots, and a bead of sweat.
void sickly(cairo_t* cr) {
  const Rgba sick = mix(palette::kLeafLight, palette::kHoney, 0.5);
  stem(
      cr,
      [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, 12, 15);
        cairo_curve_to(cr, 12, 10, 12.5, 7, 12.5, 6);
      },
      palette::kMoss, 1.4);
  // Each leaf is base x, base y, length and angle; its width is 45% of its length.
  const std::array<std::array<double, 4>, 3> leaves = {
      {{12.5, 6.5, 8.5, kPi * 0.78}, {12.5, 6.5, 9.0, kPi * 0.24}, {12.3, 10.5, 6.0, kPi * 0.62}}};
  for (const auto& l : leaves) {
    leafPath(cr, l[0], l[1], l[2], l[2] * 0.45, l[3]);
    // Every angle here points below level, so shading from 2 above the base down through the
    // leaf's length covers each one.
    lit(cr, sick, l[1] - 2, l[1] + l[2], 0.9);
    // Brown spots along the leaf.
    for (const double t : {0.45, 0.75}) {
      cairo_arc(cr, l[0] + std::cos(l[3]) * l[2] * t, l[1] + std::sin(l[3]) * l[2] * t,
                t < 0.5 ? 0.9 : 0.7, 0, 2 * kPi);
      setColour(cr, palette::kSoilLight.withAlpha(0.9));
      cairo_fill(cr);
    }
  }
  pot(cr, 12, 14.5, 12);
  // A bead of sweat: it feels poorly.
  cairo_move_to(cr, 22, 4);
  // The drop is pointed at (22, 4) and rounds off near y 9.5, drawn as two mirrored curves.
  cairo_curve_to(cr, 24.2, 7.2, 24.4, 9.4, 22, 9.5);
  cairo_curve_to(cr, 19.6, 9.4, 19.8, 7.2, 22, 4);
  cairo_close_path(cr);
  lit(cr, palette::kSky, 4, 9.5, 0.8);
}

// 6: nothing for sale: an empty display table.
void emptyTable(cairo_t* cr) {
  for (const double x : {7.0, 19.0}) {
    // The legs come first; the tabletop, from y 13.5 to 16.7, hides their upper ends at y 16.
    cairo_rectangle(cr, x, 16, 2.2, 5);
    lit(cr, palette::kWoodDark, 16, 21, 0.8);
  }
  roundedRect(cr, 4, 13.5, 20, 3.2, 1);
  lit(cr, palette::kWood, 13.5, 16.7, 0.9);
  // At 85% size the question mark floats above the bare top.
  questionMark(cr, 14, 7.5, palette::kPlum, 0.85);
}

// 7: buying, happily.
void buying(cairo_t* cr) {
  heart(cr, 12, 11, 7.5);
  // Drawn second, the coin overlaps the heart's lower right, where the heart reaches x 19.5.
  coin(cr, 19.5, 15, 4.2);
}

// 8: a nicely pruned plant: a neat round topiary with a sparkle.
void neatBush(cairo_t* cr) {
  stem(
      cr,
      [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, 13, 15);
        cairo_line_to(cr, 13, 11);
      },
      palette::kWoodDark, 1.3);
  // The 5.8 ball, reaching down to y 14.3, covers the stem's top at y 11.
  ball(cr, 13, 8.5, 5.8, palette::kLeaf, 1.0);
  // Clipped-leaf texture.
  for (const auto& p :
       std::array<std::array<double, 2>, 4>{{{11, 7}, {14.8, 6.5}, {12.6, 10.6}, {16, 10}}}) {
    // Four pale dots give the clipped texture.
    cairo_arc(cr, p[0], p[1], 0.8, 0, 2 * kPi);
    setColour(cr, palette::kLeafLight.withAlpha(0.8));
    cairo_fill(cr);
  }
  // The pot's rim at y 14 covers the stem's foot at y 15.
  pot(cr, 13, 14, 12);
  twinkle(cr, 21.5, 5.5, 3.6);
  twinkle(cr, 23, 13, 2.2);
}

// 9: an infested plant: a beetle and its brood on a nibbled leaf.
void infested(cairo_t* cr) {
  // One large leaf, 24 long, fills most of the cell from its base at the lower left, tilted up to
  // the right by 0.42 rad.
  leafPath(cr, 2.5, 18.5, 24, 16, -0.42);
  lit(cr, palette::kLeafLight, 4, 21, 1.0);
  cairo_move_to(cr, 2.5, 18.5);
  // The midrib follows the same 0.42 rad slope and stops at (21.5, 10), short of the tip.
  cairo_line_to(cr, 21.5, 10);
  outlinePath(cr, 0.7, palette::kLeaf.withAlpha(0.9));
  // Nibbled holes.
  for (const auto& h :
       std::array<std::array<double, 3>, 2>{{{7.5, 13.2, 1.2}, {20.5, 13.2, 0.9}}}) {
    // Each hole is filled cream and then ringed in dark leaf green, so it reads as a gap in the
    // leaf.
    cairo_arc(cr, h[0], h[1], h[2], 0, 2 * kPi);
    setColour(cr, palette::kCream);
    cairo_fill_preserve(cr);
    outlinePath(cr, 0.6, palette::kLeafDark);
  }
  const Rgba shell = mix(palette::kPlum, kInk, 0.25);
  // Each bug is built round (cx, cy), scaled by s, head toward +x before rotation: legs first,
  // then antennae and head, and the shell last so it covers the legs' middle.
  const auto bug = [&](double cx, double cy, double s, double angle) {
    cairo_save(cr);
    items::rotateAbout(cr, cx, cy, angle);
    // Each dy draws one left-and-right pair of legs as a single line bent at the body's axis.
    for (const double dy : {-1.0, 0.0, 1.0}) {
      cairo_move_to(cr, cx - 1.5 * s + dy * 1.6 * s, cy - 4.6 * s);
      cairo_line_to(cr, cx + dy * 2.0 * s, cy);
      cairo_line_to(cr, cx - 1.5 * s + dy * 1.6 * s, cy + 4.6 * s);
    }
    outlinePath(cr, 0.9, kInk);
    cairo_move_to(cr, cx + 3.6 * s, cy - 0.6 * s);
    cairo_line_to(cr, cx + 5.4 * s, cy - 2.6 * s);
    cairo_move_to(cr, cx + 3.6 * s, cy + 0.6 * s);
    cairo_line_to(cr, cx + 5.4 * s, cy + 2.6 * s);
    outlinePath(cr, 0.7, kInk);
    cairo_arc(cr, cx + 3.2 * s, cy, 1.5 * s, 0, 2 * kPi);
    setColour(cr, kInk);
    cairo_fill(cr);
    // The shell, 3.4s long and 2.9s wide, covers the legs where they cross the body.
    ellipse(cr, cx, cy, 3.4 * s, 2.9 * s);
    fillBall(cr, cx, cy, 3.4 * s, shell, 0.55, 0.2);
    items::inkLine(cr, shell, 0.9);
    // A dark line down the shell splits it into two wing cases.
    cairo_move_to(cr, cx - 3.2 * s, cy);
    cairo_line_to(cr, cx + 2.2 * s, cy);
    outlinePath(cr, 0.6, kInk.withAlpha(0.7));
    items::glint(cr, cx - 0.5 * s, cy - 0.6 * s, 1.8 * s, kPi * 1.1, kPi * 1.5, 0.8, 0.85);
    // Restoring undoes the rotation before the next bug.
    cairo_restore(cr);
  };
  // The three bugs shrink from scale 0.95 to 0.5 and each faces its own way.
  bug(13, 12, 0.95, -0.9);
  bug(20, 16.5, 0.55, -0.2);
  bug(6.5, 17, 0.5, -1.7);
}

// The nursery's bird house, small: honey wood, clay roof, round door; its base at (cx, base).
void birdHouse(cairo_t* cr, double cx, double base) {
  // The post runs from base − 6 up to base; the body above it spans base − 12.5 to base − 5.5,
  // with its gable peak at base − 16.5.
  cairo_rectangle(cr, cx - 1, base - 6, 2, 6);
  lit(cr, palette::kWoodDark, base - 6, base, 0.7);
  cairo_move_to(cr, cx - 5, base - 5.5);
  cairo_line_to(cr, cx - 5, base - 12.5);
  cairo_line_to(cr, cx, base - 16.5);
  cairo_line_to(cr, cx + 5, base - 12.5);
  cairo_line_to(cr, cx + 5, base - 5.5);
  cairo_close_path(cr);
  lit(cr, palette::kWood, base - 16, base - 5.5);
  cairo_arc(cr, cx, base - 10, 1.7, 0, 2 * kPi);
  setColour(cr, kInk.lighter(0.1));
  cairo_fill(cr);
  // The roof is stroked twice along the same lines, wide and dark then narrow and light, giving an
  // edged beam.
  cairo_move_to(cr, cx - 7, base - 12);
  cairo_line_to(cr, cx, base - 18);
  cairo_line_to(cr, cx + 7, base - 12);
  outlinePath(cr, 3.2, palette::kClay.darker(0.35));
  cairo_move_to(cr, cx - 7, base - 12);
  cairo_line_to(cr, cx, base - 18);
  cairo_line_to(cr, cx + 7, base - 12);
  outlinePath(cr, 1.7, palette::kClay.lighter(0.1));
}

// 28: wishes for an ornament the nursery lacks.
void wishOrnament(cairo_t* cr) {
  // With its base at 21 the roof's peak lands at y 3, just inside the cell.
  birdHouse(cr, 10, 21);
  questionMark(cr, 21, 10, palette::kPlum);
}

// 29: likes an ornament.
void likeOrnament(cairo_t* cr) {
  birdHouse(cr, 10, 21);
  heart(cr, 20.5, 8.5, 4.6);
}

// 30: sunshine.
void sun(cairo_t* cr) {
  // Eight rays run from 6.8 to 9 out; the π/8 offset keeps every ray off the vertical and
  // horizontal.
  for (int i = 0; i < 8; ++i) {
    const double a = i * kPi / 4 + kPi / 8;
    cairo_move_to(cr, 14 + std::cos(a) * 6.8, 12 + std::sin(a) * 6.8);
    cairo_line_to(cr, 14 + std::cos(a) * 9.0, 12 + std::sin(a) * 9.0);
  }
  outlinePath(cr, 1.9, palette::kHoney.darker(0.15));
  // The disc's 5.2 radius leaves a 1.6 gap before the rays begin.
  ball(cr, 14, 12, 5.2, palette::kHoney, 1.0);
  // A content little face.
  cairo_arc(cr, 12.2, 11.3, 0.6, 0, 2 * kPi);
  cairo_arc(cr, 15.8, 11.3, 0.6, 0, 2 * kPi);
  setColour(cr, kInk);
  cairo_fill(cr);
  // From 0.2π to 0.8π the arc is the bottom of a circle, so the mouth smiles.
  cairo_arc(cr, 14, 12.6, 2.0, kPi * 0.2, kPi * 0.8);
  outlinePath(cr, 0.8, kInk);
}

// 31: rain.
void rain(cairo_t* cr) {
  for (const auto& d : std::array<std::array<double, 2>, 3>{{{9, 16}, {14.5, 17.5}, {20, 16}}}) {
    // Each drop is pointed at its top point and swells to its round end 3.6 below.
    cairo_move_to(cr, d[0], d[1]);
    cairo_curve_to(cr, d[0] + 1.6, d[1] + 2.2, d[0] + 1.4, d[1] + 3.6, d[0], d[1] + 3.6);
    cairo_curve_to(cr, d[0] - 1.4, d[1] + 3.6, d[0] - 1.6, d[1] + 2.2, d[0], d[1]);
    cairo_close_path(cr);
    lit(cr, palette::kSkyDeep, d[1], d[1] + 3.6, 0.8);
  }
  cloudShape(cr, 14, 9.5, 1.0, mix(palette::kSky, palette::kStone, 0.35));
}

// 32: a rainbow.
void rainbow(cairo_t* cr) {
  const std::array<Rgba, 5> bands = {palette::kBerry, palette::kClay, palette::kHoney,
                                     palette::kLeaf, palette::kSkyDeep};
  // From π to 2π the arc is the upper half-circle in y-down coordinates; this outer edge is at
  // radius 10.5.
  cairo_arc(cr, 14, 17, 10.5, kPi, 2 * kPi);
  outlinePath(cr, 1.0, kInk.withAlpha(0.5));
  for (std::size_t i = 0; i < bands.size(); ++i) {
    cairo_new_path(cr);
    // Bands step in by 1.7 and are 1.9 wide, so neighbours overlap by 0.2 and leave no gaps: radii
    // 9.6, 7.9, 6.2, 4.5 and 2.8.
    cairo_arc(cr, 14, 17, 9.6 - static_cast<double>(i) * 1.7, kPi, 2 * kPi);
    setColour(cr, bands[i]);
    cairo_set_line_width(cr, 1.9);
    cairo_stroke(cr);
  }
  // The inner edge at 1.8 sits just inside the last band's inner side, at 1.85.
  cairo_arc(cr, 14, 17, 1.8, kPi, 2 * kPi);
  outlinePath(cr, 0.8, kInk.withAlpha(0.45));
  const Rgba white = mix(palette::kWhite, palette::kSky, 0.3);
  // Clouds at 0.55 scale sit over the rainbow's feet, which land at x 3.5 and 24.5.
  cloudShape(cr, 6, 17.5, 0.55, white);
  cloudShape(cr, 22, 17.5, 0.55, white);
}

// 33: a little tune.
void music(cairo_t* cr) {
  const Rgba note = palette::kPlum;
  // Stems and beam.
  cairo_move_to(cr, 11.6, 16);
  // Stems and beam are one polyline stroked 1.4 wide; the filled band below thickens the beam to
  // 3.
  cairo_line_to(cr, 11.6, 5.5);
  cairo_line_to(cr, 20.6, 3.5);
  cairo_line_to(cr, 20.6, 14);
  outlinePath(cr, 1.4, note);
  cairo_move_to(cr, 11.6, 5.6);
  cairo_line_to(cr, 20.6, 3.6);
  cairo_line_to(cr, 20.6, 6.6);
  cairo_line_to(cr, 11.6, 8.6);
  cairo_close_path(cr);
  setColour(cr, note);
  cairo_fill(cr);
  for (const auto& h : std::array<std::array<double, 2>, 2>{{{9.4, 16.4}, {18.4, 14.4}}}) {
    // The ellipse is built under the tilt and keeps it after the restore, since cairo stores paths
    // in device space; the shading after it is applied untilted.
    cairo_save(cr);
    items::rotateAbout(cr, h[0], h[1], -0.4);
    ellipse(cr, h[0], h[1], 3.0, 2.2);
    cairo_restore(cr);
    fillBall(cr, h[0], h[1], 3.0, note.lighter(0.1), 0.5, 0.2);
    items::inkLine(cr, note, 0.8);
  }
  twinkle(cr, 5, 7, 2.2);
}

// 34: a butterfly.
void butterfly(cairo_t* cr) {
  const Rgba upper = palette::kPlumLight;
  const Rgba lower = palette::kBerry.lighter(0.2);
  for (const int side : {-1, 1}) {
    // Per side: the upper wing, the lower wing, then a honey spot; sides −1 and +1 mirror them
    // about x 14.
    ellipse(cr, 14 + side * 5.2, 8.5, 4.8, 4.2);
    lit(cr, upper, 4, 13);
    ellipse(cr, 14 + side * 4.2, 15, 3.4, 3.0);
    lit(cr, lower, 12, 18);
    cairo_arc(cr, 14 + side * 5.8, 8, 1.4, 0, 2 * kPi);
    setColour(cr, palette::kHoney.lighter(0.2));
    cairo_fill(cr);
  }
  // The body, drawn after both sides, covers the wings' roots.
  roundedRect(cr, 13, 6.5, 2, 11.5, 1);
  setColour(cr, kInk);
  cairo_fill(cr);
  // The antennae curve out from the head's top to either side.
  cairo_move_to(cr, 13.6, 7);
  cairo_curve_to(cr, 13, 4.5, 11.5, 3.5, 10.5, 3.2);
  cairo_move_to(cr, 14.4, 7);
  cairo_curve_to(cr, 15, 4.5, 16.5, 3.5, 17.5, 3.2);
  outlinePath(cr, 0.7, kInk);
}

// 35: a songbird on the wing.
void bird(cairo_t* cr) {
  const Rgba feather = palette::kSkyDeep;
  // Tail.
  cairo_move_to(cr, 7.5, 12.5);
  // The tail is drawn first so the body covers its root.
  cairo_line_to(cr, 2.5, 10);
  cairo_line_to(cr, 3.5, 15);
  cairo_close_path(cr);
  lit(cr, feather.darker(0.1), 10, 15, 0.8);
  ellipse(cr, 12.5, 13, 6.8, 5.2);
  fillBall(cr, 12.5, 13, 6.8, feather, 0.5, 0.2);
  items::inkLine(cr, feather, 1.0);
  // A cream belly over the body's lower half.
  ellipse(cr, 13.5, 15.2, 3.8, 2.2);
  setColour(cr, palette::kCream);
  cairo_fill(cr);
  // Raised wing.
  cairo_move_to(cr, 9, 11.5);
  // The raised wing, a curved blade rising from the back toward (17, 4).
  cairo_curve_to(cr, 10, 5.5, 14, 3.5, 17, 4);
  cairo_curve_to(cr, 16, 7.5, 14.5, 10.5, 13, 12.5);
  cairo_close_path(cr);
  lit(cr, feather.lighter(0.15), 4, 12.5, 0.9);
  // Beak and eye.
  cairo_move_to(cr, 18.5, 11);
  // The beak juts right from the head toward x 22.5.
  cairo_line_to(cr, 22.5, 12.2);
  cairo_line_to(cr, 18.6, 13.6);
  cairo_close_path(cr);
  lit(cr, palette::kHoney, 11, 13.6, 0.7);
  cairo_arc(cr, 16.6, 11.2, 0.85, 0, 2 * kPi);
  setColour(cr, kInk);
  cairo_fill(cr);
}

// 36: a cup of tea.
void teaCup(cairo_t* cr) {
  // Steam.
  for (const double x : {11.0, 15.5}) {
    // Two wisps of steam rise from y 8.5 to 2.8, above the cup's mouth at y 9.
    cairo_move_to(cr, x, 8.5);
    cairo_curve_to(cr, x - 1.8, 6.5, x + 1.8, 5, x, 2.8);
  }
  outlinePath(cr, 1.0, palette::kStone.withAlpha(0.9));
  // The saucer goes first; the cup body drawn later covers its middle.
  ellipse(cr, 13.5, 18.3, 9.5, 2.0);
  lit(cr, palette::kCream, 16.3, 20.3, 0.9);
  // Handle.
  boldStroke(
      cr,
      [&] {
        cairo_new_path(cr);
        // The handle is drawn before the cup so the cup body hides its ends; the arc bulges right
        // from x 20.
        cairo_arc(cr, 20, 12.5, 2.6, -kPi * 0.55, kPi * 0.55);
      },
      palette::kWhite, 1.2);
  // The cup's body: a flat top at y 9 and sides curving in to meet at y 17.8.
  cairo_move_to(cr, 6.5, 9);
  cairo_line_to(cr, 20.5, 9);
  cairo_curve_to(cr, 20.5, 14, 18.5, 17.8, 13.5, 17.8);
  cairo_curve_to(cr, 8.5, 17.8, 6.5, 14, 6.5, 9);
  cairo_close_path(cr);
  items::fillCylinder(cr, 6.5, 20.5, palette::kWhite.darker(0.03), 0.1, 0.15);
  items::inkLine(cr, palette::kCreamDark, 1.0);
  // A berry band round the cup.
  cairo_rectangle(cr, 7, 11.3, 13, 1.6);
  setColour(cr, palette::kBerry.lighter(0.1));
  cairo_fill(cr);
  // The tea's surface, a flat ellipse at the rim.
  ellipse(cr, 13.5, 9.1, 7, 1.2);
  setColour(cr, palette::kWood.darker(0.1));
  cairo_fill(cr);
}

// 37: the time.
void clock(cairo_t* cr) {
  for (const int side : {-1, 1}) {
    // The two bells are drawn first so the case, whose top is at y 4.4, covers their lower parts.
    cairo_arc(cr, 14 + side * 5, 5, 2.4, 0, 2 * kPi);
    lit(cr, palette::kHoney, 2.6, 7.4, 0.9);
  }
  cairo_arc(cr, 14, 12, 7.6, 0, 2 * kPi);
  lit(cr, palette::kClay, 4.4, 19.6, 1.0);
  cairo_arc(cr, 14, 12, 5.8, 0, 2 * kPi);
  fillVertical(cr, 6, 18, palette::kWhite, palette::kCream);
  // i steps through 0, 3, 6 and 9, so there are four dots at the quarter positions, with angle 0
  // at the right.
  for (int i = 0; i < 12; i += 3) {
    const double a = i * kPi / 6;
    cairo_arc(cr, 14 + std::cos(a) * 4.5, 12 + std::sin(a) * 4.5, 0.55, 0, 2 * kPi);
    setColour(cr, kInk.lighter(0.2));
    cairo_fill(cr);
  }
  // A long hand straight up to twelve and a short one down to the right.
  cairo_move_to(cr, 14, 8.3);
  cairo_line_to(cr, 14, 12);
  cairo_line_to(cr, 16.6, 13.5);
  outlinePath(cr, 1.1, kInk);
}

// 38: a smiling flower.
void happyFlower(cairo_t* cr) {
  stem(
      cr,
      [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, 14, 20.5);
        cairo_line_to(cr, 14, 13);
      },
      palette::kLeaf, 1.4);
  leaf(cr, 14, 18.5, 6, 2.6, -kPi * 0.12, palette::kLeaf);
  leaf(cr, 14, 19, 5, 2.4, -kPi * 0.88, palette::kLeaf);
  flower(cr, 14, 9.5, 6.8, palette::kBerry.lighter(0.35), palette::kHoney);
  // Two dot eyes on the flower's middle.
  cairo_arc(cr, 12.9, 9.0, 0.45, 0, 2 * kPi);
  cairo_arc(cr, 15.1, 9.0, 0.45, 0, 2 * kPi);
  setColour(cr, kInk);
  cairo_fill(cr);
  // From 0.15π to 0.85π the arc is the bottom of a circle, so it smiles.
  cairo_arc(cr, 14, 9.6, 1.3, kPi * 0.15, kPi * 0.85);
  outlinePath(cr, 0.7, kInk);
}

// 39: an ice cream.
void iceCream(cairo_t* cr) {
  // The cone, point down at y 21.
  cairo_move_to(cr, 9, 11);
  cairo_line_to(cr, 19, 11);
  cairo_line_to(cr, 14, 21);
  cairo_close_path(cr);
  lit(cr, palette::kWoodLight, 11, 21, 1.0);
  // Two crossing lines give the cone its waffle pattern.
  cairo_move_to(cr, 11, 13);
  cairo_line_to(cr, 16.5, 17);
  cairo_move_to(cr, 17, 13);
  cairo_line_to(cr, 12.5, 17);
  outlinePath(cr, 0.6, palette::kWood.withAlpha(0.9));
  ball(cr, 14, 8.5, 4.8, palette::kBerry.lighter(0.45), 1.0);
  // The drip edge: a wavy bottom across the scoop's lower part, filled a shade darker than the
  // scoop.
  cairo_move_to(cr, 9.3, 9.5);
  cairo_curve_to(cr, 10.5, 12.5, 12, 10.5, 13, 12);
  cairo_curve_to(cr, 14.5, 10.5, 16.5, 12.5, 18.7, 9.5);
  cairo_line_to(cr, 18.7, 10.5);
  cairo_line_to(cr, 9.3, 10.5);
  cairo_close_path(cr);
  setColour(cr, palette::kBerry.lighter(0.3));
  cairo_fill(cr);
  // A small clay ball on top of the scoop.
  cairo_arc(cr, 15, 3.8, 1.5, 0, 2 * kPi);
  fillBall(cr, 15, 3.8, 1.5, palette::kClay);
  items::inkLine(cr, palette::kClay, 0.7);
}

// 40: time to go: a door and an arrow out.
void door(cairo_t* cr) {
  roundedRect(cr, 5, 4, 10, 16.5, 1);
  lit(cr, palette::kWoodDark, 4, 20.5);
  // The dark opening inside the frame.
  cairo_rectangle(cr, 6.5, 5.5, 7, 15);
  setColour(cr, palette::kSoil);
  cairo_fill(cr);
  // The door swung open towards us.
  cairo_move_to(cr, 6.5, 5.5);
  // The open door's far edge stands taller than its hinge side, so it looks swung outward.
  cairo_line_to(cr, 10.5, 3.5);
  cairo_line_to(cr, 10.5, 21.8);
  cairo_line_to(cr, 6.5, 20.5);
  cairo_close_path(cr);
  lit(cr, palette::kWood, 3.5, 21.8, 0.9);
  cairo_arc(cr, 9.5, 13, 0.7, 0, 2 * kPi);
  setColour(cr, palette::kHoney);
  cairo_fill(cr);
  cairo_move_to(cr, 14, 10.5);
  // The arrow points right, out past the door; its head reaches x 25.
  cairo_line_to(cr, 19.5, 10.5);
  cairo_line_to(cr, 19.5, 7);
  cairo_line_to(cr, 25, 12.5);
  cairo_line_to(cr, 19.5, 18);
  cairo_line_to(cr, 19.5, 14.5);
  cairo_line_to(cr, 14, 14.5);
  cairo_close_path(cr);
  lit(cr, palette::kLeaf.lighter(0.15), 7, 18);
}

// 41: sleepy.
void sleepy(cairo_t* cr) {
  // Each zed draws a Z of size s from (x, y): top bar, diagonal back, bottom bar.
  const auto zed = [&](double x, double y, double s, double width) {
    boldStroke(
        cr,
        [&] {
          cairo_new_path(cr);
          cairo_move_to(cr, x, y);
          cairo_line_to(cr, x + s, y);
          cairo_line_to(cr, x, y + s);
          cairo_line_to(cr, x + s, y + s);
        },
        palette::kSkyDeep, width);
  };
  // The three Zs grow smaller and thinner as they rise up to the right.
  zed(4, 12, 7, 1.8);
  zed(13.5, 7.5, 5, 1.5);
  zed(20.5, 4.5, 3.5, 1.2);
}

// 42: a friendly wave goodbye.
void wave(cairo_t* cr) {
  // The hand's edge is 72% of the way toward ink.
  const Rgba edge = mix(kSkin, kInk, 0.72);
  cairo_save(cr);
  // The hand is tilted 0.28 rad about (14, 14) until the restore below; the motion arcs after it
  // are drawn untilted.
  items::rotateAbout(cr, 14, 14, 0.28);
  // Each finger is a left x and a top y; every finger runs down to y 12, so a higher top makes a
  // longer finger.
  const std::array<std::array<double, 2>, 4> fingers = {
      {{8.6, 3.6}, {11.1, 2.4}, {13.6, 2.8}, {16.1, 4.4}}};
  const auto hand = [&] {
    cairo_new_path(cr);
    for (const auto& f : fingers) {
      roundedRect(cr, f[0], f[1], 2.5, 12 - f[1], 1.25);
    }
    roundedRect(cr, 8.4, 9, 10.4, 9.5, 3.8);
    cairo_save(cr);
    // The thumb is turned about its own root, on top of the hand's tilt.
    items::rotateAbout(cr, 9.5, 15.5, -0.75);
    roundedRect(cr, 3.8, 14.2, 7.5, 2.7, 1.35);
    cairo_restore(cr);
  };
  // Built twice: the 2.0 outline first, then the fill over its inner half, leaving an edge round
  // the whole hand without seams between the parts.
  hand();
  outlinePath(cr, 2.0, edge);
  hand();
  fillVertical(cr, 3, 20, kSkin.lighter(0.25), kSkin.darker(0.08));
  // Starting at the second finger, a line at each finger's left edge marks its gap from the finger
  // before.
  for (std::size_t i = 1; i < fingers.size(); ++i) {
    cairo_move_to(cr, fingers[i][0], fingers[i][1] + 3);
    cairo_line_to(cr, fingers[i][0], 10.5);
  }
  outlinePath(cr, 0.6, edge.withAlpha(0.7));
  cairo_restore(cr);
  // Motion lines either side.
  for (const auto& m : std::array<std::array<double, 2>, 2>{
           {{-kPi * 0.4, -kPi * 0.2}, {-kPi * 0.92, -kPi * 0.72}}}) {
    cairo_new_path(cr);
    // Two short arcs of radius 11.5 round the hand's pivot, one to the upper right and one to the
    // upper left.
    cairo_arc(cr, 14, 14, 11.5, m[0], m[1]);
    outlinePath(cr, 1.1, palette::kStoneDark);
  }
}

// 43: home.
void home(cairo_t* cr) {
  // Chimney.
  cairo_rectangle(cr, 17, 4, 2.6, 5);
  // The chimney goes first so the roof, drawn later, covers its lower end.
  lit(cr, palette::kClayDark, 4, 9, 0.8);
  cairo_rectangle(cr, 7, 11, 14, 9.5);
  lit(cr, palette::kCreamDark, 11, 20.5);
  // The roof spans x 4.5 to 23.5, wider than the walls, with its peak at (14, 4).
  cairo_move_to(cr, 4.5, 12);
  cairo_line_to(cr, 14, 4);
  cairo_line_to(cr, 23.5, 12);
  cairo_close_path(cr);
  lit(cr, palette::kClay, 4, 12);
  roundedRect(cr, 9.3, 14.5, 3.6, 6, 0.8);
  lit(cr, palette::kWood, 14.5, 20.5, 0.8);
  // A lit window, right of the door.
  cairo_rectangle(cr, 15, 13.8, 3.8, 3.4);
  lit(cr, palette::kHoney.lighter(0.2), 13.8, 17.2, 0.8);
  // A small heart floats above the roof's right end.
  heart(cr, 23.5, 6.0, 2.6);
}

// 44: evening: a crescent moon and stars.
void moon(cairo_t* cr) {
  // The crescent: the outer disc's far side, then back along the biting disc.
  const double ox = 12.5, oy = 11.5, outer = 7.5;
  const double ix = 16.3, iy = 8.8, inner = 6.3;
  // d is the distance between the two centres, about 4.66; the circles cross because it lies
  // between outer − inner (1.2) and outer + inner (13.8).
  const double d = std::hypot(ix - ox, iy - oy);
  // along is how far from the outer centre, toward the inner one, the chord through the crossing
  // points lies: about 4.11 here.
  const double along = (d * d + outer * outer - inner * inner) / (2 * d);
  // half is half that chord's length, about 6.28.
  const double half = std::sqrt(outer * outer - along * along);
  const double ux = (ix - ox) / d, uy = (iy - oy) / d;
  const double mx = ox + ux * along, my = oy + uy * along;
  // The crossing points lie either side of the chord's middle, along the perpendicular to the line
  // between the centres.
  const double p1x = mx - uy * half, p1y = my + ux * half;
  const double p2x = mx + uy * half, p2y = my - ux * half;
  cairo_new_path(cr);
  // The outer arc runs forward from p1 to p2 round the side away from the biting disc; the inner
  // arc then runs backward from p2 to p1, carving out the crescent.
  cairo_arc(cr, ox, oy, outer, std::atan2(p1y - oy, p1x - ox), std::atan2(p2y - oy, p2x - ox));
  cairo_arc_negative(cr, ix, iy, inner, std::atan2(p2y - iy, p2x - ix),
                     std::atan2(p1y - iy, p1x - ix));
  cairo_close_path(cr);
  lit(cr, palette::kHoney.lighter(0.15), 4, 19);
  twinkle(cr, 21.5, 14, 3.2);
  twinkle(cr, 18.5, 4.5, 2.0);
}

// Frames no rule chooses: a small flower, so even an odd frame looks pleasant.
void spareFlower(cairo_t* cr, int frame) {
  // The petal colour cycles with the frame, frame mod 5; frame 12, say, takes index 2.
  const std::array<Rgba, 5> petals = {palette::kBerry.lighter(0.35), palette::kHoney,
                                      palette::kPlumLight, palette::kClayLight, palette::kSky};
  stem(
      cr,
      [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, 14, 20.5);
        cairo_line_to(cr, 14, 12);
      },
      palette::kLeaf, 1.3);
  leaf(cr, 14, 18.5, 5.5, 2.4, -kPi * 0.15, palette::kLeaf);
  const Rgba petal = petals[static_cast<std::size_t>(frame) % petals.size()];
  // A clay middle replaces honey when the petal's red and green are both high; the flower also
  // turns 0.4 rad per frame.
  flower(cr, 14, 10, 6.2, petal, petal.r > 0.9 && petal.g > 0.6 ? palette::kClay : palette::kHoney,
         frame * 0.4);
}

void paintThought(cairo_t* cr, int frame) {
  // Frames without a case, 10 to 27 and from 45 on, fall through to the spare flower.
  switch (frame) {
    case 0: prunedBare(cr); break;
    case 1: fairPrice(cr); break;
    case 2: wilted(cr); break;
    case 3: bargain(cr); break;
    case 4: tooDear(cr); break;
    case 5: sickly(cr); break;
    case 6: emptyTable(cr); break;
    case 7: buying(cr); break;
    case 8: neatBush(cr); break;
    case 9: infested(cr); break;
    case 28: wishOrnament(cr); break;
    case 29: likeOrnament(cr); break;
    case 30: sun(cr); break;
    case 31: rain(cr); break;
    case 32: rainbow(cr); break;
    case 33: music(cr); break;
    case 34: butterfly(cr); break;
    case 35: bird(cr); break;
    case 36: teaCup(cr); break;
    case 37: clock(cr); break;
    case 38: happyFlower(cr); break;
    case 39: iceCream(cr); break;
    case 40: door(cr); break;
    case 41: sleepy(cr); break;
    case 42: wave(cr); break;
    case 43: home(cr); break;
    case 44: moon(cr); break;
    default: spareFlower(cr, frame); break;
  }
}

void paintIdeas(Canvas& canvas) {
  // The pictures use cell coordinates, so this one context is used for every frame, with eachFrame
  // placing each picture in its cell.
  cairo_t* cr = canvas.cr();
  canvas.eachFrame([&](int frame) {
    // Each thought is drawn through withShadow with the 28 × 22 cell size.
    withShadow(
        cr, kCellW, kCellH, [&](cairo_t* c) { paintThought(c, frame); }, 0.8, 1.0, 1, 0.22);
  });
}

// ---------------------------------------------------------------------------------------
// The bubble: a cream cloud round the thought's cell, its trail of small circles leading
// down-left to the visitor's head (drawn at (−23, 23) from the bubble's corner).

void paintBubble(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  // With the cell at (17, 2), the cloud's centre comes out at (31, 13).
  const double cx = kCellX + kCellW / 2.0;
  const double cy = kCellY + kCellH / 2.0;
  // Puffs hugging the cell; the top ones just clear the picture's top edge.
  const std::array<std::array<double, 3>, 9> puffs = {{{-9.5, -4.5, 6.5},
                                                       {0, -5.5, 6.5},
                                                       {9.5, -4.5, 6.5},
                                                       {16.5, 1, 6.5},
                                                       {10, 7.5, 6.5},
                                                       {0, 8.5, 6.5},
                                                       {-10, 7.5, 6.5},
                                                       {-16.5, 1, 6.5},
                                                       {0, 1, 12}}};
  // Eight 6.5 puffs ring the centre and a 12 one fills it; each is its own sub-path so no lines
  // join them. The top puffs reach y 1, just above the cell's top at 2.
  const auto cloud = [&](cairo_t* c) {
    for (const auto& p : puffs) {
      cairo_new_sub_path(c);
      cairo_arc(c, cx + p[0], cy + p[1], p[2], 0, 2 * kPi);
    }
  };
  // Each trail circle is x, y and radius, stepping down to the left and shrinking from 3 to 2.
  const std::array<std::array<double, 3>, 2> trail = {{{13, 29.5, 3.0}, {6.5, 35, 2.0}}};
  const auto circles = [&](cairo_t* c) {
    for (const auto& t : trail) {
      cairo_new_sub_path(c);
      cairo_arc(c, t[0], t[1], t[2], 0, 2 * kPi);
    }
  };
  // The shadow is cast by the same shapes, cloud and trail filled in turn.
  dropShadow(
      cr, kBubbleW, kBubbleH,
      [&](cairo_t* c) {
        cloud(c);
        cairo_fill(c);
        circles(c);
        cairo_fill(c);
      },
      1.2, 1.6, 1, 0.25);
  // Outline: stroke every puff, then cover the insides, leaving the union's edge.
  cloud(cr);
  // Stroking every shape and then filling them all again leaves only the outer half of the 2.2
  // stroke, the union's edge, while the fill hides the arcs inside the overlaps.
  circles(cr);
  setColour(cr, kInk.withAlpha(0.8));
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  cloud(cr);
  circles(cr);
  // White at the top to cream at the bottom, over the bubble's full height.
  fillVertical(cr, 0, kBubbleH, palette::kWhite, palette::kCream);
  // Clears any path left over so nothing carries into the clip below.
  cairo_new_path(cr);
  // A faint cream shade along the bottom and a highlight up-left, kept off the middle.
  cairo_save(cr);
  cloud(cr);
  // Clipping to the cloud alone keeps the shade off the trail circles.
  cairo_clip(cr);
  cairo_rectangle(cr, 0, 0, kBubbleW, kBubbleH);
  // The shade fades in from clear at y 20 toward dark cream at y 30; the cloud's bottom edge at y
  // 28 falls inside that band, so it darkens toward the edge.
  fillVertical(cr, cy + 7, cy + 17, palette::kCream.withAlpha(0),
               palette::kCreamDark.withAlpha(0.55));
  cairo_new_path(cr);
  // Restoring drops the clip before the glint.
  cairo_restore(cr);
  // The glint is an arc on the cloud's left side, 12 left of its centre.
  items::glint(cr, cx - 12, cy, 5, kPi * 1.0, kPi * 1.35, 1.4, 0.9);
}

// The idea grid is 280 × 110 in a 10 × 5 layout; the bubble is one 60 × 40 cell.
const RegisterPainters kRegistered{
    {{"idea_grid.png", kCellW * 10, kCellH * 5, Layout::grid(10, 5)}, paintIdeas},
    {{"thought_bubble_low.png", kBubbleW, kBubbleH, Layout::grid(1, 1)}, paintBubble},
};

}  // namespace
}  // namespace greenmoot::artgen
