// The blossoms and fruit that grow on every plant: the small-flower sheet, the large-flower
// sheet and the fruit sheet, each with a pale silhouette twin the game pulses as a
// highlight. Every flower kind has three frames (turned left, facing, turned right), drawn
// centred on its cell because the game centres a blossom on its flower point. The masks
// are cut from the very same painting so a silhouette can never drift from its flower.
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ArtKit.h"
#include "ItemsKit.h"
#include "Registry.h"

namespace greenmoot::artgen {
namespace {

using items::kPi;
using palette::kInk;

// Draws one kind at the origin (the frame's centre); `variant` 0..2 is left, facing, right.
using KindPainter = std::function<void(cairo_t*, int variant, Rng&)>;

// One kind's entry on a sheet: it owns the three consecutive frames from `firstFrame` (left,
// facing, right) and the painter that draws each of them.
struct KindFrames {
  // Frames firstFrame, firstFrame + 1 and firstFrame + 2 receive variants 0, 1 and 2 in
  // paintSheet. The same number also feeds the frame's random seed and the pivotOf lookup, so
  // changing it moves the kind and reshuffles its randomness.
  int firstFrame;
  // Called once per variant with the origin on the frame centre and the side transform already
  // applied.
  KindPainter paint;
  bool turns = true;  // squash and tilt the side variants like a flower turned away
};

// Shorthand for a one-off hex colour next to the shared palette.
Rgba tone(std::uint32_t rgb) { return hex(rgb); }

// ---------------------------------------------------------------- shared shapes

// A petal from radius r0 out to r0 + len along +x; `point` 0 gives a round tip, 1 a sharp one.
void petalShape(cairo_t* cr, double r0, double len, double width, double point) {
  // The two control points near the tip sit this far off the axis. With width 4, point 0 keeps
  // them at 4, which gives a blunt tip, and point 1 pulls them in to 1, which gives a sharp one.
  const double tipSide = width * (1.0 - 0.75 * point);
  // The path starts at the petal root on the x axis and returns there, so rotating the context
  // turns the whole petal about the flower centre.
  cairo_move_to(cr, r0, 0);
  // The upper edge bulges towards -width; the next curve mirrors it below the axis. The control
  // points only pull the edge, so its true half width stays below `width`.
  cairo_curve_to(cr, r0 + len * 0.3, -width, r0 + len * 0.92, -tipSide, r0 + len, 0);
  cairo_curve_to(cr, r0 + len * 0.92, tipSide, r0 + len * 0.3, width, r0, 0);
  cairo_close_path(cr);
}

// Fills the current path with a gradient from `root` at p0 to `tip` at p1 and edges it in a
// darker tone of the fill.
void shade(cairo_t* cr, double x0, double y0, double x1, double y1, const Rgba& root,
           const Rgba& tip, const Rgba& edge, double edgeWidth = 1.0) {
  // The gradient coordinates are read in the current user space, so a caller that has rotated the
  // context gets a gradient that follows the rotated shape.
  cairo_pattern_t* g = cairo_pattern_create_linear(x0, y0, x1, y1);
  cairo_pattern_add_color_stop_rgba(g, 0, root.r, root.g, root.b, root.a);
  cairo_pattern_add_color_stop_rgba(g, 1, tip.r, tip.g, tip.b, tip.a);
  cairo_set_source(cr, g);
  // The fill keeps the path so the same outline can be stroked next. The context holds its own
  // reference to the pattern while it is the source, so releasing ours here does not affect the
  // fill.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  // The edge is stroked over the fill, so half of edgeWidth lies outside the shape.
  setColour(cr, edge);
  cairo_set_line_width(cr, edgeWidth);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// A radial ball: light spot up-left, darker rim, soft outline.
void ball(cairo_t* cr, double cx, double cy, double r, const Rgba& base, double edge = 1.0) {
  // The circle path is built first so both the gradient fill and the rim stroke use it.
  ellipse(cr, cx, cy, r, r);
  // The focus is a small circle offset up-left by (0.35r, 0.4r); the outer circle is slightly
  // larger than the ball, so the darkest stop lands just past the visible edge.
  cairo_pattern_t* g =
      cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.1, cx, cy, r * 1.05);
  // The stops are set without alpha, so the fill is opaque whatever base.a is.
  const Rgba hi = base.lighter(0.45);
  const Rgba lo = base.darker(0.3);
  cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(g, 0.55, base.r, base.g, base.b);
  cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  setColour(cr, base.darker(0.55));
  cairo_set_line_width(cr, edge);
  cairo_stroke(cr);
}

// A flat white highlight ellipse, drawn over a shape already painted.
void gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.75) {
  ellipse(cr, cx, cy, rx, ry);
  setColour(cr, palette::kWhite.withAlpha(alpha));
  cairo_fill(cr);
}

// A ring of `count` petals, each shaded from root to tip.
void petalRing(cairo_t* cr, int count, double start, double r0, double len, double width,
               double point, const Rgba& root, const Rgba& tip, double edgeDark, Rng& rng,
               double jitter = 0.06) {
  // Each petal uses two random draws, angle jitter then length, in petal order. The frame's seed
  // therefore reproduces the same ring only if the call order stays the same.
  for (int i = 0; i < count; ++i) {
    const double a = start + 2 * kPi * i / count + rng.range(-jitter, jitter);
    const double l = len * rng.range(0.93, 1.05);
    // Save and restore around the rotation, so every petal turns from the ring's own frame instead
    // of piling up the previous rotations.
    cairo_save(cr);
    cairo_rotate(cr, a);
    petalShape(cr, r0, l, width, point);
    // The edge colour is the midpoint of root and tip, darkened by edgeDark.
    shade(cr, r0, 0, r0 + l, 0, root, tip, mix(root, tip, 0.5).darker(edgeDark));
    cairo_restore(cr);
  }
}

// A four-point twinkle for the magic kinds.
void twinkle(cairo_t* cr, double x, double y, double r, const Rgba& colour) {
  // A glow slightly wider than the star sits behind it.
  softGlow(cr, x, y, r * 1.2, colour.withAlpha(0.55));
  // Each cubic runs from one tip to the next with both control points at (±0.12r, ±0.12r). This
  // pinches the waist close to the centre and gives four thin rays.
  cairo_move_to(cr, x, y - r);
  cairo_curve_to(cr, x + r * 0.12, y - r * 0.12, x + r * 0.12, y - r * 0.12, x + r, y);
  cairo_curve_to(cr, x + r * 0.12, y + r * 0.12, x + r * 0.12, y + r * 0.12, x, y + r);
  cairo_curve_to(cr, x - r * 0.12, y + r * 0.12, x - r * 0.12, y + r * 0.12, x - r, y);
  cairo_curve_to(cr, x - r * 0.12, y - r * 0.12, x - r * 0.12, y - r * 0.12, x, y - r);
  setColour(cr, palette::kWhite.withAlpha(0.95));
  cairo_fill(cr);
}

// Stamen dots round a centre.
void stamens(cairo_t* cr, int count, double r, double dot, const Rgba& colour, Rng& rng) {
  // Each dot sits at its even share of the circle, turned up to ±0.2 rad, and at 55–100 % of r
  // from the centre. Two draws are taken per dot.
  for (int i = 0; i < count; ++i) {
    const double a = 2 * kPi * i / count + rng.range(-0.2, 0.2);
    const double d = r * rng.range(0.55, 1.0);
    ball(cr, std::cos(a) * d, std::sin(a) * d, dot, colour, 0.6);
  }
}

// A ready-made sprig leaf: a gradient from dark at the base to light at the tip, a darker edge,
// and a midrib along 80 % of its length.
void smallLeaf(cairo_t* cr, double x, double y, double length, double width, double angle) {
  leafPath(cr, x, y, length, width, angle);
  shade(cr, x, y, x + std::cos(angle) * length, y + std::sin(angle) * length, palette::kLeafDark,
        palette::kLeafLight, palette::kLeafDark.darker(0.35), 0.9);
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x + std::cos(angle) * length * 0.8, y + std::sin(angle) * length * 0.8);
  setColour(cr, palette::kLeafDark.withAlpha(0.6));
  cairo_set_line_width(cr, 0.7);
  cairo_stroke(cr);
}

// ---------------------------------------------------------------- sheet A: small flowers

