// The greenhouse pots: six pot styles and the golden pot for magic plants, the soil
// surface inside a pot (dry or wet, bare or planted, for each soil grade), the price tag
// hung on pots for sale, and the question mark that stands in for an unknown parent.
#include <cmath>
#include <functional>
#include <string>

#include "ArtKit.h"
#include "PlantPotsKit.h"
#include "Registry.h"

namespace greenmoot::artgen {
namespace {

using palette::kInk;
using palette::kWhite;

// Each pot is built from three shared path builders (rimPath, bodyPath, mouthPath) that all work
// in one 56x60 cell, so body, rim and mouth line up without passing coordinates around. paintPots
// picks a PotStyle per frame and paintPot layers body, clipped decoration, rim and mouth in that
// order, with frame 6 getting extra gleams afterwards. Soil frames pack planted, wet and tier into
// the frame index, and paintSoilFrame fills, textures, shades and outlines one ellipse.
// paintUnknown reuses paintPot and paintSoilFrame under translations, and kRegistered binds each
// painter to its sheet size and layout.
constexpr int kPotW = 56;
constexpr int kPotH = 60;
// The pot's mouth (an ellipse) and body, in cell coordinates; the plant stands at (28, 15).
constexpr double kMouthX = 28;
constexpr double kMouthY = 11.5;
constexpr double kRimRx = 25.5;
constexpr double kRimRy = 7;
constexpr double kRimDepth = 9;  // the rim band below the mouth's widest line
constexpr double kBodyTop = 19;
constexpr double kBodyBottom = 57.5;
constexpr double kBodyTopHalf = 22.5;
constexpr double kBodyBottomHalf = 15;

// Traces the rim band as one closed shape: the back half of the mouth ellipse (arc pi to 2pi runs
// left, over the top, to the right), down the right side, then the front half of a flatter ellipse
// centred 7 lower, back to the left. The band spans y 4.5 to 22, so it overlaps the body's top
// edge at 19 and hides it. Each save/restore undoes the scale so later points stay in cell units.
void rimPath(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, kMouthX, kMouthY);
  cairo_scale(cr, kRimRx, kRimRy);
  cairo_arc(cr, 0, 0, 1, kPi, 2 * kPi);
  cairo_restore(cr);
  cairo_line_to(cr, kMouthX + kRimRx - 0.5, kMouthY + kRimDepth - 2);
  cairo_save(cr);
  cairo_translate(cr, kMouthX, kMouthY + kRimDepth - 2);
  cairo_scale(cr, kRimRx - 0.5, 3.5);
  cairo_arc(cr, 0, 0, 1, 0, kPi);
  cairo_restore(cr);
  cairo_close_path(cr);
}

// Top edge spans x 5.5 to 50.5 at y 19. Bezier sides narrow to x 13 and 43, joined by the front
// half of a 15 by 2.2 ellipse whose lowest point is y 57.7, just inside the 60-high cell.
void bodyPath(cairo_t* cr) {
  cairo_new_path(cr);
  const double l0 = kMouthX - kBodyTopHalf;
  const double r0 = kMouthX + kBodyTopHalf;
  const double l1 = kMouthX - kBodyBottomHalf;
  const double r1 = kMouthX + kBodyBottomHalf;
  cairo_move_to(cr, l0, kBodyTop);
  cairo_line_to(cr, r0, kBodyTop);
  cairo_curve_to(cr, r0 - 1, kBodyTop + 14, r1 + 2, kBodyBottom - 12, r1, kBodyBottom - 2);
  cairo_save(cr);
  cairo_translate(cr, kMouthX, kBodyBottom - 2);
  cairo_scale(cr, kBodyBottomHalf, 2.2);
  cairo_arc(cr, 0, 0, 1, 0, kPi);
  cairo_restore(cr);
  cairo_curve_to(cr, l1 - 2, kBodyBottom - 12, l0 + 1, kBodyTop + 14, l0, kBodyTop);
  cairo_close_path(cr);
}

void mouthPath(cairo_t* cr, double shrink) {
  cairo_new_path(cr);
  ellipse(cr, kMouthX, kMouthY + 0.6, kRimRx - shrink, kRimRy - shrink * 0.45);
}

// How one pot style is coloured and decorated.
struct PotStyle {
  Rgba body;
  Rgba rim;
  // Also scales the body and rim lightness and the rim highlight's alpha in paintPot, not only the
  // streaks.
  double gloss;                                  // 0 for matt clay, up to 1 for a shiny glaze
  std::function<void(cairo_t*, Rng&)> decorate;  // on the body, clipped to it
};

// A soft vertical gloss streak on the lit left side of the current clip.
void glossStreak(cairo_t* cr, double x, double y0, double y1, double width, double alpha) {
  // Brightest at x and fading to nothing at x plus or minus width. The rectangle is straight, so
  // the curved look comes from the body or rim clip the caller has set.
  cairo_pattern_t* p = cairo_pattern_create_linear(x - width, 0, x + width, 0);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0);
  cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 1, 1, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
  cairo_set_source(cr, p);
  cairo_rectangle(cr, x - width, y0, 2 * width, y1 - y0);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// Two speckle passes over the body's bounding box, darker grains then fewer lighter ones; the body
// clip set by paintPot trims them to the pot.
void clayGrain(cairo_t* cr, const Rgba& base, Rng& rng) {
  speckle(cr, 3, kBodyTop, 50, kBodyBottom - kBodyTop, base.darker(0.25).withAlpha(0.35), 40, 0.7,
          rng);
  speckle(cr, 3, kBodyTop, 50, kBodyBottom - kBodyTop, base.lighter(0.3).withAlpha(0.3), 25, 0.6,
          rng);
}

// Order matters: the body goes first so the rim, drawn next, covers its top edge, and the mouth
// goes last on top of the rim. The same rng is passed to decorate, so how many draws a style makes
// shifts every later frame.
void paintPot(cairo_t* cr, const PotStyle& style, Rng& rng, bool golden) {
  const Rgba outline = style.body.darker(0.5);
  // Body.
  bodyPath(cr);
  // Lightness grows with gloss: matt clay gets 0.28, the glaze with gloss 0.9 gets 0.388.
  pots::fillCylinder(cr, kMouthX - kBodyTopHalf, kMouthX + kBodyTopHalf, style.body,
                     0.28 + 0.12 * style.gloss, 0.35);
  // Clears whatever path the fill left so the clip below is built from a fresh body outline.
  cairo_new_path(cr);
  cairo_save(cr);
  bodyPath(cr);
  cairo_clip(cr);
  style.decorate(cr, rng);
  // Shade under the rim and towards the foot.
  cairo_rectangle(cr, 0, kBodyTop, kPotW, 6);
  // The shade rectangles span the whole cell width; the clip limits them to the body.
  fillVertical(cr, kBodyTop, kBodyTop + 6, kInk.withAlpha(0.35), kInk.withAlpha(0));
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, kBodyBottom - 8, kPotW, 8);
  fillVertical(cr, kBodyBottom - 8, kBodyBottom, kInk.withAlpha(0), kInk.withAlpha(0.2));
  cairo_new_path(cr);
  // Matt styles (gloss 0) skip both streaks; the second, thinner streak sits further right and
  // stops higher up.
  if (style.gloss > 0) {
    glossStreak(cr, 15, kBodyTop + 3, kBodyBottom - 6, 3.2, 0.55 * style.gloss);
    glossStreak(cr, 20.5, kBodyTop + 5, kBodyBottom - 14, 1.2, 0.35 * style.gloss);
  }
  // Dropping the clip also lets the outline stroke reach outside the body; the path is rebuilt
  // because clipping consumed it.
  cairo_restore(cr);
  bodyPath(cr);
  outlinePath(cr, 1.4, outline);

