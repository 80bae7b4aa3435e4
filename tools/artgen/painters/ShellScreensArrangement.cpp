// The three snapshot backdrops. A plant not yet placed stands where its greenhouse pot is,
// so each scene has three tiers whose tops meet the pot bottoms of the shelves (y 162, 306
// and 450); the lower part is open floor, and the strip under y 540 stays calm for buttons.
#include <cmath>
#include <vector>

#include "ArtKit.h"
#include "Registry.h"
#include "painters/ShellScreensKit.h"

namespace greenmoot::artgen {
namespace {

// Shared tier heights for all three scenes: the garden shelves, the glasshouse benches and the
// terrace tops all sit at these y values. In the terraces each wall runs from one tier down to the
// next, and the last runs to 600.
constexpr double kTiers[3] = {162, 306, 450};

// A shelf board seen from a little above: a thin lit top and a thicker front edge.
void shelf(cairo_t* cr, double x, double y, double w, const Rgba& wood) {
  // The top face spans y-8 to y+1, and the front edge spans y to y+12. The front edge is widened 3
  // px on each side so it overhangs the top face. For y 162 that gives a top face at 154–163, a
  // front at 162–174 and a shadow band at 174–184.
  cairo_rectangle(cr, x, y - 8, w, 9);
  fillVertical(cr, y - 8, y + 1, wood.lighter(0.25), wood.lighter(0.05));
  cairo_new_path(cr);
  cairo_rectangle(cr, x - 3, y, w + 6, 12);
  fillLit(cr, wood, y, y + 12, 1.5);
  cairo_move_to(cr, x - 2, y + 1.5);
  cairo_line_to(cr, x + w + 2, y + 1.5);
  setColour(cr, palette::kWhite.withAlpha(0.35));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // Shadow thrown on whatever is behind and below.
  cairo_rectangle(cr, x, y + 12, w, 10);
  // The shadow band fades from 30% ink just under the front edge to clear 10 px lower.
  cairo_pattern_t* shade = verticalGradient(y + 12, y + 22, palette::kInk.withAlpha(0.3),
                                            palette::kInk.withAlpha(0));
  cairo_set_source(cr, shade);
  cairo_fill(cr);
  cairo_pattern_destroy(shade);
}

// Paving in perspective from the horizon line `top` to the bottom of the screen.
void paving(cairo_t* cr, double top, const Rgba& stone, Rng& rng) {
  // The base is filled first, then each row's joints are stroked over it. Rows start 14 px tall
  // and grow ×1.28 each. With top 462 the rows begin at 462, 476, 493.9, 516.9, 546.2 and 583.8,
  // so six rows are drawn before y passes 600.
  cairo_rectangle(cr, 0, top, 800, 600 - top);
  fillVertical(cr, top, 600, stone.darker(0.05), stone.lighter(0.1));
  cairo_new_path(cr);
  // Rows get taller towards the viewer.
  double y = top;
  double row = 14;
  int index = 0;
  while (y < 600) {
    const double next = y + row;
    // Odd rows shift the joints by half a step, so the slabs sit in a running bond.
    const double offset = (index % 2) * 0.5;
    for (double k = -12 + offset; k < 13; k += 1) {
      // Joint spacing is 70 px scaled from 0.4 at the horizon to 1.0 at y 600, and the joints fan
      // out from x 400. That gives 28 px between joints at the top and 70 px at the bottom, which
      // reads as perspective.
      const double xTop = 400 + k * 70 * (0.4 + 0.6 * (y - top) / (600 - top));
      const double xBottom = 400 + k * 70 * (0.4 + 0.6 * (next - top) / (600 - top));
      cairo_move_to(cr, xTop, y);
      cairo_line_to(cr, xBottom, next);
    }
    // The first row has no horizontal joint because its top is the horizon edge itself.
    if (y > top) {
      cairo_move_to(cr, 0, y);
      cairo_line_to(cr, 800, y);
    }
    setColour(cr, stone.darker(0.3).withAlpha(0.4));
    // The line width grows with distance from the horizon. For example, on the row at 583.8 with
    // top 462 it is about 1.76 px. Each row is stroked on its own so it keeps its own width.
    cairo_set_line_width(cr, 1 + (y - top) / 160);
    cairo_stroke(cr);
    y = next;
    row *= 1.28;
    ++index;
  }
  // A dark layer and then a light layer of specks give the stone its grain.
  speckle(cr, 0, top, 800, 600 - top, stone.darker(0.25).withAlpha(0.25), 400, 1.6, rng);
  speckle(cr, 0, top, 800, 600 - top, palette::kWhite.withAlpha(0.25), 300, 1.4, rng);
}

// --- Scene 1: a garden plant theatre ---------------------------------------------------

void paintGarden(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  // The seed string is the same file name the painter is registered under below.
  Rng rng("arrangementBG01.jpg");
  shell::sky(cr, 0, 0, 800, 380, palette::kSkyDeep, mix(palette::kSky, palette::kCream, 0.45));
  shell::sun(cr, 70, 60, 28, 800, 380);
  shell::cloud(cr, 190, 190, 0.7, rng, 0.9);
  shell::hills(cr, 800, 300, 14, 460, mix(palette::kMoss, palette::kSky, 0.5),
               mix(palette::kMoss, palette::kSky, 0.35), rng);
  shell::hills(cr, 800, 340, 10, 460, palette::kLeafLight, palette::kLeaf, rng);
  shell::roundTree(cr, 90, 400, 210, palette::kLeaf, rng);
  shell::bush(cr, 130, 452, 260, 70, palette::kLeaf.darker(0.05), rng, 10,
              palette::kBerry.lighter(0.25));
  // The theatre: a roofed cabinet of three shelves.
  const double left = 262;
  const double right = 760;
  // The body runs from y 50 down to 462, which is where the paving below begins. The shadow
  // ellipse under it is offset 20 px right and is 40 px wider than the body on each side.
  shell::Box body{left, 50, right - left, 412};
  ellipse(cr, (left + right) / 2 + 20, 462, (right - left) / 2 + 40, 16);
  setColour(cr, palette::kInk.withAlpha(0.25));
  cairo_fill(cr);
  cairo_rectangle(cr, body.x, body.y, body.w, body.h);
  const Rgba back = mix(palette::kGlassDeep, palette::kMoss, 0.45).lighter(0.15);
  fillVertical(cr, body.y, body.y + body.h, back.darker(0.15), back);
  cairo_new_path(cr);
  // Upright boards of the back wall.
  for (double bx = left + 31; bx < right; bx += 31) {
    cairo_move_to(cr, bx, body.y);
    cairo_line_to(cr, bx, body.y + body.h);
  }
  setColour(cr, back.darker(0.3).withAlpha(0.5));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // Soft light from the top left across the back wall.
  cairo_rectangle(cr, body.x, body.y, body.w, body.h);
  // A diagonal gradient runs from the top-left corner to near the bottom-right, fading a warm
  // white from 22% to nothing.
  cairo_pattern_t* light = cairo_pattern_create_linear(left, 50, right, 460);
  cairo_pattern_add_color_stop_rgba(light, 0, 1, 1, 0.9, 0.22);
  cairo_pattern_add_color_stop_rgba(light, 1, 1, 1, 0.9, 0);
  cairo_set_source(cr, light);
  cairo_fill(cr);
  cairo_pattern_destroy(light);
  // The shelves are drawn after the back wall so that their shadow bands fall on it.
  for (const double y : kTiers) {
    shelf(cr, left, y, right - left, palette::kWood);
  }
  // Side posts and the roof.
  for (const double px : {left - 14, right}) {
    cairo_rectangle(cr, px, 40, 14, 432);
    fillLit(cr, palette::kWood.darker(0.08), 40, 472, 1.6);
  }
  // The gable has a flat 16 px ridge from centre-7 to centre+9 at y 8. Its eaves, from y 56 to 66,
  // reach 34 px past each post line.
  cairo_move_to(cr, left - 34, 56);
  cairo_line_to(cr, (left + right) / 2 - 7, 8);
  cairo_line_to(cr, (left + right) / 2 - 7 + 16, 8);
  cairo_line_to(cr, right + 34, 56);
  cairo_line_to(cr, right + 34, 66);
  cairo_line_to(cr, left - 34, 66);
  cairo_close_path(cr);
  fillLit(cr, palette::kClay, 8, 66, 2);
  cairo_save(cr);
  // This repeats the roof outline as a clip, so the tile lines stay inside the roof.
  cairo_move_to(cr, left - 34, 56);
  cairo_line_to(cr, (left + right) / 2 - 7, 8);
  cairo_line_to(cr, (left + right) / 2 + 9, 8);
  cairo_line_to(cr, right + 34, 56);
  cairo_line_to(cr, right + 34, 66);
  cairo_line_to(cr, left - 34, 66);
  cairo_close_path(cr);
  cairo_clip(cr);
  for (double sy = 14; sy < 66; sy += 9) {
    // fmod(sy, 18) staggers the tile joints. For rows at sy 14, 23, 32 the start offsets are 14,
    // 5, 14, a 9 px shift, which is half of the 18 px tile.
    for (double sx = left - 40 + std::fmod(sy, 18); sx < right + 40; sx += 18) {
      cairo_move_to(cr, sx, sy);
      cairo_line_to(cr, sx, sy + 9);
    }
    cairo_move_to(cr, left - 40, sy);
    cairo_line_to(cr, right + 40, sy);
  }
  setColour(cr, palette::kClayDark.withAlpha(0.45));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_restore(cr);
  // The valance is made of semicircles of radius 8 every 16 px. Each one starts a new sub-path so
  // they do not join, and the angles 0 to π draw the lower half in cairo's y-down space. All of
  // them are filled in one call.
  for (double vx = left - 30; vx < right + 30; vx += 16) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, vx + 8, 69, 8, 0, M_PI);
  }
  fillLit(cr, palette::kCream, 69, 77, 1.2);
  // The eave board is laid over the flat tops of the scallops.
  cairo_rectangle(cr, left - 38, 62, right - left + 76, 8);
  fillLit(cr, palette::kWoodLight, 62, 70, 1.4);
  // The finial sits at centre+1, the middle of the flat ridge between centre-7 and centre+9.
  cairo_arc(cr, (left + right) / 2 + 1, 4, 5, 0, 2 * M_PI);
  fillLit(cr, palette::kHoney, -1, 9, 1.2);
  // A climbing rose up the right post.
  for (int i = 0; i < 16; ++i) {
    const double y = 460 - i * 25;
    shell::bigLeaf(cr, right + 7 + (i % 2 ? 4 : -4), y, 18, 10, i % 2 ? -0.4 : M_PI + 0.4,
                   palette::kLeaf.lighter(0.05 * (i % 3)));
    if (i % 3 == 1) {
      shell::flower(cr, right + 7, y - 8, 6, palette::kBerry.lighter(0.3), palette::kHoney);
    }
  }
  paving(cr, 462, mix(palette::kStone, palette::kCreamDark, 0.5), rng);
  // A 12 px contact shadow is laid where the floor meets the theatre's base.
  cairo_rectangle(cr, 0, 462, 800, 12);
  cairo_pattern_t* contact = verticalGradient(462, 474, palette::kInk.withAlpha(0.25),
                                              palette::kInk.withAlpha(0));
  cairo_set_source(cr, contact);
  cairo_fill(cr);
  cairo_pattern_destroy(contact);
  // The vignette goes last so it darkens everything drawn before it.
  shell::vignette(cr, 800, 600, 0.2);
}

