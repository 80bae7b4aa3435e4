// What each collected bug sits on in its jar: 48 little plantings, one per kind, drawn at
// about the jar's top-left behind the bug. Butterflies and moths get flowering sprigs,
// beetles the things of the ground (leaf litter, bark, moss, a toadstool), dragonflies
// reeds and water plants, spiders twigs, dry leaves and a few odd plants their names ask
// for. Also the web of the hanging spider, and a small strip of leaves the game never shows.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <initializer_list>

#include "ArtKit.h"
#include "CollectionKit.h"
#include "ItemsKit.h"
#include "Registry.h"
#include "Vec2.h"

namespace greenmoot::artgen {
namespace {

using collection::kJarHeight;
using collection::kJarWidth;

// Paints the plantings that sit behind bugs in the collection jars, plus a spider web, into the
// three sheets registered at the bottom. Small cairo helpers (stems, leaf blades, flowers, grass,
// twigs, fronds and ground pieces) all work in one fixed cell 53 wide and 78 tall, with its floor
// at kGround. paintPlanting combines these helpers for each kind in painter's order, so later
// calls cover earlier ones. paintLeafCell seeds an Rng from the kind, shifts by that kind's
// collection::kJars offsets, clips to the jar glass and calls paintPlanting; both the grid and the
// four-cell strip go through it. paintWeb draws its web directly in jar coordinates.
constexpr int kCellWidth = 53;
constexpr int kCellHeight = 78;
constexpr double kGround = 72;  // the jar's floor in the cell
constexpr double kMid = kCellWidth / 2.0;

// ---- Strokes and shapes -------------------------------------------------------------------

void stem(cairo_t* cr, Pt a, Pt b, Pt c, Pt d, double width, const Rgba& colour) {
  // Draws one cubic, from a through controls b and c to d, three times: a wider dark edge first,
  // then the body colour over it, then a thin pale streak shifted left by a fifth of the width.
  // The path is rebuilt before each outlinePath call, so each pass gets its own copy of the same
  // curve. The streak is never narrower than 0.4: a width of 1 gives 0.4, and a width of 3 gives
  // 0.9.
  cairo_move_to(cr, a.x, a.y);
  cairo_curve_to(cr, b.x, b.y, c.x, c.y, d.x, d.y);
  outlinePath(cr, width + 1, mix(colour, palette::kInk, 0.7));
  cairo_move_to(cr, a.x, a.y);
  cairo_curve_to(cr, b.x, b.y, c.x, c.y, d.x, d.y);
  outlinePath(cr, width, colour);
  cairo_move_to(cr, a.x - width * 0.2, a.y);
  cairo_curve_to(cr, b.x - width * 0.2, b.y, c.x - width * 0.2, c.y, d.x - width * 0.2, d.y);
  outlinePath(cr, std::max(0.4, width * 0.3), colour.lighter(0.35));
}

// These are the shapes that bladePath can trace and leaf fills. In leaf, kSplit and kJade get
// extra marks of their own, and kMaple and kGinkgo get their own vein patterns.
enum class Blade { kOval, kLance, kRound, kHeart, kOak, kMaple, kGinkgo, kSplit, kArrow, kJade };

// Traces one leaf blade from its base along `angle` (radians, 0 = right, y down).
void bladePath(cairo_t* cr, Blade blade, double length, double width) {
  // Works in the leaf's own frame: the base is at the origin, the tip is at (length, 0) for most
  // shapes, and w is half the width, so the sides reach about ±w. The caller sets up the
  // translation and rotation; this function neither saves nor restores the context.
  const double l = length;
  const double w = width / 2;
  switch (blade) {
    // kOval is handed to leafPath from the shared kit, with the full width and no turn.
    case Blade::kOval: leafPath(cr, 0, 0, l, width, 0); break;
    case Blade::kLance:
      cairo_move_to(cr, 0, 0);
      // Each side is one cubic. The controls sit wider near the base (1.1w at 0.3l) than near the
      // tip (0.6w at 0.7l), so the blade is widest low down and tapers to a long point.
      cairo_curve_to(cr, l * 0.3, w * 1.1, l * 0.7, w * 0.6, l, 0);
      cairo_curve_to(cr, l * 0.7, -w * 0.6, l * 0.3, -w * 1.1, 0, 0);
      cairo_close_path(cr);
      break;
    case Blade::kRound:
      cairo_move_to(cr, 0, 0);
      // The controls are pushed out to 1.4w and 1.5w, almost at the ends, which swells the outline
      // into a near-round disc wider than the nominal width.
      cairo_curve_to(cr, l * 0.1, w * 1.4, l * 0.95, w * 1.5, l, 0);
      cairo_curve_to(cr, l * 0.95, -w * 1.5, l * 0.1, -w * 1.4, 0, 0);
      cairo_close_path(cr);
      break;
    case Blade::kHeart:
      // The outline starts a little way up the midrib, at 0.12l, and swings its controls behind
      // the base to -0.15l, which rounds the two lobes at the stalk into a heart.
      cairo_move_to(cr, l * 0.12, 0);
      cairo_curve_to(cr, -l * 0.15, w * 1.3, l * 0.6, w * 1.4, l, 0);
      cairo_curve_to(cr, l * 0.6, -w * 1.4, -l * 0.15, -w * 1.3, l * 0.12, 0);
      cairo_close_path(cr);
      break;
    case Blade::kOak: {
      // Rounded lobes down each side.
      cairo_move_to(cr, 0, 0);
      // There are four lobes per side. The first side runs from base to tip and the second runs
      // from tip back to base, which is why t0 and t1 count down when side is -1; this keeps the
      // outline one closed loop.
      const int lobes = 4;
      for (int side : {1, -1}) {
        for (int i = 0; i < lobes; ++i) {
          const double t0 = (side > 0 ? i : lobes - i) / double(lobes);
          const double t1 = (side > 0 ? i + 1 : lobes - i - 1) / double(lobes);
          // The bulge peaks mid-blade. For the second lobe on the first side, t0 = 0.25 and t1 =
          // 0.5, so the midpoint is 0.375, sin(0.375π) ≈ 0.92 and the bulge is about 1.16w. The
          // end lobes get about 0.89w.
          const double bulge = w * (0.7 + 0.5 * std::sin(M_PI * (t0 + t1) / 2));
          // Each lobe ends back near the midline at 0.35w·sin(πt1). The notches between lobes are
          // therefore shallow mid-blade and close onto the midrib at the base and tip, where the
          // sine is zero.
          cairo_curve_to(cr, l * t0, side * bulge * 1.2, l * t1, side * bulge * 1.2, l * t1,
                         side * w * 0.35 * std::sin(M_PI * t1));
        }
      }
      cairo_close_path(cr);
      break;
    }
    case Blade::kMaple: {
      // Five pointed lobes fanned about the base.
      cairo_move_to(cr, 0, 0);
      for (int i = 0; i < 5; ++i) {
        // The lobe axes lie at -1.24, -0.62, 0, 0.62 and 1.24 radians. The middle lobe reaches the
        // full length, its neighbours 0.85 of it, and the outer pair 0.6.
        const double a = (i - 2) * 0.62;
        const double reach = l * (i == 2 ? 1.0 : (i == 1 || i == 3) ? 0.85 : 0.6);
        const double a0 = a - 0.3;
        const double a1 = a + 0.3;
        // Each lobe is three straight segments: in to 45% of its reach at 0.3 rad before the axis,
        // out to the tip, and back to 45% at 0.3 rad after the axis. This gives pointed teeth with
        // sinuses between them, and the path begins and ends at the base.
        cairo_line_to(cr, std::cos(a0) * reach * 0.45, std::sin(a0) * reach * 0.45);
        cairo_line_to(cr, std::cos(a) * reach, std::sin(a) * reach);
        cairo_line_to(cr, std::cos(a1) * reach * 0.45, std::sin(a1) * reach * 0.45);
      }
      cairo_close_path(cr);
      break;
    }
    case Blade::kGinkgo:
      // Draws a fan: straight sides run from the base out to 0.85l at ±1.6w, each half gets a
      // rounded outer edge, and a notch in the middle dips back to 0.7l. The ±0.5 values are fixed
      // offsets in the leaf frame on either side of the notch, and they do not scale with the
      // width.
      cairo_move_to(cr, 0, 0);
      cairo_line_to(cr, l * 0.85, w * 1.6);
      cairo_curve_to(cr, l * 1.1, w * 0.8, l * 1.1, w * 0.2, l * 0.95, 0.5);
      cairo_line_to(cr, l * 0.7, 0);
      cairo_line_to(cr, l * 0.95, -0.5);
      cairo_curve_to(cr, l * 1.1, -w * 0.2, l * 1.1, -w * 0.8, l * 0.85, -w * 1.6);
      cairo_close_path(cr);
      break;
    case Blade::kSplit: {
      // A broad tropical leaf with slits cut in from its edges.
      leafPath(cr, 0, 0, l, width * 1.2, 0);
      break;
    }
    case Blade::kArrow:
      // The outline starts at 0.25l, and the two back corners jut behind the base to -0.05l at
      // ±1.2w, forming the barbs of an arrowhead.
      cairo_move_to(cr, l * 0.25, 0);
      cairo_line_to(cr, -l * 0.05, w * 1.2);
      cairo_curve_to(cr, l * 0.35, w * 1.1, l * 0.7, w * 0.7, l, 0);
      cairo_curve_to(cr, l * 0.7, -w * 0.7, l * 0.35, -w * 1.1, -l * 0.05, -w * 1.2);
      cairo_close_path(cr);
      break;
    // A plain ellipse spanning 0 to l along the axis and ±w across it.
    case Blade::kJade: ellipse(cr, l / 2, 0, l / 2, w); break;
  }
}

// A leaf with its base at `base`, a lit gradient, a dark rim, a midrib and a few veins.
void leaf(cairo_t* cr, Pt base, double angle, double length, double width, const Rgba& colour,
          Blade blade = Blade::kOval, bool veins = true) {
  // Everything is drawn inside one save/restore pair, with the origin at base and the x axis along
  // angle. The caller's transform is left as it was, and bladePath relies on this frame.
  cairo_save(cr);
  cairo_translate(cr, base.x, base.y);
  cairo_rotate(cr, angle);
  bladePath(cr, blade, length, width);
  // The gradient runs across the blade in the leaf frame, from one edge (-width/2) to the other.
  cairo_pattern_t* shade = cairo_pattern_create_linear(0, -width / 2, 0, width / 2);
  const Rgba light = colour.lighter(0.22);
  const Rgba dark = colour.darker(0.2);
  // Light from above whichever way the leaf points.
  const bool flipped = std::cos(angle) < 0;
  cairo_pattern_add_color_stop_rgba(shade, 0, (flipped ? dark : light).r,
                                    (flipped ? dark : light).g, (flipped ? dark : light).b,
                                    colour.a);
  cairo_pattern_add_color_stop_rgba(shade, 1, (flipped ? light : dark).r,
                                    (flipped ? light : dark).g, (flipped ? light : dark).b,
                                    colour.a);
  cairo_set_source(cr, shade);
  // fill_preserve keeps the outline path for the rim stroke that follows. The pattern is destroyed
  // once the fill has used it.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(shade);
  outlinePath(cr, 0.9, mix(colour, palette::kInk, 0.65));
  if (blade == Blade::kSplit) {
    // Draws four pairs of slits, at t = 0.23, 0.41, 0.59 and 0.77 of the length. Each slit starts
    // 0.62·width off the midrib and slants in to 0.14·width while moving a tenth of the length
    // towards the tip.
    for (int i = 1; i < 5; ++i) {
      const double t = 0.18 * i + 0.05;
      for (int side : {1, -1}) {
        cairo_move_to(cr, length * t, side * width * 0.62);
        cairo_line_to(cr, length * (t + 0.1), side * width * 0.14);
      }
    }
    outlinePath(cr, 1.6, mix(colour, palette::kInk, 0.5));
  }
  // kJade blades never get veins. Instead, the final else branch gives them a white highlight,
  // whether veins is set or not.
  if (veins && blade != Blade::kJade) {
    // The midrib stops short of the tip: at 0.8 of the length for maple and 0.9 for the rest.
    const double reach = blade == Blade::kMaple ? length * 0.8 : length * 0.9;
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, reach, 0);
    outlinePath(cr, 0.7, colour.lighter(0.4).withAlpha(0.8));
    // Side veins are drawn only on blades longer than 12, so small leaves show just the midrib.
    // They leave the midrib at t = 1/4.5, 2/4.5 and 3/4.5 (about 0.22, 0.44 and 0.67) and end 0.14
    // further along, at 0.3·width to each side. Maple and ginkgo go to their own branches whatever
    // their length.
    if (length > 12 && blade != Blade::kMaple && blade != Blade::kGinkgo) {
      for (int i = 1; i <= 3; ++i) {
        const double t = i / 4.5;
        for (int side : {1, -1}) {
          cairo_move_to(cr, length * t, 0);
          cairo_line_to(cr, length * (t + 0.14), side * width * 0.3);
        }
      }
      outlinePath(cr, 0.5, colour.lighter(0.35).withAlpha(0.6));
    } else if (blade == Blade::kMaple) {
      // Maple veins follow the four outer lobe axes, using the same (i - 2)·0.62 angles as
      // bladePath; the middle lobe is already covered by the midrib.
      for (int i : {0, 1, 3, 4}) {
        const double a = (i - 2) * 0.62;
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, std::cos(a) * length * 0.6, std::sin(a) * length * 0.6);
      }
      outlinePath(cr, 0.5, colour.lighter(0.35).withAlpha(0.6));
    } else if (blade == Blade::kGinkgo) {
      // Seven rays run from -0.45 to 0.45 in steps of 0.15. The limit is 0.46 so that rounding in
      // the repeated additions cannot drop the last ray.
      for (double a = -0.45; a <= 0.46; a += 0.15) {
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, std::cos(a) * length * 0.9, std::sin(a) * length * 0.9);
      }
      outlinePath(cr, 0.4, colour.darker(0.2).withAlpha(0.5));
    }
  } else if (blade == Blade::kJade) {
    // Adds a soft white highlight on the upper half, towards the tip, so the thick jade leaf looks
    // glossy.
    ellipse(cr, length * 0.4, -width * 0.3, length * 0.22, width * 0.3);
    setColour(cr, palette::kWhite.withAlpha(0.35));
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

// A five-petalled flower (or `petals`) facing us.
void flower(cairo_t* cr, Pt c, double r, const Rgba& petal, const Rgba& heart, int petals = 5,
            double turn = 0) {
  // Petals are spaced evenly, starting from turn; eleven petals, for example, step 2π/11 ≈ 0.57
  // rad apart. Each petal is an ellipse reaching from the centre out to 1.1r, traced in a rotated
  // frame that is restored before filling. The path stays where it was traced, while the gradient
  // is vertical on screen for every petal.
  for (int i = 0; i < petals; ++i) {
    const double a = turn + i * 2 * M_PI / petals;
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_rotate(cr, a);
    ellipse(cr, r * 0.55, 0, r * 0.55, r * 0.36);
    cairo_restore(cr);
    // Each petal is filled and outlined before the next one is traced, so later petals overlap
    // earlier ones.
    fillVertical(cr, c.y - r, c.y + r, petal.lighter(0.25), petal.darker(0.1));
    outlinePath(cr, 0.6, mix(petal, palette::kInk, 0.55));
  }
  // The heart, 0.3·r in radius, goes on last over the inner ends of the petals.
  ellipse(cr, c.x, c.y, r * 0.3, r * 0.3);
  fillBall(cr, c.x, c.y, r * 0.3, heart, 0.4, 0.3);
  outlinePath(cr, 0.5, mix(heart, palette::kInk, 0.6));
}

void berry(cairo_t* cr, Pt c, double r, const Rgba& colour) {
  // Draws a ball of radius r with a small white gloss spot placed 0.35·r up and to the left of the
  // centre.
  ellipse(cr, c.x, c.y, r, r);
  fillBall(cr, c.x, c.y, r, colour, 0.5, 0.35);
  outlinePath(cr, 0.7, mix(colour, palette::kInk, 0.7));
  ellipse(cr, c.x - r * 0.35, c.y - r * 0.35, r * 0.25, r * 0.2);
  setColour(cr, palette::kWhite.withAlpha(0.7));
  cairo_fill(cr);
}

// A long grass or reed blade from `base`, bending over towards `tip`.
void grassBlade(cairo_t* cr, Pt base, Pt tip, double width, const Rgba& colour) {
  // The single bend point sits halfway up but only 15% of the way across, so the blade rises
  // nearly straight and leans over near the tip. Both edges aim at a control 6 below the tip,
  // which pinches them into a point; the base is width wide.
  const Pt bend{base.x + (tip.x - base.x) * 0.15, (base.y + tip.y) / 2};
  cairo_move_to(cr, base.x - width / 2, base.y);
  cairo_curve_to(cr, bend.x - width / 2, bend.y, tip.x, tip.y + 6, tip.x, tip.y);
  cairo_curve_to(cr, tip.x, tip.y + 6, bend.x + width / 2, bend.y, base.x + width / 2, base.y);
  cairo_close_path(cr);
  // The shading runs left to right across twice the base width, light on the left. It is
  // horizontal on screen, so even a strongly bent blade is shaded by x.
  cairo_pattern_t* across = cairo_pattern_create_linear(base.x - width, 0, base.x + width, 0);
  const Rgba light = colour.lighter(0.2);
  const Rgba dark = colour.darker(0.2);
  cairo_pattern_add_color_stop_rgba(across, 0, light.r, light.g, light.b, colour.a);
  cairo_pattern_add_color_stop_rgba(across, 1, dark.r, dark.g, dark.b, colour.a);
  cairo_set_source(cr, across);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(across);
  outlinePath(cr, 0.7, mix(colour, palette::kInk, 0.6));
}

// ---- Ground -------------------------------------------------------------------------------

void moss(cairo_t* cr, double left, double right, const Rgba& colour, Rng& rng) {
  // Clumps step right by a random 4 to 7, while their radii are 3.5 to 6, so neighbours overlap
  // into a mat. Each centre is raised by 0.4·r so the clump sits on the floor, and each is tinted
  // up to 30% towards kLeafLight. The loop tests only the starting x, so the last clump can spill
  // past right by its radius.
  for (double x = left; x < right; x += rng.range(4, 7)) {
    const double r = rng.range(3.5, 6);
    ellipse(cr, x, kGround - r * 0.4, r, r * 0.75);
    fillBall(cr, x, kGround - r * 0.4, r, mix(colour, palette::kLeafLight, rng.range(0, 0.3)), 0.3,
             0.3);
    outlinePath(cr, 0.6, mix(colour, palette::kInk, 0.6));
  }
  speckle(cr, left, kGround - 7, right - left, 5, palette::kLeafLight.withAlpha(0.6), 10, 0.8, rng);
}

void pebbles(cairo_t* cr, double left, double right, int count, const Rgba& colour, Rng& rng) {
  // Places count stones at random x between left and right. Each is flattened to 55–75% of its
  // width, raised by 0.6 of its height so it rests on the floor, and tinted up to 35% towards
  // cream. Stones are not kept apart, so they can overlap.
  for (int i = 0; i < count; ++i) {
    const double x = rng.range(left, right);
    const double rx = rng.range(3, 5.5);
    const double ry = rx * rng.range(0.55, 0.75);
    ellipse(cr, x, kGround - ry * 0.6, rx, ry);
    fillBall(cr, x, kGround - ry * 0.6, rx, mix(colour, palette::kCream, rng.range(0, 0.35)), 0.35,
             0.3);
    outlinePath(cr, 0.6, mix(colour, palette::kInk, 0.6));
  }
}

void soilBed(cairo_t* cr, const Rgba& colour, Rng& rng) {
  // Draws a low mound spanning x 2 to 51 of the 53-wide cell, rising about 4 above the floor and
  // dipping 2 below it. The span is fixed, so it does not follow any left or right bounds the
  // planting uses elsewhere.
  cairo_move_to(cr, 2, kGround + 2);
  cairo_curve_to(cr, 12, kGround - 6, 40, kGround - 7, 51, kGround + 2);
  cairo_close_path(cr);
  fillVertical(cr, kGround - 7, kGround + 2, colour.lighter(0.15), colour.darker(0.15));
  // The path is cleared before speckling, so whatever fillVertical leaves as the current path
  // cannot join the next shape.
  cairo_new_path(cr);
  speckle(cr, 6, kGround - 5, 40, 5, colour.darker(0.4), 14, 0.8, rng);
  speckle(cr, 6, kGround - 5, 40, 5, colour.lighter(0.3), 10, 0.7, rng);
}

void water(cairo_t* cr, const Rgba& tint) {
  // Draws a body of water across x 2 to 51, filled from its surface down to 2 below the floor. The
  // top edge starts 7 above the floor at both walls and bows slightly higher between them. Fill
  // alpha of 0.75–0.85 lets what is behind show through.
  cairo_move_to(cr, 2, kGround + 2);
  cairo_line_to(cr, 2, kGround - 7);
  cairo_curve_to(cr, 18, kGround - 9, 34, kGround - 9, 51, kGround - 7);
  cairo_line_to(cr, 51, kGround + 2);
  cairo_close_path(cr);
  fillVertical(cr, kGround - 9, kGround + 2, tint.lighter(0.35).withAlpha(0.75),
               tint.darker(0.1).withAlpha(0.85));
  cairo_new_path(cr);
  // Adds two short white glints 5 above the floor, at x 10–20 and 30–40, each stroked on its own.
  for (double x : {10.0, 30.0}) {
    cairo_move_to(cr, x, kGround - 5);
    cairo_line_to(cr, x + 10, kGround - 5);
    outlinePath(cr, 0.8, palette::kWhite.withAlpha(0.55));
  }
}

// A pad floating on the water, seen a little from above, with its notch towards us.
void lilyPad(cairo_t* cr, Pt c, double rx, const Rgba& colour) {
  // The pad is traced in a frame scaled to rx by ry = 0.32·rx, which turns a unit circle into the
  // flattened pad. The arc starts and ends at the centre and leaves out 0.5 rad around π/2; with y
  // pointing down, that is the near edge, which gives the notch. Restoring before filling keeps
  // the path but returns the stroke and gradient to unscaled units, so the rim is not squashed.
  const double ry = rx * 0.32;
  cairo_save(cr);
  cairo_translate(cr, c.x, c.y);
  cairo_scale(cr, rx, ry);
  cairo_move_to(cr, 0, 0);
  cairo_arc(cr, 0, 0, 1, M_PI / 2 + 0.25, M_PI / 2 - 0.25 + 2 * M_PI);
  cairo_close_path(cr);
  cairo_restore(cr);
  fillVertical(cr, c.y - ry, c.y + ry, colour.lighter(0.25), colour.darker(0.2));
  outlinePath(cr, 0.8, mix(colour, palette::kInk, 0.6));
}

// Fallen leaves lying on the floor, flattened by perspective.
void litter(cairo_t* cr, int count, const std::vector<Rgba>& tones, Rng& rng) {
  // Each leaf goes at a random x from 6 to 38 and 1 to 4 above the floor, with y squashed to 45%
  // so it lies flat. Colours cycle through tones by index, so tones needs at least one entry; with
  // three leaves and two tones, the third leaf reuses the first tone.
  for (int i = 0; i < count; ++i) {
    const double x = rng.range(6, 38);
    cairo_save(cr);
    cairo_translate(cr, x, kGround - rng.range(1, 4));
    cairo_scale(cr, 1, 0.45);
    leaf(cr, {0, 0}, rng.range(-0.5, 0.5), rng.range(11, 16), rng.range(7, 10),
         tones[static_cast<std::size_t>(i) % tones.size()]);
    cairo_restore(cr);
  }
}

// ---- Small things -------------------------------------------------------------------------

void toadstool(cairo_t* cr, Pt base, double size, const Rgba& cap) {
  // The stem goes first, 0.36·size wide and 0.8·size tall, so the cap drawn next covers its top.
  // The cap spans ±0.6·size at 0.75·size up and domes to about 1.2·size through controls at
  // 1.35·size.
  roundedRect(cr, base.x - size * 0.18, base.y - size * 0.8, size * 0.36, size * 0.8, 1);
  fillLit(cr, palette::kCream, base.y - size, base.y, 0.7);
  cairo_move_to(cr, base.x - size * 0.6, base.y - size * 0.75);
  cairo_curve_to(cr, base.x - size * 0.55, base.y - size * 1.35, base.x + size * 0.55,
                 base.y - size * 1.35, base.x + size * 0.6, base.y - size * 0.75);
  cairo_close_path(cr);
  fillLit(cr, cap, base.y - size * 1.3, base.y - size * 0.75, 0.8);
  // Three cream spots go across the cap, and the outer two sit slightly higher, by
  // 0.08·size·|3dx|. For size 11 and dx = -0.3, that puts the spot about 11.8 above the base,
  // versus 11.1 for the middle spot.
  for (double dx : {-0.3, 0.05, 0.3}) {
    ellipse(cr, base.x + dx * size, base.y - size * (1.0 + 0.08 * std::abs(dx * 3)), size * 0.07,
            size * 0.06);
    setColour(cr, palette::kCream);
    cairo_fill(cr);
  }
}

// A piece of bark or an old log lying on the floor, `height` tall at its thick end.
void barkChip(cairo_t* cr, double left, double right, double height, const Rgba& colour, Rng& rng) {
  // The piece is closed along the floor from left to right - 1. Its thick end rises at the left to
  // top, and the upper edge slopes down to 3 above the floor at the right.
  const double top = kGround - height;
  cairo_move_to(cr, left, kGround);
  cairo_curve_to(cr, left + 1, top + 2, left + 8, top, left + 14, top + 1);
  cairo_curve_to(cr, right - 14, top + height * 0.3, right - 2, top + height * 0.5, right,
                 kGround - 3);
  cairo_line_to(cr, right - 1, kGround);
  cairo_close_path(cr);
  fillLit(cr, colour, top, kGround, 1);
  // There is one ridge per 3 of height, truncated. Height 24 gives 8 ridges spaced (24 - 4)/8 =
  // 2.5 apart, from y 69.5 up to 52. Heights under 3 give no ridges, so the loop never divides by
  // zero.
  const int ridges = static_cast<int>(height / 3);
  for (int i = 0; i < ridges; ++i) {
    const double y = kGround - 2.5 - i * (height - 4) / ridges;
    // Ridges above 45% of the height are pulled in as the top slopes away, by 0.3·inset on the
    // left and the full inset on the right. For height 24, the ridge at y 52 is 20 above the
    // floor, 9.2 over the 10.8 threshold, so inset is about 8.3.
    const double inset = std::max(0.0, (kGround - y) - height * 0.45) * 0.9;
    cairo_move_to(cr, left + 3 + inset * 0.3, y);
    cairo_curve_to(cr, left + 14, y - 1.5, right - 14, y + 1, right - 4 - inset, y - 0.5);
    outlinePath(cr, 0.6, colour.darker(0.35).withAlpha(0.7));
  }
  speckle(cr, left + 4, top + 3, right - left - 10, height - 5, palette::kMoss.lighter(0.3), 8, 1.3,
          rng);
}

void twig(cairo_t* cr, std::initializer_list<Pt> points, double width, const Rgba& bark) {
  // The points are copied into a vector so they can be indexed. Fewer than two points draw
  // nothing.
  const std::vector<Pt> p(points);
  // All the dark edges go down before any body stroke, so at a joint the next segment's edge never
  // cuts across the previous segment's body. Width tapers by segment index over the point count:
  // with four points, the segments are 1, 0.9375 and 0.875 of width.
  for (std::size_t i = 0; i + 1 < p.size(); ++i) {
    const double w = width * (1.0 - 0.25 * static_cast<double>(i) / static_cast<double>(p.size()));
    cairo_move_to(cr, p[i].x, p[i].y);
    cairo_line_to(cr, p[i + 1].x, p[i + 1].y);
    outlinePath(cr, w + 1, mix(bark, palette::kInk, 0.7));
  }
  for (std::size_t i = 0; i + 1 < p.size(); ++i) {
    const double w = width * (1.0 - 0.25 * static_cast<double>(i) / static_cast<double>(p.size()));
    cairo_move_to(cr, p[i].x, p[i].y);
    cairo_line_to(cr, p[i + 1].x, p[i + 1].y);
    outlinePath(cr, w, bark);
    // The pale streak is offset up and left by a quarter and a fifth of w, and is at least 0.4
    // wide.
    cairo_move_to(cr, p[i].x - w * 0.25, p[i].y - w * 0.2);
    cairo_line_to(cr, p[i + 1].x - w * 0.25, p[i + 1].y - w * 0.2);
    outlinePath(cr, std::max(0.4, w * 0.3), bark.lighter(0.35));
  }
}

// A fern frond: leaflets shrinking towards the tip along a curved rib.
void frond(cairo_t* cr, Pt base, Pt tip, double bow, double leaflet, const Rgba& colour) {
  // The rib is the quadratic Bézier from base through ctrl to tip. ctrl is the chord's midpoint
  // pushed by bow along normalOf(unit(dir)), so the sign of bow picks which way the frond curves.
  const Pt dir = tip - base;
  const Pt side = normalOf(unit(dir));
  const Pt ctrl = lerp(base, tip, 0.5) + side * bow;
  const auto at = [&](double t) {
    return base * ((1 - t) * (1 - t)) + ctrl * (2 * t * (1 - t)) + tip * (t * t);
  };
  const int count = 9;
  // Nine leaflet pairs go at t = 0.9 down to 0.1, tip first, so the larger leaflets lower down are
  // drawn over the small ones. Length is leaflet·(1 - 0.7t): with leaflet 13, that is about 12.1
  // at t = 0.1 and 4.8 at t = 0.9.
  for (int i = count; i >= 1; --i) {
    const double t = i / double(count + 1);
    const Pt p = at(t);
    // The direction comes from a central difference at t ± 0.02, which stays on the curve because
    // t never leaves 0.1..0.9. The leaflets point 1.1 rad to either side of it.
    const Pt ahead = unit(at(t + 0.02) - at(t - 0.02));
    const double a = std::atan2(ahead.y, ahead.x);
    const double len = leaflet * (1.0 - 0.7 * t);
    leaf(cr, p, a - 1.1, len, len * 0.45, colour, Blade::kLance, false);
    leaf(cr, p, a + 1.1, len, len * 0.45, colour, Blade::kLance, false);
  }
  // The rib is stroked last, as a cubic whose controls lie two thirds of the way from each end to
  // ctrl. That traces the same curve as the quadratic used to place the leaflets.
  cairo_move_to(cr, base.x, base.y);
  cairo_curve_to(cr, lerp(base, ctrl, 0.66).x, lerp(base, ctrl, 0.66).y, lerp(tip, ctrl, 0.66).x,
                 lerp(tip, ctrl, 0.66).y, tip.x, tip.y);
  outlinePath(cr, 1, colour.darker(0.35));
}

void cactusPad(cairo_t* cr, Pt base, double angle, double length, double width) {
  // The pad's colour is fixed here; callers supply only placement and size.
  const Rgba green = mix(palette::kLeaf, palette::kGlassDeep, 0.35);
  cairo_save(cr);
  cairo_translate(cr, base.x, base.y);
  cairo_rotate(cr, angle);
  ellipse(cr, length / 2, 0, length / 2, width / 2);
  fillLit(cr, green, -width / 2, width / 2, 1);
  // Seven areoles run from 0.2 to 0.92 of the length, alternating 0.18·width above and below the
  // axis. Each is a cream dot with a short spine pointing towards +x, -y in the pad's frame.
  for (int i = 0; i < 7; ++i) {
    const double px = length * (0.2 + 0.12 * i);
    const double py = (i % 2 == 0 ? 1 : -1) * width * 0.18;
    ellipse(cr, px, py, 0.9, 0.9);
    setColour(cr, palette::kCream);
    cairo_fill(cr);
    cairo_move_to(cr, px, py);
    cairo_line_to(cr, px + 1.5, py - 2.5);
    outlinePath(cr, 0.5, palette::kCream.darker(0.1));
  }
  cairo_restore(cr);
}

// ---- The 48 plantings ---------------------------------------------------------------------

using palette::kBerry;
using palette::kClay;
using palette::kClayDark;
using palette::kClayLight;
using palette::kCream;
using palette::kCreamDark;
using palette::kHoney;
using palette::kLeaf;
using palette::kLeafDark;
using palette::kLeafLight;
using palette::kMoss;
using palette::kPlum;
using palette::kPlumLight;
using palette::kSkyDeep;
using palette::kSoil;
using palette::kSoilLight;
using palette::kStone;
using palette::kWhite;
using palette::kWood;
using palette::kWoodDark;

// These shared colours are mixed from palette entries on each call.
Rgba bark() { return mix(palette::kWoodDark, palette::kStoneDark, 0.3); }
Rgba dryLeaf() { return mix(palette::kWood, palette::kClay, 0.35); }
Rgba autumnRed() { return mix(palette::kClay, palette::kBerry, 0.4); }
Rgba pond() { return mix(palette::kGlassDeep, palette::kSkyDeep, 0.4); }

// A green stem rising from the floor with leaves in pairs along it.
void leafyStem(cairo_t* cr, Pt base, Pt top, double bow, const Rgba& leafColour, Blade blade,
               double leafLength, int pairs) {
  // The bend control sits bow to the side, halfway up. The leaves are placed on the quadratic
  // base, ctrl, top.
  const Pt ctrl{base.x + bow, (base.y + top.y) / 2};
  stem(cr, base, lerp(base, ctrl, 0.7), lerp(top, ctrl, 0.5), top, 1.6, kLeafDark);
  for (int i = 0; i < pairs; ++i) {
    // Pairs spread from t = 0.3 to 0.85, so two pairs land at 0.3 and 0.85. For a single pair, the
    // max keeps the divisor at 1 and the pair goes at 0.3.
    const double t = 0.3 + 0.55 * i / std::max(1, pairs - 1);
    const double u = 1 - t;
    const Pt p = base * (u * u) + ctrl * (2 * u * t) + top * (t * t);
    // Leaves shrink up the stem by up to 30%. They point up-left and up-right at 0.95 rad off
    // vertical, opening 0.1 rad wider for each pair higher up.
    const double size = leafLength * (1.0 - 0.3 * t);
    leaf(cr, p, -M_PI / 2 - 0.95 - 0.1 * i, size, size * 0.5, leafColour, blade);
    leaf(cr, p, -M_PI / 2 + 0.95 + 0.1 * i, size, size * 0.5, leafColour, blade);
  }
}

void paintPlanting(cairo_t* cr, int kind, Rng& rng) {
  // Each case draws in painter's order, so ground pieces drawn late cover the bases of the plants.
  // Cases 0 to 46 are listed explicitly; every other kind, including 47, gets the ginkgo under
  // default.
  const Rgba fresh = kLeaf;
  switch (kind) {
    // Butterflies and moths: flowering sprigs with a broad leaf low down to rest on.
    case 0:  // daisies
      // The first stem ends exactly where the larger daisy sits. The heads are drawn after the
      // stems, so they cover the stem tops.
      leafyStem(cr, {20, kGround}, {22, 20}, 6, fresh, Blade::kLance, 16, 2);
      leafyStem(cr, {32, kGround}, {38, 32}, -4, fresh, Blade::kLance, 14, 1);
      flower(cr, {22, 20}, 9, kWhite, kHoney, 11);
      flower(cr, {38, 32}, 7, kWhite, kHoney, 10, 0.2);
      leaf(cr, {26, kGround}, -0.25, 24, 12, kLeafDark);
      break;
    case 1:  // clover with pink heads
      // Three clover plants stand 13 apart, each topping out 6 higher than the last. Three heart
      // leaflets fan from each stem top: one straight up and the others 1.3 rad to either side.
      for (int i = 0; i < 3; ++i) {
        const double d = i;
        const double x = 12 + d * 13;
        stem(cr, {x, kGround}, {x, 60}, {x + 2, 45 - d * 4}, {x + 1, 40 - d * 6}, 1.2, kLeafDark);
        for (int l = 0; l < 3; ++l) {
          leaf(cr, {x + 1, 40 - d * 6}, -M_PI / 2 + (l - 1) * 1.3, 7, 7, kLeaf, Blade::kHeart,
               false);
        }
      }
      for (const Pt c : {Pt{18, 26}, Pt{34, 20}}) {
        stem(cr, {c.x, kGround - 10}, {c.x, 50}, {c.x, 40}, c, 1, kLeafDark);
        // Fourteen florets spiral out from the head's centre, turning 2.4 rad and moving out 0.35
        // per step to a radius of 5.75. x is squeezed to 80%, so the head is taller than it is
        // wide.
        for (int p = 0; p < 14; ++p) {
          const double a = p * 2.4;
          const double r = 1.2 + 0.35 * p;
          ellipse(cr, c.x + std::cos(a) * r * 0.8, c.y + std::sin(a) * r, 2.2, 1.6);
          fillLit(cr, mix(kBerry, kClayLight, 0.45), c.y - 6, c.y + 6, 0.4);
        }
      }
      leaf(cr, {28, kGround - 1}, 0.1, 20, 13, kLeafDark, Blade::kRound);
      break;
    case 2:  // fern fronds
      frond(cr, {24, kGround}, {12, 16}, -6, 13, kLeaf);
      frond(cr, {28, kGround}, {44, 24}, 5, 11, kLeafLight.darker(0.1));
      break;
    case 3:  // a birch twig with small round leaves
      twig(cr, {{12, kGround}, {18, 48}, {30, 30}, {40, 16}}, 3.2, kCream.darker(0.05));
      for (const Pt p : {Pt{18, 48}, Pt{26, 36}, Pt{34, 26}, Pt{40, 16}}) {
        // Each pair's angles are jittered by up to 0.4 rad from rng; one leaf points up-right and
        // the other up-left.
        leaf(cr, p, -0.3 - rng.range(0, 0.4), 11, 8, kLeafLight.darker(0.1), Blade::kOval);
        leaf(cr, p, -2.6 + rng.range(0, 0.4), 10, 7, kLeafLight.darker(0.15), Blade::kOval);
      }
      // The bark marks follow the twig's lean: x moves right by 0.15 per unit of height, so the
      // mark at y 58 runs from 16.1 to 19.1.
      for (double y : {58.0, 44.0, 34.0}) {  // birch bark marks
        cairo_move_to(cr, 14 + (kGround - y) * 0.15, y);
        cairo_line_to(cr, 17 + (kGround - y) * 0.15, y);
        outlinePath(cr, 0.9, palette::kInk);
      }
      leaf(cr, {30, kGround}, -0.15, 20, 11, kLeaf);
      break;
    case 4:  // dark oak leaves, for the pale moth to show on
      twig(cr, {{30, kGround}, {28, 48}, {24, 24}}, 2.4, bark());
      leaf(cr, {28, 50}, -0.4, 22, 13, kLeafDark, Blade::kOak);
      leaf(cr, {25, 34}, -2.5, 20, 12, kLeafDark.darker(0.05), Blade::kOak);
      leaf(cr, {24, 24}, -1.4, 16, 10, kLeafDark.lighter(0.1), Blade::kOak);
      leaf(cr, {18, kGround - 2}, 0.1, 26, 14, kLeafDark, Blade::kOak);
      break;
    case 5:  // marigolds
      leafyStem(cr, {18, kGround}, {16, 22}, 4, fresh, Blade::kLance, 14, 2);
      leafyStem(cr, {34, kGround}, {38, 30}, -3, fresh, Blade::kLance, 12, 1);
      // A 9-petal ring with a smaller 7-petal ring over it at the same centre makes a double
      // bloom.
      flower(cr, {16, 22}, 9, mix(kHoney, kClay, 0.45), kClayDark, 9);
      flower(cr, {16, 22}, 5, kHoney, kClayDark, 7, 0.4);
      flower(cr, {38, 30}, 7, mix(kHoney, kClay, 0.3), kClayDark, 8);
      leaf(cr, {22, kGround}, -0.2, 24, 12, kLeafDark);
      break;
    case 6:  // a lemon twig: glossy leaves and white blossom
      twig(cr, {{24, kGround}, {26, 46}, {20, 24}}, 2.4, kWoodDark);
      leaf(cr, {26, 48}, -0.5, 22, 11, kLeafDark.lighter(0.05));
      leaf(cr, {24, 38}, -2.7, 20, 10, kLeafDark);
      leaf(cr, {21, 26}, -1.0, 16, 8, kLeafDark.lighter(0.1));
      flower(cr, {18, 20}, 7, kWhite, kHoney.lighter(0.3), 5);
      flower(cr, {32, 24}, 5.5, kCream.lighter(0.4), kHoney.lighter(0.3), 5, 0.5);
      berry(cr, {38, 40}, 5, kHoney.lighter(0.15));
      leaf(cr, {14, kGround}, -0.15, 26, 12, kLeafDark);
      break;
    case 7:  // lavender
      for (int i = 0; i < 4; ++i) {
        // Four spikes stand 8 apart. Their tops alternate between 16 and 24 and lean outwards by
        // (i - 1.5)·4, that is -6, -2, 2 and 6.
        const double x = 14 + i * 8;
        const Pt top{x + (i - 1.5) * 4, 16.0 + (i % 2) * 8};
        stem(cr, {x, kGround}, {x, 55}, {top.x, top.y + 15}, top, 1.1, kMoss);
        // Six buds per spike zigzag 1.4 to either side, 3 apart going down from the top.
        for (int b = 0; b < 6; ++b) {
          ellipse(cr, top.x + (b % 2 ? 1.4 : -1.4), top.y + b * 3, 2, 2.2);
          fillLit(cr, mix(kPlumLight, kSkyDeep, 0.2), top.y, top.y + 18, 0.4);
        }
      }
      leaf(cr, {26, kGround}, -0.2, 22, 9, kMoss, Blade::kLance);
      leaf(cr, {26, kGround}, -2.9, 20, 8, kMoss, Blade::kLance);
      break;
    case 8:  // plum blossom on a dark twig
      twig(cr, {{10, kGround}, {16, 50}, {28, 34}, {42, 18}}, 3, kWoodDark.darker(0.2));
      twig(cr, {{22, 42}, {14, 26}}, 1.8, kWoodDark.darker(0.2));
      for (const Pt p : {Pt{42, 18}, Pt{14, 26}, Pt{30, 32}, Pt{20, 44}}) {
        // Each blossom gets a random turn so the petals of neighbouring flowers do not line up.
        flower(cr, p, 6.5, mix(kBerry, kCream, 0.65), kBerry.darker(0.2), 5, rng.range(0, 1));
      }
      leaf(cr, {26, kGround}, -0.1, 22, 11, kLeaf);
      break;
    case 9:  // cherries
      twig(cr, {{30, kGround}, {28, 44}, {34, 14}}, 2.6, kWoodDark);
      leaf(cr, {30, 20}, -2.5, 18, 9, kLeaf);
      leaf(cr, {30, 20}, -0.5, 18, 9, kLeafDark);
      stem(cr, {32, 22}, {26, 26}, {22, 30}, {20, 36}, 0.9, kMoss);
      stem(cr, {32, 22}, {34, 28}, {38, 32}, {40, 36}, 0.9, kMoss);
      berry(cr, {20, 38}, 4.6, mix(kBerry, kClay, 0.3));
      berry(cr, {40, 38}, 4.6, mix(kBerry, kClay, 0.3));
      leaf(cr, {12, kGround}, -0.2, 26, 13, kLeaf);
      break;
    case 10:  // willow catkins, pale on grey twigs
      twig(cr, {{14, kGround}, {18, 40}, {26, 14}}, 2.4, kStone.darker(0.3));
      twig(cr, {{18, 44}, {38, 26}}, 1.8, kStone.darker(0.3));
      for (const Pt p : {Pt{26, 16}, Pt{38, 26}, Pt{19, 34}, Pt{30, 36}}) {
        // Each catkin is a 3.6 by 5.5 ellipse, shaded as a ball of radius 5.
        ellipse(cr, p.x, p.y, 3.6, 5.5);
        fillBall(cr, p.x, p.y, 5, mix(kCream, kStone, 0.3), 0.5, 0.2);
        outlinePath(cr, 0.6, kStone.darker(0.35));
      }
      leaf(cr, {30, kGround}, -0.1, 22, 10, kMoss, Blade::kLance);
      leaf(cr, {30, kGround}, -2.9, 22, 10, kMoss.darker(0.1), Blade::kLance);
      break;
    case 11:  // a rose bud among leaves
      stem(cr, {24, kGround}, {24, 50}, {22, 34}, {24, 22}, 1.8, kLeafDark);
      leaf(cr, {23, 48}, -0.6, 16, 10, kLeafDark, Blade::kOval);
      leaf(cr, {23, 38}, -2.5, 15, 9, kLeafDark, Blade::kOval);
      // The bud is a closed curve from (18,22) over a dome to (30,22) and back along a shallow
      // lower lip. A single curled stroke marks its fold, and two small sepals are drawn over its
      // base.
      cairo_move_to(cr, 18, 22);
      cairo_curve_to(cr, 16, 10, 32, 10, 30, 22);
      cairo_curve_to(cr, 28, 27, 20, 27, 18, 22);
      cairo_close_path(cr);
      fillLit(cr, mix(kBerry, kClayLight, 0.35), 10, 27, 1);
      cairo_move_to(cr, 21, 15);
      cairo_curve_to(cr, 24, 19, 27, 17, 27, 13);
      outlinePath(cr, 0.8, kBerry.darker(0.3));
      leaf(cr, {24, 24}, -2.4, 7, 4, kLeaf, Blade::kLance, false);
      leaf(cr, {24, 24}, -0.7, 7, 4, kLeaf, Blade::kLance, false);
      leaf(cr, {22, kGround}, -0.15, 26, 13, kLeaf);
      break;

    // Beetles: the things of the ground.
    case 12:  // a brown oak leaf on moss
      moss(cr, 4, 50, kMoss, rng);
      leaf(cr, {8, 60}, -0.35, 34, 18, dryLeaf(), Blade::kOak);
      break;
    case 13:  // a broad green leaf lying on soil
      soilBed(cr, kSoilLight, rng);
      leaf(cr, {6, 64}, -0.15, 40, 22, kLeaf, Blade::kRound);
      break;
    case 14:  // rose leaves, serrated, on a stem
      stem(cr, {30, kGround}, {30, 54}, {26, 38}, {28, 20}, 1.6, kLeafDark);
      // Leaves alternate sides up the stem, given as point and angle pairs.
      for (const auto& [p, a] : {std::pair{Pt{29, 52}, -0.4}, std::pair{Pt{28, 40}, -2.7},
                                 std::pair{Pt{27, 28}, -0.8}, std::pair{Pt{28, 22}, -2.2}}) {
        leaf(cr, p, a, 15, 9, kLeaf);
      }
      leaf(cr, {10, kGround - 1}, -0.1, 30, 15, kLeafDark);
      break;
    case 15:  // bark and moss
      // The bark goes first, then moss along its foot.
      barkChip(cr, 3, 50, 24, bark(), rng);
      moss(cr, 6, 48, kMoss.darker(0.1), rng);
      break;
    case 16:  // leaf litter to hide in
      // Six scattered leaves cycle through four autumn tones, and then two larger leaves are laid
      // over them.
      litter(cr, 6, {dryLeaf(), autumnRed(), kHoney.darker(0.2), kWood}, rng);
      leaf(cr, {6, 62}, -0.3, 22, 13, dryLeaf().darker(0.1), Blade::kOak);
      leaf(cr, {26, 58}, -0.6, 18, 12, autumnRed(), Blade::kMaple);
      break;
    case 17:  // a tuft of grass
      // Nine blades stand 4 apart, fanning outward by (i - 4)·3.5 plus up to 2 of jitter, with
      // tips 14 to 34 from the top. The soil bed drawn after them covers their bases.
      for (int i = 0; i < 9; ++i) {
        const double x = 10 + i * 4;
        grassBlade(cr, {x, kGround}, {x + (i - 4) * 3.5 + rng.range(-2, 2), 14 + rng.range(0, 20)},
                   3, mix(kLeaf, kLeafLight, rng.range(0, 0.6)));
      }
      soilBed(cr, kSoil, rng);
      break;
    case 18:  // a rotten log with toadstools
      barkChip(cr, 2, 50, 13, kWoodDark, rng);
      // The toadstools are set 8 above the floor, so they stand on the 13-tall log rather than on
      // the floor.
      toadstool(cr, {14, kGround - 8}, 11, kClay);
      toadstool(cr, {40, kGround - 8}, 8, mix(kClay, kHoney, 0.4));
      break;
    case 19:  // a flat stone with thyme
      // Pebbles go first, then a flat stone over them. Thyme stems rise from the stone's top, odd
      // ones ending 6 lower, and each ends in a pink flower head.
      pebbles(cr, 4, 48, 5, kStone, rng);
      ellipse(cr, 26, kGround - 4, 18, 6);
      fillBall(cr, 26, kGround - 4, 18, kStone, 0.3, 0.3);
      outlinePath(cr, 0.8, palette::kStoneDark);
      for (int i = 0; i < 4; ++i) {
        const double x = 12 + i * 9;
        const double odd = i % 2;
        stem(cr, {x, kGround - 6}, {x, 50}, {x + 2, 40}, {x + 1, 32 + odd * 6}, 1, kMoss);
        for (int b = 0; b < 4; ++b) {
          leaf(cr, {x + 1, 36 + odd * 6 + b * 5.0}, b % 2 ? -0.3 : -2.8, 5, 3, kMoss, Blade::kOval,
               false);
        }
        ellipse(cr, x + 1, 31 + odd * 6, 2.4, 2.4);
        fillLit(cr, kPlumLight.lighter(0.2), 28, 34, 0.4);
      }
      break;
    case 20:  // sand and dry seed heads
      soilBed(cr, mix(kCreamDark, kWood, 0.4), rng);
      // Two seed heads sit on grey stalks, each with a dark cap band just above it.
      for (const Pt p : {Pt{16, 26}, Pt{34, 18}}) {
        stem(cr, {p.x + 2, kGround - 4}, {p.x + 2, 50}, {p.x, 40}, {p.x, p.y + 6}, 1.2,
             kStone.darker(0.2));
        ellipse(cr, p.x, p.y, 5.5, 6.5);
        fillBall(cr, p.x, p.y, 6.5, mix(kStone, kWood, 0.4), 0.35, 0.3);
        outlinePath(cr, 0.7, kWoodDark);
        roundedRect(cr, p.x - 4.5, p.y - 8, 9, 3, 1);
        fillLit(cr, kWoodDark, p.y - 8, p.y - 5, 0.6);
      }
      break;
    case 21:  // hawthorn: a dry twig with red berries
      twig(cr, {{8, kGround}, {20, 50}, {28, 30}, {44, 18}}, 2.8, bark());
      twig(cr, {{22, 46}, {40, 42}}, 1.6, bark());
      // The berries cluster at the branch tips and along the side twig.
      for (const Pt p : {Pt{44, 18}, Pt{40, 22}, Pt{41, 42}, Pt{30, 28}, Pt{34, 24}}) {
        berry(cr, p, 3.3, kClay.darker(0.1));
      }
      leaf(cr, {28, 30}, -2.6, 11, 7, kLeafDark, Blade::kOak);
      leaf(cr, {20, 50}, -0.4, 12, 8, kLeafDark, Blade::kOak);
      leaf(cr, {24, kGround - 1}, -0.1, 22, 11, dryLeaf());
      break;
    case 22:  // a big open flower
      stem(cr, {26, kGround}, {26, 50}, {24, 40}, {26, 34}, 2, kLeafDark);
      flower(cr, {26, 28}, 17, mix(kBerry, kCream, 0.45), kHoney, 8);
      leaf(cr, {26, kGround}, -0.3, 20, 11, kLeaf);
      leaf(cr, {26, kGround}, -2.8, 20, 11, kLeafDark);
      break;
    case 23:  // clover with buttercups
      // Five low clover plants stand 9 apart, with alternate ones 6 higher.
      for (int i = 0; i < 5; ++i) {
        const double x = 8 + i * 9;
        for (int l = 0; l < 3; ++l) {
          leaf(cr, {x, kGround - 4 - (i % 2) * 6}, -M_PI / 2 + (l - 1) * 1.3, 7, 7, kLeaf,
               Blade::kHeart, false);
        }
      }
      for (const Pt p : {Pt{16, 30}, Pt{36, 24}}) {
        stem(cr, {p.x, kGround - 6}, {p.x, 50}, {p.x + 2, 40}, p, 1, kLeafDark);
        flower(cr, p, 7, kHoney.lighter(0.1), kHoney.darker(0.3), 5);
      }
      break;

    // Dragonflies: reeds and water plants.
    case 24:  // reeds over water
      // Water goes first so the reeds rise out of it. The blades start 4 above the floor and fan
      // out by (i - 2)·5, with colours moving from leaf towards moss.
      water(cr, pond());
      for (int i = 0; i < 5; ++i) {
        const double x = 10 + i * 8;
        grassBlade(cr, {x, kGround - 4}, {x + (i - 2) * 5, 12 + (i % 2) * 10.0}, 3.2,
                   mix(kLeaf, kMoss, i * 0.2));
      }
      break;
    case 25:  // a water lily
      water(cr, pond());
      // The flower is built after both pads, so it rides on top of them.
      lilyPad(cr, {18, kGround - 6}, 14, kLeaf);
      lilyPad(cr, {38, kGround - 4}, 11, kLeafDark.lighter(0.1));
      // Eight petals fan from a point 12 above the floor, spread ±1.12 rad around straight up (3.5
      // steps of 0.32 to either side).
      for (int i = 0; i < 8; ++i) {
        const double a = -M_PI / 2 + (i - 3.5) * 0.32;
        cairo_save(cr);
        cairo_translate(cr, 26, kGround - 12);
        cairo_rotate(cr, a);
        leafPath(cr, 0, 0, 13, 6, 0);
        cairo_restore(cr);
        fillLit(cr, mix(kBerry, kCream, 0.6), kGround - 26, kGround - 10, 0.7);
      }
      ellipse(cr, 26, kGround - 13, 3.5, 2.2);
      fillBall(cr, 26, kGround - 13, 3, kHoney, 0.4, 0.3);
      break;
    case 26:  // bulrushes
      water(cr, pond());
      grassBlade(cr, {14, kGround - 4}, {6, 18}, 3, kMoss);
      grassBlade(cr, {40, kGround - 4}, {48, 24}, 3, kLeaf);
      // Each head runs from p.y down to p.y + 16, while its stalk ends at p.y - 6, so 6 of stalk
      // pokes out above the head.
      for (const Pt p : {Pt{20, 16}, Pt{32, 22}}) {
        stem(cr, {p.x, kGround - 4}, {p.x, 50}, {p.x, 40}, {p.x, p.y - 6}, 1.3, kMoss);
        roundedRect(cr, p.x - 3.2, p.y, 6.4, 16, 3.2);
        fillLit(cr, kWoodDark, p.y, p.y + 16, 0.9);
      }
      break;
    case 27:  // horsetail
      soilBed(cr, kSoil, rng);
      for (int i = 0; i < 3; ++i) {
        // Three stems, with tops alternating between 14 and 24.
        const double x = 14 + i * 12;
        const double top = 14 + (i % 2) * 10;
        stem(cr, {x, kGround - 3}, {x, 50}, {x + 1, 30}, {x + 1, top}, 2.2, kLeaf);
        // Whorls come every 7, starting 10 above the floor and stopping once within 4 of the top;
        // for top 14, that gives seven whorls from y 62 to 20. Each whorl is a pair of curved side
        // shoots and a dark joint band.
        for (double y = kGround - 10; y > top + 4; y -= 7) {
          for (int side : {1, -1}) {
            cairo_move_to(cr, x + 0.5, y);
            cairo_curve_to(cr, x + side * 3, y - 2, x + side * 5, y - 3, x + side * 7, y - 2);
            outlinePath(cr, 0.6, kLeafLight.darker(0.15));
          }
          cairo_move_to(cr, x - 1.5, y);
          cairo_line_to(cr, x + 2.5, y);
          outlinePath(cr, 1, mix(kLeaf, palette::kInk, 0.6));
        }
      }
      break;
    case 28:  // grass in seed
      for (int i = 0; i < 6; ++i) {
        // Six blades in a muted green; then two seed stalks carry six spikelets each, alternating
        // ±0.6 rad from vertical and 2.5 apart.
        const double x = 10 + i * 6.5;
        grassBlade(cr, {x, kGround}, {x + (i - 2.5) * 4, 26 + (i % 3) * 8.0}, 2.6,
                   mix(kLeaf, kCreamDark, 0.25));
      }
      for (const Pt p : {Pt{18, 16}, Pt{34, 20}}) {
        stem(cr, {p.x + 2, kGround}, {p.x + 2, 50}, {p.x, 36}, p, 0.9, kMoss);
        for (int s = 0; s < 6; ++s) {
          leafPath(cr, p.x, p.y + s * 2.5, 4.5, 2.2, -M_PI / 2 + (s % 2 ? 0.6 : -0.6));
          fillLit(cr, mix(kCreamDark, kWood, 0.3), p.y, p.y + 16, 0.4);
        }
      }
      break;
    case 29:  // rushes over duckweed
      water(cr, pond());
      // Fourteen duckweed flecks are scattered between x 5 and 48, around 6 above the floor.
      for (int i = 0; i < 14; ++i) {
        ellipse(cr, rng.range(5, 48), kGround - 6 + rng.range(-1.5, 2), 2, 1);
        setColour(cr, kLeafLight);
        cairo_fill(cr);
      }
      // Four rushes rise from the water and splay outwards, with tops at y 12, 17, 22 and 27.
      for (int i = 0; i < 4; ++i) {
        const double x = 14 + i * 8;
        stem(cr, {x, kGround - 5}, {x, 45}, {x + (i - 1.5) * 2, 30},
             {x + (i - 1.5) * 4, 12 + i * 5.0}, 1.3, kMoss);
      }
      break;
    case 30:  // drooping willow leaves
      // The willow twig runs across near the top, and its leaves hang down from it at π/2 ± 0.3,
      // 20 to 30 long. Their bases sit lower towards the ends, at 13 + |i - 3|·0.8.
      twig(cr, {{6, 14}, {24, 12}, {46, 18}}, 2.2, kStone.darker(0.3));
      for (int i = 0; i < 7; ++i) {
        const double x = 8 + i * 6;
        const double y = 13 + std::abs(i - 3) * 0.8;
        leaf(cr, {x, y}, M_PI / 2 + rng.range(-0.3, 0.3), rng.range(20, 30), 5,
             mix(kLeafLight, kStone, 0.35), Blade::kLance);
      }
      leaf(cr, {8, kGround - 1}, -0.1, 24, 8, mix(kLeafLight, kStone, 0.35), Blade::kLance);
      break;
    case 31:  // an iris
      // Three sword leaves fan from the base. Three petals stand up, 1.2 rad apart around straight
      // up, and two fall around straight down, before a honey centre tops the flower.
      for (int i = 0; i < 3; ++i) {
        grassBlade(cr, {18 + i * 8.0, kGround}, {12 + i * 12.0, 18 + (i % 2) * 6.0}, 4.5,
                   mix(kLeaf, palette::kGlassDeep, 0.3));
      }
      stem(cr, {28, kGround}, {28, 50}, {27, 36}, {28, 26}, 1.5, kLeafDark);
      for (int p = 0; p < 3; ++p) {
        leaf(cr, {28, 24}, -M_PI / 2 + (p - 1) * 1.2, 10, 7, mix(kPlumLight, kSkyDeep, 0.4),
             Blade::kRound, false);
      }
      for (int p = 0; p < 2; ++p) {
        leaf(cr, {28, 24}, M_PI / 2 + (p - 0.5) * 1.5, 9, 6, mix(kPlum, kSkyDeep, 0.3),
             Blade::kRound, false);
      }
      ellipse(cr, 28, 24, 2, 2);
      setColour(cr, kHoney);
      cairo_fill(cr);
      break;
    case 32:  // arrowhead leaves
      water(cr, pond());
      // Each arrowhead leaf gets its own stalk from the water, and its angle sets the leaf's tilt.
      for (const auto& [p, a] : {std::pair{Pt{14, 26}, -1.2}, std::pair{Pt{36, 22}, -2.0},
                                 std::pair{Pt{26, 40}, -1.6}}) {
        stem(cr, {p.x, kGround - 5}, {p.x, 55}, {p.x, p.y + 10}, p, 1.2, kMoss);
        leaf(cr, p, a, 16, 12, kLeaf, Blade::kArrow);
      }
      break;
    case 33:  // papyrus tufts
      for (const Pt p : {Pt{16, 18}, Pt{36, 26}}) {
        stem(cr, {p.x, kGround}, {p.x, 55}, {p.x, p.y + 10}, p, 1.4, kLeaf);
        // Nine rays fan across 2.64 rad around straight up, reaching 11 across and 9 tall, and are
        // stroked in one go. The moss drawn afterwards covers the stem bases.
        for (int r = 0; r < 9; ++r) {
          const double a = -M_PI / 2 + (r - 4) * 0.33;
          cairo_move_to(cr, p.x, p.y);
          cairo_line_to(cr, p.x + std::cos(a) * 11, p.y + std::sin(a) * 9);
        }
        outlinePath(cr, 1, kLeafLight.darker(0.1));
      }
      moss(cr, 6, 48, kLeafDark, rng);
      break;
    case 34:  // a dry reed stalk
      soilBed(cr, kSoilLight, rng);
      stem(cr, {24, kGround - 3}, {24, 50}, {26, 30}, {28, 10}, 2.2, mix(kCreamDark, kWood, 0.5));
      for (const auto& [y, a] :
           {std::pair{54.0, -0.6}, std::pair{40.0, -2.6}, std::pair{28.0, -0.7}}) {
        // The dry leaves alternate sides up the stalk.
        leaf(cr, {25, y}, a, 20, 5, dryLeaf().lighter(0.1), Blade::kLance);
      }
      litter(cr, 2, {dryLeaf()}, rng);
      break;
    case 35:  // marsh marigolds
      water(cr, pond());
      leaf(cr, {10, kGround - 8}, -0.3, 18, 16, kLeafDark, Blade::kHeart);
      leaf(cr, {42, kGround - 8}, -2.8, 18, 16, kLeaf, Blade::kHeart);
      for (const Pt p : {Pt{16, 30}, Pt{34, 24}, Pt{26, 44}}) {
        stem(cr, {p.x, kGround - 6}, {p.x, 56}, {p.x, p.y + 8}, p, 1, kLeafDark);
        flower(cr, p, 7, kHoney.lighter(0.05), kHoney.darker(0.25), 5, 0.3);
      }
      break;

    // Spiders: twigs, dry leaves and a few odd plants.
    case 36:  // a pad cactus in sand
      soilBed(cr, mix(kCreamDark, kClayLight, 0.3), rng);
      // Kept to the left: the spider that lives here is as green as the pads.
      cactusPad(cr, {14, kGround - 4}, -M_PI / 2 - 0.1, 30, 17);
      cactusPad(cr, {13, 46}, -M_PI / 2 - 0.5, 16, 11);
      cactusPad(cr, {18, 44}, -M_PI / 2 + 0.7, 14, 10);
      flower(cr, {9, 30}, 4.5, kClayLight, kHoney, 6);
      pebbles(cr, 34, 46, 2, kClayLight, rng);
      break;
    case 37:  // a yellow leaf on a twig
      twig(cr, {{6, kGround}, {22, 48}, {44, 36}}, 2.4, bark());
      leaf(cr, {24, 46}, -1.3, 28, 18, kHoney.lighter(0.1));
      leaf(cr, {40, 38}, -0.6, 12, 8, kHoney.darker(0.1));
      break;
    case 38:  // a forked dead branch
      // Three twigs: the main branch, a fork leaving it at (20,46), and a short spur leaving the
      // fork at (34,30).
      twig(cr, {{14, kGround}, {20, 46}, {14, 26}, {10, 12}}, 3.2, bark());
      twig(cr, {{20, 46}, {34, 30}, {44, 14}}, 2.2, bark());
      twig(cr, {{34, 30}, {42, 34}}, 1.4, bark());
      leaf(cr, {42, 34}, 0.9, 12, 7, dryLeaf());
      leaf(cr, {14, 26}, -2.4, 11, 6, dryLeaf().darker(0.1));
      litter(cr, 2, {dryLeaf(), kWood}, rng);
      break;
    case 39:  // ivy
      // The ivy stem climbs diagonally, and its heart leaves alternate sides along it.
      stem(cr, {8, kGround}, {20, 50}, {34, 40}, {44, 14}, 1.4, kWoodDark);
      for (const auto& [p, a] : {std::pair{Pt{16, 56}, -2.2}, std::pair{Pt{28, 44}, -0.6},
                                 std::pair{Pt{36, 32}, -2.4}, std::pair{Pt{42, 20}, -0.8}}) {
        leaf(cr, p, a, 13, 13, kLeafDark, Blade::kHeart);
      }
      leaf(cr, {12, kGround - 1}, -0.1, 22, 18, kLeafDark.lighter(0.1), Blade::kHeart);
      break;
    case 40:  // moss, pebbles and a tiny fern
      // The fronds go first, so the moss and pebbles drawn next hide their bases.
      frond(cr, {26, kGround - 4}, {18, 26}, -4, 9, kLeafLight.darker(0.1));
      frond(cr, {28, kGround - 4}, {40, 34}, 4, 8, kLeaf);
      moss(cr, 4, 50, kMoss, rng);
      pebbles(cr, 8, 46, 3, kCream, rng);
      break;
    case 41:  // lime leaves and a lime
      twig(cr, {{30, kGround}, {28, 46}, {22, 18}}, 2.2, kWoodDark);
      leaf(cr, {28, 48}, -0.5, 20, 10, kLeaf);
      leaf(cr, {26, 36}, -2.6, 18, 9, kLeafDark);
      leaf(cr, {23, 22}, -1.1, 14, 7, kLeaf);
      // The lime is a pale green ball hanging left of the twig.
      berry(cr, {14, 40}, 6.5, kLeafLight.darker(0.05));
      leaf(cr, {10, kGround - 1}, -0.1, 26, 13, kLeafDark);
      break;
    case 42:  // bamboo
      // Two canes run from their tops to the floor, shaded across their width by
      // items::fillCylinder. Nodes come every 14, starting 14 below the top and stopping 4 above
      // the floor; the taller cane gets four.
      for (const auto& [x, top] : {std::pair{18.0, 10.0}, std::pair{34.0, 24.0}}) {
        roundedRect(cr, x - 3, top, 6, kGround - top, 2);
        items::fillCylinder(cr, x - 3, x + 3, mix(kLeafLight, kHoney, 0.35));
        outlinePath(cr, 0.8, kMoss.darker(0.3));
        for (double y = top + 14; y < kGround - 4; y += 14) {
          cairo_move_to(cr, x - 3.5, y);
          cairo_line_to(cr, x + 3.5, y);
          outlinePath(cr, 1.4, kMoss.darker(0.2));
        }
      }
      leaf(cr, {18, 24}, -0.4, 22, 6, kLeaf, Blade::kLance);
      leaf(cr, {34, 38}, -2.7, 22, 6, kLeafDark, Blade::kLance);
      leaf(cr, {18, 38}, 0.2, 18, 5, kLeaf, Blade::kLance);
      leaf(cr, {34, 52}, 0.3, 16, 5, kLeaf, Blade::kLance);
      break;
    case 43:  // a heap of hay with a few stalks still in seed
      // Two seed stalks go behind, then 26 random straws are laid over them.
      for (const Pt p : {Pt{16, 24}, Pt{36, 30}}) {
        stem(cr, {p.x + 3, kGround - 4}, {p.x + 3, 50}, {p.x, 40}, p, 0.9, kCreamDark.darker(0.2));
        for (int s = 0; s < 5; ++s) {
          leafPath(cr, p.x, p.y + s * 2.4, 4, 2, -M_PI / 2 + (s % 2 ? 0.7 : -0.7));
          fillLit(cr, mix(kCreamDark, kHoney, 0.4), p.y, p.y + 14, 0.4);
        }
      }
      // Each straw starts at x 2–30, up to 12 above the floor, and runs right for 14 to 26 with a
      // random arch. Each is tinted and darkened at random.
      for (int i = 0; i < 26; ++i) {
        const double y = kGround - rng.range(0, 12);
        const double x = rng.range(2, 30);
        const double len = rng.range(14, 26);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + len * 0.3, y - rng.range(2, 6), x + len * 0.7, y - rng.range(0, 6),
                       x + len, y + rng.range(-2, 3));
        outlinePath(cr, 1.2, mix(kCreamDark, kHoney, rng.range(0, 0.6)).darker(rng.range(0, 0.2)));
      }
      break;
    case 44:  // bark with lichen
      // The twig is drawn first so the bark piece covers its base.
      twig(cr, {{34, kGround - 6}, {40, 40}, {36, 20}}, 1.6, bark());
      barkChip(cr, 3, 50, 20, mix(bark(), kStone, 0.2), rng);
      // Six lichen patches sit at random x 9–40, 5 to 15 above the floor.
      for (int i = 0; i < 6; ++i) {
        const double x = rng.range(9, 40);
        ellipse(cr, x, kGround - rng.range(5, 15), 3.2, 2);
        fillLit(cr, mix(palette::kGlass, kLeafLight, 0.5), kGround - 18, kGround - 4, 0.5);
      }
      break;
    case 45:  // a jade plant
      // Two stems, the second branching off the first. The six jade leaves come in pairs at the
      // two stem tops plus two low ones, and the soil is drawn last over the stem bases.
      stem(cr, {26, kGround}, {26, 56}, {22, 44}, {24, 34}, 3, mix(kWood, kMoss, 0.4));
      stem(cr, {25, 46}, {30, 42}, {36, 38}, {38, 30}, 2.2, mix(kWood, kMoss, 0.4));
      for (const auto& [p, a] : {std::pair{Pt{24, 34}, -2.2}, std::pair{Pt{24, 34}, -0.9},
                                 std::pair{Pt{38, 30}, -1.9}, std::pair{Pt{38, 30}, -0.5},
                                 std::pair{Pt{25, 48}, -2.8}, std::pair{Pt{26, 56}, -0.2}}) {
        leaf(cr, p, a, 11, 8, mix(kLeaf, palette::kGlassDeep, 0.3), Blade::kJade);
      }
      soilBed(cr, kSoil, rng);
      break;
    case 46:  // a split tropical leaf
      stem(cr, {36, kGround}, {36, 56}, {32, 44}, {30, 40}, 2, kLeafDark);
      // kSplit gets its slits from leaf.
      leaf(cr, {30, 40}, -2.3, 30, 24, kLeafDark.lighter(0.05), Blade::kSplit);
      leaf(cr, {14, kGround - 1}, -0.1, 26, 12, kLeaf);
      break;
    default:  // ginkgo in gold
      // The default covers kind 47 and any value outside 0 to 46.
      twig(cr, {{16, kGround}, {22, 44}, {34, 20}}, 2.2, bark());
      for (const auto& [p, a] : {std::pair{Pt{22, 44}, -2.6}, std::pair{Pt{28, 32}, -0.4},
                                 std::pair{Pt{34, 20}, -1.6}, std::pair{Pt{32, 22}, -2.6}}) {
        leaf(cr, p, a, 14, 8, mix(kHoney, kClay, 0.15), Blade::kGinkgo);
      }
      leaf(cr, {10, kGround - 2}, -0.2, 18, 10, kHoney.lighter(0.1), Blade::kGinkgo);
      leaf(cr, {36, kGround - 2}, -2.9, 16, 9, kHoney.darker(0.05), Blade::kGinkgo);
      break;
  }
}

