// The nursery fountain: a stone basin with a middle bowl and a small top cup, in the
// colours of its shop icon. The nursery plays the cascade, the falling drops and eleven foam
// rings over it, so the tiers sit exactly under those points (see NurseryKit.h). The one
// painting is cut in two at the basin's water line: everything above in fountain1.png
// (front layer, hides visitors walking behind it) and the basin's front below in
// fountainBGOverlay.png (back layer, visitors in front of it cover it).
#include <cmath>

#include "ArtKit.h"
#include "NurseryKit.h"
#include "Registry.h"

namespace greenmoot::artgen {
namespace {

using namespace nursery;

constexpr int kWidth = 212;
constexpr int kHeight = 152;
constexpr double kAxis = kFountainAxis - kFountainX;
constexpr double kBasin = kBasinY - kFountainY;
constexpr double kBowl = kBowlY - kFountainY;
constexpr double kCup = kCupY - kFountainY;
constexpr double kCut = kBasin - 2;  // rows above go to the front picture
constexpr double kRimX = 88;
constexpr double kRimY = 30;
constexpr double kWaterX = 76;
constexpr double kWaterY = 24;
constexpr double kWall = 15;

Rgba stoneTone() { return palette::kStone.lighter(0.12); }
Rgba waterTone() { return palette::kSkyDeep; }

void water(cairo_t* cr, double cx, double cy, double rx, double ry) {
  ellipse(cr, cx, cy, rx, ry);
  fillVertical(cr, cy - ry, cy + ry, waterTone().darker(0.2), waterTone().lighter(0.35));
  cairo_new_path(cr);
  // The sky mirrored in it, and light on the near edge.
  cairo_save(cr);
  ellipse(cr, cx, cy, rx, ry);
  cairo_clip(cr);
  ellipse(cr, cx - rx * 0.35, cy - ry * 0.25, rx * 0.35, ry * 0.25);
  setColour(cr, palette::kWhite.withAlpha(0.25));
  cairo_fill(cr);
  cairo_restore(cr);
}

// A round stone basin or bowl rim: outer ring lit from the top left.
void rim(cairo_t* cr, double cx, double cy, double rx, double ry, double band, Rng& rng) {
  const Rgba stone = stoneTone();
  ellipse(cr, cx, cy, rx, ry);
  ellipse(cr, cx, cy + band * 0.15, rx - band, ry - band * ry / rx);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_pattern_t* p = cairo_pattern_create_linear(cx - rx, cy - ry, cx + rx * 0.6, cy + ry);
  const Rgba hi = stone.lighter(0.4);
  const Rgba lo = stone.darker(0.12);
  cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_new_path(cr);
  stoneTexture(cr, cx - rx, cy - ry, 2 * rx, 2 * ry, stone, rng, static_cast<int>(rx));
  ellipse(cr, cx, cy, rx, ry);
  items::inkLine(cr, stone, 1.2);
  ellipse(cr, cx, cy + band * 0.15, rx - band, ry - band * ry / rx);
  outlinePath(cr, 0.9, stone.darker(0.35));
}

// The outside of a round wall between the rim at `top` and its foot `height` lower.
void roundWall(cairo_t* cr, double cx, double top, double rx, double ry, double height,
               bool blocks) {
  const Rgba stone = stoneTone();
  cairo_move_to(cr, cx - rx, top);
  cairo_line_to(cr, cx - rx, top + height);
  cairo_save(cr);
  cairo_translate(cr, cx, top + height);
  cairo_scale(cr, rx, ry);
  cairo_arc_negative(cr, 0, 0, 1, kPi, 0);
  cairo_restore(cr);
  cairo_line_to(cr, cx + rx, top);
  cairo_close_path(cr);
  items::fillCylinder(cr, cx - rx, cx + rx, stone, 0.25, 0.35);
  items::inkLine(cr, stone, 1.2);
  if (blocks) {
    for (int i = 1; i < 9; ++i) {
      const double a = kPi * i / 9;
      const double x = cx - std::cos(a) * rx;
      const double y = top + std::sin(a) * ry;
      cairo_move_to(cr, x, y + 1);
      cairo_line_to(cr, x, y + height - 1);
    }
    outlinePath(cr, 0.8, stone.darker(0.3).withAlpha(0.6));
  }
}

// A bowl: its underside curving in to a stem, then its rim and water.
void bowl(cairo_t* cr, double cy, double rx, double ry, double depth, Rng& rng) {
  const Rgba stone = stoneTone();
  cairo_move_to(cr, kAxis - rx, cy);
  cairo_curve_to(cr, kAxis - rx * 0.9, cy + depth * 0.8, kAxis - rx * 0.3, cy + depth, kAxis - 4,
                 cy + depth);
  cairo_line_to(cr, kAxis + 4, cy + depth);
  cairo_curve_to(cr, kAxis + rx * 0.3, cy + depth, kAxis + rx * 0.9, cy + depth * 0.8, kAxis + rx,
                 cy);
  cairo_close_path(cr);
  items::fillCylinder(cr, kAxis - rx, kAxis + rx, stone, 0.3, 0.35);
  items::inkLine(cr, stone, 1.1);
  for (int i = 1; i < 6; ++i) {  // carved petals on the underside
    const double x = kAxis - rx * 0.8 + i * rx * 1.6 / 6;
    cairo_move_to(cr, x, cy + 2);
    cairo_curve_to(cr, x, cy + depth * 0.5, (x + kAxis) / 2, cy + depth * 0.9, kAxis,
                   cy + depth - 1);
  }
  outlinePath(cr, 0.7, stone.darker(0.3).withAlpha(0.6));
  rim(cr, kAxis, cy, rx, ry, 4, rng);
  water(cr, kAxis, cy + 0.6, rx - 4.5, ry - 2.2);
}

void stem(cairo_t* cr, double top, double bottom, double wTop, double wBottom) {
  const Rgba stone = stoneTone();
  cairo_move_to(cr, kAxis - wBottom, bottom);
  cairo_curve_to(cr, kAxis - wBottom * 0.6, bottom - 4, kAxis - wTop, bottom - 8, kAxis - wTop,
                 (top + bottom) / 2);
  cairo_line_to(cr, kAxis - wTop * 1.2, top);
  cairo_line_to(cr, kAxis + wTop * 1.2, top);
  cairo_line_to(cr, kAxis + wTop, (top + bottom) / 2);
  cairo_curve_to(cr, kAxis + wTop, bottom - 8, kAxis + wBottom * 0.6, bottom - 4, kAxis + wBottom,
                 bottom);
  cairo_close_path(cr);
  items::fillCylinder(cr, kAxis - wBottom, kAxis + wBottom, stone, 0.35, 0.35);
  items::inkLine(cr, stone, 1.0);
}

// Sheets of water falling from the middle bowl's front lip into the basin.
void curtains(cairo_t* cr) {
  for (int i = 0; i < 7; ++i) {
    const double a = kPi * (0.12 + i * 0.76 / 6);
    const double x0 = kAxis - std::cos(a) * 30;
    const double y0 = kBowl + std::sin(a) * 7 + 1;
    const double x1 = kAxis - std::cos(a) * 44;
    const double y1 = kBasin + std::sin(a) * 12 - 2;
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, x0 - std::cos(a) * 8, y0 + 2, x1, y1 - 22, x1, y1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 3.2);
    setColour(cr, waterTone().lighter(0.45).withAlpha(0.55));
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 1.0);
    setColour(cr, palette::kWhite.withAlpha(0.8));
    cairo_stroke(cr);
  }
}