void paintBud(cairo_t* cr, int, Rng& rng) {
  // The bud's pink, shared by the petal tip, its gradient and its edge.
  const Rgba pink = mix(palette::kBerry, palette::kWhite, 0.35);
  // The petals just showing at the tip.
  cairo_move_to(cr, -5, -4);
  cairo_curve_to(cr, -6, -12, -2, -17, 0, -18);
  cairo_curve_to(cr, 2, -17, 6, -12, 5, -4);
  cairo_close_path(cr);
  shade(cr, 0, -4, 0, -18, pink.darker(0.1), pink.lighter(0.3), pink.darker(0.45));
  // The swollen green bud.
  cairo_move_to(cr, 0, 12);
  cairo_curve_to(cr, -10, 10, -11, -3, -5, -8);
  cairo_curve_to(cr, -2, -10, 2, -10, 5, -8);
  cairo_curve_to(cr, 11, -3, 10, 10, 0, 12);
  cairo_close_path(cr);
  // The gradient runs from the upper left to the lower right, light to dark, matching the top-left
  // light.
  shade(cr, -6, -8, 6, 12, palette::kLeafLight, palette::kLeafDark, palette::kLeafDark.darker(0.4));
  // Sepals clasping it.
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, 0, 11);
    // The sepal path is left open; the fill closes it implicitly, and the stroke ends back on its
    // start point at (0, 11).
    cairo_curve_to(cr, side * 9, 8, side * 9, -2, side * 6.5, -7 + rng.range(-1, 1));
    cairo_curve_to(cr, side * 5, 0, side * 3, 7, 0, 11);
    shade(cr, 0, 11, side * 6, -7, palette::kLeafDark, palette::kLeaf,
          palette::kLeafDark.darker(0.4), 0.8);
  }
  // A faint seam up the middle of the bud.
  cairo_move_to(cr, 0, 11);
  cairo_curve_to(cr, -1.5, 4, -1.5, -2, 0, -7);
  setColour(cr, palette::kLeafDark.withAlpha(0.7));
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
  gloss(cr, -4, -2, 1.6, 3, 0.45);
}

// A daisy from two rings of 14 white petals over a honey disc.
void paintDaisy(cairo_t* cr, int, Rng& rng) {
  const Rgba white = tone(0xFFFDF6);
  const Rgba shadeTone = mix(palette::kCreamDark, palette::kPlumLight, 0.25);
  // The second ring turns 0.22 rad further (0.33 − 0.11). That is about half of the 0.449 rad
  // petal spacing, so its slightly shorter petals fill the gaps of the first ring.
  petalRing(cr, 14, 0.11, 4, 15.5, 2.9, 0.1, shadeTone, white, 0.35, rng);
  petalRing(cr, 14, 0.33, 4, 14, 2.6, 0.1, shadeTone.lighter(0.2), white, 0.3, rng);
  ball(cr, 0, 0, 6.2, palette::kHoney);
  // Darker dots scattered over the disc.
  speckle(cr, -4, -4, 8, 8, palette::kHoney.darker(0.35).withAlpha(0.7), 14, 0.6, rng);
  gloss(cr, -2.2, -2.4, 1.8, 1.2, 0.6);
}

// Shared by the rose kinds. `heart` only tints the centre ball and the spiral.
void paintRose(cairo_t* cr, const Rgba& base, const Rgba& heart, Rng& rng) {
  // A random start turns the whole rose per frame. Both rings and every spiral arc are measured
  // from it, so they stay aligned.
  const double start = rng.range(0, 1);
  petalRing(cr, 5, start, 0, 18.5, 10, 0.0, base.darker(0.15), base.lighter(0.35), 0.45, rng, 0.1);
  // The inner ring is offset by pi/5, half the 2·pi/5 spacing, so its petals sit between the outer
  // ones.
  petalRing(cr, 5, start + kPi / 5, 0, 14, 8.5, 0.0, base.darker(0.05), base.lighter(0.25), 0.45,
            rng, 0.1);
  ball(cr, 0, 0, 8.5, mix(base, heart, 0.5));
  // The tight heart wound in a spiral.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Four arcs shrink in radius (7.5, 5.7, 3.9, 2.1), advance their start angle by 1.9 rad each and
  // drift their centres by (0.18, 0.12) per step. Together they read as a petal wound in a spiral.
  for (int i = 0; i < 4; ++i) {
    const double r = 7.5 - i * 1.8;
    const double a0 = start + i * 1.9;
    // The stroke before this clears the path, so the arc starts without a connecting line from a
    // previous point.
    cairo_arc(cr, 0.6 * i * 0.3, 0.4 * i * 0.3, r, a0, a0 + 3.6);
    setColour(cr, heart.darker(0.35).withAlpha(0.85));
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    // A lighter arc offset 0.6 up-left over part of the dark one catches the top-left light.
    cairo_arc(cr, 0.6 * i * 0.3 - 0.6, 0.4 * i * 0.3 - 0.6, r, a0 + 0.4, a0 + 2.2);
    setColour(cr, base.lighter(0.55).withAlpha(0.8));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
  }
}

// A pale rose with a berry-red heart.
void paintRosaceae(cairo_t* cr, int, Rng& rng) {
  paintRose(cr, mix(palette::kBerry, palette::kWhite, 0.3), palette::kBerry, rng);
}

// A golden rose with a red heart, haloed by a honey glow and two twinkles.
void paintFabled(cairo_t* cr, int, Rng& rng) {
  softGlow(cr, 0, 0, 24, palette::kHoney.withAlpha(0.45));
  paintRose(cr, mix(palette::kHoney, palette::kClayLight, 0.35), tone(0xC2283A), rng);
  twinkle(cr, -13, -13, 4, palette::kHoney);
  twinkle(cr, 14, 9, 3, palette::kHoney);
}

// A five-pointed star flower built as a single closed path.
void paintBluestar(cairo_t* cr, int, Rng& rng) {
  const Rgba blue = mix(palette::kSkyDeep, tone(0x3D5FC4), 0.45);
  const double start = -kPi / 2;
  cairo_new_path(cr);
  for (int i = 0; i < 5; ++i) {
    // Each point takes two draws, angle jitter then tip length. The varied `tip` scales the start
    // and the control points near each point, while every curve ends on radius 19.
    const double a = start + 2 * kPi * i / 5 + rng.range(-0.04, 0.04);
    const double b = a + kPi / 5;
    const double tip = 19 * rng.range(0.95, 1.03);
    if (i == 0) {
      cairo_move_to(cr, std::cos(a) * tip, std::sin(a) * tip);
    }
    // From tip a, the first curve dips to a notch at angle b = a + pi/5, radius 6.5. The second
    // climbs to the next tip at an = a + 2·pi/5.
    const double an = a + 2 * kPi / 5;
    cairo_curve_to(cr, std::cos(a + 0.25) * tip * 0.55, std::sin(a + 0.25) * tip * 0.55,
                   std::cos(b) * 6, std::sin(b) * 6, std::cos(b) * 6.5, std::sin(b) * 6.5);
    cairo_curve_to(cr, std::cos(b) * 7, std::sin(b) * 7, std::cos(an - 0.25) * tip * 0.55,
                   std::sin(an - 0.25) * tip * 0.55, std::cos(an) * 19, std::sin(an) * 19);
  }
  cairo_close_path(cr);
  // A radial fill, light at the centre and the plain blue by radius 19.
  cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 2, 0, 0, 19);
  const Rgba in = blue.lighter(0.55);
  const Rgba out = blue;
  cairo_pattern_add_color_stop_rgb(g, 0, in.r, in.g, in.b);
  cairo_pattern_add_color_stop_rgb(g, 1, out.r, out.g, out.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  setColour(cr, blue.darker(0.5));
  cairo_set_line_width(cr, 1.1);
  cairo_stroke(cr);
  // A vein down each point.
  for (int i = 0; i < 5; ++i) {
    const double a = start + 2 * kPi * i / 5;
    cairo_move_to(cr, std::cos(a) * 5, std::sin(a) * 5);
    cairo_line_to(cr, std::cos(a) * 15, std::sin(a) * 15);
  }
  setColour(cr, blue.darker(0.3).withAlpha(0.6));
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  ball(cr, 0, 0, 4.5, tone(0xFFFDF6));
  stamens(cr, 5, 3, 1.2, palette::kHoney, rng);
}

