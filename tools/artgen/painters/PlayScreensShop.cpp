// The supplies shop: a cosy garden store with four counters of goods under hanging name
// boards, and the left panel with the trays, a pegboard of small wares and the cash.
#include <cmath>

#include "ArtKit.h"
#include "PlayScreensKit.h"
#include "Registry.h"

namespace greenmoot::artgen {
namespace {

using namespace playscreens;

// Striped wallpaper above a panelled wainscot, with a warm ceiling beam.
void paintWall(cairo_t* cr, Rng& rng) {
  const double left = kInteriorLeft;
  const double w = 800 - left;
  wallpaper(cr, left, 0, w, kConsoleTop);
  // Light from a window at the top left.
  softGlow(cr, left + 40, 0, 420, palette::kWhite.withAlpha(0.3));
  cairo_rectangle(cr, left, 0, w, kConsoleTop);
  cairo_pattern_t* shade = verticalGradient(250, kConsoleTop, palette::kInk.withAlpha(0),
                                            palette::kInk.withAlpha(0.2));
  cairo_set_source(cr, shade);
  cairo_fill(cr);
  cairo_pattern_destroy(shade);
  // Wainscot between the counters.
  planks(cr, left, 440, w, kConsoleTop - 440, 22, false, -0.05, rng);
  woodBar(cr, left, 436, w, 8, palette::kWood, 1);
}

// A cabinet with a back panel, side posts and shelf boards at the given surface heights.
struct Cabinet {
  double left;
  double top;
  double right;
  double bottom;
};

void paintCabinetBody(cairo_t* cr, const Cabinet& c, Rng& rng) {
  softShadow(cr, c.left, c.top, c.right - c.left, c.bottom - c.top, 6, 5, 6, 6, 0.45);
  // Back panel: boards painted a soft sage, worn a little at the seams.
  const double bx = c.left + 6;
  const double by = c.top + 8;
  const double bw = c.right - c.left - 12;
  const double bh = c.bottom - c.top - 8;
  const Rgba sage = mix(palette::kMoss, palette::kCreamDark, 0.45);
  cairo_rectangle(cr, bx, by, bw, bh);
  fillVertical(cr, by, by + bh, sage.lighter(0.08), sage.darker(0.12));
  cairo_new_path(cr);
  for (double x = bx + 26; x < bx + bw; x += 26) {
    cairo_move_to(cr, x + 0.5, by);
    cairo_line_to(cr, x + 0.5, by + bh);
    outlinePath(cr, 1.2, sage.darker(0.35).withAlpha(0.7));
    cairo_move_to(cr, x + 1.7, by);
    cairo_line_to(cr, x + 1.7, by + bh);
    outlinePath(cr, 0.8, palette::kWhite.withAlpha(0.18));
  }
  speckle(cr, bx, by, bw, bh, palette::kWoodDark.withAlpha(0.18), 60, 1.2, rng);
  innerShadow(cr, c.left + 6, c.top + 8, c.right - c.left - 12, c.bottom - c.top - 8, 0, 0.6, 4,
              3, 5);
  // Side posts and the crown moulding.
  woodBar(cr, c.left, c.top + 2, 9, c.bottom - c.top - 2, palette::kWood, 2);
  woodBar(cr, c.right - 9, c.top + 2, 9, c.bottom - c.top - 2, palette::kWood.darker(0.06), 2);
  woodBar(cr, c.left - 5, c.top, c.right - c.left + 10, 10, palette::kWood, 3);
}

// One shelf board whose top face is centred on y `surface` (where the goods' shadows fall).
void paintBoard(cairo_t* cr, double left, double right, double surface) {
  const double top = surface - 8;
  const double front = surface + 6;
  const double edge = 10;
  softShadow(cr, left, front, right - left, edge + 4, 2, 2, 5, 4, 0.5);
  cairo_rectangle(cr, left, top, right - left, front - top);
  fillVertical(cr, top, front, palette::kWood.darker(0.12), palette::kWoodLight);
  cairo_new_path(cr);
  cairo_move_to(cr, left, top + 0.5);
  cairo_line_to(cr, right, top + 0.5);
  outlinePath(cr, 1, palette::kWoodDark.withAlpha(0.8));
  cairo_rectangle(cr, left, front, right - left, edge);
  fillVertical(cr, front, front + edge, palette::kWood.lighter(0.1), palette::kWood.darker(0.2));
  cairo_new_path(cr);
  cairo_move_to(cr, left, front + 0.5);
  cairo_line_to(cr, right, front + 0.5);
  outlinePath(cr, 1, palette::kWhite.withAlpha(0.45));
  cairo_rectangle(cr, left + 0.5, top + 0.5, right - left - 1, front + edge - top - 1);
  outlinePath(cr, 1.2, mix(palette::kWoodDark, palette::kInk, 0.5));
  nail(cr, left + 7, front + edge / 2, 1.4);
  nail(cr, right - 7, front + edge / 2, 1.4);
}

// A shallow wooden dish on a shelf; an imported seed lies on it.
void paintDish(cairo_t* cr, double cx, double surface) {
  ellipse(cr, cx + 2, surface + 2, 25, 7);
  setColour(cr, palette::kInk.withAlpha(0.25));
  cairo_fill(cr);
  ellipse(cr, cx, surface, 24, 7);
  fillLit(cr, palette::kWoodDark.lighter(0.2), surface - 7, surface + 7, 1.1);
  ellipse(cr, cx, surface - 1.2, 19, 4.6);
  fillVertical(cr, surface - 6, surface + 4, linen().darker(0.15), linen().lighter(0.1));
  cairo_new_path(cr);
}

// Small wares hung on a pegboard beside the trays.
void paintPegboard(cairo_t* cr, Rng& rng) {
  const double x = 6;
  const double y = 257;
  const double w = 197;
  const double h = 268;
  softShadow(cr, x, y, w, h, 5, 3, 4, 4, 0.4);
  roundedRect(cr, x, y, w, h, 5);
  fillLit(cr, mix(palette::kWoodLight, palette::kCreamDark, 0.5), y, y + h, 1.5);
  for (double py = y + 10; py < y + h - 4; py += 14) {
    for (double px = x + 10; px < x + w - 4; px += 14) {
      ellipse(cr, px, py, 1.7, 1.7);
      setColour(cr, palette::kWoodDark.withAlpha(0.45));
      cairo_fill(cr);
    }
  }
  woodBar(cr, x, y, w, 9, palette::kWood, 3);

  // Hand trowel.
  const auto peg = [&](double px, double py) {
    cairo_move_to(cr, px, py);
    cairo_line_to(cr, px, py + 6);
    outlinePath(cr, 2.4, palette::kStoneDark);
    nail(cr, px, py, 1.6);
  };
  peg(38, 276);
  roundedRect(cr, 33, 282, 10, 34, 4);
  fillLit(cr, palette::kClay, 282, 316, 1.2);
  cairo_move_to(cr, 38, 316);
  cairo_curve_to(cr, 24, 322, 26, 352, 38, 370);
  cairo_curve_to(cr, 50, 352, 52, 322, 38, 316);
  cairo_close_path(cr);
  fillLit(cr, palette::kStone, 316, 370, 1.2);
  cairo_move_to(cr, 38, 322);
  cairo_line_to(cr, 38, 360);
  outlinePath(cr, 1, palette::kStoneDark.withAlpha(0.6));

  // Hand fork.
  peg(80, 276);
  roundedRect(cr, 75, 282, 10, 34, 4);
  fillLit(cr, palette::kLeaf, 282, 316, 1.2);
  cairo_move_to(cr, 72, 318);
  cairo_line_to(cr, 88, 318);
  outlinePath(cr, 4, palette::kStoneDark);
  for (double tx : {72.5, 77.5, 82.5, 87.5}) {
    cairo_move_to(cr, tx, 318);
    cairo_line_to(cr, tx + (tx - 80) * 0.15, 360);
    outlinePath(cr, 4, palette::kStoneDark);
    cairo_move_to(cr, tx, 318);
    cairo_line_to(cr, tx + (tx - 80) * 0.15, 358);
    outlinePath(cr, 1.8, palette::kStone);
  }

  // Gardening gloves, one over the other.
  peg(140, 276);
  for (int g = 0; g < 2; ++g) {
    const double gx = 124 + g * 14;
    const double gy = 284 + g * 8;
    const Rgba glove = g == 0 ? palette::kClayLight : palette::kHoney.lighter(0.2);
    cairo_move_to(cr, gx, gy);
    cairo_line_to(cr, gx + 26, gy);
    cairo_line_to(cr, gx + 26, gy + 34);
    for (int f = 0; f < 4; ++f) {
      const double fx = gx + 26 - f * 6.5;
      cairo_curve_to(cr, fx, gy + 56, fx - 6.5, gy + 56, fx - 6.5, gy + 34);
    }
    cairo_line_to(cr, gx - 6, gy + 36);
    cairo_curve_to(cr, gx - 12, gy + 30, gx - 6, gy + 22, gx, gy + 26);
    cairo_close_path(cr);
    fillLit(cr, glove, gy, gy + 56, 1.3);
    roundedRect(cr, gx - 1, gy - 4, 28, 10, 3);
    fillLit(cr, palette::kLeaf.lighter(0.2), gy - 4, gy + 6, 1.2);
  }

  // Seed packets pinned in a row, each with a little flower picture.
  const Rgba flowers[3] = {palette::kBerry, palette::kHoney, palette::kPlumLight};
  for (int i = 0; i < 3; ++i) {
    const double px = 20 + i * 60;
    const double py = 380 + (i % 2) * 5;
    cairo_save(cr);
    cairo_translate(cr, px + 22, py + 30);
    cairo_rotate(cr, (i - 1) * 0.08);
    softShadow(cr, -22, -30, 44, 60, 2, 2, 3, 2, 0.35);
    roundedRect(cr, -22, -30, 44, 60, 2);
    fillLit(cr, palette::kCream, -30, 30, 1.2);
    roundedRect(cr, -18, -24, 36, 34, 2);
    fillVertical(cr, -24, 10, palette::kSky.lighter(0.3), palette::kLeafLight.lighter(0.2));
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 10);
    cairo_curve_to(cr, -2, 0, 1, -4, 0, -8);
    outlinePath(cr, 1.6, palette::kLeafDark);
    leafPath(cr, 0, 4, 9, 5, -2.6);
    leafPath(cr, 0, 2, 9, 5, -0.5);
    setColour(cr, palette::kLeaf);
    cairo_fill(cr);
    for (int p = 0; p < 6; ++p) {
      const double a = p * M_PI / 3;
      ellipse(cr, 4.5 * std::cos(a), -10 + 4.5 * std::sin(a), 3.4, 3.4);
      setColour(cr, flowers[i]);
      cairo_fill(cr);
    }
    ellipse(cr, 0, -10, 2.6, 2.6);
    setColour(cr, palette::kHoney.lighter(0.3));
    cairo_fill(cr);
    for (int l = 0; l < 2; ++l) {
      cairo_move_to(cr, -15, 16 + l * 6);
      cairo_line_to(cr, 15 - l * 10, 16 + l * 6);
      outlinePath(cr, 1.6, palette::kCreamDark.darker(0.15));
    }
    nail(cr, 0, -26, 1.8);
    cairo_restore(cr);
  }

