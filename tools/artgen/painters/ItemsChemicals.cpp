// The nine chemicals of the shop and the chemical tray, two frames each: the bottle at
// rest, and the bottle in use (tipped and pouring, spraying or puffing vapour) while the
// player applies it. Every chemical has its own bottle shape and colour so the tray reads
// at a glance; the Insta-Grow Formula is the blue flask the tutorial asks for.
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "ArtKit.h"
#include "ItemsKit.h"
#include "Registry.h"

namespace greenmoot::artgen {
namespace {

using items::kPi;
using palette::kInk;

// Each frame is a 70 × 70 px cell; the sheet holds 2 × 9 of them, two per chemical.
constexpr int kCell = 70;
// The upright bottle's base centre: the middle of the cell, 11 px above its bottom edge.
constexpr double kBaseX = 35;  // the bottle's base centre in its cell
constexpr double kBaseY = 59;

// What comes out of a bottle while it is applied.
enum class Flow { Liquid, Drops, Granules, Mist, Vapour, Fuse };

// How one chemical's frames are drawn. The painter draws the bottle with its base centre
// at the origin, standing up (towards −y); `level` is the liquid line in cell coordinates.
struct Chemical {
  // Draws the bottle around its base centre. level is a y in cell coordinates, not bottle ones.
  // applying selects the in-use pose for painters that have one.
  std::function<void(cairo_t*, double level, bool applying)> paint;
  // Matches each painter's topmost point; for example plant food's cap top is at −42 and the
  // insta-grow cork top at −45. Half of this is the pivot used when tipping.
  double height;     // from base to the top of the cap
  // Zero for painters that ignore level. Insta-grow's 17 puts its liquid line at y 59 − 17 = 42 in
  // the cell.
  double restLevel;  // liquid line at rest, up from the base
  double tilt;       // radians, while applied (negative tips the mouth to the left)
  // Where the flow starts, before rotation; paintChemicals turns it into a cell position.
  double mouthX;     // where the flow leaves the bottle, in bottle coordinates
  double mouthY;
  Flow flow;
  Rgba colour;  // of the flow
};

// Clips to everything below `level`, measured in cell coordinates whatever the transform.
void clipBelow(cairo_t* cr, double level) {
  // The rectangle is built under the identity matrix, so its top edge stays a horizontal line at
  // level however the bottle is turned. The restore brings back the bottle's transform but keeps
  // the path, because the path is not part of the saved state. The clip then narrows the current
  // clip until the caller restores.
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_rectangle(cr, -10, level, kCell + 20, kCell + 20);
  cairo_restore(cr);
  cairo_clip(cr);
}

// A glass vessel: pale glass, the liquid below `level`, bubbles, gloss and outline.
void glassVessel(cairo_t* cr, const std::function<void()>& path, double left, double right,
                 double top, double level, const Rgba& liquid, Rng& rng, int bubbles = 4) {
  // Each fill, clip and outline needs its own copy of the shape, so path is replayed five times.
  // The liquid stage runs inside one save/restore under two clips: the vessel, and everything
  // below level. Those clips also hide any bubbles that land above the liquid.
  path();
  setColour(cr, palette::kGlassLight.withAlpha(0.45));
  cairo_fill(cr);
  cairo_save(cr);
  path();
  cairo_clip(cr);
  clipBelow(cr, level);
  // A box 5 px wider than the vessel on each side, from top − 5 down to +5; the clips cut it down
  // to the liquid.
  cairo_rectangle(cr, left - 5, top - 5, right - left + 10, -top + 10);
  items::fillCylinder(cr, left, right, liquid, 0.3, 0.3);
  cairo_new_path(cr);
  // The meniscus: a light line along the surface.
  cairo_save(cr);
  cairo_identity_matrix(cr);
  // Also built under the identity matrix: a 1.2 px band just below the level, still inside both
  // clips.
  cairo_rectangle(cr, -10, level, kCell + 20, 1.2);
  setColour(cr, liquid.lighter(0.55).withAlpha(0.9));
  cairo_fill(cr);
  cairo_restore(cr);
  for (int i = 0; i < bubbles; ++i) {
    // Bubbles land in the lower 60% of the vessel's height. Each painter seeds rng with a fixed
    // name, so the rest frame and the applying frame get the same bubbles; how many show depends
    // on where the level lies.
    const double x = rng.range(left + 3, right - 3);
    const double y = rng.range(top * 0.6, -3);
    const double r = rng.range(0.7, 1.6);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    setColour(cr, liquid.lighter(0.6).withAlpha(0.8));
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  // Glass gloss: a long streak on the lit side and a short one opposite.
  cairo_save(cr);
  path();
  cairo_clip(cr);
  const double w = right - left;
  // The lit-side streak sits about a fifth of the way in and runs from 80% of the height down to 4
  // px above the base. Its width scales with the vessel's width.
  cairo_move_to(cr, left + w * 0.22, top * 0.8);
  cairo_line_to(cr, left + w * 0.2, -4);
  outlinePath(cr, w * 0.09, palette::kWhite.withAlpha(0.55));
  cairo_move_to(cr, right - w * 0.16, top * 0.45);
  cairo_line_to(cr, right - w * 0.17, -6);
  outlinePath(cr, w * 0.04, palette::kWhite.withAlpha(0.3));
  cairo_restore(cr);
  path();
  // The outline goes last, over the liquid and gloss, in the liquid's colour mixed 75% towards
  // ink.
  outlinePath(cr, 1.3, mix(liquid, kInk, 0.75));
}

void cork(cairo_t* cr, double x, double y, double w, double h) {
  roundedRect(cr, x, y, w, h, 1.2);
  fillVertical(cr, y, y + h, palette::kWoodLight.lighter(0.15), palette::kWood);
  items::inkLine(cr, palette::kWood, 1.0);
  for (int i = 0; i < 3; ++i) {
    // Three pores at a quarter, half and three quarters of the width; the middle one sits lower.
    cairo_arc(cr, x + w * (0.25 + 0.25 * i), y + h * (0.35 + 0.2 * (i % 2)), 0.5, 0, 2 * kPi);
    setColour(cr, palette::kWoodDark.withAlpha(0.6));
    cairo_fill(cr);
  }
}

void label(cairo_t* cr, double x, double y, double w, double h, const Rgba& paper) {
  roundedRect(cr, x, y, w, h, 1.5);
  fillVertical(cr, y, y + h, paper.lighter(0.3), paper.darker(0.06));
  items::inkLine(cr, paper, 0.8);
}

// --- 27 Plant Food: a sturdy green jug of granules with a sprout on its label.
void plantFood(cairo_t* cr, double, bool) {
  const Rgba jug = palette::kLeaf;
  const auto body = [&] {
    cairo_move_to(cr, -13, -3);
    cairo_line_to(cr, -13, -24);
    cairo_curve_to(cr, -13, -29, -10, -31, -6, -33);
    cairo_line_to(cr, -6, -37);
    cairo_line_to(cr, 3, -37);
    cairo_line_to(cr, 3, -33);
    cairo_curve_to(cr, 8, -32, 13, -29, 13, -24);
    cairo_line_to(cr, 13, -3);
    cairo_curve_to(cr, 13, 0, 11, 0.5, 9, 0.5);
    cairo_line_to(cr, -9, 0.5);
    cairo_curve_to(cr, -11, 0.5, -13, 0, -13, -3);
    cairo_close_path(cr);
  };
  // Handle loop on the shoulder, right side.
  cairo_move_to(cr, 4, -32);
  cairo_curve_to(cr, 14, -36, 19, -28, 12.5, -19);
  cairo_set_line_width(cr, 4.2);
  setColour(cr, mix(jug, kInk, 0.6));
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 2.6);
  setColour(cr, jug.lighter(0.1));
  cairo_stroke(cr);
  body();
  items::fillCylinder(cr, -13, 13, jug, 0.35, 0.3);
  items::inkLine(cr, jug, 1.3);
  // Moulded ridge round the shoulder.
  cairo_move_to(cr, -12.5, -24);
  cairo_curve_to(cr, -6, -22.5, 6, -22.5, 12.5, -24);
  outlinePath(cr, 0.8, jug.darker(0.35));
  // Cap.
  roundedRect(cr, -7.5, -42, 11.5, 6, 1.5);
  fillVertical(cr, -42, -36, palette::kHoney.lighter(0.3), palette::kHoney.darker(0.15));
  items::inkLine(cr, palette::kHoney, 1.0);
  for (int i = 0; i < 4; ++i) {
    cairo_move_to(cr, -5.5 + i * 2.6, -41);
    cairo_line_to(cr, -5.5 + i * 2.6, -37);
    outlinePath(cr, 0.6, palette::kHoney.darker(0.35));
  }
  // Label: a sprout over a little heap of granules.
  label(cr, -10, -20, 20, 15, palette::kCream);
  cairo_move_to(cr, 0, -8.5);
  cairo_curve_to(cr, 0, -11, 0.5, -13, 0, -14.5);
  outlinePath(cr, 1.0, palette::kLeafDark);
  leafPath(cr, 0, -13, 6, 4, -kPi * 0.85);
  fillVertical(cr, -17, -12, palette::kLeafLight, palette::kLeaf);
  outlinePath(cr, 0.6, palette::kLeafDark);
  leafPath(cr, 0, -14, 6.5, 4, -kPi * 0.15);
  fillVertical(cr, -18, -12, palette::kLeafLight, palette::kLeaf);
  outlinePath(cr, 0.6, palette::kLeafDark);
  // Five granules alternating sky and light green, every other one 0.6 px lower.
  for (int i = 0; i < 5; ++i) {
    cairo_arc(cr, -4 + i * 2, -7.5 + (i % 2) * 0.6, 1.0, 0, 2 * kPi);
    setColour(cr, i % 2 == 0 ? palette::kSky : palette::kLeafLight);
    cairo_fill(cr);
  }
  // Gloss.
  cairo_move_to(cr, -9.5, -25);
  cairo_line_to(cr, -9.5, -4);
  outlinePath(cr, 1.6, palette::kWhite.withAlpha(0.3));
}

// --- 28 Vitamins: a small orange squeeze bottle with a white dropper nozzle.
void vitamins(cairo_t* cr, double level, bool) {
  Rng rng("vitamins");
  const Rgba liquid = mix(palette::kHoney, palette::kClay, 0.45);
  const auto body = [&] {
    cairo_move_to(cr, -10, -3);
    cairo_line_to(cr, -10, -20);
    cairo_curve_to(cr, -10, -26, -6, -27, -4.5, -27);
    cairo_line_to(cr, 4.5, -27);
    cairo_curve_to(cr, 6, -27, 10, -26, 10, -20);
    cairo_line_to(cr, 10, -3);
    cairo_curve_to(cr, 10, 0, 8, 0.5, 6, 0.5);
    cairo_line_to(cr, -6, 0.5);
    cairo_curve_to(cr, -8, 0.5, -10, 0, -10, -3);
    cairo_close_path(cr);
  };
  // top −27 is the shoulder; the collar drawn next hides the neck.
  glassVessel(cr, body, -10, 10, -27, level, liquid, rng, 3);
  // Screw collar and the pointed nozzle.
  roundedRect(cr, -5.5, -31.5, 11, 5, 1);
  fillVertical(cr, -31.5, -26.5, palette::kCream, palette::kCreamDark);
  items::inkLine(cr, palette::kCreamDark, 0.9);
  cairo_move_to(cr, -4.5, -31.5);
  cairo_curve_to(cr, -3.5, -36, -1.5, -40, 0, -44);
  cairo_curve_to(cr, 1.5, -40, 3.5, -36, 4.5, -31.5);
  cairo_close_path(cr);
  items::fillCylinder(cr, -4.5, 4.5, palette::kWhite.darker(0.04), 0.2, 0.18);
  items::inkLine(cr, palette::kCreamDark, 0.9);
  // Label with a two-tone capsule.
  label(cr, -8, -19, 16, 12, palette::kWhite.darker(0.02));
  // A capsule rotated −0.5 rad about (0, −13). It is clipped to its own shape, filled clay, and
  // then its right half (x ≥ 0) is repainted honey. The outline is stroked after the clip is
  // lifted so its outer half shows.
  cairo_save(cr);
  cairo_translate(cr, 0, -13);
  cairo_rotate(cr, -0.5);
  roundedRect(cr, -5, -2.2, 10, 4.4, 2.2);
  cairo_clip_preserve(cr);
  setColour(cr, palette::kClay);
  cairo_fill(cr);
  cairo_rectangle(cr, 0, -3, 6, 6);
  setColour(cr, palette::kHoney.lighter(0.2));
  cairo_fill(cr);
  cairo_reset_clip(cr);
  roundedRect(cr, -5, -2.2, 10, 4.4, 2.2);
  items::inkLine(cr, palette::kClay, 0.7);
  cairo_restore(cr);
}

// --- 29 Insect Poison: a yellow trigger-spray bottle with a crossed-out bug.
void insectPoison(cairo_t* cr, double, bool applying) {
  // Ignores level; applying only pulls the trigger in.
  const Rgba bottle = palette::kHoney.lighter(0.1);
  const Rgba head = palette::kClay;
  const auto body = [&] {
    cairo_move_to(cr, -11, -3);
    cairo_line_to(cr, -11, -22);
    cairo_curve_to(cr, -11, -27, -7, -29, -4.5, -30);
    cairo_line_to(cr, 4.5, -30);
    cairo_curve_to(cr, 7, -29, 11, -27, 11, -22);
    cairo_line_to(cr, 11, -3);
    cairo_curve_to(cr, 11, 0, 9, 0.5, 7, 0.5);
    cairo_line_to(cr, -7, 0.5);
    cairo_curve_to(cr, -9, 0.5, -11, 0, -11, -3);
    cairo_close_path(cr);
  };
  body();
  items::fillCylinder(cr, -11, 11, bottle, 0.35, 0.28);
  items::inkLine(cr, bottle, 1.3);
  // Trigger head: collar, block, nozzle to the left and the trigger beneath it.
  roundedRect(cr, -5, -34, 10, 5, 1);
  fillVertical(cr, -34, -29, palette::kStone.lighter(0.3), palette::kStone);
  items::inkLine(cr, palette::kStone, 0.9);
  cairo_move_to(cr, -6, -34);
  cairo_line_to(cr, -6, -40);
  cairo_curve_to(cr, -6, -43, -3, -44, 0, -44);
  cairo_line_to(cr, 5, -44);
  cairo_curve_to(cr, 8, -44, 8, -41, 7, -38);
  cairo_line_to(cr, 5, -34);
  cairo_close_path(cr);
  fillVertical(cr, -44, -34, head.lighter(0.3), head.darker(0.15));
  items::inkLine(cr, head, 1.0);
  // The nozzle block sticks out to the left, with its dark orifice at (−13, −41), this chemical's
  // mouth in the table.
  roundedRect(cr, -13, -43, 8, 4, 1.2);
  fillVertical(cr, -43, -39, head.lighter(0.25), head.darker(0.1));
  items::inkLine(cr, head, 0.9);
  cairo_arc(cr, -13, -41, 0.8, 0, 2 * kPi);
  setColour(cr, kInk);
  cairo_fill(cr);
  // The trigger, pulled in while spraying.
  const double pull = applying ? 2.5 : 0;
  cairo_move_to(cr, -6.5 + pull, -39);
  cairo_curve_to(cr, -10 + pull, -37, -10.5 + pull, -34, -8.5 + pull, -31);
  cairo_line_to(cr, -6.5 + pull * 0.6, -32.5);
  cairo_curve_to(cr, -7.5 + pull * 0.8, -34.5, -7 + pull, -36.5, -5.5, -37.5);
  cairo_close_path(cr);
  fillVertical(cr, -39, -31, head.lighter(0.2), head.darker(0.2));
  items::inkLine(cr, head, 0.8);
  // Warning label: a bug in a red circle with a slash.
  label(cr, -9, -22, 18, 16, palette::kWhite.darker(0.02));
  cairo_save(cr);
  cairo_translate(cr, 0, -14);
  ellipse(cr, 0, 0.5, 2.4, 3.2);
  setColour(cr, kInk);
  cairo_fill(cr);
  cairo_arc(cr, 0, -3, 1.4, 0, 2 * kPi);
  cairo_fill(cr);
  // Three legs a side: side −1 and 1, leg −1, 0 and 1.
  for (int side = -1; side <= 1; side += 2) {
    for (int leg = -1; leg <= 1; ++leg) {
      cairo_move_to(cr, side * 1.8, leg * 1.6 + 0.5);
      cairo_line_to(cr, side * 4.2, leg * 2.2 + 0.9);
    }
  }
  outlinePath(cr, 0.7, kInk);
  cairo_arc(cr, 0, 0, 5.6, 0, 2 * kPi);
  outlinePath(cr, 1.3, palette::kBerry);
  cairo_move_to(cr, -4, -4);
  cairo_line_to(cr, 4, 4);
  outlinePath(cr, 1.3, palette::kBerry);
  cairo_restore(cr);
  // Gloss only above and below the label (−22 to −6), as two strokes on one path.
  cairo_move_to(cr, -8.5, -28);
  cairo_line_to(cr, -8.5, -24);
  cairo_move_to(cr, -8.5, -5);
  cairo_line_to(cr, -8.5, -3);
  outlinePath(cr, 1.6, palette::kWhite.withAlpha(0.4));
}

// --- 30 Bio-organic Plant Food: a round terracotta crock with a cork and a leaf tag.
void bioFood(cairo_t* cr, double, bool) {
  // An opaque crock: level and applying are ignored.
  const Rgba clay = palette::kClay;
  const auto body = [&] {
    cairo_move_to(cr, -9, -30);
    cairo_curve_to(cr, -10, -27, -15.5, -24, -15.5, -14);
    cairo_curve_to(cr, -15.5, -5, -11, 0.5, -7, 0.5);
    cairo_line_to(cr, 7, 0.5);
    cairo_curve_to(cr, 11, 0.5, 15.5, -5, 15.5, -14);
    cairo_curve_to(cr, 15.5, -24, 10, -27, 9, -30);
    cairo_close_path(cr);
  };
  body();
  // The light centre sits up and to the left at (−5, −19). The gradient reaches radius 19 about
  // (0, −14), past the belly's 15.5 px half-width.
  cairo_pattern_t* p = cairo_pattern_create_radial(-5, -19, 2, 0, -14, 19);
  const Rgba hi = clay.lighter(0.35);
  const Rgba lo = clay.darker(0.3);
  cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(p, 0.6, clay.r, clay.g, clay.b);
  cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  items::inkLine(cr, clay, 1.3);
  // Cream glaze band with a painted vine.
  cairo_save(cr);
  body();
  cairo_clip(cr);
  cairo_rectangle(cr, -17, -19, 34, 9);
  setColour(cr, palette::kCream);
  cairo_fill(cr);
  cairo_move_to(cr, -17, -19);
  cairo_line_to(cr, 17, -19);
  cairo_move_to(cr, -17, -10);
  cairo_line_to(cr, 17, -10);
  outlinePath(cr, 0.8, clay.darker(0.3));
  cairo_move_to(cr, -15, -14.5);
  // Six waves, each 5 px wide, from x −15 to +15 along the band's middle at −14.5.
  for (int i = 0; i < 6; ++i) {
    cairo_curve_to(cr, -13 + i * 5, -17, -12 + i * 5, -12, -10 + i * 5, -14.5);
  }
  outlinePath(cr, 0.8, palette::kLeafDark);
  for (int i = 0; i < 6; ++i) {
    leafPath(cr, -12 + i * 5, -14.5, 3, 2, i % 2 == 0 ? -kPi * 0.35 : kPi * 0.35);
    setColour(cr, palette::kLeaf);
    cairo_fill(cr);
  }
  // Rim shading under the band: roundness.
  cairo_rectangle(cr, -17, -32, 34, 33);
  cairo_pattern_t* shade = cairo_pattern_create_linear(-16, 0, 16, 0);
  cairo_pattern_add_color_stop_rgba(shade, 0, 0, 0, 0, 0.0);
  cairo_pattern_add_color_stop_rgba(shade, 0.7, 0, 0, 0, 0.0);
  cairo_pattern_add_color_stop_rgba(shade, 1, 0.1, 0.05, 0.02, 0.25);
  cairo_set_source(cr, shade);
  cairo_fill(cr);
  cairo_pattern_destroy(shade);
  cairo_restore(cr);
  // Lip and cork.
  cork(cr, -6.5, -36, 13, 7);
  roundedRect(cr, -10, -31, 20, 3.5, 1.5);
  fillVertical(cr, -31, -27.5, clay.lighter(0.3), clay.darker(0.1));
  items::inkLine(cr, clay, 1.0);
  // Twine round the neck and a leaf-shaped tag.
  cairo_move_to(cr, 8.5, -29);
  cairo_curve_to(cr, 11, -26, 12, -23, 13, -21);
  outlinePath(cr, 0.8, palette::kCreamDark.darker(0.2));
  leafPath(cr, 13, -21, 9, 6.5, kPi * 0.42);
  fillVertical(cr, -21, -12, palette::kLeafLight, palette::kLeaf);
  outlinePath(cr, 0.8, palette::kLeafDark);
  cairo_move_to(cr, 13, -21);
  cairo_line_to(cr, 13.8, -14);
  outlinePath(cr, 0.6, palette::kLeafDark);
  items::glint(cr, 0, -14, 12, kPi * 1.1, kPi * 1.35, 1.6, 0.45);
}

// --- 31 Plant Rescue Formula: a square glass bottle of red tonic with a white cross.
void rescue(cairo_t* cr, double level, bool) {
  Rng rng("rescue");
  // The same mix as this chemical's flow colour in the table, so the poured stream matches the
  // tonic.
  const Rgba liquid = mix(palette::kBerry, palette::kClay, 0.35);
  const auto body = [&] {
    cairo_move_to(cr, -11, -3);
    cairo_line_to(cr, -11, -26);
    cairo_curve_to(cr, -11, -30, -8, -31, -5, -32);
    cairo_line_to(cr, -4.5, -36);
    cairo_line_to(cr, 4.5, -36);
    cairo_line_to(cr, 5, -32);
    cairo_curve_to(cr, 8, -31, 11, -30, 11, -26);
    cairo_line_to(cr, 11, -3);
    cairo_curve_to(cr, 11, 0, 9, 0.5, 7, 0.5);
    cairo_line_to(cr, -7, 0.5);
    cairo_curve_to(cr, -9, 0.5, -11, 0, -11, -3);
    cairo_close_path(cr);
  };
  glassVessel(cr, body, -11, 11, -36, level, liquid, rng, 4);
  // White screw cap.
  roundedRect(cr, -6, -43, 12, 8, 1.5);
  fillVertical(cr, -43, -35, palette::kWhite, palette::kCreamDark);
  items::inkLine(cr, palette::kCreamDark, 1.0);
  for (int i = 0; i < 5; ++i) {
    cairo_move_to(cr, -4 + i * 2, -42);
    cairo_line_to(cr, -4 + i * 2, -36);
    outlinePath(cr, 0.5, palette::kStone);
  }
  // Label with the first-aid cross.
  label(cr, -9, -23, 18, 15, palette::kWhite.darker(0.02));
  // A 12-point plus centred at (0, −15.5), with arms 3.6 px thick spanning 10 px each way.
  cairo_move_to(cr, -1.8, -20.5);
  cairo_line_to(cr, 1.8, -20.5);
  cairo_line_to(cr, 1.8, -17.3);
  cairo_line_to(cr, 5, -17.3);
  cairo_line_to(cr, 5, -13.7);
  cairo_line_to(cr, 1.8, -13.7);
  cairo_line_to(cr, 1.8, -10.5);
  cairo_line_to(cr, -1.8, -10.5);
  cairo_line_to(cr, -1.8, -13.7);
  cairo_line_to(cr, -5, -13.7);
  cairo_line_to(cr, -5, -17.3);
  cairo_line_to(cr, -1.8, -17.3);
  cairo_close_path(cr);
  fillVertical(cr, -20.5, -10.5, palette::kBerry.lighter(0.15), palette::kBerry.darker(0.1));
  items::inkLine(cr, palette::kBerry, 0.7);
}

// --- 32 Fertilizer Bomb: a round dark-green bomb flask with a brass cap and a fuse.
void fertilizerBomb(cairo_t* cr, double, bool applying) {
  // Level is ignored. rng has a fixed seed and only places the sparks drawn while applying.
  Rng rng("bomb");
  const Rgba shell = mix(palette::kLeafDark, palette::kGlassDeep, 0.35).darker(0.15);
  // A ball of radius 15 about (0, −15), so its bottom touches the base at y 0.
  cairo_arc(cr, 0, -15, 15, 0, 2 * kPi);
  fillBall(cr, 0, -15, 15, shell, 0.45, 0.35);
  items::inkLine(cr, shell, 1.3);
  // A band with a burst of leaves.
  cairo_save(cr);
  cairo_arc(cr, 0, -15, 15, 0, 2 * kPi);
  cairo_clip(cr);
  cairo_move_to(cr, -16, -17);
  cairo_curve_to(cr, -6, -14, 6, -14, 16, -17);
  cairo_line_to(cr, 16, -10);
  cairo_curve_to(cr, 6, -7, -6, -7, -16, -10);
  cairo_close_path(cr);
  fillVertical(cr, -17, -7, palette::kHoney.lighter(0.2), palette::kHoney.darker(0.15));
  outlinePath(cr, 0.8, palette::kHoney.darker(0.4));
  cairo_restore(cr);
  // Three leaves fan out from (0, −10.5): one straight up and one 0.9 rad to each side.
  for (int i = 0; i < 3; ++i) {
    leafPath(cr, 0, -10.5, 5.5, 3.2, -kPi / 2 + (i - 1) * 0.9);
    setColour(cr, palette::kLeaf);
    cairo_fill_preserve(cr);
    outlinePath(cr, 0.6, palette::kLeafDark);
  }
  items::glint(cr, 0, -15, 11.5, kPi * 1.08, kPi * 1.4, 2.2, 0.55);
  cairo_arc(cr, -6, -22, 1.4, 0, 2 * kPi);
  setColour(cr, palette::kWhite.withAlpha(0.8));
  cairo_fill(cr);
  // Brass cap.
  roundedRect(cr, -5, -34, 10, 5.5, 1.2);
  fillVertical(cr, -34, -28.5, palette::kHoney.lighter(0.35), palette::kHoney.darker(0.25));
  items::inkLine(cr, palette::kHoney, 1.0);
  // The fuse, curling up and to the right; lit while applied.
  cairo_move_to(cr, 0, -34);
  cairo_curve_to(cr, 0, -39, 5, -38, 6, -42);
  outlinePath(cr, 1.6, palette::kCreamDark.darker(0.3));
  // The curve is built again for the dashed pass; the save/restore keeps the dash from reaching
  // later strokes.
  cairo_move_to(cr, 0, -34);
  cairo_curve_to(cr, 0, -39, 5, -38, 6, -42);
  cairo_save(cr);
  const double dash[] = {0.8, 1.2};
  cairo_set_dash(cr, dash, 2, 0);
  outlinePath(cr, 1.6, palette::kWoodDark.withAlpha(0.7));
  cairo_restore(cr);
  // The spark sits at (6, −42.5), the fuse tip and this entry's mouth, so the smoke paintFlow adds
  // rises from it.
  if (applying) {
    softGlow(cr, 6, -42.5, 7, palette::kHoney.withAlpha(0.9));
    for (int i = 0; i < 7; ++i) {
      const double a = rng.range(0, 2 * kPi);
      const double len = rng.range(2.5, 5.5);
      // Each of the seven rays starts 1.2 px out from the tip and runs 2.5 to 5.5 px at a random
      // angle.
      cairo_move_to(cr, 6 + std::cos(a) * 1.2, -42.5 + std::sin(a) * 1.2);
      cairo_line_to(cr, 6 + std::cos(a) * len, -42.5 + std::sin(a) * len);
      outlinePath(cr, 0.8, palette::kHoney.lighter(0.5));
    }
    items::twinkle(cr, 6, -42.5, 3.2, palette::kHoney);
  }
}

// --- 33 Insta-Grow Formula: the blue conical flask.
void instaGrow(cairo_t* cr, double level, bool) {
  Rng rng("instagrow");
  const Rgba liquid = palette::kSkyDeep.darker(0.05);
  const auto body = [&] {
    cairo_move_to(cr, -4.5, -38);
    cairo_line_to(cr, -4.5, -28);
    cairo_line_to(cr, -15, -4);
    cairo_curve_to(cr, -16.5, -0.5, -15, 0.5, -12, 0.5);
    cairo_line_to(cr, 12, 0.5);
    cairo_curve_to(cr, 15, 0.5, 16.5, -0.5, 15, -4);
    cairo_line_to(cr, 4.5, -28);
    cairo_line_to(cr, 4.5, -38);
    cairo_close_path(cr);
  };
  // top −38 is the neck's rim, which is also the mouth in the table.
  glassVessel(cr, body, -15, 15, -38, level, liquid, rng, 5);
  // Graduation marks.
  for (int i = 0; i < 3; ++i) {
    // Marks at y −8, −13 and −18 on the right slope. Each starts further in and is shorter as the
    // flask narrows: x 4–8, 2.8–5.8, then 1.6–3.6.
    const double y = -8 - i * 5;
    cairo_move_to(cr, 4 - i * 1.2, y);
    cairo_line_to(cr, 8 - i * 2.2, y);
    outlinePath(cr, 0.7, palette::kWhite.withAlpha(0.75));
  }
  // Flared lip and a cork.
  roundedRect(cr, -6.5, -39.5, 13, 3, 1.2);
  setColour(cr, palette::kGlassLight);
  cairo_fill_preserve(cr);
  items::inkLine(cr, liquid, 0.9);
  cork(cr, -4.5, -45, 9, 6);
}

// --- 34 Mutation Liquid: a long-necked flask of glowing purple with a helix on it.
void mutation(cairo_t* cr, double level, bool) {
  Rng rng("mutation");
  const Rgba liquid = mix(palette::kPlumLight, palette::kBerry, 0.35);
  const auto body = [&] {
    cairo_move_to(cr, -3.5, -42);
    cairo_line_to(cr, -3.5, -25.5);
    cairo_curve_to(cr, -11, -24, -14, -18, -14, -12.5);
    cairo_curve_to(cr, -14, -6, -11, -2, -8, 0.5);
    cairo_line_to(cr, 8, 0.5);
    cairo_curve_to(cr, 11, -2, 14, -6, 14, -12.5);
    cairo_curve_to(cr, 14, -18, 11, -24, 3.5, -25.5);
    cairo_line_to(cr, 3.5, -42);
    cairo_close_path(cr);
  };
  // The glow goes down before the glass, so it shows around and through the flask.
  softGlow(cr, 0, -12, 17, palette::kLeafLight.withAlpha(0.35));
  glassVessel(cr, body, -14, 14, -42, level, liquid, rng, 6);
  // A double helix curling round the bulb.
  cairo_save(cr);
  body();
  cairo_clip(cr);
  // Two strands of 18 steps from x −9 to 9, each a sine of amplitude 3 about y −12. The second is
  // shifted by π so it mirrors the first.
  for (int strand = 0; strand < 2; ++strand) {
    cairo_move_to(cr, -9, -12 + (strand == 0 ? -3 : 3));
    for (int i = 1; i <= 18; ++i) {
      const double x = -9 + i;
      const double y = -12 + std::sin(i * 0.7 + strand * kPi) * 3;
      cairo_line_to(cr, x, y);
    }
    outlinePath(cr, 1.0, palette::kLeafLight.lighter(0.3));
  }
  // Rungs at every odd step join the strands; −sin is where the second strand lies at the same x.
  for (int i = 1; i < 18; i += 2) {
    const double x = -9 + i;
    cairo_move_to(cr, x, -12 + std::sin(i * 0.7) * 3);
    cairo_line_to(cr, x, -12 - std::sin(i * 0.7) * 3);
  }
  outlinePath(cr, 0.5, palette::kWhite.withAlpha(0.6));
  cairo_restore(cr);
  // Lip and cork.
  roundedRect(cr, -5, -43.5, 10, 3, 1.2);
  setColour(cr, palette::kGlassLight);
  cairo_fill_preserve(cr);
  items::inkLine(cr, liquid, 0.9);
  cork(cr, -3.5, -48, 7, 5.5);
}

// --- 35 Insta-Grow Vaporbomb: a crystal atomizer of teal vapour liquid with a pink bulb.
void vaporbomb(cairo_t* cr, double level, bool applying) {
  Rng rng("vaporbomb");
  const Rgba liquid = mix(palette::kGlassDeep, palette::kSkyDeep, 0.3);
  const Rgba gold = palette::kHoney;
  const auto body = [&] {
    cairo_move_to(cr, -5, -27);
    cairo_line_to(cr, -12, -19);
    cairo_line_to(cr, -12, -7);
    cairo_line_to(cr, -6, 0.5);
    cairo_line_to(cr, 6, 0.5);
    cairo_line_to(cr, 12, -7);
    cairo_line_to(cr, 12, -19);
    cairo_line_to(cr, 5, -27);
    cairo_close_path(cr);
  };
  // Tube to the bulb, and the squeeze bulb on the right.
  cairo_move_to(cr, 4, -31);
  cairo_curve_to(cr, 10, -31, 13, -30, 14, -25);
  outlinePath(cr, 1.4, gold.darker(0.2));
  // Applying squeezes the bulb to 0.7 of its width and stretches its height by 1/√0.7 ≈ 1.2, so
  // radius 5.2 becomes about 3.6 wide by 6.2 tall.
  const double squeeze = applying ? 0.7 : 1.0;
  cairo_save(cr);
  cairo_translate(cr, 15.5, -19);
  cairo_scale(cr, squeeze, 1.0 / std::sqrt(squeeze));
  cairo_arc(cr, 0, 0, 5.2, 0, 2 * kPi);
  fillBall(cr, 0, 0, 5.2, palette::kBerry.lighter(0.2));
  items::inkLine(cr, palette::kBerry, 1.0);
  cairo_restore(cr);
  // Tassel.
  cairo_move_to(cr, 15.5, -13.5);
  cairo_curve_to(cr, 16, -10, 17, -8, 16.5, -5);
  outlinePath(cr, 0.9, gold);
  ellipse(cr, 16.6, -4, 1.3, 2.2);
  setColour(cr, gold.lighter(0.2));
  cairo_fill(cr);
  glassVessel(cr, body, -12, 12, -27, level, liquid, rng, 5);
  // Facets.
  cairo_move_to(cr, -5, -27);
  cairo_line_to(cr, -4, -19);
  cairo_line_to(cr, -4, -7);
  cairo_line_to(cr, -6, 0.5);
  cairo_move_to(cr, 5, -27);
  cairo_line_to(cr, 4, -19);
  cairo_line_to(cr, 4, -7);
  cairo_line_to(cr, 6, 0.5);
  cairo_move_to(cr, -12, -19);
  cairo_line_to(cr, 12, -19);
  cairo_move_to(cr, -12, -7);
  cairo_line_to(cr, 12, -7);
  outlinePath(cr, 0.6, palette::kWhite.withAlpha(0.55));
  // Gold collar and the nozzle head pointing left.
  roundedRect(cr, -6, -31, 12, 4.5, 1.2);
  fillVertical(cr, -31, -26.5, gold.lighter(0.35), gold.darker(0.25));
  items::inkLine(cr, gold, 0.9);
  roundedRect(cr, -3.5, -36, 7.5, 5.5, 1.5);
  fillVertical(cr, -36, -30.5, gold.lighter(0.35), gold.darker(0.2));
  items::inkLine(cr, gold, 0.9);
  roundedRect(cr, -8, -35, 5, 3, 1);
  fillVertical(cr, -35, -32, gold.lighter(0.3), gold.darker(0.2));
  items::inkLine(cr, gold, 0.8);
  items::twinkle(cr, -6, -14, 2.2, palette::kGlassLight);
  // Drawn only at rest; while applying, paintFlow draws the vapour cloud in its place.
  if (!applying) {  // a wisp of vapour even at rest
    cairo_move_to(cr, -8.5, -34);
    cairo_curve_to(cr, -11, -37, -8, -40, -11, -44);
    outlinePath(cr, 1.1, palette::kGlassLight.withAlpha(0.7));
  }
}

// ---------------------------------------------------------------------------------------

const Chemical& chemical(int index) {
  // One entry per chemical, in the order of the painters, reached as chemical(frame / 2), so index
  // must be 0 to 8. Fields follow Chemical: painter, height, rest level, tilt, mouth x and y,
  // flow, colour. Entries tilted past 1 rad are the pouring ones; the spray, fuse and vapour
  // entries tip by 0.3 rad or less.
  static const Chemical kChemicals[9] = {
      {plantFood, 42, 0, -1.75, -1.5, -37, Flow::Granules, palette::kLeafLight},
      {vitamins, 44, 17, -2.5, 0, -44, Flow::Drops, mix(palette::kHoney, palette::kClay, 0.45)},
      {insectPoison, 44, 0, -0.12, -13, -41, Flow::Mist, palette::kHoney},
      {bioFood, 36, 0, -1.8, 0, -33, Flow::Granules, palette::kWood},
      {rescue, 43, 22, -1.95, 0, -36, Flow::Liquid, mix(palette::kBerry, palette::kClay, 0.35)},
      {fertilizerBomb, 43, 0, -0.3, 6, -42.5, Flow::Fuse, palette::kHoney},
      {instaGrow, 45, 17, -1.95, 0, -38, Flow::Liquid, palette::kSkyDeep},
      {mutation, 48, 17, -1.95, 0, -42, Flow::Liquid,
       mix(palette::kPlumLight, palette::kBerry, 0.35)},
      {vaporbomb, 36, 17, -0.1, -8, -33.5, Flow::Vapour, palette::kGlassLight},
  };
  return kChemicals[index];
}

// The flow leaving the mouth at (x, y), in cell coordinates.
void paintFlow(cairo_t* cr, const Chemical& c, double x, double y, Rng& rng) {
  // x and y are the mouth, already in unrotated cell coordinates, so each flow is drawn upright
  // and falls towards the cell's bottom at kCell.
  switch (c.flow) {
    case Flow::Liquid: {
      // A ribbon about 4.2 px wide at the mouth that narrows to 3 px at y 68, bowing left and
      // fading to 30% alpha at the bottom.
      cairo_move_to(cr, x - 2.2, y - 0.5);
      cairo_curve_to(cr, x - 4.5, y + 3, x - 3.5, y + 9, x - 2.4, kCell - 2);
      cairo_line_to(cr, x + 0.6, kCell - 2);
      cairo_curve_to(cr, x - 0.4, y + 9, x + 0.4, y + 3, x + 2, y + 0.5);
      cairo_close_path(cr);
      fillVertical(cr, y, kCell, c.colour.lighter(0.15), c.colour.withAlpha(0.3));
      cairo_new_path(cr);
      cairo_move_to(cr, x - 2.2, y + 3);
      cairo_curve_to(cr, x - 2.8, y + 9, x - 2.2, y + 15, x - 1.8, kCell - 6);
      outlinePath(cr, 0.7, palette::kWhite.withAlpha(0.6));
      for (int i = 0; i < 3; ++i) {
        // Drops at 35%, 57% and 79% of the fall. With the mouth at y 20, the fall is 50 px, so
        // they sit 17.5, 28.5 and 39.5 px below the mouth.
        const double dy = (kCell - y) * (0.35 + 0.22 * i);
        const double dropX = x - 1 + rng.range(-4, 4);
        ellipse(cr, dropX, y + dy, 1.2, 1.7);
        setColour(cr, c.colour.lighter(0.2).withAlpha(0.9));
        cairo_fill(cr);
      }
      break;
    }
    case Flow::Drops: {
      // Three teardrops 4, 11.5 and 19 px below the mouth, with radius shrinking from 1.6 by 0.15
      // each. Each drop's point is 2.2 radii above its centre, and the arc closes its round
      // bottom.
      for (int i = 0; i < 3; ++i) {
        const double dy = 4 + i * 7.5;
        const double r = 1.6 - i * 0.15;
        cairo_move_to(cr, x, y + dy - r * 2.2);
        cairo_curve_to(cr, x + r * 0.3, y + dy - r, x + r, y + dy - r * 0.3, x + r, y + dy);
        cairo_arc(cr, x, y + dy, r, 0, kPi);
        cairo_curve_to(cr, x - r, y + dy - r * 0.3, x - r * 0.3, y + dy - r, x, y + dy - r * 2.2);
        cairo_close_path(cr);
        setColour(cr, c.colour.withAlpha(0.95));
        cairo_fill_preserve(cr);
        items::inkLine(cr, c.colour, 0.6);
        cairo_arc(cr, x - r * 0.35, y + dy - r * 0.2, r * 0.3, 0, 2 * kPi);
        setColour(cr, palette::kWhite.withAlpha(0.8));
        cairo_fill(cr);
      }
      break;
    }
    case Flow::Granules: {
      for (int i = 0; i < 26; ++i) {
        // u^0.85 is above u, so granules lean towards the far end of the fall. t = 1 lands at y
        // 67, 3 px above the cell's bottom.
        const double t = std::pow(rng.uniform(), 0.85);
        const double gy = y + 1 + t * (kCell - 4 - y);
        // The spread widens from ±1.5 to ±7.5 px as grains fall, and they drift up to 2 px left.
        // Every third grain is cream, and alpha fades to 0.6 at the bottom.
        const double spread = 1.5 + t * 6;
        const double gx = x - 1 - t * 2 + rng.range(-spread, spread);
        const double r = rng.range(0.9, 1.5);
        cairo_arc(cr, gx, gy, r, 0, 2 * kPi);
        const Rgba tone = i % 3 == 0 ? palette::kCream : c.colour;
        fillBall(cr, gx, gy, r, tone.withAlpha(1 - 0.4 * t), 0.4, 0.25);
        cairo_new_path(cr);
      }
      break;
    }
    case Flow::Mist:
    case Flow::Vapour: {
      // A cone of fine spray opening to the left and settling downwards.
      const bool vapour = c.flow == Flow::Vapour;
      const Rgba cloud = vapour ? palette::kGlassLight : palette::kCream.lighter(0.3);
      for (int i = 0; i < 8; ++i) {
        const double t = (i + 1) / 8.0;
        const double cx = x - 2 - t * (vapour ? 21 : 24);
        const double cy = y + t * t * (vapour ? 3 : 7) + rng.range(-1.5, 1.5);
        const double r = 2.5 + t * (vapour ? 8.5 : 7);
        softGlow(cr, cx, cy, r, cloud.withAlpha(0.9 * (1 - 0.45 * t)));
      }
      // Seven smaller, denser puffs along the same path, without jitter, form the cone's core.
      for (int i = 0; i < 7; ++i) {
        const double t = (i + 0.5) / 7;
        const double cx = x - 2 - t * (vapour ? 21 : 24);
        const double cy = y + t * t * (vapour ? 3 : 7);
        softGlow(cr, cx, cy, 1.5 + t * 4,
                 (vapour ? palette::kGlassDeep : c.colour).withAlpha(0.35 * (1 - 0.5 * t)));
      }
      // Specks: 18 darker ones for mist, 8 white ones for vapour.
      for (int i = 0; i < (vapour ? 8 : 18); ++i) {
        const double t = rng.uniform();
        const double px = x - 3 - t * 26;
        const double py = y + t * t * 7 + rng.range(-1, 1) * (1 + t * 7);
        cairo_arc(cr, px, py, rng.range(0.5, 1.0), 0, 2 * kPi);
        setColour(cr, (vapour ? palette::kWhite : c.colour.darker(0.3)).withAlpha(0.9));
        cairo_fill(cr);
      }
      if (vapour) {
        items::twinkle(cr, x - 13, y + 1, 2.8, palette::kWhite);
        items::twinkle(cr, x - 23, y + 5, 2.2, palette::kGlassLight);
        items::twinkle(cr, x - 8, y - 4, 1.6, palette::kWhite);
      }
      break;
    }
    case Flow::Fuse: {
      // Fizzing smoke rising from the lit fuse.
      for (int i = 0; i < 3; ++i) {
        softGlow(cr, x - 2 - i * 3, y - 5 - i * 5, 3 + i * 1.5,
                 palette::kStone.lighter(0.3).withAlpha(0.5 - i * 0.12));
      }
      break;
    }
  }
}

// Frames come in pairs per chemical: even frames draw the bottle at rest, odd frames the bottle in
// use; frame 5, for example, is chemical 2 applying. A per-frame seed makes each frame's flow come
// out the same on every run.
void paintChemicals(Canvas& canvas) {
  canvas.eachFrame([&](int frame) {
    const Chemical& c = chemical(frame / 2);
    const bool applying = frame % 2 == 1;
    Rng rng("chemical" + std::to_string(frame));
    withShadow(
        canvas.cr(), kCell, kCell,
        [&](cairo_t* cr) {
          if (!applying) {
            cairo_translate(cr, kBaseX, kBaseY);
            // At rest the bottle stands on (35, 59) and its level is restLevel above that base.
            c.paint(cr, kBaseY - c.restLevel, false);
            return;
          }
          // Tipped about the bottle's middle, which stays under the pointer.
          const double midY = -c.height / 2;
          const double cosA = std::cos(c.tilt);
          const double sinA = std::sin(c.tilt);
          const double centreX = kBaseX;
          const double centreY = 36;
          const double mouthX = centreX + c.mouthX * cosA - (c.mouthY - midY) * sinA;
          const double mouthY = centreY + c.mouthX * sinA + (c.mouthY - midY) * cosA;
          cairo_save(cr);
          cairo_translate(cr, centreX, centreY);
          cairo_rotate(cr, c.tilt);
          // Moves the base down by half the height, so the bottle's middle lands on the pivot.
          cairo_translate(cr, 0, -midY);
          // Poured liquid runs to the mouth: the level lies just above it.
          c.paint(cr, std::abs(c.tilt) > 1 ? mouthY - 13 : kBaseY - c.restLevel, true);
          cairo_restore(cr);
          paintFlow(cr, c, mouthX, mouthY, rng);
        },
        1.5, 2.0, 2, 0.3);
  });
}

// One 140 × 630 px sheet of 2 × 9 cells, painted by paintChemicals.
const RegisterPainters kRegistered{
    {{"Chemicals_Grid.png", 2 * kCell, 9 * kCell, Layout::grid(2, 9)}, paintChemicals},
};

}  // namespace
}  // namespace greenmoot::artgen
