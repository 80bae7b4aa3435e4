#pragma once
// Pieces shared by the three play-screen backgrounds (greenhouse, shop, seed storage): the
// wooden left panel with its recessed trays, the dark console along the bottom and the
// plaques, slates and paper tags the game writes its texts on.
#include <cmath>
#include <functional>

#include <cairo.h>

#include "ArtKit.h"

namespace greenmoot::artgen::playscreens {

// Display pixels the game relies on.
inline constexpr double kPanelRight = 208;    // a click left of this sends a held tool home
inline constexpr double kInteriorLeft = 218;  // the glass / room behind the panel's edge post
inline constexpr double kConsoleTop = 506;    // status line at y 512, buttons at y 540
inline constexpr double kButtonsLeft = 236;   // five buttons 113 apart from here

// Derived tones (see the shared palette).
inline Rgba panelWood() { return mix(palette::kWood, palette::kWoodLight, 0.45); }
inline Rgba slateTone() { return mix(palette::kInk, palette::kStoneDark, 0.22).darker(0.25); }
inline Rgba consoleWood() { return mix(palette::kWoodDark, palette::kInk, 0.45); }
inline Rgba linen() { return mix(palette::kCreamDark, palette::kWood, 0.28); }

// Lays a colour over whatever is under the current path (the path is consumed).
inline void tint(cairo_t* cr, const Rgba& colour) {
  setColour(cr, colour);
  cairo_fill(cr);
}

// A blurred shadow cast into a recess from its top-left rim, clipped to the recess.
inline void innerShadow(cairo_t* cr, double x, double y, double w, double h, double radius,
                        double opacity = 0.55, int blur = 3, double dx = 2, double dy = 3) {
  const int pad = blur * 3 + 4;
  const int sw = static_cast<int>(std::ceil(w)) + 2 * pad;
  const int sh = static_cast<int>(std::ceil(h)) + 2 * pad;
  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sw, sh);
  cairo_t* mcr = cairo_create(mask);
  cairo_set_source_rgba(mcr, 0, 0, 0, 1);
  cairo_paint(mcr);
  cairo_set_operator(mcr, CAIRO_OPERATOR_CLEAR);
  roundedRect(mcr, pad + dx, pad + dy, w, h, radius);
  cairo_fill(mcr);
  cairo_destroy(mcr);
  blurSurface(mask, blur);
  cairo_save(cr);
  roundedRect(cr, x, y, w, h, radius);
  cairo_clip(cr);
  cairo_set_source_rgba(cr, 0.14, 0.08, 0.04, opacity);
  cairo_mask_surface(cr, mask, x - pad, y - pad);
  cairo_restore(cr);
  cairo_surface_destroy(mask);
}

// A recessed well: a floor gradient, the shadow of the rim and a lit lip below right.
inline void recess(cairo_t* cr, double x, double y, double w, double h, double radius,
                   const Rgba& floorTop, const Rgba& floorBottom, double shadow = 0.55) {
  roundedRect(cr, x, y, w, h, radius);
  fillVertical(cr, y, y + h, floorTop, floorBottom);
  cairo_new_path(cr);
  innerShadow(cr, x, y, w, h, radius, shadow);
  roundedRect(cr, x + 0.5, y + 0.5, w - 1, h - 1, radius);
  outlinePath(cr, 1, mix(floorBottom, palette::kInk, 0.6).withAlpha(0.8));
  // The lip catches the light along the bottom and the right.
  cairo_save(cr);
  cairo_rectangle(cr, x + w * 0.35, y + h * 0.5, w, h);
  cairo_clip(cr);
  roundedRect(cr, x - 0.5, y - 0.5, w + 2, h + 2, radius + 1);
  outlinePath(cr, 1.2, palette::kWhite.withAlpha(0.35));
  cairo_restore(cr);
}

// Planks tinted lighter (shade > 0) or darker (shade < 0).
inline void planks(cairo_t* cr, double x, double y, double w, double h, double plank,
                   bool horizontal, double shade, Rng& rng) {
  woodPlanks(cr, x, y, w, h, plank, horizontal, rng);
  if (shade != 0) {
    cairo_rectangle(cr, x, y, w, h);
    tint(cr, shade > 0 ? palette::kWhite.withAlpha(shade) : palette::kInk.withAlpha(-shade));
  }
}

