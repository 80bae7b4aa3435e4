// Interface pieces that live in the scenes: the trash bin, the selection ring, the sunbeam,
// the hose on the faucet, the extra seed boxes, the golden pot, the sold sign, the snapshot
// message and the glowing tutorial arrows.
#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <utility>

#include "ArtKit.h"
#include "ControlsKit.h"
#include "Registry.h"

namespace greenmoot::artgen {
namespace {

// ---- Trash bin: frame 0 closed, frame 1 open. The game writes "Trash" in dark red-brown
// centred at (58, 28) of the picture, so the bin wears a cream band there.
constexpr double kBinLeft = 31;
constexpr double kBinRight = 87;
constexpr double kBinCx = (kBinLeft + kBinRight) / 2;
constexpr double kRimY = 23;
constexpr double kBaseY = 80;

void binBodyPath(cairo_t* cr, double inset) {
  const double topHalf = (kBinRight - kBinLeft) / 2 - inset;
  const double bottomHalf = topHalf - 4;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, kBinCx - topHalf, kRimY);
  cairo_line_to(cr, kBinCx - bottomHalf, kBaseY - 2);
  cairo_curve_to(cr, kBinCx - bottomHalf * 0.5, kBaseY + 3.5 - inset, kBinCx + bottomHalf * 0.5,
                 kBaseY + 3.5 - inset, kBinCx + bottomHalf, kBaseY - 2);
  cairo_line_to(cr, kBinCx + topHalf, kRimY);
  cairo_close_path(cr);
}

void paintBin(cairo_t* cr, bool open) {
  const Rgba paint = mix(palette::kLeaf, palette::kMoss, 0.4);
  // Ground shadow.
  ellipse(cr, kBinCx + 3, kBaseY + 1.5, 27, 3.2);
  setColour(cr, palette::kInk.withAlpha(0.35));
  cairo_fill(cr);
  if (open) {
    // The lid stands up behind the bin, tipped back and to the left: we see its inside.
    cairo_save(cr);
    cairo_translate(cr, kBinCx - 5, 14.5);
    cairo_rotate(cr, -0.22);
    ellipse(cr, 0, 0, 27, 10.5);
    fillLit(cr, paint.darker(0.25), -10.5, 10.5, 1.6);
    ellipse(cr, 0, 0.8, 23, 8);
    setColour(cr, paint.darker(0.45));
    cairo_fill(cr);
    ellipse(cr, -4, -3.5, 12, 3);
    setColour(cr, palette::kWhite.withAlpha(0.12));
    cairo_fill(cr);
    // The knob peeking over the top.
    ellipse(cr, 0, -10.8, 5.5, 2.2);
    fillLit(cr, palette::kWoodDark, -13, -8.6, 1.2);
    cairo_restore(cr);
  }
  // Body: painted sheet metal with ribs, lit from the left.
  binBodyPath(cr, 0);
  cairo_pattern_t* body = cairo_pattern_create_linear(kBinLeft, 0, kBinRight, 0);
  cairo_pattern_add_color_stop_rgb(body, 0, paint.lighter(0.1).r, paint.lighter(0.1).g,
                                   paint.lighter(0.1).b);
  cairo_pattern_add_color_stop_rgb(body, 0.3, paint.lighter(0.3).r, paint.lighter(0.3).g,
                                   paint.lighter(0.3).b);
  cairo_pattern_add_color_stop_rgb(body, 0.7, paint.r, paint.g, paint.b);
  cairo_pattern_add_color_stop_rgb(body, 1, paint.darker(0.35).r, paint.darker(0.35).g,
                                   paint.darker(0.35).b);
  cairo_set_source(cr, body);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(body);
  outlinePath(cr, 1.6, mix(paint, palette::kInk, 0.75));
  cairo_save(cr);
  binBodyPath(cr, 0.8);
  cairo_clip(cr);
  for (double x = kBinLeft + 5; x < kBinRight - 3; x += 6.5) {
    const double lean = (x - kBinCx) * 0.07;
    cairo_move_to(cr, x, kRimY + 3);
    cairo_line_to(cr, x - lean, kBaseY);
    outlinePath(cr, 1.2, palette::kInk.withAlpha(0.22));
    cairo_move_to(cr, x + 1.2, kRimY + 3);
    cairo_line_to(cr, x + 1.2 - lean, kBaseY);
    outlinePath(cr, 0.7, palette::kWhite.withAlpha(0.16));
  }
  // The cream band the label is written on, curving with the body.
  const double bandTop = 27;
  const double bandBottom = 49;
  cairo_move_to(cr, kBinLeft - 2, bandTop);
  cairo_curve_to(cr, kBinLeft + 15, bandTop + 3, kBinRight - 15, bandTop + 3, kBinRight + 2,
                 bandTop);
  cairo_line_to(cr, kBinRight + 2, bandBottom);
  cairo_curve_to(cr, kBinRight - 15, bandBottom + 3, kBinLeft + 15, bandBottom + 3, kBinLeft - 2,
                 bandBottom);
  cairo_close_path(cr);
  cairo_pattern_t* band = cairo_pattern_create_linear(kBinLeft, 0, kBinRight, 0);
  const Rgba cream = palette::kCream;
  cairo_pattern_add_color_stop_rgb(band, 0, cream.darker(0.08).r, cream.darker(0.08).g,
                                   cream.darker(0.08).b);
  cairo_pattern_add_color_stop_rgb(band, 0.35, cream.lighter(0.4).r, cream.lighter(0.4).g,
                                   cream.lighter(0.4).b);
  cairo_pattern_add_color_stop_rgb(band, 1, palette::kCreamDark.darker(0.1).r,
                                   palette::kCreamDark.darker(0.1).g,
                                   palette::kCreamDark.darker(0.1).b);
  cairo_set_source(cr, band);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(band);
  outlinePath(cr, 1.0, mix(paint, palette::kInk, 0.6));
  // Dents and a bit of wear near the bottom.
  Rng rng("trashbin");
  speckle(cr, kBinLeft, 55, kBinRight - kBinLeft, 24, palette::kInk.withAlpha(0.15), 18, 1.1, rng);
  cairo_restore(cr);
  // Side handles.
  for (const double side : {-1.0, 1.0}) {
    const double hx = kBinCx + side * 28.5;
    cairo_move_to(cr, hx - side * 1.5, 55);
    cairo_curve_to(cr, hx + side * 3, 55, hx + side * 3, 63, hx - side * 1.5, 63);
    outlinePath(cr, 3.2, palette::kInk);
    cairo_move_to(cr, hx - side * 1.5, 55);
    cairo_curve_to(cr, hx + side * 3, 55, hx + side * 3, 63, hx - side * 1.5, 63);
    outlinePath(cr, 1.6, palette::kStone);
  }
  // Rim.
  ellipse(cr, kBinCx, kRimY, (kBinRight - kBinLeft) / 2 + 1, 4.5);
  fillLit(cr, palette::kStone, kRimY - 4.5, kRimY + 4.5, 1.4);
  if (open) {
    // The dark inside, with a crumpled paper and a dry leaf showing.
    ellipse(cr, kBinCx, kRimY + 0.4, (kBinRight - kBinLeft) / 2 - 2, 3.2);
    setColour(cr, mix(palette::kSoil, palette::kInk, 0.6));
    cairo_fill(cr);
    cairo_save(cr);
    ellipse(cr, kBinCx, kRimY + 0.4, (kBinRight - kBinLeft) / 2 - 2, 3.2);
    cairo_clip(cr);
    ellipse(cr, kBinCx - 9, kRimY + 2.5, 6, 3);
    fillLit(cr, palette::kCreamDark, kRimY - 1, kRimY + 5, 0.8);
    leafPath(cr, kBinCx + 4, kRimY + 3, 12, 5, -0.3);
    fillLit(cr, palette::kWood, kRimY - 2, kRimY + 4, 0.7);
    cairo_restore(cr);
  } else {
    // Domed lid with a wooden knob.
    cairo_move_to(cr, kBinLeft - 2, kRimY + 0.5);
    cairo_curve_to(cr, kBinLeft, kRimY - 10, kBinRight, kRimY - 10, kBinRight + 2, kRimY + 0.5);
    cairo_curve_to(cr, kBinRight - 6, kRimY + 4.5, kBinLeft + 6, kRimY + 4.5, kBinLeft - 2,
                   kRimY + 0.5);
    cairo_close_path(cr);
    cairo_pattern_t* lid = cairo_pattern_create_linear(kBinLeft, kRimY - 10, kBinRight, kRimY + 4);
    cairo_pattern_add_color_stop_rgb(lid, 0, paint.lighter(0.4).r, paint.lighter(0.4).g,
                                     paint.lighter(0.4).b);
    cairo_pattern_add_color_stop_rgb(lid, 1, paint.darker(0.3).r, paint.darker(0.3).g,
                                     paint.darker(0.3).b);
    cairo_set_source(cr, lid);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(lid);
    outlinePath(cr, 1.6, mix(paint, palette::kInk, 0.75));
    ellipse(cr, kBinCx - 8, kRimY - 4.5, 10, 1.8);
    setColour(cr, palette::kWhite.withAlpha(0.35));
    cairo_fill(cr);
    roundedRect(cr, kBinCx - 3, kRimY - 11.5, 6, 5, 2);
    fillLit(cr, palette::kWoodDark, kRimY - 11.5, kRimY - 6.5, 1.2);
    ellipse(cr, kBinCx, kRimY - 11.5, 5.5, 2.2);
    fillLit(cr, palette::kWood, kRimY - 13.7, kRimY - 9.3, 1.2);
  }
}

void paintTrashBin(Canvas& canvas) {
  canvas.eachFrame([&](int frame) { paintBin(canvas.cr(), frame == 1); });
}

// ---- The selection marker: a white ring on the shelf around the selected pot. It is drawn
// before the pot at anchor + (-42, 10), so the pot hides its back; the pot's foot sits at
// (42, 35) of the picture.
void paintFocusRing(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  const double cx = 42;
  const double cy = 35;
  const double rx = 37;
  const double ry = 12.5;
  // A soft pool of light on the board.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, 1, ry / rx);
  cairo_pattern_t* pool = cairo_pattern_create_radial(0, 0, 0, 0, 0, rx);
  cairo_pattern_add_color_stop_rgba(pool, 0, 1, 1, 1, 0.0);
  cairo_pattern_add_color_stop_rgba(pool, 0.6, 1, 1, 0.95, 0.18);
  cairo_pattern_add_color_stop_rgba(pool, 1, 1, 1, 0.95, 0.0);
  cairo_set_source(cr, pool);
  cairo_arc(cr, 0, 0, rx, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(pool);
  cairo_restore(cr);
  // Halo, then the crisp ring.
  cairo_surface_t* halo =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, canvas.width(), canvas.height());
  cairo_t* hcr = cairo_create(halo);
  ellipse(hcr, cx, cy, rx, ry);
  setColour(hcr, palette::kWhite);
  cairo_set_line_width(hcr, 4.5);
  cairo_stroke(hcr);
  cairo_destroy(hcr);
  blurSurface(halo, 2);
  cairo_set_source_surface(cr, halo, 0, 0);
  cairo_paint_with_alpha(cr, 0.9);
  cairo_surface_destroy(halo);
  ellipse(cr, cx, cy, rx, ry);
  setColour(cr, palette::kWhite);
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  // Little twinkles on the ring.
  for (const auto& [angle, size] :
       {std::pair{2.6, 4.5}, std::pair{0.35, 3.5}, std::pair{1.7, 3.0}}) {
    const double sx = cx + rx * std::cos(angle);
    const double sy = cy + ry * std::sin(angle);
    cairo_move_to(cr, sx - size, sy);
    cairo_line_to(cr, sx + size, sy);
    cairo_move_to(cr, sx, sy - size);
    cairo_line_to(cr, sx, sy + size);
    outlinePath(cr, 1.1, palette::kWhite);
    softGlow(cr, sx, sy, size * 0.9, palette::kWhite.withAlpha(0.8));
  }
}

// ---- The sunbeam: soft parallel shafts falling from the top left, faded at both ends. The
// game places it from x 100-199 and shows it right of x 218, so the shafts lean right.
constexpr int kBeamWidth = 520;
constexpr int kBeamHeight = 560;

void paintLightBeam(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  Rng rng(canvas.spec().name);
  const double angle = std::atan2(1.0, 0.5);  // direction of the light, down and right
  const double dx = std::cos(angle);
  const double dy = std::sin(angle);
  const Rgba light = mix(palette::kHoney, palette::kWhite, 0.7);
  cairo_push_group(cr);
  struct Shaft {
    double start;  // x where it crosses the top edge
    double width;
    double strength;
  };
  const Shaft shafts[] = {{50, 70, 0.30},  {135, 34, 0.38}, {185, 90, 0.22},
                          {275, 26, 0.34}, {318, 60, 0.24}, {395, 30, 0.2}};
  for (const Shaft& shaft : shafts) {
    // Perpendicular gradient across the shaft gives it soft edges.
    const double px = -dy;
    const double py = dx;
    const double x0 = shaft.start;
    const double length = kBeamHeight / dy + 40;
    cairo_move_to(cr, x0 + px * shaft.width / 2, py * shaft.width / 2);
    cairo_line_to(cr, x0 + px * shaft.width / 2 + dx * length, py * shaft.width / 2 + dy * length);
    cairo_line_to(cr, x0 - px * shaft.width / 2 + dx * length, -py * shaft.width / 2 + dy * length);
    cairo_line_to(cr, x0 - px * shaft.width / 2, -py * shaft.width / 2);
    cairo_close_path(cr);
    cairo_pattern_t* across =
        cairo_pattern_create_linear(x0 + px * shaft.width / 2, py * shaft.width / 2,
                                    x0 - px * shaft.width / 2, -py * shaft.width / 2);
    const double a = shaft.strength * rng.range(0.9, 1.1);
    cairo_pattern_add_color_stop_rgba(across, 0, light.r, light.g, light.b, 0);
    cairo_pattern_add_color_stop_rgba(across, 0.3, light.r, light.g, light.b, a * 0.8);
    cairo_pattern_add_color_stop_rgba(across, 0.5, light.r, light.g, light.b, a);
    cairo_pattern_add_color_stop_rgba(across, 0.7, light.r, light.g, light.b, a * 0.8);
    cairo_pattern_add_color_stop_rgba(across, 1, light.r, light.g, light.b, 0);
    cairo_set_source(cr, across);
    cairo_fill(cr);
    cairo_pattern_destroy(across);
  }
  cairo_pop_group_to_source(cr);
  // Fade in from the top, strongest a third of the way down, gone at the bottom.
  cairo_pattern_t* fade = cairo_pattern_create_linear(0, 0, 0, kBeamHeight);
  cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 0.15);
  cairo_pattern_add_color_stop_rgba(fade, 0.18, 0, 0, 0, 0.9);
  cairo_pattern_add_color_stop_rgba(fade, 0.4, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(fade, 0.8, 0, 0, 0, 0.35);
  cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0);
  cairo_mask(cr, fade);
  cairo_pattern_destroy(fade);
}

