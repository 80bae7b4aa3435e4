// The bug collection room: a collector's study whose 48 jars stand where the game keeps its
// bugs — a bookcase on the left, a tall three-column cabinet in the middle, and on the
// right a wall shelf, jars hung from a rod, a long shelf, a chest of specimen drawers and
// three pedestals — over a dark counter that carries the buttons and the texts. The room
// picture holds the jars' insides; the overlay the game draws over the bugs holds their
// glass, their lids and the cabinet's front wood.
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "ArtKit.h"
#include "CollectionKit.h"
#include "ItemsKit.h"
#include "PlayScreensKit.h"
#include "Registry.h"

namespace greenmoot::artgen {
namespace {

using namespace collection;
using playscreens::innerShadow;
using playscreens::nail;
using playscreens::planks;
using playscreens::recess;
using playscreens::slate;
using playscreens::softShadow;
using playscreens::tint;
using playscreens::woodBar;

constexpr double kCounterTop = 508;  // the lowest jars stand on it; the info line is at y 512

// Back boards of the cabinets: a soft sage, so the jars' glass reads light against it.
Rgba cabinetBack() { return mix(palette::kMoss, palette::kCreamDark, 0.5); }
Rgba wallTone() { return mix(palette::kCream, palette::kCreamDark, 0.5); }

double jarBottom(int kind) { return kJars[kind].y + kJarHeight; }

// Sage panelled boards behind the shelves.
void cabinetBackBoards(cairo_t* cr, double x, double y, double w, double h, Rng& rng) {
  const Rgba sage = cabinetBack();
  cairo_rectangle(cr, x, y, w, h);
  fillVertical(cr, y, y + h, sage.lighter(0.06), sage.darker(0.1));
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  for (double bx = x + 24; bx < x + w; bx += 24) {
    cairo_move_to(cr, bx + 0.5, y);
    cairo_line_to(cr, bx + 0.5, y + h);
    outlinePath(cr, 1.1, sage.darker(0.3).withAlpha(0.6));
    cairo_move_to(cr, bx + 1.6, y);
    cairo_line_to(cr, bx + 1.6, y + h);
    outlinePath(cr, 0.7, palette::kWhite.withAlpha(0.15));
  }
  speckle(cr, x, y, w, h, palette::kWoodDark.withAlpha(0.14), static_cast<int>(w * h / 600), 1.1,
          rng);
  cairo_restore(cr);
  innerShadow(cr, x, y, w, h, 0, 0.5, 4, 3, 4);
}

// A shelf board in two pieces: its top face, `depth` deep, ending at `surface` (where the
// jars stand, behind them), and its front edge hanging `front` pixels below that line.
void boardTop(cairo_t* cr, double left, double right, double surface, double depth) {
  cairo_rectangle(cr, left, surface - depth, right - left, depth);
  fillVertical(cr, surface - depth, surface, palette::kWood.darker(0.2), palette::kWoodLight);
  cairo_new_path(cr);
  cairo_move_to(cr, left, surface - depth + 0.5);
  cairo_line_to(cr, right, surface - depth + 0.5);
  outlinePath(cr, 1, palette::kWoodDark.withAlpha(0.7));
}

void boardFront(cairo_t* cr, double left, double right, double surface, double front) {
  softShadow(cr, left, surface + front - 3, right - left, 5, 1, 1, 3, 3, 0.45);
  cairo_rectangle(cr, left, surface, right - left, front);
  fillVertical(cr, surface, surface + front, palette::kWood.lighter(0.12),
               palette::kWood.darker(0.22));
  cairo_new_path(cr);
  cairo_move_to(cr, left, surface + 0.6);
  cairo_line_to(cr, right, surface + 0.6);
  outlinePath(cr, 1, palette::kWhite.withAlpha(0.45));
  cairo_rectangle(cr, left + 0.5, surface + 0.5, right - left - 1, front - 1);
  outlinePath(cr, 1, mix(palette::kWoodDark, palette::kInk, 0.5));
}

// A blank cream card tacked to a board's front, as a collector labels a jar.
void jarTag(cairo_t* cr, double cx, double y) {
  roundedRect(cr, cx - 9, y, 18, 6, 1);
  fillVertical(cr, y, y + 6, palette::kCream.lighter(0.4), palette::kCreamDark);
  outlinePath(cr, 0.6, palette::kWoodDark);
  cairo_move_to(cr, cx - 6, y + 3.2);
  cairo_line_to(cr, cx + 5, y + 3.2);
  outlinePath(cr, 0.6, palette::kInk.withAlpha(0.35));
}

// ---- The wall -----------------------------------------------------------------------------

void paintWall(cairo_t* cr, Rng& rng) {
  playscreens::wallpaper(cr, 0, 0, 800, kCounterTop);
  // A warmer, deeper tone than the shop: the study is lit by lamps more than by the sky.
  cairo_rectangle(cr, 0, 0, 800, kCounterTop);
  tint(cr, palette::kWoodDark.withAlpha(0.16));
  // Panelled wainscot along the bottom of the wall.
  planks(cr, 414, 432, 386, kCounterTop - 432, 24, false, -0.12, rng);
  woodBar(cr, 414, 428, 386, 7, palette::kWood, 1);
  // Crown moulding along the ceiling.
  woodBar(cr, 414, -4, 386, 8, palette::kWood.darker(0.05), 1);
}

// ---- The bookcase on the left: jars 0-5 on two shelves, 6 beside books, 7-9, and 10 -----

constexpr double kBookcaseRight = 177;
constexpr std::array<double, 5> kBookShelves{84, 179, 295, 399, 493};

void paintBook(cairo_t* cr, double x, double bottom, double w, double h, const Rgba& cover,
               double lean = 0) {
  cairo_save(cr);
  cairo_translate(cr, x, bottom);
  cairo_rotate(cr, lean);
  roundedRect(cr, 0, -h, w, h, 1.2);
  cairo_pattern_t* spine = cairo_pattern_create_linear(0, 0, w, 0);
  const Rgba light = cover.lighter(0.3);
  const Rgba dark = cover.darker(0.25);
  cairo_pattern_add_color_stop_rgb(spine, 0, cover.r, cover.g, cover.b);
  cairo_pattern_add_color_stop_rgb(spine, 0.35, light.r, light.g, light.b);
  cairo_pattern_add_color_stop_rgb(spine, 1, dark.r, dark.g, dark.b);
  cairo_set_source(cr, spine);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(spine);
  outlinePath(cr, 1, mix(cover, palette::kInk, 0.7));
  // Gilt bands across the spine.
  for (double band : {0.12, 0.2, 0.82}) {
    cairo_move_to(cr, 1, -h * (1 - band));
    cairo_line_to(cr, w - 1, -h * (1 - band));
    outlinePath(cr, 1, palette::kHoney.withAlpha(0.8));
  }
  roundedRect(cr, 1.8, -h * 0.62, w - 3.6, h * 0.16, 0.8);
  setColour(cr, palette::kCream.withAlpha(0.75));
  cairo_fill(cr);
  cairo_restore(cr);
}

void paintBookcase(cairo_t* cr, Rng& rng) {
  softShadow(cr, -10, -10, kBookcaseRight + 22, kCounterTop + 10, 0, 4, 0, 5, 0.5);
  cabinetBackBoards(cr, 0, 0, kBookcaseRight, kCounterTop, rng);
  // Books and small things on the shelves beside the jars.
  const Rgba covers[] = {palette::kBerry.darker(0.15),
                         palette::kLeafDark,
                         palette::kPlum,
                         palette::kClayDark,
                         palette::kSkyDeep.darker(0.35),
                         palette::kWoodDark,
                         palette::kMoss.darker(0.2)};
  double bx = 6;
  int i = 0;
  while (bx < 92) {
    const double w = rng.range(9, 14);
    const double h = rng.range(56, 84);
    paintBook(cr, bx, kBookShelves[2], w, h, covers[i % 7]);
    bx += w + 0.5;
    ++i;
  }
  paintBook(cr, bx + 10, kBookShelves[2], 11, 70, covers[(i + 3) % 7], -0.2);
  // A stack of books lying under a magnifying glass, left of jar 10.
  double stackTop = kBookShelves[4];
  for (int b = 0; b < 4; ++b) {
    const double h = rng.range(9, 12);
    const double w = rng.range(62, 78);
    const double x = 10 + rng.range(-3, 3);
    roundedRect(cr, x, stackTop - h, w, h, 1.5);
    fillLit(cr, covers[(b * 3 + 1) % 7], stackTop - h, stackTop, 1);
    cairo_rectangle(cr, x + w - 4, stackTop - h + 2, 3, h - 4);
    setColour(cr, palette::kCream.withAlpha(0.8));
    cairo_fill(cr);
    stackTop -= h;
  }
  // The magnifying glass on the stack.
  cairo_move_to(cr, 44, stackTop - 8);
  cairo_line_to(cr, 80, stackTop - 2);
  outlinePath(cr, 5, palette::kWoodDark.darker(0.2));
  cairo_move_to(cr, 46, stackTop - 8.4);
  cairo_line_to(cr, 78, stackTop - 2.8);
  outlinePath(cr, 1.5, palette::kWood.lighter(0.2));
  ellipse(cr, 30, stackTop - 13, 15, 11);
  fillVertical(cr, stackTop - 24, stackTop - 2, palette::kGlassLight.withAlpha(0.75),
               palette::kGlass.withAlpha(0.6));
  outlinePath(cr, 3, palette::kHoney.darker(0.15));
  ellipse(cr, 30, stackTop - 13, 15, 11);
  outlinePath(cr, 0.8, palette::kInk.withAlpha(0.7));
  cairo_arc(cr, 30, stackTop - 13, 10, M_PI * 1.1, M_PI * 1.45);
  outlinePath(cr, 2, palette::kWhite.withAlpha(0.7));
  // A seedling in a little pot right of jar 10.
  const double potX = 162;
  const double potFloor = kBookShelves[4];
  cairo_move_to(cr, potX - 8, potFloor - 16);
  cairo_line_to(cr, potX + 8, potFloor - 16);
  cairo_line_to(cr, potX + 6, potFloor);
  cairo_line_to(cr, potX - 6, potFloor);
  cairo_close_path(cr);
  fillLit(cr, palette::kClay, potFloor - 16, potFloor, 1.1);
  roundedRect(cr, potX - 9.5, potFloor - 19, 19, 5, 1.5);
  fillLit(cr, palette::kClayLight, potFloor - 19, potFloor - 14, 1);
  for (int leaf = 0; leaf < 3; ++leaf) {
    leafPath(cr, potX, potFloor - 19, rng.range(11, 15), 7, -M_PI / 2 + (leaf - 1) * 0.75);
    fillLit(cr, palette::kLeaf, potFloor - 34, potFloor - 19, 0.9);
  }

  // Shelf boards: deep enough to stand on, their fronts between the jar rows.
  for (double surface : kBookShelves) {
    const double front = surface == kBookShelves[3] ? 15 : 12;
    boardTop(cr, 0, kBookcaseRight, surface, 6);
    boardFront(cr, -2, kBookcaseRight, surface, std::min(front, kCounterTop - surface));
  }
  woodBar(cr, -4, -6, kBookcaseRight + 4, 11, palette::kWood.darker(0.05), 2);
  // Tags under the jars.
  for (int k = 0; k <= 10; ++k) {
    jarTag(cr, kJars[k].x + kJarWidth / 2, jarBottom(k) + 4);
  }
}

// ---- The tall cabinet in the middle: three columns of jars between carved posts --------

struct Column {
  double left;             // the jars' x
  std::vector<int> kinds;  // top to bottom
  double top;              // the column's top edge (its crown sits above)
};

const std::array<Column, 3>& cabinetColumns() {
  static const std::array<Column, 3> columns{{
      {190, {11, 12, 13, 14, 15}, 10},
      {269, {16, 17, 18, 19, 20, 21}, -10},
      {357, {22, 23, 24, 25, 26}, 10},
  }};
  return columns;
}

// Posts between and beside the columns: x from, x to, and the top they rise from.
struct Post {
  double left;
  double right;
  double top;
};
constexpr std::array<Post, 4> kPosts{
    {{177, 190, 8}, {243, 269, -10}, {322, 357, -10}, {410, 421, 8}}};

void paintPost(cairo_t* cr, const Post& post) {
  const double w = post.right - post.left;
  woodBar(cr, post.left, post.top, w, kCounterTop - post.top + 2, palette::kWood, 2);
  if (w > 20) {
    // Fluted pilaster with a blank brass plaque half way.
    for (double fx = post.left + 6; fx < post.right - 4; fx += 5) {
      cairo_move_to(cr, fx, 40);
      cairo_line_to(cr, fx, kCounterTop - 30);
      outlinePath(cr, 1.6, palette::kWoodDark.withAlpha(0.4));
      cairo_move_to(cr, fx + 1.3, 40);
      cairo_line_to(cr, fx + 1.3, kCounterTop - 30);
      outlinePath(cr, 0.8, palette::kWhite.withAlpha(0.22));
    }
    for (double cy : {34.0, kCounterTop - 24}) {
      roundedRect(cr, post.left + 2, cy - 3, w - 4, 6, 2);
      fillLit(cr, palette::kWood.lighter(0.1), cy - 3, cy + 3, 1);
    }
    // A carved medallion with a butterfly, the collector's emblem.
    const double cx = (post.left + post.right) / 2;
    const double cy = 262;
    const double rx = w / 2 - 3;
    ellipse(cr, cx + 1, cy + 2, rx, 15);
    setColour(cr, palette::kInk.withAlpha(0.3));
    cairo_fill(cr);
    ellipse(cr, cx, cy, rx, 15);
    fillLit(cr, palette::kWood.lighter(0.12), cy - 15, cy + 15, 1.2);
    ellipse(cr, cx, cy, rx - 3, 12);
    fillVertical(cr, cy - 12, cy + 12, palette::kWood.darker(0.15), palette::kWood.lighter(0.05));
    cairo_new_path(cr);
    // Brass inlay: the wings tilted outwards.
    for (int side : {-1, 1}) {
      for (const auto& [wx, wy, wr, hr] :
           {std::array{4.0, -3.0, 3.4, 4.6}, std::array{3.0, 3.8, 2.3, 3.0}}) {
        cairo_save(cr);
        cairo_translate(cr, cx + side * wx, cy + wy);
        cairo_rotate(cr, side * (wy < 0 ? 0.6 : -0.5));
        ellipse(cr, 0, 0, wr, hr);
        cairo_restore(cr);
        fillVertical(cr, cy - 9, cy + 8, palette::kHoney.lighter(0.35),
                     palette::kHoney.darker(0.25));
        outlinePath(cr, 0.6, palette::kWoodDark.darker(0.2));
      }
    }
    roundedRect(cr, cx - 0.8, cy - 6, 1.6, 11, 0.8);
    setColour(cr, palette::kInk.withAlpha(0.8));
    cairo_fill(cr);
  }
}

// The fronts of the cabinet: posts, crowns and shelf fronts. Painted on both pictures: on
// the overlay they hide a beetle that flies up out of its jar behind the shelf above.
void paintCabinetFront(cairo_t* cr) {
  for (const Column& column : cabinetColumns()) {
    for (std::size_t i = 0; i < column.kinds.size(); ++i) {
      const double surface = jarBottom(column.kinds[i]);
      if (surface >= kCounterTop - 1) {
        continue;
      }
      const double next = kJars[column.kinds[i + 1]].y;
      boardFront(cr, column.left - 2, column.left + kJarWidth + 2, surface,
                 std::min(11.0, next - surface));
    }
  }
  for (const Post& post : kPosts) {
    paintPost(cr, post);
  }
  // Crowns over the outer columns; the middle one rises past the ceiling.
  for (const auto& [left, right] : {std::pair{173.0, 268.0}, std::pair{323.0, 425.0}}) {
    softShadow(cr, left, 6, right - left, 16, 3, 2, 3, 3, 0.45);
    woodBar(cr, left, 7, right - left, 16, palette::kWood, 3);
    woodBar(cr, left + 3, 19, right - left - 6, 5, palette::kWood.darker(0.08), 1);
  }
}

void paintCabinet(cairo_t* cr, Rng& rng) {
  softShadow(cr, 177, -10, 244, kCounterTop + 10, 0, 5, 0, 5, 0.5);
  for (const Column& column : cabinetColumns()) {
    cabinetBackBoards(cr, column.left - 1, column.top, kJarWidth + 2, kCounterTop - column.top,
                      rng);
    for (std::size_t i = 0; i < column.kinds.size(); ++i) {
      const double surface = jarBottom(column.kinds[i]);
      if (surface < kCounterTop - 1) {
        boardTop(cr, column.left - 1, column.left + kJarWidth + 1, surface, 5);
      }
    }
  }
  paintCabinetFront(cr);
  // Tags on the shelf fronts that have room for them.
  for (const Column& column : cabinetColumns()) {
    for (std::size_t i = 0; i + 1 < column.kinds.size(); ++i) {
      const double surface = jarBottom(column.kinds[i]);
      if (kJars[column.kinds[i + 1]].y - surface >= 10) {
        jarTag(cr, column.left + kJarWidth / 2, surface + 2.5);
      }
    }
  }
}

// ---- The right wall -----------------------------------------------------------------------

// Jars 27-29 on a wall shelf; 33 and 34 hang under it on hooks.
constexpr double kTopShelf = 81;

void paintBracket(cairo_t* cr, double x, double top, double h) {
  cairo_move_to(cr, x - 3, top);
  cairo_line_to(cr, x + 3, top);
  cairo_line_to(cr, x + 3, top + h);
  cairo_curve_to(cr, x + 2, top + h * 0.5, x - 8, top + 4, x - 16, top);
  cairo_close_path(cr);
  fillLit(cr, palette::kWood.darker(0.08), top, top + h, 1.1);
}

void paintTopShelf(cairo_t* cr) {
  softShadow(cr, 600, kTopShelf - 4, 200, 16, 2, 3, 4, 4, 0.45);
  for (double bx : {690.0, 796.0}) {
    paintBracket(cr, bx, kTopShelf + 10, 24);
  }
  boardTop(cr, 600, 802, kTopShelf, 6);
  boardFront(cr, 598, 802, kTopShelf, 10);
}

// Jars 30-32 hang from a rod on cords; the cord ends in a wire bail over the lid.
constexpr double kRodY = 40;

void paintRod(cairo_t* cr) {
  softShadow(cr, 418, kRodY - 3, 184, 7, 3, 2, 4, 3, 0.45);
  roundedRect(cr, 418, kRodY - 3, 182, 6, 3);
  fillLit(cr, palette::kWood, kRodY - 3, kRodY + 3, 1);
  // A brass wall mount at the far end.
  roundedRect(cr, 596, kRodY - 9, 10, 18, 3);
  fillLit(cr, palette::kHoney.darker(0.15), kRodY - 9, kRodY + 9, 1);
  nail(cr, 601, kRodY - 4, 1.3);
  nail(cr, 601, kRodY + 4, 1.3);
  ellipse(cr, 600, kRodY, 4, 4);
  fillLit(cr, palette::kHoney, kRodY - 4, kRodY + 4, 1);
}

void paintCord(cairo_t* cr, double x0, double y0, double x1, double y1) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  outlinePath(cr, 1.6, palette::kInk.withAlpha(0.6));
  cairo_move_to(cr, x0 - 0.3, y0);
  cairo_line_to(cr, x1 - 0.3, y1);
  outlinePath(cr, 0.7, palette::kCreamDark.withAlpha(0.8));
}

// The bail: two wires from the lid's ends up to a ring, on the overlay over the lid.
void paintBail(cairo_t* cr, int kind, double ringY) {
  const double x = kJars[kind].x;
  const double y = kJars[kind].y;
  const double cx = x + kMidX;
  for (double side : {x + kLidLeft + 1.5, x + kLidRight - 1.5}) {
    cairo_move_to(cr, side, y + 5);
    cairo_curve_to(cr, side, y - 2, cx + (side - cx) * 0.3, ringY + 4, cx, ringY + 2);
    outlinePath(cr, 1.4, palette::kStoneDark.darker(0.3));
    cairo_move_to(cr, side - 0.4, y + 5);
    cairo_curve_to(cr, side - 0.4, y - 2, cx + (side - cx) * 0.3, ringY + 4, cx, ringY + 2);
    outlinePath(cr, 0.6, palette::kStone.lighter(0.3));
  }
  ellipse(cr, cx, ringY, 2.6, 2.6);
  outlinePath(cr, 1.5, palette::kHoney.darker(0.2));
}

// How each hanging jar is hung: the ring above the lid and what the cord goes up to.
struct Hanger {
  int kind;
  double ringY;
  double topY;
};
constexpr std::array<Hanger, 5> kHangers{{{30, 69, kRodY},
                                          {31, 52, kRodY},
                                          {32, 65, kRodY},
                                          {33, 89, kTopShelf + 9},
                                          {34, 90, kTopShelf + 9}}};

void paintCords(cairo_t* cr) {
  for (const Hanger& hanger : kHangers) {
    const double cx = kJars[hanger.kind].x + kMidX;
    paintCord(cr, cx, hanger.topY, cx, hanger.ringY - 2);
  }
}

// Jars 35-40 on one long shelf; a case of pinned bugs on the wall under it.
constexpr double kLongShelf = 250.5;

void paintLongShelf(cairo_t* cr) {
  softShadow(cr, 440, kLongShelf - 4, 362, 18, 2, 3, 5, 4, 0.45);
  for (double bx : {452.0, 682.0}) {
    paintBracket(cr, bx, kLongShelf + 11, 22);
  }
  boardTop(cr, 440, 802, kLongShelf, 6);
  boardFront(cr, 438, 802, kLongShelf, 11);
  for (int k = 35; k <= 40; ++k) {
    jarTag(cr, kJars[k].x + kJarWidth / 2, kLongShelf + 3);
  }
}

void paintWallCase(cairo_t* cr) {
  const std::vector<Specimen> specimens{
      {9, 490, 291, 0.78}, {19, 526, 293, 0.7}, {27, 562, 291, 0.78},
      {44, 598, 293, 0.7}, {5, 632, 291, 0.74},
  };
  paintSpecimenCase(cr, 466, 268, 190, 62, specimens, 7);
  nail(cr, 561, 265, 1.8);
}

// A butterfly net hung by its handle on a peg, right of the pinned case.
void paintNet(cairo_t* cr) {
  const double px = 770;
  const double hoopY = 350;
  const double r = 18;
  // The bag hangs behind the hoop.
  cairo_move_to(cr, px - r, hoopY);
  cairo_curve_to(cr, px - r, hoopY + 30, px - 4, hoopY + 46, px + 4, hoopY + 44);
  cairo_curve_to(cr, px + 14, hoopY + 40, px + r, hoopY + 20, px + r, hoopY);
  cairo_close_path(cr);
  setColour(cr, palette::kCream.withAlpha(0.55));
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  cairo_new_path(cr);
  for (double d = -60; d < 60; d += 4) {
    cairo_move_to(cr, px + d, hoopY);
    cairo_line_to(cr, px + d + 40, hoopY + 50);
    cairo_move_to(cr, px + d, hoopY);
    cairo_line_to(cr, px + d - 40, hoopY + 50);
  }
  outlinePath(cr, 0.5, palette::kCreamDark.darker(0.3).withAlpha(0.6));
  cairo_restore(cr);
  cairo_move_to(cr, px - r, hoopY);
  cairo_curve_to(cr, px - r, hoopY + 30, px - 4, hoopY + 46, px + 4, hoopY + 44);
  cairo_curve_to(cr, px + 14, hoopY + 40, px + r, hoopY + 20, px + r, hoopY);
  outlinePath(cr, 0.8, palette::kCreamDark.darker(0.35));
  // Handle up to the peg, then the hoop.
  softShadow(cr, px - 2, 268, 4, hoopY - r - 268, 2, 3, 3, 2, 0.4);
  roundedRect(cr, px - 2.2, 270, 4.4, hoopY - r - 270, 2);
  fillLit(cr, palette::kWood, 270, hoopY - r, 1);
  ellipse(cr, px, 271, 4, 4);
  outlinePath(cr, 1.4, palette::kInk.withAlpha(0.7));
  nail(cr, px, 267, 2.4);
  ellipse(cr, px, hoopY, r, r * 0.35);
  outlinePath(cr, 3, palette::kStoneDark.darker(0.2));
  ellipse(cr, px, hoopY, r, r * 0.35);
  outlinePath(cr, 1.2, palette::kStone.lighter(0.2));
}

// Jars 41-44 stand on a chest of specimen drawers.
constexpr double kChestTop = 422;
constexpr double kChestLeft = 420;
constexpr double kChestRight = 652;

void paintChest(cairo_t* cr, Rng& rng) {
  softShadow(cr, kChestLeft, kChestTop - 4, kChestRight - kChestLeft, kCounterTop - kChestTop + 4,
             3, 5, 2, 5, 0.5);
  cairo_rectangle(cr, kChestLeft, kChestTop + 6, kChestRight - kChestLeft, kCounterTop - kChestTop);
  fillVertical(cr, kChestTop, kCounterTop, palette::kWood.darker(0.1), palette::kWood.darker(0.3));
  cairo_new_path(cr);
  boardTop(cr, kChestLeft - 3, kChestRight + 3, kChestTop, 6);
  boardFront(cr, kChestLeft - 4, kChestRight + 4, kChestTop, 9);
  const double top = kChestTop + 13;
  const int columns = 4;
  const double gap = 4;
  const double w = (kChestRight - kChestLeft - 12 - gap * (columns - 1)) / columns;
  const double h = (kCounterTop - top - 4 - gap) / 2;
  for (int row = 0; row < 2; ++row) {
    for (int c = 0; c < columns; ++c) {
      const double dx = kChestLeft + 6 + c * (w + gap);
      const double dy = top + row * (h + gap);
      cairo_save(cr);
      roundedRect(cr, dx, dy, w, h, 2);
      cairo_clip(cr);
      planks(cr, dx, dy, w, h, h, true, 0.05, rng);
      cairo_restore(cr);
      roundedRect(cr, dx + 0.5, dy + 0.5, w - 1, h - 1, 2);
      outlinePath(cr, 1.1, mix(palette::kWoodDark, palette::kInk, 0.55));
      // A brass card holder with a blank card, and a cup pull under it.
      roundedRect(cr, dx + w / 2 - 10, dy + 5, 20, 9, 1);
      fillLit(cr, palette::kHoney.darker(0.15), dy + 5, dy + 14, 0.9);
      cairo_rectangle(cr, dx + w / 2 - 8, dy + 6.6, 16, 5.8);
      setColour(cr, palette::kCream.lighter(0.3));
      cairo_fill(cr);
      cairo_arc(cr, dx + w / 2, dy + 19, 5, 0, M_PI);
      cairo_close_path(cr);
      fillLit(cr, palette::kHoney.darker(0.1), dy + 19, dy + 24, 1);
    }
  }
}

// Jars 45-47 on three turned pedestals of different heights.
void paintPedestal(cairo_t* cr, int kind) {
  const double cx = kJars[kind].x + kMidX;
  const double surface = jarBottom(kind);
  const double w = 22;
  softShadow(cr, cx - w / 2, surface, w, kCounterTop - surface, 2, 4, 0, 4, 0.45);
  if (kCounterTop - surface > 20) {
    roundedRect(cr, cx - w / 2 + 3, surface + 6, w - 6, kCounterTop - surface - 6, 2);
    items::fillCylinder(cr, cx - w / 2 + 3, cx + w / 2 - 3, palette::kWood);
    outlinePath(cr, 1, mix(palette::kWoodDark, palette::kInk, 0.5));
    for (double ry : {surface + 14, kCounterTop - 12}) {
      roundedRect(cr, cx - w / 2, ry - 3, w, 6, 3);
      items::fillCylinder(cr, cx - w / 2, cx + w / 2, palette::kWood.lighter(0.05));
      outlinePath(cr, 1, mix(palette::kWoodDark, palette::kInk, 0.5));
    }
    roundedRect(cr, cx - w / 2 - 4, kCounterTop - 7, w + 8, 8, 2);
    items::fillCylinder(cr, cx - w / 2 - 4, cx + w / 2 + 4, palette::kWood.darker(0.05));
    outlinePath(cr, 1, mix(palette::kWoodDark, palette::kInk, 0.5));
  } else {
    roundedRect(cr, cx - 26, surface + 2, 52, kCounterTop - surface - 1, 2);
    fillLit(cr, palette::kWood.darker(0.05), surface, kCounterTop, 1);
  }
  // The round top the jar stands on.
  ellipse(cr, cx, surface + 2.5, 30, 5.5);
  cairo_rectangle(cr, cx - 30, surface + 2.5, 60, 3);
  items::fillCylinder(cr, cx - 30, cx + 30, palette::kWood.darker(0.12));
  cairo_new_path(cr);
  ellipse(cr, cx, surface + 5.5, 30, 5.5);
  items::fillCylinder(cr, cx - 30, cx + 30, palette::kWood.darker(0.12));
  outlinePath(cr, 1, mix(palette::kWoodDark, palette::kInk, 0.5));
  ellipse(cr, cx, surface + 2.5, 30, 5.5);
  fillVertical(cr, surface - 3, surface + 8, palette::kWood.darker(0.15), palette::kWoodLight);
  outlinePath(cr, 1, mix(palette::kWoodDark, palette::kInk, 0.5));
}

// ---- The counter along the bottom ---------------------------------------------------------

// Dark wood under white texts: the info line in a slot at y 512, the buttons in a bed at
// y 540, "Stats" in a bed of its own at (59, 514) and the count on a slate at (20, 570).
void paintCounter(cairo_t* cr, Rng& rng) {
  softShadow(cr, -10, kCounterTop, 820, 110, 0, 0, -3, 4, 0.55);
  planks(cr, 0, kCounterTop, 800, 600 - kCounterTop, 31, true, -0.55, rng);
  woodBar(cr, -2, kCounterTop, 804, 6, palette::kWood.darker(0.1), 1);
  const Rgba deep = playscreens::consoleWood().darker(0.45);
  recess(cr, 238, 515, 556, 23, 6, deep.lighter(0.06), deep, 0.6);
  recess(cr, 232, 539, 572, 66, 6, deep.darker(0.1), deep.darker(0.25), 0.7);
  recess(cr, 54, 516, 160, 42, 6, deep.darker(0.05), deep.darker(0.2), 0.65);
  slate(cr, 10, 563, 214, 33, rng);
}

// ---- Lighting -----------------------------------------------------------------------------

void paintLight(cairo_t* cr) {
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, 800, kCounterTop);
  cairo_clip(cr);
  softGlow(cr, 160, -60, 560, palette::kHoney.lighter(0.6).withAlpha(0.16));
  cairo_pattern_t* shade = cairo_pattern_create_radial(300, 150, 250, 360, 250, 640);
  cairo_pattern_add_color_stop_rgba(shade, 0, 0.23, 0.16, 0.12, 0);
  cairo_pattern_add_color_stop_rgba(shade, 1, 0.23, 0.16, 0.12, 0.3);
  cairo_set_source(cr, shade);
  cairo_paint(cr);
  cairo_pattern_destroy(shade);
  cairo_restore(cr);
}