// A moulded wooden bar or frame piece, lit from the top left.
inline void woodBar(cairo_t* cr, double x, double y, double w, double h, const Rgba& base,
                    double radius = 2) {
  roundedRect(cr, x, y, w, h, radius);
  if (w >= h) {
    fillVertical(cr, y, y + h, base.lighter(0.3), base.darker(0.15));
  } else {
    cairo_pattern_t* across = cairo_pattern_create_linear(x, 0, x + w, 0);
    const Rgba light = base.lighter(0.3);
    const Rgba dark = base.darker(0.18);
    cairo_pattern_add_color_stop_rgba(across, 0, light.r, light.g, light.b, 1);
    cairo_pattern_add_color_stop_rgba(across, 0.4, base.r, base.g, base.b, 1);
    cairo_pattern_add_color_stop_rgba(across, 1, dark.r, dark.g, dark.b, 1);
    cairo_set_source(cr, across);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(across);
  }
  outlinePath(cr, 1.2, mix(base, palette::kInk, 0.65));
  setColour(cr, palette::kWhite.withAlpha(0.35));
  cairo_set_line_width(cr, 1);
  if (w >= h) {
    cairo_move_to(cr, x + radius + 1, y + 1.5);
    cairo_line_to(cr, x + w - radius - 1, y + 1.5);
  } else {
    cairo_move_to(cr, x + 1.5, y + radius + 1);
    cairo_line_to(cr, x + 1.5, y + h - radius - 1);
  }
  cairo_stroke(cr);
}

// A round brass nail or screw head.
inline void nail(cairo_t* cr, double x, double y, double r = 2.2) {
  ellipse(cr, x + 0.6, y + 0.8, r, r);
  setColour(cr, palette::kInk.withAlpha(0.35));
  cairo_fill(cr);
  ellipse(cr, x, y, r, r);
  fillVertical(cr, y - r, y + r, palette::kHoney.lighter(0.45), palette::kWoodDark);
  outlinePath(cr, 0.7, palette::kInk.withAlpha(0.7));
}

inline void softShadow(cairo_t* cr, double x, double y, double w, double h, double radius,
                       double dx = 2, double dy = 3, int blur = 3, double opacity = 0.35) {
  const int pad = blur * 3 + 6;
  cairo_save(cr);
  cairo_translate(cr, x - pad, y - pad);
  dropShadow(
      cr, static_cast<int>(w) + 2 * pad, static_cast<int>(h) + 2 * pad,
      [&](cairo_t* m) {
        roundedRect(m, pad, pad, w, h, radius);
        cairo_fill(m);
      },
      dx, dy, blur, opacity);
  cairo_restore(cr);
}

// A cream paper tag pinned to the wood: the game writes a dark caption on it.
inline void paperTag(cairo_t* cr, double x, double y, double w, double h, bool pins = true) {
  softShadow(cr, x, y, w, h, 3, 1.5, 2, 2, 0.35);
  roundedRect(cr, x, y, w, h, 3);
  fillVertical(cr, y, y + h, palette::kCream.lighter(0.35), palette::kCream);
  outlinePath(cr, 1, mix(palette::kCreamDark, palette::kInk, 0.45));
  roundedRect(cr, x + 2.5, y + 2.5, w - 5, h - 5, 2);
  outlinePath(cr, 0.8, palette::kCreamDark.withAlpha(0.8));
  if (pins) {
    nail(cr, x + 5, y + h / 2, 1.6);
    nail(cr, x + w - 5, y + h / 2, 1.6);
  }
}

