// The four hand tools in their three grades (held in the greenhouse, shown in the tool
// trays) and the shop's tool-upgrade icons. Each tool is drawn in one 44 x 44 design box;
// the shop icons reuse the same drawings scaled up, so an upgrade looks like what it buys.
#include <array>
#include <cmath>
#include <string>

#include "ArtKit.h"
#include "ItemsKit.h"
#include "Registry.h"

namespace greenmoot::artgen {
namespace {

using items::kPi;
using palette::kInk;

// Cell size of the soil bag, watering can and shears sheets, each two frames across and three
// down, 88 x 132 in all.
constexpr int kToolCell = 44;
// The net sheet's cells are one larger, 45, to fit its handle and hanging bag.
constexpr int kNetCell = 45;  // the net is held at cell point (27, 35), on its handle

// ---------------------------------------------------------------------------------------
// Soil bag: rows are common, bio-organic and Vellora soil; column 1 pours.

struct BagLook {
  Rgba sack;
  Rgba label;
  Rgba soil;
  // Only the default bag sets this, switching on the weave texture in paintBag.
  bool burlap;
};

// Tier 1 is the green bag and tier 2 the plum one; the default branch serves tier 0 and any other
// value.
BagLook bagLook(int tier) {
  switch (tier) {
    case 1: return {palette::kLeaf, palette::kCream, palette::kSoil.darker(0.15), false};
    case 2:
      return {palette::kPlum.lighter(0.08), palette::kHoney, palette::kSoil.darker(0.3), false};
    default:
      return {mix(palette::kWood, palette::kCreamDark, 0.45), palette::kCream, palette::kSoil,
              true};
  }
}

// The closed sack outline has its mouth edge near y = -11 and its rounded bottom near 17. paintBag
// builds it three times, to fill, to clip and for the last outline, since each of those steps is
// followed by the path being cleared or used up.
void bagBodyPath(cairo_t* cr) {
  cairo_move_to(cr, -10, -11);
  cairo_curve_to(cr, -13.5, -3, -15, 8, -12.5, 15);
  cairo_curve_to(cr, -7, 18.5, 7, 18.5, 12.5, 15);
  cairo_curve_to(cr, 15, 8, 13.5, -3, 10, -11);
  cairo_curve_to(cr, 4, -9, -4, -9, -10, -11);
  cairo_close_path(cr);
}

// Scatters count round crumbs over the given box, each at random lighter or darker than the soil;
// every crumb takes four draws from rng.
void soilCrumbs(cairo_t* cr, double x, double y, double w, double h, const Rgba& soil, int count,
                Rng& rng) {
  for (int i = 0; i < count; ++i) {
    const double cx = x + rng.range(0, w);
    const double cy = y + rng.range(0, h);
    const double r = rng.range(0.7, 1.5);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    setColour(cr, rng.uniform() < 0.5 ? soil.lighter(0.18) : soil.darker(0.2));
    cairo_fill(cr);
  }
}

// The emblem is drawn on the label, around (0, 2). Tier 0 gets a sprouting mound, tier 1 a leaf,
// and anything else the star.
void bagEmblem(cairo_t* cr, int tier, const BagLook& look) {
  switch (tier) {
    case 0: {  // a little mound of earth
      cairo_move_to(cr, -5.5, 5.5);
      cairo_curve_to(cr, -4, 0.5, 4, 0.5, 5.5, 5.5);
      cairo_close_path(cr);
      setColour(cr, look.soil.lighter(0.1));
      cairo_fill(cr);
      cairo_move_to(cr, 0, 2);
      cairo_line_to(cr, 0, -0.5);
      outlinePath(cr, 0.9, palette::kLeafDark);
      leafPath(cr, 0, -0.3, 2.8, 1.8, -kPi * 0.8);
      setColour(cr, palette::kLeaf);
      cairo_fill(cr);
      leafPath(cr, 0, -0.3, 2.8, 1.8, -kPi * 0.2);
      cairo_fill(cr);
      break;
    }
    case 1: {  // a fresh leaf: pure and organic
      leafPath(cr, -4, 5.5, 10, 6, -kPi * 0.28);
      fillVertical(cr, -1, 6, palette::kLeafLight, palette::kLeaf);
      outlinePath(cr, 0.7, palette::kLeafDark);
      cairo_move_to(cr, -4, 5.5);
      cairo_line_to(cr, 2.5, 1.2);
      outlinePath(cr, 0.6, palette::kLeafDark.withAlpha(0.8));
      break;
    }
    default: {  // Vellora's star
      items::starPath(cr, 0, 2.5, 5, 1.4, 4, -kPi / 2);
      setColour(cr, palette::kWhite);
      cairo_fill_preserve(cr);
      outlinePath(cr, 0.6, palette::kPlum);
      break;
    }
  }
}

// The bag standing upright, its centre at the origin.
void paintBag(cairo_t* cr, int tier, bool pouring, Rng& rng) {
  const BagLook look = bagLook(tier);
  // Inside of the bag behind the soil.
  ellipse(cr, 0, -11, 10, 3.2);
  setColour(cr, look.sack.darker(0.45));
  cairo_fill(cr);
  if (!pouring) {
    cairo_move_to(cr, -9, -10.5);
    cairo_curve_to(cr, -7, -15.5, -3, -17.5, 0, -16.5);
    cairo_curve_to(cr, 4, -17.5, 8, -14, 9, -10.5);
    cairo_close_path(cr);
    fillVertical(cr, -17.5, -10, look.soil.lighter(0.22), look.soil.darker(0.1));
    cairo_new_path(cr);
    soilCrumbs(cr, -7, -16, 14, 5, look.soil, 14, rng);
    // Only the top grade gets honey-coloured sparkles on its soil.
    if (tier == 2) {
      for (int i = 0; i < 4; ++i) {
        items::twinkle(cr, rng.range(-6, 6), rng.range(-15.5, -12), 1.6, palette::kHoney);
      }
    }
  }
  // The sack.
  bagBodyPath(cr);
  items::fillCylinder(cr, -15, 15, look.sack, 0.3, 0.28);
  // Clears the filled body path before the body is rebuilt for the clip.
  cairo_new_path(cr);
  cairo_save(cr);
  bagBodyPath(cr);
  cairo_clip(cr);
  // Shade toward the bottom, light the top rim.
  cairo_rectangle(cr, -16, -12, 32, 32);
  fillVertical(cr, -12, 19, look.sack.withAlpha(0), look.sack.darker(0.35).withAlpha(0.5));
  cairo_new_path(cr);
  if (look.burlap) {  // coarse weave
    cairo_set_line_width(cr, 0.6);
    // Burlap threads run for v = -16 to 18 in steps of 2, giving eighteen near-level threads and
    // eighteen near-upright ones. Each is skewed by 1 across its length and kept inside the sack
    // by the clip.
    for (double v = -16; v < 20; v += 2) {
      setColour(cr, look.sack.darker(0.3).withAlpha(0.18));
      cairo_move_to(cr, -16, v);
      cairo_line_to(cr, 16, v + 1);
      cairo_stroke(cr);
      setColour(cr, look.sack.lighter(0.4).withAlpha(0.12));
      cairo_move_to(cr, v, -12);
      cairo_line_to(cr, v - 1, 20);
      cairo_stroke(cr);
    }
  }
  // Folds.
  setColour(cr, look.sack.darker(0.4).withAlpha(0.35));
  cairo_set_line_width(cr, 0.8);
  cairo_move_to(cr, -9, 15);
  cairo_curve_to(cr, -8, 11, -9.5, 6, -8.5, 3);
  cairo_stroke(cr);
  cairo_move_to(cr, 9.5, 14);
  cairo_curve_to(cr, 10.5, 10, 9, 7, 10, 4);
  cairo_stroke(cr);
  // Rolled cuff at the top.
  cairo_move_to(cr, -10.6, -8);
  cairo_curve_to(cr, -4, -5.5, 4, -5.5, 10.6, -8);
  cairo_line_to(cr, 10, -11);
  cairo_curve_to(cr, 4, -9, -4, -9, -10, -11);
  cairo_close_path(cr);
  setColour(cr, look.sack.lighter(0.22));
  cairo_fill(cr);
  cairo_move_to(cr, -10.6, -8);
  cairo_curve_to(cr, -4, -5.5, 4, -5.5, 10.6, -8);
  outlinePath(cr, 0.8, look.sack.darker(0.45).withAlpha(0.8));
  // Ends the clip, so the band, label and seam drawn after this may overhang the sack's edge.
  cairo_restore(cr);
  // Label and emblem.
  if (tier == 2) {
    cairo_move_to(cr, -14, 0);
    cairo_curve_to(cr, -5, 2, 5, 2, 14, 0);
    cairo_line_to(cr, 14.3, 3);
    cairo_curve_to(cr, 5, 5, -5, 5, -14.3, 3);
    cairo_close_path(cr);
    setColour(cr, palette::kHoney.withAlpha(0.9));
    cairo_fill(cr);
  }
  roundedRect(cr, -7.5, -3.5, 15, 11.5, 2.5);
  fillVertical(cr, -3.5, 8, look.label.lighter(0.3), look.label.darker(0.08));
  items::inkLine(cr, look.label, 0.8);
  bagEmblem(cr, tier, look);
  // Stitched bottom seam.
  cairo_save(cr);
  // The dash is 1.4 on and 1.2 off for stitching, set inside save/restore so later strokes stay
  // solid.
  const double dash[] = {1.4, 1.2};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_move_to(cr, -11, 13.5);
  cairo_curve_to(cr, -6, 16, 6, 16, 11, 13.5);
  outlinePath(cr, 0.7, look.sack.lighter(0.45).withAlpha(0.8));
  cairo_restore(cr);
  bagBodyPath(cr);
  items::inkLine(cr, look.sack, 1.2);
}

// Both frames of a grade seed their Rng from the tier alone, so each restarts the same sequence.
void paintSoilBag(cairo_t* cr, int tier, bool pouring) {
  Rng rng("soilbag" + std::to_string(tier));
  const BagLook look = bagLook(tier);
  // Upright: the bag is centred at (22, 24), leaning -0.06 rad.
  if (!pouring) {
    cairo_save(cr);
    cairo_translate(cr, 22, 24);
    cairo_rotate(cr, -0.06);
    paintBag(cr, tier, false, rng);
    cairo_restore(cr);
    return;
  }
  // Pouring: the bag is turned -1.95 rad about (26, 19) at 0.86 scale. These values must match the
  // transform applied before the final paintBag call.
  const double angle = -1.95;
  const double cx = 26;
  const double cy = 19;
  const double scale = 0.86;
  // Where the mouth ends up once the bag is tipped over.
  const double mouthX = cx + scale * (12 * std::sin(angle));
  const double mouthY = cy + scale * (-12 * std::cos(angle));
  // The stream of soil: a dense tongue at the mouth breaking into crumbs as it falls.
  cairo_move_to(cr, mouthX - 3, mouthY - 1.5);
  cairo_curve_to(cr, mouthX - 5, mouthY + 3, mouthX - 5, mouthY + 6, mouthX - 4.5, mouthY + 10);
  cairo_line_to(cr, mouthX + 1.5, mouthY + 10);
  cairo_curve_to(cr, mouthX + 1, mouthY + 6, mouthX + 2, mouthY + 3, mouthX + 3, mouthY + 0.5);
  cairo_close_path(cr);
  fillVertical(cr, mouthY, mouthY + 10, look.soil.lighter(0.1), look.soil.withAlpha(0));
  cairo_new_path(cr);
  // Thirty crumbs are scattered, and raising the draw to the power 0.8 pushes t toward 1, so more
  // crumbs fall low. t sets each crumb's height, from mouthY + 1 down to y = 44 at t = 1; it also
  // sets the spread (1.5 to 6.5), the size factor (1.1 down to 0.8) and the opacity (1 down to
  // 0.55).
  for (int i = 0; i < 30; ++i) {
    const double t = std::pow(rng.uniform(), 0.8);
    const double y = mouthY + 1 + t * (43 - mouthY);
    const double spread = 1.5 + t * 5;
    const double x = mouthX - 1.5 - t * 1.5 + rng.range(-spread, spread);
    const double size = rng.range(0.8, 1.8) * (1.1 - 0.3 * t);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, rng.range(0, kPi));
    cairo_move_to(cr, -size, -size * 0.4);
    cairo_line_to(cr, size * 0.2, -size);
    cairo_line_to(cr, size, size * 0.3);
    cairo_line_to(cr, -size * 0.3, size * 0.9);
    cairo_close_path(cr);
    // The crumb path is built under the crumb's own translate and rotate. Cairo keeps the path in
    // device space, so restoring before the fill leaves the shape where it was built.
    cairo_restore(cr);
    setColour(cr, (rng.uniform() < 0.5 ? look.soil.lighter(0.25) : look.soil.darker(0.1))
                      .withAlpha(1 - 0.45 * t));
    cairo_fill(cr);
  }
  // Gold sparkles in the stream, for the top grade only.
  if (tier == 2) {
    for (int i = 0; i < 3; ++i) {
      items::twinkle(cr, mouthX + rng.range(-5, 3), mouthY + rng.range(5, 18), 1.8,
                     palette::kHoney);
    }
  }
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, scale, scale);
  cairo_rotate(cr, angle);
  // The bag goes on last with pouring set, so no soil heap is drawn in its tipped mouth.
  paintBag(cr, tier, true, rng);
  cairo_restore(cr);
}

