// Seed storage: a wooden seed cabinet whose first box of 4 x 10 compartments is open, with
// two more places shut and padlocked until the extra boxes (painted here too) are bought; on
// the left the trays and a small alcove where a seed's two parents and the seed itself are
// shown.
#include <array>
#include <cmath>
#include <utility>

#include "ArtKit.h"
#include "PlayScreensKit.h"
#include "Registry.h"

namespace greenmoot::artgen {
namespace {

using namespace playscreens;

// A seed box of 4 rows x 10 compartments of 53 x 34, in its own 536 x 152 frame: the extra
// boxes (addlSeedBox.png) are drawn at (239, 201) / (239, 354) under slots that start at
// (242, 198) / (242, 350), so compartment columns begin at x 3 and rows at y -3 (the shelf
// bar above hides the cut). Box 1 is the same box painted into the background at (239, 49),
// so all three look alike once bought: honey wood ribs, linen floors, brass corners.
constexpr int kBoxWidth = 536;
constexpr int kBoxHeight = 152;
constexpr double kCellLeft = 3;
constexpr double kCellTop = -3;
constexpr double kBoxX = 239;
constexpr std::array<double, 3> kBoxY{49, 201, 354};

// The cabinet behind everything: dark panelled wood with a warm lamp glow.
void paintCabinet(cairo_t* cr, Rng& rng) {
  const double left = kInteriorLeft;
  wallpaper(cr, left, 0, 800 - left, kConsoleTop);
  planks(cr, 222, 30, 571, kConsoleTop - 30, 30, false, -0.42, rng);
  softGlow(cr, 330, 10, 380, palette::kHoney.lighter(0.5).withAlpha(0.18));
  cairo_rectangle(cr, left, 0, 800 - left, kConsoleTop);
  cairo_pattern_t* shade =
      verticalGradient(0, kConsoleTop, palette::kInk.withAlpha(0), palette::kInk.withAlpha(0.25));
  cairo_set_source(cr, shade);
  cairo_fill(cr);
  cairo_pattern_destroy(shade);
  // The carcass frame around the three box places.
  woodBar(cr, 226, 34, 12, kConsoleTop - 30, palette::kWood, 2);
  woodBar(cr, 777, 34, 12, kConsoleTop - 30, palette::kWood.darker(0.06), 2);
  woodBar(cr, 222, 30, 571, 10, palette::kWood, 3);
  for (double y : {kBoxY[1] - 4, kBoxY[2] - 4}) {
    woodBar(cr, 234, y, 547, 5, palette::kWood.darker(0.04), 2);
  }
}

void compartmentPath(cairo_t* cr, int row, int column, double dx = 0, double dy = 0) {
  roundedRect(cr, kCellLeft + 53 * column + 2 + dx, kCellTop + 34 * row + 2 + dy, 49, 30, 3);
}

void paintBox(cairo_t* cr, Rng& rng) {
  const double gridBottom = kCellTop + 4 * 34;
  // The box: honey wood, square where it meets the shelf above, rounded below.
  roundedRect(cr, 0, -10, kBoxWidth - 1, kBoxHeight + 9, 5);
  fillLit(cr, palette::kWood, 0, kBoxHeight, 1.5);
  const Rgba linen = mix(palette::kCreamDark, palette::kWood, 0.28);
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 10; ++c) {
      const double sx = kCellLeft + 53 * c;
      const double sy = kCellTop + 34 * r;
      cairo_rectangle(cr, sx, sy, 53, 34);
      fillVertical(cr, sy, sy + 34, palette::kWoodLight.darker(0.02), palette::kWood);
      cairo_new_path(cr);
      const Rgba floor = linen.lighter(rng.range(0.0, 0.08));
      compartmentPath(cr, r, c);
      fillVertical(cr, sy + 2, sy + 32, floor, floor.darker(0.1));
      cairo_new_path(cr);
      cairo_save(cr);
      compartmentPath(cr, r, c);
      cairo_clip(cr);
      speckle(cr, sx, sy, 53, 34, palette::kWoodDark.withAlpha(0.08), 10, 0.8, rng);
      cairo_restore(cr);
    }
  }
  // One blurred shadow for all compartments, cast from their top-left rims.
  cairo_surface_t* shade = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kBoxWidth, kBoxHeight);
  cairo_t* scr = cairo_create(shade);
  cairo_set_source_rgba(scr, 0, 0, 0, 1);
  cairo_paint(scr);
  cairo_set_operator(scr, CAIRO_OPERATOR_CLEAR);
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 10; ++c) {
      compartmentPath(scr, r, c, 2, 3);
      cairo_fill(scr);
    }
  }
  cairo_destroy(scr);
  blurSurface(shade, 2);
  cairo_save(cr);
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 10; ++c) {
      compartmentPath(cr, r, c);
    }
  }
  cairo_clip(cr);
  setColour(cr, palette::kInk.withAlpha(0.55));
  cairo_mask_surface(cr, shade, 0, 0);
  cairo_restore(cr);
  cairo_surface_destroy(shade);
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 10; ++c) {
      compartmentPath(cr, r, c, 0.5, 0.5);
      outlinePath(cr, 1, mix(linen.darker(0.1), palette::kInk, 0.6).withAlpha(0.8));
      // The lip catches the light along the bottom and the right.
      cairo_save(cr);
      cairo_rectangle(cr, kCellLeft + 53 * c + 20, kCellTop + 34 * r + 17, 40, 20);
      cairo_clip(cr);
      compartmentPath(cr, r, c, -0.5, -0.5);
      outlinePath(cr, 1.2, palette::kWhite.withAlpha(0.35));
      cairo_restore(cr);
    }
  }
  // Front board below the compartments, with a brass pull.
  const double front = gridBottom + 1;
  cairo_rectangle(cr, 1.5, front, kBoxWidth - 4, kBoxHeight - 2.5 - front);
  fillVertical(cr, front, kBoxHeight, palette::kWood.lighter(0.12), palette::kWood.darker(0.15));
  cairo_new_path(cr);
  cairo_move_to(cr, 1.5, front);
  cairo_line_to(cr, kBoxWidth - 2.5, front);
  outlinePath(cr, 1.2, palette::kWoodDark);
  cairo_move_to(cr, 1.5, front + 1.2);
  cairo_line_to(cr, kBoxWidth - 2.5, front + 1.2);
  outlinePath(cr, 0.8, palette::kWoodLight.lighter(0.3));
  const double pullY = front + 4;
  roundedRect(cr, kBoxWidth / 2.0 - 20, pullY, 40, 9, 4.5);
  fillLit(cr, palette::kHoney.darker(0.1), pullY, pullY + 9, 1.2);
  roundedRect(cr, kBoxWidth / 2.0 - 13, pullY + 3, 26, 3, 1.5);
  setColour(cr, palette::kInk.withAlpha(0.45));
  cairo_fill(cr);
  // Brass corners at the bottom, as on the first box.
  for (const auto& [cx, sx] : {std::pair{1.0, 1.0}, std::pair{kBoxWidth - 2.0, -1.0}}) {
    const double cy = kBoxHeight - 2.0;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + sx * 16, cy);
    cairo_line_to(cr, cx, cy - 16);
    cairo_close_path(cr);
    fillLit(cr, palette::kHoney.darker(0.1), cy - 16, cy, 1);
    cairo_arc(cr, cx + sx * 4.5, cy - 4.5, 1.3, 0, 2 * M_PI);
    setColour(cr, palette::kInk.withAlpha(0.6));
    cairo_fill(cr);
  }
}

