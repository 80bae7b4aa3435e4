// The shop's pictures of the fifteen nursery items, in catalogue order. Each stands on
// the ground line of its cell, centred, so the shop's shadow and the purchase dialog's
// placement suit them all alike.
#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "ArtKit.h"
#include "ItemsKit.h"
#include "Registry.h"

namespace greenmoot::artgen {
namespace {

using items::kPi;
using palette::kInk;

constexpr int kCellW = 52;
constexpr int kCellH = 62;
constexpr double kGroundX = 26;  // base centre of every item in its cell
constexpr double kGroundY = 56;

const Rgba kIron = mix(palette::kInk, palette::kPlum, 0.25).lighter(0.08);
const Rgba kMarble = mix(palette::kCream, palette::kWhite, 0.5);
const Rgba kSandstone = mix(palette::kStone, palette::kWoodLight, 0.3);

void lit(cairo_t* cr, const Rgba& base, double top, double bottom, double outline = 1.2) {
  fillVertical(cr, top, bottom, base.lighter(0.28), base.darker(0.2));
  items::inkLine(cr, base, outline);
}

void box(cairo_t* cr, double x, double y, double w, double h, double radius, const Rgba& base,
         double outline = 1.2) {
  roundedRect(cr, x, y, w, h, radius);
  lit(cr, base, y, y + h, outline);
}

void stoneTexture(cairo_t* cr, double x, double y, double w, double h, const Rgba& stone, Rng& rng,
                  int count = 14) {
  speckle(cr, x, y, w, h, stone.darker(0.3).withAlpha(0.4), count, 0.8, rng);
  speckle(cr, x, y, w, h, stone.lighter(0.4).withAlpha(0.5), count / 2, 0.6, rng);
}

void grassTuft(cairo_t* cr, double x, double y, double size) {
  for (int i = -2; i <= 2; ++i) {
    leafPath(cr, x + i * size * 0.35, y, size * (1 - std::abs(i) * 0.18), size * 0.3,
             -kPi / 2 + i * 0.3);
    setColour(cr, i % 2 == 0 ? palette::kLeaf : palette::kLeafLight);
    cairo_fill(cr);
  }
}

// 0: Stone Turtle — a grey stone turtle, head raised to squirt water.
void turtle(cairo_t* cr, Rng& rng) {
  const Rgba stone = palette::kStone;
  // Legs.
  for (const double x : {-12.0, 9.0}) {
    roundedRect(cr, x, -6, 6, 6.5, 2.5);
    lit(cr, stone.darker(0.08), -6, 0.5, 1.0);
  }
  // Tail.
  cairo_move_to(cr, 16, -6);
  cairo_line_to(cr, 21, -3);
  cairo_line_to(cr, 15.5, -3);
  cairo_close_path(cr);
  lit(cr, stone, -6, -3, 0.9);
  // Head and neck, raised to the left with an open mouth.
  cairo_move_to(cr, -13, -9);
  cairo_curve_to(cr, -17, -12, -18, -17, -20, -19);
  cairo_curve_to(cr, -23, -22, -26, -19, -25, -15.5);
  cairo_line_to(cr, -22, -14);
  cairo_line_to(cr, -24.5, -13);
  cairo_curve_to(cr, -23, -10, -19, -9, -16, -5);
  cairo_close_path(cr);
  lit(cr, stone, -22, -5);
  cairo_arc(cr, -21, -18, 1.1, 0, 2 * kPi);
  setColour(cr, kInk);
  cairo_fill(cr);
  cairo_arc(cr, -21.3, -18.4, 0.4, 0, 2 * kPi);
  setColour(cr, palette::kWhite);
  cairo_fill(cr);
  // Shell.
  const auto shell = [&] {
    cairo_move_to(cr, -17, -5);
    cairo_curve_to(cr, -16, -18, -8, -25, 0, -25);
    cairo_curve_to(cr, 9, -25, 17, -18, 18, -5);
    cairo_close_path(cr);
  };
  shell();
  cairo_pattern_t* p = cairo_pattern_create_radial(-5, -19, 2, 0, -10, 21);
  const Rgba hi = stone.lighter(0.35);
  const Rgba lo = stone.darker(0.3);
  cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  items::inkLine(cr, stone, 1.2);
  cairo_save(cr);
  shell();
  cairo_clip(cr);
  // Plates of the shell.
  const Rgba seam = stone.darker(0.4);
  for (const std::array<double, 4>& plate :
       {std::array<double, 4>{-5, -22, 10, 9}, std::array<double, 4>{-14, -15, 8, 9},
        std::array<double, 4>{6, -15, 8, 9}, std::array<double, 4>{-4, -13, 9, 8}}) {
    roundedRect(cr, plate[0], plate[1], plate[2], plate[3], 3);
    outlinePath(cr, 0.8, seam.withAlpha(0.7));
  }
  stoneTexture(cr, -17, -25, 35, 20, stone, rng);
  // Moss in the shell's creases.
  speckle(cr, -10, -24, 14, 6, palette::kMoss.withAlpha(0.8), 10, 1.2, rng);
  cairo_restore(cr);
  // Rim of the shell.
  roundedRect(cr, -18.5, -7, 37.5, 3.5, 1.7);
  lit(cr, stone.darker(0.1), -7, -3.5, 1.0);
}

// 1: Sundial — a stone pillar with a bronze dial and gnomon.
void sundial(cairo_t* cr, Rng& rng) {
  const Rgba stone = kSandstone;
  const Rgba bronze = mix(palette::kHoney, palette::kClayDark, 0.35);
  box(cr, -13, -6, 26, 6, 1.5, stone);
  box(cr, -10.5, -9, 21, 4, 1.2, stone);
  cairo_rectangle(cr, -6.5, -32, 13, 24);
  items::fillCylinder(cr, -6.5, 6.5, stone, 0.3, 0.25);
  items::inkLine(cr, stone);
  for (const double x : {-3.0, 0.0, 3.0}) {  // fluting
    cairo_move_to(cr, x, -30);
    cairo_line_to(cr, x, -10);
    outlinePath(cr, 0.7, stone.darker(0.3).withAlpha(0.6));
  }
  stoneTexture(cr, -6, -31, 12, 22, stone, rng, 8);
  box(cr, -11, -36, 22, 5, 1.5, stone);
  // Dial plate.
  ellipse(cr, 0, -38.5, 15, 5);
  fillVertical(cr, -43.5, -33.5, bronze.lighter(0.35), bronze.darker(0.2));
  items::inkLine(cr, bronze, 1.1);
  ellipse(cr, 0, -38.5, 12, 3.8);
  outlinePath(cr, 0.6, bronze.darker(0.4));
  for (int h = 0; h < 12; ++h) {
    const double a = h * kPi / 6;
    cairo_move_to(cr, std::cos(a) * 10, -38.5 + std::sin(a) * 3.2);
    cairo_line_to(cr, std::cos(a) * 12, -38.5 + std::sin(a) * 3.8);
  }
  outlinePath(cr, 0.6, bronze.darker(0.45));
  // The gnomon's shadow falls across the dial, down-right.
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
  lit(cr, bronze, -50, -38, 1.0);
  items::glint(cr, 0, -38.5, 13.5, kPi * 1.05, kPi * 1.35, 1.0, 0.6);
}

// 2: Weather Vane — a rooster on an arrow over the compass points, on a wooden post.
void weatherVane(cairo_t* cr, Rng&) {
  const Rgba gold = palette::kHoney;
  grassTuft(cr, 0, 0, 6);
  cairo_rectangle(cr, -2.5, -24, 5, 24);
  items::fillCylinder(cr, -2.5, 2.5, palette::kWood, 0.3, 0.3);
  items::inkLine(cr, palette::kWood);
  cairo_move_to(cr, 0, -24);
  cairo_line_to(cr, 0, -50);
  outlinePath(cr, 1.6, kIron);
  // Compass cross, one arm seen in perspective.
  cairo_move_to(cr, -15, -28);
  cairo_line_to(cr, 15, -28);
  cairo_move_to(cr, -5, -25);
  cairo_line_to(cr, 5, -31);
  outlinePath(cr, 1.3, kIron);
  for (const std::array<double, 2>& end :
       {std::array<double, 2>{-15, -28}, std::array<double, 2>{15, -28},
        std::array<double, 2>{-5, -25}, std::array<double, 2>{5, -31}}) {
    cairo_arc(cr, end[0], end[1], 1.4, 0, 2 * kPi);
    fillBall(cr, end[0], end[1], 1.4, gold);
    items::inkLine(cr, gold, 0.6);
  }
  cairo_arc(cr, 0, -28, 2.2, 0, 2 * kPi);
  fillBall(cr, 0, -28, 2.2, gold);
  items::inkLine(cr, gold, 0.7);
  // Arrow.
  cairo_move_to(cr, -18, -38);
  cairo_line_to(cr, 14, -38);
  outlinePath(cr, 1.3, kIron);
  cairo_move_to(cr, -21, -38);
  cairo_line_to(cr, -16, -41);
  cairo_line_to(cr, -16, -35);
  cairo_close_path(cr);
  lit(cr, gold, -41, -35, 0.8);
  cairo_move_to(cr, 12, -38);
  cairo_line_to(cr, 19, -43);
  cairo_line_to(cr, 21, -43);
  cairo_line_to(cr, 17, -38);
  cairo_line_to(cr, 21, -33);
  cairo_line_to(cr, 19, -33);
  cairo_close_path(cr);
  lit(cr, gold, -43, -33, 0.8);
  // Rooster standing on the arrow: tail feathers sweeping up behind, red comb.
  for (int f = 0; f < 3; ++f) {
    cairo_move_to(cr, 2, -41 - f * 1.5);
    cairo_curve_to(cr, 5 + f, -47 - f * 2, 9 + f, -50 - f, 11 - f * 0.5, -46 + f * 3);
    cairo_curve_to(cr, 9, -47 + f * 2, 6, -44, 4, -40);
    cairo_close_path(cr);
    lit(cr, f == 1 ? gold.darker(0.12) : gold, -52, -40, 0.8);
  }
  cairo_move_to(cr, -7, -39);
  cairo_curve_to(cr, -9, -42, -8.5, -45, -6.5, -47);
  cairo_curve_to(cr, -6, -49, -3.5, -50, -2.5, -48);
  cairo_curve_to(cr, -2, -46.5, -3, -45, -2.5, -44);
  cairo_curve_to(cr, 0, -43.5, 3, -43, 5, -41);
  cairo_curve_to(cr, 5, -39.5, 3, -39, 0, -39);
  cairo_close_path(cr);
  lit(cr, gold, -50, -39, 0.9);
  cairo_move_to(cr, -6.5, -48.5);
  cairo_line_to(cr, -6, -51);
  cairo_line_to(cr, -4.8, -49.8);
  cairo_line_to(cr, -3.8, -51.8);
  cairo_line_to(cr, -3, -49.5);
  cairo_line_to(cr, -2.4, -48);
  cairo_close_path(cr);
  lit(cr, palette::kClay, -52, -48, 0.6);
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
  cairo_move_to(cr, -4, -41.5);
  cairo_curve_to(cr, -2, -42.5, 0, -42, 2, -41);
  outlinePath(cr, 0.6, gold.darker(0.35));
}

// 3: Charming Lantern — an iron post lantern with a warm candle glow.
void lantern(cairo_t* cr, Rng&) {
  softGlow(cr, 0, -40, 22, palette::kHoney.lighter(0.3).withAlpha(0.55));
  // Base and post.
  cairo_move_to(cr, -7, 0);
  cairo_curve_to(cr, -5, -3, -3, -4, -2.5, -8);
  cairo_line_to(cr, 2.5, -8);
  cairo_curve_to(cr, 3, -4, 5, -3, 7, 0);
  cairo_close_path(cr);
  lit(cr, kIron, -8, 0);
  cairo_rectangle(cr, -2, -31, 4, 24);
  items::fillCylinder(cr, -2, 2, kIron, 0.45, 0.3);
  items::inkLine(cr, kIron, 1.0);
  box(cr, -4.5, -20, 9, 2.5, 1, kIron, 0.8);
  // Scroll brackets under the lantern.
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, 0, -28);
    cairo_curve_to(cr, side * 4, -28, side * 7, -30, side * 6, -33);
    outlinePath(cr, 1.2, kIron);
  }
  // Lantern housing: glowing panes between iron frames.
  box(cr, -8, -35, 16, 3, 1, kIron, 0.9);
  cairo_move_to(cr, -7, -35);
  cairo_line_to(cr, -8.5, -48);
  cairo_line_to(cr, 8.5, -48);
  cairo_line_to(cr, 7, -35);
  cairo_close_path(cr);
  cairo_pattern_t* glow = cairo_pattern_create_radial(0, -40, 1, 0, -41, 10);
  cairo_pattern_add_color_stop_rgb(glow, 0, 1.0, 0.98, 0.85);
  cairo_pattern_add_color_stop_rgb(glow, 0.5, palette::kHoney.lighter(0.4).r,
                                   palette::kHoney.lighter(0.4).g, palette::kHoney.lighter(0.4).b);
  cairo_pattern_add_color_stop_rgb(glow, 1, palette::kHoney.r, palette::kHoney.g,
                                   palette::kHoney.b);
  cairo_set_source(cr, glow);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(glow);
  items::inkLine(cr, kIron, 1.2);
  cairo_move_to(cr, -2.8, -35);
  cairo_line_to(cr, -3.2, -48);
  cairo_move_to(cr, 2.8, -35);
  cairo_line_to(cr, 3.2, -48);
  outlinePath(cr, 1.0, kIron);
  // Candle flame.
  cairo_move_to(cr, 0, -44.5);
  cairo_curve_to(cr, 1.8, -42, 1.5, -39.5, 0, -39.5);
  cairo_curve_to(cr, -1.5, -39.5, -1.8, -42, 0, -44.5);
  setColour(cr, palette::kWhite);
  cairo_fill(cr);
  // Roof and finial.
  cairo_move_to(cr, -11, -47.5);
  cairo_line_to(cr, 0, -54);
  cairo_line_to(cr, 11, -47.5);
  cairo_close_path(cr);
  lit(cr, kIron, -54, -47.5, 1.0);
  cairo_move_to(cr, -9, -48.3);
  cairo_line_to(cr, 0, -53.2);
  outlinePath(cr, 0.7, kIron.lighter(0.4));
  cairo_arc(cr, 0, -55.5, 1.8, 0, 2 * kPi);
  fillBall(cr, 0, -55.5, 1.8, kIron, 0.5, 0.2);
  items::inkLine(cr, kIron, 0.7);
}

