// The greenhouse: a sunny glass room with three wooden shelves of five pot places, the
// brass faucet the hose hangs on, and the left panel with the selected plant's readouts.
#include <cmath>

#include "ArtKit.h"
#include "PlayScreensKit.h"
#include "Registry.h"

namespace greenmoot::artgen {
namespace {

using namespace playscreens;

constexpr double kRoomRight = 800;
constexpr double kEave = 34;       // roof glass above, wall glass below
constexpr double kKneeWall = 452;  // brick wall under the bottom shelf
constexpr double kShelfLeft = 238;
constexpr double kShelfRight = 752;

double potBottom(int shelf) { return 162 + 144 * shelf; }  // pot anchor + 45
double potCentre(int pot) { return 323 + 93 * pot; }

// The garden beyond the glass, painted small and enlarged so it looks softly out of focus.
void paintOutside(cairo_t* cr, Rng& rng) {
  constexpr int kScale = 4;
  const int w = static_cast<int>((kRoomRight - kInteriorLeft) / kScale) + 2;
  const int h = static_cast<int>(kConsoleTop / kScale) + 2;
  cairo_surface_t* small = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* s = cairo_create(small);
  cairo_rectangle(s, 0, 0, w, h);
  fillVertical(s, 0, h * 0.55, palette::kSkyDeep.lighter(0.25), palette::kSky.lighter(0.35));
  cairo_new_path(s);
  softGlow(s, 4, 6, 40, palette::kWhite.withAlpha(0.7));
  // Clouds.
  for (int i = 0; i < 5; ++i) {
    const double cx = rng.range(10, w - 10);
    const double cy = rng.range(6, 30);
    for (int j = 0; j < 4; ++j) {
      ellipse(s, cx + j * 5 - 8, cy + ((j % 2) != 0 ? -2 : 0), 6, 3.5);
    }
    setColour(s, palette::kWhite.withAlpha(0.6));
    cairo_fill(s);
  }
  // Far hills, a row of trees, a hedge and the lawn.
  cairo_move_to(s, 0, 62);
  for (int x = 0; x <= w; x += 6) {
    cairo_line_to(s, x, 58 + 5 * std::sin(x * 0.05) + 3 * std::sin(x * 0.13 + 1));
  }
  cairo_line_to(s, w, h);
  cairo_line_to(s, 0, h);
  cairo_close_path(s);
  setColour(s, mix(palette::kMoss, palette::kSky, 0.45));
  cairo_fill(s);
  for (int i = 0; i < 26; ++i) {
    const double cx = rng.range(-5, w + 5);
    const double cy = rng.range(62, 74);
    const double r = rng.range(5, 10);
    ellipse(s, cx, cy, r, r * 1.1);
    setColour(s, mix(palette::kLeaf, palette::kLeafLight, rng.range(0.1, 0.6)).lighter(0.15));
    cairo_fill(s);
  }
  cairo_rectangle(s, 0, 76, w, h);
  fillVertical(s, 76, h, palette::kLeafLight.lighter(0.1), palette::kLeaf.lighter(0.15));
  cairo_new_path(s);
  for (int i = 0; i < 40; ++i) {
    const double cx = rng.range(0, w);
    const double cy = rng.range(74, 82);
    ellipse(s, cx, cy, rng.range(3, 6), rng.range(2, 4));
    setColour(s, mix(palette::kLeafDark, palette::kLeaf, rng.range(0.3, 0.9)).lighter(0.1));
    cairo_fill(s);
  }
  // Flower dots in the far beds.
  for (int i = 0; i < 30; ++i) {
    const Rgba petal = (i % 3 == 0) ? palette::kBerry : (i % 3 == 1 ? palette::kHoney : palette::kWhite);
    ellipse(s, rng.range(0, w), rng.range(80, 95), 1.1, 1);
    setColour(s, petal.lighter(0.2).withAlpha(0.8));
    cairo_fill(s);
  }
  cairo_destroy(s);
  blurSurface(small, 1);

  cairo_save(cr);
  cairo_rectangle(cr, kInteriorLeft, 0, kRoomRight - kInteriorLeft, kConsoleTop);
  cairo_clip(cr);
  cairo_translate(cr, kInteriorLeft, 0);
  cairo_scale(cr, kScale, kScale);
  cairo_set_source_surface(cr, small, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
  cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(small);
}

// The glass itself: a blue-green tint, the sun's glare from the top left, and the frame.
void paintGlassHouse(cairo_t* cr, Rng& rng) {
  const double left = kInteriorLeft;
  const double w = kRoomRight - left;
  cairo_rectangle(cr, left, 0, w, kKneeWall);
  setColour(cr, palette::kGlass.withAlpha(0.3));
  cairo_fill(cr);
  cairo_rectangle(cr, left, 0, w, kKneeWall);
  cairo_pattern_t* glare = cairo_pattern_create_linear(left, 0, left + 420, 420);
  cairo_pattern_add_color_stop_rgba(glare, 0, 1, 1, 0.95, 0.4);
  cairo_pattern_add_color_stop_rgba(glare, 1, 1, 1, 1, 0);
  cairo_set_source(cr, glare);
  cairo_fill(cr);
  cairo_pattern_destroy(glare);

  // Roof glass: darker, seen from below, with rafters running up to the ridge.
  cairo_rectangle(cr, left, 0, w, kEave);
  setColour(cr, palette::kGlassDeep.withAlpha(0.35));
  cairo_fill(cr);
  for (double x = left + 30; x < kRoomRight + 60; x += 96) {
    cairo_move_to(cr, x, kEave);
    cairo_line_to(cr, x - 26, 0);
    cairo_line_to(cr, x - 19, 0);
    cairo_line_to(cr, x + 6, kEave);
    cairo_close_path(cr);
    fillLit(cr, palette::kWood.darker(0.1), 0, kEave, 1);
  }
  // Diagonal sheen streaks on the panes.
  cairo_save(cr);
  cairo_rectangle(cr, left, kEave, w, kKneeWall - kEave);
  cairo_clip(cr);
  for (double x = left - 200; x < kRoomRight; x += rng.range(120, 190)) {
    const double width = rng.range(10, 30);
    cairo_move_to(cr, x, kKneeWall);
    cairo_line_to(cr, x + 260, kEave);
    cairo_line_to(cr, x + 260 + width, kEave);
    cairo_line_to(cr, x + width, kKneeWall);
    cairo_close_path(cr);
    setColour(cr, palette::kWhite.withAlpha(rng.range(0.06, 0.12)));
    cairo_fill(cr);
  }
  cairo_restore(cr);

  // The mullions and the eave beam in honey wood.
  for (double x = 334; x < kRoomRight; x += 116) {
    softShadow(cr, x, kEave, 7, kKneeWall - kEave, 1, 3, 0, 2, 0.25);
    woodBar(cr, x, kEave, 7, kKneeWall - kEave, palette::kWood, 1);
  }
  softShadow(cr, left, kEave - 8, w + 10, 14, 1, 0, 4, 3, 0.35);
  woodBar(cr, left, kEave - 8, w + 10, 14, palette::kWood, 2);
  for (double x = 340; x < kRoomRight; x += 116) {
    nail(cr, x - 2, kEave - 1, 1.5);
  }
}

// A low brick wall under the glass, with a stone cap.
void paintKneeWall(cairo_t* cr, Rng& rng) {
  const double top = kKneeWall;
  cairo_rectangle(cr, kInteriorLeft, top, kRoomRight - kInteriorLeft, kConsoleTop - top);
  setColour(cr, mix(palette::kStone, palette::kCreamDark, 0.4).darker(0.05));
  cairo_fill(cr);
  const double brickH = 11;
  int row = 0;
  for (double y = top + 9; y < kConsoleTop; y += brickH, ++row) {
    const double offset = (row % 2 == 0) ? 0 : 24;
    for (double x = kInteriorLeft - offset; x < kRoomRight; x += 48) {
      const Rgba brick = mix(palette::kClay, palette::kStone, rng.range(0.35, 0.6));
      roundedRect(cr, x + 1, y + 1, 46, brickH - 2, 1.5);
      fillVertical(cr, y, y + brickH, brick.lighter(0.12), brick.darker(0.08));
      cairo_new_path(cr);
    }
  }
  // The cap stone catches the light.
  woodBar(cr, kInteriorLeft, top, kRoomRight - kInteriorLeft, 9, palette::kStone, 1);
  // Shade under the bottom shelf and towards the floor.
  cairo_rectangle(cr, kInteriorLeft, top, kRoomRight - kInteriorLeft, kConsoleTop - top);
  cairo_pattern_t* shade = verticalGradient(top, kConsoleTop, palette::kInk.withAlpha(0.05),
                                            palette::kInk.withAlpha(0.3));
  cairo_set_source(cr, shade);
  cairo_fill(cr);
  cairo_pattern_destroy(shade);
}

// One shelf board for five pots: the pots stand with their bottoms on y `bottom`.
void paintShelf(cairo_t* cr, double bottom, Rng& rng) {
  const double top = bottom - 13;  // back edge of the board's top face
  const double front = bottom + 4;  // top of the front edge
  const double edge = 13;
  // The board's shadow on the glass below.
  softShadow(cr, kShelfLeft + 4, front, kShelfRight - kShelfLeft, edge + 6, 2, 4, 6, 5, 0.45);
  // Top face.
  cairo_rectangle(cr, kShelfLeft, top, kShelfRight - kShelfLeft, front - top);
  fillVertical(cr, top, front, palette::kWood.darker(0.05), palette::kWoodLight);
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_rectangle(cr, kShelfLeft, top, kShelfRight - kShelfLeft, front - top);
  cairo_clip(cr);
  for (int i = 0; i < 4; ++i) {
    const double gy = top + 2 + i * 4 + rng.range(-1, 1);
    cairo_move_to(cr, kShelfLeft, gy);
    cairo_curve_to(cr, 400, gy + rng.range(-1.5, 1.5), 600, gy + rng.range(-1.5, 1.5),
                   kShelfRight, gy);
    outlinePath(cr, 0.8, palette::kWoodDark.withAlpha(0.2));
  }
  cairo_restore(cr);
  // The back edge meets the glass in a dark line.
  cairo_move_to(cr, kShelfLeft, top + 0.5);
  cairo_line_to(cr, kShelfRight, top + 0.5);
  outlinePath(cr, 1, palette::kWoodDark.withAlpha(0.8));
  // Where the pots stand, the wood is a little darker (soil and water rings).
  for (int p = 0; p < 5; ++p) {
    ellipse(cr, potCentre(p) + 2, bottom - 1, 32, 5);
    setColour(cr, palette::kWoodDark.withAlpha(0.22));
    cairo_fill(cr);
    ellipse(cr, potCentre(p) + 2, bottom - 1, 25, 3.2);
    setColour(cr, palette::kWoodDark.withAlpha(0.18));
    cairo_fill(cr);
  }
  // Front edge: a thick plank lit from above.
  cairo_rectangle(cr, kShelfLeft, front, kShelfRight - kShelfLeft, edge);
  fillVertical(cr, front, front + edge, palette::kWood.lighter(0.08), palette::kWood.darker(0.2));
  cairo_new_path(cr);
  cairo_move_to(cr, kShelfLeft, front + 0.5);
  cairo_line_to(cr, kShelfRight, front + 0.5);
  outlinePath(cr, 1, palette::kWhite.withAlpha(0.5));
  cairo_rectangle(cr, kShelfLeft + 0.5, top + 0.5, kShelfRight - kShelfLeft - 1,
                  front + edge - top - 1);
  outlinePath(cr, 1.3, mix(palette::kWoodDark, palette::kInk, 0.5));
  for (int i = 0; i < 3; ++i) {
    const double gy = front + 3 + i * 3.5;
    cairo_move_to(cr, kShelfLeft + 2, gy);
    cairo_curve_to(cr, 420, gy + rng.range(-1, 1), 580, gy + rng.range(-1, 1), kShelfRight - 2,
                   gy);
    outlinePath(cr, 0.7, palette::kWoodDark.withAlpha(0.25));
  }
  for (double x : {kShelfLeft + 12.0, kShelfRight - 12.0, 509.0}) {
    nail(cr, x, front + edge / 2, 1.6);
  }
}

// The two ladder uprights that carry the shelves, with brackets under each board.
void paintUprights(cairo_t* cr) {
  for (double x : {kShelfLeft + 6, kShelfRight - 18}) {
    softShadow(cr, x, 24, 12, kConsoleTop - 24, 2, 4, 2, 3, 0.35);
    woodBar(cr, x, 24, 12, kConsoleTop - 20, palette::kWood.darker(0.08), 2);
  }
}

void paintBrackets(cairo_t* cr, double bottom) {
  const double under = bottom + 17;
  for (double x : {kShelfLeft + 18.0, 509.0 - 6, kShelfRight - 18.0}) {
    const double dir = (x < 400) ? 1 : (x > 600 ? -1 : 0);
    if (dir == 0) {
      // A centre post under the middle of the board.
      softShadow(cr, x, under, 12, 16, 2, 3, 2, 2, 0.3);
      roundedRect(cr, x, under - 1, 12, 16, 2);
      fillLit(cr, palette::kWood.darker(0.1), under, under + 16, 1.2);
      continue;
    }
    cairo_move_to(cr, x, under);
    cairo_line_to(cr, x + dir * 24, under);
    cairo_line_to(cr, x, under + 24);
    cairo_close_path(cr);
    fillLit(cr, palette::kWood.darker(0.1), under, under + 24, 1.2);
  }
}

// The brass faucet at (754, 430) 50 x 75; the hose picture hangs on its spout near (763, 478).
void paintFaucet(cairo_t* cr) {
  const Rgba copper = mix(palette::kClay, palette::kHoney, 0.35);
  const Rgba brass = palette::kHoney.darker(0.1);
  // A copper supply pipe rising out of the wall, clipped to the pipe's bracket.
  softShadow(cr, 786, 440, 8, 70, 3, 3, 2, 2, 0.4);
  woodBar(cr, 786, 442, 8, 66, copper, 3);
  cairo_move_to(cr, 790, 446);
  cairo_curve_to(cr, 790, 440, 786, 438, 780, 438);
  cairo_line_to(cr, 774, 438);
  outlinePath(cr, 8.5, mix(copper, palette::kInk, 0.6));
  cairo_move_to(cr, 790, 446);
  cairo_curve_to(cr, 790, 440, 786, 438, 780, 438);
  cairo_line_to(cr, 774, 438);
  outlinePath(cr, 6, copper);
  cairo_move_to(cr, 789, 444);
  cairo_curve_to(cr, 789, 440, 785, 436.5, 780, 436.5);
  outlinePath(cr, 1.2, copper.lighter(0.45));
  // Pipe clip.
  roundedRect(cr, 783, 470, 14, 5, 1.5);
  fillLit(cr, palette::kStoneDark, 470, 475, 1);
  // Tap body.
  softShadow(cr, 760, 431, 20, 20, 6, 3, 3, 2, 0.4);
  roundedRect(cr, 760, 431, 20, 20, 6);
  fillLit(cr, brass, 431, 451, 1.4);
  softGlow(cr, 765, 436, 5, palette::kWhite.withAlpha(0.6));
  // Handle wheel on top.
  cairo_move_to(cr, 770, 431);
  cairo_line_to(cr, 770, 425);
  outlinePath(cr, 3, mix(brass, palette::kInk, 0.5));
  ellipse(cr, 770, 424, 11, 3.6);
  fillLit(cr, palette::kBerry, 420, 428, 1.2);
  for (double dx : {-7.0, 7.0}) {
    nail(cr, 770 + dx, 424, 1.2);
  }
  // Spout curving down to the nozzle.
  cairo_move_to(cr, 764, 446);
  cairo_curve_to(cr, 760, 452, 761, 462, 763, 472);
  outlinePath(cr, 8, mix(brass, palette::kInk, 0.6));
  cairo_move_to(cr, 764, 446);
  cairo_curve_to(cr, 760, 452, 761, 462, 763, 472);
  outlinePath(cr, 5.5, brass);
  cairo_move_to(cr, 762.5, 449);
  cairo_curve_to(cr, 759.8, 455, 760.5, 462, 761.5, 470);
  outlinePath(cr, 1, brass.lighter(0.5));
  roundedRect(cr, 757, 470, 12, 8, 2);
  fillLit(cr, brass.darker(0.1), 470, 478, 1.2);
  // A drip stain on the wall below, and a small drain grate.
  ellipse(cr, 768, 500, 16, 3.5);
  setColour(cr, palette::kInk.withAlpha(0.5));
  cairo_fill(cr);
  for (double gx = 758; gx <= 778; gx += 4) {
    cairo_move_to(cr, gx, 498);
    cairo_line_to(cr, gx, 502);
  }
  outlinePath(cr, 1, palette::kStone.withAlpha(0.8));
}

// Ivy along the eave beam at the top left, with one strand trailing down the corner.
void paintIvy(cairo_t* cr, Rng& rng) {
  // A three-lobed ivy leaf hanging from (x, y), pointing along `angle`.
  const auto leaf = [&](double x, double y, double size, double angle) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, -size * 0.2, size * 0.1, -size * 0.7, size * 0.05, -size * 0.55,
                   size * 0.45);
    cairo_curve_to(cr, -size * 0.45, size * 0.7, -size * 0.15, size * 0.75, 0, size);
    cairo_curve_to(cr, size * 0.15, size * 0.75, size * 0.45, size * 0.7, size * 0.55,
                   size * 0.45);
    cairo_curve_to(cr, size * 0.7, size * 0.05, size * 0.2, size * 0.1, 0, 0);
    cairo_close_path(cr);
    const Rgba tone = mix(palette::kLeaf, palette::kLeafLight, rng.range(0.0, 0.55));
    fillVertical(cr, 0, size, tone.lighter(0.2), tone.darker(0.15));
    outlinePath(cr, 1, mix(tone, palette::kInk, 0.55));
    cairo_move_to(cr, 0, 1);
    cairo_line_to(cr, 0, size * 0.75);
    outlinePath(cr, 0.7, palette::kLeafLight.lighter(0.4).withAlpha(0.6));
    cairo_restore(cr);
  };
  const Rgba vine = palette::kMoss.darker(0.25);
  // Along the beam.
  cairo_move_to(cr, kInteriorLeft, 30);
  cairo_curve_to(cr, 250, 42, 285, 24, 340, 36);
  outlinePath(cr, 1.8, vine);
  for (double x = kInteriorLeft + 6; x < 338; x += rng.range(11, 16)) {
    leaf(x, 33 + rng.range(-3, 3), rng.range(11, 15), rng.range(-0.9, 0.9));
  }
  // Down the corner beside the panel.
  cairo_move_to(cr, 229, 36);
  cairo_curve_to(cr, 236, 70, 224, 110, 231, 150);
  outlinePath(cr, 1.6, vine);
  int side = 0;
  for (double y = 44; y < 150; y += rng.range(11, 15), ++side) {
    const double x = 230 + 3 * std::sin(y * 0.07);
    leaf(x, y, rng.range(10, 13), side % 2 == 0 ? 0.7 : -0.7);
  }
}

// A thermometer on a little board, on the glass right of the shelves.
void paintThermometer(cairo_t* cr) {
  softShadow(cr, 764, 170, 26, 120, 5, 3, 4, 3, 0.4);
  roundedRect(cr, 764, 170, 26, 120, 5);
  fillLit(cr, palette::kCream, 170, 290, 1.3);
  nail(cr, 777, 176, 1.5);
  nail(cr, 777, 284, 1.5);
  roundedRect(cr, 773, 186, 8, 88, 4);
  fillLit(cr, palette::kGlassLight, 186, 274, 1);
  ellipse(cr, 777, 272, 6.5, 6.5);
  fillLit(cr, palette::kBerry, 265, 279, 1.1);
  roundedRect(cr, 775, 216, 4, 56, 2);
  setColour(cr, palette::kBerry);
  cairo_fill(cr);
  for (int i = 0; i < 9; ++i) {
    cairo_move_to(cr, 767, 192 + i * 9);
    cairo_line_to(cr, i % 2 == 0 ? 772 : 770, 192 + i * 9);
  }
  outlinePath(cr, 1, palette::kInk.withAlpha(0.6));
}

// Spare pots and a sack of soil kept under the bottom shelf.
void paintUnderShelf(cairo_t* cr, Rng& rng) {
  // A stack of empty terracotta pots nested in each other.
  const double px = 334;
  softShadow(cr, px - 20, 470, 44, 36, 4, 3, 2, 3, 0.35);
  cairo_move_to(cr, px - 19, 478);
  cairo_line_to(cr, px + 19, 478);
  cairo_line_to(cr, px + 14, 506);
  cairo_line_to(cr, px - 14, 506);
  cairo_close_path(cr);
  fillLit(cr, palette::kClay, 478, 506, 1.2);
  for (int i = 0; i < 4; ++i) {
    const double ry = 474 - i * 5;
    roundedRect(cr, px - 22, ry, 44, 7, 2);
    fillLit(cr, mix(palette::kClayLight, palette::kClay, i * 0.25), ry, ry + 7, 1.1);
  }
  // A tipped soil sack with a little spill.
  cairo_move_to(cr, 616, 506);
  cairo_curve_to(cr, 606, 492, 612, 474, 626, 470);
  cairo_line_to(cr, 672, 468);
  cairo_curve_to(cr, 690, 474, 694, 492, 684, 506);
  cairo_close_path(cr);
  fillLit(cr, mix(palette::kCreamDark, palette::kWood, 0.35), 468, 506, 1.5);
  cairo_move_to(cr, 626, 470);
  cairo_curve_to(cr, 624, 478, 628, 484, 624, 492);
  outlinePath(cr, 1.4, palette::kWoodDark.withAlpha(0.5));
  roundedRect(cr, 638, 476, 30, 18, 3);
  setColour(cr, palette::kLeaf.withAlpha(0.8));
  cairo_fill(cr);
  leafPath(cr, 653, 490, 12, 7, -M_PI / 2);
  setColour(cr, palette::kLeafLight);
  cairo_fill(cr);
  ellipse(cr, 604, 503, 12, 3);
  setColour(cr, palette::kSoil);
  cairo_fill(cr);
  speckle(cr, 594, 498, 20, 6, palette::kSoilLight, 8, 1.2, rng);
}

// The selected plant's readouts: light text on slates, dark captions on paper tags.
void paintStatusPanel(cairo_t* cr, Rng& rng) {
  slate(cr, 5, 251, 198, 28, rng);  // species name at (118, 254)
  // Water meter well at (13, 292) and health meter well at (200, 292).
  recess(cr, 9, 287, 38, 174, 6, slateTone().lighter(0.12), slateTone(), 0.6);
  recess(cr, 196, 287, 13, 174, 4, slateTone().lighter(0.12), slateTone(), 0.6);
  for (int i = 1; i < 10; ++i) {
    const double ty = 291 + 166.0 * i / 10;
    cairo_move_to(cr, 40, ty);
    cairo_line_to(cr, 46, ty);
    outlinePath(cr, 1, palette::kCream.withAlpha(i == 5 ? 0.55 : 0.28));
  }
  // Seed area (47, 293) 47 x 37 and pollen area (130, 287) 57 x 37, dark soil insets.
  const Rgba soil = mix(palette::kSoil, slateTone(), 0.5);
  recess(cr, 48, 290, 49, 42, 6, soil.lighter(0.1), soil.darker(0.05), 0.6);
  recess(cr, 128, 285, 61, 42, 6, soil.lighter(0.1), soil.darker(0.05), 0.6);
  speckle(cr, 52, 296, 40, 32, palette::kSoilLight.withAlpha(0.5), 18, 1.1, rng);
  speckle(cr, 132, 290, 54, 32, palette::kHoney.withAlpha(0.35), 14, 0.9, rng);
  // Captions "Seeds" at (71, 345) and "Pollen" at (159, 345).
  paperTag(cr, 46, 342, 52, 25, false);
  paperTag(cr, 130, 342, 58, 25, false);
  // The asking price at (143, 378), beside the Price button at (31, 369).
  slate(cr, 121, 370, 84, 31, rng);
  // Status word and age at y 466, growth line at (50, 500).
  slate(cr, 5, 461, 198, 66, rng);
}

void paintGreenhouse(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  Rng rng(canvas.spec().name);
  paintOutside(cr, rng);
  paintGlassHouse(cr, rng);
  paintKneeWall(cr, rng);
  paintUprights(cr);
  for (int shelf = 0; shelf < 3; ++shelf) {
    paintBrackets(cr, potBottom(shelf));
    paintShelf(cr, potBottom(shelf), rng);
  }
  paintFaucet(cr);
  paintUnderShelf(cr, rng);
  paintThermometer(cr);
  paintIvy(cr, rng);
  // Warm sunlight pooling at the top left of the room.
  softGlow(cr, 260, 40, 260, palette::kHoney.lighter(0.6).withAlpha(0.16));

  console(cr, kPanelRight, rng);
  leftPanelBase(cr, rng);
  trayPanel(cr, rng);
  paintStatusPanel(cr, rng);
  cashBox(cr, rng);
  trashNook(cr, rng);
}

const RegisterPainters kRegistered{
    {{"main_bg.png", 800, 600, Layout::single()}, paintGreenhouse},
};

}  // namespace
}  // namespace greenmoot::artgen
