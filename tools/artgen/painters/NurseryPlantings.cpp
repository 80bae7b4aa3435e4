// The nursery's plant tables, shrubs and barrels. Each picture keeps clear of the display
// places next to it: a front-layer bush that stood over a pot would hide the plant.
#include <array>
#include <cmath>
#include <utility>

#include "ArtKit.h"
#include "NurseryKit.h"
#include "Registry.h"

namespace greenmoot::artgen {
namespace {

using namespace nursery;

constexpr int kTableW = 96;
constexpr int kTableH = 56;

// A rustic potting table seen from above: plank top (the 60 % pot stands with its foot
// near (44, 24)), apron, four legs and a slatted shelf below.
void table(cairo_t* cr, Rng& rng) {
  const Rgba wood = palette::kWood;
  groundShadow(cr, 50, 49, 46, 7, 0.4);
  // Back legs, half in shade under the top.
  for (const double x : {15.0, 70.0}) {
    cairo_rectangle(cr, x, 30, 4, 14);
    setColour(cr, palette::kWoodDark.darker(0.2));
    cairo_fill(cr);
  }
  // Lower shelf.
  cairo_move_to(cr, 9, 40);
  cairo_line_to(cr, 80, 40);
  cairo_line_to(cr, 78, 45);
  cairo_line_to(cr, 11, 45);
  cairo_close_path(cr);
  lit(cr, palette::kWoodDark, 40, 45, 1.0);
  for (double x = 20; x < 78; x += 11) {
    cairo_move_to(cr, x, 40.5);
    cairo_line_to(cr, x - 0.5, 44.5);
  }
  outlinePath(cr, 0.8, palette::kInk.withAlpha(0.5));
  // Front legs.
  for (const double x : {7.0, 77.0}) {
    cairo_rectangle(cr, x, 28, 5, 22);
    items::fillCylinder(cr, x, x + 5, wood.darker(0.1), 0.3, 0.35);
    items::inkLine(cr, wood, 1.0);
  }
  // Table top with its planks.
  roundedRect(cr, 2, 1, 84, 27, 2.5);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  woodPlanks(cr, 2, 1, 84, 27, 6.75, true, rng);
  cairo_rectangle(cr, 2, 1, 84, 27);
  fillDown(cr, 1, 28, palette::kWhite.withAlpha(0.18), palette::kInk.withAlpha(0.05));
  // Soil crumbs and a water ring from earlier pots.
  speckle(cr, 8, 4, 72, 20, palette::kSoil.withAlpha(0.5), 14, 0.9, rng);
  ellipse(cr, rng.range(14, 24), rng.range(9, 16), 7, 2.6);
  outlinePath(cr, 0.8, palette::kWoodDark.withAlpha(0.3));
  cairo_restore(cr);
  items::inkLine(cr, wood, 1.2);
  // Apron: the front edge of the top, in shade.
  roundedRect(cr, 1.5, 26, 85, 6, 1.5);
  fillVertical(cr, 26, 32, wood.darker(0.05), wood.darker(0.35));
  items::inkLine(cr, wood, 1.1);
  cairo_move_to(cr, 4, 26.8);
  cairo_line_to(cr, 84, 26.8);
  outlinePath(cr, 0.9, palette::kWoodLight.lighter(0.3).withAlpha(0.8));
  for (const double x : {9.5, 79.5}) {
    ellipse(cr, x, 29, 1.1, 1.1);
    setColour(cr, palette::kInk.withAlpha(0.6));
    cairo_fill(cr);
  }
}

void paintTable(Canvas& canvas) {
  Rng rng("singleTable1.png");
  table(canvas.cr(), rng);
}

// The unused whole-scene table layers: every table of the back or the front layer.
template <std::size_t N>
void tableLayer(Canvas& canvas, const std::array<std::pair<int, int>, N>& places) {
  Rng rng("singleTable1.png");
  for (const auto& [x, y] : places) {
    cairo_save(canvas.cr());
    cairo_translate(canvas.cr(), x, y);
    table(canvas.cr(), rng);
    cairo_restore(canvas.cr());
  }
}
void paintBackTables(Canvas& canvas) {
  tableLayer<4>(canvas, {{{244, 98}, {68, 313}, {694, 345}, {640, 301}}});
}
void paintFrontTables(Canvas& canvas) {
  tableLayer<11>(canvas, {{{77, 210},
                           {106, 425},
                           {219, 478},
                           {355, 436},
                           {486, 488},
                           {546, 487},
                           {604, 427},
                           {634, 236},
                           {679, 204},
                           {587, 100},
                           {457, 95}}});
}

// A wooden half barrel: staves, two iron hoops and the rim seen from above.
void halfBarrel(cairo_t* cr, double cx, double top, double rx, double height, Rng& rng) {
  const double ry = rx * 0.3;
  const auto outline = [&] {
    cairo_move_to(cr, cx - rx, top);
    cairo_curve_to(cr, cx - rx * 1.02, top + height * 0.6, cx - rx * 0.92, top + height,
                   cx - rx * 0.86, top + height);
    cairo_curve_to(cr, cx - rx * 0.5, top + height + ry, cx + rx * 0.5, top + height + ry,
                   cx + rx * 0.86, top + height);
    cairo_curve_to(cr, cx + rx * 0.92, top + height, cx + rx * 1.02, top + height * 0.6, cx + rx,
                   top);
    cairo_close_path(cr);
  };
  outline();
  cairo_save(cr);
  cairo_clip(cr);  // not preserved: the planks' own clip must not wind against it
  woodPlanks(cr, cx - rx, top - ry, 2 * rx, height + 2 * ry, 6, false, rng);
  cairo_rectangle(cr, cx - rx, top - ry, 2 * rx, height + 2 * ry);
  cairo_pattern_t* p = cairo_pattern_create_linear(cx - rx, 0, cx + rx, 0);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.1);
  cairo_pattern_add_color_stop_rgba(p, 0.3, 1, 1, 1, 0.2);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.1, 0.05, 0, 0.4);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  for (const double t : {0.25, 0.78}) {
    const double y = top + height * t;
    cairo_move_to(cr, cx - rx * 1.1, y);
    cairo_curve_to(cr, cx - rx * 0.5, y + ry * 0.9, cx + rx * 0.5, y + ry * 0.9, cx + rx * 1.1, y);
    outlinePath(cr, 2.2, iron());
    cairo_move_to(cr, cx - rx * 1.1, y - 0.8);
    cairo_curve_to(cr, cx - rx * 0.5, y + ry * 0.9 - 0.8, cx - rx * 0.1, y + ry * 0.9 - 0.8,
                   cx + rx * 0.1, y + ry * 0.85 - 0.8);
    outlinePath(cr, 0.7, palette::kStone.withAlpha(0.6));
  }
  cairo_restore(cr);
  outline();
  items::inkLine(cr, palette::kWood, 1.3);
}