// Drawn clipped to the inside of the jar, a little short of the glass.
void paintLeafCell(cairo_t* cr, int kind) {
  // The seed string depends only on kind, so paintJarLeaves gets exactly the same seed for a kind
  // as the grid does.
  Rng rng("collectionLeafGrid.png/" + std::to_string(kind));
  // kind indexes collection::kJars directly, so it must be a valid index into it.
  const auto& jar = collection::kJars[static_cast<std::size_t>(kind)];
  cairo_save(cr);
  cairo_translate(cr, jar.x - jar.leafX, jar.y - jar.leafY);  // work in jar coordinates
  collection::jarGlassPath(cr, 0, 0, 2.2);
  // The clip is released, along with the translation, by the restore below, so it does not carry
  // over to the next cell.
  cairo_clip(cr);
  paintPlanting(cr, kind, rng);
  cairo_restore(cr);
}

void paintLeafGrid(Canvas& canvas) {
  // Each frame number is passed in as the planting kind; the 8 by 6 layout registered below gives
  // 48 frames.
  canvas.eachFrame([&](int frame) { paintLeafCell(canvas.cr(), frame); });
}

// A few of the plantings side by side: the jar leaves the game keeps but never shows.
void paintJarLeaves(Canvas& canvas) {
  // These are the first kinds of the four groups in paintPlanting: 0, 12, 24 and 36.
  constexpr std::array<int, 4> kShown{0, 12, 24, 36};
  for (std::size_t i = 0; i < kShown.size(); ++i) {
    cairo_save(canvas.cr());
    // Each cell shifts one cell width to the right; four cells make the kCellWidth·4 width
    // registered for this sheet.
    cairo_translate(canvas.cr(), kCellWidth * static_cast<double>(i), 0);
    paintLeafCell(canvas.cr(), kShown[i]);
    cairo_restore(canvas.cr());
  }
}