  // Rim.
  rimPath(cr);
  pots::fillCylinder(cr, kMouthX - kRimRx, kMouthX + kRimRx, style.rim, 0.32 + 0.1 * style.gloss,
                     0.3);
  cairo_new_path(cr);
  cairo_save(cr);
  rimPath(cr);
  cairo_clip(cr);
  // Only the golden pot gets this engraving.
  if (golden) {
    // An engraved line round the rim.
    cairo_save(cr);
    // The arc is the front of an ellipse centred at y 16 with height 3.2, so it runs along the
    // band just above its lower edge; the 0.1 trims keep its ends off the band's sides.
    cairo_translate(cr, kMouthX, kMouthY + kRimDepth - 4.5);
    cairo_scale(cr, kRimRx - 1, 3.2);
    cairo_arc(cr, 0, 0, 1, 0.1, kPi - 0.1);
    cairo_restore(cr);
    setColour(cr, style.rim.darker(0.35).withAlpha(0.8));
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
  }
  // A highlight along the rim's front top edge.
  cairo_save(cr);
  cairo_translate(cr, kMouthX, kMouthY + 1.2);
  cairo_scale(cr, kRimRx - 1.2, kRimRy - 0.6);
  // Angles between pi/2 and pi lie on the lower left of the ellipse, the front edge facing the
  // light. Its alpha runs from 0.28 on matt clay to 0.63 at gloss 1.
  cairo_arc(cr, 0, 0, 1, kPi * 0.62, kPi * 0.95);
  cairo_restore(cr);
  setColour(cr, kWhite.withAlpha(0.28 + 0.35 * style.gloss));
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  if (style.gloss > 0) {
    glossStreak(cr, 13, kMouthY + 2, kMouthY + kRimDepth + 1, 2.5, 0.5 * style.gloss);
  }
  cairo_restore(cr);
  rimPath(cr);
  outlinePath(cr, 1.4, outline);