// ---- The garden hose, an overlay of the whole screen: it hangs from the faucet's nozzle
// at (763, 478) and is looped over a hook on the wall to its left.
void hoseStroke(cairo_t* cr, const std::function<void()>& path) {
  const Rgba rubber = mix(palette::kLeaf, palette::kLeafDark, 0.35);
  path();
  outlinePath(cr, 7.2, mix(rubber, palette::kInk, 0.7));
  path();
  outlinePath(cr, 5.0, rubber);
  cairo_save(cr);
  cairo_translate(cr, -0.9, -1.1);
  path();
  outlinePath(cr, 1.4, palette::kLeafLight.withAlpha(0.75));
  cairo_restore(cr);
}

void paintHose(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  const double hookX = 728;
  const double hookY = 469;
  // Shadow of the coil on the wall.
  dropShadow(
      cr, canvas.width(), canvas.height(),
      [&](cairo_t* m) {
        for (int i = 0; i < 3; ++i) {
          ellipse(m, hookX - 1 + i * 1.5, hookY + 16 + i * 1.2, 16 - i * 1.5, 17 - i);
          cairo_set_line_width(m, 6);
          cairo_stroke(m);
        }
      },
      2.5, 3, 2, 0.4);
  // Hook.
  cairo_move_to(cr, hookX - 2, hookY - 4);
  cairo_line_to(cr, hookX - 2, hookY + 1);
  cairo_curve_to(cr, hookX - 2, hookY + 5, hookX + 4, hookY + 5, hookX + 4, hookY + 1);
  outlinePath(cr, 3, palette::kInk);
  cairo_move_to(cr, hookX - 2, hookY - 4);
  cairo_line_to(cr, hookX - 2, hookY + 1);
  cairo_curve_to(cr, hookX - 2, hookY + 5, hookX + 4, hookY + 5, hookX + 4, hookY + 1);
  outlinePath(cr, 1.5, palette::kStone);
  roundedRect(cr, hookX - 5, hookY - 7, 6, 5, 1.5);
  fillLit(cr, palette::kStoneDark, hookY - 7, hookY - 2, 1);
  // The loops hanging from the hook, back ones first.
  for (int i = 2; i >= 0; --i) {
    const double ox = i * 1.5 - 1;
    const double oy = i * 1.2;
    hoseStroke(cr, [&] {
      cairo_move_to(cr, hookX + 1 + ox * 0.3, hookY + 2);
      cairo_curve_to(cr, hookX - 22 + ox, hookY + 4 + oy, hookX - 18 + ox, hookY + 33 + oy,
                     hookX + ox, hookY + 33 + oy);
      cairo_curve_to(cr, hookX + 18 + ox, hookY + 33 + oy, hookX + 22 + ox, hookY + 4 + oy,
                     hookX + 1 + ox * 0.3, hookY + 2);
    });
  }
  // The run from the coil to the nozzle, dipping a little under its own weight.
  hoseStroke(cr, [&] {
    cairo_move_to(cr, hookX + 15, hookY + 25);
    cairo_curve_to(cr, hookX + 24, hookY + 34, hookX + 36, hookY + 30, 763, 484);
  });
  // Brass coupling onto the nozzle.
  roundedRect(cr, 758, 476, 10, 9, 2);
  fillLit(cr, palette::kHoney.darker(0.1), 476, 485, 1.2);
  cairo_move_to(cr, 759, 480.5);
  cairo_line_to(cr, 767, 480.5);
  outlinePath(cr, 0.8, palette::kInk.withAlpha(0.5));
  // The free end with its spray nozzle tucked into the coil.
  hoseStroke(cr, [&] {
    cairo_move_to(cr, hookX - 14, hookY + 23);
    cairo_curve_to(cr, hookX - 17, hookY + 28, hookX - 13, hookY + 33, hookX - 8, hookY + 34);
  });
  cairo_save(cr);
  cairo_translate(cr, hookX - 5, hookY + 34.5);
  cairo_rotate(cr, 0.15);
  roundedRect(cr, -3, -3, 9, 6, 2);
  fillLit(cr, palette::kHoney, -3, 3, 1.1);
  roundedRect(cr, 5, -2.2, 3, 4.4, 1);
  fillLit(cr, palette::kClay, -2.2, 2.2, 1);
  cairo_restore(cr);
}