// --- Scene 2: inside the glasshouse ---------------------------------------------------

void paintGlasshouse(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  Rng rng("arrangementBG02.jpg");
  shell::sky(cr, 0, 0, 800, 470, palette::kSkyDeep, mix(palette::kSky, palette::kCream, 0.4));
  shell::sun(cr, 100, 50, 26, 800, 470);
  shell::cloud(cr, 600, 70, 0.8, rng, 0.9);
  shell::hills(cr, 800, 330, 12, 470, mix(palette::kMoss, palette::kSky, 0.5),
               mix(palette::kMoss, palette::kSky, 0.35), rng);
  // Nine trees stand about 95 px apart, each jittered by ±20, along y 372.
  for (int i = 0; i < 9; ++i) {
    shell::roundTree(cr, 30 + i * 95 + rng.range(-20, 20), 372, rng.range(40, 70),
                     mix(palette::kLeaf, palette::kSky, 0.25), rng);
  }
  shell::hills(cr, 800, 370, 6, 470, palette::kLeafLight, palette::kLeaf, rng);
  // Glass tint, roof slope and glazing bars.
  cairo_rectangle(cr, 0, 0, 800, 470);
  shell::fillGradient3(cr, 0, 470, palette::kGlassLight.withAlpha(0.2),
                       palette::kGlass.withAlpha(0.12), palette::kGlassDeep.withAlpha(0.22));
  // The eave line is at y 92. Vertical bars stand every 100 px from 0 to 800 inclusive, nine in
  // all. Rafters run from each bar top toward x 400 at the ridge: bx 0 ends at 180 and bx 800 at
  // 620. A mid rail at y 250 completes the grid, and all of it is stroked in one glazingBars call.
  cairo_move_to(cr, 0, 92);
  cairo_line_to(cr, 800, 92);
  for (double bx = 0; bx <= 800; bx += 100) {
    cairo_move_to(cr, bx, 92);
    cairo_line_to(cr, bx, 470);
    cairo_move_to(cr, bx, 92);
    cairo_line_to(cr, 400 + (bx - 400) * 0.55, 0);
  }
  cairo_move_to(cr, 0, 250);
  cairo_line_to(cr, 800, 250);
  shell::strokeGlazingBars(cr, 6, 8.5);
  // Six glare bands, starting at sx −300 and stepping 200, are each a parallelogram 70 px wide.
  // Each leans 230 px to the right between the floor line and the top.
  for (double sx = -300; sx < 800; sx += 200) {
    cairo_move_to(cr, sx, 470);
    cairo_line_to(cr, sx + 70, 470);
    cairo_line_to(cr, sx + 300, 0);
    cairo_line_to(cr, sx + 230, 0);
    cairo_close_path(cr);
    setColour(cr, palette::kWhite.withAlpha(0.08));
    cairo_fill(cr);
  }
  // Staging: three slatted benches on legs, running the width of the house.
  for (int tier = 2; tier >= 0; --tier) {
    const double y = kTiers[tier];
    // The inset works out to 30 for every tier. Because of that, the legs fall at x 50, 240, 430
    // and 620 on all three benches.
    const double inset = 30 + tier * 0;
    for (double lx = inset + 20; lx < 800 - inset; lx += 190) {
      cairo_rectangle(cr, lx, y + 10, 12, 466 - y - 10);
      fillLit(cr, palette::kWoodDark, y, 466, 1.2);
    }
    // A back rail behind the pots.
    cairo_rectangle(cr, inset + 6, y - 40, 800 - 2 * inset - 12, 7);
    fillLit(cr, palette::kWood, y - 40, y - 33, 1.2);
    for (double lx = inset + 26; lx < 800 - inset; lx += 95) {
      cairo_rectangle(cr, lx, y - 40, 5, 34);
      fillLit(cr, palette::kWoodDark, y - 40, y - 6, 1);
    }
    // The shelf is drawn last within each tier so it covers the leg tops and the rail posts.
    shelf(cr, inset, y, 800 - 2 * inset, palette::kWoodLight.darker(0.05));
  }
  // Hanging baskets between the roof bars.
  for (const double hx : {150.0, 650.0}) {
    cairo_move_to(cr, hx, 0);
    cairo_line_to(cr, hx - 16, 40);
    cairo_move_to(cr, hx, 0);
    cairo_line_to(cr, hx + 16, 40);
    setColour(cr, palette::kInk.withAlpha(0.6));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    for (int i = 0; i < 9; ++i) {
      shell::bigLeaf(cr, hx + rng.range(-14, 14), 44, rng.range(20, 36), 11,
                     M_PI / 2 + rng.range(-1.1, 1.1), palette::kLeaf.lighter(rng.range(0, 0.2)));
    }
    cairo_move_to(cr, hx - 20, 38);
    cairo_curve_to(cr, hx - 18, 60, hx + 18, 60, hx + 20, 38);
    cairo_close_path(cr);
    fillLit(cr, palette::kClay, 38, 56, 1.4);
    shell::flower(cr, hx - 6, 30, 5, palette::kHoney, palette::kClayDark);
    shell::flower(cr, hx + 8, 33, 4.5, palette::kBerry.lighter(0.3), palette::kHoney);
  }
  // Tiled floor, and a few things standing at the edges, clear of where plants go.
  paving(cr, 462, mix(palette::kClay, palette::kCreamDark, 0.5), rng);
  cairo_rectangle(cr, 0, 462, 800, 14);
  cairo_pattern_t* shade = verticalGradient(462, 476, palette::kInk.withAlpha(0.35),
                                            palette::kInk.withAlpha(0));
  cairo_set_source(cr, shade);
  cairo_fill(cr);
  cairo_pattern_destroy(shade);
  // Each corner piece gets a flat shadow ellipse before the piece itself is drawn on top.
  ellipse(cr, 22, 594, 44, 7);
  setColour(cr, palette::kInk.withAlpha(0.3));
  cairo_fill(cr);
  shell::pottedPlant(cr, 12, 596, 2.2, rng, palette::kLeaf);
  ellipse(cr, 770, 592, 44, 7);
  setColour(cr, palette::kInk.withAlpha(0.3));
  cairo_fill(cr);
  shell::wateringCan(cr, 760, 590, 1.1);
  shell::vignette(cr, 800, 600, 0.22);
}