// A night flower: two rings of eight sharp petals in a violet glow, with a bright centre and three
// twinkles.
void paintNox(cairo_t* cr, int, Rng& rng) {
  const Rgba night = mix(palette::kPlum, tone(0x27306E), 0.55);
  softGlow(cr, 0, 0, 23, palette::kPlumLight.withAlpha(0.5));
  petalRing(cr, 8, 0.2, 2, 19, 4.2, 1.0, night, palette::kPlumLight.lighter(0.3), 0.35, rng);
  // The inner, shorter ring is offset by pi/8, half the pi/4 spacing, so it shows between the
  // outer points.
  petalRing(cr, 8, 0.2 + kPi / 8, 2, 13, 3.6, 1.0, night.darker(0.1), palette::kPlumLight, 0.3,
            rng);
  softGlow(cr, 0, 0, 9, palette::kHoney.withAlpha(0.9));
  ball(cr, 0, 0, 3.8, palette::kHoney.lighter(0.2));
  twinkle(cr, 12, -14, 3.5, palette::kHoney);
  twinkle(cr, -15, 10, 2.6, palette::kHoney);
  // This twinkle sits at (3, −14), just above the centre.
  twinkle(cr, 3, 1 - 15, 2.0, palette::kWhite);
}

// Six sharp lime petals turning to poison-purple at the tips, dotted with warning spots.
void paintVenomous(cairo_t* cr, int, Rng& rng) {
  const Rgba lime = mix(palette::kLeafLight, palette::kHoney, 0.5).lighter(0.15);
  const Rgba poison = palette::kPlum;
  for (int i = 0; i < 6; ++i) {
    const double a = -kPi / 2 + 2 * kPi * i / 6 + rng.range(-0.05, 0.05);
    cairo_save(cr);
    cairo_rotate(cr, a);
    petalShape(cr, 2, 19.5, 7.0, 1.0);
    // The gradient spans x 2 to 21.5, exactly the petal's r0 to r0 + len. The lime body stop at
    // 0.45 keeps the purple confined to the outer half.
    cairo_pattern_t* g = cairo_pattern_create_linear(2, 0, 21.5, 0);
    const Rgba root = lime.darker(0.1);
    const Rgba body = lime.lighter(0.25);
    const Rgba tip = poison.lighter(0.2);
    cairo_pattern_add_color_stop_rgb(g, 0, root.r, root.g, root.b);
    cairo_pattern_add_color_stop_rgb(g, 0.45, body.r, body.g, body.b);
    cairo_pattern_add_color_stop_rgb(g, 1, tip.r, tip.g, tip.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    setColour(cr, poison.darker(0.3));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  // Warning spots along each petal.
  for (int i = 0; i < 6; ++i) {
    const double a = -kPi / 2 + 2 * kPi * i / 6;
    for (int s = 0; s < 3; ++s) {
      // Three spots per petal at distances 6, 9.6 and 13.2, alternating ±1.3 to the sides and
      // growing in radius from 0.9 to 1.3.
      const double d = 6 + s * 3.6;
      const double off = (s % 2 == 0 ? 1 : -1) * 1.3;
      ellipse(cr, std::cos(a) * d - std::sin(a) * off, std::sin(a) * d + std::cos(a) * off,
              0.9 + 0.2 * s, 0.9 + 0.2 * s);
      setColour(cr, poison.withAlpha(0.85));
      cairo_fill(cr);
    }
  }
  ball(cr, 0, 0, 5, poison.lighter(0.1));
  // Six short lime rays between the petals, offset pi/6, from radius 3 to 8, stroked together
  // once.
  for (int i = 0; i < 6; ++i) {
    const double a = -kPi / 2 + kPi / 6 + 2 * kPi * i / 6;
    cairo_move_to(cr, std::cos(a) * 3, std::sin(a) * 3);
    cairo_line_to(cr, std::cos(a) * 8, std::sin(a) * 8);
  }
  setColour(cr, lime.lighter(0.3));
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  gloss(cr, -1.5, -1.8, 1.5, 1.0, 0.6);
}

// Six teal-to-violet petals with heart-shaped notches, white dots between them and a twinkle at
// the centre.
void paintMystic(cairo_t* cr, int, Rng& rng) {
  const Rgba teal = mix(palette::kGlassDeep, tone(0x1FB5A8), 0.5);
  const Rgba violet = mix(palette::kGlass, palette::kPlumLight, 0.45);
  // One random draw turns the whole flower by up to ±0.1 rad. Petals and dots share it, so the
  // dots stay between the petals.
  const double start = -kPi / 2 + rng.range(-0.1, 0.1);
  for (int i = 0; i < 6; ++i) {
    const double a = start + 2 * kPi * i / 6;
    cairo_save(cr);
    cairo_rotate(cr, a);
    // A heart-notched petal.
    cairo_move_to(cr, 1, 0);
    cairo_curve_to(cr, 6, -8, 15, -9, 18, -4);
    cairo_curve_to(cr, 18.5, -2, 16.5, -0.5, 15.5, 0);
    cairo_curve_to(cr, 16.5, 0.5, 18.5, 2, 18, 4);
    cairo_curve_to(cr, 15, 9, 6, 8, 1, 0);
    cairo_close_path(cr);
    shade(cr, 1, 0, 18, 0, teal.darker(0.05), violet, teal.darker(0.5));
    cairo_move_to(cr, 3, 0);
    cairo_line_to(cr, 12, 0);
    setColour(cr, palette::kWhite.withAlpha(0.45));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  ball(cr, 0, 0, 4.8, palette::kGlassLight);
  // Each dot lies at radius 11, halfway between two petals.
  for (int i = 0; i < 6; ++i) {
    const double a = start + kPi / 6 + 2 * kPi * i / 6;
    ellipse(cr, std::cos(a) * 11, std::sin(a) * 11, 0.9, 0.9);
    setColour(cr, palette::kWhite.withAlpha(0.9));
    cairo_fill(cr);
  }
  twinkle(cr, 0, 0, 3.5, palette::kGlassLight);
}

// Five round petals, the first pointing straight up, with random brown spots and dark stamens.
void paintSpotted(cairo_t* cr, int, Rng& rng) {
  const Rgba coral = mix(palette::kClayLight, palette::kHoney, 0.3);
  petalRing(cr, 5, -kPi / 2, 0, 18.5, 8.5, 0.0, palette::kHoney.lighter(0.2), coral, 0.5, rng);
  // petalRing has already used 10 draws. Each spot then draws distance (6–14), sideways offset
  // (±3.5) and radius (0.8–1.4), in that order.
  for (int i = 0; i < 5; ++i) {
    const double a = -kPi / 2 + 2 * kPi * i / 5;
    for (int s = 0; s < 4; ++s) {
      const double d = rng.range(6, 14);
      const double off = rng.range(-3.5, 3.5);
      const double r = rng.range(0.8, 1.4);
      ellipse(cr, std::cos(a) * d - std::sin(a) * off, std::sin(a) * d + std::cos(a) * off, r, r);
      setColour(cr, palette::kClayDark.darker(0.15).withAlpha(0.9));
      cairo_fill(cr);
    }
  }
  ball(cr, 0, 0, 3.6, palette::kHoney.lighter(0.3));
  stamens(cr, 6, 5, 1.0, palette::kClayDark, rng);
}

// A pansy face: two dark upper petals, two violet side petals and a broad lower petal, with a
// yellow eye and dark rays.
void paintViola(cairo_t* cr, int, Rng& rng) {
  const Rgba dark = palette::kPlum;
  const Rgba violet = mix(palette::kPlumLight, tone(0x7A5CE0), 0.4);
  struct Petal {
    double angle, len, width;
    Rgba root, tip;
  };
  // Petals are painted in table order, so the broad lower petal at pi/2 comes last and overlaps
  // the others. The upper pair sits at −pi/2 ± 0.55 and the side pair at pi − 0.25 and −0.25.
  const Petal petals[] = {
      {-kPi / 2 - 0.55, 17, 8.5, dark, dark.lighter(0.25)},
      {-kPi / 2 + 0.55, 17, 8.5, dark, dark.lighter(0.25)},
      {kPi - 0.25, 15, 7.5, violet.darker(0.1), violet.lighter(0.3)},
      {-0.25 + 0.0, 15, 7.5, violet.darker(0.1), violet.lighter(0.3)},
      {kPi / 2, 17, 10.5, violet.darker(0.05), violet.lighter(0.35)},
  };
  for (const Petal& p : petals) {
    cairo_save(cr);
    cairo_rotate(cr, p.angle + rng.range(-0.05, 0.05));
    petalShape(cr, 0, p.len, p.width, 0.0);
    shade(cr, 0, 0, p.len, 0, p.root, p.tip, p.root.darker(0.5));
    cairo_restore(cr);
  }
  // The face: yellow eye and dark rays.
  ellipse(cr, 0, 2.5, 4.5, 3.5);
  setColour(cr, palette::kHoney);
  cairo_fill(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Rays point left, down-left, down, down-right and right (−0.3 + 0.3 is 0). They run from radius
  // 3 to 9 about (0, 2).
  const double rays[] = {kPi - 0.3, kPi / 2 - 0.45, kPi / 2, kPi / 2 + 0.45, -0.3 + 0.3};
  for (double a : rays) {
    cairo_move_to(cr, std::cos(a) * 3, 2 + std::sin(a) * 3);
    cairo_line_to(cr, std::cos(a) * 9, 2 + std::sin(a) * 9);
  }
  setColour(cr, dark.darker(0.3).withAlpha(0.85));
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  // A small white dot at the heart of the eye.
  ball(cr, 0, 0.5, 1.6, palette::kWhite);
}

// A flytrap seen from the front: toothed green lobes around a red mouth.
void paintVenus(cairo_t* cr, int, Rng& rng) {
  const Rgba green = palette::kLeaf;
  const Rgba red = tone(0xC43A3A);
  // The open trap seen from the front: green lobes round a red mouth, fringed with teeth.
  const auto rim = [](double t, double sign) {
    const double u = 1 - t;
    const double x = u * u * u * -17 + 3 * u * u * t * -11 + 3 * u * t * t * 11 + t * t * t * 17;
    const double y = sign * (3 * u * u * t * 15 + 3 * u * t * t * 15);
    return std::pair<double, double>{x, y};
  };
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int half = -1; half <= 1; half += 2) {
    for (int i = 0; i < 9; ++i) {
      // Nine teeth per half at t 0.1 to 0.9. Each points straight away from the origin, so the
      // middle tooth at (0, ±11.25) points straight up or down. At these t values y is never 0, so
      // len is never 0.
      const auto [x, y] = rim(0.1 + i * 0.1, half);
      const double len = std::hypot(x, y - 0.0);
      const double nx = x / len;
      const double ny = y / len;
      // One draw per tooth varies its length by ±0.6 around 4.5.
      const double l = 4.5 + rng.range(-0.6, 0.6);
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x + nx * l, y + ny * l);
    }
  }
  // The teeth are stroked wide and dark, then narrow and light along the same path. They are drawn
  // before the lobes so the lobes hide their roots.
  setColour(cr, palette::kLeafDark);
  cairo_set_line_width(cr, 2.2);
  cairo_stroke_preserve(cr);
  setColour(cr, palette::kLeafLight.lighter(0.25));
  cairo_set_line_width(cr, 1.1);
  cairo_stroke(cr);
  cairo_move_to(cr, -17, 0);
  cairo_curve_to(cr, -11, -15, 11, -15, 17, 0);
  cairo_curve_to(cr, 11, 15, -11, 15, -17, 0);
  cairo_close_path(cr);
  shade(cr, -8, -12, 8, 12, palette::kLeafLight, green.darker(0.15), green.darker(0.55), 1.1);
  // The red mouth is inset from the lobe outline, leaving a green border.
  cairo_move_to(cr, -13.5, 0);
  cairo_curve_to(cr, -8.5, -9.5, 8.5, -9.5, 13.5, 0);
  cairo_curve_to(cr, 8.5, 9, -8.5, 9, -13.5, 0);
  cairo_close_path(cr);
  shade(cr, 0, -8, 0, 8, red.darker(0.35), red.lighter(0.3), red.darker(0.5), 0.9);
  // The red rim of each lobe and the trigger hairs.
  cairo_move_to(cr, -13.5, 0);
  cairo_line_to(cr, 13.5, 0);
  setColour(cr, red.darker(0.45).withAlpha(0.7));
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
  // Five trigger hairs, each a short stroke rising 2 and leaning 0.6 right, stroked together.
  const double hairs[][2] = {{-5, -3}, {4, -3.5}, {-1, 3.5}, {6, 3}, {-6, 3}};
  for (const auto& h : hairs) {
    cairo_move_to(cr, h[0], h[1]);
    cairo_line_to(cr, h[0] + 0.6, h[1] - 2);
  }
  setColour(cr, red.darker(0.55));
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);
  gloss(cr, -7, -5, 3, 1.3, 0.45);
}

// A cluster of six red berries in front of two sprig leaves.
void paintBaccatus(cairo_t* cr, int, Rng& rng) {
  const Rgba red = mix(palette::kBerry, tone(0xD8322A), 0.5);
  // The leaves point up-left (−2.5 rad) and up-right (−0.55 rad) and are drawn first, so the
  // berries cover their bases.
  smallLeaf(cr, -2, -8, 14, 5, -2.5);
  smallLeaf(cr, 2, -8, 13, 4.5, -0.55);
  const double spots[][3] = {{-6, -2, 5.4}, {5, -3, 5.2}, {0, 6, 5.6},
                             {-9, 8, 4.4},  {9, 7, 4.6},  {-1, -8, 4.2}};
  // Each berry takes one draw to vary its radius by ±5 %. It gets a gloss spot up-left and a small
  // dark dot down-right, both scaled by the berry's radius.
  for (const auto& s : spots) {
    ball(cr, s[0], s[1], s[2] * rng.range(0.95, 1.05), red);
    gloss(cr, s[0] - s[2] * 0.35, s[1] - s[2] * 0.4, s[2] * 0.25, s[2] * 0.18, 0.85);
    ellipse(cr, s[0] + s[2] * 0.3, s[1] + s[2] * 0.35, 0.7, 0.7);
    setColour(cr, red.darker(0.6));
    cairo_fill(cr);
  }
}

// ---------------------------------------------------------------- sheet B: large flowers

void paintArthurium(cairo_t* cr, int, Rng& rng) {
  // A scarlet heart-shaped spathe with veins and a cream spadix.
  const Rgba scarlet = tone(0xD8322A);
  // Heart-shaped spathe whose notch is the flower point (picture centre shifted by (1, 7)).
  cairo_move_to(cr, -1, -6);
  cairo_curve_to(cr, -8, -14, -25, -10, -22, 6);
  cairo_curve_to(cr, -20, 16, -8, 22, 0, 27);
  cairo_curve_to(cr, 8, 22, 20, 16, 21, 6);
  cairo_curve_to(cr, 23, -10, 6, -14, -1, -6);
  cairo_close_path(cr);
  shade(cr, -15, -12, 12, 26, scarlet.lighter(0.3), scarlet.darker(0.2), scarlet.darker(0.55), 1.2);
  // Veins.
  for (int side = -1; side <= 1; side += 2) {
    for (int v = 0; v < 3; ++v) {
      cairo_move_to(cr, -1 + side * 1.5, -3 + v * 3);
      cairo_curve_to(cr, side * (6 + v * 2), -5 + v * 5, side * (13 - v * 2), 3 + v * 6,
                     side * (4 + v), 18 + v * 3);
    }
  }
  setColour(cr, scarlet.darker(0.35).withAlpha(0.35));
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  gloss(cr, -11, -3, 4.5, 2.5, 0.5);
  gloss(cr, 9, -4, 2.5, 1.5, 0.35);
  // The spadix rising from the notch.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, -1, -4);
  // The only draw moves the spadix tip by ±1 in x.
  cairo_curve_to(cr, 0, -12, 3, -18, 7 + rng.range(-1, 1), -23);
  const Rgba cream = mix(palette::kHoney, palette::kCream, 0.45);
  setColour(cr, cream.darker(0.5));
  cairo_set_line_width(cr, 5.5);
  // A wide dark stroke, then a narrower cream one over the same path, gives the spadix an outline.
  cairo_stroke_preserve(cr);
  setColour(cr, cream);
  cairo_set_line_width(cr, 3.8);
  cairo_stroke(cr);
  // Five dots at t 0.2 to 0.84 are placed on the parabola x = −1.8 + 8t², y = −4 − 19t, which runs
  // roughly along the spadix. They do not follow the random tip.
  for (int i = 0; i < 5; ++i) {
    const double t = 0.2 + i * 0.16;
    ellipse(cr, -1 + 8 * t * t - 0.8, -4 - 19 * t, 0.6, 0.6);
    setColour(cr, palette::kHoney.darker(0.25));
    cairo_fill(cr);
  }
}

// A fuchsia-like hanging flower. It is painted back to front: stalk, stamens, sepals, skirt, then
// tube and ovary. Each later part covers the roots of the earlier ones.
void paintPainted(cairo_t* cr, int, Rng& rng) {
  // A hanging flower; its stalk starts at the flower point, 12 above the centre.
  const Rgba pink = mix(palette::kBerry, tone(0xF0407A), 0.4);
  const Rgba purple = mix(palette::kPlum, palette::kPlumLight, 0.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The stalk runs from (0, −13) down to the ovary. The pivot (0, −12) from pivotOf sits at its
  // top, so the side variants swing from there.
  cairo_move_to(cr, 0, -13);
  cairo_curve_to(cr, 1, -10, 0, -8, 0, -6);
  setColour(cr, palette::kLeafDark);
  cairo_set_line_width(cr, 1.8);
  cairo_stroke(cr);
  // Stamens dangling below the skirt.
  for (int i = -1; i <= 1; ++i) {
    cairo_move_to(cr, i * 1.5, 8);
    cairo_curve_to(cr, i * 2.5, 16, i * 3.5, 20, i * 4 + rng.range(-0.5, 0.5), 25 - std::abs(i));
  }
  setColour(cr, pink.darker(0.2));
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
  for (int i = -1; i <= 1; ++i) {
    ball(cr, i * 4, 25.5 - std::abs(i), 1.3, palette::kHoney.lighter(0.2), 0.6);
  }
  // The pink sepals flaring out and up behind the skirt.
  const double angles[] = {-kPi + 0.5, -0.5, kPi - 0.12, 0.12};
  for (double a : angles) {
    cairo_save(cr);
    cairo_translate(cr, 0, -3);
    cairo_rotate(cr, a);
    petalShape(cr, 1, 20, 5.2, 0.8);
    shade(cr, 1, 0, 21, 0, pink.darker(0.1), pink.lighter(0.3), pink.darker(0.5));
    cairo_restore(cr);
  }
  // The purple skirt of petals.
  for (int i = -2; i <= 2; ++i) {
    cairo_save(cr);
    cairo_translate(cr, 0, 1);
    cairo_rotate(cr, kPi / 2 + i * 0.26);
    petalShape(cr, 0, 19 - std::abs(i) * 1.4, 7.5, 0.0);
    shade(cr, 0, 0, 19, 0, purple.darker(0.2), purple.lighter(0.25), purple.darker(0.55));
    cairo_restore(cr);
  }
  // The tube and ovary.
  cairo_move_to(cr, -3.5, -5);
  cairo_curve_to(cr, -4, -1, -3, 2, 0, 3);
  cairo_curve_to(cr, 3, 2, 4, -1, 3.5, -5);
  cairo_close_path(cr);
  shade(cr, -3, -5, 3, 3, pink.lighter(0.2), pink.darker(0.15), pink.darker(0.5));
  ball(cr, 0, -7, 2.4, palette::kLeaf);
}

// A glowing four-petalled flower.
void paintFourpetal(cairo_t* cr, int, Rng& rng) {
  const Rgba lilac = mix(palette::kPlumLight, palette::kWhite, 0.35);
  softGlow(cr, 0, 0, 28, palette::kHoney.withAlpha(0.4));
  // One draw turns it by up to ±0.05 rad. Starting at −pi/4 sets the petals as a diagonal cross.
  const double start = -kPi / 4 + rng.range(-0.05, 0.05);
  for (int i = 0; i < 4; ++i) {
    cairo_save(cr);
    cairo_rotate(cr, start + i * kPi / 2);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, 6, -14, 22, -16, 23, -3);
    // A shallow notch, pulled back to x 21.5, splits each petal's tip at 23.
    cairo_curve_to(cr, 21.5, -1, 21.5, 1, 23, 3);
    cairo_curve_to(cr, 22, 16, 6, 14, 0, 0);
    cairo_close_path(cr);
    shade(cr, 0, 0, 23, 0, lilac.darker(0.15), tone(0xFFFBF2), lilac.darker(0.5), 1.1);
    // Three veins per petal, stroked together in the rotated frame.
    for (int v = -1; v <= 1; ++v) {
      cairo_move_to(cr, 3, 0);
      cairo_curve_to(cr, 9, v * 4, 14, v * 6, 18, v * 6.5);
    }
    setColour(cr, palette::kPlumLight.withAlpha(0.45));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  softGlow(cr, 0, 0, 10, palette::kHoney.withAlpha(0.9));
  ball(cr, 0, 0, 4.5, palette::kHoney);
  stamens(cr, 8, 7.5, 1.1, palette::kHoney.lighter(0.2), rng);
  twinkle(cr, -19, -17, 4, palette::kHoney);
  twinkle(cr, 20, 16, 3.2, palette::kHoney);
  twinkle(cr, 18, -21, 2.4, palette::kWhite);
}

// A trumpet face of five fused lobes with yellow flame streaks and a fan of stamens.
void paintJalapa(cairo_t* cr, int, Rng& rng) {
  const Rgba magenta = mix(palette::kBerry, tone(0xD23CC0), 0.55);
  // Five fused lobes: one round trumpet face with notched edges.
  cairo_new_path(cr);
  const int lobes = 5;
  // Each lobe runs from a notch at radius 19 out to a bulge at its middle angle and back to the
  // next notch. Only the bulge radius is random (one draw per lobe), so neighbouring lobes always
  // meet on the fixed notch circle and the last one ends on the first move_to.
  for (int i = 0; i < lobes; ++i) {
    const double a0 = -kPi / 2 + 2 * kPi * i / lobes;
    const double a1 = a0 + 2 * kPi / lobes;
    const double notch = 19;
    const double bulge = 24 * rng.range(0.97, 1.03);
    if (i == 0) {
      cairo_move_to(cr, std::cos(a0) * notch, std::sin(a0) * notch);
    }
    const double m = (a0 + a1) / 2;
    cairo_curve_to(cr, std::cos(a0 + 0.2) * bulge, std::sin(a0 + 0.2) * bulge,
                   std::cos(m - 0.35) * bulge * 1.05, std::sin(m - 0.35) * bulge * 1.05,
                   std::cos(m) * bulge, std::sin(m) * bulge);
    cairo_curve_to(cr, std::cos(m + 0.35) * bulge * 1.05, std::sin(m + 0.35) * bulge * 1.05,
                   std::cos(a1 - 0.2) * bulge, std::sin(a1 - 0.2) * bulge, std::cos(a1) * notch,
                   std::sin(a1) * notch);
  }
  cairo_close_path(cr);
  // The radial fill runs dark to light outward: the throat is deep and the rim bright.
  cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 2, 0, 0, 24);
  const Rgba in = magenta.darker(0.3);
  const Rgba out = magenta.lighter(0.3);
  cairo_pattern_add_color_stop_rgb(g, 0, in.r, in.g, in.b);
  cairo_pattern_add_color_stop_rgb(g, 1, out.r, out.g, out.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  setColour(cr, magenta.darker(0.55));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // Yellow flame streaks, the kind's mark, and the folds between the lobes.
  for (int i = 0; i < lobes; ++i) {
    const double a = -kPi / 2 + 2 * kPi * i / lobes;
    cairo_move_to(cr, std::cos(a) * 5, std::sin(a) * 5);
    cairo_line_to(cr, std::cos(a) * 18, std::sin(a) * 18);
    setColour(cr, magenta.darker(0.35).withAlpha(0.6));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    const double m = a + kPi / lobes + rng.range(-0.15, 0.15);
    cairo_save(cr);
    cairo_rotate(cr, m);
    petalShape(cr, 6, 14, 2.2, 1.0);
    setColour(cr, palette::kHoney.lighter(0.2).withAlpha(0.85));
    cairo_fill(cr);
    cairo_restore(cr);
  }
  // The throat is a dark ball with a cream disc on it.
  ball(cr, 0, 0, 5.5, magenta.darker(0.45));
  ellipse(cr, 0, 0, 3.2, 3.2);
  setColour(cr, palette::kCream.withAlpha(0.85));
  cairo_fill(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Five stamens fan from −2.2 to −0.8 rad, about 80° centred just right of straight up. Their
  // anther balls sit at 11.5, past the filament ends at 11.
  for (int i = 0; i < 5; ++i) {
    const double a = -2.2 + i * 0.35;
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, std::cos(a) * 11, std::sin(a) * 11);
  }
  setColour(cr, palette::kCream);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  for (int i = 0; i < 5; ++i) {
    const double a = -2.2 + i * 0.35;
    ball(cr, std::cos(a) * 11.5, std::sin(a) * 11.5, 1.2, palette::kHoney, 0.5);
  }
}

// A sunflower-like bloom: two rings of 16 pointed petals around a seeded disc.
void paintBlazing(cairo_t* cr, int, Rng& rng) {
  const Rgba gold = palette::kHoney;
  const Rgba flame = mix(palette::kHoney, palette::kClay, 0.55);
  petalRing(cr, 16, 0.1, 8, 19, 4.2, 0.8, flame, gold.darker(0.05), 0.4, rng);
  // The second ring is offset by pi/16, half the spacing, so its points fill the gaps. Both rings
  // start at radius 8, under the disc drawn next.
  petalRing(cr, 16, 0.1 + kPi / 16, 8, 18, 4.4, 0.8, gold.darker(0.05), gold.lighter(0.35), 0.35,
            rng);
  ball(cr, 0, 0, 10.5, palette::kSoil.lighter(0.1));
  // Seeds spiralling in the disc.
  for (int i = 0; i < 60; ++i) {
    const double r = 9.2 * std::sqrt((i + 0.5) / 60.0);
    const double a = i * 2.39996;
    ellipse(cr, std::cos(a) * r, std::sin(a) * r, 0.75, 0.75);
    setColour(cr, (i % 3 == 0 ? palette::kSoilLight.lighter(0.25) : palette::kSoil.darker(0.4))
                      .withAlpha(0.9));
    cairo_fill(cr);
  }
  gloss(cr, -4, -4.5, 3, 1.6, 0.25);
}

// A white lily: two rings of three long pointed petals, with blush streaks, spots and long
// stamens.
void paintLilia(cairo_t* cr, int, Rng& rng) {
  const Rgba white = tone(0xFFFCF4);
  const Rgba throat = mix(palette::kLeafLight, palette::kHoney, 0.4);
  const Rgba blush = mix(palette::kBerry, palette::kWhite, 0.2);
  // This ring is offset by pi/3, and the ring drawn over it starts straight up, so the six petals
  // end up 60° apart. The second ring is a little longer and broader.
  petalRing(cr, 3, -kPi / 2 + kPi / 3, 0, 25, 10.5, 0.85, throat.lighter(0.3), white, 0.3, rng);
  petalRing(cr, 3, -kPi / 2, 0, 26, 11.5, 0.85, throat.lighter(0.3), white, 0.25, rng);
  // One blush streak and three dots run along each of the six petal directions. They are drawn in
  // the rotated frame, at x 7, 10 and 13, alternating ±1.8.
  for (int i = 0; i < 6; ++i) {
    const double a = -kPi / 2 + i * kPi / 3;
    cairo_save(cr);
    cairo_rotate(cr, a);
    petalShape(cr, 3, 15, 2.0, 1.0);
    setColour(cr, blush.withAlpha(0.75));
    cairo_fill(cr);
    for (int s = 0; s < 3; ++s) {
      ellipse(cr, 7 + s * 3, (s % 2 == 0 ? -1.8 : 1.8), 0.7, 0.7);
      setColour(cr, palette::kBerry.darker(0.3));
      cairo_fill(cr);
    }
    cairo_restore(cr);
  }
  // Long stamens with rust anthers.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 6; ++i) {
    // The stamens sit 0.5 rad off the petal axes, plus a draw of ±0.15. The control points are
    // lifted 2 up, so each filament arches.
    const double a = -kPi / 2 + 0.5 + i * kPi / 3 + rng.range(-0.15, 0.15);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, std::cos(a) * 6, std::sin(a) * 6 - 2, std::cos(a) * 10, std::sin(a) * 10 - 2,
                   std::cos(a) * 13, std::sin(a) * 13);
    setColour(cr, palette::kLeafLight.lighter(0.3));
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    // The anther ellipses are not rotated, so each lies flat, 1.8 wide by 1.0 tall, whatever its
    // stamen's angle.
    ellipse(cr, std::cos(a) * 13.5, std::sin(a) * 13.5, 1.8, 1.0);
    setColour(cr, palette::kClayDark);
    cairo_fill(cr);
  }
  ball(cr, 0, 0, 2.2, palette::kLeafLight);
}

