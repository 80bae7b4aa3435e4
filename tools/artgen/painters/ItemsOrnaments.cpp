// The shop's pictures of the fifteen nursery items, in catalogue order. Each stands on
// the ground line of its cell, centred, so the shop's shadow and the purchase dialog's
// placement suit them all alike.
#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "ArtKit.h"
#include "ItemsKit.h"
#include "OrnamentShapes.h"
#include "Registry.h"

namespace greenmoot::artgen {
namespace {

using items::kPi;
using palette::kInk;

// Each ornament gets a 52 x 62 cell; the sheet registered at the end lays fifteen of them out five
// across and three down, 260 x 186 pixels in all.
constexpr int kCellW = 52;
constexpr int kCellH = 62;
// Every painter below draws with its origin at this point, so y is negative upward and the item's
// base sits at y = 0; paintOrnaments translates here before each call.
constexpr double kGroundX = 26;  // base centre of every item in its cell
constexpr double kGroundY = 56;

// Shared iron colour for the gate's arch, rails, bars and scrolls.
const Rgba kIron = mix(palette::kInk, palette::kPlum, 0.25).lighter(0.08);
// Pale paint shared by the picket fence and the frame of the refurbishment window.
const Rgba kMarble = mix(palette::kCream, palette::kWhite, 0.5);
// Pillar stone for the gate.
const Rgba kSandstone = mix(palette::kStone, palette::kWoodLight, 0.3);

// Fills whatever path is already built with a vertical gradient from a lightened base at y = top
// to a darkened base at y = bottom, then inks its outline. The caller must build the path first
// and pass that path's own vertical extent, or the shading will not span the shape.
void lit(cairo_t* cr, const Rgba& base, double top, double bottom, double outline = 1.2) {
  fillVertical(cr, top, bottom, base.lighter(0.28), base.darker(0.2));
  items::inkLine(cr, base, outline);
}

// Rounded rectangle shaded by lit over exactly its own height, y to y + h.
void box(cairo_t* cr, double x, double y, double w, double h, double radius, const Rgba& base,
         double outline = 1.2) {
  roundedRect(cr, x, y, w, h, radius);
  lit(cr, base, y, y + h, outline);
}

// Thin wrapper over ornaments::stoneGrain with default options. Each call advances rng, so adding
// or removing a call shifts every later random draw in the same frame.
void stoneTexture(cairo_t* cr, double x, double y, double w, double h, const Rgba& stone, Rng& rng,
                  int count = 14) {
  ornaments::stoneGrain(cr, x, y, w, h, stone, rng, count, {});
}

// Five leaves fanned upward for i = -2..2. They are spaced 0.35 x size apart, tilted 0.3 rad per
// step off vertical, and shortened by 18% per step from the middle; with size 6 the middle leaf is
// 6 long and the outer two are 3.84.
void grassTuft(cairo_t* cr, double x, double y, double size) {
  for (int i = -2; i <= 2; ++i) {
    leafPath(cr, x + i * size * 0.35, y, size * (1 - std::abs(i) * 0.18), size * 0.3,
             -kPi / 2 + i * 0.3);
    // Even i (-2, 0, 2) takes kLeaf. For i = -1 the C++ remainder is -1, not 0, so it takes
    // kLeafLight, like i = 1.
    setColour(cr, i % 2 == 0 ? palette::kLeaf : palette::kLeafLight);
    cairo_fill(cr);
  }
}

// 0: Stone Turtle — a grey stone turtle, head raised to squirt water.
void turtle(cairo_t* cr, Rng& rng) {
  const Rgba stone = palette::kStone;
  // The lambda paints only the head and neck, in the same ground-origin frame; the shell and body
  // come from ornaments::turtle.
  ornaments::turtle(cr, rng, {}, [&] {
    // Head and neck, raised to the left with an open mouth.
    cairo_move_to(cr, -13, -9);
    cairo_curve_to(cr, -17, -12, -18, -17, -20, -19);
    cairo_curve_to(cr, -23, -22, -26, -19, -25, -15.5);
    cairo_line_to(cr, -22, -14);
    cairo_line_to(cr, -24.5, -13);
    cairo_curve_to(cr, -23, -10, -19, -9, -16, -5);
    cairo_close_path(cr);
    // The gradient span, -22 to -5, matches the head path's own top and bottom.
    lit(cr, stone, -22, -5);
    // The eye is an ink dot with a smaller white catchlight set up and left of its centre.
    cairo_arc(cr, -21, -18, 1.1, 0, 2 * kPi);
    setColour(cr, kInk);
    cairo_fill(cr);
    cairo_arc(cr, -21.3, -18.4, 0.4, 0, 2 * kPi);
    setColour(cr, palette::kWhite);
    cairo_fill(cr);
  });
}

// 1: Sundial — a stone pillar with a bronze dial and gnomon.
void sundial(cairo_t* cr, Rng& rng) { ornaments::sundial(cr, rng, {}); }

// 2: Weather Vane — a rooster on an arrow over the compass points, on a wooden post.
void weatherVane(cairo_t* cr, Rng&) {
  // The tuft is painted first so the post drawn next stands in front of it; the post is 24 high,
  // from the ground up to y = -24.
  grassTuft(cr, 0, 0, 6);
  cairo_rectangle(cr, -2.5, -24, 5, 24);
  // The cylinder shading spans the post's own x range, -2.5 to 2.5, matching the rectangle just
  // built.
  items::fillCylinder(cr, -2.5, 2.5, palette::kWood, 0.3, 0.3);
  items::inkLine(cr, palette::kWood);
  ornaments::weatherVane(cr, {});
}

// 3: Charming Lantern — an iron post lantern with a warm candle glow.
void lantern(cairo_t* cr, Rng&) { ornaments::lantern(cr, {}); }

// 4: Owl Statuette — a sandstone owl on a plinth.
void owl(cairo_t* cr, Rng& rng) { ornaments::owl(cr, rng, {}); }

// 5: Country Wheelbarrow — a wooden barrow heaped with wildflowers.
void wheelbarrow(cairo_t* cr, Rng& rng) {
  // Random draws in this callback come from the frame's rng, which paintOrnaments seeds from the
  // frame number, so the heap of flowers comes out the same on every run.
  ornaments::wheelbarrow(cr, rng, {}, [&] {
    // Flowers heaped above the tray.
    cairo_move_to(cr, -20, -24);
    cairo_curve_to(cr, -18, -36, -6, -40, 2, -37);
    cairo_curve_to(cr, 10, -40, 19, -33, 17, -24);
    cairo_close_path(cr);
    // This is the green mound under the flowers; the next line clears its path so the first leaf
    // does not join onto it.
    fillVertical(cr, -40, -24, palette::kLeafLight, palette::kLeafDark);
    cairo_new_path(cr);
    for (int i = 0; i < 14; ++i) {
      const double x = rng.range(-17, 15);
      // Leaves further from the middle sit lower by 0.08 per unit of |x|, following the mound's
      // curve; at x = 15 the y range drops by 1.2.
      const double y = rng.range(-37, -26) + std::abs(x) * 0.08;
      leafPath(cr, x, y, rng.range(3, 5), 1.8, rng.range(-kPi, 0));
      setColour(cr, rng.uniform() < 0.5 ? palette::kLeaf : palette::kLeafLight);
      cairo_fill(cr);
    }
    // Flower colours, taken in turn so the thirteen blooms cycle through all five.
    const std::array<Rgba, 5> petals = {palette::kBerry.lighter(0.2), palette::kHoney,
                                        palette::kWhite, palette::kSkyDeep, palette::kPlumLight};
    for (int i = 0; i < 13; ++i) {
      const double x = rng.range(-16, 14);
      const double y = rng.range(-39, -27) + std::abs(x) * 0.12;
      const Rgba petal = petals[static_cast<std::size_t>(i % 5)];
      const double r = rng.range(1.6, 2.4);
      for (int k = 0; k < 5; ++k) {
        // Adding i to the angle turns each flower's ring of petals by a different amount, so the
        // flowers do not all face alike.
        const double a = k * 2 * kPi / 5 + i;
        // Each flower has five petals of radius 0.6r, centred 0.8r from its middle. For r = 2 that
        // gives petals of radius 1.2 at distance 1.6, overlapping around a centre of radius 0.9.
        cairo_arc(cr, x + std::cos(a) * r * 0.8, y + std::sin(a) * r * 0.8, r * 0.6, 0, 2 * kPi);
        setColour(cr, petal);
        cairo_fill(cr);
      }
      cairo_arc(cr, x, y, r * 0.45, 0, 2 * kPi);
      // Flowers 1, 6 and 11 get a clay centre and the rest a pale honey one.
      setColour(cr, i % 5 == 1 ? palette::kClay : palette::kHoney.lighter(0.2));
      cairo_fill(cr);
    }
  });
}

// 6: Bird House — a little painted house with a red roof on a post.
void birdHouse(cairo_t* cr, Rng& rng) {
  // This is the same post as the weather vane's but 28 high, so the house sits higher.
  grassTuft(cr, 0, 0, 6);
  cairo_rectangle(cr, -2.5, -28, 5, 28);
  items::fillCylinder(cr, -2.5, 2.5, palette::kWood, 0.3, 0.3);
  items::inkLine(cr, palette::kWood);
  ornaments::birdHouse(cr, rng, {}, [&] {
    // A songbird on the perch.
    ellipse(cr, -7, -34.5, 3.2, 2.4);
    fillBall(cr, -7, -34.5, 3.0, palette::kSkyDeep);
    items::inkLine(cr, palette::kSkyDeep, 0.7);
    cairo_arc(cr, -9.3, -36.5, 1.8, 0, 2 * kPi);
    fillBall(cr, -9.3, -36.5, 1.8, palette::kSkyDeep);
    items::inkLine(cr, palette::kSkyDeep, 0.7);
    cairo_move_to(cr, -11, -36.8);
    cairo_line_to(cr, -12.8, -36.2);
    cairo_line_to(cr, -11, -35.7);
    setColour(cr, palette::kHoney);
    cairo_fill(cr);
    cairo_move_to(cr, -4.2, -34.5);
    cairo_line_to(cr, -1.5, -36);
    cairo_line_to(cr, -2, -33.5);
    setColour(cr, palette::kSkyDeep.darker(0.2));
    cairo_fill(cr);
    ellipse(cr, -7.5, -33.6, 1.6, 1.0);
    setColour(cr, palette::kClayLight);
    cairo_fill(cr);
  });
}

// 7: Cherub Statuette — a winged marble cherub on a plinth.
void cherub(cairo_t* cr, Rng& rng) { ornaments::cherub(cr, rng, {}); }

// 8: Bench — slatted wooden garden bench on curly iron legs.
void bench(cairo_t* cr, Rng& rng) { ornaments::bench(cr, rng, {}); }

// 9: Fountain — a two-tier stone fountain splashing into its basin.
void fountain(cairo_t* cr, Rng& rng) {
  // The fountain is painted back to front: basin wall, basin rim and water, column, upper bowl,
  // spout, then the falling water and splashes on top.
  const Rgba stone = palette::kStone.lighter(0.1);
  const Rgba water = palette::kSkyDeep;
  // Lower basin wall.
  cairo_move_to(cr, -22, -10);
  cairo_line_to(cr, -20, -2);
  cairo_curve_to(cr, -14, 1, 14, 1, 20, -2);
  cairo_line_to(cr, 22, -10);
  cairo_close_path(cr);
  items::fillCylinder(cr, -22, 22, stone, 0.3, 0.3);
  items::inkLine(cr, stone);
  // The grain covers the basin wall's box, 40 x 10 just above the ground.
  stoneTexture(cr, -20, -10, 40, 10, stone, rng, 10);
  // Basin water and rim.
  ellipse(cr, 0, -10, 22, 5.5);
  setColour(cr, stone.lighter(0.25));
  cairo_fill_preserve(cr);
  items::inkLine(cr, stone);
  ellipse(cr, 0, -10, 19, 4);
  fillVertical(cr, -14, -6, water.darker(0.15), water.lighter(0.3));
  // Clears the water ellipse so the first ripple starts from an empty path.
  cairo_new_path(cr);
  for (int i = 0; i < 3; ++i) {  // ripples
    // Three ripples centred at x = -9, 0 and 9.
    ellipse(cr, (i - 1) * 9, -9.5, 3, 0.9);
    outlinePath(cr, 0.6, palette::kWhite.withAlpha(0.7));
  }
  // Column.
  cairo_move_to(cr, -3.5, -10);
  cairo_line_to(cr, -2.5, -28);
  cairo_line_to(cr, 2.5, -28);
  cairo_line_to(cr, 3.5, -10);
  cairo_close_path(cr);
  items::fillCylinder(cr, -3.5, 3.5, stone, 0.3, 0.3);
  items::inkLine(cr, stone, 1.0);
  // Upper bowl.
  cairo_move_to(cr, -11, -31);
  cairo_curve_to(cr, -9, -25, 9, -25, 11, -31);
  cairo_close_path(cr);
  items::fillCylinder(cr, -11, 11, stone, 0.3, 0.3);
  items::inkLine(cr, stone, 1.0);
  ellipse(cr, 0, -31, 11, 2.6);
  setColour(cr, water.lighter(0.15));
  cairo_fill_preserve(cr);
  items::inkLine(cr, stone, 0.9);
  // Spout and falling water.
  cairo_rectangle(cr, -1.2, -38, 2.4, 7);
  items::fillCylinder(cr, -1.2, 1.2, stone, 0.3, 0.2);
  items::inkLine(cr, stone, 0.7);
  // Two arcs rise from the spout top, one falling to each side, and are stroked together in one
  // call.
  cairo_move_to(cr, 0, -38);
  cairo_curve_to(cr, -1, -45, -6, -44, -8, -37);
  cairo_move_to(cr, 0, -38);
  cairo_curve_to(cr, 1, -45, 6, -44, 8, -37);
  outlinePath(cr, 1.4, water.lighter(0.35));
  // side takes only -1 and 1, mirroring one cascade from each edge of the upper bowl (x = ±10.5)
  // down to the basin near y = -11.
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, side * 10.5, -30);
    cairo_curve_to(cr, side * 13, -26, side * 14, -18, side * 14, -11);
    cairo_set_line_width(cr, 2.2);
    setColour(cr, water.lighter(0.3).withAlpha(0.85));
    // A wide translucent blue stroke, then a thin white stroke over the same preserved path, gives
    // each cascade a bright core.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 0.8);
    setColour(cr, palette::kWhite.withAlpha(0.8));
    cairo_stroke(cr);
  }
  for (int i = 0; i < 6; ++i) {
    // Six splash drops scattered just above the basin water, between y = -14 and -11.
    cairo_arc(cr, rng.range(-17, 17), rng.range(-14, -11), rng.range(0.6, 1.1), 0, 2 * kPi);
    setColour(cr, palette::kWhite.withAlpha(0.9));
    cairo_fill(cr);
  }
}