// A dark stained board hung on the wall: the game writes a light heading on it.
inline void woodPlaque(cairo_t* cr, double centreX, double y, double w, double h) {
  const double x = centreX - w / 2;
  softShadow(cr, x, y, w, h, 6, 2, 3, 3, 0.4);
  roundedRect(cr, x, y, w, h, 6);
  const Rgba base = mix(palette::kWoodDark, palette::kInk, 0.55);
  fillVertical(cr, y, y + h, base.lighter(0.12), base.darker(0.1));
  outlinePath(cr, 1.4, palette::kInk.darker(0.2));
  // Fine grain, kept faint so the heading stays calm.
  cairo_save(cr);
  roundedRect(cr, x, y, w, h, 6);
  cairo_clip(cr);
  for (int i = 1; i < 5; ++i) {
    const double gy = y + h * i / 5.0;
    cairo_move_to(cr, x, gy);
    cairo_curve_to(cr, x + w * 0.3, gy + 1.2, x + w * 0.6, gy - 1.2, x + w, gy + 0.5);
    outlinePath(cr, 0.8, palette::kWoodDark.withAlpha(0.18));
  }
  cairo_restore(cr);
  roundedRect(cr, x + 1.5, y + 1.5, w - 3, h - 3, 5);
  outlinePath(cr, 0.9, palette::kWoodLight.withAlpha(0.28));
  nail(cr, x + 6, y + h / 2, 1.8);
  nail(cr, x + w - 6, y + h / 2, 1.8);
}

// Cream wallpaper with sage stripes and a sprig pattern: the walls of the indoor rooms.
inline void wallpaper(cairo_t* cr, double left, double top, double w, double h) {
  cairo_rectangle(cr, left, top, w, h);
  fillVertical(cr, top, top + h, palette::kCream,
               mix(palette::kCream, palette::kCreamDark, 0.6));
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_rectangle(cr, left, top, w, h);
  cairo_clip(cr);
  for (double x = left + 6; x < left + w; x += 28) {
    cairo_rectangle(cr, x, top, 12, h);
    setColour(cr, mix(palette::kCreamDark, palette::kLeafLight, 0.18).withAlpha(0.45));
    cairo_fill(cr);
    for (double y = top + 18 + std::fmod(x, 40.0); y < top + h; y += 40) {
      leafPath(cr, x + 6, y, 7, 3.5, -2.2);
      leafPath(cr, x + 6, y, 7, 3.5, -0.9);
      setColour(cr, palette::kMoss.withAlpha(0.22));
      cairo_fill(cr);
    }
  }
  cairo_restore(cr);
}

// A small chalk slate in a wooden frame: light readouts are written on it.
inline void slate(cairo_t* cr, double x, double y, double w, double h, Rng& rng) {
  softShadow(cr, x, y, w, h, 4, 1.5, 2, 2, 0.35);
  roundedRect(cr, x, y, w, h, 4);
  fillVertical(cr, y, y + h, palette::kWood.lighter(0.1), palette::kWoodDark);
  outlinePath(cr, 1, mix(palette::kWoodDark, palette::kInk, 0.6));
  const double b = 3;
  roundedRect(cr, x + b, y + b, w - 2 * b, h - 2 * b, 2);
  const Rgba s = slateTone();
  fillVertical(cr, y + b, y + h - b, s.lighter(0.06), s.darker(0.05));
  cairo_new_path(cr);
  innerShadow(cr, x + b, y + b, w - 2 * b, h - 2 * b, 2, 0.5, 2, 1.5, 2);
  // Old chalk, wiped but not quite gone.
  cairo_save(cr);
  roundedRect(cr, x + b, y + b, w - 2 * b, h - 2 * b, 2);
  cairo_clip(cr);
  for (int i = 0; i < 3; ++i) {
    const double cx = x + rng.range(0.15, 0.85) * w;
    const double cy = y + rng.range(0.25, 0.75) * h;
    softGlow(cr, cx, cy, rng.range(8, 16), palette::kWhite.withAlpha(0.035));
  }
  cairo_restore(cr);
}

// The wooden body of the left panel and its edge post.
inline void leftPanelBase(cairo_t* cr, Rng& rng) {
  planks(cr, 0, 0, kPanelRight + 1, 600, 26, false, 0.18, rng);
  // Light from the top left: a gentle darkening towards the bottom right.
  cairo_rectangle(cr, 0, 0, kPanelRight + 1, 600);
  cairo_pattern_t* light = cairo_pattern_create_linear(0, 0, 120, 600);
  cairo_pattern_add_color_stop_rgba(light, 0, 1, 1, 1, 0.1);
  cairo_pattern_add_color_stop_rgba(light, 1, 0.23, 0.16, 0.12, 0.12);
  cairo_set_source(cr, light);
  cairo_fill(cr);
  cairo_pattern_destroy(light);
  // The edge post between the panel and the room.
  softShadow(cr, kPanelRight, -10, kInteriorLeft - kPanelRight, kConsoleTop + 10, 0, 3, 0, 3,
             0.45);
  woodBar(cr, kPanelRight, -3, kInteriorLeft - kPanelRight, kConsoleTop + 6, palette::kWood, 1);
}