// A hibiscus-like flower: five ruffled orange petals with a dark red eye and a long staminal
// column.
void paintTahitian(cairo_t* cr, int, Rng& rng) {
  const Rgba orange = mix(palette::kHoney, palette::kClayLight, 0.45);
  const Rgba eye = tone(0xB0203A);
  const double start = -kPi / 2 + 0.3;
  for (int i = 0; i < 5; ++i) {
    const double a = start + 2 * kPi * i / 5 + rng.range(-0.05, 0.05);
    cairo_save(cr);
    cairo_rotate(cr, a);
    // A broad petal with a ruffled rim.
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, 4, -13, 16, -17, 21, -10);
    cairo_curve_to(cr, 24, -6, 22, -3, 25, 0);
    cairo_curve_to(cr, 23, 4, 25, 8, 20, 12);
    cairo_curve_to(cr, 14, 16, 4, 11, 0, 0);
    cairo_close_path(cr);
    // The eye colour holds flat to stop 0.3 (x 7.5) and turns orange by 0.42 (x 10.5). This gives
    // a sharp-edged dark ring at the centre of the flower.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 25, 0);
    cairo_pattern_add_color_stop_rgb(g, 0, eye.r, eye.g, eye.b);
    cairo_pattern_add_color_stop_rgb(g, 0.3, eye.r, eye.g, eye.b);
    cairo_pattern_add_color_stop_rgb(g, 0.42, orange.r, orange.g, orange.b);
    const Rgba tip = orange.lighter(0.3);
    cairo_pattern_add_color_stop_rgb(g, 1, tip.r, tip.g, tip.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    setColour(cr, orange.darker(0.5));
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    // Five veins per petal fan from x 9 (spread ±1.2 per step) to x 21 (±3.2 per step).
    for (int v = -2; v <= 2; ++v) {
      cairo_move_to(cr, 9, v * 1.2);
      cairo_line_to(cr, 21, v * 3.2);
    }
    setColour(cr, orange.darker(0.2).withAlpha(0.5));
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  // The long staminal column reaching out.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The column runs down-right to (12, 13). It is stroked dark and wide, then light and narrow.
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, 4, 3, 8, 7, 12, 13);
  setColour(cr, eye.darker(0.3));
  cairo_set_line_width(cr, 3.4);
  cairo_stroke_preserve(cr);
  setColour(cr, eye.lighter(0.35));
  cairo_set_line_width(cr, 2.0);
  cairo_stroke(cr);
  // Each pollen ball takes two draws. range(−2, 4) places it in the box x 7..13, y 7..13 around
  // the column.
  for (int i = 0; i < 7; ++i) {
    ball(cr, 9 + rng.range(-2, 4), 9 + rng.range(-2, 4), 1.1, palette::kHoney, 0.5);
  }
  // Five balls ring the column tip at radius 2.2. Steps of 1.26 rad are close to 2·pi/5.
  for (int i = 0; i < 5; ++i) {
    ball(cr, 12.5 + std::cos(i * 1.26) * 2.2, 13.5 + std::sin(i * 1.26) * 2.2, 1.0,
         eye.lighter(0.3), 0.5);
  }
}