  // The mouth: the rim's top face and the dark inside.
  mouthPath(cr, 0.9);
  setColour(cr, style.rim.lighter(0.08));
  cairo_fill(cr);
  mouthPath(cr, 3.2);
  // The gradient spans the mouth ellipse's full height (y 4.5 to 18.5): darkest at the back,
  // lighter towards the front where more light reaches inside.
  cairo_pattern_t* inside = cairo_pattern_create_linear(0, kMouthY - kRimRy, 0, kMouthY + kRimRy);
  const Rgba deep = style.rim.darker(0.72);
  const Rgba near = style.rim.darker(0.45);
  cairo_pattern_add_color_stop_rgba(inside, 0, deep.r, deep.g, deep.b, 1);
  cairo_pattern_add_color_stop_rgba(inside, 1, near.r, near.g, near.b, 1);
  cairo_set_source(cr, inside);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(inside);
  setColour(cr, outline.withAlpha(0.7));
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
  mouthPath(cr, 0.9);
  setColour(cr, outline.withAlpha(0.55));
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
}

// A horizontal band round the body at height y (follows the body's curve a little).
void bodyBand(cairo_t* cr, double y, double thickness, const Rgba& colour) {
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, kMouthX, y);
  cairo_scale(cr, 30, 2.6);
  cairo_arc(cr, 0, 0, 1, 0, kPi);
  cairo_restore(cr);
  setColour(cr, colour);
  cairo_set_line_width(cr, thickness);
  cairo_stroke(cr);
}