// 10: Sign — a large arched signboard with a painted flower, on two posts.
void sign(cairo_t* cr, Rng& rng) {
  // The posts are drawn first and run up to y = -30, above the board's bottom edge at -20, so the
  // board covers their tops.
  for (const double x : {-15.0, 15.0}) {
    cairo_rectangle(cr, x - 2, -30, 4, 30);
    items::fillCylinder(cr, x - 2, x + 2, palette::kWoodDark, 0.3, 0.3);
    items::inkLine(cr, palette::kWoodDark, 1.0);
  }
  grassTuft(cr, -15, 0, 5);
  grassTuft(cr, 15, 0, 5);
  const auto board = [&] {
    cairo_move_to(cr, -22, -20);
    cairo_line_to(cr, -22, -40);
    cairo_curve_to(cr, -14, -40, -8, -48, 0, -48);
    cairo_curve_to(cr, 8, -48, 14, -40, 22, -40);
    cairo_line_to(cr, 22, -20);
    cairo_close_path(cr);
  };
  board();
  cairo_save(cr);
  // Clipping keeps the planks inside the board. The cairo path is not part of the state saved by
  // cairo_save, so the board path is still current after cairo_restore and inkLine outlines it.
  cairo_clip_preserve(cr);
  woodPlanks(cr, -22, -48, 44, 28, 7, true, rng);
  cairo_restore(cr);
  items::inkLine(cr, palette::kWood, 1.3);
  // Painted panel with a border, a flower and lines of lettering.
  cairo_move_to(cr, -19, -23);
  cairo_line_to(cr, -19, -37.5);
  cairo_curve_to(cr, -12, -37.5, -7, -45, 0, -45);
  cairo_curve_to(cr, 7, -45, 12, -37.5, 19, -37.5);
  cairo_line_to(cr, 19, -23);
  cairo_close_path(cr);
  setColour(cr, palette::kLeafDark);
  cairo_fill_preserve(cr);
  outlinePath(cr, 0.9, palette::kHoney);
  // Five petals at radius 2.6 round (0, -38.5), starting at -π/2 so one petal points straight up.
  for (int k = 0; k < 5; ++k) {
    const double a = k * 2 * kPi / 5 - kPi / 2;
    cairo_arc(cr, std::cos(a) * 2.6, -38.5 + std::sin(a) * 2.6, 1.8, 0, 2 * kPi);
    setColour(cr, palette::kBerry.lighter(0.25));
    cairo_fill(cr);
  }
  cairo_arc(cr, 0, -38.5, 1.4, 0, 2 * kPi);
  setColour(cr, palette::kHoney);
  cairo_fill(cr);
  // Two rows of dashes stand for lettering, each dash 2.2 long on a 3.2 step. The first row, at y
  // = -31, spans ±14 and gets nine dashes; the second, at y = -26.5, spans ±9 and gets six.
  for (int line = 0; line < 2; ++line) {
    const double y = -31 + line * 4.5;
    const double half = line == 0 ? 14 : 9;
    for (double x = -half; x < half; x += 3.2) {
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x + 2.2, y);
    }
    outlinePath(cr, 1.6, palette::kCream);
  }
}