// 4: Owl Statuette — a sandstone owl on a plinth.
void owl(cairo_t* cr, Rng& rng) {
  const Rgba stone = kSandstone;
  box(cr, -13, -7, 26, 7, 1.5, stone.darker(0.08));
  box(cr, -11, -10, 22, 4, 1.2, stone);
  // Body with ear tufts.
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
  lit(cr, stone, -44, -10, 1.2);
  cairo_save(cr);
  body();
  cairo_clip(cr);
  // Breast feathers: rows of little scallops.
  for (int row = 0; row < 4; ++row) {
    for (int i = 0; i < 3 + row % 2; ++i) {
      const double x = -4.5 + i * 3.5 - (row % 2) * 1.7;
      const double y = -25 + row * 3.5;
      cairo_arc(cr, x, y, 1.6, 0.2, kPi - 0.2);
      outlinePath(cr, 0.6, stone.darker(0.35).withAlpha(0.7));
    }
  }
  // Folded wings.
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, side * 9, -30);
    cairo_curve_to(cr, side * 12, -24, side * 11, -15, side * 6, -11);
    outlinePath(cr, 0.9, stone.darker(0.4));
  }
  stoneTexture(cr, -13, -44, 26, 34, stone, rng, 12);
  cairo_restore(cr);
  // Face disc, eyes and beak.
  for (int side = -1; side <= 1; side += 2) {
    cairo_arc(cr, side * 4.3, -33, 4.4, 0, 2 * kPi);
    setColour(cr, stone.lighter(0.25));
    cairo_fill_preserve(cr);
    outlinePath(cr, 0.7, stone.darker(0.35));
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
  lit(cr, stone.darker(0.3), -31, -27, 0.6);
  // Claws over the plinth edge.
  for (int side = -1; side <= 1; side += 2) {
    for (int i = 0; i < 3; ++i) {
      cairo_arc(cr, side * 4 + (i - 1) * 1.5, -10, 0.9, 0, 2 * kPi);
      setColour(cr, stone.darker(0.2));
      cairo_fill(cr);
    }
  }
}