// ---------------------------------------------------------------------------------------
// Watering can: rows are tap, filtered and Vellora water; column 1 pours. The spout points
// left, so the drops fall down-left of the pointer.

struct CanLook {
  Rgba body;
  Rgba trim;
  // Only the top grade sets this; it adds a glass gem to the body front.
  bool gem;
};

// Tier 1 is blue with cream trim and tier 2 honey with a gem; the default (tier 0 and any other
// value) is grey-blue.
CanLook canLook(int tier) {
  switch (tier) {
    case 1: return {palette::kSkyDeep.darker(0.05), palette::kCream, false};
    case 2: return {mix(palette::kHoney, palette::kClay, 0.25), palette::kHoney.lighter(0.3), true};
    default: return {mix(palette::kStone, palette::kSkyDeep, 0.22), palette::kStoneDark, false};
  }
}

// The body outline has its top edge at y = -8, a slight outward taper down to 11 and a rounded
// base. paintCan builds it three times: for the fill, the clip and the final outline.
void canBodyPath(cairo_t* cr) {
  cairo_move_to(cr, -10, -8);
  cairo_line_to(cr, -11, 11);
  cairo_curve_to(cr, -11, 14.5, 11, 14.5, 11, 11);
  cairo_line_to(cr, 10, -8);
  cairo_curve_to(cr, 10, -5, -10, -5, -10, -8);
  cairo_close_path(cr);
}