// --- Scene 3: terraced garden above the sea at Vellora ------------------------------

void stoneWall(cairo_t* cr, double x, double top, double w, double bottom, Rng& rng) {
  // A base gradient comes first. Then courses of stones 22 px tall start 12 px below the top, and
  // every other course is shifted 20 px left for a bond.
  cairo_rectangle(cr, x, top, w, bottom - top);
  fillVertical(cr, top, bottom, palette::kStone.lighter(0.1), palette::kStone.darker(0.1));
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_rectangle(cr, x, top, w, bottom - top);
  // The clip keeps the shifted first stone and the overrunning last stone of each course inside
  // the wall.
  cairo_clip(cr);
  int row = 0;
  for (double y = top + 12; y < bottom; y += 22, ++row) {
    double sx = x - (row % 2) * 20;
    while (sx < x + w) {
      const double sw = rng.range(30, 52);
      // Random widths of 30–52 px, with each stone inset 1.5 px, leave mortar gaps between the
      // stones.
      roundedRect(cr, sx + 1.5, y + 1.5, sw - 3, 19, 5);
      setColour(cr, mix(palette::kCreamDark, palette::kHoney, rng.range(0, 0.2))
                        .darker(rng.range(0, 0.12)));
      // Preserving the path lets the same rounded stone be outlined straight after it is filled.
      cairo_fill_preserve(cr);
      setColour(cr, palette::kStoneDark.withAlpha(0.45));
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
      sx += sw;
    }
  }
  cairo_restore(cr);
  // Shade under the cap stones.
  cairo_rectangle(cr, x, top, w, 18);
  cairo_pattern_t* shade = verticalGradient(top, top + 18, palette::kInk.withAlpha(0.3),
                                            palette::kInk.withAlpha(0));
  cairo_set_source(cr, shade);
  cairo_fill(cr);
  cairo_pattern_destroy(shade);
  cairo_rectangle(cr, x, top, w, bottom - top);
  outlinePath(cr, 1.5, palette::kStoneDark.darker(0.3));
}