// ---- Golden pot (the shape of the pots, gilded), anchor at (28, 15).
void paintGoldPot(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  const Rgba gold = palette::kHoney;
  // Body, tapering to the foot.
  const auto bodyPath = [](cairo_t* c) {
    cairo_move_to(c, 8, 14);
    cairo_line_to(c, 48, 14);
    cairo_line_to(c, 42, 56);
    cairo_curve_to(c, 36, 58.5, 20, 58.5, 14, 56);
    cairo_close_path(c);
  };
  dropShadow(
      cr, canvas.width(), canvas.height(),
      [&](cairo_t* m) {
        bodyPath(m);
        cairo_fill(m);
      },
      1.5, 1.5, 2, 0.4);
  bodyPath(cr);
  cairo_pattern_t* shine = cairo_pattern_create_linear(8, 0, 48, 0);
  const Rgba deep = mix(gold, palette::kWoodDark, 0.55);
  cairo_pattern_add_color_stop_rgb(shine, 0, deep.r, deep.g, deep.b);
  cairo_pattern_add_color_stop_rgb(shine, 0.28, 1, 0.95, 0.72);
  cairo_pattern_add_color_stop_rgb(shine, 0.45, gold.r, gold.g, gold.b);
  cairo_pattern_add_color_stop_rgb(shine, 1, deep.darker(0.2).r, deep.darker(0.2).g,
                                   deep.darker(0.2).b);
  cairo_set_source(cr, shine);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(shine);
  outlinePath(cr, 1.4, mix(deep, palette::kInk, 0.6));
  // An embossed leaf on the front.
  leafPath(cr, 22, 42, 16, 8, -0.6);
  setColour(cr, deep.withAlpha(0.5));
  cairo_fill(cr);
  leafPath(cr, 21.4, 41.2, 16, 8, -0.6);
  setColour(cr, palette::kWhite.withAlpha(0.3));
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  // Rim.
  roundedRect(cr, 4, 5, 48, 11, 3);
  cairo_pattern_t* rim = cairo_pattern_create_linear(4, 0, 52, 0);
  cairo_pattern_add_color_stop_rgb(rim, 0, deep.r, deep.g, deep.b);
  cairo_pattern_add_color_stop_rgb(rim, 0.25, 1, 0.97, 0.8);
  cairo_pattern_add_color_stop_rgb(rim, 0.5, gold.r, gold.g, gold.b);
  cairo_pattern_add_color_stop_rgb(rim, 1, deep.r, deep.g, deep.b);
  cairo_set_source(cr, rim);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(rim);
  outlinePath(cr, 1.4, mix(deep, palette::kInk, 0.6));
  // Sparkles.
  for (const auto& [x, y, s] : {std::tuple{15.0, 9.0, 3.5}, std::tuple{40.0, 30.0, 2.5}}) {
    cairo_move_to(cr, x - s, y);
    cairo_line_to(cr, x + s, y);
    cairo_move_to(cr, x, y - s);
    cairo_line_to(cr, x, y + s);
    outlinePath(cr, 1, palette::kWhite);
  }
}