// Frames 0 to 5 select a style; any other frame falls through to the golden pot. The lambdas
// capture nothing and read only palette constants.
PotStyle potStyle(int frame) {
  using namespace palette;
  switch (frame) {
    case 0:  // plain terracotta
      return {kClay, kClay.lighter(0.05), 0,
              [](cairo_t* cr, Rng& rng) { clayGrain(cr, kClay, rng); }};
    case 1:  // darker terracotta with a pressed band of dots
      return {mix(kClay, kClayDark, 0.3), mix(kClay, kClayDark, 0.2), 0, [](cairo_t* cr, Rng& rng) {
                const Rgba base = mix(kClay, kClayDark, 0.3);
                clayGrain(cr, base, rng);
                bodyBand(cr, 30, 1.4, base.darker(0.35));
                bodyBand(cr, 39, 1.4, base.darker(0.35));
                for (int i = 0; i < 9; ++i) {
                  // Nine dots from x 9 to 47.4. Their y follows a parabola like the bands: the
                  // middle dot (t near 0) sits at 36.7, the first (t about −0.79) at about 35.3. A
                  // smaller lighter dot up and left of each gives a pressed look.
                  const double x = 9 + i * 4.8;
                  const double t = (x - kMouthX) / 24.0;
                  ellipse(cr, x, 34.5 + 2.2 * (1 - t * t), 1.2, 1.3);
                  setColour(cr, base.darker(0.35));
                  cairo_fill(cr);
                  ellipse(cr, x - 0.4, 34 + 2.2 * (1 - t * t), 0.5, 0.5);
                  setColour(cr, base.lighter(0.35).withAlpha(0.6));
                  cairo_fill(cr);
                }
              }};
    case 2:  // blue-green glaze dripping over a clay foot
      return {kGlassDeep, kGlassDeep.lighter(0.05), 0.9, [](cairo_t* cr, Rng& rng) {
                // The clay foot below a wavy glaze edge with rounded drips.
                cairo_new_path(cr);
                // The wavy edge at y 46 dips into five drips; with both controls 1.3 times drop
                // below the edge, each drip reaches about 0.98 times drop, so drop 4 hangs about
                // 3.9 down. The shape is closed round the cell bottom, and that region is the bare
                // clay foot.
                cairo_move_to(cr, 0, 46);
                for (int i = 0; i < 5; ++i) {
                  const double x = 9 + i * 9.5 + rng.range(-1, 1);
                  const double drop = rng.range(2.5, 6);
                  cairo_line_to(cr, x - 2.4, 46);
                  cairo_curve_to(cr, x - 2.4, 46 + drop * 1.3, x + 2.4, 46 + drop * 1.3, x + 2.4,
                                 46);
                }
                cairo_line_to(cr, kPotW, 46);
                cairo_line_to(cr, kPotW, kPotH);
                cairo_line_to(cr, 0, kPotH);
                cairo_close_path(cr);
                pots::fillCylinder(cr, kMouthX - kBodyBottomHalf, kMouthX + kBodyBottomHalf, kClay,
                                   0.3, 0.35);
                // The box sides of this region fall outside the body clip, so only the wavy glaze
                // edge shows as a line.
                setColour(cr, kGlassDeep.darker(0.45).withAlpha(0.7));
                cairo_set_line_width(cr, 0.9);
                cairo_stroke(cr);
              }};
    case 3:  // cream glaze with two sky-blue stripes
      return {kCream.darker(0.03), kCream, 0.7, [](cairo_t* cr, Rng& rng) {
                speckle(cr, 3, kBodyTop, 50, 40, kClayDark.withAlpha(0.25), 18, 0.5, rng);
                bodyBand(cr, 27, 3.2, kSkyDeep.darker(0.1));
                bodyBand(cr, 33, 1.4, kSkyDeep.darker(0.1));
                bodyBand(cr, 49, 1.4, kSkyDeep.darker(0.1));
              }};
    case 4:  // speckled plum glaze
      return {kPlumLight.darker(0.1), kPlumLight, 0.8, [](cairo_t* cr, Rng& rng) {
                speckle(cr, 3, kBodyTop, 50, 40, kCream.withAlpha(0.55), 26, 0.55, rng);
                speckle(cr, 3, kBodyTop, 50, 40, kPlum.darker(0.2).withAlpha(0.5), 20, 0.7, rng);
              }};
    case 5:  // leaf-green glaze with raised ribs
      return {kLeaf, kLeaf.lighter(0.06), 0.85, [](cairo_t* cr, Rng&) {
                for (int i = 0; i < 7; ++i) {
                  const double top = 9 + i * 6.3;
                  // Each rib's foot is pulled toward the centre by 15/22.5, so the ribs follow the
                  // body's taper: top x 9 ends at about 15.3, top x 28 stays put.
                  const double bottom =
                      kMouthX + (top - kMouthX) * (kBodyBottomHalf / kBodyTopHalf);
                  cairo_new_path(cr);
                  cairo_move_to(cr, top, kBodyTop);
                  cairo_line_to(cr, bottom, kBodyBottom);
                  setColour(cr, kLeafDark.withAlpha(0.45));
                  cairo_set_line_width(cr, 1.1);
                  cairo_stroke(cr);
                  // The lighter line sits just left of the dark one, like the lit side of a raised
                  // rib.
                  cairo_move_to(cr, top - 1.1, kBodyTop);
                  cairo_line_to(cr, bottom - 0.9, kBodyBottom);
                  setColour(cr, kLeafLight.withAlpha(0.45));
                  cairo_set_line_width(cr, 0.8);
                  cairo_stroke(cr);
                }
              }};
    default:  // the golden pot
      return {kHoney, kHoney.lighter(0.1), 1.0, [](cairo_t* cr, Rng&) {
                const Rgba engraved = kHoney.darker(0.4);
                bodyBand(cr, 26, 1.0, engraved);
                bodyBand(cr, 47, 1.0, engraved);
                // A row of little leaf shapes between the lines.
                for (int i = 0; i < 6; ++i) {
                  // Six leaves from x 12 to 44 at y 38, between the two engraved bands, each
                  // tilted 0.5 from straight up.
                  const double x = 12 + i * 6.4;
                  leafPath(cr, x, 38, 6, 3, -kPi / 2 + 0.5);
                  setColour(cr, kHoney.darker(0.3));
                  cairo_fill_preserve(cr);
                  setColour(cr, engraved.withAlpha(0.8));
                  cairo_set_line_width(cr, 0.6);
                  cairo_stroke(cr);
                }
              }};
  }
}