// The can with the centre of its body at the origin.
void paintCan(cairo_t* cr, int tier) {
  const CanLook look = canLook(tier);
  const Rgba dark = look.body.darker(0.3);
  // Back handle: a loop from the top rim over to the back of the body.
  cairo_move_to(cr, -5, -9);
  cairo_curve_to(cr, -3, -21, 12, -22, 13.5, -9);
  cairo_curve_to(cr, 14.5, -4, 13, 1, 10.5, 3);
  // Three strokes of one path give the handle an edge, a face and a highlight: wide and dark
  // first, then the body colour, then a thin translucent white.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 4.2);
  setColour(cr, mix(dark, kInk, 0.5));
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 2.4);
  setColour(cr, look.body.lighter(0.05));
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 0.8);
  setColour(cr, palette::kWhite.withAlpha(0.45));
  cairo_stroke(cr);
  // Spout from the lower left of the body, up to the rose.
  cairo_move_to(cr, -9.8, 1);
  cairo_line_to(cr, -20.5, -9.5);
  cairo_line_to(cr, -18.5, -11.5);
  cairo_line_to(cr, -10.4, 9);
  cairo_close_path(cr);
  cairo_move_to(cr, -9.8, 1);
  cairo_curve_to(cr, -14, -2, -17, -6, -20.5, -9.5);
  cairo_line_to(cr, -18.2, -11.8);
  cairo_curve_to(cr, -15, -7, -12.5, 1.5, -10.4, 9.5);
  cairo_close_path(cr);
  items::fillCylinder(cr, -20, -10, look.body, 0.3, 0.25);
  items::inkLine(cr, look.body, 1.0);
  // The rose, face turned up-left.
  cairo_save(cr);
  // The rose sits at the spout's tip with its face tilted -0.78 rad and three holes across it.
  cairo_translate(cr, -20.5, -11.5);
  cairo_rotate(cr, -0.78);
  ellipse(cr, 0, 0, 4.2, 2.4);
  setColour(cr, look.trim.lighter(0.1));
  cairo_fill_preserve(cr);
  items::inkLine(cr, look.trim, 0.9);
  for (int i = -1; i <= 1; ++i) {
    cairo_arc(cr, i * 1.8, 0, 0.45, 0, 2 * kPi);
    setColour(cr, kInk.withAlpha(0.7));
    cairo_fill(cr);
  }
  cairo_restore(cr);
  // Body.
  canBodyPath(cr);
  items::fillCylinder(cr, -11, 11, look.body, 0.4, 0.3);
  cairo_new_path(cr);
  cairo_save(cr);
  canBodyPath(cr);
  cairo_clip(cr);
  // Two pressed rings round the body.
  for (const double y : {-2.0, 7.0}) {
    cairo_move_to(cr, -12, y);
    cairo_curve_to(cr, -10, y + 3, 10, y + 3, 12, y);
    outlinePath(cr, 1.6, (tier == 1 ? look.trim : look.body.darker(0.25)).withAlpha(0.9));
    cairo_move_to(cr, -12, y + 1.2);
    cairo_curve_to(cr, -10, y + 4.2, 10, y + 4.2, 12, y + 1.2);
    outlinePath(cr, 0.6, palette::kWhite.withAlpha(0.35));
  }
  cairo_restore(cr);
  // Top with its filling hole.
  ellipse(cr, 0, -8, 10, 3);
  setColour(cr, look.body.lighter(0.25));
  cairo_fill_preserve(cr);
  items::inkLine(cr, look.body, 0.9);
  // The filling hole sits off-centre, to the right on the top ellipse.
  ellipse(cr, 2.5, -8.2, 5.5, 1.7);
  setColour(cr, dark.darker(0.45));
  cairo_fill(cr);
  // The body outline is rebuilt and inked over the rings and top so the edge stays crisp.
  canBodyPath(cr);
  items::inkLine(cr, look.body, 1.2);
  // Only tier 2 gets the gem, on the body's front at (0, 2.6).
  if (look.gem) {
    cairo_arc(cr, 0, 2.6, 2.6, 0, 2 * kPi);
    fillBall(cr, 0, 2.6, 2.6, palette::kGlassDeep, 0.5, 0.2);
    items::inkLine(cr, palette::kHoney.darker(0.3), 0.9);
    items::twinkle(cr, -0.9, 1.7, 1.4, palette::kWhite);
  }
  // Gloss down the lit side.
  cairo_move_to(cr, -6.5, -4);
  cairo_line_to(cr, -7.2, 10);
  outlinePath(cr, 1.3, palette::kWhite.withAlpha(0.35));
}

