// The nursery's ground: a sunny gravel yard with lawn beds, a flagstone ring for the magic
// plants around the grassy knoll, the lane outside the fence and a glimpse into the shop
// stall where the clerk stands. Everything that stands on it is its own picture.
#include <array>
#include <cmath>
#include <utility>

#include <initializer_list>

#include "ArtKit.h"
#include "NurseryKit.h"
#include "Registry.h"

namespace greenmoot::artgen {
namespace {

using namespace nursery;

using Point = std::pair<double, double>;

// A closed smooth outline through the points (Catmull-Rom turned into Bezier curves).
void smoothBlob(cairo_t* cr, std::initializer_list<Point> list) {
  const std::vector<Point> p(list);
  const std::size_t n = p.size();
  cairo_new_path(cr);
  cairo_move_to(cr, p[0].first, p[0].second);
  for (std::size_t i = 0; i < n; ++i) {
    const Point& a = p[(i + n - 1) % n];
    const Point& b = p[i];
    const Point& c = p[(i + 1) % n];
    const Point& d = p[(i + 2) % n];
    cairo_curve_to(cr, b.first + (c.first - a.first) / 6, b.second + (c.second - a.second) / 6,
                   c.first - (d.first - b.first) / 6, c.second - (d.second - b.second) / 6, c.first,
                   c.second);
  }
  cairo_close_path(cr);
}

// Short blades of grass over the clip, lighter towards the top.
void grassTexture(cairo_t* cr, double x, double y, double w, double h, const Rgba& base, Rng& rng,
                  double density = 0.09) {
  const int count = static_cast<int>(w * h * density);
  cairo_set_line_width(cr, 1);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < count; ++i) {
    const double bx = x + rng.range(0, w);
    const double by = y + rng.range(0, h);
    const double t = rng.uniform();
    setColour(cr, (t < 0.4    ? base.lighter(0.22)
                   : t < 0.75 ? base.darker(0.18)
                              : base.lighter(0.4))
                      .withAlpha(rng.range(0.35, 0.75)));
    cairo_move_to(cr, bx, by);
    cairo_line_to(cr, bx + rng.range(-1.5, 1.5), by - rng.range(2, 4.5));
    cairo_stroke(cr);
  }
}

// A lawn bed: grass with a darker rim where it meets the gravel, and a scatter of daisies.
void lawnBed(cairo_t* cr, std::initializer_list<Point> outline, Rng& rng, int flowers = 10) {
  double x0 = 800;
  double y0 = 600;
  double x1 = 0;
  double y1 = 0;
  for (const Point& p : outline) {
    x0 = std::min(x0, p.first);
    y0 = std::min(y0, p.second);
    x1 = std::max(x1, p.first);
    y1 = std::max(y1, p.second);
  }
  // A soft step down from the gravel: a shadowed edge to the right and below.
  cairo_save(cr);
  cairo_translate(cr, 1.5, 2);
  smoothBlob(cr, outline);
  setColour(cr, palette::kInk.withAlpha(0.18));
  cairo_fill(cr);
  cairo_restore(cr);
  smoothBlob(cr, outline);
  fillDown(cr, y0, y1, lawn().lighter(0.12), lawn().darker(0.06));
  cairo_save(cr);
  smoothBlob(cr, outline);
  cairo_clip(cr);
  // Mown stripes, very faint.
  for (double sx = x0 - 200; sx < x1 + 40; sx += 44) {
    cairo_move_to(cr, sx, y1);
    cairo_line_to(cr, sx + 22, y1);
    cairo_line_to(cr, sx + 22 + (y1 - y0) * 0.5, y0);
    cairo_line_to(cr, sx + (y1 - y0) * 0.5, y0);
    cairo_close_path(cr);
    setColour(cr, palette::kWhite.withAlpha(0.04));
    cairo_fill(cr);
  }
  grassTexture(cr, x0, y0, x1 - x0, y1 - y0, lawn(), rng);
  for (int i = 0; i < flowers; ++i) {
    const double fx = rng.range(x0, x1);
    const double fy = rng.range(y0, y1);
    blossom(cr, fx, fy, rng.range(1.3, 2.0),
            (i % 3 == 0 ? palette::kHoney : palette::kWhite).withAlpha(0.9));
  }
  cairo_restore(cr);
  smoothBlob(cr, outline);
  outlinePath(cr, 1.4, lawn().darker(0.45).withAlpha(0.7));
}

// The base of the yard: warm gravel with soft patches and pebbles.
void paintGravel(cairo_t* cr, Rng& rng) {
  cairo_rectangle(cr, 0, 0, 800, 600);
  fillVertical(cr, 0, 600, gravel().lighter(0.12), gravel().darker(0.04));
  cairo_new_path(cr);
  for (int i = 0; i < 70; ++i) {
    const double x = rng.range(0, 800);
    const double y = rng.range(0, 600);
    const double r = rng.range(25, 70);
    const Rgba tone = rng.uniform() < 0.5 ? gravel().lighter(0.25) : gravel().darker(0.12);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1, 0.55);
    softGlow(cr, 0, 0, r, tone.withAlpha(0.35));
    cairo_restore(cr);
  }
  speckle(cr, 0, 0, 800, 600, gravel().darker(0.35).withAlpha(0.55), 9000, 1.1, rng);
  speckle(cr, 0, 0, 800, 600, gravel().lighter(0.5).withAlpha(0.7), 6000, 1.0, rng);
  speckle(cr, 0, 0, 800, 600, palette::kClayLight.withAlpha(0.25), 1200, 1.2, rng);
  // Bigger pebbles, each with a lit top and a shadow.
  for (int i = 0; i < 700; ++i) {
    const double x = rng.range(0, 800);
    const double y = rng.range(0, 600);
    const double r = rng.range(1.2, 2.4);
    ellipse(cr, x + 0.6, y + 0.8, r, r * 0.7);
    setColour(cr, palette::kInk.withAlpha(0.22));
    cairo_fill(cr);
    ellipse(cr, x, y, r, r * 0.7);
    setColour(cr, mix(palette::kStone, palette::kCream, rng.range(0, 0.8)));
    cairo_fill(cr);
  }
}