void paintPots(Canvas& canvas) {
  // One rng serves every frame in turn, so each frame's random draws depend on how many draws the
  // earlier frames made.
  Rng rng(canvas.spec().name);
  canvas.eachFrame([&](int frame) {
    const PotStyle style = potStyle(frame);
    // Frame 6 reaches potStyle's default case, which gives the golden style.
    const bool golden = frame == 6;
    withShadow(
        canvas.cr(), kPotW, kPotH, [&](cairo_t* cr) { paintPot(cr, style, rng, golden); }, 1.0, 1.5,
        1, 0.25);
    // The gleams are drawn after withShadow returns, so they cast no shadow.
    if (golden) {
      cairo_t* cr = canvas.cr();
      // Gleams: a warm glow on the body and two sparkles.
      cairo_save(cr);
      bodyPath(cr);
      cairo_clip(cr);
      softGlow(cr, 17, 30, 12, palette::kWhite.withAlpha(0.35));
      cairo_restore(cr);
      // A four-point sparkle: each curve between two tips is pulled to within 0.6 of the centre,
      // giving thin concave arms.
      auto star = [&](double x, double y, double r) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, y - r);
        cairo_curve_to(cr, x + 0.6, y - 0.6, x + 0.6, y - 0.6, x + r, y);
        cairo_curve_to(cr, x + 0.6, y + 0.6, x + 0.6, y + 0.6, x, y + r);
        cairo_curve_to(cr, x - 0.6, y + 0.6, x - 0.6, y + 0.6, x - r, y);
        cairo_curve_to(cr, x - 0.6, y - 0.6, x - 0.6, y - 0.6, x, y - r);
        setColour(cr, palette::kWhite.withAlpha(0.95));
        cairo_fill(cr);
      };
      star(14, 24, 4.5);
      star(40, 14.5, 3.2);
      star(19, 51, 2.5);
    }
  });
}

// ---------------------------------------------------------------- soil

constexpr int kSoilW = 50;
constexpr int kSoilH = 16;
// The soil surface ellipse in a soil frame, matching the pot's mouth (drawn at anchor −
// (25, 12), so frame (25, 12) is the plant's foot).
constexpr double kSoilCx = 25;
// Centre and radii roughly match the pot mouth's inner opening, so the soil frame, drawn offset by
// (3, 3) on the pot, fills it.
constexpr double kSoilCy = 11.2;
constexpr double kSoilRx = 21.8;
constexpr double kSoilRy = 4.1;

// texture receives the wet flag so each tier can choose how to fade its lighter bits.
struct SoilTier {
  Rgba base;
  std::function<void(cairo_t*, Rng&, bool wet)> texture;
};