// ---- "SOLD" sign, shown at half size over a sold plant in the nursery.
void paintSoldSign(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  cairo_save(cr);
  cairo_translate(cr, 45, 31);
  cairo_rotate(cr, -0.07);
  const auto board = [](cairo_t* c) { roundedRect(c, -41, -24, 80, 48, 8); };
  cairo_save(cr);
  cairo_translate(cr, 2, 2.5);
  board(cr);
  setColour(cr, palette::kInk.withAlpha(0.4));
  cairo_fill(cr);
  cairo_restore(cr);
  board(cr);
  fillLit(cr, palette::kBerry, -24, 24, 2.0);
  roundedRect(cr, -37, -20, 72, 40, 5);
  setColour(cr, palette::kCream);
  cairo_set_line_width(cr, 2.6);
  cairo_stroke(cr);
  // Heavy letters: the sign is shown at half size.
  titleText(cr, "SOLD", "Open Sans Extrabold", 24, 0.5, 10.5,
            mix(palette::kBerry, palette::kInk, 0.65), palette::kInk, 0);
  titleText(cr, "SOLD", "Open Sans Extrabold", 24, -1, 9, palette::kCream, palette::kInk, 0);
  // Gloss on the upper half.
  cairo_save(cr);
  board(cr);
  cairo_clip(cr);
  cairo_rectangle(cr, -41, -24, 80, 20);
  cairo_pattern_t* gloss =
      verticalGradient(-24, -4, palette::kWhite.withAlpha(0.28), palette::kWhite.withAlpha(0.0));
  cairo_set_source(cr, gloss);
  cairo_fill(cr);
  cairo_pattern_destroy(gloss);
  cairo_restore(cr);
  cairo_restore(cr);
}