// 5: Country Wheelbarrow — a wooden barrow heaped with wildflowers.
void wheelbarrow(cairo_t* cr, Rng& rng) {
  // Handles and legs behind the tray.
  cairo_move_to(cr, 2, -14);
  cairo_line_to(cr, 23, -22);
  outlinePath(cr, 2.4, palette::kWoodDark);
  cairo_move_to(cr, 6, -12);
  cairo_line_to(cr, 8, 0);
  cairo_move_to(cr, 14, -15);
  cairo_line_to(cr, 16, -2);
  outlinePath(cr, 2.0, palette::kWoodDark);
  // Flowers heaped above the tray.
  cairo_move_to(cr, -20, -24);
  cairo_curve_to(cr, -18, -36, -6, -40, 2, -37);
  cairo_curve_to(cr, 10, -40, 19, -33, 17, -24);
  cairo_close_path(cr);
  fillVertical(cr, -40, -24, palette::kLeafLight, palette::kLeafDark);
  cairo_new_path(cr);
  for (int i = 0; i < 14; ++i) {
    const double x = rng.range(-17, 15);
    const double y = rng.range(-37, -26) + std::abs(x) * 0.08;
    leafPath(cr, x, y, rng.range(3, 5), 1.8, rng.range(-kPi, 0));
    setColour(cr, rng.uniform() < 0.5 ? palette::kLeaf : palette::kLeafLight);
    cairo_fill(cr);
  }
  const std::array<Rgba, 5> petals = {palette::kBerry.lighter(0.2), palette::kHoney,
                                      palette::kWhite, palette::kSkyDeep, palette::kPlumLight};
  for (int i = 0; i < 13; ++i) {
    const double x = rng.range(-16, 14);
    const double y = rng.range(-39, -27) + std::abs(x) * 0.12;
    const Rgba petal = petals[static_cast<std::size_t>(i % 5)];
    const double r = rng.range(1.6, 2.4);
    for (int k = 0; k < 5; ++k) {
      const double a = k * 2 * kPi / 5 + i;
      cairo_arc(cr, x + std::cos(a) * r * 0.8, y + std::sin(a) * r * 0.8, r * 0.6, 0, 2 * kPi);
      setColour(cr, petal);
      cairo_fill(cr);
    }
    cairo_arc(cr, x, y, r * 0.45, 0, 2 * kPi);
    setColour(cr, i % 5 == 1 ? palette::kClay : palette::kHoney.lighter(0.2));
    cairo_fill(cr);
  }
  // Wooden tray, wider at the top.
  cairo_move_to(cr, -22, -26);
  cairo_line_to(cr, 19, -26);
  cairo_line_to(cr, 13, -11);
  cairo_line_to(cr, -14, -11);
  cairo_close_path(cr);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  woodPlanks(cr, -22, -26, 41, 15, 5, true, rng);
  cairo_restore(cr);
  items::inkLine(cr, palette::kWood, 1.2);
  cairo_move_to(cr, -22, -25.5);
  cairo_line_to(cr, 19, -25.5);
  outlinePath(cr, 1.0, palette::kWoodLight.lighter(0.2));
  // Iron wheel at the front.
  cairo_arc(cr, -14, -7, 7, 0, 2 * kPi);
  setColour(cr, palette::kWoodDark);
  cairo_fill_preserve(cr);
  outlinePath(cr, 2.0, kIron);
  for (int k = 0; k < 4; ++k) {
    const double a = k * kPi / 4 + 0.3;
    cairo_move_to(cr, -14 - std::cos(a) * 6, -7 - std::sin(a) * 6);
    cairo_line_to(cr, -14 + std::cos(a) * 6, -7 + std::sin(a) * 6);
  }
  outlinePath(cr, 0.9, palette::kWoodLight);
  cairo_arc(cr, -14, -7, 1.6, 0, 2 * kPi);
  fillBall(cr, -14, -7, 1.6, palette::kStone);
  items::inkLine(cr, palette::kStone, 0.6);
}