// 11: Fence — a section of white picket fence with a climbing rose.
void fence(cairo_t* cr, Rng& rng) {
  const Rgba paint = kMarble;
  // The rails are drawn before the pickets so the pickets stand in front of them.
  for (const double y : {-32.0, -13.0}) {
    box(cr, -24, y, 48, 4, 1, paint.darker(0.08), 1.0);
  }
  // Five pickets 6.4 wide on a 9.5 step run from x = -22 to 22.4, each a post with a pointed top 5
  // above its shoulders.
  for (int i = 0; i < 5; ++i) {
    const double x = -22 + i * 9.5;
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x, -40);
    cairo_line_to(cr, x + 3.2, -45);
    cairo_line_to(cr, x + 6.4, -40);
    cairo_line_to(cr, x + 6.4, 0);
    cairo_close_path(cr);
    items::fillCylinder(cr, x, x + 6.4, paint, 0.2, 0.22);
    items::inkLine(cr, palette::kStone, 1.1);
    // Nail heads over the two rails, one per rail on each picket.
    cairo_arc(cr, x + 3.2, -29.5, 0.6, 0, 2 * kPi);
    cairo_arc(cr, x + 3.2, -11, 0.6, 0, 2 * kPi);
    setColour(cr, palette::kStoneDark);
    cairo_fill(cr);
  }
  // A climbing rose twining along the rails.
  cairo_move_to(cr, -20, 0);
  cairo_curve_to(cr, -16, -10, -6, -14, -2, -22);
  cairo_curve_to(cr, 2, -30, 10, -34, 18, -36);
  outlinePath(cr, 1.0, palette::kLeafDark);
  // Nine leaves are spread evenly at t = 0..1 along the straight line from (-18, -3) to (17, -36),
  // which roughly follows the stem curve. Each is jittered by up to 2 in x and y.
  for (int i = 0; i < 9; ++i) {
    const double t = i / 8.0;
    const double x = -18 + t * 35 + rng.range(-2, 2);
    const double y = -3 - t * 33 + rng.range(-2, 2);
    leafPath(cr, x, y, 4, 2.6, rng.range(-kPi, kPi));
    setColour(cr, i % 2 == 0 ? palette::kLeaf : palette::kLeafLight);
    cairo_fill_preserve(cr);
    outlinePath(cr, 0.5, palette::kLeafDark);
  }
  // The three rose positions lie close to the stem curve.
  for (const std::array<double, 2>& rose :
       {std::array<double, 2>{-11, -12}, std::array<double, 2>{3, -27},
        std::array<double, 2>{14, -35}}) {
    cairo_arc(cr, rose[0], rose[1], 2.4, 0, 2 * kPi);
    fillBall(cr, rose[0], rose[1], 2.4, palette::kBerry.lighter(0.2));
    items::inkLine(cr, palette::kBerry, 0.6);
    // An open arc from 0.5 to 4.5 rad inside each rose marks its curled petals.
    cairo_arc(cr, rose[0], rose[1], 1.0, 0.5, 4.5);
    outlinePath(cr, 0.5, palette::kBerry.darker(0.3));
  }
}

