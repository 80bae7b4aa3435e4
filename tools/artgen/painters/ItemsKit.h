#pragma once
// Small drawing helpers shared by the item, tool and effect painters.

#include <algorithm>
#include <cmath>
#include <functional>

#include "ArtKit.h"

namespace greenmoot::artgen::items {

inline constexpr double kPi = 3.14159265358979323846;

inline double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
inline double smooth(double t) {
  t = clamp01(t);
  return t * t * (3 - 2 * t);
}
// Rises over [a, b] and falls over [c, d]: an opacity envelope for effect frames.
inline double envelope(double t, double a, double b, double c, double d) {
  if (t < b) {
    return b > a ? smooth((t - a) / (b - a)) : (t >= a ? 1.0 : 0.0);
  }
  if (t > c) {
    return d > c ? 1.0 - smooth((t - c) / (d - c)) : 0.0;
  }
  return 1.0;
}

// Horizontal gradient of the current path, as for cylinders lit from the left.
inline void fillCylinder(cairo_t* cr, double x0, double x1, const Rgba& base, double light = 0.35,
                         double dark = 0.3) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, 0, x1, 0);
  const Rgba a = base.lighter(light);
  const Rgba b = base.darker(dark);
  cairo_pattern_add_color_stop_rgba(p, 0, base.r, base.g, base.b, base.a);
  cairo_pattern_add_color_stop_rgba(p, 0.28, a.r, a.g, a.b, a.a);
  cairo_pattern_add_color_stop_rgba(p, 0.6, base.r, base.g, base.b, base.a);
  cairo_pattern_add_color_stop_rgba(p, 1, b.r, b.g, b.b, b.a);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

// The ink outline of the current path in a darker tone of its fill.
inline void inkLine(cairo_t* cr, const Rgba& fill, double width = 1.2) {
  outlinePath(cr, width, mix(fill, palette::kInk, 0.72));
}

// A glossy streak: a soft white stroke along an arc, for glass and enamel.
inline void glint(cairo_t* cr, double cx, double cy, double r, double from, double to, double width,
                  double alpha) {
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, from, to);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, width);
  setColour(cr, palette::kWhite.withAlpha(alpha));
  cairo_stroke(cr);
  cairo_restore(cr);
}

// A twinkle star with `points` thin concave arms at (cx, cy); `waist` is how far the
// hollow between two arms reaches from the centre.
inline void starPath(cairo_t* cr, double cx, double cy, double arm, double waist, int points = 4,
                     double angle = 0) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx + arm * std::cos(angle), cy + arm * std::sin(angle));
  for (int i = 0; i < points; ++i) {
    const double a = angle + i * 2 * kPi / points;
    const double b = a + kPi / points;
    const double na = a + 2 * kPi / points;
    const double kx = cx + waist * std::cos(b);
    const double ky = cy + waist * std::sin(b);
    cairo_curve_to(cr, kx, ky, kx, ky, cx + arm * std::cos(na), cy + arm * std::sin(na));
  }
  cairo_close_path(cr);
}

// A small bright twinkle: glow, star and hot centre.
inline void twinkle(cairo_t* cr, double cx, double cy, double size, const Rgba& tint,
                    double alpha = 1.0, double angle = 0) {
  if (alpha <= 0 || size <= 0) {
    return;
  }
  softGlow(cr, cx, cy, size * 1.1, tint.withAlpha(0.45 * alpha));
  starPath(cr, cx, cy, size, size * 0.22, 4, angle);
  setColour(cr, tint.lighter(0.55).withAlpha(alpha));
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, std::max(0.6, size * 0.2), 0, 2 * kPi);
  setColour(cr, palette::kWhite.withAlpha(alpha));
  cairo_fill(cr);
}

// Rotates the user space by `angle` about (cx, cy).
inline void rotateAbout(cairo_t* cr, double cx, double cy, double angle) {
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  cairo_translate(cr, -cx, -cy);
}

}  // namespace greenmoot::artgen::items