// 6: Bird House — a little painted house with a red roof on a post.
void birdHouse(cairo_t* cr, Rng& rng) {
  grassTuft(cr, 0, 0, 6);
  cairo_rectangle(cr, -2.5, -28, 5, 28);
  items::fillCylinder(cr, -2.5, 2.5, palette::kWood, 0.3, 0.3);
  items::inkLine(cr, palette::kWood);
  // House body with a gable.
  cairo_move_to(cr, -10, -27);
  cairo_line_to(cr, -10, -44);
  cairo_line_to(cr, 0, -52);
  cairo_line_to(cr, 10, -44);
  cairo_line_to(cr, 10, -27);
  cairo_close_path(cr);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  woodPlanks(cr, -10, -52, 20, 25, 4, false, rng);
  cairo_restore(cr);
  items::inkLine(cr, palette::kWood, 1.2);
  // Entrance hole, perch and a songbird on it.
  cairo_arc(cr, 0, -38, 3.3, 0, 2 * kPi);
  setColour(cr, palette::kInk.lighter(0.1));
  cairo_fill_preserve(cr);
  outlinePath(cr, 0.8, palette::kWoodDark);
  cairo_move_to(cr, -1, -32);
  cairo_line_to(cr, -6, -32);
  outlinePath(cr, 1.4, palette::kWoodDark);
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
  // Roof.
  cairo_move_to(cr, -13.5, -41.5);
  cairo_line_to(cr, 0, -54);
  cairo_line_to(cr, 13.5, -41.5);
  cairo_line_to(cr, 11.5, -40);
  cairo_line_to(cr, 0, -50.5);
  cairo_line_to(cr, -11.5, -40);
  cairo_close_path(cr);
  lit(cr, palette::kClay, -54, -40, 1.1);
  box(cr, -7, -27.5, 14, 2.5, 1, palette::kWoodDark, 0.8);
}

