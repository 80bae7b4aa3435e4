#pragma once

#include "bugs/JarPlaces.h"
// Pieces shared by the bug collection pictures: where the 48 jars stand, the jar itself in
// two layers (its inside on the room picture, its glass front and lid on the overlay the
// game lays over the bugs), and a glazed case of pinned specimens.
#include <array>
#include <cairo.h>
#include <cmath>
#include <vector>

#include "ArtKit.h"
#include "BugsKit.h"

namespace greenmoot::artgen::collection {

inline constexpr int kKinds = 48;
inline constexpr double kJarWidth = 53;  // the box a bug moves in and a click finds
inline constexpr double kJarHeight = 78;

// Jar top-left (where the bug's box starts) and where the kind's leaf picture is drawn.
// The jar places the game reads too.
inline constexpr const auto& kJars = kJarPlaces;

// Jar geometry inside its 53 x 78 box. The lid is kept thin and the bottom glass low: a
// resting bug is drawn from y 43 to the very bottom of the box, a fluttering one anywhere.
inline constexpr double kLidLeft = 4.5;
inline constexpr double kLidRight = 48.5;
inline constexpr double kLidTop = 0.5;
inline constexpr double kLidBottom = 9.5;
inline constexpr double kNeckLeft = 7;
inline constexpr double kNeckRight = 46;
inline constexpr double kWallLeft = 1.5;
inline constexpr double kWallRight = 51.5;
inline constexpr double kShoulder = 21;  // where the walls stand straight
inline constexpr double kFloor = 71.5;   // inside bottom, seen slightly from above
inline constexpr double kBottom = 77.5;
inline constexpr double kMidX = (kWallLeft + kWallRight) / 2;

// Lid metal of each group, so the four families read apart across the room.
inline Rgba lidTone(int kind) {
  switch (kind / 12) {
    case 0: return palette::kHoney.darker(0.12);                                     // brass
    case 1: return mix(palette::kClay, palette::kHoney, 0.3);                        // copper
    case 2: return mix(palette::kStone, palette::kGlassDeep, 0.2);                   // pewter
    default: return mix(palette::kWoodDark, palette::kStoneDark, 0.35).darker(0.1);  // bronze
  }
}

// The glass body from the neck under the lid down to the outside of the bottom.
inline void jarGlassPath(cairo_t* cr, double x, double y, double inset = 0) {
  const double left = x + kWallLeft + inset;
  const double right = x + kWallRight - inset;
  const double neckLeft = x + kNeckLeft + inset;
  const double neckRight = x + kNeckRight - inset;
  const double top = y + kLidBottom;
  const double shoulder = y + kShoulder;
  const double bottom = y + kBottom - inset;
  const double radius = 7 - inset * 0.5;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, neckLeft, top);
  cairo_line_to(cr, neckRight, top);
  cairo_line_to(cr, neckRight, top + 2.5);
  cairo_curve_to(cr, right - 0.5, top + 3.5, right, shoulder - 5, right, shoulder);
  cairo_arc(cr, right - radius, bottom - radius, radius, 0, M_PI / 2);
  cairo_arc(cr, left + radius, bottom - radius, radius, M_PI / 2, M_PI);
  cairo_line_to(cr, left, shoulder);
  cairo_curve_to(cr, left, shoulder - 5, left + 0.5, top + 3.5, neckLeft, top + 2.5);
  cairo_close_path(cr);
}