inline void headingTag(cairo_t* cr, double centreX, double textTop, double w) {
  paperTag(cr, centreX - w / 2, textTop - 3, w, 24);
}

// Seed tray: 8 slots of 43 x 34 from (21, 30).
inline void seedTray(cairo_t* cr, Rng& rng) {
  const double x = 14;
  const double y = 25;
  const double w = 186;
  const double h = 81;
  softShadow(cr, x, y, w, h, 6, 2, 3, 3, 0.4);
  roundedRect(cr, x, y, w, h, 6);
  fillLit(cr, palette::kWood, y, y + h, 1.5);
  for (int k = 0; k < 8; ++k) {
    const double sx = 21 + 43 * (k % 4);
    const double sy = 30 + 34 * (k / 4);
    recess(cr, sx + 1, sy + 1, 41, 32, 3, linen().lighter(0.1), linen().darker(0.08), 0.6);
    // A faint burlap weave on the slot floor.
    cairo_save(cr);
    roundedRect(cr, sx + 1, sy + 1, 41, 32, 3);
    cairo_clip(cr);
    for (double t = sx + 3; t < sx + 42; t += 3) {
      cairo_move_to(cr, t, sy + 1);
      cairo_line_to(cr, t, sy + 33);
    }
    for (double t = sy + 3; t < sy + 33; t += 3) {
      cairo_move_to(cr, sx + 1, t);
      cairo_line_to(cr, sx + 42, t);
    }
    outlinePath(cr, 0.5, palette::kWoodDark.withAlpha(0.1));
    cairo_restore(cr);
  }
  speckle(cr, x + 3, y + 3, w - 6, h - 6, palette::kWoodDark.withAlpha(0.25), 25, 0.8, rng);
  nail(cr, x + 4, y + 4, 1.5);
  nail(cr, x + w - 4, y + 4, 1.5);
  nail(cr, x + 4, y + h - 4, 1.5);
  nail(cr, x + w - 4, y + h - 4, 1.5);
}

// Tool tray: 4 cubbies of 45 x 45 at (45 t - 27, 136).
inline void toolTray(cairo_t* cr) {
  const double x = 13;
  const double y = 131;
  const double w = 191;
  const double h = 54;
  softShadow(cr, x, y, w, h, 6, 2, 3, 3, 0.4);
  roundedRect(cr, x, y, w, h, 6);
  fillLit(cr, palette::kWood.darker(0.05), y, y + h, 1.5);
  for (int t = 1; t <= 4; ++t) {
    const double sx = 45 * t - 27;
    recess(cr, sx + 1, 135, 43, 46, 4, palette::kWoodDark.lighter(0.25),
           palette::kWoodDark.lighter(0.05), 0.6);
    // A peg and a hook outline on the back of the cubby.
    nail(cr, sx + 22.5, 141, 1.4);
  }
}

// Chemical rack: four bottle places, bottles drawn 70 x 70 from (2 + 45 i, 173).
inline void chemicalRack(cairo_t* cr) {
  const double x = 8;
  const double y = 187;
  const double w = 197;
  const double h = 62;
  softShadow(cr, x, y, w, h, 5, 2, 3, 3, 0.35);
  recess(cr, x, y, w, h, 5, palette::kWoodDark.lighter(0.35), palette::kWoodDark.lighter(0.1),
         0.55);
  // Slatted back boards between the bottle places.
  for (double gx : {59.5, 104.5, 149.5}) {
    cairo_move_to(cr, gx, y + 4);
    cairo_line_to(cr, gx, 237);
    outlinePath(cr, 1.2, palette::kInk.withAlpha(0.35));
    cairo_move_to(cr, gx + 1.2, y + 5);
    cairo_line_to(cr, gx + 1.2, 237);
    outlinePath(cr, 0.8, palette::kWoodLight.withAlpha(0.25));
  }
  // The shelf the bottles stand on, with a round seat for each.
  woodBar(cr, x - 2, 238, w + 4, 12, palette::kWood, 3);
  for (int i = 0; i < 4; ++i) {
    const double cx = 37 + 45 * i;
    ellipse(cr, cx, 240.5, 17, 2.6);
    setColour(cr, palette::kWoodDark.withAlpha(0.55));
    cairo_fill(cr);
  }
  // A thin brass rail that keeps the bottles from tipping.
  cairo_move_to(cr, x + 1, 226);
  cairo_line_to(cr, x + w - 1, 226);
  outlinePath(cr, 2.2, palette::kWoodDark.darker(0.2));
  cairo_move_to(cr, x + 1, 225.3);
  cairo_line_to(cr, x + w - 1, 225.3);
  outlinePath(cr, 1, palette::kHoney.withAlpha(0.7));
  for (double px : {x + 3, x + w - 3}) {
    nail(cr, px, 226, 1.8);
  }
}