// Three rings of 8, 8 and 6 petals shrink inward (26, 21, 14.5); the second ring is offset by half
// its spacing. Stamens and a seed cup with six dark holes sit on top.
void paintFragrant(cairo_t* cr, int, Rng& rng) {
  // A lotus opened wide: pale pink outside, deep pink tips, a golden seed cup.
  const Rgba pale = mix(palette::kBerry, palette::kWhite, 0.72);
  const Rgba deep = mix(palette::kBerry, palette::kWhite, 0.25);
  petalRing(cr, 8, 0.0, 0, 26, 10, 0.55, pale.lighter(0.3), deep, 0.35, rng);
  petalRing(cr, 8, kPi / 8, 0, 21, 9, 0.55, pale.lighter(0.4), deep.lighter(0.1), 0.35, rng);
  petalRing(cr, 6, 0.3, 0, 14.5, 7, 0.55, pale.lighter(0.5), deep.lighter(0.25), 0.3, rng);
  stamens(cr, 14, 8, 1.0, palette::kHoney.lighter(0.2), rng);
  ball(cr, 0, 0, 5.5, mix(palette::kLeafLight, palette::kHoney, 0.5));
  for (int i = 0; i < 6; ++i) {
    const double a = i * kPi / 3;
    ellipse(cr, std::cos(a) * 2.8, std::sin(a) * 2.8, 0.8, 0.8);
    setColour(cr, palette::kLeafDark.withAlpha(0.7));
    cairo_fill(cr);
  }
}