// The jar as seen through its front: the glass tint over the wall behind, the rounded
// walls darkening towards their edges, the shade under the lid and the thick floor.
// Painted on the room picture, under the leaf and the bug.
inline void paintJarInside(cairo_t* cr, double x, double y, const Rgba& behind) {
  // Contact shadow on the board and a soft shade cast on the wall down-right.
  ellipse(cr, x + kMidX + 2, y + kBottom, 25, 2.6);
  setColour(cr, palette::kInk.withAlpha(0.45));
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, x - 10, y - 10);
  dropShadow(
      cr, static_cast<int>(kJarWidth) + 30, static_cast<int>(kJarHeight) + 30,
      [&](cairo_t* m) {
        jarGlassPath(m, 10, 10);
        cairo_fill(m);
      },
      4, 3, 3, 0.3);
  cairo_restore(cr);
  cairo_save(cr);
  jarGlassPath(cr, x, y);
  cairo_clip(cr);
  // Glass over the wall: calm and light, so every bug reads against it.
  cairo_rectangle(cr, x, y, kJarWidth, kJarHeight);
  setColour(cr, mix(behind, palette::kGlassLight, 0.55).withAlpha(0.72));
  cairo_fill(cr);
  cairo_rectangle(cr, x, y, kJarWidth, kJarHeight);
  cairo_pattern_t* walls = cairo_pattern_create_linear(x + kWallLeft, 0, x + kWallRight, 0);
  const Rgba deep = palette::kGlassDeep.darker(0.25);
  cairo_pattern_add_color_stop_rgba(walls, 0, deep.r, deep.g, deep.b, 0.42);
  cairo_pattern_add_color_stop_rgba(walls, 0.16, deep.r, deep.g, deep.b, 0.08);
  cairo_pattern_add_color_stop_rgba(walls, 0.7, deep.r, deep.g, deep.b, 0.04);
  cairo_pattern_add_color_stop_rgba(walls, 1, deep.r, deep.g, deep.b, 0.5);
  cairo_set_source(cr, walls);
  cairo_fill(cr);
  cairo_pattern_destroy(walls);
  // The lid's shade inside the neck.
  cairo_rectangle(cr, x, y + kLidBottom, kJarWidth, 9);
  cairo_pattern_t* shade = verticalGradient(
      y + kLidBottom, y + kLidBottom + 9, palette::kInk.withAlpha(0.4), palette::kInk.withAlpha(0));
  cairo_set_source(cr, shade);
  cairo_fill(cr);
  cairo_pattern_destroy(shade);
  // The back edge of the thick glass floor.
  ellipse(cr, x + kMidX, y + kFloor, kMidX - kWallLeft - 2.5, 3.2);
  fillVertical(cr, y + kFloor - 3.2, y + kFloor + 3.2, palette::kGlassLight.withAlpha(0.55),
               palette::kGlass.withAlpha(0.5));
  cairo_new_path(cr);
  ellipse(cr, x + kMidX, y + kFloor, kMidX - kWallLeft - 2.5, 3.2);
  outlinePath(cr, 0.8, palette::kGlassDeep.withAlpha(0.45));
  cairo_restore(cr);
  jarGlassPath(cr, x, y, 0.6);
  outlinePath(cr, 1.1, palette::kGlassDeep.darker(0.35).withAlpha(0.5));
}

// The lid: a metal screw band, knurled, lit from the top left.
inline void paintLid(cairo_t* cr, double x, double y, const Rgba& metal) {
  const double left = x + kLidLeft;
  const double top = y + kLidTop;
  const double w = kLidRight - kLidLeft;
  const double h = kLidBottom - kLidTop;
  roundedRect(cr, left, top, w, h, 2.2);
  cairo_pattern_t* band = cairo_pattern_create_linear(0, top, 0, top + h);
  const Rgba light = metal.lighter(0.45);
  const Rgba dark = metal.darker(0.3);
  cairo_pattern_add_color_stop_rgb(band, 0, light.r, light.g, light.b);
  cairo_pattern_add_color_stop_rgb(band, 0.35, metal.r, metal.g, metal.b);
  cairo_pattern_add_color_stop_rgb(band, 0.75, dark.r, dark.g, dark.b);
  cairo_pattern_add_color_stop_rgb(band, 1, metal.darker(0.15).r, metal.darker(0.15).g,
                                   metal.darker(0.15).b);
  cairo_set_source(cr, band);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(band);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  for (double kx = left + 2.5; kx < left + w - 1; kx += 2.6) {
    cairo_move_to(cr, kx, top + 3.2);
    cairo_line_to(cr, kx, top + h - 0.5);
  }
  outlinePath(cr, 0.7, metal.darker(0.5).withAlpha(0.35));
  cairo_restore(cr);
  roundedRect(cr, left, top, w, h, 2.2);
  outlinePath(cr, 1, mix(metal, palette::kInk, 0.7));
  cairo_move_to(cr, left + 2.5, top + 1.4);
  cairo_line_to(cr, left + w - 3, top + 1.4);
  outlinePath(cr, 0.9, palette::kWhite.withAlpha(0.55));
  softGlow(cr, left + 8, top + 2.5, 5, palette::kWhite.withAlpha(0.45));
}

