#pragma once
// Small drawing helpers shared by the pot, soil and seed painters.

#include <functional>

#include <cairo.h>

#include "ArtKit.h"

namespace greenmoot::artgen::pots {

inline constexpr double kPi = 3.14159265358979323846;

// Paints `paint` into a frame-sized layer and lays it onto `cr` over its own soft shadow,
// cast down-right, so the shadow follows the real outline of what was drawn.
inline void withShadow(cairo_t* cr, int width, int height,
                       const std::function<void(cairo_t*)>& paint, double dx = 1.5,
                       double dy = 2.0, int blur = 1, double opacity = 0.3) {
  cairo_surface_t* layer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* lcr = cairo_create(layer);
  paint(lcr);
  cairo_destroy(lcr);
  if (opacity > 0) {
    cairo_surface_t* shadow = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* scr = cairo_create(shadow);
    cairo_set_source_surface(scr, layer, 0, 0);
    cairo_paint(scr);
    cairo_destroy(scr);
    blurSurface(shadow, blur);
    cairo_save(cr);
    setColour(cr, palette::kInk.darker(0.4).withAlpha(opacity));
    cairo_mask_surface(cr, shadow, dx, dy);
    cairo_restore(cr);
    cairo_surface_destroy(shadow);
  }
  cairo_save(cr);
  cairo_set_source_surface(cr, layer, 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(layer);
}

// Radial fill of the current path (kept): a light spot up-left, a darker rim.
inline void fillBall(cairo_t* cr, double cx, double cy, double r, const Rgba& base,
                     double light = 0.45, double dark = 0.3) {
  cairo_pattern_t* p =
      cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.05, cx, cy, r * 1.05);
  const Rgba a = base.lighter(light);
  const Rgba b = base.darker(dark);
  cairo_pattern_add_color_stop_rgba(p, 0, a.r, a.g, a.b, a.a);
  cairo_pattern_add_color_stop_rgba(p, 0.55, base.r, base.g, base.b, base.a);
  cairo_pattern_add_color_stop_rgba(p, 1, b.r, b.g, b.b, b.a);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

// Horizontal gradient of the current path (kept), as for a round body lit from the left:
// light a little left of centre, dark towards the right edge.
inline void fillCylinder(cairo_t* cr, double x0, double x1, const Rgba& base, double light = 0.35,
                         double dark = 0.32) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, 0, x1, 0);
  const Rgba edge = base.darker(dark * 0.5);
  const Rgba hi = base.lighter(light);
  const Rgba lo = base.darker(dark);
  cairo_pattern_add_color_stop_rgba(p, 0, edge.r, edge.g, edge.b, edge.a);
  cairo_pattern_add_color_stop_rgba(p, 0.28, hi.r, hi.g, hi.b, hi.a);
  cairo_pattern_add_color_stop_rgba(p, 0.55, base.r, base.g, base.b, base.a);
  cairo_pattern_add_color_stop_rgba(p, 1, lo.r, lo.g, lo.b, lo.a);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

}  // namespace greenmoot::artgen::pots
