// The small illustrations of the help pages, each designed on a 64 x 64 box and lit from the
// top left like the rest of the game.
#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>

#include <pango/pangocairo.h>

#include "HelpPagesKit.h"

namespace greenmoot::artgen::help {
namespace {

using namespace palette;

// Derived colours for the icons below, each a mix or shade of palette colours: kSkin is the
// visitor's face, kBurlap the soil bag, kNight the moon's sky disc and kMetal the shear blades.
const Rgba kSkin = mix(kClayLight, kCream, 0.45);
const Rgba kBurlap = mix(kWoodLight, kCreamDark, 0.5);
const Rgba kNight = mix(kPlum, kSkyDeep, 0.25).darker(0.2);
const Rgba kMetal = kStone.lighter(0.2);

// Lays a translucent white ellipse over what is already drawn to suggest a shine. The default
// alpha is 0.45; coinAt and beetleAt pass 0.6 and camera passes 0.8.
void gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.45) {
  ellipse(cr, cx, cy, rx, ry);
  setColour(cr, kWhite.withAlpha(alpha));
  cairo_fill(cr);
}

// A stroke with an ink edge: a wide dark line under a narrower coloured one.
void inkedStroke(cairo_t* cr, double width, const Rgba& colour) {
  // Takes the current path and strokes it twice. The round cap and join stay set on the context
  // after the call, unless a cairo_save/cairo_restore around the caller undoes them.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The dark pass is 3 units wider than the coloured pass, so 1.5 units of edge show on each side.
  // For example, width 4 gives a 7-wide edge under a 4-wide line. stroke_preserve keeps the path
  // for the second pass.
  setColour(cr, mix(colour, kInk, 0.7));
  cairo_set_line_width(cr, width + 3);
  cairo_stroke_preserve(cr);
  setColour(cr, colour);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// Traces a heart with its tip at cy + 0.9s and its top notch at cy - 0.45s, using two mirrored
// curves whose controls reach 1.3s to each side. For example, heartDrop's s = 17 at cy = 32 puts
// the tip at 47.3 and the notch at 24.35.
void heartPath(cairo_t* cr, double cx, double cy, double s) {
  cairo_move_to(cr, cx, cy + s * 0.9);
  cairo_curve_to(cr, cx - s * 1.3, cy + s * 0.05, cx - s * 1.0, cy - s * 1.05, cx, cy - s * 0.45);
  cairo_curve_to(cr, cx + s * 1.0, cy - s * 1.05, cx + s * 1.3, cy + s * 0.05, cx, cy + s * 0.9);
  cairo_close_path(cr);
}

// Traces a drop whose point is 2.1r above the centre. Its round bottom is the half circle of
// radius r from angle 0 to π, which in cairo's downward y runs below the centre. For example, the
// watering can's r = 2.2 spans y - 4.62 to y + 2.2, so the fillLit span y - 5 to y + 2 roughly
// covers it.
void dropPath(cairo_t* cr, double cx, double cy, double r) {
  cairo_move_to(cr, cx, cy - r * 2.1);
  cairo_curve_to(cr, cx + r * 0.5, cy - r * 1.2, cx + r, cy - r * 0.6, cx + r, cy);
  cairo_arc(cr, cx, cy, r, 0, M_PI);
  cairo_curve_to(cr, cx - r, cy - r * 0.6, cx - r * 0.5, cy - r * 1.2, cx, cy - r * 2.1);
  cairo_close_path(cr);
}

// Traces a four-pointed star with points at distance r up, right, down and left. Each side curves
// in toward the centre through controls set by k = 0.28r, so r = 5 gives k = 1.4 and thin, pinched
// arms.
void starPath(cairo_t* cr, double cx, double cy, double r) {
  const double k = r * 0.28;
  cairo_move_to(cr, cx, cy - r);
  cairo_curve_to(cr, cx + k * 0.3, cy - k, cx + k, cy - k * 0.3, cx + r, cy);
  cairo_curve_to(cr, cx + k, cy + k * 0.3, cx + k * 0.3, cy + k, cx, cy + r);
  cairo_curve_to(cr, cx - k * 0.3, cy + k, cx - k, cy + k * 0.3, cx - r, cy);
  cairo_curve_to(cr, cx - k, cy - k * 0.3, cx - k * 0.3, cy - k, cx, cy - r);
  cairo_close_path(cr);
}

// Draws text centred on (cx, cy) by its ink box, the area the glyphs actually cover, rather than
// by its line box, so a lone "$" sits visually centred. The size is absolute and multiplied by
// PANGO_SCALE because Pango works in those units. A fresh layout is made on each call and released
// at the end.
void centredLabel(cairo_t* cr, const std::string& text, const std::string& font, double size,
                  double cx, double cy, const Rgba& colour) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* description = pango_font_description_from_string(font.c_str());
  pango_font_description_set_absolute_size(description, size * PANGO_SCALE);
  pango_layout_set_font_description(layout, description);
  pango_font_description_free(description);
  pango_layout_set_text(layout, text.c_str(), -1);
  PangoRectangle ink;
  PangoRectangle logical;
  pango_layout_get_pixel_extents(layout, &ink, &logical);
  setColour(cr, colour);
  // Subtracting ink.x and ink.y makes up for the gap between the layout's origin and the top-left
  // of its drawn glyphs.
  cairo_move_to(cr, cx - ink.x - ink.width / 2.0, cy - ink.y - ink.height / 2.0);
  pango_cairo_show_layout(cr, layout);
  // Clears the current point left by move_to, so the caller's next shape does not start from the
  // label's position.
  cairo_new_path(cr);
  g_object_unref(layout);
}

// A terracotta (or golden) pot: top edge centred on (cx, top), w wide, h high.
void potShape(cairo_t* cr, double cx, double top, double w, double h, const Rgba& clay) {
  // The rim band is 0.24 of the pot's height. The body narrows from the full width w at the rim
  // line to 0.72w at the base. For drawPottedPlant's pot (w 38, h 30), the rim is 7.2 high and the
  // base 27.36 wide.
  const double rim = h * 0.24;
  cairo_move_to(cr, cx - w / 2, top + rim);
  cairo_line_to(cr, cx + w / 2, top + rim);
  cairo_line_to(cr, cx + w * 0.36, top + h);
  cairo_line_to(cr, cx - w * 0.36, top + h);
  cairo_close_path(cr);
  fillLit(cr, clay, top, top + h, 1.4);
  // Shade the right side of the body, light the left.
  cairo_move_to(cr, cx + w * 0.22, top + rim);
  cairo_line_to(cr, cx + w / 2 - 1, top + rim);
  cairo_line_to(cr, cx + w * 0.36 - 1, top + h - 1);
  cairo_line_to(cr, cx + w * 0.16, top + h - 1);
  cairo_close_path(cr);
  // A translucent darker strip on the right of the body and a white one on the left, drawn after
  // the body fill, keep the pot lit from the top left like the other icons.
  setColour(cr, clay.darker(0.3).withAlpha(0.35));
  cairo_fill(cr);
  cairo_move_to(cr, cx - w * 0.36, top + rim + 3);
  cairo_line_to(cr, cx - w * 0.28, top + rim + 3);
  cairo_line_to(cr, cx - w * 0.22, top + h - 3);
  cairo_line_to(cr, cx - w * 0.3, top + h - 3);
  cairo_close_path(cr);
  setColour(cr, kWhite.withAlpha(0.22));
  cairo_fill(cr);
  // The rim is drawn after the body so it covers the body's top edge. It overhangs by 3 units on
  // each side, which makes it 6 wider than the body.
  roundedRect(cr, cx - w / 2 - 3, top, w + 6, rim, 2);
  fillLit(cr, clay.lighter(0.08), top, top + rim, 1.4);
  // The soil ellipse goes on last, so the rim never covers it. It is as wide as the pot's opening
  // and only 2.2 tall.
  ellipse(cr, cx, top + 1.5, w / 2, 2.2);
  setColour(cr, kSoil);
  cairo_fill(cr);
}

// Draws a sack filling most of the 64 x 64 box, in this order: bag body, gathered neck, soil, tie
// string, label with a sprout, then weave marks. Each later part covers the one before it.
void soilBag(cairo_t* cr) {
  cairo_move_to(cr, 18, 20);
  cairo_curve_to(cr, 9, 32, 9, 54, 16, 59);
  cairo_line_to(cr, 48, 59);
  cairo_curve_to(cr, 55, 54, 55, 32, 46, 20);
  cairo_close_path(cr);
  fillLit(cr, kBurlap, 18, 60);
  // Gathered neck, soil peeking out and the string.
  cairo_move_to(cr, 20, 21);
  // The neck pinches to x 22-42 at the top. At y 21 it meets the body's shoulders, which start at
  // x 18-46 at y 20.
  cairo_curve_to(cr, 22, 14, 24, 10, 22, 6);
  cairo_line_to(cr, 42, 6);
  cairo_curve_to(cr, 40, 10, 42, 14, 44, 21);
  cairo_close_path(cr);
  fillLit(cr, kBurlap.lighter(0.1), 6, 21);
  // A flat soil ellipse at y 7 sits over the top of the neck, which ends at y 6.
  ellipse(cr, 32, 7, 10, 3);
  fillLit(cr, kSoil, 4, 10, 1.0);
  // The string runs across the neck at y 18-21 and uses inkedStroke, so it reads against the
  // burlap.
  cairo_move_to(cr, 20, 18);
  cairo_curve_to(cr, 28, 21, 36, 21, 44, 18);
  inkedStroke(cr, 2, kClay);
  // Label with a sprout.
  roundedRect(cr, 20, 32, 24, 19, 3);
  fillLit(cr, kCream, 32, 51, 1.0);
  cairo_move_to(cr, 32, 47);
  cairo_line_to(cr, 32, 40);
  setColour(cr, kLeafDark);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  // The two leaves share their base at the top of the stem. Angles -2.6 and -0.5 radians splay
  // them up-left and up-right.
  leafPath(cr, 32, 41, 8, 5, -2.6);
  fillLit(cr, kLeaf, 35, 42, 0.8);
  leafPath(cr, 32, 41, 8, 5, -0.5);
  fillLit(cr, kLeaf, 35, 42, 0.8);
  cairo_move_to(cr, 25, 48);
  cairo_line_to(cr, 39, 48);
  setColour(cr, kSoil);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // Burlap weave.
  for (int i = 0; i < 5; ++i) {
    // Five short dashes step 6 units down each time (y 28 to 52) and shift right slightly, hinting
    // at weave on the left side of the bag.
    cairo_move_to(cr, 14 + i * 2.0, 28 + i * 6.0);
    cairo_line_to(cr, 18 + i * 1.0, 28 + i * 6.0);
    setColour(cr, kWoodDark.withAlpha(0.3));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
}

void wateringCan(cairo_t* cr) {
  const Rgba body = kSkyDeep;
  // Spout first, so the body covers its root.
  cairo_move_to(cr, 40, 46);
  cairo_line_to(cr, 54, 22);
  cairo_line_to(cr, 57, 24);
  cairo_line_to(cr, 44, 52);
  cairo_close_path(cr);
  fillLit(cr, body.darker(0.05), 22, 52, 1.3);
  // The rose at the spout's tip is a small ellipse around (56.5, 21.5). The falling drops below
  // are placed just under and right of it.
  ellipse(cr, 56.5, 21.5, 5, 3);
  fillLit(cr, body.lighter(0.1), 18, 25, 1.2);
  // Handle arching over the top.
  cairo_move_to(cr, 15, 30);
  cairo_curve_to(cr, 14, 12, 38, 10, 38, 28);
  inkedStroke(cr, 3.5, body.darker(0.1));
  cairo_move_to(cr, 10, 28);
  cairo_line_to(cr, 42, 28);
  cairo_line_to(cr, 42, 56);
  cairo_curve_to(cr, 42, 59, 40, 60, 37, 60);
  cairo_line_to(cr, 15, 60);
  cairo_curve_to(cr, 12, 60, 10, 59, 10, 56);
  cairo_close_path(cr);
  fillLit(cr, body, 28, 60);
  // The opening at the top is a lighter ellipse over the body's top edge at y 28.
  ellipse(cr, 26, 28, 16, 3);
  fillLit(cr, body.lighter(0.2), 25, 31, 1.2);
  // Bands and a shine.
  for (const double y : {36.0, 53.0}) {
    cairo_move_to(cr, 10.5, y);
    cairo_line_to(cr, 41.5, y);
    setColour(cr, body.darker(0.3).withAlpha(0.5));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
  }
  roundedRect(cr, 14, 38, 4, 13, 2);
  setColour(cr, kWhite.withAlpha(0.45));
  cairo_fill(cr);
  // Drops falling from the rose.
  for (const auto& [x, y] : {std::pair{58.0, 33.0}, std::pair{53.0, 38.0}, std::pair{60.0, 44.0}}) {
    dropPath(cr, x, y, 2.2);
    fillLit(cr, kSky, y - 5, y + 2, 0.9);
  }
}

void shears(cairo_t* cr) {
  // The pivot point (px, py) anchors the handle arms, both blades and the rivet, so moving it
  // moves the whole tool except the rings, whose centres are listed separately.
  const double px = 30;
  const double py = 34;
  // Handles: two rings joined to the pivot.
  for (const auto& [hx, hy] : {std::pair{13.0, 50.0}, std::pair{24.0, 57.0}}) {
    cairo_move_to(cr, px, py);
    cairo_line_to(cr, hx + 4, hy - 4);
    inkedStroke(cr, 5, kClay);
  }
  for (const auto& [hx, hy] : {std::pair{13.0, 50.0}, std::pair{24.0, 57.0}}) {
    // With the even-odd rule, the inner ellipse inside the outer one becomes a hole, which makes a
    // finger ring. The rule is context state, so it is set back to winding after each ring to keep
    // later fills solid.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    ellipse(cr, hx, hy, 8.5, 6.5);
    ellipse(cr, hx, hy, 4.5, 3);
    fillLit(cr, kClay, hy - 7, hy + 7, 1.3);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  }
  // Blades.
  leafPath(cr, px - 2, py + 2, 30, 9, -0.62);
  fillLit(cr, kMetal, 6, 36, 1.3);
  leafPath(cr, px + 2, py + 2, 30, 9, -1.05);
  fillLit(cr, kMetal.lighter(0.1), 4, 36, 1.3);
  // A thin white line along the upper blade is its highlight. It is drawn before the rivet so the
  // rivet covers its start.
  cairo_move_to(cr, px + 4, py - 4);
  cairo_line_to(cr, px + 17, py - 20);
  setColour(cr, kWhite.withAlpha(0.7));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // A honey-coloured rivet at the pivot is drawn last, on top of both blades.
  cairo_arc(cr, px + 1, py + 1, 3.2, 0, 2 * M_PI);
  fillLit(cr, kHoney, py - 3, py + 4, 1.0);
}

void net(cairo_t* cr) {
  // The handle is stroked first, and the bag and hoop cover its top end.
  cairo_move_to(cr, 7, 59);
  cairo_line_to(cr, 27, 34);
  inkedStroke(cr, 4, kWood);
  // Mesh bag hanging from the hoop.
  cairo_save(cr);
  cairo_move_to(cr, 26, 24);
  cairo_curve_to(cr, 24, 40, 44, 58, 56, 54);
  cairo_curve_to(cr, 62, 46, 60, 28, 56, 14);
  cairo_close_path(cr);
  setColour(cr, kWhite.withAlpha(0.6));
  // The bag is filled translucent white and then becomes the clip. cairo_new_path then drops it,
  // so the mesh lines start from an empty path and only show inside the bag.
  cairo_fill_preserve(cr);
  cairo_clip_preserve(cr);
  cairo_new_path(cr);
  setColour(cr, kStoneDark.withAlpha(0.45));
  cairo_set_line_width(cr, 0.8);
  // Both diagonals are drawn every 5 units for d from -60 to 75 (28 steps). This is enough for the
  // slanted lines to cross the whole 64 box, and the clip trims them to the bag. All of them go
  // out in one stroke.
  for (double d = -60; d < 80; d += 5) {
    cairo_move_to(cr, d, 0);
    cairo_line_to(cr, d + 64, 64);
    cairo_move_to(cr, d + 64, 0);
    cairo_line_to(cr, d, 64);
  }
  cairo_stroke(cr);
  // Restoring removes the clip. The bag's curves are then traced again for the outline, because
  // the earlier path was cleared.
  cairo_restore(cr);
  cairo_move_to(cr, 26, 24);
  cairo_curve_to(cr, 24, 40, 44, 58, 56, 54);
  cairo_curve_to(cr, 62, 46, 60, 28, 56, 14);
  outlinePath(cr, 1.1, kStoneDark);
  // The wire hoop.
  cairo_save(cr);
  cairo_translate(cr, 41, 19);
  cairo_rotate(cr, -0.45);
  cairo_scale(cr, 16, 8);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  inkedStroke(cr, 2.4, kHoney);
}

void flask(cairo_t* cr) {
  const Rgba glass = kGlassLight;
  // The neck is drawn first, so the round bulb at (32, 42) radius 18 covers its lower end.
  roundedRect(cr, 26, 10, 12, 20, 2);
  fillLit(cr, glass, 10, 30, 1.3);
  cairo_arc(cr, 32, 42, 18, 0, 2 * M_PI);
  fillLit(cr, glass, 24, 60);
  // The liquid, a clear blue.
  cairo_save(cr);
  // The liquid is clipped to radius 16.8, inside the bulb's 18, so a band of glass shows around
  // it. The rectangle from y 36 down then fills only the lower part of the bulb.
  cairo_arc(cr, 32, 42, 16.8, 0, 2 * M_PI);
  cairo_clip(cr);
  cairo_rectangle(cr, 10, 36, 44, 30);
  fillVertical(cr, 36, 60, kSkyDeep.lighter(0.1), kSkyDeep.darker(0.25));
  // The path is cleared before the next shape, as after every fillVertical call in this file.
  cairo_new_path(cr);
  // A lighter ellipse at y 36 is the liquid's surface. The bubbles that follow stay inside the
  // same clip.
  ellipse(cr, 32, 36, 17, 3);
  setColour(cr, kSky.lighter(0.3));
  cairo_fill(cr);
  for (const auto& [x, y, r] :
       {std::tuple{26.0, 48.0, 2.0}, std::tuple{36.0, 52.0, 1.5}, std::tuple{38.0, 44.0, 1.2}}) {
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    setColour(cr, kWhite.withAlpha(0.6));
    cairo_fill(cr);
  }
  cairo_restore(cr);
  // The bulb's outline is traced again after the restore, so it is not trimmed by the liquid's
  // clip.
  cairo_arc(cr, 32, 42, 18, 0, 2 * M_PI);
  outlinePath(cr, 1.5, mix(kGlassDeep, kInk, 0.5));
  roundedRect(cr, 24.5, 5, 15, 8, 2.5);
  fillLit(cr, kWood, 5, 13, 1.3);
  // The highlight arc runs from 1.05π to 1.45π. With y pointing down, those angles lie on the
  // upper left of the bulb, matching the top-left light.
  cairo_arc(cr, 32, 42, 13, M_PI * 1.05, M_PI * 1.45);
  setColour(cr, kWhite.withAlpha(0.8));
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
}

void heartDrop(cairo_t* cr) {
  // A heart on the left and a drop overlapping its lower right, each with a gloss placed toward
  // its upper left.
  heartPath(cr, 24, 32, 17);
  fillLit(cr, kBerry, 16, 48);
  gloss(cr, 16, 26, 4, 2.5);
  dropPath(cr, 46, 46, 9);
  fillLit(cr, kSkyDeep, 26, 55);
  gloss(cr, 42.5, 42, 2.2, 3.2);
}

void clock(cairo_t* cr) {
  // Two leaves on top of the clock at (32, 12) are drawn first, so the case covers their bases.
  leafPath(cr, 32, 12, 12, 7, -2.3);
  fillLit(cr, kLeaf, 2, 12, 1.0);
  leafPath(cr, 32, 12, 12, 7, -0.8);
  fillLit(cr, kLeafLight, 2, 12, 1.0);
  cairo_arc(cr, 32, 37, 24, 0, 2 * M_PI);
  fillLit(cr, kWood, 13, 61);
  cairo_arc(cr, 32, 37, 19, 0, 2 * M_PI);
  fillLit(cr, kCream.lighter(0.4), 18, 56, 1.0);
  // Twelve ticks at 30° steps, with angle 0 at three o'clock because cairo's y points down. When i
  // % 3 == 0 (3, 6, 9 and 12 o'clock) a tick starts at radius 13.5 instead of 15.5. All ticks end
  // at 17, so those four are 3.5 long instead of 1.5. One stroke draws them all.
  for (int i = 0; i < 12; ++i) {
    const double a = i * M_PI / 6;
    const double r0 = i % 3 == 0 ? 13.5 : 15.5;
    cairo_move_to(cr, 32 + r0 * std::cos(a), 37 + r0 * std::sin(a));
    cairo_line_to(cr, 32 + 17 * std::cos(a), 37 + 17 * std::sin(a));
  }
  setColour(cr, kInk.withAlpha(0.8));
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
  // Two hands share the centre: one straight up to y 24 (13 long) and one down-right to (41, 42).
  // A small cap over the centre hides where they meet.
  cairo_move_to(cr, 32, 37);
  cairo_line_to(cr, 32, 24);
  cairo_move_to(cr, 32, 37);
  cairo_line_to(cr, 41, 42);
  setColour(cr, kInk);
  cairo_set_line_width(cr, 2.4);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_arc(cr, 32, 37, 2.4, 0, 2 * M_PI);
  setColour(cr, kClayDark);
  cairo_fill(cr);
}

void moon(cairo_t* cr) {
  // The sky disc has radius 27. The crescent is clipped to radius 26 so it never reaches the
  // disc's edge.
  cairo_arc(cr, 32, 32, 27, 0, 2 * M_PI);
  fillLit(cr, kNight, 5, 59);
  cairo_save(cr);
  cairo_arc(cr, 32, 32, 26, 0, 2 * M_PI);
  cairo_clip(cr);
  // A circle drawn clockwise and a smaller, offset one drawn counter-clockwise form one path.
  // Under cairo's default winding rule their overlap cancels, so the fill leaves a crescent.
  cairo_arc(cr, 28, 32, 15, 0, 2 * M_PI);
  cairo_arc_negative(cr, 35, 27, 13, 2 * M_PI, 0);
  fillLit(cr, kHoney, 17, 47, 1.1);
  cairo_restore(cr);
  drawSparkle(cr, 44, 18, 5, kWhite);
  drawSparkle(cr, 47, 40, 3.5, kHoney.lighter(0.5));
  drawSparkle(cr, 20, 16, 2.5, kWhite);
  drawSparkle(cr, 38, 50, 2.5, kWhite);
}

void pollen(cairo_t* cr) {
  const struct {
    // Six grains, given as centre and radius. They overlap into a cluster around (32, 38).
    double x, y, r;
  } grains[] = {{26, 40, 9}, {38, 42, 8}, {32, 31, 9}, {22, 30, 6}, {42, 32, 6}, {31, 47, 6}};
  // All grain bodies are filled before any highlight. Otherwise a later grain could cover an
  // earlier grain's shine.
  for (const auto& g : grains) {
    cairo_arc(cr, g.x, g.y, g.r, 0, 2 * M_PI);
    fillLit(cr, kHoney, g.y - g.r, g.y + g.r, 1.1);
  }
  for (const auto& g : grains) {
    cairo_arc(cr, g.x - g.r * 0.3, g.y - g.r * 0.35, g.r * 0.3, 0, 2 * M_PI);
    setColour(cr, kWhite.withAlpha(0.55));
    cairo_fill(cr);
  }
  // Four small darker dots on the cluster add speckles. They are fixed points, independent of the
  // grain table.
  for (const auto& [x, y] : {std::pair{28.0, 36.0}, std::pair{36.0, 38.0}, std::pair{33.0, 29.0},
                             std::pair{25.0, 44.0}}) {
    cairo_arc(cr, x, y, 0.9, 0, 2 * M_PI);
    setColour(cr, kClay.withAlpha(0.7));
    cairo_fill(cr);
  }
  drawSparkle(cr, 52, 18, 6, kHoney.lighter(0.4));
  drawSparkle(cr, 12, 16, 4, kHoney.lighter(0.5));
  drawSparkle(cr, 54, 50, 3.5, kHoney.lighter(0.5));
}

void seeds(cairo_t* cr) {
  // Three seeds with slightly different scales and colours, placed so they do not overlap.
  drawSeed(cr, 20, 38, 1.0, kWood);
  drawSeed(cr, 42, 30, 1.1, kClay);
  drawSeed(cr, 36, 50, 0.9, kMoss);
}

void genes(cairo_t* cr) {
  // Two strands twisting round each other, joined by rungs.
  const auto strand = [&](double phase, const Rgba& colour, bool front) {
    for (int seg = 0; seg < 4; ++seg) {
      const double t0 = seg / 4.0;
      const double t1 = (seg + 1) / 4.0;
      // Facing is the cosine of the segment's mid-angle. For segment 0 the middle t is 0.125,
      // giving an angle of 2π·0.125·1.5 ≈ 1.18 and cos ≈ 0.38: front for phase 0, back for phase
      // π. So the two strands trade places each segment.
      const double facing = std::cos(2 * M_PI * (t0 + t1) / 2 * 1.5 + phase);
      if ((facing > 0) != front) {
        continue;
      }
      for (double t = t0; t <= t1 + 1e-9; t += 0.02) {
        const double y = 6 + 52 * t;
        // Each strand swings 15 units either side of x 32 and makes 1.5 turns over y 6-58. Points
        // are taken every 0.02 of t.
        const double x = 32 + 15 * std::sin(2 * M_PI * t * 1.5 + phase);
        if (t == t0) {
          cairo_move_to(cr, x, y);
        } else {
          cairo_line_to(cr, x, y);
        }
      }
      inkedStroke(cr, 4, colour);
    }
  };
  strand(0, kLeaf, false);
  strand(M_PI, kBerry, false);
  // Nine rungs at t = 0.1 to 0.9 join the two strands at equal heights, alternating honey and
  // blue.
  for (int i = 1; i < 10; ++i) {
    const double t = i / 10.0;
    const double y = 6 + 52 * t;
    const double a = 32 + 15 * std::sin(2 * M_PI * t * 1.5);
    const double b = 32 + 15 * std::sin(2 * M_PI * t * 1.5 + M_PI);
    cairo_move_to(cr, a, y);
    cairo_line_to(cr, b, y);
    setColour(cr, i % 2 == 0 ? kHoney.darker(0.1) : kSkyDeep);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
  }
  strand(0, kLeaf, true);
  strand(M_PI, kBerry, true);
}

void seedTray(cairo_t* cr) {
  roundedRect(cr, 5, 20, 54, 32, 4);
  fillLit(cr, kWood, 20, 52);
  const Rgba colours[] = {kWood.darker(0.1), kClay, kMoss, kHoney.darker(0.2), kBerry};
  int n = 0;
  // A 2 x 4 grid of dark cells, 12 units apart across and 13 down. A cell gets a seed unless its
  // index row*4 + col leaves 2 when divided by 3. That skips cells 2 and 5, leaving six seeds.
  for (int row = 0; row < 2; ++row) {
    for (int col = 0; col < 4; ++col) {
      const double x = 9 + col * 12.0;
      const double y = 24 + row * 13.0;
      roundedRect(cr, x, y, 10.5, 11, 2);
      setColour(cr, kWoodDark.darker(0.15));
      cairo_fill(cr);
      if ((row * 4 + col) % 3 != 2) {
        // n cycles through the five colours. The sixth seed wraps back to the first colour.
        drawSeed(cr, x + 5.2, y + 5.8, 0.42, colours[n++ % 5]);
      }
    }
  }
  // A light strip along the tray's top edge is drawn last, over the cells, as the lip.
  roundedRect(cr, 5, 20, 54, 3, 1.5);
  setColour(cr, kWoodLight.withAlpha(0.6));
  cairo_fill(cr);
}

void shop(cairo_t* cr) {
  roundedRect(cr, 10, 28, 44, 31, 2);
  fillLit(cr, kCream, 28, 59);
  // A glass window with a centre bar, then a wooden door from y 36 down to the wall's base at 59,
  // with a honey knob.
  roundedRect(cr, 15, 36, 15, 14, 1.5);
  fillLit(cr, kGlass, 36, 50, 1.1);
  cairo_move_to(cr, 22.5, 36);
  cairo_line_to(cr, 22.5, 50);
  setColour(cr, kWoodDark);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  roundedRect(cr, 35, 36, 13, 23, 1.5);
  fillLit(cr, kWood, 36, 59, 1.1);
  cairo_arc(cr, 45, 48, 1.2, 0, 2 * M_PI);
  setColour(cr, kHoney);
  cairo_fill(cr);
  // Little potted plant in the window.
  drawFlower(cr, 18, 46, 3, kBerry);
  // Striped, scalloped awning.
  cairo_save(cr);
  // The awning path runs along the top edge, down the right side, then back leftwards through
  // seven half-circle scallops. Each arc goes from 0 to π, which with y down traces a lower half
  // from its right end to its left. That is why i counts down, from 6 to 0.
  cairo_move_to(cr, 9, 14);
  cairo_line_to(cr, 55, 14);
  cairo_line_to(cr, 59, 28);
  for (int i = 6; i >= 0; --i) {
    const double x = 5 + i * (54.0 / 7);
    // The scallops have radius 54/14 ≈ 3.86 and are 54/7 ≈ 7.71 apart, so seven of them span x 5
    // to 59 exactly. That matches the line to (59, 28).
    cairo_arc(cr, x + 54.0 / 14, 28, 54.0 / 14, 0, M_PI);
  }
  cairo_close_path(cr);
  // The path is copied before cairo_clip consumes it. After the restore it is appended again for
  // the outline and then destroyed.
  cairo_path_t* awning = cairo_copy_path(cr);
  cairo_clip(cr);
  // Seven stripes, alternating clay and cream, line up with the scallops. The clip trims them to
  // the awning's shape.
  for (int i = 0; i < 7; ++i) {
    cairo_rectangle(cr, 5 + i * (54.0 / 7), 10, 54.0 / 7, 30);
    setColour(cr, i % 2 == 0 ? kClay : kCream.lighter(0.3));
    cairo_fill(cr);
  }
  // A translucent white band across the top of the awning catches the light.
  cairo_rectangle(cr, 0, 10, 64, 6);
  setColour(cr, kWhite.withAlpha(0.25));
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_append_path(cr, awning);
  outlinePath(cr, 1.3, kClayDark.darker(0.3));
  cairo_path_destroy(awning);
  // The sign board on top of the awning is drawn last.
  roundedRect(cr, 18, 4, 28, 10, 2);
  fillLit(cr, kLeaf, 4, 14, 1.2);
}

void crate(cairo_t* cr) {
  // Seed packets sticking out of the box.
  const Rgba colours[] = {kBerry, kHoney, kSkyDeep};
  // Three packets are drawn before the box, so the box front at y 28 hides their lower ends. Each
  // is turned about its own base point by -0.18, 0 or +0.18 radians, which fans them out.
  for (int i = 0; i < 3; ++i) {
    cairo_save(cr);
    cairo_translate(cr, 18 + i * 13.0, 24);
    cairo_rotate(cr, (i - 1) * 0.18);
    roundedRect(cr, -7, -18, 14, 24, 1.5);
    fillLit(cr, kCream.lighter(0.3), -18, 6, 1.1);
    drawFlower(cr, 0, -9, 4.2, colours[i]);
    cairo_restore(cr);
  }
  roundedRect(cr, 6, 28, 52, 31, 2);
  fillLit(cr, kWood, 28, 59);
  // Plank seams at y 38 and 48, then darker corner posts at x 10 and 54, then a cream label over
  // the middle.
  for (const double y : {38.0, 48.0}) {
    cairo_move_to(cr, 7, y);
    cairo_line_to(cr, 57, y);
    setColour(cr, kWoodDark.withAlpha(0.7));
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
  }
  for (const double x : {10.0, 54.0}) {
    cairo_rectangle(cr, x - 2.5, 29, 5, 29);
    setColour(cr, kWoodDark.withAlpha(0.35));
    cairo_fill(cr);
  }
  roundedRect(cr, 24, 39, 16, 8, 1);
  fillLit(cr, kCream, 39, 47, 0.9);
}

void priceTag(cairo_t* cr) {
  // The first part of the string is drawn before the tag, so the tag covers it.
  cairo_move_to(cr, 6, 10);
  cairo_curve_to(cr, 14, 8, 12, 18, 20, 20);
  setColour(cr, kInk.withAlpha(0.8));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_save(cr);
  // The tag is built around (34, 36) and turned by 0.6 radians. Its shape, hole and "$" label use
  // that rotated frame, so the label tilts with the tag.
  cairo_translate(cr, 34, 36);
  cairo_rotate(cr, 0.6);
  cairo_move_to(cr, -22, 0);
  cairo_line_to(cr, -12, -13);
  cairo_line_to(cr, 22, -13);
  cairo_line_to(cr, 22, 13);
  cairo_line_to(cr, -12, 13);
  cairo_close_path(cr);
  // The fill span -13 to 13 is in the same rotated units as the shape.
  fillLit(cr, kHoney.lighter(0.35), -13, 13);
  cairo_arc(cr, -12, 0, 3, 0, 2 * M_PI);
  setColour(cr, kCreamDark.darker(0.2));
  cairo_fill_preserve(cr);
  outlinePath(cr, 1, kWoodDark);
  centredLabel(cr, "$", "Open Sans Bold", 22, 6, 0, kClayDark);
  cairo_restore(cr);
  // A short piece of string from (20, 20) to (25, 25) is drawn after the restore, on top of the
  // tag, so the string looks threaded through the hole.
  cairo_move_to(cr, 20, 20);
  cairo_line_to(cr, 25, 25);
  setColour(cr, kInk.withAlpha(0.8));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

void coinAt(cairo_t* cr, double cx, double cy, double r) {
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  // A disc, then an inner ring at 0.74 of the radius. The "$" is set at 1.1 of the radius, first
  // light and offset by 0.6, then dark on top, which gives an embossed edge.
  fillLit(cr, kHoney, cy - r, cy + r);
  cairo_arc(cr, cx, cy, r * 0.74, 0, 2 * M_PI);
  setColour(cr, kHoney.darker(0.2).withAlpha(0.6));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  centredLabel(cr, "$", "Open Sans Bold", r * 1.1, cx + 0.6, cy + 0.6, kHoney.lighter(0.4));
  centredLabel(cr, "$", "Open Sans Bold", r * 1.1, cx, cy, kClayDark);
  gloss(cr, cx - r * 0.45, cy - r * 0.5, r * 0.25, r * 0.15, 0.6);
}

void coin(cairo_t* cr) {
  // The stack is drawn from the bottom up. Each coin is 5 units higher than the last and covers
  // the one below, and the lower ones are drawn darker.
  for (int i = 0; i < 3; ++i) {
    ellipse(cr, 22, 54 - i * 5.0, 15, 5);
    fillLit(cr, kHoney.darker(0.05 * i), 49 - i * 5.0, 59 - i * 5.0, 1.2);
  }
  // The large coin at (38, 28) with radius 18 goes last, in front of the stack.
  coinAt(cr, 38, 28, 18);
}

void visitor(cairo_t* cr) {
  cairo_move_to(cr, 10, 62);
  cairo_curve_to(cr, 10, 44, 18, 38, 32, 38);
  cairo_curve_to(cr, 46, 38, 54, 44, 54, 62);
  cairo_close_path(cr);
  fillLit(cr, kLeaf, 38, 62);
  // The V-shaped collar is filled over the shoulders, just under the head.
  cairo_move_to(cr, 26, 39);
  cairo_line_to(cr, 32, 47);
  cairo_line_to(cr, 38, 39);
  setColour(cr, kCream);
  cairo_fill(cr);
  cairo_arc(cr, 32, 24, 12, 0, 2 * M_PI);
  fillLit(cr, kSkin, 12, 36);
  // Hair and a sun hat.
  ellipse(cr, 32, 15, 19, 4.5);
  fillLit(cr, kHoney.lighter(0.2), 11, 20, 1.2);
  cairo_arc(cr, 32, 13, 10, M_PI, 2 * M_PI);
  cairo_close_path(cr);
  fillLit(cr, kHoney.lighter(0.25), 3, 13, 1.2);
  cairo_rectangle(cr, 22.5, 10, 19, 3);
  setColour(cr, kBerry);
  cairo_fill(cr);
  for (const double x : {27.5, 36.5}) {
    cairo_arc(cr, x, 24, 1.5, 0, 2 * M_PI);
    setColour(cr, kInk);
    cairo_fill(cr);
  }
  // The smile is the arc from 0.25π to 0.75π, the lower part of a small circle below the eyes.
  cairo_arc(cr, 32, 27, 4.5, 0.25 * M_PI, 0.75 * M_PI);
  setColour(cr, kInk);
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
  for (const double x : {24.0, 40.0}) {
    cairo_arc(cr, x, 28, 2.2, 0, 2 * M_PI);
    setColour(cr, kBerry.withAlpha(0.35));
    cairo_fill(cr);
  }
}

void flowerIcon(cairo_t* cr) {
  // The stem is stroked first, then two leaves on either side, then a large flower head of radius
  // 18 whose centre at y 24 covers the stem's top.
  cairo_move_to(cr, 32, 62);
  cairo_curve_to(cr, 30, 50, 34, 42, 32, 30);
  inkedStroke(cr, 2.5, kLeaf);
  leafPath(cr, 32, 52, 17, 9, -2.7);
  fillLit(cr, kLeaf, 42, 56, 1.1);
  leafPath(cr, 32, 46, 17, 9, -0.35);
  fillLit(cr, kLeafLight, 36, 50, 1.1);
  drawFlower(cr, 32, 24, 18, kBerry.lighter(0.1));
}

void birdhouse(cairo_t* cr) {
  // The post goes first, so the house covers its top end. The house is a pentagon whose ridge is
  // at (32, 12).
  roundedRect(cr, 29, 44, 6, 19, 1.5);
  fillLit(cr, kWoodDark, 44, 63, 1.1);
  cairo_move_to(cr, 16, 26);
  cairo_line_to(cr, 32, 12);
  cairo_line_to(cr, 48, 26);
  cairo_line_to(cr, 48, 48);
  cairo_line_to(cr, 16, 48);
  cairo_close_path(cr);
  fillLit(cr, kWoodLight, 12, 48);
  cairo_arc(cr, 32, 31, 5, 0, 2 * M_PI);
  fillLit(cr, kSoil.darker(0.2), 26, 36, 1.0);
  roundedRect(cr, 30, 39, 4, 7, 1);
  setColour(cr, kWoodDark);
  cairo_fill(cr);
  // The two roof halves are mirrored by side. The left one is lightened and the right one
  // darkened, to keep the light from the top left.
  for (const double side : {-1.0, 1.0}) {
    cairo_move_to(cr, 32, 7);
    cairo_line_to(cr, 32 + side * 21, 27);
    cairo_line_to(cr, 32 + side * 19, 30);
    cairo_line_to(cr, 32, 12);
    cairo_close_path(cr);
    fillLit(cr, side < 0 ? kClay.lighter(0.05) : kClay.darker(0.1), 7, 30, 1.2);
  }
  drawFlower(cr, 47, 52, 5, kHoney);
  leafPath(cr, 42, 57, 9, 5, 2.6);
  fillLit(cr, kLeaf, 52, 60, 0.9);
}

void butterfly(cairo_t* cr) {
  const Rgba wing = kHoney;
  const Rgba edge = kClay;
  // One half of the butterfly is drawn twice. scale(side, 1) around (32, 32) mirrors it for the
  // left side, so each wing shape, spot and antenna is defined once with positive x.
  for (const double side : {-1.0, 1.0}) {
    cairo_save(cr);
    cairo_translate(cr, 32, 32);
    cairo_scale(cr, side, 1);
    cairo_move_to(cr, 2, -2);
    cairo_curve_to(cr, 10, -22, 30, -26, 28, -10);
    cairo_curve_to(cr, 27, -3, 16, 0, 2, 0);
    cairo_close_path(cr);
    fillLit(cr, wing, -24, 0, 1.3);
    cairo_move_to(cr, 2, 2);
    cairo_curve_to(cr, 16, 2, 24, 10, 20, 20);
    cairo_curve_to(cr, 16, 26, 6, 18, 2, 4);
    cairo_close_path(cr);
    fillLit(cr, edge, 2, 24, 1.3);
    cairo_arc(cr, 17, -11, 4, 0, 2 * M_PI);
    setColour(cr, kClayDark);
    cairo_fill(cr);
    cairo_arc(cr, 17, -11, 1.8, 0, 2 * M_PI);
    setColour(cr, kCream);
    cairo_fill(cr);
    cairo_arc(cr, 13, 11, 2.5, 0, 2 * M_PI);
    setColour(cr, kHoney.lighter(0.4));
    cairo_fill(cr);
    cairo_move_to(cr, 1, -12);
    cairo_curve_to(cr, 3, -20, 6, -24, 9, -25);
    setColour(cr, kInk);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_arc(cr, 9, -25, 1.6, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  // The body is drawn after both halves, so it covers where the wings meet at the middle.
  ellipse(cr, 32, 33, 3, 13);
  fillLit(cr, kInk.lighter(0.25), 20, 46, 0.8);
}

void beetleAt(cairo_t* cr, double cx, double cy, double s) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, s, s);
  // Three leg pairs, each two lines crossing under the body, all in one path. They are stroked
  // before the head and shell, which cover their middles.
  for (int i = -1; i <= 1; ++i) {
    cairo_move_to(cr, -10, i * 5.0);
    cairo_line_to(cr, 10, i * 5.0 + 2);
    cairo_move_to(cr, 10, i * 5.0);
    cairo_line_to(cr, -10, i * 5.0 + 2);
  }
  setColour(cr, kInk);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  cairo_arc(cr, 0, -9, 4, 0, 2 * M_PI);
  setColour(cr, kInk.lighter(0.15));
  cairo_fill(cr);
  // The shell is drawn after the head, so it covers the head's lower edge. The centre line and
  // gloss follow on top.
  ellipse(cr, 0, 2, 8, 10);
  fillLit(cr, kLeafDark.lighter(0.1), -8, 12, 1.1);
  cairo_move_to(cr, 0, -7);
  cairo_line_to(cr, 0, 12);
  setColour(cr, kInk.withAlpha(0.7));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  gloss(cr, -3.5, -2, 1.8, 3, 0.6);
  cairo_restore(cr);
}

void jar(cairo_t* cr) {
  // The glass back is filled first, then the leaf and beetle inside. The same rounded rectangle is
  // then filled again over them with the sheen, so the contents look seen through glass.
  roundedRect(cr, 12, 16, 40, 45, 8);
  setColour(cr, kGlassLight.withAlpha(0.6));
  cairo_fill(cr);
  // A leaf and a beetle inside.
  leafPath(cr, 18, 54, 28, 10, -0.5);
  fillLit(cr, kLeaf, 40, 56, 1.0);
  beetleAt(cr, 34, 40, 0.85);
  roundedRect(cr, 12, 16, 40, 45, 8);
  // The sheen runs left to right across the jar (x 12 to 52): white at 0.35 at the left edge,
  // almost clear by 30%, and a glass tint at 0.25 on the right. fill_preserve keeps the path for
  // the outline.
  cairo_pattern_t* sheen = cairo_pattern_create_linear(12, 0, 52, 0);
  cairo_pattern_add_color_stop_rgba(sheen, 0, 1, 1, 1, 0.35);
  cairo_pattern_add_color_stop_rgba(sheen, 0.3, 1, 1, 1, 0.05);
  cairo_pattern_add_color_stop_rgba(sheen, 1, kGlassDeep.r, kGlassDeep.g, kGlassDeep.b, 0.25);
  cairo_set_source(cr, sheen);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(sheen);
  outlinePath(cr, 1.5, mix(kGlassDeep, kInk, 0.5));
  roundedRect(cr, 16, 22, 4, 26, 2);
  setColour(cr, kWhite.withAlpha(0.6));
  cairo_fill(cr);
  roundedRect(cr, 10, 7, 44, 11, 3);
  fillLit(cr, kWood, 7, 18);
  // Seven ribs on the lid at x 15.5 to 48.5, 5.5 apart, stroked together.
  for (int i = 1; i < 8; ++i) {
    cairo_move_to(cr, 10 + i * 5.5, 8);
    cairo_line_to(cr, 10 + i * 5.5, 17);
  }
  setColour(cr, kWoodDark.withAlpha(0.45));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void goldPot(cairo_t* cr) {
  // A full-grown plant in the golden pot, with its base at the bottom of the box, and sparkles
  // around it.
  drawPottedPlant(cr, 32, 61, 0.85, 4, kBerry.lighter(0.2), true);
  drawSparkle(cr, 10, 14, 5, kHoney.lighter(0.5));
  drawSparkle(cr, 55, 20, 4, kHoney.lighter(0.5));
  drawSparkle(cr, 53, 42, 3, kWhite);
}

void camera(cairo_t* cr) {
  // The top button is drawn first, so the body covers its lower half.
  roundedRect(cr, 18, 12, 16, 8, 2);
  fillLit(cr, kStoneDark, 12, 20, 1.2);
  roundedRect(cr, 6, 18, 52, 38, 6);
  fillLit(cr, kInk.lighter(0.3), 18, 56);
  cairo_rectangle(cr, 7, 27, 50, 6);
  setColour(cr, kWood.withAlpha(0.8));
  cairo_fill(cr);
  cairo_arc(cr, 32, 38, 13, 0, 2 * M_PI);
  fillLit(cr, kStone, 25, 51, 1.2);
  cairo_arc(cr, 32, 38, 9, 0, 2 * M_PI);
  // The radial gradient starts at a small circle up and left of the lens centre and ends at the
  // lens edge. The outer colour is the deep glass colour at half strength, so the lens darkens
  // toward its rim.
  cairo_pattern_t* lens = cairo_pattern_create_radial(29, 35, 1, 32, 38, 9);
  cairo_pattern_add_color_stop_rgb(lens, 0, kGlassLight.r, kGlassLight.g, kGlassLight.b);
  cairo_pattern_add_color_stop_rgb(lens, 1, kGlassDeep.r * 0.5, kGlassDeep.g * 0.5,
                                   kGlassDeep.b * 0.5);
  cairo_set_source(cr, lens);
  cairo_fill(cr);
  cairo_pattern_destroy(lens);
  gloss(cr, 29, 34, 3, 2, 0.8);
  roundedRect(cr, 45, 21, 8, 5, 1.5);
  fillLit(cr, kHoney.lighter(0.3), 21, 26, 0.9);
}

void chart(cairo_t* cr) {
  roundedRect(cr, 8, 6, 48, 54, 3);
  fillLit(cr, kCream.lighter(0.5), 6, 60, 1.3);
  const struct {
    double height;
    Rgba colour;
  } bars[] = {{16, kClay}, {28, kHoney}, {22, kSkyDeep}, {38, kLeaf}};
  for (int i = 0; i < 4; ++i) {
    const double x = 14 + i * 10.0;
    // Four bars at x 14, 24, 34 and 44, each 7 wide, all standing on y 52. Their heights come from
    // the table, so the top is 52 minus the height.
    roundedRect(cr, x, 52 - bars[i].height, 7, bars[i].height, 1.5);
    fillLit(cr, bars[i].colour, 52 - bars[i].height, 52, 1.0);
  }
  // The axes are drawn after the bars, so the bars' bases sit under the horizontal line at y 53.
  cairo_move_to(cr, 12, 10);
  cairo_line_to(cr, 12, 53);
  cairo_line_to(cr, 53, 53);
  setColour(cr, kInk.withAlpha(0.8));
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  drawSparkle(cr, 48, 12, 4.5, kHoney);
}

void trash(cairo_t* cr) {
  cairo_move_to(cr, 14, 20);
  cairo_line_to(cr, 50, 20);
  cairo_line_to(cr, 46, 60);
  cairo_line_to(cr, 18, 60);
  cairo_close_path(cr);
  fillLit(cr, kStone, 20, 60);
  // Three ribs spread toward the bottom by 5% of their distance from x 32, which follows the bin's
  // taper. The rib at 24 ends at 23.6, the one at 40 at 40.4, and the middle one stays straight.
  for (const double x : {24.0, 32.0, 40.0}) {
    cairo_move_to(cr, x, 26);
    cairo_line_to(cr, x + (x - 32) * 0.05, 55);
  }
  setColour(cr, kStoneDark.withAlpha(0.7));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  roundedRect(cr, 10, 13, 44, 8, 2.5);
  fillLit(cr, kStone.lighter(0.1), 13, 21);
  roundedRect(cr, 26, 8, 12, 6, 2);
  fillLit(cr, kStoneDark, 8, 14, 1.1);
}

// The status panel's two gauges: health and water.
void meters(cairo_t* cr) {
  // Two gauges at x 12 and 36 with fill levels 0.7 and 0.45.
  const struct {
    double x, level;
    Rgba colour;
  } gauges[] = {{12, 0.7, kBerry}, {36, 0.45, kSkyDeep}};
  for (const auto& g : gauges) {
    roundedRect(cr, g.x, 6, 16, 50, 8);
    fillLit(cr, kCream.lighter(0.4), 6, 56, 1.3);
    cairo_save(cr);
    // The liquid is clipped to the rounded inner well (y 9-53, 44 tall), so its bottom follows the
    // well's curve.
    roundedRect(cr, g.x + 3, 9, 10, 44, 5);
    cairo_clip(cr);
    // The liquid's top is 9 + 44 × (1 - level). Level 0.7 gives 22.2, and 0.45 gives 33.2.
    const double top = 9 + 44 * (1 - g.level);
    cairo_rectangle(cr, g.x + 3, top, 10, 53 - top);
    fillVertical(cr, top, 53, g.colour.lighter(0.2), g.colour.darker(0.15));
    cairo_new_path(cr);
    cairo_rectangle(cr, g.x + 4.5, top + 2, 2.5, 53 - top - 4);
    setColour(cr, kWhite.withAlpha(0.45));
    cairo_fill(cr);
    cairo_restore(cr);
    // Three ticks at y 20, 31 and 42 split the 44-unit well into quarters. They are stroked
    // together for each gauge.
    for (int i = 1; i < 4; ++i) {
      cairo_move_to(cr, g.x + 11, 9 + i * 11.0);
      cairo_line_to(cr, g.x + 15, 9 + i * 11.0);
    }
    setColour(cr, kInk.withAlpha(0.5));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  // The heart under the left gauge and the drop under the right one label the two gauges.
  heartPath(cr, 20, 58, 6);
  fillLit(cr, kBerry, 52, 64, 1.0);
  dropPath(cr, 44, 59, 4.2);
  fillLit(cr, kSkyDeep, 50, 64, 1.0);
}

void tools(cairo_t* cr) {
  // Two other icons drawn at 0.66 scale, so each 64 box shrinks to about 42. The watering can sits
  // top left, shifted 2 left. The shears start at (22, 22), so their box ends near 64.
  cairo_save(cr);
  cairo_translate(cr, -2, 0);
  cairo_scale(cr, 0.66, 0.66);
  wateringCan(cr);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, 22, 22);
  cairo_scale(cr, 0.66, 0.66);
  shears(cr);
  cairo_restore(cr);
  drawSparkle(cr, 54, 12, 6, kHoney);
  drawSparkle(cr, 46, 4, 3, kHoney.lighter(0.4));
}

}  // namespace

// Draws one illustration into a size × size square whose top-left corner is (x, y). Every icon is
// designed in a 64-unit box, so the scale is size / 64; for example, 44 gives 0.6875. The new path
// drops any unfinished path from the caller, so the icon's first shape does not join it. The
// restore undoes the transform and any line, cap or fill-rule settings the icon changed. An Icon
// value not listed in the switch draws nothing.
void drawIcon(cairo_t* cr, Icon icon, double x, double y, double size) {
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, size / 64, size / 64);
  switch (icon) {
    case Icon::SoilBag: soilBag(cr); break;
    case Icon::WateringCan: wateringCan(cr); break;
    case Icon::Shears: shears(cr); break;
    case Icon::Net: net(cr); break;
    case Icon::Flask: flask(cr); break;
    case Icon::HeartDrop: heartDrop(cr); break;
    // A stage-1 seedling in a clay pot, with its base near the bottom of the box.
    case Icon::PotSeedling: drawPottedPlant(cr, 32, 61, 0.95, 1, kBerry); break;
    case Icon::Clock: clock(cr); break;
    case Icon::Moon: moon(cr); break;
    case Icon::Pollen: pollen(cr); break;
    case Icon::Seeds: seeds(cr); break;
    case Icon::Genes: genes(cr); break;
    case Icon::SeedTray: seedTray(cr); break;
    case Icon::Shop: shop(cr); break;
    case Icon::Crate: crate(cr); break;
    case Icon::PriceTag: priceTag(cr); break;
    case Icon::Coin: coin(cr); break;
    case Icon::Visitor: visitor(cr); break;
    case Icon::Flower: flowerIcon(cr); break;
    case Icon::Birdhouse: birdhouse(cr); break;
    case Icon::Butterfly: butterfly(cr); break;
    case Icon::Jar: jar(cr); break;
    case Icon::GoldPot: goldPot(cr); break;
    case Icon::Camera: camera(cr); break;
    case Icon::Chart: chart(cr); break;
    case Icon::Trash: trash(cr); break;
    case Icon::Tools: tools(cr); break;
    case Icon::Meters: meters(cr); break;
  }
  cairo_restore(cr);
}

namespace {

void rose(cairo_t* cr, double cx, double cy, double r, const Rgba& colour) {
  // A disc, then two partial darker arcs inside it as petal edges, then a small highlight up and
  // to the left. The line width is set once, before both arcs.
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  fillLit(cr, colour, cy - r, cy + r, 1.0);
  setColour(cr, colour.darker(0.35));
  cairo_set_line_width(cr, 1);
  cairo_arc(cr, cx + 0.5, cy + 0.5, r * 0.62, -0.4, M_PI * 1.1);
  cairo_stroke(cr);
  cairo_arc(cr, cx - 0.5, cy, r * 0.32, M_PI * 0.6, M_PI * 2.1);
  cairo_stroke(cr);
  cairo_arc(cr, cx - r * 0.35, cy - r * 0.4, r * 0.18, 0, 2 * M_PI);
  setColour(cr, kWhite.withAlpha(0.5));
  cairo_fill(cr);
}

void berries(cairo_t* cr, double cx, double cy, double r, const Rgba& colour) {
  // Three berries in a triangle, each placed 1.5 radii out along its offset. Each gets its own
  // fill span and highlight, so later berries cover earlier ones.
  for (const auto& [dx, dy] : {std::pair{-0.55, 0.2}, std::pair{0.55, 0.25}, std::pair{0.0, -0.45}}) {
    const double x = cx + dx * r * 1.5;
    const double y = cy + dy * r * 1.5;
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    fillLit(cr, colour, y - r, y + r, 1.0);
    cairo_arc(cr, x - r * 0.35, y - r * 0.35, r * 0.3, 0, 2 * M_PI);
    setColour(cr, kWhite.withAlpha(0.6));
    cairo_fill(cr);
  }
}

// A round crown of leaves on a short trunk, dotted with fruit or blossoms.
void littleTree(cairo_t* cr, double potTop, const Rgba& colour, bool fruit) {
  // The trunk rises 34 units from just inside the pot top, tapering from about 5 wide to 4. It is
  // drawn before the crown, which covers its top.
  cairo_move_to(cr, -2.5, potTop + 1);
  cairo_curve_to(cr, -3, potTop - 14, 1, potTop - 22, -1, potTop - 34);
  cairo_line_to(cr, 3, potTop - 34);
  cairo_curve_to(cr, 4, potTop - 22, 1, potTop - 12, 2.5, potTop + 1);
  cairo_close_path(cr);
  fillLit(cr, kWoodDark, potTop - 34, potTop, 1.1);
  const struct {
    double x, y, r;
  } crown[] = {{0, -46, 16}, {-13, -40, 11}, {13, -40, 11}, {-8, -58, 11}, {8, -58, 11}};
  // First pass: every crown circle, 1.4 larger and dark. Second pass: the true circles on top.
  // Only the outer edge of the whole crown keeps a dark border, and no lines appear between the
  // circles.
  for (const auto& c : crown) {
    cairo_arc(cr, c.x, potTop + c.y, c.r + 1.4, 0, 2 * M_PI);
    setColour(cr, mix(kLeafDark, kInk, 0.5));
    cairo_fill(cr);
  }
  for (const auto& c : crown) {
    cairo_arc(cr, c.x, potTop + c.y, c.r, 0, 2 * M_PI);
    // One gradient spans potTop - 70 to potTop - 28 for all five circles. The crown itself reaches
    // from -69 to -29, so the circles shade as one mass.
    fillVertical(cr, potTop - 70, potTop - 28, kLeafLight, kLeaf.darker(0.1));
    cairo_new_path(cr);
  }
  cairo_arc(cr, -6, potTop - 60, 5, 0, 2 * M_PI);
  setColour(cr, kWhite.withAlpha(0.22));
  cairo_fill(cr);
  // Six fixed spots on the crown, each getting either a fruit (a disc with a shine) or a small
  // four-petal flower.
  const std::pair<double, double> spots[] = {{-10, -42}, {9, -38}, {-2, -53}, {11, -55}, {-12, -57}, {2, -40}};
  for (const auto& [x, y] : spots) {
    if (fruit) {
      cairo_arc(cr, x, potTop + y, 3.6, 0, 2 * M_PI);
      fillLit(cr, colour, potTop + y - 3.6, potTop + y + 3.6, 0.9);
      cairo_arc(cr, x - 1.2, potTop + y - 1.2, 1, 0, 2 * M_PI);
      setColour(cr, kWhite.withAlpha(0.7));
      cairo_fill(cr);
    } else {
      drawFlower(cr, x, potTop + y, 4.4, colour, 4);
    }
  }
}

}  // namespace

// Draws a plant whose pot base is centred at (baseX, baseY), in units scaled by scale. Stage picks
// the growth: 0 draws the bare pot, 1-2 a stem with leaves, 3 adds buds, and 4 adds blooms in the
// given shape. With a tree shape, stage 4 shows a small tree instead. The pot is drawn last, so it
// covers the stem's base.
void drawPottedPlant(cairo_t* cr, double baseX, double baseY, double scale, int stage,
                     const Rgba& bloom, bool golden, Bloom shape) {
  cairo_save(cr);
  cairo_translate(cr, baseX, baseY);
  cairo_scale(cr, scale, scale);
  const double potH = 30;
  const double potTop = -potH;
  const Rgba stem = kLeafDark.lighter(0.1);
  // Heights of the stem by stage; leaves climb it in alternating pairs.
  const double heights[] = {0, 14, 30, 42, 46};
  // Stage is clamped to 0-4 for the height only. Stage 3 gives h 42, so the stem top is at -72. A
  // stage above 4 gets stage 4's height and three leaf pairs but, not being 3 or 4, gets neither
  // buds nor blooms, unless a tree shape is chosen.
  const double h = heights[std::clamp(stage, 0, 4)];
  const bool tree = stage >= 4 && (shape == Bloom::FruitTree || shape == Bloom::BlossomTree);
  if (tree) {
    littleTree(cr, potTop, bloom, shape == Bloom::FruitTree);
  } else if (stage >= 1) {
    const double top = potTop - h;
    cairo_move_to(cr, 0, potTop + 1);
    cairo_curve_to(cr, -3, potTop - h * 0.4, 3, potTop - h * 0.7, 0, top);
    inkedStroke(cr, stage == 1 ? 1.8 : 2.4, stem);
    const int pairs = stage == 1 ? 1 : stage == 2 ? 2 : 3;
    for (int i = 0; i < pairs; ++i) {
      // Stage 1 has one pair at the stem top, 11 long. Later stages put pairs at 0.3, 0.55 and 0.8
      // of the stem, 16, 14 and 12 long. With h 42 that is y -42.6, -53.1 and -63.6. The two
      // leaves of a pair are offset by 3 and angled apart.
      const double y = potTop - (stage == 1 ? h : h * (0.3 + 0.25 * i));
      const double len = stage == 1 ? 11 : 16 - i * 2.0;
      leafPath(cr, 0, y, len, len * 0.55, M_PI + 0.45 + i * 0.1);
      fillLit(cr, kLeaf, y - 8, y + 4, 1.1);
      leafPath(cr, 0, y - 3, len, len * 0.55, -0.45 - i * 0.1);
      fillLit(cr, kLeafLight, y - 11, y + 1, 1.1);
    }
    if (stage == 3) {
      // Three buds: one on the stem top and two on short side stalks starting 6 below them. The
      // centre bud needs no stalk.
      for (const auto& [dx, dy] : {std::pair{0.0, 0.0}, std::pair{-9.0, 11.0}, std::pair{9.0, 9.0}}) {
        const double bx = dx;
        const double by = top + dy;
        if (dx != 0) {
          cairo_move_to(cr, 0, by + 6);
          cairo_line_to(cr, bx, by + 2);
          inkedStroke(cr, 1.2, stem);
        }
        ellipse(cr, bx, by - 2, 3.5, 5);
        fillLit(cr, bloom.darker(0.1), by - 7, by + 3, 1.0);
        leafPath(cr, bx, by + 3, 6, 4, -M_PI / 2 - 0.5);
        fillLit(cr, kLeaf, by - 3, by + 3, 0.8);
        leafPath(cr, bx, by + 3, 6, 4, -M_PI / 2 + 0.5);
        fillLit(cr, kLeaf, by - 3, by + 3, 0.8);
      }
    } else if (stage == 4) {
      // The side blooms come first and the larger centre bloom (r 8) last, so it covers the stalk
      // joins. Shapes not named in the switch fall back to the default flower.
      for (const auto& [dx, dy, r] :
           {std::tuple{-11.0, 12.0, 6.5}, std::tuple{11.0, 9.0, 6.5}, std::tuple{0.0, 0.0, 8.0}}) {
        if (dx != 0) {
          cairo_move_to(cr, 0, top + dy + 8);
          cairo_line_to(cr, dx, top + dy + 2);
          inkedStroke(cr, 1.2, stem);
        }
        switch (shape) {
          case Bloom::Stars: drawFlower(cr, dx, top + dy, r * 1.05, bloom, 8); break;
          case Bloom::Roses: rose(cr, dx, top + dy, r * 0.85, bloom); break;
          case Bloom::Berries: berries(cr, dx, top + dy, r * 0.42, bloom); break;
          default: drawFlower(cr, dx, top + dy, r, bloom); break;
        }
      }
    }
  }
  // The golden pot uses honey instead of clay and gets a diagonal white streak across its body.
  potShape(cr, 0, potTop, 38, potH, golden ? kHoney : kClay);
  if (golden) {
    cairo_move_to(cr, -10, potTop + 12);
    cairo_line_to(cr, -6, potTop + 24);
    setColour(cr, kWhite.withAlpha(0.55));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void drawSeed(cairo_t* cr, double cx, double cy, double scale, const Rgba& colour) {
  // Turns the seed by -0.6 radians about its centre. The shape runs from -12 to 11 before scaling,
  // so scale 1 is about 23 units tall.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, scale, scale);
  cairo_rotate(cr, -0.6);
  cairo_move_to(cr, 0, -12);
  cairo_curve_to(cr, 9, -8, 9, 8, 0, 11);
  cairo_curve_to(cr, -9, 8, -9, -8, 0, -12);
  cairo_close_path(cr);
  fillLit(cr, colour, -12, 11, 1.4);
  // A darker crease down the middle and a highlight on the upper left give the seed its round
  // look.
  cairo_move_to(cr, 0, -9);
  cairo_curve_to(cr, 2, -3, 2, 3, 0, 8);
  setColour(cr, colour.darker(0.35).withAlpha(0.6));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  ellipse(cr, -3, -4, 1.6, 3.5);
  setColour(cr, kWhite.withAlpha(0.5));
  cairo_fill(cr);
  cairo_restore(cr);
}

void drawFlower(cairo_t* cr, double cx, double cy, double radius, const Rgba& petals,
                int petalsCount) {
  for (int i = 0; i < petalsCount; ++i) {
    // The petals start at the top (-π/2) and are spaced evenly. Each is an ellipse centred half a
    // radius out and turned to point outward; 4 petals land at top, right, bottom and left. The
    // ellipse is built inside save/restore, and cairo keeps the path in device space, so the fill
    // after the restore keeps the turned shape.
    const double a = -M_PI / 2 + i * 2 * M_PI / petalsCount;
    cairo_save(cr);
    cairo_translate(cr, cx + std::cos(a) * radius * 0.5, cy + std::sin(a) * radius * 0.5);
    cairo_rotate(cr, a);
    ellipse(cr, 0, 0, radius * 0.55, radius * 0.4);
    cairo_restore(cr);
    // Each petal is filled on its own with the flower's full vertical span. The last argument
    // drops from 1.1 to 0.8 once the radius is 6 or less.
    fillLit(cr, petals, cy - radius, cy + radius, radius > 6 ? 1.1 : 0.8);
  }
  // The honey centre covers the petals' inner ends. Its radius is 0.32 of the flower's radius.
  cairo_arc(cr, cx, cy, radius * 0.32, 0, 2 * M_PI);
  fillLit(cr, kHoney, cy - radius * 0.32, cy + radius * 0.32, radius > 6 ? 1.0 : 0.7);
  cairo_arc(cr, cx - radius * 0.1, cy - radius * 0.12, radius * 0.11, 0, 2 * M_PI);
  setColour(cr, kWhite.withAlpha(0.7));
  cairo_fill(cr);
}

void drawSparkle(cairo_t* cr, double cx, double cy, double radius, const Rgba& colour) {
  // The glow reaches 1.6 times the star's radius. fill_preserve keeps the star's path for its thin
  // outline.
  softGlow(cr, cx, cy, radius * 1.6, colour.withAlpha(0.35));
  starPath(cr, cx, cy, radius);
  setColour(cr, colour);
  cairo_fill_preserve(cr);
  outlinePath(cr, 0.7, mix(colour, kInk, 0.45).withAlpha(0.6));
}

void drawKeycap(cairo_t* cr, double x, double y, double w, double h, const std::string& label) {
  // The outer cap fills the whole rectangle. The face is inset 3 at each side and 2 at the top and
  // is 8 shorter, which leaves a 6-unit lip showing at the bottom.
  roundedRect(cr, x, y, w, h, 6);
  fillLit(cr, kCreamDark.darker(0.1), y, y + h, 1.3);
  roundedRect(cr, x + 3, y + 2, w - 6, h - 8, 5);
  fillVertical(cr, y + 2, y + h - 6, kWhite, kCream);
  cairo_new_path(cr);
  // The label is 13 units when it has more than one byte and 17 otherwise. It is centred on the
  // face, not the whole cap: for h 40 the face covers y + 2 to y + 34 and the label's centre sits
  // at y + 17.5.
  centredLabel(cr, label, "Open Sans Bold", label.size() > 1 ? 13 : 17, x + w / 2,
               y + (h - 6) / 2 + 0.5, kInk);
}

void drawArrow(cairo_t* cr, double x0, double y0, double x1, double y1, double bend,
               const Rgba& colour) {
  // Both control points sit at one point, offset from the chord's midpoint by bend along the unit
  // normal (-dy, dx) / len. Bend 0 gives a straight line, and its sign picks which side the arrow
  // bows toward. For example, (0, 0) to (100, 0) with bend 20 puts the control at (50, 20).
  const double mx = (x0 + x1) / 2;
  const double my = (y0 + y1) / 2;
  const double len = std::hypot(x1 - x0, y1 - y0);
  const double nx = -(y1 - y0) / len;
  const double ny = (x1 - x0) / len;
  const double cx = mx + nx * bend;
  const double cy = my + ny * bend;
  cairo_move_to(cr, x0, y0);
  cairo_curve_to(cr, cx, cy, cx, cy, x1, y1);
  setColour(cr, colour);
  cairo_set_line_width(cr, 2.6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  // The head points along the line from the control point to the end, which is the curve's
  // direction as it arrives. In the example above that is atan2(-20, 50) ≈ -0.38 radians.
  const double angle = std::atan2(y1 - cy, x1 - cx);
  // The tip sits 2 units past the end point. The two barbs are 10 units back, at ±2.6 radians from
  // the heading. Filling and then stroking with round joins rounds the head's corners.
  cairo_move_to(cr, x1 + std::cos(angle) * 2, y1 + std::sin(angle) * 2);
  cairo_line_to(cr, x1 + std::cos(angle + 2.6) * 10, y1 + std::sin(angle + 2.6) * 10);
  cairo_line_to(cr, x1 + std::cos(angle - 2.6) * 10, y1 + std::sin(angle - 2.6) * 10);
  cairo_close_path(cr);
  setColour(cr, colour);
  cairo_fill_preserve(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

}  // namespace greenmoot::artgen::help