// ---- The "sent" message of the snapshot screen, shown at 60 % about its centre.
void paintPhotoMessage(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  const double w = canvas.width();
  const double h = canvas.height();
  const auto banner = [&](cairo_t* c) { roundedRect(c, 6, 6, w - 16, h - 16, 26); };
  dropShadow(
      cr, static_cast<int>(w), static_cast<int>(h),
      [&](cairo_t* m) {
        banner(m);
        cairo_fill(m);
      },
      3, 4, 3, 0.45);
  banner(cr);
  fillVertical(cr, 6, h - 10, palette::kLeafLight, palette::kLeafDark);
  outlinePath(cr, 2.5, mix(palette::kLeafDark, palette::kInk, 0.6));
  roundedRect(cr, 16, 16, w - 36, h - 36, 18);
  fillVertical(cr, 16, h - 20, palette::kCream.lighter(0.5), palette::kCream);
  outlinePath(cr, 1.5, mix(palette::kLeafDark, palette::kInk, 0.3));
  // A little instant photo with a plant on it, tilted.
  cairo_save(cr);
  cairo_translate(cr, 66, h / 2 - 3);
  cairo_rotate(cr, -0.16);
  roundedRect(cr, -30, -32, 60, 66, 3);
  setColour(cr, palette::kInk.withAlpha(0.3));
  cairo_save(cr);
  cairo_translate(cr, 2, 3);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_new_path(cr);
  roundedRect(cr, -30, -32, 60, 66, 3);
  fillLit(cr, palette::kWhite, -32, 34, 1.4);
  cairo_rectangle(cr, -24, -26, 48, 44);
  fillVertical(cr, -26, 18, palette::kSky, palette::kGlass);
  cairo_new_path(cr);
  cairo_rectangle(cr, -24, 8, 48, 10);
  setColour(cr, palette::kLeafLight);
  cairo_fill(cr);
  // Pot and plant on the photo.
  cairo_move_to(cr, -9, 4);
  cairo_line_to(cr, 9, 4);
  cairo_line_to(cr, 6, 16);
  cairo_line_to(cr, -6, 16);
  cairo_close_path(cr);
  fillLit(cr, palette::kClay, 4, 16, 1);
  for (const auto& [angle, length] :
       {std::pair{-2.2, 14.0}, std::pair{-1.57, 17.0}, std::pair{-0.9, 14.0}}) {
    leafPath(cr, 0, 4, length, 8, angle);
    fillLit(cr, palette::kLeaf, -14, 4, 0.9);
  }
  cairo_arc(cr, 0, -13, 4, 0, 2 * M_PI);
  fillLit(cr, palette::kBerry, -17, -9, 0.9);
  cairo_restore(cr);
  titleText(cr, "Snapshot Sent To Desktop", "Comfortaa Bold", 27, w / 2 + 44, h / 2 + 6,
            mix(palette::kLeafDark, palette::kInk, 0.25), palette::kWhite, 0);
}

