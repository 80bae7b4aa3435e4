// The nursery's statues and standing ornaments: the same shapes and colours as their shop
// icons (painters/ItemsOrnaments.cpp), drawn larger where the nursery shows them, each on
// its own soft ground shadow. Coordinates inside each painter are the icon's, around the
// foot of the ornament, scaled by `kScale`-like factors to nursery size.
#include <array>
#include <cmath>

#include "ArtKit.h"
#include "NurseryKit.h"
#include "Registry.h"

namespace greenmoot::artgen {
namespace {

using namespace nursery;
using palette::kInk;

// Translates to the ornament's foot and scales icon units to pixels.
void footAt(cairo_t* cr, double x, double y, double scale) {
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, scale);
}

// Stone Turtle at (122, 473): facing right, its mouth raised towards the squirt the
// nursery plays at (184, 470), so the mouth sits near (188, 496) on screen.
void paintTurtle(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  Rng rng("turtle1.png");
  const Rgba stone = palette::kStone;
  groundShadow(cr, 36, 47, 30, 6, 0.4);
  footAt(cr, 31, 46, 1.45);
  for (const double x : {-15.0, 6.0}) {  // legs
    roundedRect(cr, x, -6, 6, 6.5, 2.5);
    lit(cr, stone.darker(0.08), -6, 0.5, 1.0);
  }
  cairo_move_to(cr, -16, -6);  // tail
  cairo_line_to(cr, -21, -3);
  cairo_line_to(cr, -15.5, -3);
  cairo_close_path(cr);
  lit(cr, stone, -6, -3, 0.9);
  // Neck and head raised to the right, the beak open to squirt.
  cairo_move_to(cr, 11, -6);
  cairo_curve_to(cr, 15, -9, 16, -13, 18, -16);
  cairo_line_to(cr, 22, -14);
  cairo_curve_to(cr, 20, -11, 18, -7, 16, -4);
  cairo_close_path(cr);
  lit(cr, stone, -16, -4, 0.9);
  cairo_save(cr);
  cairo_translate(cr, 21, -17.5);
  cairo_rotate(cr, -0.25);
  ellipse(cr, 0, 0, 4.6, 3.5);
  cairo_restore(cr);
  fillBall(cr, 20.5, -18, 4.6, stone, 0.35, 0.25);
  items::inkLine(cr, stone, 0.9);
  cairo_move_to(cr, 25.8, -17.6);  // the open beak
  cairo_line_to(cr, 22.6, -16.6);
  cairo_line_to(cr, 25.4, -15.2);
  cairo_close_path(cr);
  setColour(cr, kInk.lighter(0.15));
  cairo_fill(cr);
  cairo_arc(cr, 21.4, -19.4, 0.95, 0, 2 * kPi);
  setColour(cr, kInk);
  cairo_fill(cr);
  cairo_arc(cr, 21.1, -19.8, 0.35, 0, 2 * kPi);
  setColour(cr, palette::kWhite);
  cairo_fill(cr);
  const auto shell = [&] {
    cairo_move_to(cr, -18, -5);
    cairo_curve_to(cr, -17, -18, -9, -25, -1, -25);
    cairo_curve_to(cr, 8, -25, 16, -18, 17, -5);
    cairo_close_path(cr);
  };
  shell();
  cairo_pattern_t* p = cairo_pattern_create_radial(-6, -19, 2, -1, -10, 21);
  const Rgba hi = stone.lighter(0.35);
  const Rgba lo = stone.darker(0.3);
  cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  items::inkLine(cr, stone, 1.0);
  cairo_save(cr);
  shell();
  cairo_clip(cr);
  const Rgba seam = stone.darker(0.4);
  for (const std::array<double, 4>& plate :
       {std::array<double, 4>{-6, -22, 10, 9}, std::array<double, 4>{-15, -15, 8, 9},
        std::array<double, 4>{5, -15, 8, 9}, std::array<double, 4>{-5, -13, 9, 8}}) {
    roundedRect(cr, plate[0], plate[1], plate[2], plate[3], 3);
    outlinePath(cr, 0.6, seam.withAlpha(0.7));
  }
  stoneTexture(cr, -18, -25, 35, 20, stone, rng, 20);
  speckle(cr, -11, -24, 14, 6, palette::kMoss.withAlpha(0.8), 14, 1.0, rng);
  cairo_restore(cr);
  roundedRect(cr, -19.5, -7, 37.5, 3.5, 1.7);
  lit(cr, stone.darker(0.1), -7, -3.5, 0.8);
}

// Sundial at (735, 369): a stone pillar with a bronze dial, its foot at (759, 441).
void paintSundial(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  Rng rng("sundial1.png");
  const Rgba stone = sandstone();
  const Rgba bronze = mix(palette::kHoney, palette::kClayDark, 0.35);
  groundShadow(cr, 30, 71, 24, 5, 0.4);
  footAt(cr, 24, 72, 1.4);
  box(cr, -13, -6, 26, 6, 1.5, stone, 0.9);
  box(cr, -10.5, -9, 21, 4, 1.2, stone, 0.9);
  cairo_rectangle(cr, -6.5, -32, 13, 24);
  items::fillCylinder(cr, -6.5, 6.5, stone, 0.3, 0.25);
  items::inkLine(cr, stone, 0.9);
  for (const double x : {-3.0, 0.0, 3.0}) {
    cairo_move_to(cr, x, -30);
    cairo_line_to(cr, x, -10);
    outlinePath(cr, 0.6, stone.darker(0.3).withAlpha(0.6));
  }
  stoneTexture(cr, -6, -31, 12, 22, stone, rng, 14);
  // Ivy climbing the pillar.
  for (int i = 0; i < 6; ++i) {
    leafPath(cr, -5 + (i % 2) * 4, -6 - i * 4, 3, 2, rng.range(0, 2 * kPi));
    setColour(cr, i % 2 == 0 ? palette::kLeaf : palette::kLeafDark);
    cairo_fill(cr);
  }
  box(cr, -11, -36, 22, 5, 1.5, stone, 0.9);
  ellipse(cr, 0, -38.5, 15, 5);
  fillVertical(cr, -43.5, -33.5, bronze.lighter(0.35), bronze.darker(0.2));
  items::inkLine(cr, bronze, 0.8);
  ellipse(cr, 0, -38.5, 12, 3.8);
  outlinePath(cr, 0.5, bronze.darker(0.4));
  for (int h = 0; h < 12; ++h) {
    const double a = h * kPi / 6;
    cairo_move_to(cr, std::cos(a) * 10, -38.5 + std::sin(a) * 3.2);
    cairo_line_to(cr, std::cos(a) * 12, -38.5 + std::sin(a) * 3.8);
  }
  outlinePath(cr, 0.5, bronze.darker(0.45));
  cairo_move_to(cr, 0, -38.5);
  cairo_line_to(cr, 10, -36.5);
  cairo_line_to(cr, 9, -35.5);
  cairo_close_path(cr);
  setColour(cr, bronze.darker(0.5).withAlpha(0.55));
  cairo_fill(cr);
  cairo_move_to(cr, -8, -38.5);
  cairo_line_to(cr, 2, -38.5);
  cairo_curve_to(cr, 1, -43, -3, -48, -8, -50);
  cairo_close_path(cr);
  lit(cr, bronze, -50, -38, 0.8);
  items::glint(cr, 0, -38.5, 13.5, kPi * 1.05, kPi * 1.35, 0.8, 0.6);
}

// Owl Statuette at (430, 448): a sandstone owl on a plinth, foot at (450, 505).
void paintOwl(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  Rng rng("owl1.png");
  const Rgba stone = sandstone();
  groundShadow(cr, 25, 56, 20, 4.5, 0.4);
  footAt(cr, 20, 57, 1.25);
  box(cr, -13, -7, 26, 7, 1.5, stone.darker(0.08), 0.9);
  box(cr, -11, -10, 22, 4, 1.2, stone, 0.9);
  const auto body = [&] {
    cairo_move_to(cr, -9, -10);
    cairo_curve_to(cr, -14, -18, -13, -30, -10, -36);
    cairo_line_to(cr, -11, -44);
    cairo_line_to(cr, -5, -39.5);
    cairo_curve_to(cr, -2, -40.5, 2, -40.5, 5, -39.5);
    cairo_line_to(cr, 11, -44);
    cairo_line_to(cr, 10, -36);
    cairo_curve_to(cr, 13, -30, 14, -18, 9, -10);
    cairo_close_path(cr);
  };
  body();
  lit(cr, stone, -44, -10, 1.0);
  cairo_save(cr);
  body();
  cairo_clip(cr);
  for (int row = 0; row < 4; ++row) {
    for (int i = 0; i < 3 + row % 2; ++i) {
      const double x = -4.5 + i * 3.5 - (row % 2) * 1.7;
      const double y = -25 + row * 3.5;
      cairo_arc(cr, x, y, 1.6, 0.2, kPi - 0.2);
      outlinePath(cr, 0.5, stone.darker(0.35).withAlpha(0.7));
    }
  }
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, side * 9, -30);
    cairo_curve_to(cr, side * 12, -24, side * 11, -15, side * 6, -11);
    outlinePath(cr, 0.8, stone.darker(0.4));
  }
  stoneTexture(cr, -13, -44, 26, 34, stone, rng, 20);
  cairo_restore(cr);
  for (int side = -1; side <= 1; side += 2) {
    cairo_arc(cr, side * 4.3, -33, 4.4, 0, 2 * kPi);
    setColour(cr, stone.lighter(0.25));
    cairo_fill_preserve(cr);
    outlinePath(cr, 0.6, stone.darker(0.35));
    cairo_arc(cr, side * 4.3, -33, 2.6, 0, 2 * kPi);
    fillBall(cr, side * 4.3, -33, 2.6, palette::kHoney, 0.3, 0.2);
    cairo_new_path(cr);
    cairo_arc(cr, side * 4.3, -33, 1.3, 0, 2 * kPi);
    setColour(cr, kInk);
    cairo_fill(cr);
    cairo_arc(cr, side * 4.3 - 0.6, -33.7, 0.5, 0, 2 * kPi);
    setColour(cr, palette::kWhite);
    cairo_fill(cr);
  }
  cairo_move_to(cr, -1.4, -30.5);
  cairo_line_to(cr, 1.4, -30.5);
  cairo_line_to(cr, 0, -27);
  cairo_close_path(cr);
  lit(cr, stone.darker(0.3), -31, -27, 0.5);
}