void paintWateringCan(cairo_t* cr, int tier, bool pouring) {
  // Upright: the can is centred at (25, 25) and shrunk to 0.97.
  if (!pouring) {
    cairo_save(cr);
    cairo_translate(cr, 25, 25);
    cairo_scale(cr, 0.97, 0.97);
    paintCan(cr, tier);
    cairo_restore(cr);
    return;
  }
  // Pouring: the can is tilted -0.75 rad about (27, 23) at 0.92 scale.
  const double angle = -0.75;
  const double cx = 27;
  const double cy = 23;
  const double scale = 0.92;
  // Maps a can-coordinate point into the cell the same way as the translate, scale and rotate
  // below, so drawing done outside the can lines up with parts of it.
  const auto at = [&](double x, double y) {
    return std::pair{cx + scale * (x * std::cos(angle) - y * std::sin(angle)),
                     cy + scale * (x * std::sin(angle) + y * std::cos(angle))};
  };
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, scale, scale);
  cairo_rotate(cr, angle);
  paintCan(cr, tier);
  cairo_restore(cr);
  // A shower of thin streams from the rose.
  const auto [roseX, roseY] = at(-21.5, -12.5);
  // This rng is drawn on only by the droplets below.
  Rng rng("watering" + std::to_string(tier));
  const Rgba water = palette::kSkyDeep;
  // Five streams, i = 0..4, give offsets of -2.6 to 2.6. They start side by side across the rose
  // and fan wider as they curve down-left to end at y = 44.
  for (int i = 0; i < 5; ++i) {
    const double spread = (i - 2) * 1.3;
    cairo_move_to(cr, roseX + spread * 0.6, roseY + spread * 0.6);
    cairo_curve_to(cr, roseX - 2.5 + spread, roseY + 4, roseX - 3.5 + spread * 1.5, roseY + 8,
                   roseX - 4 + spread * 2.2, 44);
    cairo_set_line_width(cr, 1.3);
    setColour(cr, water.withAlpha(0.85));
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 0.5);
    setColour(cr, palette::kWhite.withAlpha(0.8));
    cairo_stroke(cr);
  }
  // Seven drops fall between roseY + 4 and y = 44. Each t both lowers a drop and moves it further
  // left, on top of a random -5 to 4 sideways.
  for (int i = 0; i < 7; ++i) {
    const double t = rng.uniform();
    const double x = roseX - 1.5 - t * 4 + rng.range(-5, 4);
    const double y = roseY + 4 + t * (40 - roseY);
    ellipse(cr, x, y, 0.9, 1.4);
    setColour(cr, water.lighter(0.4));
    cairo_fill_preserve(cr);
    outlinePath(cr, 0.4, water.darker(0.2));
  }
}

// ---------------------------------------------------------------------------------------
// Pruning shears: rows are dull, sharp and golden shears; column 0 open, column 1 snipping.

struct ShearsLook {
  Rgba blade;
  Rgba grip;
  // Opacity of the white highlight along the honed edge.
  double shine;
  // Only the default grade sets this, adding rust spots to the blades.
  bool rust;
};

// Tier 1 is steel with berry grips and tier 2 gold with plum grips; the default (tier 0 and any
// other value) is dull dark steel with wooden grips and rust.
ShearsLook shearsLook(int tier) {
  switch (tier) {
    case 1: return {palette::kStone.lighter(0.35), palette::kBerry, 0.75, false};
    case 2: return {palette::kHoney, palette::kPlum, 0.85, false};
    default: return {palette::kStoneDark.lighter(0.1), palette::kWoodDark, 0.3, true};
  }
}

// One half of the shears along +x: a blade forward of the pivot and a grip behind it.
// `upper` selects the cutting blade (above the axis) with its grip below, or the hooked
// anvil blade (below) with its grip above.
void shearsHalf(cairo_t* cr, const ShearsLook& look, bool upper, Rng& rng) {
  // side is -1 for the upper half, and every grip y is multiplied by -side. The upper blade's grip
  // therefore lands below the axis (positive y) and the lower's above it, crossing at the pivot.
  const double side = upper ? -1 : 1;
  // Grip behind the pivot.
  cairo_move_to(cr, -2, -side * 0.8);
  cairo_curve_to(cr, -8, -side * 1.5, -14, -side * 4.5, -22, -side * 5.2);
  cairo_curve_to(cr, -23.5, -side * 5.3, -23.8, -side * 2.2, -22, -side * 2);
  cairo_curve_to(cr, -14, -side * 1.2, -8, side * 1.5, -2, side * 2.2);
  cairo_close_path(cr);
  // The metal shank of the grip is shaded over a fixed -6 to 6 band rather than the path's own
  // extent.
  const Rgba metal = look.blade.darker(0.1);
  fillVertical(cr, -6, 6, metal.lighter(0.2), metal.darker(0.2));
  items::inkLine(cr, metal, 1.0);
  // The coloured grip sleeve.
  cairo_move_to(cr, -9, -side * 2.2);
  cairo_curve_to(cr, -14, -side * 4.6, -18, -side * 5.6, -22.3, -side * 5.6);
  cairo_curve_to(cr, -24.3, -side * 5.6, -24.4, -side * 1.6, -22, -side * 1.4);
  cairo_curve_to(cr, -17, -side * 1.2, -13, -side * 0.2, -9, side * 0.6);
  cairo_close_path(cr);
  fillVertical(cr, -6, 6, look.grip.lighter(0.3), look.grip.darker(0.2));
  items::inkLine(cr, look.grip, 1.0);
  // Grip ridges.
  for (int i = 0; i < 3; ++i) {
    const double x = -12.5 - i * 3.3;
    cairo_move_to(cr, x, -side * (3.6 + i * 0.5));
    cairo_line_to(cr, x - 0.4, -side * (1.2 - i * 0.1));
    outlinePath(cr, 0.6, look.grip.darker(0.35).withAlpha(0.7));
  }
  // Blade.
  if (upper) {
    cairo_move_to(cr, -2.5, -2.6);
    cairo_curve_to(cr, 4, -4.6, 11, -3.6, 16.5, 0.6);
    cairo_curve_to(cr, 11, 0.2, 5, 0.7, -2.5, 1.6);
    cairo_close_path(cr);
  } else {
    cairo_move_to(cr, -2.5, -1.2);
    cairo_curve_to(cr, 4, -0.6, 9, -1.2, 13, -0.3);
    cairo_curve_to(cr, 13.5, 2.2, 11, 4.2, 6, 4.4);
    cairo_curve_to(cr, 2, 4.5, 0, 3.8, -2.5, 3.4);
    cairo_close_path(cr);
  }
  fillVertical(cr, -4.6, 4.6, look.blade.lighter(0.45), look.blade.darker(0.25));
  items::inkLine(cr, look.blade, 1.0);
  // Honed edge catching the light.
  if (upper) {
    cairo_move_to(cr, 0, 0.9);
    cairo_curve_to(cr, 5, 0.4, 11, 0.1, 15.5, 0.5);
  } else {
    cairo_move_to(cr, 0, -0.4);
    cairo_curve_to(cr, 5, -0.1, 9, -0.6, 12.4, -0.1);
  }
  outlinePath(cr, 0.8, palette::kWhite.withAlpha(look.shine));
  // Rust adds four spots, three rng draws each, on the blade's own side of the axis.
  if (look.rust) {
    for (int i = 0; i < 4; ++i) {
      cairo_arc(cr, rng.range(2, 11), upper ? rng.range(-2.8, -0.5) : rng.range(0.5, 3),
                rng.range(0.5, 0.9), 0, 2 * kPi);
      setColour(cr, palette::kClayDark.withAlpha(0.6));
      cairo_fill(cr);
    }
  }
}