// 12: Gate — a wrought-iron gate with gilded tips between two stone pillars.
void gate(cairo_t* cr, Rng& rng) {
  const Rgba stone = kSandstone;
  const Rgba gold = palette::kHoney;
  // Arch with scrollwork over the gate.
  cairo_move_to(cr, -15, -38);
  cairo_curve_to(cr, -10, -49, 10, -49, 15, -38);
  outlinePath(cr, 1.8, kIron);
  for (int side = -1; side <= 1; side += 2) {
    cairo_arc(cr, side * 6, -41.5, 2.2, 0, 2 * kPi);
    outlinePath(cr, 1.0, kIron);
  }
  cairo_arc(cr, 0, -48, 1.8, 0, 2 * kPi);
  fillBall(cr, 0, -48, 1.8, gold);
  items::inkLine(cr, gold, 0.6);
  // Bars and rails of the two gate leaves.
  cairo_move_to(cr, -15, -36);
  cairo_line_to(cr, 15, -36);
  cairo_move_to(cr, -15, -8);
  cairo_line_to(cr, 15, -8);
  cairo_move_to(cr, -15, -4);
  cairo_line_to(cr, 15, -4);
  outlinePath(cr, 1.4, kIron);
  // Seven bars at x = -12..12 on a 4 step. Their tops rise toward the middle, from -37.4 for the
  // outer bars (i = 0 and 6) to -41 for the centre one (i = 3).
  for (int i = 0; i < 7; ++i) {
    const double x = -12 + i * 4;
    const double top = -41 + std::abs(i - 3) * 1.2;
    cairo_move_to(cr, x, -2);
    cairo_line_to(cr, x, top);
    outlinePath(cr, 1.2, kIron);
    // Each bar's gilded spear tip is a triangle 3 high sitting on the bar's top, shaded by lit
    // over that same span.
    cairo_move_to(cr, x, top - 3);
    cairo_line_to(cr, x + 1.3, top);
    cairo_line_to(cr, x - 1.3, top);
    cairo_close_path(cr);
    lit(cr, gold, top - 3, top, 0.5);
  }
  for (int side = -1; side <= 1; side += 2) {  // scrolls in the middle of each leaf
    cairo_arc(cr, side * 6, -22, 3.2, 0, 2 * kPi);
    outlinePath(cr, 1.0, kIron);
  }
  // A heavier centre bar marks where the two leaves meet; it is drawn after the others so it lies
  // over them.
  cairo_move_to(cr, 0, -36);
  cairo_line_to(cr, 0, -3);
  outlinePath(cr, 1.8, kIron);
  // Pillars with caps and ball finials.
  for (int side = -1; side <= 1; side += 2) {
    // Pillars at x = ±19.5, 9 wide, so each spans 15 to 24 on its side.
    const double x = side * 19.5;
    cairo_rectangle(cr, x - 4.5, -38, 9, 38);
    items::fillCylinder(cr, x - 4.5, x + 4.5, stone, 0.3, 0.3);
    items::inkLine(cr, stone);
    // Five mortar lines on a 6.3 step split the 38-high pillar into six courses.
    for (int row = 1; row < 6; ++row) {
      cairo_move_to(cr, x - 4.5, -38 + row * 6.3);
      cairo_line_to(cr, x + 4.5, -38 + row * 6.3);
    }
    outlinePath(cr, 0.6, stone.darker(0.3).withAlpha(0.7));
    stoneTexture(cr, x - 4, -37, 8, 36, stone, rng, 6);
    // The cap slab is 12 wide, overhanging the pillar by 1.5 on each side, and is topped by a ball
    // finial centred at y = -45.
    box(cr, x - 6, -42, 12, 4.5, 1, stone.lighter(0.1), 1.0);
    cairo_arc(cr, x, -45, 3.2, 0, 2 * kPi);
    fillBall(cr, x, -45, 3.2, stone);
    items::inkLine(cr, stone, 0.9);
  }
}