// 7: Cherub Statuette — a winged marble cherub on a plinth.
void cherub(cairo_t* cr, Rng& rng) {
  const Rgba stone = kMarble;
  const Rgba shade = palette::kStone;
  box(cr, -11, -8, 22, 8, 1.5, shade.lighter(0.3));
  box(cr, -13, -11, 26, 4, 1.5, shade.lighter(0.45));
  // Small wings rising from behind the shoulders.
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
    lit(cr, stone.darker(0.06), -41, -24, 1.0);
    for (int f = 0; f < 3; ++f) {
      cairo_move_to(cr, side * (7 + f * 2.5), -33.5 + f * 0.5);
      cairo_curve_to(cr, side * (8 + f * 2.5), -31, side * (8 + f * 2), -29, side * (7 + f * 1.5),
                     -26.5 + f * 0.3);
      outlinePath(cr, 0.6, shade.withAlpha(0.85));
    }
  }
  // Legs, seated on the plinth.
  for (int side = -1; side <= 1; side += 2) {
    ellipse(cr, side * 4, -14, 4.2, 3.4);
    lit(cr, stone, -18, -11, 1.0);
  }
  // Chubby body and arms.
  ellipse(cr, 0, -22, 6.5, 8.5);
  lit(cr, stone, -31, -13, 1.1);
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, side * 5, -27);
    cairo_curve_to(cr, side * 8, -24, side * 7, -19, side * 3, -19);
    outlinePath(cr, 2.6, shade.darker(0.1));
    cairo_move_to(cr, side * 5, -27);
    cairo_curve_to(cr, side * 8, -24, side * 7, -19, side * 3, -19);
    outlinePath(cr, 1.6, stone);
  }
  // Head with curls.
  cairo_arc(cr, 0, -36, 6.2, 0, 2 * kPi);
  fillBall(cr, 0, -36, 6.2, stone, 0.3, 0.22);
  items::inkLine(cr, shade, 1.1);
  for (int i = 0; i < 5; ++i) {
    const double a = kPi * (1.1 + i * 0.2);
    cairo_arc(cr, std::cos(a) * 5.2, -36 + std::sin(a) * 5.2, 1.6, 0, 2 * kPi);
    setColour(cr, stone.darker(0.05));
    cairo_fill_preserve(cr);
    outlinePath(cr, 0.6, shade.withAlpha(0.9));
  }
  // Closed, smiling eyes and rosy cheeks.
  for (int side = -1; side <= 1; side += 2) {
    cairo_arc(cr, side * 2.3, -35.5, 1.0, kPi * 1.1, kPi * 1.9);
    outlinePath(cr, 0.6, shade.darker(0.3));
    cairo_arc(cr, side * 3.4, -33.5, 1.1, 0, 2 * kPi);
    setColour(cr, palette::kClayLight.withAlpha(0.35));
    cairo_fill(cr);
  }
  cairo_arc(cr, 0, -33, 1.2, kPi * 0.15, kPi * 0.85);
  outlinePath(cr, 0.6, shade.darker(0.3));
  speckle(cr, -12, -11, 24, 11, shade.withAlpha(0.3), 8, 0.7, rng);
}