void paintShearsAt(cairo_t* cr, int tier, bool open, double x, double y, double angle) {
  const ShearsLook look = shearsLook(tier);
  // Seeded from the tier alone, so the rust spots land the same on the open and the snipping
  // frames.
  Rng rng("shears" + std::to_string(tier));
  // The shears are drawn round the pivot at (x, y), turned by angle. An open pair swings each half
  // 0.3 rad off the axis, 0.6 in all.
  const double spread = open ? 0.3 : 0.0;
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  // Spring between the grips.
  cairo_move_to(cr, -4, 0);
  for (int i = 0; i < 5; ++i) {
    const double gap = open ? 1.2 + i * 0.9 : 0.9;
    cairo_line_to(cr, -5 - i * 1.2, (i % 2 == 0 ? -gap : gap));
  }
  outlinePath(cr, 0.9, palette::kStoneDark);
  // The lower half is drawn before the upper, so the cutting blade lies on top. Each half gets its
  // own save/restore so the opening turns do not add up.
  cairo_save(cr);
  cairo_rotate(cr, spread);
  shearsHalf(cr, look, false, rng);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_rotate(cr, -spread);
  shearsHalf(cr, look, true, rng);
  cairo_restore(cr);
  // Pivot bolt.
  cairo_arc(cr, 0, 0, 2.1, 0, 2 * kPi);
  fillBall(cr, 0, 0, 2.1, look.blade.darker(0.1));
  items::inkLine(cr, look.blade, 0.8);
  cairo_arc(cr, 0, 0, 0.7, 0, 2 * kPi);
  setColour(cr, look.blade.darker(0.5));
  cairo_fill(cr);
  cairo_restore(cr);
  // The gold sparkle is placed in cell coordinates after the restore, so it stays up-left of the
  // pivot whatever the angle.
  if (tier == 2) {
    items::twinkle(cr, x - 8, y - 11, 2.6, palette::kHoney);
  }
}

void paintShears(cairo_t* cr, int tier, bool open) {
  // The pivot sits at the cell centre, turned -0.75π (-135°). That sends the blades, which are
  // drawn along +x, up-left and the grips down-right.
  paintShearsAt(cr, tier, open, 22.5, 22.5, -kPi * 0.75);
}

// ---------------------------------------------------------------------------------------
// Butterfly net: rows are crude, large and golden; column 1 is the swing. Drawn in cell
// coordinates: the handle runs up-left from the pointer point (27, 35) to the hoop, and
// the mesh bag hangs down on the far side of the hoop, clear of the handle.

struct NetLook {
  // The crude net's hoop is smaller, 8.5 against 10.5.
  double hoop;  // radius
  Rgba rim;
  Rgba stick;
  Rgba mesh;
  double meshAlpha;
  // The crude net's mesh is coarser, 2.8.
  double weave;  // mesh spacing
  // Crude net only: a curved stick with knots and twine instead of a straight handle with wrap and
  // ferrule, and thicker rim and mesh lines.
  bool twig;
};

// Tier 1 is the large net and tier 2 the golden one; the default (tier 0 and any other value) is
// the crude twig net.
NetLook netLook(int tier) {
  switch (tier) {
    case 1: return {10.5, palette::kStoneDark, palette::kWood, palette::kWhite, 0.9, 2.0, false};
    case 2:
      return {10.5, palette::kHoney, palette::kWoodDark, palette::kGlassLight, 0.75, 1.9, false};
    default:
      return {8.5,
              palette::kWoodDark,
              mix(palette::kWoodDark, palette::kMoss, 0.3),
              palette::kCreamDark.darker(0.25),
              1.0,
              2.8,
              true};
  }
}