// 13: Cash Register — a modern register with a glowing display and a receipt.
void cashRegister(cairo_t* cr, Rng&) { ornaments::cashRegister(cr, {}); }

// 14: Refurbishment — a new window leaning behind a pot of fresh paint and a brush.
void refurbishment(cairo_t* cr, Rng&) {
  // The window, new glass in a white frame.
  cairo_save(cr);
  // The whole window is shifted left and tilted -0.08 rad inside a save/restore, so it leans while
  // the pot and brush keep the ground frame.
  cairo_translate(cr, -7, -1);
  cairo_rotate(cr, -0.08);
  box(cr, -13, -48, 26, 47, 1.5, kMarble, 1.2);
  for (int row = 0; row < 2; ++row) {
    for (int col = 0; col < 2; ++col) {
      // The panes are two by two, 10 x 19.5 each, on an 11 and 21.5 step, leaving 1 of frame
      // between columns and 2 between rows.
      glassPane(cr, -10.5 + col * 11, -45.5 + row * 21.5, 10, 19.5);
      cairo_rectangle(cr, -10.5 + col * 11, -45.5 + row * 21.5, 10, 19.5);
      outlinePath(cr, 0.7, palette::kGlassDeep.withAlpha(0.7));
    }
  }
  cairo_restore(cr);
  // Paint pot: green paint brimming over the rim.
  const Rgba tin = palette::kStone.lighter(0.15);
  const Rgba paint = palette::kLeafLight;
  // The tin outline is slightly tapered: 24 wide at the rim and 22 at the rounded base.
  cairo_move_to(cr, 0, -20);
  cairo_line_to(cr, 1, -1);
  cairo_curve_to(cr, 6, 1, 18, 1, 23, -1);
  cairo_line_to(cr, 24, -20);
  cairo_close_path(cr);
  items::fillCylinder(cr, 0, 24, tin, 0.35, 0.3);
  items::inkLine(cr, tin);
  // A cream label carries a paint-coloured dot showing the tin's contents.
  roundedRect(cr, 3, -15, 18, 9, 1.5);
  setColour(cr, palette::kCream);
  cairo_fill(cr);
  cairo_arc(cr, 12, -10.5, 2.8, 0, 2 * kPi);
  setColour(cr, paint);
  cairo_fill(cr);
  // A rim ellipse, then a smaller ellipse inside it filled in the paint colour as the brimming
  // surface.
  ellipse(cr, 12, -20, 12, 3.2);
  setColour(cr, tin.darker(0.1));
  cairo_fill_preserve(cr);
  items::inkLine(cr, tin, 1.0);
  ellipse(cr, 12, -20, 10.5, 2.4);
  fillVertical(cr, -22.5, -17.5, paint.lighter(0.25), paint.darker(0.1));
  cairo_new_path(cr);
  // A drip runs over the rim on the left side, from y = -20 down to about -10.5.
  cairo_move_to(cr, 2, -20);
  cairo_curve_to(cr, 1.5, -17, 3.5, -15, 3, -12);
  cairo_curve_to(cr, 3, -10.5, 5, -10.5, 5, -12);
  cairo_curve_to(cr, 5, -15, 6, -17, 6, -19);
  cairo_close_path(cr);
  setColour(cr, paint);
  cairo_fill_preserve(cr);
  items::inkLine(cr, paint, 0.6);
  // Brush across the pot.
  cairo_save(cr);
  cairo_translate(cr, 12, -22);
  cairo_rotate(cr, -0.55);
  box(cr, -2, -1.6, 17, 3.2, 1.5, palette::kClay, 0.9);
  box(cr, -6, -2.2, 5, 4.4, 0.8, palette::kStone, 0.8);
  cairo_move_to(cr, -6, -2.2);
  cairo_line_to(cr, -11, -2.6);
  cairo_curve_to(cr, -12, -1, -12, 1, -11, 2.6);
  cairo_line_to(cr, -6, 2.2);
  cairo_close_path(cr);
  lit(cr, paint, -2.6, 2.6, 0.8);
  cairo_restore(cr);
}