// 8: Bench — slatted wooden garden bench on curly iron legs.
void bench(cairo_t* cr, Rng& rng) {
  // Back legs and backrest.
  for (const double x : {-18.0, 18.0}) {
    cairo_move_to(cr, x, -14);
    cairo_curve_to(cr, x + (x < 0 ? -1 : 1), -24, x, -32, x + (x < 0 ? -2 : 2), -38);
    outlinePath(cr, 2.2, kIron);
  }
  for (int i = 0; i < 3; ++i) {
    const double y = -36 + i * 6;
    roundedRect(cr, -21, y, 42, 4.3, 1.2);
    fillVertical(cr, y, y + 4.3, palette::kWoodLight.lighter(0.1), palette::kWood);
    items::inkLine(cr, palette::kWood, 1.0);
  }
  // Seat slats seen from above, in front of the backrest.
  cairo_move_to(cr, -23, -13);
  cairo_line_to(cr, -20, -20);
  cairo_line_to(cr, 20, -20);
  cairo_line_to(cr, 23, -13);
  cairo_close_path(cr);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  woodPlanks(cr, -23, -20, 46, 7, 2.4, true, rng);
  cairo_restore(cr);
  items::inkLine(cr, palette::kWood, 1.1);
  box(cr, -23.5, -13.5, 47, 3, 1, palette::kWood, 1.0);
  // Cast-iron legs and armrests with scrolls.
  for (int side = -1; side <= 1; side += 2) {
    const double x = side * 19;
    cairo_move_to(cr, x, -11);
    cairo_curve_to(cr, x + side * 1, -7, x - side * 2, -3, x + side * 1.5, 0);
    outlinePath(cr, 2.4, kIron);
    cairo_arc(cr, x - side * 2.5, -6, 2, 0, 2 * kPi);
    outlinePath(cr, 1.1, kIron);
    cairo_move_to(cr, x + side * 3, -13);
    cairo_curve_to(cr, x + side * 4, -18, x + side * 3, -22, x + side * 0, -24);
    cairo_line_to(cr, x - side * 3, -24);
    outlinePath(cr, 1.8, kIron);
    cairo_arc(cr, x + side * 1, -19, 1.6, 0, 2 * kPi);
    outlinePath(cr, 1.0, kIron);
  }
  cairo_move_to(cr, -17, -11);
  cairo_line_to(cr, 17, -11);
  outlinePath(cr, 0.9, palette::kWoodDark.withAlpha(0.5));
}

// 9: Fountain — a two-tier stone fountain splashing into its basin.
void fountain(cairo_t* cr, Rng& rng) {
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
  stoneTexture(cr, -20, -10, 40, 10, stone, rng, 10);
  // Basin water and rim.
  ellipse(cr, 0, -10, 22, 5.5);
  setColour(cr, stone.lighter(0.25));
  cairo_fill_preserve(cr);
  items::inkLine(cr, stone);
  ellipse(cr, 0, -10, 19, 4);
  fillVertical(cr, -14, -6, water.darker(0.15), water.lighter(0.3));
  cairo_new_path(cr);
  for (int i = 0; i < 3; ++i) {  // ripples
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
  cairo_move_to(cr, 0, -38);
  cairo_curve_to(cr, -1, -45, -6, -44, -8, -37);
  cairo_move_to(cr, 0, -38);
  cairo_curve_to(cr, 1, -45, 6, -44, 8, -37);
  outlinePath(cr, 1.4, water.lighter(0.35));
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, side * 10.5, -30);
    cairo_curve_to(cr, side * 13, -26, side * 14, -18, side * 14, -11);
    cairo_set_line_width(cr, 2.2);
    setColour(cr, water.lighter(0.3).withAlpha(0.85));
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 0.8);
    setColour(cr, palette::kWhite.withAlpha(0.8));
    cairo_stroke(cr);
  }
  for (int i = 0; i < 6; ++i) {
    cairo_arc(cr, rng.range(-17, 17), rng.range(-14, -11), rng.range(0.6, 1.1), 0, 2 * kPi);
    setColour(cr, palette::kWhite.withAlpha(0.9));
    cairo_fill(cr);
  }
}