void paintNetShape(cairo_t* cr, int tier) {
  const NetLook look = netLook(tier);
  const double r = look.hoop;
  // Handle from its end through the pointer point to the hoop's foot.
  const double px = 27;
  const double py = 35;
  const double dx = -0.55;
  const double dy = -0.835;  // up-left, unit length
  const double footX = px + dx * 13;
  const double footY = py + dy * 13;
  const double endX = px - dx * 11;
  const double endY = py - dy * 11;
  // The hoop centre lies 0.92 r further on; for r = 10.5 it is about (14.5, 16.1).
  const double cx = footX + dx * r * 0.92;
  const double cy = footY + dy * r * 0.92;
  // The handle direction is about -2.15 rad, and the hoop ellipse is turned to match it.
  const double tilt = std::atan2(dy, dx);
  // The hoop is seen a little from the side: an ellipse stretched along the handle.
  const auto ring = [&](double a) {
    return std::pair{
        cx + r * std::cos(a) * std::cos(tilt) - r * 0.85 * std::sin(a) * std::sin(tilt),
        cy + r * std::cos(a) * std::sin(tilt) + r * 0.85 * std::sin(a) * std::cos(tilt)};
  };
  // Builds the same ellipse as ring as a cairo path by transforming a unit circle.
  // cairo_new_sub_path keeps it from joining any current point, and the path survives the restore.
  const auto ringPath = [&] {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, tilt);
    cairo_scale(cr, r, r * 0.85);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
  };
  // Mesh bag: hangs from the ring between its leftmost and lowest points, down to a tip.
  double lx = cx;
  double ly = cy;
  double bx = cx;
  double by = cy;
  for (int i = 0; i < 96; ++i) {
    const auto [x, y] = ring(i * 2 * kPi / 96);
    if (x < lx) {
      lx = x;
      ly = y;
    }
    if (y > by) {
      bx = x;
      by = y;
    }
  }
  // The bag tip sits half a radius left of the centre and 2.35 r below it, capped at y = 43 to
  // stay in the cell. For r = 10.5 it comes to about 40.8, below the cap.
  const double tipX = cx - r * 0.5;
  const double tipY = std::min(43.0, cy + r * 2.35);
  const auto bagPath = [&] {
    cairo_move_to(cr, lx, ly);
    cairo_curve_to(cr, lx - 1.5, ly + r * 0.9, tipX - r * 0.55, tipY - 1, tipX, tipY);
    cairo_curve_to(cr, tipX + r * 0.5, tipY + 0.5, bx + 1.5, by + r * 0.6, bx, by);
    cairo_close_path(cr);
  };
  // Mesh lines are grey on the large net, white on the golden one, and a darkened mesh colour on
  // the crude one.
  const Rgba meshLine = tier == 1   ? palette::kStoneDark
                        : tier == 2 ? palette::kWhite
                                    : look.mesh.darker(0.35);
  // Strokes two families of diagonal lines over a fixed window round the hoop centre at the weave
  // spacing, 40 pairs each way for a weave of 2.0. The caller clips them to the area that should
  // show mesh.
  const auto meshLines = [&](double alpha) {
    cairo_set_line_width(cr, look.twig ? 0.75 : 0.55);
    setColour(cr, meshLine.withAlpha(alpha));
    for (double d = -40; d < 40; d += look.weave) {
      cairo_move_to(cr, cx + d - 20, cy - 20);
      cairo_line_to(cr, cx + d + 20, cy + 30);
      cairo_move_to(cr, cx + d + 20, cy - 20);
      cairo_line_to(cr, cx + d - 20, cy + 30);
    }
    cairo_stroke(cr);
  };
  // Inside of the hoop: the far wall of the bag seen through the opening.
  cairo_save(cr);
  ringPath();
  cairo_clip(cr);
  ringPath();
  setColour(cr, look.mesh.darker(0.3).withAlpha(tier == 2 ? 0.18 : 0.28));
  cairo_fill(cr);
  meshLines(look.meshAlpha * 0.45);
  cairo_restore(cr);
  // The bag.
  cairo_save(cr);
  bagPath();
  // The bag path serves both this gradient fill and the clip that follows, which keeps the
  // full-strength mesh inside the bag.
  fillVertical(cr, cy, tipY, look.mesh.withAlpha(tier == 2 ? 0.35 : 0.55),
               look.mesh.darker(0.3).withAlpha(tier == 2 ? 0.45 : 0.75));
  cairo_clip(cr);
  meshLines(look.meshAlpha);
  cairo_restore(cr);
  // The clip used up the bag path, so it is rebuilt here for the outline.
  bagPath();
  outlinePath(cr, 0.8, meshLine.darker(0.35).withAlpha(0.8));
  // Folds in the bag.
  cairo_move_to(cr, (lx + bx) / 2 - 1, (ly + by) / 2 + 2);
  cairo_curve_to(cr, tipX - 1, tipY - 6, tipX + 1, tipY - 3, tipX + 0.5, tipY - 0.5);
  outlinePath(cr, 0.6, meshLine.darker(0.4).withAlpha(0.45));
  // Handle.
  cairo_move_to(cr, footX, footY);
  if (look.twig) {
    cairo_curve_to(cr, footX + 3, footY + 6, endX - 4, endY - 6, endX, endY);
  } else {
    cairo_line_to(cr, endX, endY);
  }
  // A wide dark stroke, then a narrower one in the stick colour, give the handle an outline. A
  // thin light line offset 0.6 to the left is its highlight.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 3.4);
  setColour(cr, mix(look.stick, kInk, 0.65));
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 2.0);
  setColour(cr, look.stick);
  cairo_stroke(cr);
  cairo_move_to(cr, footX - 0.6, footY + 0.3);
  cairo_line_to(cr, endX - 0.6, endY + 0.3);
  outlinePath(cr, 0.6, look.stick.lighter(0.45).withAlpha(0.8));
  if (look.twig) {  // knots on the stick
    // Two knots, at 35% and 75% of the way from foot to end.
    for (const double t : {0.35, 0.75}) {
      cairo_arc(cr, footX + (endX - footX) * t + 1, footY + (endY - footY) * t, 1.1, 0, 2 * kPi);
      setColour(cr, look.stick.darker(0.35));
      cairo_fill(cr);
    }
  } else {  // grip wrap at the end and a ferrule at the hoop
    const Rgba wrap = tier == 2 ? palette::kPlum : palette::kSkyDeep;
    // The grip wrap runs from 2 past the pointer point out to the end, so the hand holds the wrap.
    cairo_move_to(cr, px - dx * 2, py - dy * 2);
    cairo_line_to(cr, endX, endY);
    cairo_set_line_width(cr, 3.6);
    setColour(cr, mix(wrap, kInk, 0.5));
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 2.4);
    setColour(cr, wrap.lighter(0.1));
    cairo_stroke(cr);
    const Rgba ferrule = tier == 2 ? palette::kHoney : palette::kStone;
    cairo_move_to(cr, footX, footY);
    // The ferrule runs 3.5 from the foot back toward the hand.
    cairo_line_to(cr, footX - dx * 3.5, footY - dy * 3.5);
    cairo_set_line_width(cr, 3.8);
    setColour(cr, mix(ferrule, kInk, 0.5));
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 2.6);
    setColour(cr, ferrule.lighter(0.2));
    cairo_stroke(cr);
  }
  // Hoop rim.
  ringPath();
  cairo_set_line_width(cr, look.twig ? 2.6 : 2.3);
  setColour(cr, mix(look.rim, kInk, 0.6));
  cairo_stroke(cr);
  ringPath();
  cairo_set_line_width(cr, look.twig ? 1.5 : 1.3);
  setColour(cr, look.rim.lighter(0.2));
  cairo_stroke(cr);
  // The glint is drawn in the hoop's own frame, squashed to 0.8, and is brighter on the golden
  // net.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, tilt);
  cairo_scale(cr, 1, 0.8);
  items::glint(cr, 0, 0, r, kPi * 0.55, kPi * 0.95, 0.8, tier == 2 ? 0.95 : 0.55);
  cairo_restore(cr);
  if (look.twig) {  // twine binding the twig hoop to the stick
    for (int i = 0; i < 3; ++i) {
      // Twine wraps at 0.5, 1.7 and 2.9 from the foot, along the handle direction toward the hoop,
      // each a short cross stroke.
      const double t = 0.5 + i * 1.2;
      cairo_move_to(cr, footX + dx * t - 1.6, footY + dy * t + 1);
      cairo_line_to(cr, footX + dx * t + 1.6, footY + dy * t - 0.2);
      outlinePath(cr, 0.7, palette::kCreamDark);
    }
  }
  if (tier == 2) {  // the translucent mesh shimmers
    items::twinkle(cr, tipX + 1, tipY - 5, 2.2, palette::kGlassLight);
    items::twinkle(cr, cx + 2, cy - 2, 1.5, palette::kWhite);
  }
}