// Tier 0 and 1 are explicit; any other tier gets the red-brown soil. The texture lambdas scatter
// over the box x 2..48, y 7..17, and the surface clip set in paintSoilFrame trims them.
SoilTier soilTier(int tier) {
  using namespace palette;
  switch (tier) {
    case 0:  // common soil: plain brown crumbs
      return {mix(kSoilLight, kWood, 0.2), [](cairo_t* cr, Rng& rng, bool wet) {
                const double fade = wet ? 0.6 : 1.0;
                speckle(cr, 2, 7, 46, 10, kSoil.darker(0.3).withAlpha(0.6), 45, 0.8, rng);
                speckle(cr, 2, 7, 46, 10, kWoodLight.withAlpha(0.45 * fade), 22, 0.6, rng);
              }};
    case 1:  // bio-organic: dark and rich, with straw and moss bits
      return {kSoil, [](cairo_t* cr, Rng& rng, bool wet) {
                const double fade = wet ? 0.7 : 1.0;
                speckle(cr, 2, 7, 46, 10, kInk.withAlpha(0.6), 45, 0.8, rng);
                // Nine short flat strokes; the y part of the direction is squashed to 1.2 of the
                // length 3.2 so they lie on the flattened surface. Every third one is moss, the
                // rest straw.
                for (int i = 0; i < 9; ++i) {
                  const double x = rng.range(6, 44);
                  const double y = rng.range(9, 15);
                  const double a = rng.range(-0.6, 0.6);
                  cairo_new_path(cr);
                  cairo_move_to(cr, x, y);
                  cairo_line_to(cr, x + 3.2 * std::cos(a), y + 1.2 * std::sin(a));
                  setColour(cr, (i % 3 == 0 ? kMoss : kWoodLight).withAlpha(0.85 * fade));
                  cairo_set_line_width(cr, 0.8);
                  cairo_stroke(cr);
                }
              }};
    default:  // soil from Vellora: red-brown with golden glints
      // This tier ignores the wet flag, so its glints keep their full colour when wet.
      return {mix(kClayDark, kSoil, 0.35), [](cairo_t* cr, Rng& rng, bool) {
                speckle(cr, 2, 7, 46, 10, kInk.withAlpha(0.5), 35, 0.8, rng);
                speckle(cr, 2, 7, 46, 10, kBerry.withAlpha(0.5), 16, 0.7, rng);
                for (int i = 0; i < 7; ++i) {
                  const double x = rng.range(7, 43);
                  const double y = rng.range(9.5, 15);
                  softGlow(cr, x, y, 1.8, kHoney.withAlpha(0.7));
                  ellipse(cr, x, y, 0.55, 0.55);
                  setColour(cr, kHoney.lighter(0.5));
                  cairo_fill(cr);
                }
              }};
  }
}

void soilSurfacePath(cairo_t* cr) {
  cairo_new_path(cr);
  ellipse(cr, kSoilCx, kSoilCy, kSoilRx, kSoilRy);
}

