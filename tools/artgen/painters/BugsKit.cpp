/*
 * Shared drawing helpers for the bug painters: colour boosting, gradient and banded-metal fills,
 * dark rims, round strokes, two-segment limbs, gloss spots and seeded twinkles. Most work on
 * cairo's current path: fillStops and fillMetal fill it and keep it, so a caller can follow with
 * rim, while strokeRound strokes and clears it.
 */
#include "BugsKit.h"

#include <algorithm>
#include <cmath>

#include "ItemsKit.h"

namespace greenmoot::artgen::bugs {

Rgba vivid(const Rgba& colour, double amount) {
  const double grey = (colour.r + colour.g + colour.b) / 3;
  // Each channel moves away from the mean by `amount` times its distance, then clamps to 0–1; e.g.
  // (0.6, 0.3, 0.3) with amount 0.5 has grey 0.4 and becomes (0.7, 0.25, 0.25). Alpha is left as
  // it is.
  const auto push = [&](double c) { return std::clamp(c + (c - grey) * amount, 0.0, 1.0); };
  return {push(colour.r), push(colour.g), push(colour.b), colour.a};
}

void fillStops(cairo_t* cr, double x0, double y0, double x1, double y1,
               std::initializer_list<std::pair<double, Rgba>> stops) {
  cairo_pattern_t* pattern = cairo_pattern_create_linear(x0, y0, x1, y1);
  for (const auto& [offset, c] : stops) {
    cairo_pattern_add_color_stop_rgba(pattern, offset, c.r, c.g, c.b, c.a);
  }
  cairo_set_source(cr, pattern);
  // The path is kept so a rim can outline the same shape next.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(pattern);
}

void fillMetal(cairo_t* cr, double x0, double y0, double x1, double y1, const Rgba& base) {
  fillStops(cr, x0, y0, x1, y1,
            {{0.0, base},
             {0.25, base.lighter(0.38)},
             {0.45, base},
             {0.65, base.darker(0.38)},
             {0.85, base.lighter(0.05)},
             {1.0, base.darker(0.45)}});
}

void rim(cairo_t* cr, double width) { outlinePath(cr, width, kRim); }

void strokeRound(cairo_t* cr, double width, const Rgba& colour) {
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, width);
  setColour(cr, colour);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void limb(cairo_t* cr, double x0, double y0, double x1, double y1, double x2, double y2,
          double width, const Rgba& colour) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_line_to(cr, x2, y2);
  // The path is built twice because each stroke clears it: first a rim 0.9 wider, then the colour
  // over it, never thinner than 0.4.
  strokeRound(cr, width + 0.9, kRim);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_line_to(cr, x2, y2);
  strokeRound(cr, std::max(0.4, width - 0.3), colour);
}

void gloss(cairo_t* cr, double x, double y, double rx, double ry, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // Drawing a unit circle under this scale makes both the arc and the radial gradient follow the
  // rx by ry ellipse.
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* spot = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(spot, 0, 1, 1, 1, alpha);
  cairo_pattern_add_color_stop_rgba(spot, 0.55, 1, 1, 1, alpha * 0.55);
  cairo_pattern_add_color_stop_rgba(spot, 1, 1, 1, 1, 0);
  cairo_set_source(cr, spot);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(spot);
  cairo_restore(cr);
}

void twinkles(cairo_t* cr, double cx, double cy, double spread, int count, int seed,
              const Rgba& tint) {
  // A fixed seed gives the same layout every run.
  Rng rng(static_cast<std::uint64_t>(seed) * 7919u + 17u);
  for (int i = 0; i < count; ++i) {
    const double a = rng.range(0, 2 * kPi);
    const double d = spread * (0.45 + 0.55 * rng.uniform());
    const double size = rng.range(1.6, 2.8);
    // Offsets are squashed to 0.8 vertically; even twinkles are white, odd ones take the tint.
    items::twinkle(cr, cx + std::cos(a) * d, cy + std::sin(a) * d * 0.8, size,
                   i % 2 == 0 ? palette::kWhite : tint, 0.9, rng.range(0, 0.6));
  }
}

}  // namespace greenmoot::artgen::bugs