// 10: Sign — a large arched signboard with a painted flower, on two posts.
void sign(cairo_t* cr, Rng& rng) {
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
  for (int k = 0; k < 5; ++k) {
    const double a = k * 2 * kPi / 5 - kPi / 2;
    cairo_arc(cr, std::cos(a) * 2.6, -38.5 + std::sin(a) * 2.6, 1.8, 0, 2 * kPi);
    setColour(cr, palette::kBerry.lighter(0.25));
    cairo_fill(cr);
  }
  cairo_arc(cr, 0, -38.5, 1.4, 0, 2 * kPi);
  setColour(cr, palette::kHoney);
  cairo_fill(cr);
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
  for (const double y : {-32.0, -13.0}) {
    box(cr, -24, y, 48, 4, 1, paint.darker(0.08), 1.0);
  }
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
  for (int i = 0; i < 9; ++i) {
    const double t = i / 8.0;
    const double x = -18 + t * 35 + rng.range(-2, 2);
    const double y = -3 - t * 33 + rng.range(-2, 2);
    leafPath(cr, x, y, 4, 2.6, rng.range(-kPi, kPi));
    setColour(cr, i % 2 == 0 ? palette::kLeaf : palette::kLeafLight);
    cairo_fill_preserve(cr);
    outlinePath(cr, 0.5, palette::kLeafDark);
  }
  for (const std::array<double, 2>& rose :
       {std::array<double, 2>{-11, -12}, std::array<double, 2>{3, -27},
        std::array<double, 2>{14, -35}}) {
    cairo_arc(cr, rose[0], rose[1], 2.4, 0, 2 * kPi);
    fillBall(cr, rose[0], rose[1], 2.4, palette::kBerry.lighter(0.2));
    items::inkLine(cr, palette::kBerry, 0.6);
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
  for (int i = 0; i < 7; ++i) {
    const double x = -12 + i * 4;
    const double top = -41 + std::abs(i - 3) * 1.2;
    cairo_move_to(cr, x, -2);
    cairo_line_to(cr, x, top);
    outlinePath(cr, 1.2, kIron);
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
  cairo_move_to(cr, 0, -36);
  cairo_line_to(cr, 0, -3);
  outlinePath(cr, 1.8, kIron);
  // Pillars with caps and ball finials.
  for (int side = -1; side <= 1; side += 2) {
    const double x = side * 19.5;
    cairo_rectangle(cr, x - 4.5, -38, 9, 38);
    items::fillCylinder(cr, x - 4.5, x + 4.5, stone, 0.3, 0.3);
    items::inkLine(cr, stone);
    for (int row = 1; row < 6; ++row) {
      cairo_move_to(cr, x - 4.5, -38 + row * 6.3);
      cairo_line_to(cr, x + 4.5, -38 + row * 6.3);
    }
    outlinePath(cr, 0.6, stone.darker(0.3).withAlpha(0.7));
    stoneTexture(cr, x - 4, -37, 8, 36, stone, rng, 6);
    box(cr, x - 6, -42, 12, 4.5, 1, stone.lighter(0.1), 1.0);
    cairo_arc(cr, x, -45, 3.2, 0, 2 * kPi);
    fillBall(cr, x, -45, 3.2, stone);
    items::inkLine(cr, stone, 0.9);
  }
}

// 13: Cash Register — a modern register with a glowing display and a receipt.
void cashRegister(cairo_t* cr, Rng&) {
  const Rgba body = palette::kStone.lighter(0.35);
  const Rgba trim = palette::kGlassDeep;
  // Display on its stalk.
  cairo_rectangle(cr, 5, -36, 3, 8);
  setColour(cr, palette::kStoneDark);
  cairo_fill(cr);
  box(cr, -2, -46, 18, 11, 2, palette::kStoneDark.darker(0.2), 1.1);
  roundedRect(cr, 0, -44, 14, 7, 1);
  fillVertical(cr, -44, -37, palette::kLeafLight.lighter(0.3), palette::kLeafLight);
  cairo_new_path(cr);
  for (int d = 0; d < 4; ++d) {  // digits, as bars
    cairo_rectangle(cr, 1.7 + d * 3.1, -42.5, 2.2, 4);
    setColour(cr, palette::kLeafDark.withAlpha(0.8));
    cairo_fill(cr);
  }
  // Receipt paper rolling out at the back.
  cairo_move_to(cr, -15, -30);
  cairo_curve_to(cr, -15, -38, -12, -41, -9, -40);
  cairo_line_to(cr, -5, -40);
  cairo_curve_to(cr, -8, -38, -9, -34, -9, -30);
  cairo_close_path(cr);
  setColour(cr, palette::kWhite);
  cairo_fill_preserve(cr);
  items::inkLine(cr, palette::kStone, 0.8);
  // Main body, sloping keyboard top.
  cairo_move_to(cr, -20, -10);
  cairo_line_to(cr, -17, -30);
  cairo_line_to(cr, 17, -30);
  cairo_line_to(cr, 20, -10);
  cairo_close_path(cr);
  lit(cr, body, -30, -10, 1.2);
  // Keys.
  const std::array<Rgba, 3> keyColours = {palette::kCream, palette::kCream, palette::kClayLight};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 5; ++col) {
      const double y = -27.5 + row * 5.5;
      const double inset = (2 - row) * 0.9;
      const double x = -14 + inset + col * (28 - 2 * inset) / 5;
      const Rgba key = col == 4 ? palette::kLeafLight : keyColours[static_cast<std::size_t>(row)];
      roundedRect(cr, x, y, 4.2, 3.8, 0.9);
      fillVertical(cr, y, y + 3.8, key.lighter(0.3), key.darker(0.15));
      items::inkLine(cr, key, 0.6);
    }
  }
  // Cash drawer with a handle.
  box(cr, -21, -10, 42, 10, 1.5, trim, 1.2);
  roundedRect(cr, -6, -6.5, 12, 2.5, 1.2);
  setColour(cr, trim.darker(0.45));
  cairo_fill(cr);
  cairo_move_to(cr, -20, -9);
  cairo_line_to(cr, 20, -9);
  outlinePath(cr, 0.8, palette::kWhite.withAlpha(0.4));
}