// 1: bush in a half barrel, behind the tables at the right edge.
void paintBarrelBush(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  Rng rng("barrelBush1.png");
  groundShadow(cr, 36, 76, 30, 7, 0.4);
  halfBarrel(cr, 30, 50, 24, 24, rng);
  ellipse(cr, 30, 50, 24, 7);
  setColour(cr, palette::kSoil);
  cairo_fill(cr);
  leafClump(cr, 30, 32, 28, 26, palette::kLeaf.darker(0.05), rng, 10, 5);
  for (int i = 0; i < 9; ++i) {
    blossom(cr, rng.range(10, 50), rng.range(14, 48), 2.2, palette::kBerry.lighter(0.3));
  }
}

// 2: a half-barrel planter of marigolds.
void paintBarrelBase(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  Rng rng("barrelBase1.png");
  groundShadow(cr, 36, 48, 30, 7, 0.4);
  halfBarrel(cr, 32, 24, 26, 22, rng);
  ellipse(cr, 32, 24, 26, 7.5);
  setColour(cr, palette::kSoil);
  cairo_fill(cr);
  leafClump(cr, 32, 16, 25, 13, palette::kLeaf, rng, 8, 4);
  for (int i = 0; i < 14; ++i) {
    const double a = rng.range(0, 2 * kPi);
    const double d = std::sqrt(rng.uniform());
    blossom(cr, 32 + std::cos(a) * 20 * d, 15 + std::sin(a) * 9 * d, 2.6,
            i % 3 == 0 ? palette::kClayLight : palette::kHoney, palette::kClay);
  }
}