// The still frame draws the net as designed; the swing frame turns it about the hand.
void paintNet(cairo_t* cr, int tier, bool swinging) {
  if (!swinging) {
    paintNetShape(cr, tier);
    return;
  }
  // Swung forward about the hand, with speed arcs where the hoop has come from.
  const double swing = 0.5;
  const NetLook look = netLook(tier);
  // The arc radii are reach - 5, reach and reach + 5, where reach = 13 + the hoop radius, near the
  // hoop's distance from the hand. For a hoop of 10.5 that gives 18.5, 23.5 and 28.5.
  const double reach = 13 + look.hoop;
  // This is the same angle as the handle direction in paintNetShape. The arcs run from 0.15 before
  // it to 0.25 after, stopping short of the swung position at +0.5, so they trail behind the hoop.
  const double start = std::atan2(-0.835, -0.55);
  for (int i = 0; i < 3; ++i) {
    const double radius = reach - 5 + i * 5;
    cairo_new_path(cr);
    // Each arc starts a fresh path so it does not join the one before; the outer arcs are thinner
    // and fainter.
    cairo_arc(cr, 27, 35, radius, start - 0.15, start + swing - 0.25);
    outlinePath(cr, 1.5 - i * 0.35, palette::kWhite.withAlpha(0.7 - i * 0.18));
  }
  cairo_save(cr);
  items::rotateAbout(cr, 27, 35, swing);
  paintNetShape(cr, tier);
  cairo_restore(cr);
}

// ---------------------------------------------------------------------------------------
// Seed boxes, for the shop's fifth tool column.