// Cherub Statuette at (302, 450): a winged marble cherub, foot at (322, 505).
void paintCherub(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  Rng rng("cherub1.png");
  const Rgba stone = marble();
  const Rgba shade = palette::kStone;
  groundShadow(cr, 25, 54, 20, 4.5, 0.4);
  footAt(cr, 20, 55, 1.3);
  box(cr, -11, -8, 22, 8, 1.5, shade.lighter(0.3), 0.9);
  box(cr, -13, -11, 26, 4, 1.5, shade.lighter(0.45), 0.9);
  const auto wing = [&](double side) {
    cairo_move_to(cr, side * 4, -29);
    cairo_curve_to(cr, side * 7, -36, side * 12, -41, side * 15, -40);
    cairo_curve_to(cr, side * 15.5, -36, side * 14, -33, side * 13, -30);
    cairo_curve_to(cr, side * 12.5, -27.5, side * 10.5, -25.5, side * 9, -24.5);
    cairo_curve_to(cr, side * 7.5, -25.5, side * 6, -26.5, side * 4, -25);
    cairo_close_path(cr);
  };
  for (int side = -1; side <= 1; side += 2) {
    wing(side);
    lit(cr, stone.darker(0.06), -41, -24, 0.8);
    for (int f = 0; f < 3; ++f) {
      cairo_move_to(cr, side * (7 + f * 2.5), -33.5 + f * 0.5);
      cairo_curve_to(cr, side * (8 + f * 2.5), -31, side * (8 + f * 2), -29, side * (7 + f * 1.5),
                     -26.5 + f * 0.3);
      outlinePath(cr, 0.5, shade.withAlpha(0.85));
    }
  }
  for (int side = -1; side <= 1; side += 2) {
    ellipse(cr, side * 4, -14, 4.2, 3.4);
    lit(cr, stone, -18, -11, 0.8);
  }
  ellipse(cr, 0, -22, 6.5, 8.5);
  lit(cr, stone, -31, -13, 0.9);
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, side * 5, -27);
    cairo_curve_to(cr, side * 8, -24, side * 7, -19, side * 3, -19);
    outlinePath(cr, 2.6, shade.darker(0.1));
    cairo_move_to(cr, side * 5, -27);
    cairo_curve_to(cr, side * 8, -24, side * 7, -19, side * 3, -19);
    outlinePath(cr, 1.6, stone);
  }
  cairo_arc(cr, 0, -36, 6.2, 0, 2 * kPi);
  fillBall(cr, 0, -36, 6.2, stone, 0.3, 0.22);
  items::inkLine(cr, shade, 0.9);
  for (int i = 0; i < 5; ++i) {
    const double a = kPi * (1.1 + i * 0.2);
    cairo_arc(cr, std::cos(a) * 5.2, -36 + std::sin(a) * 5.2, 1.6, 0, 2 * kPi);
    setColour(cr, stone.darker(0.05));
    cairo_fill_preserve(cr);
    outlinePath(cr, 0.5, shade.withAlpha(0.9));
  }
  for (int side = -1; side <= 1; side += 2) {
    cairo_arc(cr, side * 2.3, -35.5, 1.0, kPi * 1.1, kPi * 1.9);
    outlinePath(cr, 0.5, shade.darker(0.3));
    cairo_arc(cr, side * 3.4, -33.5, 1.1, 0, 2 * kPi);
    setColour(cr, palette::kClayLight.withAlpha(0.35));
    cairo_fill(cr);
  }
  cairo_arc(cr, 0, -33, 1.2, kPi * 0.15, kPi * 0.85);
  outlinePath(cr, 0.5, shade.darker(0.3));
  speckle(cr, -12, -11, 24, 11, shade.withAlpha(0.3), 10, 0.6, rng);
}