// 3: the big shrub at the top right the visitors come in behind.
void paintBushRt2(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  Rng rng("bushRt2.png");
  groundShadow(cr, 34, 82, 28, 7, 0.4);
  leafClump(cr, 30, 48, 26, 34, hedge(), rng, 11, 5.5);
  leafClump(cr, 42, 66, 16, 16, hedge().lighter(0.08), rng, 5, 5);
  for (int i = 0; i < 6; ++i) {
    blossom(cr, rng.range(12, 50), rng.range(24, 74), 2, palette::kWhite.withAlpha(0.9));
  }
}

// 4: an older, rounder shrub (no screen draws it).
void paintBushRt(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  Rng rng("bushRt.png");
  groundShadow(cr, 34, 62, 30, 7, 0.4);
  leafClump(cr, 30, 36, 28, 26, palette::kMoss, rng, 9, 5);
}

// 5: a rain barrel brimming with water.
void paintWaterBarrel(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  Rng rng("waterBarrel1.png");
  groundShadow(cr, 24, 52, 20, 5, 0.45);
  halfBarrel(cr, 20, 12, 16, 38, rng);
  ellipse(cr, 20, 12, 16, 5);
  setColour(cr, palette::kWoodDark);
  cairo_fill_preserve(cr);
  items::inkLine(cr, palette::kWood, 1.0);
  ellipse(cr, 20, 12.5, 13.5, 3.8);
  fillVertical(cr, 8, 16, palette::kSkyDeep.darker(0.25), palette::kSky);
  cairo_new_path(cr);
  ellipse(cr, 16, 11.5, 4, 1);
  setColour(cr, palette::kWhite.withAlpha(0.7));
  cairo_fill(cr);
  // A brass tap near the bottom and a drip.
  box(cr, 31, 38, 6, 3, 1, palette::kHoney.darker(0.1), 0.8);
  cairo_rectangle(cr, 35, 40, 2, 3);
  setColour(cr, palette::kHoney.darker(0.3));
  cairo_fill(cr);
  ellipse(cr, 36, 46, 1, 1.4);
  setColour(cr, palette::kSky);
  cairo_fill(cr);
}

// 6: a round flowering bush right of the table of place 9 (its top left kept clear so the
// pot on that table shows whole).
void paintEBush(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  Rng rng("EBushTable1.png");
  groundShadow(cr, 38, 60, 18, 5, 0.4);
  leafClump(cr, 36, 40, 18, 21, palette::kLeaf, rng, 7, 4.5);
  for (int i = 0; i < 7; ++i) {
    blossom(cr, rng.range(24, 50), rng.range(26, 56), 2.2, palette::kPlumLight.lighter(0.35));
  }
}

