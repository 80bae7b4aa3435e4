#pragma once
// Small drawing helpers shared by the pot, soil and seed painters.

#include <cairo.h>
#include <functional>

#include "ArtKit.h"
#include "Vec2.h"

namespace greenmoot::artgen::pots {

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