  // A ball of twine and a bundle of plant labels on a small ledge.
  woodBar(cr, 12, 490, 185, 8, palette::kWood, 2);
  ellipse(cr, 40, 476, 15, 14);
  fillLit(cr, palette::kCreamDark.darker(0.05), 462, 490, 1.2);
  for (int i = 0; i < 5; ++i) {
    cairo_move_to(cr, 27, 468 + i * 4);
    cairo_curve_to(cr, 35, 462 + i * 5, 46, 464 + i * 5, 54, 470 + i * 3);
    outlinePath(cr, 0.8, palette::kWoodDark.withAlpha(0.45));
  }
  for (int i = 0; i < 5; ++i) {
    const double lx = 150 + i * 7;
    cairo_save(cr);
    cairo_translate(cr, lx, 489);
    cairo_rotate(cr, (i - 2) * 0.12);
    cairo_move_to(cr, -3.5, 0);
    cairo_line_to(cr, -3.5, -26);
    cairo_line_to(cr, 0, -30);
    cairo_line_to(cr, 3.5, -26);
    cairo_line_to(cr, 3.5, 0);
    cairo_close_path(cr);
    fillLit(cr, palette::kCream, -30, 0, 0.9);
    cairo_restore(cr);
  }
  // A small terracotta pot with a seedling, for the shop's cosiness.
  cairo_move_to(cr, 82, 462);
  cairo_line_to(cr, 118, 462);
  cairo_line_to(cr, 113, 489);
  cairo_line_to(cr, 87, 489);
  cairo_close_path(cr);
  fillLit(cr, palette::kClay, 462, 489, 1.3);
  roundedRect(cr, 79, 457, 42, 8, 2);
  fillLit(cr, palette::kClayLight, 457, 465, 1.2);
  for (int i = 0; i < 3; ++i) {
    leafPath(cr, 100, 457, rng.range(14, 18), 8, -M_PI / 2 + (i - 1) * 0.7);
    fillLit(cr, palette::kLeaf, 440, 457, 1);
  }
}

// A hanging basket of trailing greenery in the gap between the counters.
void paintHangingBasket(cairo_t* cr, Rng& rng) {
  const double cx = 571;
  cairo_move_to(cr, cx, 0);
  cairo_line_to(cr, cx, 226);
  outlinePath(cr, 1.4, palette::kStoneDark);
  for (double dx : {-13.0, 13.0}) {
    cairo_move_to(cr, cx, 226);
    cairo_line_to(cr, cx + dx, 244);
    outlinePath(cr, 1.2, palette::kStoneDark);
  }
  // Trailing strands first, so the basket covers their roots.
  for (int strand = 0; strand < 3; ++strand) {
    const double sx = cx - 8 + strand * 8;
    double y = 252;
    while (y < 262 + 70 * (strand == 1 ? 1.0 : 0.7)) {
      const double x = sx + 3 * std::sin(y * 0.12 + strand);
      leafPath(cr, x, y, rng.range(8, 11), 6, M_PI / 2 + (rng.uniform() < 0.5 ? -0.7 : 0.7));
      fillLit(cr, mix(palette::kLeaf, palette::kLeafLight, rng.range(0, 0.6)), y, y + 10, 0.9);
      y += rng.range(6, 9);
    }
  }
  cairo_move_to(cr, cx - 16, 244);
  cairo_line_to(cr, cx + 16, 244);
  cairo_curve_to(cr, cx + 14, 262, cx - 14, 262, cx - 16, 244);
  cairo_close_path(cr);
  fillLit(cr, palette::kClay, 244, 258, 1.3);
  for (int i = 0; i < 7; ++i) {
    leafPath(cr, cx - 12 + i * 4, 245, rng.range(8, 12), 6, -M_PI / 2 + (i - 3) * 0.35);
    fillLit(cr, mix(palette::kLeaf, palette::kLeafLight, rng.range(0, 0.6)), 232, 246, 0.9);
  }
}

void paintShop(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  Rng rng(canvas.spec().name);
  paintWall(cr, rng);

  // Tool upgrades: 5 x 3 from (233, 50), rows 61 apart, goods standing at y 103 + 61 r.
  const Cabinet tools{222, 28, 556, 252};
  paintCabinetBody(cr, tools, rng);
  for (int r = 0; r < 3; ++r) {
    paintBoard(cr, tools.left + 4, tools.right - 4, 104 + 61 * r);
  }
  // Chemicals: 3 x 3 from (598, 55), 66 apart, standing at y 108 + 66 r.
  const Cabinet chemicals{586, 28, 794, 266};
  paintCabinetBody(cr, chemicals, rng);
  for (int r = 0; r < 3; ++r) {
    paintBoard(cr, chemicals.left + 4, chemicals.right - 4, 109 + 66 * r);
  }
  // Nursery items: 5 x 3 from (253, 297), 64 apart, standing at y 330 + 64 r.
  const Cabinet nursery{236, 266, 556, 500};
  paintCabinetBody(cr, nursery, rng);
  for (int r = 0; r < 3; ++r) {
    paintBoard(cr, nursery.left + 4, nursery.right - 4, 334 + 64 * r);
  }
  // Imported seeds: 3 x 3 from (602, 315), 66 apart, each on a dish at y 343 + 66 r.
  const Cabinet seeds{586, 280, 794, 500};
  paintCabinetBody(cr, seeds, rng);
  for (int r = 0; r < 3; ++r) {
    paintBoard(cr, seeds.left + 4, seeds.right - 4, 346 + 66 * r);
    for (int c = 0; c < 3; ++c) {
      paintDish(cr, 627 + 57 * c, 344 + 66 * r);
    }
  }

  paintHangingBasket(cr, rng);
  // Name boards for the game's headings, hung from the cabinets' crowns.
  woodPlaque(cr, 540, 3, 200, 28);
  woodPlaque(cr, 466, 35, 150, 25);
  woodPlaque(cr, 683, 35, 108, 25);
  woodPlaque(cr, 466, 271, 96, 25);
  woodPlaque(cr, 683, 271, 156, 25);

  console(cr, kPanelRight, rng);
  leftPanelBase(cr, rng);
  trayPanel(cr, rng);
  paintPegboard(cr, rng);
  cashBox(cr, rng);
}

const RegisterPainters kRegistered{
    {{"Store_BG.jpg", 800, 600, Layout::single()}, paintShop},
};

}  // namespace
}  // namespace greenmoot::artgen