Rgba behindJar(int kind) {
  const JarPlace& jar = kJars[kind];
  const bool inCabinet = jar.x < 414;
  return inCabinet ? cabinetBack() : wallTone();
}

void paintRoom(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  Rng rng(canvas.spec().name);
  paintWall(cr, rng);
  paintRod(cr);
  paintCords(cr);
  paintTopShelf(cr);
  paintLongShelf(cr);
  paintWallCase(cr);
  paintNet(cr);
  paintChest(cr, rng);
  paintBookcase(cr, rng);
  paintCabinet(cr, rng);
  paintLight(cr);
  // Jars in kind order, so where two overlap the later one stands in front.
  for (int k = 0; k < kKinds; ++k) {
    if (k >= 45) {
      paintPedestal(cr, k);
    }
    paintJarInside(cr, kJars[k].x, kJars[k].y, behindJar(k));
  }
  paintCounter(cr, rng);
}

void paintJarFronts(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  // The wood never crosses a jar's box: the hanging jar by the cabinet's side is in front.
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, 800, 600);
  for (const JarPlace& jar : kJars) {
    cairo_rectangle(cr, jar.x, jar.y, kJarWidth, kJarHeight);
  }
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_clip(cr);
  paintCabinetFront(cr);
  cairo_restore(cr);
  for (int k = 0; k < kKinds; ++k) {
    paintJarFront(cr, kJars[k].x, kJars[k].y, lidTone(k));
  }
  for (const Hanger& hanger : kHangers) {
    paintBail(cr, hanger.kind, hanger.ringY);
  }
}

const RegisterPainters kRegistered{
    {{"collections_bg.jpg", 800, 600, Layout::single()}, paintRoom},
    {{"collection_jars.png", 800, 600, Layout::grid(1, 1)}, paintJarFronts},
};

}  // namespace
}  // namespace greenmoot::artgen