// ---- Glowing tutorial arrows pointing at their anchor from the side in their name.
void paintGlowArrow(Canvas& canvas, double angle) {
  cairo_t* cr = canvas.cr();
  const double w = canvas.width();
  const double h = canvas.height();
  const bool vertical = h > w;
  const double length = (vertical ? h : w) - 8;
  const double width = (vertical ? w : h) - 9;
  const double cx = w / 2;
  const double cy = h / 2;
  const auto shape = [&](cairo_t* c) { controls::arrowPath(c, cx, cy, length, width, angle, 3.5); };
  // Glow.
  cairo_surface_t* glow =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(w), static_cast<int>(h));
  cairo_t* gcr = cairo_create(glow);
  shape(gcr);
  setColour(gcr, palette::kHoney.lighter(0.3));
  cairo_set_line_width(gcr, 5);
  cairo_set_line_join(gcr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(gcr);
  cairo_fill(gcr);
  cairo_destroy(gcr);
  blurSurface(glow, 2);
  cairo_set_source_surface(cr, glow, 0, 0);
  cairo_paint(cr);
  cairo_set_source_surface(cr, glow, 0, 0);
  cairo_paint_with_alpha(cr, 0.6);
  cairo_surface_destroy(glow);
  // Body: honey, bright along its spine.
  shape(cr);
  const double dx = std::cos(angle);
  const double dy = std::sin(angle);
  cairo_pattern_t* body = cairo_pattern_create_linear(cx + dy * width / 2, cy - dx * width / 2,
                                                      cx - dy * width / 2, cy + dx * width / 2);
  const Rgba edge = mix(palette::kHoney, palette::kClay, 0.45);
  cairo_pattern_add_color_stop_rgb(body, 0, edge.r, edge.g, edge.b);
  cairo_pattern_add_color_stop_rgb(body, 0.45, 1, 0.96, 0.7);
  cairo_pattern_add_color_stop_rgb(body, 1, edge.darker(0.1).r, edge.darker(0.1).g,
                                   edge.darker(0.1).b);
  cairo_set_source(cr, body);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(body);
  outlinePath(cr, 1.6, mix(palette::kClayDark, palette::kInk, 0.3));
  // A highlight near the tip.
  const double tipX = cx + dx * length * 0.28;
  const double tipY = cy + dy * length * 0.28;
  softGlow(cr, tipX - 2, tipY - 2, width * 0.3, palette::kWhite.withAlpha(0.7));
}

