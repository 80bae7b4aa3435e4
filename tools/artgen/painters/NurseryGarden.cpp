// The nursery's garden furniture: the wildflower wheelbarrow, the bird house, the bench and
// the two cash registers on the stall's counter, drawn with their shop icons' shapes
// (OrnamentShapes.h) where the icons have them.
#include <array>
#include <cmath>
#include <functional>

#include "ArtKit.h"
#include "NurseryKit.h"
#include "OrnamentShapes.h"
#include "Registry.h"

namespace greenmoot::artgen {
namespace {

using namespace nursery;

void footAt(cairo_t* cr, double x, double y, double scale) {
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, scale);
}

// A heap of wildflowers over a mound of leaves, in icon units.
void wildflowers(cairo_t* cr, Rng& rng, double x0, double x1, double top, double bottom,
                 int count) {
  cairo_move_to(cr, x0, bottom);
  cairo_curve_to(cr, x0 + 2, top, x1 - 2, top - 4, x1, bottom);
  cairo_close_path(cr);
  fillDown(cr, top - 4, bottom, palette::kLeafLight, palette::kLeafDark);
  for (int i = 0; i < count; ++i) {
    leafPath(cr, rng.range(x0 + 2, x1 - 2), rng.range(top + 1, bottom - 1), rng.range(3, 5), 1.8,
             rng.range(-kPi, 0));
    setColour(cr, rng.uniform() < 0.5 ? palette::kLeaf : palette::kLeafLight);
    cairo_fill(cr);
  }
  const std::array<Rgba, 5> petals = {palette::kBerry.lighter(0.2), palette::kHoney,
                                      palette::kWhite, palette::kSkyDeep, palette::kPlumLight};
  for (int i = 0; i < count; ++i) {
    const double x = rng.range(x0 + 3, x1 - 3);
    const double y = rng.range(top + 1, bottom - 2);
    blossom(cr, x, y, rng.range(1.6, 2.4), petals[static_cast<std::size_t>(i % 5)],
            i % 5 == 1 ? palette::kClay : palette::kHoney.lighter(0.2));
  }
  // A few tall stems with bells above the heap.
  for (int i = 0; i < 5; ++i) {
    const double x = x0 + 6 + i * (x1 - x0 - 12) / 4;
    cairo_move_to(cr, x, top + 4);
    cairo_curve_to(cr, x - 1, top - 3, x + 2, top - 6, x + 1, top - 9 - (i % 2) * 3);
    outlinePath(cr, 0.6, palette::kLeafDark);
    ellipse(cr, x + 1, top - 9 - (i % 2) * 3, 1.3, 1.7);
    setColour(cr, i % 2 == 0 ? palette::kPlumLight.lighter(0.2) : palette::kBerry.lighter(0.35));
    cairo_fill(cr);
  }
}

// The barrow in the nursery's lines, its tray's planks washed with `trayWood`; `load` draws
// what is heaped in it.
void barrow(cairo_t* cr, Rng& rng, const Rgba& trayWood, const std::function<void()>& load) {
  ornaments::wheelbarrow(cr, rng,
                         {.trayTint = trayWood,
                          .trayLine = 1.0,
                          .lipLine = 0.9,
                          .tyreLine = 1.8,
                          .spokeLine = 0.8,
                          .hubLine = 0.5},
                         load);
}

// Country Wheelbarrow at (650, 440), heaped with wildflowers; foot at (687, 520), its
// flowers kept low on the left so the pot of place 8 shows.
void paintWheelbarrow(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  Rng rng("wheelbarrow.png");
  groundShadow(cr, 40, 80, 34, 6, 0.4);
  footAt(cr, 37, 80, 1.5);
  barrow(cr, rng, palette::kWood, [&] { wildflowers(cr, rng, -21, 18, -40, -24, 16); });
  // Petals dropped on the ground.
  for (int i = 0; i < 5; ++i) {
    blossom(cr, rng.range(-20, 22), rng.range(-2, 1.5), 1.3, palette::kBerry.lighter(0.4));
  }
}

// The other barrow (no screen draws it): empty, with a spade leaning in it.
void paintOtherBarrow(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  Rng rng("wheel-barrow.png");
  groundShadow(cr, 40, 66, 34, 6, 0.4);
  footAt(cr, 37, 66, 1.5);
  barrow(cr, rng, palette::kWoodDark, [&] {
    cairo_move_to(cr, -4, -20);
    cairo_line_to(cr, 8, -40);
    outlinePath(cr, 1.6, palette::kWoodDark);
    box(cr, -7, -22, 6, 8, 1.5, palette::kStone, 0.8);
  });
}

// Bird House at (33, 322): the house on a short post filling its click box (47..83,
// 324..379); its entrance hole is where the bird effect at (51, 322) starts, about
// (65, 347) on screen.
void paintBirdHouse(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  Rng rng("birdhouse1.png");
  groundShadow(cr, 36, 61, 12, 3.5, 0.4);
  cairo_rectangle(cr, 29.5, 38, 5, 24);
  items::fillCylinder(cr, 29.5, 34.5, palette::kWood, 0.3, 0.3);
  items::inkLine(cr, palette::kWood, 0.9);
  grassTuft(cr, 32, 62, 6);
  // The house in the icon's units, its floor at y 0.
  cairo_translate(cr, 32, 40);
  cairo_scale(cr, 1.35, 1.35);
  ornaments::birdHouse(cr, rng,
                       {.floorY = 0,
                        .wallLine = 0.9,
                        .shade = true,
                        .holeLine = 0.6,
                        .perchLine = 1.1,
                        .roofLine = 0.8,
                        .sillLine = 0.6},
                       [&] {
                         cairo_move_to(cr, 1.5, -9);  // nesting straw
                         cairo_line_to(cr, 3.5, -6.5);
                         outlinePath(cr, 0.5, palette::kHoney);
                       });
}

// Bench at (655, 115), drawn at 85 % about its centre: a slatted bench on curly iron legs.
// Its backrest starts low in the picture so the lantern and the rain barrel behind it
// stay clear of it.
void paintBench(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  Rng rng("bench1.png");
  groundShadow(cr, 50, 77, 40, 6, 0.4);
  footAt(cr, 45, 78, 1.5);
  ornaments::bench(cr, rng,
                   {.slatLine = 0.8,
                    .seatLine = 0.9,
                    .seatEdgeLine = 0.8,
                    .legLine = 2.2,
                    .legScrollLine = 1.0,
                    .armLine = 1.6,
                    .armScrollLine = 0.9,
                    .seatShadow = false});
  // A forgotten trowel on the seat.
  cairo_save(cr);
  cairo_translate(cr, 9, -16.5);
  cairo_rotate(cr, -0.3);
  box(cr, -5, -0.8, 5, 1.6, 0.6, palette::kClay, 0.4);
  cairo_move_to(cr, 0, -1.6);
  cairo_line_to(cr, 6, 0);
  cairo_line_to(cr, 0, 1.6);
  cairo_close_path(cr);
  lit(cr, palette::kStone, -1.6, 1.6, 0.4);
  cairo_restore(cr);
}

// The old cash register at (120, 138): grandpa's brass machine with round keys and a crank,
// resting on the counter top (its foot at y 157 on screen, behind the counter's lip).
void paintOldRegister(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  Rng rng("cashReg1.png");
  const Rgba brass = mix(palette::kHoney, palette::kWoodDark, 0.35);
  ellipse(cr, 24, 19, 21, 3);
  setColour(cr, palette::kInk.withAlpha(0.3));
  cairo_fill(cr);
  box(cr, 13, 0.5, 18, 8, 3, brass.lighter(0.1), 1.0);  // the domed amount sign
  roundedRect(cr, 16, 2.5, 12, 4, 1.5);
  setColour(cr, palette::kCream);
  cairo_fill(cr);
  cairo_move_to(cr, 5, 19);
  cairo_line_to(cr, 9, 7.5);
  cairo_line_to(cr, 35, 7.5);
  cairo_line_to(cr, 39, 19);
  cairo_close_path(cr);
  lit(cr, brass, 7.5, 19, 1.1);
  speckle(cr, 9, 8, 26, 10, palette::kWoodDark.withAlpha(0.4), 16, 0.7, rng);
  for (int row = 0; row < 2; ++row) {
    for (int k = 0; k < 5; ++k) {
      const double x = 13 + k * 4.6 - row * 0.8;
      const double y = 10.5 + row * 3.6;
      ellipse(cr, x, y, 1.5, 1.2);
      fillBall(cr, x, y, 1.5, palette::kCream);
      items::inkLine(cr, palette::kInk, 0.4);
    }
  }
  box(cr, 4, 17.5, 36, 4.5, 1, palette::kWoodDark, 0.9);  // cash drawer
  box(cr, 19, 18.8, 6, 1.6, 0.6, brass.lighter(0.2), 0.4);
  cairo_move_to(cr, 38, 12);  // crank
  cairo_line_to(cr, 42, 12);
  cairo_line_to(cr, 42, 16);
  outlinePath(cr, 1.2, brass.darker(0.2));
  ellipse(cr, 42, 17, 1.3, 1.3);
  setColour(cr, palette::kWoodDark);
  cairo_fill(cr);
}

// The modern register at (112, 120), as its shop icon: display on a stalk, keys, receipt;
// its foot at y 160 on screen.
void paintNewRegister(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  ellipse(cr, 25, 40, 20, 3);
  setColour(cr, palette::kInk.withAlpha(0.3));
  cairo_fill(cr);
  footAt(cr, 25, 39.5, 0.84);
  ornaments::cashRegister(cr, {.displayLine = 1.0,
                               .receiptLine = 0.7,
                               .bodyLine = 1.1,
                               .keyLine = 0.5,
                               .drawerLine = 1.1,
                               .drawerGleam = false});
}

const RegisterPainters kRegistered{
    {{"wheelbarrow.png", 76, 84, Layout::grid(1, 1)}, paintWheelbarrow},
    {{"wheel-barrow.png", 76, 70, Layout::grid(1, 1)}, paintOtherBarrow},
    {{"birdhouse1.png", 52, 64, Layout::grid(1, 1)}, paintBirdHouse},
    {{"bench1.png", 96, 80, Layout::grid(1, 1)}, paintBench},
    {{"cashReg1.png", 46, 24, Layout::grid(1, 1)}, paintOldRegister},
    {{"cashReg2.png", 50, 44, Layout::grid(1, 1)}, paintNewRegister},
};

}  // namespace
}  // namespace greenmoot::artgen