void paintExtraBox(Canvas& canvas) {
  Rng rng(canvas.spec().name);
  paintBox(canvas.cr(), rng);
}

// Box 1 as the extra boxes appear: cut off at the top of their frame under a shelf bar.
void paintFirstBox(cairo_t* cr, Rng& rng) {
  woodBar(cr, 234, kBoxY[0] - 4, 547, 5, palette::kWood.darker(0.04), 2);
  cairo_save(cr);
  cairo_translate(cr, kBoxX, kBoxY[0]);
  cairo_rectangle(cr, 0, 0, kBoxWidth, kBoxHeight);
  cairo_clip(cr);
  paintBox(cr, rng);
  cairo_restore(cr);
}

// A shut lid on an empty box place, with hinges, a hasp and a padlock.
void paintLockedPlace(cairo_t* cr, double x, double y, Rng& rng) {
  const double lx = x + 3;
  const double ly = y + 4;
  const double w = kBoxWidth - 6;
  const double h = kBoxHeight - 8;
  softShadow(cr, lx, ly, w, h, 5, 3, 4, 4, 0.5);
  cairo_save(cr);
  roundedRect(cr, lx, ly, w, h, 5);
  cairo_clip(cr);
  planks(cr, lx, ly, w, h, 24, true, -0.45, rng);
  // Dust on a lid nobody has opened yet.
  cairo_rectangle(cr, lx, ly, w, h);
  setColour(cr, palette::kStone.withAlpha(0.12));
  cairo_fill(cr);
  cairo_restore(cr);
  roundedRect(cr, lx + 0.5, ly + 0.5, w - 1, h - 1, 5);
  outlinePath(cr, 1.6, mix(palette::kWoodDark, palette::kInk, 0.6));
  // A raised border on the lid.
  roundedRect(cr, lx + 9, ly + 9, w - 18, h - 18, 4);
  outlinePath(cr, 3, palette::kWoodDark.darker(0.25).withAlpha(0.7));
  roundedRect(cr, lx + 10, ly + 10, w - 20, h - 20, 4);
  outlinePath(cr, 1, palette::kWoodLight.withAlpha(0.3));
  // Strap hinges along the top edge.
  for (double hx : {lx + 70, lx + w - 130}) {
    roundedRect(cr, hx, ly - 2, 60, 10, 3);
    fillLit(cr, palette::kStoneDark, ly - 2, ly + 8, 1);
    nail(cr, hx + 8, ly + 3, 1.4);
    nail(cr, hx + 30, ly + 3, 1.4);
    nail(cr, hx + 52, ly + 3, 1.4);
  }
  // Hasp and padlock at the front edge, centred.
  const double cx = lx + w / 2;
  const double by = ly + h;
  roundedRect(cr, cx - 11, by - 40, 22, 34, 4);
  fillLit(cr, palette::kStoneDark, by - 40, by - 6, 1.2);
  nail(cr, cx, by - 34, 1.5);
  softShadow(cr, cx - 14, by - 26, 28, 26, 5, 2, 3, 2, 0.45);
  cairo_arc(cr, cx, by - 27, 8, M_PI, 2 * M_PI);
  outlinePath(cr, 6, mix(palette::kStoneDark, palette::kInk, 0.5));
  cairo_arc(cr, cx, by - 27, 8, M_PI, 2 * M_PI);
  outlinePath(cr, 3.6, palette::kStone);
  roundedRect(cr, cx - 14, by - 27, 28, 24, 5);
  fillLit(cr, palette::kHoney.darker(0.05), by - 27, by - 3, 1.4);
  softGlow(cr, cx - 6, by - 21, 6, palette::kWhite.withAlpha(0.5));
  ellipse(cr, cx, by - 17, 2.6, 2.6);
  setColour(cr, palette::kInk);
  cairo_fill(cr);
  cairo_move_to(cr, cx, by - 16);
  cairo_line_to(cr, cx, by - 10);
  outlinePath(cr, 2, palette::kInk);
}