// 7: a clipped conifer cone at the right edge.
void paintPointyBush(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  Rng rng("PointyBushE1.png");
  const double cx = 52;
  const double base = 76;
  groundShadow(cr, cx + 6, base, 16, 5, 0.45);
  const auto cone = [&] {
    cairo_move_to(cr, cx, 4);
    cairo_curve_to(cr, cx + 6, 20, cx + 14, 50, cx + 13, base - 4);
    cairo_curve_to(cr, cx + 8, base + 1, cx - 8, base + 1, cx - 13, base - 4);
    cairo_curve_to(cr, cx - 14, 50, cx - 6, 20, cx, 4);
    cairo_close_path(cr);
  };
  cone();
  cairo_pattern_t* p = cairo_pattern_create_linear(cx - 14, 0, cx + 14, 0);
  const Rgba a = hedge().lighter(0.3);
  const Rgba b = hedge().darker(0.3);
  cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
  cairo_pattern_add_color_stop_rgb(p, 1, b.r, b.g, b.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  items::inkLine(cr, hedge(), 1.3);
  cairo_save(cr);
  cone();
  cairo_clip(cr);
  for (int i = 0; i < 130; ++i) {
    const double y = rng.range(6, base);
    const double half = (y - 4) / (base - 4) * 13;
    const double x = cx + rng.range(-half, half);
    const bool litSide = x < cx - half * 0.2;
    leafPath(cr, x, y, 4, 1.6, kPi / 2 + rng.range(-0.9, 0.9));
    setColour(cr, (litSide ? hedge().lighter(0.4) : hedge().darker(0.15)).withAlpha(0.8));
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

// 8: a low flowering shrub in the bottom-right bed.
void paintBushDetail(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  Rng rng("bushDetailE2.png");
  groundShadow(cr, 52, 58, 34, 8, 0.4);
  leafClump(cr, 58, 38, 22, 18, palette::kLeafDark.lighter(0.1), rng, 7, 4.5);
  leafClump(cr, 36, 44, 22, 16, palette::kLeaf, rng, 7, 4.5);
  for (int i = 0; i < 12; ++i) {
    blossom(cr, rng.range(20, 74), rng.range(28, 56), 2.3,
            i % 2 == 0 ? palette::kBerry.lighter(0.4) : palette::kWhite);
  }
}

// 9: lavender at the foot of the weather vane.
void paintVaneBush(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  Rng rng("wVaneBushW1.png");
  groundShadow(cr, 40, 56, 36, 8, 0.4);
  leafClump(cr, 26, 38, 24, 18, palette::kMoss.lighter(0.1), rng, 7, 4);
  leafClump(cr, 52, 42, 20, 15, palette::kMoss, rng, 6, 4);
  for (int i = 0; i < 26; ++i) {
    const double x = rng.range(8, 70);
    const double y = rng.range(24, 50);
    for (int k = 0; k < 4; ++k) {
      ellipse(cr, x, y - k * 2.2, 1.4, 1.2);
      setColour(cr, palette::kPlumLight.lighter(0.1 + k * 0.1));
      cairo_fill(cr);
    }
  }
}

// 10: a spiky yucca behind the lantern's spot, just inside the fence.
void paintSpikeyBush(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  Rng rng("spikeyNEBush1.png");
  const double bx = 34;
  const double by = 60;
  groundShadow(cr, bx + 6, by + 2, 24, 6, 0.4);
  for (int i = 0; i < 22; ++i) {
    const double a = -kPi / 2 + (i - 10.5) * 0.13 + rng.range(-0.05, 0.05);
    const double length = rng.range(30, 50) * (1 - std::abs(i - 10.5) * 0.02);
    const Rgba tone = i % 3 == 0 ? palette::kLeafLight : i % 3 == 1 ? palette::kLeaf : hedge();
    leafPath(cr, bx + rng.range(-5, 5), by, length, 5, a);
    setColour(cr, tone);
    cairo_fill_preserve(cr);
    outlinePath(cr, 0.8, palette::kLeafDark.darker(0.2));
  }
}

const RegisterPainters kRegistered{
    {{"singleTable1.png", kTableW, kTableH, Layout::grid(1, 1)}, paintTable},
    {{"BGPlantTables1.png", 800, 600, Layout::grid(1, 1)}, paintBackTables},
    {{"FGPlantTables1.png", 800, 600, Layout::grid(1, 1)}, paintFrontTables},
    {{"barrelBush1.png", 60, 80, Layout::grid(1, 1)}, paintBarrelBush},
    {{"barrelBase1.png", 66, 56, Layout::grid(1, 1)}, paintBarrelBase},
    {{"bushRt2.png", 58, 90, Layout::grid(1, 1)}, paintBushRt2},
    {{"bushRt.png", 64, 70, Layout::grid(1, 1)}, paintBushRt},
    {{"waterBarrel1.png", 44, 56, Layout::grid(1, 1)}, paintWaterBarrel},
    {{"EBushTable1.png", 56, 66, Layout::grid(1, 1)}, paintEBush},
    {{"PointyBushE1.png", 66, 82, Layout::grid(1, 1)}, paintPointyBush},
    {{"bushDetailE2.png", 83, 66, Layout::grid(1, 1)}, paintBushDetail},
    {{"wVaneBushW1.png", 80, 66, Layout::grid(1, 1)}, paintVaneBush},
    {{"spikeyNEBush1.png", 70, 66, Layout::grid(1, 1)}, paintSpikeyBush},
};

}  // namespace
}  // namespace greenmoot::artgen