void paintFountain(cairo_t* cr) {
  Rng rng("fountain");
  groundShadow(cr, kAxis + 10, kBasin + kRimY + kWall - 2, kRimX + 6, 16, 0.4);
  // Basin: its front wall, rim and water, with the inner wall showing at the back.
  roundWall(cr, kAxis, kBasin, kRimX, kRimY, kWall, true);
  rim(cr, kAxis, kBasin, kRimX, kRimY, 10, rng);
  ellipse(cr, kAxis, kBasin + 1.5, kWaterX + 1, kWaterY + 1);
  fillDown(cr, kBasin - kWaterY, kBasin + kWaterY, stoneTone().darker(0.4),
           stoneTone().darker(0.1));
  cairo_save(cr);
  ellipse(cr, kAxis, kBasin + 1.5, kWaterX + 1, kWaterY + 1);
  cairo_clip(cr);
  water(cr, kAxis, kBasin + 5, kWaterX + 2, kWaterY);
  for (int i = 0; i < 5; ++i) {  // rings where the curtains land
    ellipse(cr, kAxis, kBasin + 5, 20 + i * 11, 6 + i * 3.5);
    outlinePath(cr, 0.8, palette::kWhite.withAlpha(0.35 - i * 0.05));
  }
  cairo_restore(cr);
  // Pedestal standing in the water.
  stem(cr, kBowl + 12, kBasin + 8, 6, 14);
  roundWall(cr, kAxis, kBasin + 3, 15, 4, 4, false);
  curtains(cr);
  bowl(cr, kBowl, 38, 10, 16, rng);
  stem(cr, kCup + 8, kBowl + 1, 3.5, 7);
  bowl(cr, kCup, 18, 5, 9, rng);
  // The spout: a little stone bud bubbling over, its tip under the top foam (y 168).
  cairo_move_to(cr, kAxis - 4, kCup);
  cairo_curve_to(cr, kAxis - 5, kCup - 6, kAxis - 2, kCup - 12, kAxis, kCup - 15);
  cairo_curve_to(cr, kAxis + 2, kCup - 12, kAxis + 5, kCup - 6, kAxis + 4, kCup);
  cairo_close_path(cr);
  items::fillCylinder(cr, kAxis - 5, kAxis + 5, stoneTone(), 0.35, 0.3);
  items::inkLine(cr, stoneTone(), 0.9);
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, kAxis, kCup - 15);
    cairo_curve_to(cr, kAxis + side * 4, kCup - 19, kAxis + side * 10, kCup - 14, kAxis + side * 13,
                   kCup - 1);
    cairo_set_line_width(cr, 1.6);
    setColour(cr, waterTone().lighter(0.5).withAlpha(0.9));
    cairo_stroke(cr);
  }
  // Sparkles on the water.
  for (int i = 0; i < 14; ++i) {
    const double a = rng.range(0, 2 * kPi);
    const double d = rng.range(0.3, 0.95);
    ellipse(cr, kAxis + std::cos(a) * kWaterX * d, kBasin + 4 + std::sin(a) * kWaterY * d, 1.1,
            0.7);
    setColour(cr, palette::kWhite.withAlpha(0.85));
    cairo_fill(cr);
  }
}

void paintFront(Canvas& canvas) {
  cairo_rectangle(canvas.cr(), 0, 0, kWidth, kCut);
  cairo_clip(canvas.cr());
  paintFountain(canvas.cr());
}

void paintBack(Canvas& canvas) {
  cairo_rectangle(canvas.cr(), 0, kCut, kWidth, kHeight - kCut);
  cairo_clip(canvas.cr());
  paintFountain(canvas.cr());
}

const RegisterPainters kRegistered{
    {{"fountain1.png", kWidth, kHeight, Layout::grid(1, 1)}, paintFront},
    {{"fountainBGOverlay.png", kWidth, kHeight, Layout::grid(1, 1)}, paintBack},
};

}  // namespace
}  // namespace greenmoot::artgen