// The alcove where the parents stand in their pots (anchors (55, 395) and (162, 395)) and
// the well for the seed's own picture at (83, 494).
void paintParentAlcove(cairo_t* cr) {
  const double x = 5;
  const double y = 287;
  const double w = 199;
  const double h = 160;  // the shelf below hides the alcove's bottom edge
  softShadow(cr, x, y, w, h, 6, 2, 3, 3, 0.4);
  recess(cr, x, y, w, h, 6, mix(palette::kGlassLight, palette::kCream, 0.5),
         mix(palette::kCream, palette::kCreamDark, 0.7), 0.6);
  // Two soft pools of light where the parents stand.
  softGlow(cr, 55, 360, 52, palette::kWhite.withAlpha(0.35));
  softGlow(cr, 157, 360, 52, palette::kWhite.withAlpha(0.35));
  // A little divider between the two parents.
  cairo_move_to(cr, 108.5, y + 18);
  cairo_line_to(cr, 108.5, 430);
  outlinePath(cr, 1, palette::kCreamDark.darker(0.12).withAlpha(0.8));
  // The shelf the parents' pots stand on (pot bottoms at y 440).
  woodBar(cr, x - 1, 436, w + 2, 10, palette::kWood, 2);
  cairo_rectangle(cr, x - 1, 446, w + 2, 10);
  fillVertical(cr, 446, 456, palette::kWood.darker(0.05), palette::kWood.darker(0.25));
  cairo_new_path(cr);
  cairo_rectangle(cr, x - 0.5, 436.5, w + 1, 19);
  outlinePath(cr, 1.2, mix(palette::kWoodDark, palette::kInk, 0.5));
  for (double cx : {55.0, 162.0}) {
    ellipse(cr, cx + 2, 440, 30, 3.5);
    setColour(cr, palette::kWoodDark.withAlpha(0.35));
    cairo_fill(cr);
  }
  // A small arrow from the parents down to the seed, burnt into the wood.
  cairo_move_to(cr, 104, 462);
  cairo_line_to(cr, 104, 478);
  outlinePath(cr, 2.5, palette::kWoodDark.withAlpha(0.6));
  cairo_move_to(cr, 98, 474);
  cairo_line_to(cr, 104, 482);
  cairo_line_to(cr, 110, 474);
  outlinePath(cr, 2.5, palette::kWoodDark.withAlpha(0.6));
  // The seed's cushion at (83, 494), 42 x 34.
  softShadow(cr, 74, 486, 60, 48, 8, 2, 3, 3, 0.4);
  roundedRect(cr, 74, 486, 60, 48, 8);
  fillLit(cr, palette::kWood, 486, 534, 1.4);
  recess(cr, 79, 490, 50, 40, 6, linen().lighter(0.12), linen().darker(0.05), 0.55);
}