// The frame index packs three choices: bit 0 is planted, bit 1 is wet, and frame/4 picks the tier.
// Frame 7 is planted, wet and tier 1; the 12 frames give 3 tiers times 4 variants.
void paintSoilFrame(cairo_t* cr, int frame, Rng& rng) {
  const bool planted = frame % 2 == 1;
  const bool wet = (frame / 2) % 2 == 1;
  const SoilTier tier = soilTier(frame / 4);
  // Wet soil is the same tier colour darkened by 0.38; the texture and patches below add the rest.
  const Rgba base = wet ? tier.base.darker(0.38) : tier.base;

  soilSurfacePath(cr);
  cairo_pattern_t* p =
      cairo_pattern_create_radial(kSoilCx - 4, kSoilCy + 1, 2, kSoilCx, kSoilCy, kSoilRx);
  const Rgba light = base.lighter(0.12);
  const Rgba dark = base.darker(0.25);
  cairo_pattern_add_color_stop_rgba(p, 0, light.r, light.g, light.b, 1);
  cairo_pattern_add_color_stop_rgba(p, 1, dark.r, dark.g, dark.b, 1);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);

  cairo_save(cr);
  soilSurfacePath(cr);
  cairo_clip(cr);
  tier.texture(cr, rng, wet);
  if (wet) {
    // Glistening wet patches catching the light.
    for (int i = 0; i < 5; ++i) {
      const double x = 10 + i * 7.5 + rng.range(-2, 2);
      const double y = rng.range(10, 14);
      ellipse(cr, x, y, rng.range(2.2, 3.6), 0.7);
      setColour(cr, palette::kWhite.withAlpha(0.22));
      cairo_fill(cr);
      ellipse(cr, x - 0.8, y - 0.2, 0.8, 0.35);
      setColour(cr, palette::kWhite.withAlpha(0.55));
      cairo_fill(cr);
    }
  }
  if (planted) {
    // A pressed-down planting hollow with a ring of loosened crumbs.
    ellipse(cr, kSoilCx, kSoilCy + 0.3, 6.5, 2.1);
    setColour(cr, base.darker(0.45).withAlpha(0.85));
    cairo_fill(cr);
    ellipse(cr, kSoilCx + 0.6, kSoilCy + 0.8, 4.2, 1.2);
    setColour(cr, base.darker(0.65));
    cairo_fill(cr);
    for (int i = 0; i < 12; ++i) {
      const double a = i * (2 * kPi / 12) + rng.range(-0.2, 0.2);
      const double x = kSoilCx + 8.2 * std::cos(a);
      const double y = kSoilCy + 0.3 + 2.7 * std::sin(a);
      ellipse(cr, x, y, rng.range(0.9, 1.5), 0.75);
      setColour(cr, base.lighter(0.22));
      cairo_fill(cr);
    }
  }
  // The rim's shade falls on the back of the soil.
  cairo_pattern_t* shade = cairo_pattern_create_linear(0, kSoilCy - kSoilRy, 0, kSoilCy + 0.5);
  cairo_pattern_add_color_stop_rgba(shade, 0, 0.1, 0.06, 0.03, 0.6);
  cairo_pattern_add_color_stop_rgba(shade, 1, 0.1, 0.06, 0.03, 0);
  cairo_set_source(cr, shade);
  cairo_paint(cr);
  cairo_pattern_destroy(shade);
  // The restore drops the clip before the outline, so the stroke is not cut in half at the ellipse
  // edge.
  cairo_restore(cr);
  soilSurfacePath(cr);
  setColour(cr, base.darker(0.55).withAlpha(0.8));
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
}

void paintSoil(Canvas& canvas) {
  canvas.eachFrame([&](int frame) {
    // frame/2 pairs a bare frame with its planted twin of the same wetness and tier: frames 4 and
    // 5 both use "soil2". Since planting draws come last, the twins share their crumbs.
    Rng rng("soil" + std::to_string(frame / 2));  // the same crumbs dry and wet
    paintSoilFrame(canvas.cr(), frame, rng);
  });
}

// ---------------------------------------------------------------- price tag

void paintPriceTag(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  // The string runs from near the tag's eyelet to the cell's top-left corner; then the card is
  // drawn rotated 0.16 rad about (13, 17.5).
  withShadow(cr, canvas.width(), canvas.height(), [](cairo_t* c) {
    // The string loops up to the pot rim, off the top left.
    cairo_new_path(c);
    cairo_move_to(c, 12.5, 8.5);
    cairo_curve_to(c, 9, 4, 5, 2, 0.5, 0.5);
    setColour(c, palette::kWoodDark);
    cairo_set_line_width(c, 1.1);
    cairo_stroke(c);
    cairo_save(c);
    cairo_translate(c, 13, 17.5);
    cairo_rotate(c, 0.16);
    // Tag: a card with clipped top corners.
    cairo_new_path(c);
    cairo_move_to(c, -4.5, -11);
    cairo_line_to(c, 4.5, -11);
    cairo_line_to(c, 8.5, -6.5);
    cairo_line_to(c, 8.5, 9);
    cairo_arc(c, 6.5, 9, 2, 0, kPi / 2);
    cairo_arc(c, -6.5, 9, 2, kPi / 2, kPi);
    cairo_line_to(c, -8.5, -6.5);
    cairo_close_path(c);
    fillLit(c, palette::kCream, -11, 11, 0);
    outlinePath(c, 1.1, palette::kWoodDark);
    // Eyelet.
    ellipse(c, 0, -7, 2, 2);
    setColour(c, palette::kHoney.darker(0.1));
    cairo_fill(c);
    ellipse(c, 0, -7, 1, 1);
    setColour(c, palette::kInk);
    cairo_fill(c);
    // Dollar sign.
    titleText(c, "$", "Sans Bold", 14, 0, 8, palette::kLeafDark, palette::kLeafDark, 0);
    cairo_restore(c);
  });
}