void gullShape(cairo_t* cr, double x, double y, double s) {
  // Two curves meet at a dip 0.1·s below y, with wingtips at ±s. The shape is only stroked, never
  // filled.
  cairo_move_to(cr, x - s, y);
  cairo_curve_to(cr, x - s * 0.6, y - s * 0.5, x - s * 0.2, y - s * 0.4, x, y + s * 0.1);
  cairo_curve_to(cr, x + s * 0.2, y - s * 0.4, x + s * 0.6, y - s * 0.5, x + s, y);
  setColour(cr, palette::kInk.withAlpha(0.7));
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
}

void paintTerraces(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  Rng rng("arrangementBG03.jpg");
  shell::sky(cr, 0, 0, 800, 130, palette::kSkyDeep, mix(palette::kClayLight, palette::kCream, 0.6));
  shell::sun(cr, 80, 50, 26, 800, 130);
  shell::cloud(cr, 470, 50, 0.7, rng, 0.9);
  shell::sea(cr, 800, 128, 600, mix(palette::kSkyDeep, palette::kGlassDeep, 0.3).lighter(0.2),
             palette::kGlassDeep, rng);
  // Vellora's hill far out on the horizon, and a sail.
  cairo_move_to(cr, 20, 130);
  cairo_curve_to(cr, 60, 96, 120, 92, 150, 112);
  cairo_curve_to(cr, 170, 104, 200, 112, 230, 130);
  cairo_close_path(cr);
  setColour(cr, mix(palette::kMoss, palette::kSky, 0.5));
  cairo_fill(cr);
  // The hillside falling away to the left, with the sea beyond.
  const auto slope = [](cairo_t* c) {
    cairo_move_to(c, 260, 150);
    cairo_curve_to(c, 160, 170, 60, 250, -10, 320);
    cairo_line_to(c, -10, 600);
    cairo_line_to(c, 260, 600);
    cairo_close_path(c);
  };
  slope(cr);
  shell::fillGradient3(cr, 150, 600, palette::kLeafLight, palette::kLeaf,
                       palette::kLeaf.darker(0.1));
  cairo_save(cr);
  slope(cr);
  cairo_clip(cr);
  shell::lawnTexture(cr, 0, 150, 260, 450, palette::kLeafLight.darker(0.1), rng, 60);
  cairo_restore(cr);
  slope(cr);
  outlinePath(cr, 1.2, mix(palette::kLeafDark, palette::kInk, 0.4));
  shell::bush(cr, 40, 350, 120, 50, palette::kLeaf.darker(0.05), rng, 8,
              palette::kBerry.lighter(0.3));
  shell::bush(cr, 150, 250, 110, 40, palette::kLeaf, rng, 6, palette::kHoney);
  // Three terraces stepping down the hillside; each top is where the pots stand.
  const double lefts[3] = {236, 150, 40};
  for (int tier = 0; tier < 3; ++tier) {
    const double y = kTiers[tier];
    const double x = lefts[tier];
    // The lowest wall runs to the screen bottom. The gravel walk later covers its part below y
    // 540.
    const double bottom = tier < 2 ? kTiers[tier + 1] : 600;
    // The planted bed along the top of each terrace.
    cairo_rectangle(cr, x, y - 14, 800 - x, 16);
    fillLit(cr, palette::kLeaf, y - 14, y + 2, 0);
    stoneWall(cr, x, y, 800 - x, bottom, rng);
    // Fourteen tufts per terrace are scattered at random between x+10 and 790.
    for (int i = 0; i < 14; ++i) {
      const double bx = rng.range(x + 10, 790);
      shell::grassTuft(cr, bx, y + 1, 12, palette::kLeaf.darker(0.1), rng);
    }
    // Trailing flowers over the wall's edge.
    for (double fx = x + 20; fx < 800; fx += rng.range(60, 110)) {
      for (int k = 0; k < 5; ++k) {
        shell::bigLeaf(cr, fx + k * 5, y + 2, rng.range(12, 22), 8, M_PI / 2 + rng.range(-0.6, 0.6),
                       palette::kLeaf.lighter(0.1));
      }
      shell::flower(cr, fx + 8, y + 14, 5, tier == 1 ? palette::kHoney : palette::kBerry.lighter(0.3),
                    palette::kHoney.lighter(0.3));
    }
    // Bougainvillea spilling over the wall in two places.
    for (int patch = 0; patch < 2; ++patch) {
      // Patches are centred at 25% and 75% of the wall's width, each jittered by ±30. For tier 0
      // (x 236, width 564) the centres are about 377 and 659.
      const double px = x + (800 - x) * (0.25 + 0.5 * patch) + rng.range(-30, 30);
      for (int k = 0; k < 9; ++k) {
        shell::bigLeaf(cr, px + rng.range(-30, 30), y + 2, rng.range(20, 50), 12,
                       M_PI / 2 + rng.range(-0.4, 0.4), palette::kLeaf.darker(0.05));
      }
      for (int k = 0; k < 26; ++k) {
        const double fx = px + rng.range(-34, 34);
        // The drop depth shrinks with distance from the patch centre. At the centre it reaches up
        // to 46 px; at ±34 px the factor is 0.32, so the drop is at most about 15 px. This gives a
        // rounded cascade.
        const double fy = y + 4 + rng.range(0, 46) * (1 - std::abs(fx - px) / 50);
        shell::flower(cr, fx, fy, rng.range(3.5, 5.5), palette::kBerry.lighter(rng.range(0.1, 0.4)),
                      palette::kCream, 4, rng.range(0, 1));
      }
    }
    // The wall's end, turned away from the light.
    cairo_rectangle(cr, x - 8, y, 8, bottom - y);
    fillVertical(cr, y, bottom, palette::kStone.darker(0.15), palette::kStone.darker(0.3));
    outlinePath(cr, 1.2, palette::kStoneDark.darker(0.3));
    // Cap stones.
    cairo_rectangle(cr, x - 10, y - 3, 810 - x, 9);
    fillLit(cr, palette::kCreamDark, y - 3, y + 6, 1.4);
  }
  // Cypress and a parasol pine at the left of the upper terraces.
  shell::poplar(cr, 200, 300, 150, palette::kLeafDark);
  shell::poplar(cr, 100, 446, 130, palette::kLeafDark.lighter(0.1));
  for (int i = 0; i < 3; ++i) {
    gullShape(cr, 330 + i * 40 + rng.range(-10, 10), 60 + rng.range(-15, 15), rng.range(5, 8));
  }
  // The lowest floor: a gravel walk, calm under the buttons.
  cairo_rectangle(cr, 0, 540, 800, 60);
  fillVertical(cr, 540, 600, palette::kCreamDark, mix(palette::kCreamDark, palette::kStone, 0.5));
  cairo_new_path(cr);
  speckle(cr, 0, 540, 800, 60, palette::kStoneDark.withAlpha(0.3), 260, 1.6, rng);
  cairo_move_to(cr, 0, 540);
  cairo_line_to(cr, 800, 540);
  outlinePath(cr, 1.5, palette::kStoneDark.darker(0.2));
  shell::vignette(cr, 800, 600, 0.2);
}

// Each scene is registered at the shell screen size with a single layout, under the same names
// used as the Rng seeds above.
const RegisterPainters kRegistered{
    {{"arrangementBG01.jpg", shell::kScreenWidth, shell::kScreenHeight, Layout::single()},
     paintGarden},
    {{"arrangementBG02.jpg", shell::kScreenWidth, shell::kScreenHeight, Layout::single()},
     paintGlasshouse},
    {{"arrangementBG03.jpg", shell::kScreenWidth, shell::kScreenHeight, Layout::single()},
     paintTerraces},
};

}  // namespace
}  // namespace greenmoot::artgen