void paintSeedBox(cairo_t* cr, int tier) {
  // The box is drawn round a local origin: the front face spans x = -22..22 and y = -6..14, with
  // the lid and packets rising above.
  Rng rng("seedbox" + std::to_string(tier));
  // Tier 0 is light wood and tier 1 green; any other tier takes the dark red-brown of tier 2.
  const Rgba wood = tier == 0   ? palette::kWoodLight
                    : tier == 1 ? mix(palette::kMoss, palette::kLeafLight, 0.25)
                                : mix(palette::kClayDark, palette::kWoodDark, 0.5);
  // Trim for the label holder and corner plates: honey on the top grade, stone otherwise.
  const Rgba trim = tier == 2 ? palette::kHoney : palette::kStone;
  // Lid, open behind the box (the better boxes have one).
  if (tier > 0) {
    // Only tiers 1 and 2 have the lid, drawn first so the box hides its lower edge.
    cairo_move_to(cr, -19, -11);
    cairo_line_to(cr, -15, -28);
    cairo_line_to(cr, 19, -28);
    cairo_line_to(cr, 21, -11);
    cairo_close_path(cr);
    fillVertical(cr, -28, -11, wood.lighter(0.1), wood.darker(0.2));
    items::inkLine(cr, wood);
    cairo_move_to(cr, -15, -13);
    cairo_line_to(cr, -12, -25.5);
    cairo_line_to(cr, 16, -25.5);
    cairo_line_to(cr, 17.5, -13);
    cairo_close_path(cr);
    setColour(cr, tier == 2 ? palette::kPlumLight : wood.darker(0.25));
    cairo_fill(cr);
  }
  // Inside and back wall.
  cairo_move_to(cr, -22, -6);
  cairo_line_to(cr, -18, -12);
  cairo_line_to(cr, 22, -12);
  cairo_line_to(cr, 22, -6);
  cairo_close_path(cr);
  setColour(cr, wood.darker(0.45));
  cairo_fill(cr);
  // Seed packets standing in the box.
  const std::array<Rgba, 5> packets = {palette::kCream, palette::kSky, palette::kCreamDark,
                                       palette::kLeafLight, palette::kClayLight};
  // Five packets on a 7.6 step, each tilted and raised by a random amount. The colour list is
  // rotated by the tier, so each grade starts at a different entry.
  for (int i = 0; i < 5; ++i) {
    const double x = -18 + i * 7.6;
    const double tilt = rng.range(-0.12, 0.12);
    cairo_save(cr);
    cairo_translate(cr, x + 3, -6);
    cairo_rotate(cr, tilt);
    roundedRect(cr, -3.2, -11 - rng.range(0, 2.5), 6.4, 12, 0.8);
    setColour(cr, packets[static_cast<std::size_t>((i + tier) % 5)]);
    cairo_fill_preserve(cr);
    items::inkLine(cr, palette::kCreamDark, 0.7);
    // A seed or flower printed on the packet.
    const Rgba dot = i % 2 == 0 ? palette::kBerry : palette::kHoney;
    cairo_arc(cr, 0, -7, 1.5, 0, 2 * kPi);
    setColour(cr, dot);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  // Front face.
  cairo_rectangle(cr, -22, -6, 44, 20);
  // The basic box shows planks clipped to the front face; the clip uses up the path, so the
  // rectangle is rebuilt for the outline.
  if (tier == 0) {
    cairo_save(cr);
    cairo_clip(cr);
    woodPlanks(cr, -22, -6, 44, 20, 6.7, true, rng);
    cairo_restore(cr);
    cairo_rectangle(cr, -22, -6, 44, 20);
  } else {
    fillVertical(cr, -6, 14, wood.lighter(0.2), wood.darker(0.2));
  }
  items::inkLine(cr, wood, 1.2);
  // Top edge catching the light.
  cairo_move_to(cr, -21.5, -5.3);
  cairo_line_to(cr, 21.5, -5.3);
  outlinePath(cr, 1.0, palette::kWhite.withAlpha(0.4));
  // Tier 0 gets a hand hole; the other tiers get a label card and corner plates.
  if (tier == 0) {  // a hand hole cut in the front plank
    roundedRect(cr, -6, 0, 12, 4, 2);
    setColour(cr, wood.darker(0.6));
    cairo_fill(cr);
    cairo_move_to(cr, -4, 4.6);
    cairo_line_to(cr, 4, 4.6);
    outlinePath(cr, 0.8, palette::kWhite.withAlpha(0.35));
  } else {
    // Label card in a holder, corner plates.
    roundedRect(cr, -8, -1, 16, 9, 1.2);
    setColour(cr, trim.darker(0.1));
    cairo_fill(cr);
    roundedRect(cr, -6.5, 0.2, 13, 6.6, 0.8);
    setColour(cr, palette::kCream);
    cairo_fill(cr);
    for (int line = 0; line < 2; ++line) {
      cairo_move_to(cr, -4.5, 2.2 + line * 2.4);
      cairo_line_to(cr, 4.5 - line * 2, 2.2 + line * 2.4);
      outlinePath(cr, 0.7, kInk.withAlpha(0.45));
    }
    // Four 5 x 5 plates sit at the corners of the 44 x 20 front face.
    for (const double x : {-22.0, 17.0}) {
      for (const double y : {-6.0, 9.0}) {
        roundedRect(cr, x, y, 5, 5, 1);
        fillVertical(cr, y, y + 5, trim.lighter(0.35), trim.darker(0.2));
        items::inkLine(cr, trim, 0.7);
      }
    }
  }
  if (tier == 2) {
    items::twinkle(cr, 15, -24, 2.8, palette::kHoney);
    items::twinkle(cr, -17, -2, 2.0, palette::kWhite);
  }
}

// ---------------------------------------------------------------------------------------

void paintToolSheet(Canvas& canvas, const std::function<void(cairo_t*, int, bool)>& paint) {
  // Each sheet is three rows of grades by two columns. frame / 2 is the tier and an odd frame is
  // the in-use pose; frame 3, for example, is tier 1 in use.
  canvas.eachFrame([&](int frame) {
    const int tier = frame / 2;
    const bool inUse = frame % 2 == 1;
    withShadow(canvas.cr(), canvas.spec().frameWidth(), canvas.spec().frameHeight(),
                      [&](cairo_t* cr) { paint(cr, tier, inUse); });
  });
}

void paintToolsGrid(Canvas& canvas) {
  // The shop grid is three rows of grades by five tool kinds; frame 7, for example, gives tier 1
  // and kind 2, the shears.
  canvas.eachFrame([&](int frame) {
    const int tier = frame / 5;
    const int kind = frame % 5;
    withShadow(
        canvas.cr(), canvas.spec().frameWidth(), canvas.spec().frameHeight(),
        [&](cairo_t* cr) {
          // Centred over the shop's shadow, which sits right of the cell's middle.
          cairo_translate(cr, 42, 31);
          switch (kind) {
            case 0:
              // Each tool is scaled up from its design box and shifted back by about the box's
              // centre, so the drawing lands on (42, 31). The offsets differ per tool because each
              // tool sits differently in its box.
              cairo_scale(cr, 1.25, 1.25);
              cairo_translate(cr, -22, -23);
              paintSoilBag(cr, tier, false);
              break;
            case 1:
              cairo_scale(cr, 1.2, 1.2);
              cairo_translate(cr, -23, -23);
              paintWateringCan(cr, tier, false);
              break;
            case 2:
              cairo_scale(cr, 1.25, 1.25);
              cairo_translate(cr, -22.5, -22.5);
              // The shop shows the shears open.
              paintShears(cr, tier, true);
              break;
            case 3:
              cairo_scale(cr, 1.2, 1.2);
              cairo_translate(cr, -21, -23);
              paintNet(cr, tier, false);
              break;
            default:
              // The seed box already draws round its own centre, so it only moves down 6 and keeps
              // its scale.
              cairo_translate(cr, 0, 6);
              paintSeedBox(cr, tier);
              break;
          }
        },
        2, 2.5, 2, 0.3);
  });
}

// The four hand-tool sheets all use paintToolSheet, differing only in the painter and, for the
// net, the cell size.
const RegisterPainters kRegistered{
    {{"soilbag_grid.png", 2 * kToolCell, 3 * kToolCell, Layout::grid(2, 3)},
     [](Canvas& canvas) { paintToolSheet(canvas, paintSoilBag); }},
    {{"waterbucket_grid.png", 2 * kToolCell, 3 * kToolCell, Layout::grid(2, 3)},
     [](Canvas& canvas) { paintToolSheet(canvas, paintWateringCan); }},
    {{"scissors.png", 2 * kToolCell, 3 * kToolCell, Layout::grid(2, 3)},
     [](Canvas& canvas) {
       // paintToolSheet passes true for the in-use column, and the shears are then painted closed.
       // Column 0 is therefore open and column 1 snipping.
       paintToolSheet(
           canvas, [](cairo_t* cr, int tier, bool snipping) { paintShears(cr, tier, !snipping); });
     }},
    {{"net.png", 2 * kNetCell, 3 * kNetCell, Layout::grid(2, 3)},
     [](Canvas& canvas) { paintToolSheet(canvas, paintNet); }},
    {{"Tools_Grid.png", 5 * 80, 3 * 62, Layout::grid(5, 3)}, paintToolsGrid},
};

}  // namespace
}  // namespace greenmoot::artgen