// 14: Refurbishment — a new window leaning behind a pot of fresh paint and a brush.
void refurbishment(cairo_t* cr, Rng&) {
  // The window, new glass in a white frame.
  cairo_save(cr);
  cairo_translate(cr, -7, -1);
  cairo_rotate(cr, -0.08);
  box(cr, -13, -48, 26, 47, 1.5, kMarble, 1.2);
  for (int row = 0; row < 2; ++row) {
    for (int col = 0; col < 2; ++col) {
      glassPane(cr, -10.5 + col * 11, -45.5 + row * 21.5, 10, 19.5);
      cairo_rectangle(cr, -10.5 + col * 11, -45.5 + row * 21.5, 10, 19.5);
      outlinePath(cr, 0.7, palette::kGlassDeep.withAlpha(0.7));
    }
  }
  cairo_restore(cr);
  // Paint pot: green paint brimming over the rim.
  const Rgba tin = palette::kStone.lighter(0.15);
  const Rgba paint = palette::kLeafLight;
  cairo_move_to(cr, 0, -20);
  cairo_line_to(cr, 1, -1);
  cairo_curve_to(cr, 6, 1, 18, 1, 23, -1);
  cairo_line_to(cr, 24, -20);
  cairo_close_path(cr);
  items::fillCylinder(cr, 0, 24, tin, 0.35, 0.3);
  items::inkLine(cr, tin);
  roundedRect(cr, 3, -15, 18, 9, 1.5);
  setColour(cr, palette::kCream);
  cairo_fill(cr);
  cairo_arc(cr, 12, -10.5, 2.8, 0, 2 * kPi);
  setColour(cr, paint);
  cairo_fill(cr);
  ellipse(cr, 12, -20, 12, 3.2);
  setColour(cr, tin.darker(0.1));
  cairo_fill_preserve(cr);
  items::inkLine(cr, tin, 1.0);
  ellipse(cr, 12, -20, 10.5, 2.4);
  fillVertical(cr, -22.5, -17.5, paint.lighter(0.25), paint.darker(0.1));
  cairo_new_path(cr);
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
constexpr std::array<OrnamentPainter, 15> kOrnaments = {
    turtle, sundial,  weatherVane, lantern, owl,  wheelbarrow,  birdHouse,    cherub,
    bench,  fountain, sign,        fence,   gate, cashRegister, refurbishment};

void paintOrnaments(Canvas& canvas) {
  canvas.eachFrame([&](int frame) {
    Rng rng("ornament" + std::to_string(frame));
    withShadow(
        canvas.cr(), kCellW, kCellH,
        [&](cairo_t* cr) {
          cairo_translate(cr, kGroundX + (frame == 0 ? 2.5 : 0), kGroundY);
          kOrnaments[static_cast<std::size_t>(frame)](cr, rng);
        },
        1.5, 2.0, 2, 0.3);
  });
}

const RegisterPainters kRegistered{
    {{"Ornaments_Grid.png", 5 * kCellW, 3 * kCellH, Layout::grid(5, 3)}, paintOrnaments},
};

}  // namespace
}  // namespace greenmoot::artgen