// ---- The web of the hanging spider --------------------------------------------------------

// An orb web strung across the jar under the lid; the spider hangs from its hub on a
// thread, drawn at (2, 10) in the jar, its body near (19, 27).
void paintWeb(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  // Every spoke starts from the hub, and the rings are measured out from it.
  const Pt hub{21, 27};
  // Anchors on the glass and under the lid, going round.
  const std::array<Pt, 11> anchors{{{4, 12},
                                    {16, 10.5},
                                    {30, 10.5},
                                    {46, 12},
                                    {50, 24},
                                    {50, 40},
                                    {48, 56},
                                    {32, 60},
                                    {14, 58},
                                    {4, 46},
                                    {3, 28}}};
  // A stroke helper for the hub rings, always white at the given alpha.
  const auto thread = [&](double width, double alpha) {
    outlinePath(cr, width, palette::kWhite.withAlpha(alpha));
  };
  // A faint darker copy first so the silk shows on light glass too.
  for (int pass = 0; pass < 2; ++pass) {
    // Pass 0 lays a wide, faint dark thread, and pass 1 lays a thin bright one over it, for spokes
    // and rings alike.
    const Rgba silk = pass == 0 ? palette::kInk.withAlpha(0.14) : palette::kWhite.withAlpha(0.72);
    const double width = pass == 0 ? 1.2 : 0.55;
    // Eleven spokes, one from the hub to each anchor.
    for (const Pt a : anchors) {
      cairo_move_to(cr, hub.x, hub.y);
      cairo_line_to(cr, a.x, a.y);
      outlinePath(cr, width, silk);
    }
    // The spiral: rings joining the spokes, sagging a little between them.
    for (double t = 0.2; t < 0.96; t += 0.14) {
      for (std::size_t i = 0; i < anchors.size(); ++i) {
        const Pt a = lerp(hub, anchors[i], t);
        // The modulo joins the last anchor back to the first, so each ring closes.
        const Pt b = lerp(hub, anchors[(i + 1) % anchors.size()], t);
        // The sag point is the segment's midpoint pulled towards the hub by 0.8·t, which is 0.72
        // on the outer ring at t = 0.9, so outer rings sag more.
        const Pt sag = lerp(a, b, 0.5) + unit(lerp(a, b, 0.5) - hub) * (-0.8 * t);
        cairo_move_to(cr, a.x, a.y);
        cairo_curve_to(cr, lerp(a, sag, 0.6).x, lerp(a, sag, 0.6).y, lerp(b, sag, 0.6).x,
                       lerp(b, sag, 0.6).y, b.x, b.y);
      }
      // All eleven arcs of a ring are stroked together.
      outlinePath(cr, width * 0.85, silk);
    }
  }
  // The hub's tight weave and a few dew drops catching the light.
  for (double r : {1.5, 3.0}) {
    ellipse(cr, hub.x, hub.y, r, r);
    thread(0.6, 0.85);
  }
  // The dew drops are placed from an Rng seeded with the sheet's name.
  Rng rng(canvas.spec().name);
  for (int i = 0; i < 6; ++i) {
    // Six drops, each on a random spoke, 30% to 90% of the way out from the hub.
    const Pt a = anchors[static_cast<std::size_t>(rng.below(static_cast<int>(anchors.size())))];
    const Pt p = lerp(hub, a, rng.range(0.3, 0.9));
    ellipse(cr, p.x, p.y, 0.9, 0.9);
    setColour(cr, palette::kWhite.withAlpha(0.95));
    cairo_fill(cr);
  }
}

// Registers the three sheets with their sizes and layouts. The grid is 8 cells by 6 of 53 by 78
// (424 by 468), the strip is four cells wide in a single frame, and the web is jar-sized.
const RegisterPainters kRegistered{
    {{"collectionLeafGrid.png", kCellWidth * 8, kCellHeight * 6, Layout::grid(8, 6)},
     paintLeafGrid},
    {{"collection_jar_leaves.png", kCellWidth * 4, kCellHeight, Layout::grid(1, 1)},
     paintJarLeaves},
    {{"spiderweb.png", static_cast<int>(kJarWidth), static_cast<int>(kJarHeight),
      Layout::grid(1, 1)},
     paintWeb},
};

}  // namespace
}  // namespace greenmoot::artgen