// Beyond the fence: a hedge and meadow along the top and the lane visitors arrive by.
void paintOutside(cairo_t* cr, Rng& rng) {
  // Meadow.
  cairo_rectangle(cr, 180, 0, 620, 60);
  fillVertical(cr, 0, 60, lawn().darker(0.05), lawn().lighter(0.05));
  cairo_new_path(cr);
  grassTexture(cr, 180, 0, 620, 60, lawn(), rng, 0.12);
  // The lane: lighter gravel from the top right corner along the fence to the exit path.
  cairo_move_to(cr, 800, 8);
  cairo_curve_to(cr, 760, 30, 700, 44, 600, 46);
  cairo_line_to(cr, 230, 46);
  cairo_curve_to(cr, 214, 46, 210, 40, 212, 0);
  cairo_line_to(cr, 178, 0);
  cairo_line_to(cr, 178, 120);
  cairo_line_to(cr, 214, 120);
  cairo_line_to(cr, 214, 100);
  cairo_line_to(cr, 800, 100);
  cairo_close_path(cr);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  fillDown(cr, 0, 100, gravel().lighter(0.22), gravel().lighter(0.1));
  speckle(cr, 178, 0, 622, 100, gravel().darker(0.3).withAlpha(0.5), 1600, 1.0, rng);
  speckle(cr, 178, 0, 622, 100, palette::kWhite.withAlpha(0.5), 900, 0.9, rng);
  // Worn wheel ruts along the lane.
  for (const double y : {62.0, 80.0}) {
    cairo_move_to(cr, 214, y);
    cairo_curve_to(cr, 400, y + 2, 600, y - 2, 700, y - 6);
    cairo_curve_to(cr, 750, y - 10, 780, y - 28, 800, y - 44);
    cairo_set_line_width(cr, 5);
    setColour(cr, gravel().darker(0.12).withAlpha(0.35));
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  cairo_move_to(cr, 800, 8);
  cairo_curve_to(cr, 760, 30, 700, 44, 600, 46);
  cairo_line_to(cr, 230, 46);
  cairo_curve_to(cr, 214, 46, 210, 40, 212, 0);
  outlinePath(cr, 1.5, lawn().darker(0.4).withAlpha(0.6));
  // A row of round hedge shrubs along the top edge.
  for (int i = 0; i < 16; ++i) {
    const double x = 190 + i * 40 + rng.range(-6, 6);
    const double y = rng.range(4, 12);
    leafClump(cr, x, y, rng.range(26, 32), rng.range(16, 20), hedge(), rng, 7, 5);
  }
  for (int i = 0; i < 26; ++i) {
    blossom(cr, rng.range(200, 780), rng.range(28, 42), rng.range(1.4, 2.0),
            i % 2 == 0 ? palette::kWhite : palette::kHoney.lighter(0.3));
  }
  // A grass strip along the inside of the fence.
  cairo_save(cr);
  cairo_rectangle(cr, 214, 80, 128, 40);
  cairo_rectangle(cr, 434, 80, 366, 40);
  cairo_clip(cr);
  cairo_move_to(cr, 214, 90);
  cairo_line_to(cr, 800, 90);
  cairo_line_to(cr, 800, 104);
  cairo_curve_to(cr, 700, 108, 500, 102, 214, 106);
  cairo_close_path(cr);
  setColour(cr, lawn());
  cairo_fill(cr);
  grassTexture(cr, 214, 88, 586, 20, lawn(), rng, 0.15);
  cairo_restore(cr);
}

// Seen through the clerk's stall: the shop's back wall, a shelf of little pots and seed
// packets. The greenhouse picture frames it; the clerk stands in front of it.
void paintStallInside(cairo_t* cr, Rng& rng) {
  cairo_rectangle(cr, 96, 96, 104, 72);
  cairo_save(cr);
  cairo_clip(cr);
  woodPlanks(cr, 96, 96, 104, 72, 9, false, rng);
  cairo_rectangle(cr, 96, 96, 104, 72);
  setColour(cr, palette::kInk.withAlpha(0.35));
  cairo_fill(cr);
  // Light falling in from the open front.
  cairo_rectangle(cr, 96, 96, 104, 72);
  fillDown(cr, 96, 168, palette::kInk.withAlpha(0.35), palette::kHoney.withAlpha(0.12));
  // The back shelf with pots and a watering can.
  box(cr, 100, 140, 110, 4, 1, palette::kWoodDark, 1.0);
  for (int i = 0; i < 6; ++i) {
    const double x = 106 + i * 17;
    cairo_move_to(cr, x - 5, 128);
    cairo_line_to(cr, x + 5, 128);
    cairo_line_to(cr, x + 4, 140);
    cairo_line_to(cr, x - 4, 140);
    cairo_close_path(cr);
    lit(cr, (i % 3 == 1 ? palette::kGlassDeep : palette::kClay).darker(0.25), 128, 140, 0.8);
    leafClump(cr, x, 124, 6, 5, palette::kLeaf.darker(0.2), rng, 3, 3);
  }
  for (int i = 0; i < 5; ++i) {
    roundedRect(cr, 104 + i * 20, 108, 12, 15, 1);
    lit(cr, (i % 2 == 0 ? palette::kCreamDark : palette::kClayLight).darker(0.3), 108, 123, 0.7);
  }
  // The counter top the cash registers stand on (its front is in the greenhouse picture).
  cairo_rectangle(cr, 96, 149, 104, 14);
  cairo_clip(cr);
  woodPlanks(cr, 96, 149, 104, 14, 4.7, true, rng);
  cairo_rectangle(cr, 96, 149, 104, 14);
  fillDown(cr, 149, 163, palette::kInk.withAlpha(0.2), palette::kWhite.withAlpha(0.15));
  cairo_move_to(cr, 96, 149.5);
  cairo_line_to(cr, 200, 149.5);
  outlinePath(cr, 1, palette::kInk.withAlpha(0.5));
  cairo_restore(cr);
}

// The flagstone ring around the knoll, where the six magic plants are shown.
void paintMagicRing(cairo_t* cr, Rng& rng) {
  const double cx = 400;
  const double cy = 298;
  const Rgba stone = sandstone().lighter(0.15);
  ellipse(cr, cx + 2, cy + 3, 156, 90);
  setColour(cr, palette::kInk.withAlpha(0.15));
  cairo_fill(cr);
  ellipse(cr, cx, cy, 156, 90);
  fillDown(cr, cy - 90, cy + 90, stone.lighter(0.15), stone.darker(0.05));
  cairo_save(cr);
  ellipse(cr, cx, cy, 156, 90);
  cairo_clip(cr);
  // Flagstones: rings of slabs split by mortar lines.
  setColour(cr, stone.darker(0.32).withAlpha(0.7));
  cairo_set_line_width(cr, 1.2);
  for (const double k : {0.42, 0.71}) {
    ellipse(cr, cx, cy, 156 * k, 90 * k);
    cairo_stroke(cr);
  }
  for (int ring = 0; ring < 3; ++ring) {
    const int slabs = 7 + ring * 5;
    const double inner = ring == 0 ? 0.2 : ring == 1 ? 0.42 : 0.71;
    const double outer = ring == 0 ? 0.42 : ring == 1 ? 0.71 : 1.0;
    for (int s = 0; s < slabs; ++s) {
      const double a = (s + ring * 0.37) * 2 * kPi / slabs + rng.range(-0.06, 0.06);
      cairo_move_to(cr, cx + std::cos(a) * 156 * inner, cy + std::sin(a) * 90 * inner);
      cairo_line_to(cr, cx + std::cos(a) * 156 * outer, cy + std::sin(a) * 90 * outer);
      cairo_stroke(cr);
    }
  }
  stoneTexture(cr, cx - 156, cy - 90, 312, 180, stone, rng, 900);
  // Moss in the joints.
  speckle(cr, cx - 156, cy - 90, 312, 180, palette::kMoss.withAlpha(0.35), 260, 1.4, rng);
  cairo_restore(cr);
  ellipse(cr, cx, cy, 156, 90);
  outlinePath(cr, 1.6, stone.darker(0.45));
  // The lawn at the heart of the ring, under the knoll or the fountain.
  ellipse(cr, 392, 286, 100, 50);
  fillDown(cr, 236, 336, lawn().lighter(0.1), lawn().darker(0.05));
  cairo_save(cr);
  ellipse(cr, 392, 286, 100, 50);
  cairo_clip(cr);
  grassTexture(cr, 292, 236, 200, 100, lawn(), rng, 0.12);
  cairo_restore(cr);
  ellipse(cr, 392, 286, 100, 50);
  outlinePath(cr, 1.4, lawn().darker(0.4));
  // Round plinth stones the golden pots stand on.
  for (const auto& [x, y] : kStandPoints) {
    const double fy = y + 25;
    ellipse(cr, x + 1.5, fy + 2.5, 21, 8.5);
    setColour(cr, palette::kInk.withAlpha(0.25));
    cairo_fill(cr);
    ellipse(cr, x, fy + 1.5, 21, 8.5);
    setColour(cr, stone.darker(0.3));
    cairo_fill(cr);
    ellipse(cr, x, fy, 21, 8);
    fillVertical(cr, fy - 8, fy + 8, stone.lighter(0.4), stone);
    items::inkLine(cr, stone, 1.1);
    ellipse(cr, x, fy, 15, 5.5);
    outlinePath(cr, 0.8, palette::kHoney.darker(0.2).withAlpha(0.6));
  }
}

void paintGround(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  Rng rng("Nursery_BG.jpg");
  paintGravel(cr, rng);
  paintOutside(cr, rng);
  // Under the greenhouse (it covers this) a plain dark strip, in case a pane is clear.
  cairo_rectangle(cr, 0, 0, 180, 100);
  setColour(cr, lawn().darker(0.3));
  cairo_fill(cr);
  paintStallInside(cr, rng);
  // Lawn beds where nobody walks.
  lawnBed(cr,
          {{-10, 96},
           {70, 104},
           {96, 170},
           {98, 222},
           {134, 248},
           {138, 330},
           {118, 366},
           {94, 388},
           {98, 460},
           {124, 540},
           {-10, 540}},
          rng, 18);
  lawnBed(cr,
          {{810, 112},
           {760, 122},
           {744, 180},
           {752, 236},
           {704, 236},
           {654, 250},
           {646, 300},
           {652, 352},
           {700, 366},
           {744, 380},
           {752, 430},
           {700, 440},
           {648, 452},
           {630, 500},
           {640, 540},
           {810, 540}},
          rng, 22);
  lawnBed(cr, {{292, 492}, {330, 470}, {400, 462}, {468, 470}, {484, 500}, {470, 540}, {300, 540}},
          rng, 8);
  paintMagicRing(cr, rng);
  // Tufts and flowers along the bed edges, where the mower does not reach.
  for (int i = 0; i < 40; ++i) {
    const double y = rng.range(110, 520);
    grassTuft(cr, rng.range(84, 100), y, rng.range(4, 7));
  }
  // Clumps of wild flowers in the beds, clear of the tables and ornaments.
  const std::array<Rgba, 4> petals = {palette::kWhite, palette::kHoney.lighter(0.2),
                                      palette::kBerry.lighter(0.35), palette::kPlumLight};
  for (const auto& [x, y] : {std::pair{24.0, 140.0},
                             {52.0, 196.0},
                             {18.0, 400.0},
                             {58.0, 452.0},
                             {30.0, 496.0},
                             {772.0, 150.0},
                             {776.0, 292.0},
                             {700, 386.0},
                             {770.0, 432.0},
                             {640.0, 516.0},
                             {300.0, 514.0}}) {
    for (int i = 0; i < 9; ++i) {
      grassTuft(cr, x + rng.range(-9, 9), y + rng.range(-4, 5), rng.range(4, 6));
    }
    for (int i = 0; i < 7; ++i) {
      blossom(cr, x + rng.range(-9, 9), y + rng.range(-7, 3), rng.range(1.8, 2.5),
              petals[static_cast<std::size_t>((static_cast<int>(x) / 7 + i / 4) % 4)]);
    }
  }
  // Sunlight from the top left, a little warmer there and softer towards the corner.
  cairo_rectangle(cr, 0, 0, 800, 600);
  cairo_pattern_t* sun = cairo_pattern_create_radial(120, 0, 60, 200, 80, 900);
  cairo_pattern_add_color_stop_rgba(sun, 0, 1.0, 0.96, 0.8, 0.22);
  cairo_pattern_add_color_stop_rgba(sun, 0.6, 1.0, 0.96, 0.8, 0.0);
  cairo_pattern_add_color_stop_rgba(sun, 1, 0.25, 0.15, 0.1, 0.18);
  cairo_set_source(cr, sun);
  cairo_fill(cr);
  cairo_pattern_destroy(sun);
}

// The grassy knoll in the middle of the flagstone ring (shown until a fountain is bought).
void paintKnoll(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  Rng rng("GrassKnoll.png");
  const double cx = 74;
  const double cy = 44;
  groundShadow(cr, cx + 6, cy + 12, 76, 30, 0.3);
  const auto mound = [&] {
    cairo_move_to(cr, cx - 70, cy + 16);
    cairo_curve_to(cr, cx - 72, cy - 6, cx - 40, cy - 30, cx + 2, cy - 30);
    cairo_curve_to(cr, cx + 44, cy - 30, cx + 72, cy - 8, cx + 70, cy + 14);
    cairo_curve_to(cr, cx + 60, cy + 30, cx - 60, cy + 32, cx - 70, cy + 16);
    cairo_close_path(cr);
  };
  mound();
  const Rgba grass = mix(lawn(), palette::kLeafLight, 0.4);
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - 26, cy - 20, 2, cx + 4, cy + 2, 74);
  const Rgba hi = grass.lighter(0.45);
  const Rgba lo = lawn().darker(0.4);
  cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(p, 0.35, grass.r, grass.g, grass.b);
  cairo_pattern_add_color_stop_rgb(p, 0.8, lawn().r, lawn().g, lawn().b);
  cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  items::inkLine(cr, lawn(), 1.6);
  cairo_save(cr);
  mound();
  cairo_clip(cr);
  // Blades in the local shade, so the texture keeps the mound's light and shadow.
  cairo_set_line_width(cr, 1);
  for (int i = 0; i < 900; ++i) {
    const double x = rng.range(0, 150);
    const double y = rng.range(10, 80);
    const double light = std::hypot((x - (cx - 26)) / 90, (y - (cy - 20)) / 45);
    const Rgba tone = mix(hi, lo, std::min(1.0, light)).lighter(rng.range(-0.1, 0.15));
    setColour(cr, tone.withAlpha(0.7));
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + rng.range(-1.2, 1.2), y - rng.range(2, 3.5));
    cairo_stroke(cr);
  }
  // Contour strokes following the curve of the slope.
  for (int k = 1; k <= 3; ++k) {
    const double r = 0.45 + k * 0.15;
    cairo_save(cr);
    cairo_translate(cr, cx + 4, cy + 18);
    cairo_scale(cr, 70 * r, 44 * r);
    cairo_arc(cr, 0, 0, 1, kPi * 1.05, kPi * 1.95);
    cairo_restore(cr);
    outlinePath(cr, 1.2, lawn().darker(0.3).withAlpha(0.18));
  }
  // A few stones half sunk in the grass and a ring of wild flowers.
  for (const std::array<double, 3>& s :
       {std::array<double, 3>{cx + 30, cy + 10, 7}, std::array<double, 3>{cx - 38, cy + 4, 5},
        std::array<double, 3>{cx + 44, cy - 6, 4}}) {
    ellipse(cr, s[0], s[1], s[2], s[2] * 0.6);
    fillBall(cr, s[0], s[1], s[2], palette::kStone);
    items::inkLine(cr, palette::kStone, 0.8);
  }
  for (int i = 0; i < 22; ++i) {
    const double a = rng.range(0, 2 * kPi);
    const double d = rng.range(0.3, 0.85);
    const std::array<Rgba, 4> petals = {palette::kWhite, palette::kHoney.lighter(0.2),
                                        palette::kBerry.lighter(0.35), palette::kSky};
    blossom(cr, cx + std::cos(a) * 62 * d, cy - 2 + std::sin(a) * 24 * d, rng.range(1.5, 2.3),
            petals[static_cast<std::size_t>(i % 4)]);
  }
  cairo_restore(cr);
  for (int i = 0; i < 18; ++i) {
    const double t = i / 17.0;
    const double x = cx - 66 + t * 132;
    grassTuft(cr, x, cy + 18 + std::sin(t * kPi) * 10 + rng.range(-2, 2), rng.range(4, 7));
  }
  for (int i = 0; i < 9; ++i) {  // tufts standing up along the crest
    const double t = (i + 0.5) / 9;
    const double x = cx - 60 + t * 120;
    const double y = cy - 28 * std::sin(t * kPi) + 2;
    grassTuft(cr, x, y + rng.range(0, 2), rng.range(4, 6), grass.lighter(0.1));
  }
}

const RegisterPainters kRegistered{
    {{"Nursery_BG.jpg", 800, 600, Layout::single()}, paintGround},
    {{"GrassKnoll.png", 150, 80, Layout::grid(1, 1)}, paintKnoll},
};

}  // namespace
}  // namespace greenmoot::artgen
