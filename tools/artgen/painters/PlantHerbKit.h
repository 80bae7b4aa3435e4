#pragma once
// Shared brushwork of the herbaceous plant sheets (ivy, caladium, grasses, orchid, aster,
// banana, ferns): smooth stems through a part's own connection points, tapered ribbons for
// blades and leaves, lit fills and veins. Everything draws around the part's pivot.

#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <functional>
#include <vector>

#include "ArtKit.h"
#include "PlantSheet.h"
#include "Vec2.h"

namespace greenmoot::artgen::herbs {

// One sample along a line: where, which way, and how far along it (0..1).
struct Station {
  Pt at;
  Pt dir;
  double u = 0;
};

// A Catmull-Rom curve through every knot (so stems really pass through their points).
inline std::vector<Pt> spline(const std::vector<Pt>& knots, int steps = 10) {
  std::vector<Pt> out;
  if (knots.size() < 2) {
    return knots;
  }
  const auto knot = [&](int i) {
    return knots[static_cast<std::size_t>(std::clamp(i, 0, int(knots.size()) - 1))];
  };
  for (int i = 0; i + 1 < int(knots.size()); ++i) {
    const Pt p0 = knot(i - 1);
    const Pt p1 = knot(i);
    const Pt p2 = knot(i + 1);
    const Pt p3 = knot(i + 2);
    for (int s = 0; s < steps; ++s) {
      const double t = double(s) / steps;
      const double t2 = t * t;
      const double t3 = t2 * t;
      const auto c = [&](double a, double b, double cc, double d) {
        return 0.5 * (2 * b + (-a + cc) * t + (2 * a - 5 * b + 4 * cc - d) * t2 +
                      (-a + 3 * b - 3 * cc + d) * t3);
      };
      out.push_back({c(p0.x, p1.x, p2.x, p3.x), c(p0.y, p1.y, p2.y, p3.y)});
    }
  }
  out.push_back(knots.back());
  return out;
}

inline std::vector<Station> stations(const std::vector<Pt>& line) {
  std::vector<Station> out;
  if (line.size() < 2) {
    return out;
  }
  std::vector<double> along{0};
  for (std::size_t i = 1; i < line.size(); ++i) {
    along.push_back(along.back() + lengthOf(line[i] - line[i - 1]));
  }
  const double total = std::max(along.back(), 1e-6);
  for (std::size_t i = 0; i < line.size(); ++i) {
    const Pt a = line[i == 0 ? 0 : i - 1];
    const Pt b = line[std::min(i + 1, line.size() - 1)];
    out.push_back({line[i], unit(b - a), along[i] / total});
  }
  return out;
}

// The station nearest to fraction u of the line.
inline Station stationAt(const std::vector<Station>& line, double u) {
  for (std::size_t i = 1; i < line.size(); ++i) {
    if (line[i].u >= u) {
      const Station& a = line[i - 1];
      const Station& b = line[i];
      const double t = (u - a.u) / std::max(b.u - a.u, 1e-9);
      return {lerp(a.at, b.at, t), unit(lerp(a.dir, b.dir, t)), u};
    }
  }
  return line.back();
}

// A closed outline around a line with the given half width at each fraction u (0 at the
// start, 1 at the end); a zero width closes to a point.
inline void ribbonPath(cairo_t* cr, const std::vector<Station>& line,
                       const std::function<double(double)>& halfWidth) {
  cairo_new_sub_path(cr);
  for (const Station& s : line) {
    const Pt p = s.at + normalOf(s.dir) * halfWidth(s.u);
    cairo_line_to(cr, p.x, p.y);
  }
  for (auto it = line.rbegin(); it != line.rend(); ++it) {
    const Pt p = it->at - normalOf(it->dir) * halfWidth(it->u);
    cairo_line_to(cr, p.x, p.y);
  }
  cairo_close_path(cr);
}

// Fills the current path (kept) with a diagonal light: bright up-left, shade down-right.
inline void fillDiagonal(cairo_t* cr, const Rgba& base, double light = 0.28, double dark = 0.22) {
  double x0 = 0;
  double y0 = 0;
  double x1 = 0;
  double y1 = 0;
  cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
  cairo_pattern_t* g = cairo_pattern_create_linear(x0, y0, x1, y1);
  const Rgba hi = base.lighter(light);
  const Rgba lo = base.darker(dark);
  cairo_pattern_add_color_stop_rgba(g, 0, hi.r, hi.g, hi.b, hi.a);
  cairo_pattern_add_color_stop_rgba(g, 0.5, base.r, base.g, base.b, base.a);
  cairo_pattern_add_color_stop_rgba(g, 1, lo.r, lo.g, lo.b, lo.a);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
}

// Fills the current path (kept) with a gradient from `from` at a to `to` at b.
inline void fillAlong(cairo_t* cr, Pt a, Pt b, const Rgba& from, const Rgba& to) {
  cairo_pattern_t* g = cairo_pattern_create_linear(a.x, a.y, b.x, b.y);
  cairo_pattern_add_color_stop_rgba(g, 0, from.r, from.g, from.b, from.a);
  cairo_pattern_add_color_stop_rgba(g, 1, to.r, to.g, to.b, to.a);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
}

inline void strokeKeep(cairo_t* cr, const Rgba& colour, double width) {
  setColour(cr, colour);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke_preserve(cr);
}

inline void strokeLine(cairo_t* cr, const std::vector<Pt>& line, const Rgba& colour, double width) {
  cairo_new_path(cr);
  for (const Pt& p : line) {
    cairo_line_to(cr, p.x, p.y);
  }
  setColour(cr, colour);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// A round stem from the pivot through `knots`, tapering from w0 to w1, with a dark edge and a
// light streak on its lit side.
inline void stem(cairo_t* cr, const std::vector<Pt>& knots, double w0, double w1, const Rgba& base,
                 const PartLook& look) {
  const std::vector<Station> line = stations(spline(knots));
  if (line.empty()) {
    return;
  }
  const double k = look.dead ? 0.85 : 1.0;
  const auto half = [&](double u) { return k * 0.5 * (w0 + (w1 - w0) * u); };
  cairo_new_path(cr);
  ribbonPath(cr, line, half);
  const Rgba fill = look.colour(base);
  setColour(cr, fill);
  cairo_fill_preserve(cr);
  strokeKeep(cr, fill.darker(0.45), std::clamp(w0 * 0.22, 0.6, 1.1));
  cairo_new_path(cr);
  // The lit streak sits on the side facing up-left.
  std::vector<Pt> streak;
  for (const Station& s : line) {
    Pt n = normalOf(s.dir);
    if (n.x + n.y > 0) {
      n = n * -1.0;
    }
    streak.push_back(s.at + n * (half(s.u) * 0.4));
  }
  strokeLine(cr, streak, fill.lighter(0.35).withAlpha(0.7), std::max(0.5, w1 * 0.35));
}

// The fill and outline of a leaf-like shape: silhouette stroke, lit fill, then a soft sheen.
inline void leafBody(cairo_t* cr, const Rgba& base, double outline = 1.0, double light = 0.3,
                     double dark = 0.25) {
  fillDiagonal(cr, base, light, dark);
  strokeKeep(cr, base.darker(0.5), outline);
  cairo_new_path(cr);
}

// Radial palmate outline (ivy, maple-like leaves): r(theta) around `centre`, theta 0 along
// `axis`. Lobes are (angle, extra length, half width) bumps over a base radius.
struct Lobe {
  double angle;
  double extra;
  double width;
};
inline void lobedPath(cairo_t* cr, Pt centre, double axis, double base,
                      const std::vector<Lobe>& lobes, double notchDepth, double scaleX = 1.0) {
  cairo_new_sub_path(cr);
  constexpr int kSteps = 144;
  for (int i = 0; i <= kSteps; ++i) {
    const double t = -kPi + 2 * kPi * i / kSteps;
    double r = base;
    for (const Lobe& lobe : lobes) {
      double d = std::fabs(t - lobe.angle);
      d = std::min(d, 2 * kPi - d);
      const double u = d / lobe.width;
      if (u < 1) {
        r += lobe.extra * std::pow(1 - u, 1.6) * (1 + 0.6 * u);
      }
    }
    // The notch where the stalk joins, opposite the tip.
    const double back = std::fabs(std::fabs(t) - kPi);
    if (back < 0.45) {
      r -= notchDepth * std::pow(1 - back / 0.45, 2);
    }
    const Pt local{std::sin(t) * r * scaleX, -std::cos(t) * r};
    const double c = std::cos(axis);
    const double s = std::sin(axis);
    const Pt p = centre + Pt{local.x * c - local.y * s, local.x * s + local.y * c};
    cairo_line_to(cr, p.x, p.y);
  }
  cairo_close_path(cr);
}

// Rotates a point given in a frame whose "up" (-y) is `angle` (radians, 0 = straight up,
// positive = clockwise/right).
inline Pt turn(Pt local, double angle) {
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  return {local.x * c - local.y * s, local.x * s + local.y * c};
}

// The side of the line from the pivot to `tip` that faces up, where an arching leaf bulges.
inline Pt upperSide(Pt tip) {
  Pt up = normalOf(unit(tip));
  return up.y > 0 ? up * -1.0 : up;
}

// How a fern frond looks: leaflet size, how they sit, colours and the golden stripes of
// the tiger fern.
struct FrondStyle {
  double pinna = 12;     // longest leaflet
  double width = 0.3;    // leaflet width / length
  double spacing = 3.6;  // between leaflet pairs along the stalk
  double slant = 1.15;   // leaflet angle to the stalk, radians
  double bare = 0.08;    // fraction of the stalk without leaflets
  Rgba leaf;
  Rgba stalk;
  Rgba stripe;
  int stripes = 0;  // golden bands along the frond (tiger fern)
};

// A frond along `knots`: leaflets in pairs, longest a third of the way up, the whole frond
// outlined as one silhouette so the leaflets read as a single feathery shape.
inline void frond(cairo_t* cr, const std::vector<Pt>& knots, const FrondStyle& style,
                  const PartLook& look, Rng& rng) {
  const std::vector<Station> line = stations(spline(knots, 14));
  double total = 0;
  for (std::size_t i = 1; i < line.size(); ++i) {
    total += lengthOf(line[i].at - line[i - 1].at);
  }
  const auto profile = [&](double u) {
    const double t = (u - style.bare) / (1 - style.bare);
    const double rise = std::clamp(t / 0.3, 0.0, 1.0);
    const double fall = t > 0.3 ? 1 - std::pow((t - 0.3) / 0.7, 1.3) : 1.0;
    return (0.45 + 0.55 * rise) * std::max(0.12, fall);
  };
  const double shrink = look.shrivel();
  struct Pinna {
    Pt at;
    double angle;
    double length;
  };
  std::vector<Pinna> pinnae;
  for (double s = style.bare * total; s < total * 0.985; s += style.spacing) {
    const Station st = stationAt(line, s / total);
    const double along = std::atan2(st.dir.y, st.dir.x);
    for (const double side : {1.0, -1.0}) {
      const double length = style.pinna * profile(st.u) * rng.range(0.88, 1.06) * shrink;
      const double angle = along + side * (style.slant + rng.range(-0.08, 0.08));
      const bool lost = rng.uniform() < 0.22;
      if (look.dead && lost) {
        continue;
      }
      pinnae.push_back({st.at, angle, length});
    }
  }
  const auto pinnaPaths = [&] {
    for (const Pinna& p : pinnae) {
      leafPath(cr, p.at.x, p.at.y, p.length, p.length * style.width * shrink, p.angle);
    }
  };
  const Rgba leaf = look.colour(style.leaf);
  // Silhouette outline first, then the fill on top hides the inner edges.
  cairo_new_path(cr);
  pinnaPaths();
  strokeKeep(cr, leaf.darker(0.5), 1.6);
  fillAlong(cr, knots.front(), knots.back(), leaf.darker(0.12), leaf.lighter(0.15));
  cairo_new_path(cr);
  if (style.stripes > 0) {
    cairo_save(cr);
    pinnaPaths();
    cairo_clip(cr);
    for (int k = 0; k < style.stripes; ++k) {
      const double offset = style.pinna * (0.22 + 0.3 * k);
      for (const double side : {1.0, -1.0}) {
        std::vector<Pt> band;
        for (const Station& s : line) {
          const double wave = std::sin(s.u * 40 + k * 2.0) * 0.8;
          band.push_back(s.at + normalOf(s.dir) * (side * (offset + wave)) +
                         s.dir * (style.pinna * 0.25));
        }
        strokeLine(cr, band, look.colour(style.stripe).withAlpha(0.8), style.pinna * 0.14);
      }
    }
    cairo_restore(cr);
  }
  // Leaflet midribs catch a little light.
  for (const Pinna& p : pinnae) {
    if (p.length > 5) {
      strokeLine(cr, {p.at, p.at + polar(p.angle, p.length * 0.7)},
                 leaf.lighter(0.3).withAlpha(0.45), 0.5);
    }
  }
  strokeLine(cr, spline(knots, 14), look.colour(style.stalk), 1.3);
}

}  // namespace greenmoot::artgen::herbs