// The jar's front: clear glass with bright edges, two streaks of window light on the left,
// the thick bottom and the lid. Painted on the overlay, over the leaf and the bug.
inline void paintJarFront(cairo_t* cr, double x, double y, const Rgba& lid) {
  cairo_save(cr);
  jarGlassPath(cr, x, y);
  cairo_clip(cr);
  // Walls: a bright rim inside a darker edge, as thick glass looks.
  jarGlassPath(cr, x, y, 0.9);
  outlinePath(cr, 1.6, palette::kGlassDeep.withAlpha(0.45));
  jarGlassPath(cr, x, y, 2.2);
  outlinePath(cr, 1, palette::kGlassLight.withAlpha(0.5));
  // Window light: a broad soft streak and a fine one beside it, left of where bugs rest.
  roundedRect(cr, x + 4.6, y + kShoulder - 4, 4.2, 46, 2.1);
  fillVertical(cr, y + kShoulder - 4, y + kShoulder + 42, palette::kWhite.withAlpha(0.55),
               palette::kWhite.withAlpha(0.08));
  cairo_new_path(cr);
  cairo_move_to(cr, x + 11, y + kShoulder);
  cairo_line_to(cr, x + 11, y + kShoulder + 20);
  outlinePath(cr, 1.1, palette::kWhite.withAlpha(0.3));
  // The shoulder catches the light too, and the right wall a faint reflection.
  cairo_move_to(cr, x + kNeckLeft + 2.5, y + kLidBottom + 4.5);
  cairo_curve_to(cr, x + 5, y + kLidBottom + 6, x + 4.6, y + kShoulder - 6, x + 4.8,
                 y + kShoulder - 4);
  outlinePath(cr, 1.4, palette::kWhite.withAlpha(0.45));
  roundedRect(cr, x + kWallRight - 6.5, y + kShoulder + 4, 2.2, 40, 1.1);
  setColour(cr, palette::kWhite.withAlpha(0.18));
  cairo_fill(cr);
  // The thick bottom glass, seen through its front.
  cairo_move_to(cr, x, y + kFloor);
  cairo_curve_to(cr, x + 14, y + kFloor + 3.6, x + 39, y + kFloor + 3.6, x + kJarWidth, y + kFloor);
  cairo_line_to(cr, x + kJarWidth, y + kJarHeight);
  cairo_line_to(cr, x, y + kJarHeight);
  cairo_close_path(cr);
  fillVertical(cr, y + kFloor, y + kBottom, palette::kGlassLight.withAlpha(0.42),
               palette::kGlassDeep.withAlpha(0.5));
  cairo_new_path(cr);
  cairo_move_to(cr, x + 3, y + kFloor + 0.9);
  cairo_curve_to(cr, x + 15, y + kFloor + 4.3, x + 38, y + kFloor + 4.3, x + 50, y + kFloor + 0.9);
  outlinePath(cr, 1, palette::kWhite.withAlpha(0.6));
  cairo_restore(cr);
  // Outer edge of the whole jar, and the neck ring the lid screws onto.
  jarGlassPath(cr, x, y, 0.5);
  outlinePath(cr, 1, palette::kGlassDeep.darker(0.45).withAlpha(0.7));
  roundedRect(cr, x + kNeckLeft - 1, y + kLidBottom - 0.5, kNeckRight - kNeckLeft + 2, 3.5, 1.5);
  fillVertical(cr, y + kLidBottom - 0.5, y + kLidBottom + 3, palette::kGlassLight.withAlpha(0.75),
               palette::kGlass.withAlpha(0.6));
  outlinePath(cr, 0.8, palette::kGlassDeep.darker(0.3).withAlpha(0.7));
  paintLid(cr, x, y, lid);
}

// One pinned specimen in a case: a bug of the set seen from above, head up.
struct Specimen {
  int kind;
  double cx;
  double cy;
  double scale;
};

inline void paintSpecimen(cairo_t* cr, const Specimen& s) {
  cairo_save(cr);
  cairo_translate(cr, s.cx, s.cy);
  cairo_scale(cr, s.scale, s.scale);
  cairo_rotate(cr, -M_PI / 2);  // the bugs are painted heading right
  cairo_translate(cr, -bugs::kMid, -bugs::kMid);
  const int position = s.kind % 12;
  switch (s.kind / 12) {
    case 0: bugs::paintButterfly(cr, position, bugs::Pose::kStepA); break;
    case 1: bugs::paintBeetle(cr, position, bugs::Pose::kStepA); break;
    case 2: bugs::paintDragonfly(cr, position, bugs::Pose::kStepA); break;
    default: bugs::paintSpider(cr, position, bugs::Pose::kStepA); break;
  }
  cairo_restore(cr);
  // The pin's round head.
  ellipse(cr, s.cx + 0.6, s.cy + 0.8, 1.7 * s.scale, 1.7 * s.scale);
  setColour(cr, palette::kInk.withAlpha(0.4));
  cairo_fill(cr);
  ellipse(cr, s.cx, s.cy, 1.6 * s.scale, 1.6 * s.scale);
  fillBall(cr, s.cx, s.cy, 1.6 * s.scale, palette::kBerry, 0.6, 0.3);
  cairo_new_path(cr);
}