// Charming Lantern at (678, 58): an iron post lantern with a candle, foot at (696, 120),
// a couple of moths circling its glow.
void paintLantern(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  Rng rng("bugZapper1.png");
  const Rgba ironTone = iron();
  groundShadow(cr, 22, 61, 12, 3.5, 0.4);
  footAt(cr, 18, 62, 1.08);
  softGlow(cr, 0, -41, 20, palette::kHoney.lighter(0.3).withAlpha(0.5));
  cairo_move_to(cr, -7, 0);
  cairo_curve_to(cr, -5, -3, -3, -4, -2.5, -8);
  cairo_line_to(cr, 2.5, -8);
  cairo_curve_to(cr, 3, -4, 5, -3, 7, 0);
  cairo_close_path(cr);
  lit(cr, ironTone, -8, 0, 1.0);
  cairo_rectangle(cr, -2, -31, 4, 24);
  items::fillCylinder(cr, -2, 2, ironTone, 0.45, 0.3);
  items::inkLine(cr, ironTone, 0.9);
  box(cr, -4.5, -20, 9, 2.5, 1, ironTone, 0.7);
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, 0, -28);
    cairo_curve_to(cr, side * 4, -28, side * 7, -30, side * 6, -33);
    outlinePath(cr, 1.1, ironTone);
  }
  box(cr, -8, -35, 16, 3, 1, ironTone, 0.8);
  cairo_move_to(cr, -7, -35);
  cairo_line_to(cr, -8.5, -48);
  cairo_line_to(cr, 8.5, -48);
  cairo_line_to(cr, 7, -35);
  cairo_close_path(cr);
  cairo_pattern_t* glow = cairo_pattern_create_radial(0, -40, 1, 0, -41, 10);
  const Rgba warm = palette::kHoney.lighter(0.4);
  cairo_pattern_add_color_stop_rgb(glow, 0, 1.0, 0.98, 0.85);
  cairo_pattern_add_color_stop_rgb(glow, 0.5, warm.r, warm.g, warm.b);
  cairo_pattern_add_color_stop_rgb(glow, 1, palette::kHoney.r, palette::kHoney.g,
                                   palette::kHoney.b);
  cairo_set_source(cr, glow);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(glow);
  items::inkLine(cr, ironTone, 1.1);
  cairo_move_to(cr, -2.8, -35);
  cairo_line_to(cr, -3.2, -48);
  cairo_move_to(cr, 2.8, -35);
  cairo_line_to(cr, 3.2, -48);
  outlinePath(cr, 0.9, ironTone);
  cairo_move_to(cr, 0, -44.5);
  cairo_curve_to(cr, 1.8, -42, 1.5, -39.5, 0, -39.5);
  cairo_curve_to(cr, -1.5, -39.5, -1.8, -42, 0, -44.5);
  setColour(cr, palette::kWhite);
  cairo_fill(cr);
  cairo_move_to(cr, -11, -47.5);
  cairo_line_to(cr, 0, -54);
  cairo_line_to(cr, 11, -47.5);
  cairo_close_path(cr);
  lit(cr, ironTone, -54, -47.5, 0.9);
  cairo_arc(cr, 0, -55.5, 1.8, 0, 2 * kPi);
  fillBall(cr, 0, -55.5, 1.8, ironTone, 0.5, 0.2);
  items::inkLine(cr, ironTone, 0.6);
  // Moths in the light.
  for (const std::array<double, 2>& m :
       {std::array<double, 2>{-12, -50}, std::array<double, 2>{11, -38}}) {
    for (int side = -1; side <= 1; side += 2) {
      ellipse(cr, m[0] + side * 1.3, m[1], 1.4, 0.9);
      setColour(cr, palette::kCream.withAlpha(0.9));
      cairo_fill(cr);
    }
    ellipse(cr, m[0], m[1], 0.5, 0.9);
    setColour(cr, palette::kWoodDark);
    cairo_fill(cr);
  }
}