// "CASH" in white on a slate, the amount in black on a paper ticket beside it.
inline void cashBox(cairo_t* cr, Rng& rng) {
  slate(cr, 5, 536, 64, 34, rng);
  softShadow(cr, 68, 538, 72, 30, 3, 2, 2, 2, 0.4);
  roundedRect(cr, 68, 538, 72, 30, 3);
  fillVertical(cr, 538, 568, palette::kCream.lighter(0.4), palette::kCream);
  outlinePath(cr, 1.2, mix(palette::kWoodDark, palette::kInk, 0.5));
  innerShadow(cr, 68, 538, 72, 30, 3, 0.25, 2, 1, 1.5);
  nail(cr, 136, 542, 1.4);
  nail(cr, 136, 564, 1.4);
}

// The dark console along the bottom: a slot for the status line, a bed for the buttons.
inline void console(cairo_t* cr, double left, Rng& rng) {
  const double top = kConsoleTop;
  softShadow(cr, left, top, 800 - left + 20, 110, 0, 0, -3, 4, 0.5);
  planks(cr, left, top, 800 - left, 600 - top, 31, true, -0.55, rng);
  woodBar(cr, left - 2, top, 800 - left + 4, 5, palette::kWood.darker(0.1), 1);
  const Rgba deep = consoleWood().darker(0.45);
  recess(cr, 238, 510, 556, 27, 6, deep.lighter(0.06), deep, 0.6);
  recess(cr, 232, 538, 572, 66, 6, deep.darker(0.1), deep.darker(0.25), 0.7);
}

// The light nook the trash bin stands in (bin at (143, 515), caption "Trash" at (201, 543)).
inline void trashNook(cairo_t* cr, Rng& rng) {
  const double x = 141;
  const double y = 529;
  const double w = 93;
  softShadow(cr, x, y, w, 80, 6, 2, 3, 3, 0.45);
  cairo_save(cr);
  roundedRect(cr, x, y, w, 80, 6);
  cairo_clip(cr);
  planks(cr, x, y, w, 80, 18, false, 0.25, rng);
  cairo_rectangle(cr, x, y, w, 80);
  cairo_pattern_t* shade = verticalGradient(y, 600, palette::kInk.withAlpha(0.0),
                                            palette::kInk.withAlpha(0.18));
  cairo_set_source(cr, shade);
  cairo_fill(cr);
  cairo_pattern_destroy(shade);
  cairo_restore(cr);
  innerShadow(cr, x, y, w, 80, 6, 0.5, 3, 2, 3);
  roundedRect(cr, x + 0.5, y + 0.5, w - 1, 80, 6);
  outlinePath(cr, 1.2, mix(palette::kWoodDark, palette::kInk, 0.5));
  // The bin's footprint on the floor.
  ellipse(cr, 190, 594, 34, 5);
  setColour(cr, palette::kInk.withAlpha(0.2));
  cairo_fill(cr);
}

// The same top of the left panel on every play screen: headings, seed, tool and chemical trays.
inline void trayPanel(cairo_t* cr, Rng& rng) {
  seedTray(cr, rng);
  toolTray(cr);
  chemicalRack(cr);
  headingTag(cr, 107, 7, 82);
  headingTag(cr, 107, 105, 76);
}

}  // namespace greenmoot::artgen::playscreens