// ---------------------------------------------------------------- unknown parent

void paintUnknown(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  // A faded empty pot where the parent plant would stand (anchor at (50, 75)).
  cairo_save(cr);
  // Moves the pot cell so its plant point (28, 15) lands on this sheet's anchor (50, 75).
  cairo_translate(cr, 50 - 28, 75 - 15);
  // Painting the pot into a group and pasting it at 0.75 alpha fades it as one layer, so
  // overlapping parts do not show through each other.
  cairo_push_group(cr);
  Rng rng("unknown");
  PotStyle faded = potStyle(0);
  faded.body = mix(faded.body, palette::kStone, 0.55);
  faded.rim = mix(faded.rim, palette::kStone, 0.55);
  paintPot(cr, faded, rng, false);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, 0.75);
  // Bare soil in it.
  cairo_translate(cr, 3, 3);
  Rng soilRng("soil0");
  paintSoilFrame(cr, 0, soilRng);
  cairo_restore(cr);

  // A dashed outline of a plant that might have been.
  cairo_save(cr);
  // Equal 2.5 dash and gap; the save/restore keeps the dash from leaking into later strokes.
  const double dash[] = {2.5, 2.5};
  cairo_set_dash(cr, dash, 2, 0);
  setColour(cr, palette::kLeafDark.withAlpha(0.7));
  cairo_set_line_width(cr, 1.6);
  // Two leaves rising from either side of the plant point, each tilted 0.55 from straight up.
  leafPath(cr, 45, 72, 30, 14, -kPi / 2 - 0.55);
  cairo_stroke(cr);
  leafPath(cr, 55, 72, 30, 14, -kPi / 2 + 0.55);
  cairo_stroke(cr);
  cairo_restore(cr);

  // The question mark on a soft glow.
  softGlow(cr, 50, 34, 32, palette::kCream.withAlpha(0.9));
  withShadow(
      cr, canvas.width(), canvas.height(),
      [](cairo_t* c) {
        titleText(c, "?", "Serif Bold", 72, 50, 58, palette::kPlumLight, palette::kPlum.darker(0.2),
                  2.2);
        // Gloss on the upper left of the glyph.
        cairo_save(c);
        // A white copy of the glyph is pasted through a vertical mask that fades from alpha 0.45
        // at y 10 to nothing at y 40, so only the glyph's upper part takes the gloss.
        cairo_push_group(c);
        titleText(c, "?", "Serif Bold", 72, 50, 58, palette::kWhite, palette::kWhite, 0);
        cairo_pop_group_to_source(c);
        cairo_pattern_t* mask = cairo_pattern_create_linear(0, 10, 0, 40);
        cairo_pattern_add_color_stop_rgba(mask, 0, 0, 0, 0, 0.45);
        cairo_pattern_add_color_stop_rgba(mask, 1, 0, 0, 0, 0);
        cairo_mask(c, mask);
        cairo_pattern_destroy(mask);
        cairo_restore(c);
      },
      2, 3, 2, 0.3);
}

// Sheet sizes follow the cells: the pot sheet is 7 pot cells tall for the 7 styles, and the soil
// sheet is 2 by 6 soil cells for the 12 tier, wet and planted variants.
const RegisterPainters kRegistered{
    {{"pot.png", kPotW, kPotH * 7, Layout::grid(1, 7)}, paintPots},
    {{"soil.png", kSoilW * 2, kSoilH * 6, Layout::grid(2, 6)}, paintSoil},
    {{"pricetag.png", 24, 30, Layout::single()}, paintPriceTag},
    {{"unknown.png", 100, 120, Layout::single()}, paintUnknown},
};

}  // namespace
}  // namespace greenmoot::artgen