// A glazed wooden case of pinned bugs on a cream ground, each with a blank label, at
// (x, y) of size w x h.
inline void paintSpecimenCase(cairo_t* cr, double x, double y, double w, double h,
                              const std::vector<Specimen>& specimens, double frame = 8) {
  const Rgba wood = mix(palette::kWoodDark, palette::kWood, 0.35);
  cairo_save(cr);
  cairo_translate(cr, x - 10, y - 10);
  dropShadow(
      cr, static_cast<int>(w) + 30, static_cast<int>(h) + 30,
      [&](cairo_t* m) {
        roundedRect(m, 10, 10, w, h, 3);
        cairo_fill(m);
      },
      3, 4, 3, 0.45);
  cairo_restore(cr);
  roundedRect(cr, x, y, w, h, 3);
  fillLit(cr, wood, y, y + h, 1.4);
  // Mitred corners.
  for (const auto& [ax, ay, bx, by] :
       {std::array{x, y, x + frame, y + frame}, std::array{x + w, y, x + w - frame, y + frame},
        std::array{x, y + h, x + frame, y + h - frame},
        std::array{x + w, y + h, x + w - frame, y + h - frame}}) {
    cairo_move_to(cr, ax, ay);
    cairo_line_to(cr, bx, by);
    outlinePath(cr, 0.8, palette::kInk.withAlpha(0.45));
  }
  const double ix = x + frame;
  const double iy = y + frame;
  const double iw = w - 2 * frame;
  const double ih = h - 2 * frame;
  cairo_rectangle(cr, ix, iy, iw, ih);
  fillVertical(cr, iy, iy + ih, palette::kCream.lighter(0.3), palette::kCream.darker(0.04));
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_rectangle(cr, ix, iy, iw, ih);
  cairo_clip(cr);
  for (const Specimen& s : specimens) {
    const double lw = 14 * s.scale;
    roundedRect(cr, s.cx - lw / 2, s.cy + 15 * s.scale, lw, 5 * s.scale, 0.8);
    fillVertical(cr, s.cy, s.cy + 20, palette::kWhite, palette::kCreamDark.lighter(0.3));
    outlinePath(cr, 0.5, palette::kCreamDark.darker(0.3));
    cairo_move_to(cr, s.cx - lw / 2 + 2, s.cy + 17.5 * s.scale);
    cairo_line_to(cr, s.cx + lw / 2 - 3, s.cy + 17.5 * s.scale);
    outlinePath(cr, 0.6, palette::kInk.withAlpha(0.35));
    paintSpecimen(cr, s);
  }
  // The frame's shadow on the ground and the glass over it all.
  cairo_rectangle(cr, ix - 10, iy - 10, iw + 20, ih + 20);
  cairo_rectangle(cr, ix + 2, iy + 3, iw, ih);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  setColour(cr, palette::kInk.withAlpha(0.28));
  cairo_fill(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_move_to(cr, ix, iy + ih * 0.55);
  cairo_line_to(cr, ix + iw * 0.4, iy);
  cairo_line_to(cr, ix + iw * 0.55, iy);
  cairo_line_to(cr, ix, iy + ih * 0.8);
  cairo_close_path(cr);
  setColour(cr, palette::kWhite.withAlpha(0.2));
  cairo_fill(cr);
  cairo_move_to(cr, ix + iw * 0.62, iy + ih);
  cairo_line_to(cr, ix + iw, iy + ih * 0.4);
  cairo_line_to(cr, ix + iw, iy + ih * 0.5);
  cairo_line_to(cr, ix + iw * 0.7, iy + ih);
  cairo_close_path(cr);
  setColour(cr, palette::kWhite.withAlpha(0.12));
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_rectangle(cr, ix - 0.5, iy - 0.5, iw + 1, ih + 1);
  outlinePath(cr, 1, palette::kInk.withAlpha(0.6));
  cairo_move_to(cr, x + 1.5, y + h - 1.5);
  cairo_line_to(cr, x + 1.5, y + 1.5);
  cairo_line_to(cr, x + w - 1.5, y + 1.5);
  outlinePath(cr, 0.9, palette::kWhite.withAlpha(0.3));
}

}  // namespace greenmoot::artgen::collection