using OrnamentPainter = void (*)(cairo_t*, Rng&);
// The index into this table is both the frame number and the catalogue number in the comments
// above. The fifteen entries fill the 5 x 3 grid exactly, so reordering them changes which picture
// each catalogue item shows.
constexpr std::array<OrnamentPainter, 15> kOrnaments = {
    turtle, sundial,  weatherVane, lantern, owl,  wheelbarrow,  birdHouse,    cherub,
    bench,  fountain, sign,        fence,   gate, cashRegister, refurbishment};

// Paints each frame into its cell with the shared shadow around it.
void paintOrnaments(Canvas& canvas) {
  canvas.eachFrame([&](int frame) {
    // A fresh Rng per frame, seeded with the frame number, so each cell's random detail is fixed
    // and does not depend on which frames were painted before it.
    Rng rng("ornament" + std::to_string(frame));
    withShadow(
        canvas.cr(), kCellW, kCellH,
        [&](cairo_t* cr) {
          // Every item stands on the cell's ground point; frame 0, the turtle, is shifted a
          // further 2.5 to the right.
          cairo_translate(cr, kGroundX + (frame == 0 ? 2.5 : 0), kGroundY);
          kOrnaments[static_cast<std::size_t>(frame)](cr, rng);
        },
        1.5, 2.0, 2, 0.3);
  });
}

// Registers the ornament sheet: 260 x 186 as a 5 x 3 grid, painted by paintOrnaments.
const RegisterPainters kRegistered{
    {{"Ornaments_Grid.png", 5 * kCellW, 3 * kCellH, Layout::grid(5, 3)}, paintOrnaments},
};

}  // namespace
}  // namespace greenmoot::artgen