// Weather Vane at (10, 165): the icon's rooster and compass on a tall garden pole whose
// foot (40, 287) hides in the lavender at (0, 256).
void paintWeatherVane(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  const Rgba gold = palette::kHoney;
  const Rgba ironTone = iron();
  groundShadow(cr, 36, 121, 9, 3, 0.4);
  // The pole, with a little iron collar.
  cairo_rectangle(cr, 28, 50, 5, 72);
  items::fillCylinder(cr, 28, 33, palette::kWood, 0.3, 0.3);
  items::inkLine(cr, palette::kWood, 1.0);
  box(cr, 26.5, 50, 8, 4, 1, ironTone, 0.8);
  footAt(cr, 30.5, 84, 1.35);
  cairo_move_to(cr, 0, -24);
  cairo_line_to(cr, 0, -50);
  outlinePath(cr, 1.4, ironTone);
  cairo_move_to(cr, -15, -28);
  cairo_line_to(cr, 15, -28);
  cairo_move_to(cr, -5, -25);
  cairo_line_to(cr, 5, -31);
  outlinePath(cr, 1.1, ironTone);
  for (const std::array<double, 2>& end :
       {std::array<double, 2>{-15, -28}, std::array<double, 2>{15, -28},
        std::array<double, 2>{-5, -25}, std::array<double, 2>{5, -31}}) {
    cairo_arc(cr, end[0], end[1], 1.4, 0, 2 * kPi);
    fillBall(cr, end[0], end[1], 1.4, gold);
    items::inkLine(cr, gold, 0.5);
  }
  cairo_arc(cr, 0, -28, 2.2, 0, 2 * kPi);
  fillBall(cr, 0, -28, 2.2, gold);
  items::inkLine(cr, gold, 0.6);
  cairo_move_to(cr, -18, -38);
  cairo_line_to(cr, 14, -38);
  outlinePath(cr, 1.1, ironTone);
  cairo_move_to(cr, -21, -38);
  cairo_line_to(cr, -16, -41);
  cairo_line_to(cr, -16, -35);
  cairo_close_path(cr);
  lit(cr, gold, -41, -35, 0.7);
  cairo_move_to(cr, 12, -38);
  cairo_line_to(cr, 19, -43);
  cairo_line_to(cr, 21, -43);
  cairo_line_to(cr, 17, -38);
  cairo_line_to(cr, 21, -33);
  cairo_line_to(cr, 19, -33);
  cairo_close_path(cr);
  lit(cr, gold, -43, -33, 0.7);
  for (int f = 0; f < 3; ++f) {
    cairo_move_to(cr, 2, -41 - f * 1.5);
    cairo_curve_to(cr, 5 + f, -47 - f * 2, 9 + f, -50 - f, 11 - f * 0.5, -46 + f * 3);
    cairo_curve_to(cr, 9, -47 + f * 2, 6, -44, 4, -40);
    cairo_close_path(cr);
    lit(cr, f == 1 ? gold.darker(0.12) : gold, -52, -40, 0.7);
  }
  cairo_move_to(cr, -7, -39);
  cairo_curve_to(cr, -9, -42, -8.5, -45, -6.5, -47);
  cairo_curve_to(cr, -6, -49, -3.5, -50, -2.5, -48);
  cairo_curve_to(cr, -2, -46.5, -3, -45, -2.5, -44);
  cairo_curve_to(cr, 0, -43.5, 3, -43, 5, -41);
  cairo_curve_to(cr, 5, -39.5, 3, -39, 0, -39);
  cairo_close_path(cr);
  lit(cr, gold, -50, -39, 0.8);
  cairo_move_to(cr, -6.5, -48.5);
  cairo_line_to(cr, -6, -51);
  cairo_line_to(cr, -4.8, -49.8);
  cairo_line_to(cr, -3.8, -51.8);
  cairo_line_to(cr, -3, -49.5);
  cairo_line_to(cr, -2.4, -48);
  cairo_close_path(cr);
  lit(cr, palette::kClay, -52, -48, 0.5);
  cairo_move_to(cr, -7.6, -46.6);
  cairo_line_to(cr, -10.2, -46);
  cairo_line_to(cr, -7.7, -45.2);
  cairo_close_path(cr);
  setColour(cr, palette::kHoney.darker(0.3));
  cairo_fill(cr);
  ellipse(cr, -7.4, -44, 0.9, 1.4);
  setColour(cr, palette::kClay);
  cairo_fill(cr);
  cairo_arc(cr, -5.6, -46.8, 0.6, 0, 2 * kPi);
  setColour(cr, kInk);
  cairo_fill(cr);
}

const RegisterPainters kRegistered{
    {{"turtle1.png", 70, 55, Layout::grid(1, 1)}, paintTurtle},
    {{"sundial1.png", 56, 76, Layout::grid(1, 1)}, paintSundial},
    {{"owl1.png", 42, 60, Layout::grid(1, 1)}, paintOwl},
    {{"cherub1.png", 42, 58, Layout::grid(1, 1)}, paintCherub},
    {{"bugZapper1.png", 40, 66, Layout::grid(1, 1)}, paintLantern},
    {{"weathervane1.png", 64, 126, Layout::grid(1, 1)}, paintWeatherVane},
};

}  // namespace
}  // namespace greenmoot::artgen