// A burlap seed sack in the bottom corner, tied at the neck and spilling seeds.
void paintSack(cairo_t* cr, Rng& rng) {
  const Rgba burlap = mix(palette::kCreamDark, palette::kWood, 0.45);
  softShadow(cr, 8, 552, 92, 50, 18, 3, 3, 3, 0.4);
  cairo_move_to(cr, 10, 602);
  cairo_curve_to(cr, 2, 582, 12, 566, 36, 560);
  cairo_line_to(cr, 66, 560);
  cairo_curve_to(cr, 92, 566, 102, 584, 96, 602);
  cairo_close_path(cr);
  fillLit(cr, burlap, 556, 602, 1.5);
  speckle(cr, 12, 566, 82, 34, palette::kWoodDark.withAlpha(0.3), 50, 0.9, rng);
  // Gathered neck and flared top.
  cairo_move_to(cr, 36, 562);
  cairo_curve_to(cr, 32, 552, 22, 546, 26, 538);
  cairo_curve_to(cr, 44, 542, 60, 542, 78, 538);
  cairo_curve_to(cr, 82, 546, 72, 552, 68, 562);
  cairo_close_path(cr);
  fillLit(cr, burlap.lighter(0.08), 538, 562, 1.3);
  ellipse(cr, 52, 541, 24, 4.5);
  fillVertical(cr, 536, 546, palette::kSoil, palette::kSoilLight);
  cairo_new_path(cr);
  for (int i = 0; i < 9; ++i) {
    ellipse(cr, 34 + i * 4 + rng.range(-1, 1), 539.5 + rng.range(-1.5, 1.5), 2.4, 1.6);
    fillLit(cr, palette::kWood, 537, 542, 0.6);
  }
  roundedRect(cr, 34, 553, 36, 5, 2);
  fillLit(cr, palette::kClay, 553, 558, 1);
  // A stamped flower on the sack.
  for (int p = 0; p < 5; ++p) {
    const double a = p * 2 * M_PI / 5;
    ellipse(cr, 54 + 6 * std::cos(a), 583 + 6 * std::sin(a), 3.6, 3.6);
    setColour(cr, palette::kClayDark.withAlpha(0.55));
    cairo_fill(cr);
  }
  // Seeds spilled in front.
  for (int i = 0; i < 6; ++i) {
    ellipse(cr, 104 + rng.range(-6, 20), 592 + rng.range(-3, 4), 2.4, 1.6);
    fillLit(cr, palette::kWood, 588, 598, 0.6);
  }
}

void paintSeedBox(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  Rng rng(canvas.spec().name);
  paintCabinet(cr, rng);
  paintFirstBox(cr, rng);
  paintLockedPlace(cr, kBoxX, kBoxY[1], rng);
  paintLockedPlace(cr, kBoxX, kBoxY[2], rng);
  woodPlaque(cr, 540, 3, 140, 28);

  console(cr, kPanelRight, rng);
  leftPanelBase(cr, rng);
  trayPanel(cr, rng);
  paintParentAlcove(cr);
  paintSack(cr, rng);
  trashNook(cr, rng);
}

const RegisterPainters kRegistered{
    {{"SeedBox_BG.jpg", 800, 600, Layout::single()}, paintSeedBox},
    {{"addlSeedBox.png", kBoxWidth, kBoxHeight, Layout::grid(1, 1)}, paintExtraBox},
};

}  // namespace
}  // namespace greenmoot::artgen