// ---------------------------------------------------------------- sheet C: fruit

void paintMela(cairo_t* cr, int, Rng& rng) {
  // The Fruit of Life: a glowing golden-red apple.
  softGlow(cr, 0, 2, 28, palette::kHoney.withAlpha(0.45));
  const Rgba red = tone(0xCF3A2E);
  // The outline dips at the top (0, −12) and at the bottom (0, 19), giving the apple's two
  // hollows.
  cairo_move_to(cr, 0, -12);
  cairo_curve_to(cr, -8, -19, -23, -14, -21, 2);
  cairo_curve_to(cr, -20, 16, -9, 23, 0, 19);
  cairo_curve_to(cr, 9, 23, 20, 16, 21, 2);
  cairo_curve_to(cr, 23, -14, 8, -19, 0, -12);
  cairo_close_path(cr);
  // The focus sits up-left at (−8, −6). Honey gives way to red at 0.45 and darkens towards radius
  // 24.
  cairo_pattern_t* g = cairo_pattern_create_radial(-8, -6, 2, 0, 0, 24);
  const Rgba hi = palette::kHoney.lighter(0.3);
  const Rgba lo = red.darker(0.25);
  cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(g, 0.45, red.r, red.g, red.b);
  cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  setColour(cr, red.darker(0.55));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  speckle(cr, -14, -6, 26, 20, palette::kHoney.lighter(0.3).withAlpha(0.6), 18, 0.6, rng);
  gloss(cr, -10, -6, 3.5, 5, 0.6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The stalk rises from inside the top hollow; the leaf hangs from near its tip.
  cairo_move_to(cr, 0, -11);
  cairo_curve_to(cr, 0, -15, 1, -18, 3, -21);
  setColour(cr, palette::kWoodDark);
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  smallLeaf(cr, 2, -18, 14, 5, -0.35);
  twinkle(cr, 14, -14, 4, palette::kHoney);
  twinkle(cr, -17, 14, 3, palette::kHoney);
}

// Shared berry-cluster painter; `magic` adds a glow behind and two twinkles in front.
void paintBerryCluster(cairo_t* cr, const Rgba& berry, bool magic, Rng& rng) {
  if (magic) {
    softGlow(cr, 0, 2, 27, palette::kHoney.withAlpha(0.5));
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  const double spots[][3] = {{-9, -6, 6},   {3, -8, 6.2}, {-3, 3, 6.6}, {9, 2, 6},
                             {-11, 8, 5.4}, {3, 13, 6},   {13, -7, 5}};
  // All seven stalks start at (0, −20) and end on their berry centres. They are stroked as one
  // path before the berries, which then cover their ends.
  for (const auto& s : spots) {
    cairo_move_to(cr, 0, -20);
    cairo_curve_to(cr, s[0] * 0.3, -14, s[0], s[1] - 8, s[0], s[1]);
  }
  setColour(cr, palette::kLeafDark);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  smallLeaf(cr, 0, -20, 15, 5, -2.7);
  smallLeaf(cr, 0, -20, 13, 4.5, -0.4);
  // Each berry takes one draw to vary its radius by ±5 %; the gloss spot scales with that radius.
  for (const auto& s : spots) {
    const double r = s[2] * rng.range(0.95, 1.05);
    ball(cr, s[0], s[1], r, berry);
    gloss(cr, s[0] - r * 0.35, s[1] - r * 0.4, r * 0.28, r * 0.2, 0.9);
  }
  if (magic) {
    twinkle(cr, -16, -12, 3.6, palette::kWhite);
    twinkle(cr, 15, 13, 3.0, palette::kWhite);
  }
}

// A golden magic berry cluster.
void paintAureus(cairo_t* cr, int, Rng& rng) { paintBerryCluster(cr, palette::kHoney, true, rng); }

// A lemon whose outline has small tips at both ends, around x ±23 to ±24.
void paintCitrus(cairo_t* cr, int, Rng& rng) {
  const Rgba lemon = tone(0xF4D23A);
  cairo_move_to(cr, -21, 2);
  cairo_curve_to(cr, -19, -10, -10, -15, 0, -15);
  cairo_curve_to(cr, 11, -15, 19, -10, 21, 1);
  cairo_curve_to(cr, 23, 2, 24, 4, 22, 5);
  cairo_curve_to(cr, 19, 14, 10, 18, 0, 18);
  cairo_curve_to(cr, -10, 18, -19, 14, -22, 6);
  cairo_curve_to(cr, -24, 5, -23, 3, -21, 2);
  cairo_close_path(cr);
  // The focus sits up-left at (−7, −6); the outer circle is centred at (0, 1) with radius 22 to
  // cover the fruit.
  cairo_pattern_t* g = cairo_pattern_create_radial(-7, -6, 2, 0, 1, 22);
  const Rgba hi = lemon.lighter(0.5);
  const Rgba lo = mix(lemon, palette::kHoney, 0.6).darker(0.1);
  cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(g, 0.5, lemon.r, lemon.g, lemon.b);
  cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  setColour(cr, palette::kHoney.darker(0.5));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  speckle(cr, -16, -10, 32, 24, palette::kHoney.darker(0.15).withAlpha(0.45), 30, 0.5, rng);
  gloss(cr, -9, -7, 5, 2.6, 0.6);
  // A leaf and a dark stalk knob at (−1, −14), on the top edge of the fruit.
  smallLeaf(cr, -1, -14, 15, 5.5, -2.4);
  ball(cr, -1, -14, 1.8, palette::kLeafDark, 0.6);
}

void paintTilia(cairo_t* cr, int, Rng& rng) {
  // Two dusky plums on one stalk.
  const Rgba plum = mix(palette::kPlum, palette::kPlumLight, 0.35);
  // Two stalks branch from (1, −22) as two subpaths of one path, stroked once.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, 1, -22);
  cairo_curve_to(cr, -2, -16, -7, -12, -8, -6);
  cairo_move_to(cr, 1, -22);
  cairo_curve_to(cr, 4, -15, 8, -9, 9, -3);
  setColour(cr, palette::kWoodDark);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  smallLeaf(cr, 1, -22, 15, 5, -0.3);
  const double fruit[][3] = {{-8, 5, 11}, {9, 8, 11.5}};
  for (const auto& f : fruit) {
    const double r = f[2] * rng.range(0.97, 1.03);
    // The horizontal squash of 0.92 is undone by the restore, so the seam and gloss after it are
    // drawn unsquashed, placed by the fruit's radius.
    cairo_save(cr);
    cairo_translate(cr, f[0], f[1]);
    cairo_scale(cr, 0.92, 1.0);
    ball(cr, 0, 0, r, plum, 1.1);
    cairo_restore(cr);
    // The seam and the pale bloom.
    cairo_move_to(cr, f[0] + r * 0.25, f[1] - r * 0.85);
    cairo_curve_to(cr, f[0] + r * 0.55, f[1] - r * 0.2, f[0] + r * 0.5, f[1] + r * 0.4,
                   f[0] + r * 0.2, f[1] + r * 0.9);
    setColour(cr, plum.darker(0.45).withAlpha(0.6));
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    gloss(cr, f[0] - r * 0.4, f[1] - r * 0.35, r * 0.3, r * 0.2, 0.55);
  }
}

// ---------------------------------------------------------------- sheets

struct SheetDesign {
  // The side of a square cell in pixels. It is also the frame layer's size, and half of it is the
  // painter origin.
  int cell;
  // The text that seeds each frame's random stream. Here it is the colour sheet's file name, and
  // the mask painter re-paints through the same design, so both sheets draw identical shapes.
  std::string seed;
  // Kinds may come in any order. Each must leave its three frames free of other kinds, or the kind
  // listed later takes the shared frames in paintSheet.
  std::vector<KindFrames> kinds;
};

// Built once on first call. pivotOf tells designs apart by address, so each accessor must keep
// returning this one object. The gaps between first frames (for example 3 to 9) leave those cells
// blank.
const SheetDesign& smallFlowers() {
  static const SheetDesign design{56,
                                  "flowers56x56_grid.png",
                                  {{0, paintVenomous},
                                   {3, paintNox},
                                   {9, paintFabled},
                                   {12, paintBluestar},
                                   {15, paintBud},
                                   {18, paintBaccatus},
                                   {21, paintDaisy},
                                   {30, paintMystic},
                                   {36, paintRosaceae},
                                   {45, paintSpotted},
                                   {57, paintViola},
                                   {60, paintVenus}}};
  return design;
}

// First frames 0 to 30; the last kind fills frames 30–32 of the 36-cell sheet.
const SheetDesign& largeFlowers() {
  static const SheetDesign design{64,
                                  "flowers64x64_grid.png",
                                  {{0, paintArthurium},
                                   {3, paintPainted},
                                   {6, paintFourpetal},
                                   {9, paintJalapa},
                                   {18, paintBlazing},
                                   {21, paintLilia},
                                   {24, paintTahitian},
                                   {30, paintFragrant}}};
  return design;
}

// With `turns` false the fruit is never squashed: the side frames tilt, and the right one is also
// mirrored.
const SheetDesign& fruit() {
  static const SheetDesign design{64,
                                  "fruit_grid.png",
                                  {{0, paintMela, false},
                                   {3, paintAureus, false},
                                   {9, paintCitrus, false},
                                   {12, paintTilia, false}}};
  return design;
}

// The flower point of a kind inside its frame, relative to the frame centre; the side
// variants swing about it.
std::pair<double, double> pivotOf(const SheetDesign& design, int firstFrame) {
  // Only two kinds on the large sheet have a pivot away from the frame centre: the hanging flower
  // at 3 swings from its stalk top, and the spathe at 0 from its notch.
  if (&design == &largeFlowers() && firstFrame == 3) {
    return {0, -12};
  }
  if (&design == &largeFlowers() && firstFrame == 0) {
    return {-1, -7};
  }
  return {0, 0};
}

// One frame: the kind painted on its own layer, lit from the top left, laid down over a
// soft shadow.
void paintFrame(cairo_t* cr, const SheetDesign& design, const KindFrames& kind, int variant) {
  // Half the cell puts the painter's origin in the middle of the frame.
  const int size = design.cell;
  const double centre = size / 2.0;
  // The stream is named by the seed, first frame and variant, for example
  // "flowers56x56_grid.png#3#2" for the small sheet's kind at frame 3 turned right. Every frame
  // therefore has its own repeatable randomness, and re-painting it for the mask gives the same
  // picture.
  Rng rng(design.seed + "#" + std::to_string(kind.firstFrame) + "#" + std::to_string(variant));
  // The blossom is drawn into a size × size layer that is then laid onto the frame with its
  // shadow.
  withShadow(
      cr, size, size,
      [&](cairo_t* layer) {
        cairo_save(layer);
        const auto [px, py] = pivotOf(design, kind.firstFrame);
        // Translate to the pivot, turn and squash there, then translate back. The painter's origin
        // stays near the frame centre while the turn happens about the pivot. For the hanging
        // flower turned right, the stalk top at (0, −12) stays put while the flower tilts 0.28 rad
        // clockwise and narrows to 0.86 of its width.
        cairo_translate(layer, centre + px, centre + py);
        // Every painter here ignores `variant`; the three frames differ only by this transform and
        // their separate seeds.
        const double side = variant - 1;  // -1 left, 0 facing, +1 right
        if (kind.turns) {
          cairo_rotate(layer, side * 0.28);
          cairo_scale(layer, 1.0 - std::abs(side) * 0.14, 1.0);
        } else {
          cairo_rotate(layer, side * 0.22);
          // The right frame is the left frame's shape mirrored, tilted the other way (+0.22
          // instead of −0.22).
          if (variant == 2) {
            cairo_scale(layer, -1, 1);
          }
        }
        cairo_translate(layer, -px, -py);
        kind.paint(layer, variant, rng);
        cairo_restore(layer);
        // Top-left light over the whole blossom.
        cairo_save(layer);
        cairo_set_operator(layer, CAIRO_OPERATOR_ATOP);
        cairo_pattern_t* g =
            cairo_pattern_create_linear(size * 0.15, size * 0.15, size * 0.85, size * 0.85);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.16);
        cairo_pattern_add_color_stop_rgba(g, 0.5, 1, 1, 1, 0.0);
        cairo_pattern_add_color_stop_rgba(g, 1, kInk.r, kInk.g, kInk.b, 0.16);
        cairo_set_source(layer, g);
        cairo_paint(layer);
        cairo_pattern_destroy(g);
        cairo_restore(layer);
      },
      1.2, 1.6, 1, 0.26);
}

void paintSheet(Canvas& canvas, const SheetDesign& design) {
  // Maps each frame number to its kind and variant. Pointers into design.kinds are only used while
  // the design, which is not changed here, is alive.
  std::map<int, std::pair<const KindFrames*, int>> byFrame;
  for (const KindFrames& kind : design.kinds) {
    for (int v = 0; v < 3; ++v) {
      // A frame claimed twice goes to the kind listed later.
      byFrame[kind.firstFrame + v] = {&kind, v};
    }
  }
  // Frames with no kind are left untouched, so unused cells stay blank.
  canvas.eachFrame([&](int frame) {
    const auto it = byFrame.find(frame);
    if (it != byFrame.end()) {
      paintFrame(canvas.cr(), design, *it->second.first, it->second.second);
    }
  });
}

// The highlight twin: a pale-yellow silhouette carrying the painted sheet's own opacity.
void paintMask(Canvas& canvas, const SheetDesign& design, const PictureSpec& colourSpec) {
  // A full colour sheet is painted off-screen at the colour sheet's own spec, so the mask's cells
  // line up with it.
  Canvas colour(colourSpec);
  paintSheet(colour, design);
  // Pending drawing on the off-screen surface is flushed before it is used as a mask.
  cairo_surface_flush(colour.surface());
  cairo_t* cr = canvas.cr();
  cairo_save(cr);
  // Only the colour sheet's alpha is kept: every pixel gets the same pale yellow at the painted
  // opacity.
  cairo_set_source_rgb(cr, 1.0, 1.0, 0.86);
  cairo_mask_surface(cr, colour.surface(), 0, 0);
  cairo_restore(cr);
}

// 14 × 5 cells of 56 pixels: a 784 × 280 picture whose name matches the small design's seed.
const PictureSpec kSheetA{"flowers56x56_grid.png", 14 * 56, 5 * 56, Layout::grid(14, 5)};
const PictureSpec kSheetB{"flowers64x64_grid.png", 12 * 64, 3 * 64, Layout::grid(12, 3)};
const PictureSpec kSheetC{"fruit_grid.png", 12 * 64, 2 * 64, Layout::grid(12, 2)};

// Six painters: three colour sheets and their masks. Each mask spec repeats its colour sheet's
// size and grid. kSheetA–C are defined earlier in this file, so they are built before this object
// copies them.
const RegisterPainters kRegistered{
    {kSheetA, [](Canvas& c) { paintSheet(c, smallFlowers()); }},
    {kSheetB, [](Canvas& c) { paintSheet(c, largeFlowers()); }},
    {kSheetC, [](Canvas& c) { paintSheet(c, fruit()); }},
    {{"flowers56x56_grid_mask.png", 14 * 56, 5 * 56, Layout::grid(14, 5)},
     [](Canvas& c) { paintMask(c, smallFlowers(), kSheetA); }},
    {{"flowers64x64_grid_mask.png", 12 * 64, 3 * 64, Layout::grid(12, 3)},
     [](Canvas& c) { paintMask(c, largeFlowers(), kSheetB); }},
    {{"fruit_grid_mask.png", 12 * 64, 2 * 64, Layout::grid(12, 2)},
     [](Canvas& c) { paintMask(c, fruit(), kSheetC); }},
};

}  // namespace
}  // namespace greenmoot::artgen