const RegisterPainters kRegistered{
    {{"trashbin.png", 178, 85, Layout::strip(2)}, paintTrashBin},
    {{"plant_focus.png", 84, 56, Layout::single()}, paintFocusRing},
    {{"lightbeam.png", kBeamWidth, kBeamHeight, Layout::single()}, paintLightBeam},
    {{"hose.png", 800, 600, Layout::grid(1, 1)}, paintHose},
    {{"goldpot.png", 56, 60, Layout::single()}, paintGoldPot},
    {{"soldsign.png", 90, 60, Layout::single()}, paintSoldSign},
    {{"PhotoMsg.png", 560, 120, Layout::grid(1, 1)}, paintPhotoMessage},
    {{"arrowglow.png", 40, 60, Layout::single()}, [](Canvas& c) { paintGlowArrow(c, -M_PI / 2); }},
    {{"arrowglowdown.png", 40, 60, Layout::single()},
     [](Canvas& c) { paintGlowArrow(c, M_PI / 2); }},
    {{"arrowleftglow.png", 60, 40, Layout::single()}, [](Canvas& c) { paintGlowArrow(c, M_PI); }},
    {{"arrowrightglow.png", 60, 40, Layout::single()}, [](Canvas& c) { paintGlowArrow(c, 0); }},
};

}  // namespace
}  // namespace greenmoot::artgen
