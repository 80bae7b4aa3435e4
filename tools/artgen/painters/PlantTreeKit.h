#pragma once

// Brushes shared by the tree and rosette plant painters (Ananas, Maranta, Fanleaf,
// Lemonbush, Bamboo, Maple, Rare Oak, Weeper): tapered limbs and blades along curves, small
// leaves of several shapes, and foliage clumps built from them, all lit from the top left.

#include <algorithm>
#include <array>
#include <cairo.h>
#include <cmath>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "ArtKit.h"
#include "PlantSheet.h"
#include "Vec2.h"

namespace greenmoot::artgen::treekit {

// Where the light comes from: the top left.
inline const Pt kLight = unit({-0.55, -0.85});

inline Pt cubic(Pt a, Pt b, Pt c, Pt d, double t) {
  const double u = 1 - t;
  return a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t);
}

// A curve sampled with a half width at every sample: the body of a limb, stem or blade.
struct Spine {
  std::vector<Pt> at;
  std::vector<double> half;
  std::vector<Pt> normal;  // unit, to the left of the direction of travel
  bool flatStart = false;  // a trunk's foot ends flat in the soil instead of round
};

inline void computeNormals(Spine& s) {
  s.normal.resize(s.at.size());
  for (std::size_t i = 0; i < s.at.size(); ++i) {
    const Pt a = s.at[i == 0 ? 0 : i - 1];
    const Pt b = s.at[std::min(i + 1, s.at.size() - 1)];
    const Pt t = unit(b - a);
    s.normal[i] = {t.y, -t.x};
  }
}

// A cubic curve with widths from `w0` to `w1`; `profile` (0..1 -> factor) shapes blades.
inline Spine spineOf(Pt a, Pt b, Pt c, Pt d, double w0, double w1, int steps = 24,
                     const std::function<double(double)>& profile = {}) {
  Spine s;
  for (int i = 0; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps;
    s.at.push_back(cubic(a, b, c, d, t));
    const double w = w0 + (w1 - w0) * t;
    s.half.push_back(0.5 * w * (profile ? profile(t) : 1.0));
  }
  computeNormals(s);
  return s;
}

// A polyline spine through the given points, widths interpolated along it.
inline Spine spineThrough(const std::vector<Pt>& points, double w0, double w1) {
  Spine s;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const double t =
        points.size() > 1 ? static_cast<double>(i) / static_cast<double>(points.size() - 1) : 0;
    s.at.push_back(points[i]);
    s.half.push_back(0.5 * (w0 + (w1 - w0) * t));
  }
  computeNormals(s);
  return s;
}

// +1 when the spine's left side faces the light, else -1.
inline double litSide(const Spine& s) {
  Pt sum{};
  for (const Pt& n : s.normal) {
    sum = sum + n;
  }
  return dot(sum, kLight) >= 0 ? 1.0 : -1.0;
}

// The band between fractions f0 and f1 of the half width (-1 right edge .. +1 left edge).
inline void bandPath(cairo_t* cr, const Spine& s, double f0, double f1, std::size_t from = 0,
                     std::size_t to = 0) {
  if (to == 0 || to > s.at.size()) {
    to = s.at.size();
  }
  cairo_new_sub_path(cr);
  for (std::size_t i = from; i < to; ++i) {
    const Pt p = s.at[i] + s.normal[i] * (s.half[i] * f1);
    cairo_line_to(cr, p.x, p.y);
  }
  for (std::size_t i = to; i-- > from;) {
    const Pt p = s.at[i] + s.normal[i] * (s.half[i] * f0);
    cairo_line_to(cr, p.x, p.y);
  }
  cairo_close_path(cr);
}

// The whole body, with round ends where the spine is wider than a hair.
inline void bodyPath(cairo_t* cr, const Spine& s, bool roundStart, bool roundEnd) {
  bandPath(cr, s, -1, 1);
  if (roundStart && s.half.front() > 0.3) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, s.at.front().x, s.at.front().y, s.half.front(), 0, 2 * kPi);
  }
  if (roundEnd && s.half.back() > 0.3) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, s.at.back().x, s.at.back().y, s.half.back(), 0, 2 * kPi);
  }
}

struct LimbStyle {
  Rgba base;
  Rgba edge;             // outline colour
  double outline = 1.2;  // outline width
  double light = 0.35;   // how much the lit side brightens
  double shade = 0.28;   // how much the far side darkens
  bool roundStart = true;
  bool roundEnd = true;
};

// Paints a shaded body along a spine: outer outline, fill, a lit band and a shaded band.
inline void paintLimb(cairo_t* cr, const Spine& s, const LimbStyle& style) {
  cairo_save(cr);
  bodyPath(cr, s, style.roundStart, style.roundEnd);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  if (style.outline > 0) {
    setColour(cr, style.edge);
    cairo_set_line_width(cr, style.outline * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
  }
  setColour(cr, style.base);
  cairo_fill_preserve(cr);
  cairo_clip(cr);
  const double side = litSide(s);
  setColour(cr, style.base.darker(style.shade).withAlpha(0.75));
  bandPath(cr, s, -side * 1.2, -side * 0.35);
  cairo_fill(cr);
  setColour(cr, style.base.darker(style.shade * 1.4).withAlpha(0.6));
  bandPath(cr, s, -side * 1.2, -side * 0.75);
  cairo_fill(cr);
  setColour(cr, style.base.lighter(style.light).withAlpha(0.7));
  bandPath(cr, s, side * 0.15, side * 0.8);
  cairo_fill(cr);
  setColour(cr, style.base.lighter(style.light * 1.6).withAlpha(0.55));
  bandPath(cr, s, side * 0.35, side * 0.6);
  cairo_fill(cr);
  cairo_restore(cr);
}

// Short strokes running along a spine: bark furrows, fibres, stripes.
inline void grainAlong(cairo_t* cr, const Spine& s, Rng& rng, int count, const Rgba& colour,
                       double minWidth, double maxWidth, int minSpan, int maxSpan,
                       double across = 0.8) {
  if (s.at.size() < 2) {
    return;
  }
  cairo_save(cr);
  bodyPath(cr, s, false, false);
  cairo_clip(cr);
  const int n = static_cast<int>(s.at.size());
  for (int k = 0; k < count; ++k) {
    const int span = minSpan + rng.below(std::max(1, maxSpan - minSpan + 1));
    const int start = rng.below(std::max(1, n - 1));
    const double f = rng.range(-across, across);
    const double wobble = rng.range(-0.15, 0.15);
    setColour(cr, colour.withAlpha(colour.a * rng.range(0.45, 1.0)));
    cairo_set_line_width(cr, rng.range(minWidth, maxWidth));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = start; i <= std::min(n - 1, start + span); ++i) {
      const double ff = f + wobble * std::sin(i * 0.9);
      const Pt p =
          s.at[static_cast<std::size_t>(i)] +
          s.normal[static_cast<std::size_t>(i)] * (s.half[static_cast<std::size_t>(i)] * ff);
      if (i == start) {
        cairo_move_to(cr, p.x, p.y);
      } else {
        cairo_line_to(cr, p.x, p.y);
      }
    }
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

// Fills the current path with a gradient running across it from the lit side to the shade.
inline void fillAcross(cairo_t* cr, Pt centre, double reach, const Rgba& lit, const Rgba& dark) {
  const Pt a = centre + kLight * reach;
  const Pt b = centre - kLight * reach;
  cairo_pattern_t* g = cairo_pattern_create_linear(a.x, a.y, b.x, b.y);
  cairo_pattern_add_color_stop_rgba(g, 0, lit.r, lit.g, lit.b, lit.a);
  cairo_pattern_add_color_stop_rgba(g, 1, dark.r, dark.g, dark.b, dark.a);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
}

inline void strokeWith(cairo_t* cr, const Rgba& colour, double width) {
  setColour(cr, colour);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// ------------------------------------------------------------------ small leaves

enum class LeafShape { Oval, Lance, Lobed, Palmate };

// The outline of one small leaf from its base at `p` along `angle` (radians, 0 = right).
inline void smallLeafPath(cairo_t* cr, LeafShape shape, Pt p, double angle, double len,
                          double width) {
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  const auto at = [&](double along, double acrossBy) {
    return Pt{p.x + along * c - acrossBy * s, p.y + along * s + acrossBy * c};
  };
  switch (shape) {
    case LeafShape::Oval: {
      const Pt tip = at(len, 0);
      const Pt l1 = at(len * 0.05, width * 0.7);
      const Pt l2 = at(len * 0.85, width * 0.62);
      const Pt r1 = at(len * 0.85, -width * 0.62);
      const Pt r2 = at(len * 0.05, -width * 0.7);
      cairo_move_to(cr, p.x, p.y);
      cairo_curve_to(cr, l1.x, l1.y, l2.x, l2.y, tip.x, tip.y);
      cairo_curve_to(cr, r1.x, r1.y, r2.x, r2.y, p.x, p.y);
      cairo_close_path(cr);
      break;
    }
    case LeafShape::Lance: leafPath(cr, p.x, p.y, len, width, angle); break;
    case LeafShape::Lobed: {
      // Rounded lobes along both edges, widest past the middle.
      constexpr int kSteps = 18;
      for (int side = 0; side < 2; ++side) {
        const double sign = side == 0 ? 1.0 : -1.0;
        for (int i = 0; i <= kSteps; ++i) {
          const int j = side == 0 ? i : kSteps - i;
          const double t = static_cast<double>(j) / kSteps;
          const double body = std::sin(kPi * std::pow(t, 0.8));
          const double lobes = 0.62 + 0.38 * std::fabs(std::cos(t * kPi * 3.5));
          const Pt q = at(len * t, sign * width * 0.5 * body * lobes);
          if (i == 0 && side == 0) {
            cairo_move_to(cr, q.x, q.y);
          } else {
            cairo_line_to(cr, q.x, q.y);
          }
        }
      }
      cairo_close_path(cr);
      break;
    }
    case LeafShape::Palmate: {
      // Five pointed lobes around a centre a little along the stalk.
      constexpr int kSteps = 60;
      const std::array<double, 5> lobeAngle{0.0, 0.95, -0.95, 1.85, -1.85};
      const std::array<double, 5> lobeLength{1.0, 0.86, 0.86, 0.55, 0.55};
      const double squash = width / len;
      for (int i = 0; i <= kSteps; ++i) {
        const double th = -kPi + 2 * kPi * i / kSteps;
        double r = 0.22;
        for (std::size_t k = 0; k < lobeAngle.size(); ++k) {
          const double d = th - lobeAngle[k];
          r = std::max(r, 0.22 + 0.78 * lobeLength[k] * std::exp(-(d * d) / 0.08));
        }
        const double rr = r * len * 0.55;
        const Pt q = at(len * 0.45 + rr * std::cos(th), rr * std::sin(th) * squash);
        if (i == 0) {
          cairo_move_to(cr, q.x, q.y);
        } else {
          cairo_line_to(cr, q.x, q.y);
        }
      }
      cairo_close_path(cr);
      break;
    }
  }
}

// One small lit leaf with a darker edge and, when long enough, a midrib.
inline void smallLeaf(cairo_t* cr, LeafShape shape, Pt p, double angle, double len, double width,
                      const Rgba& colour, const Rgba& edge, double edgeWidth, bool midrib = true) {
  smallLeafPath(cr, shape, p, angle, len, width);
  const Pt mid{p.x + std::cos(angle) * len * 0.5, p.y + std::sin(angle) * len * 0.5};
  fillAcross(cr, mid, std::max(len, width) * 0.5, colour.lighter(0.22), colour.darker(0.2));
  if (edgeWidth > 0) {
    strokeWith(cr, edge, edgeWidth);
  } else {
    cairo_new_path(cr);
  }
  if (midrib && len > 7 && shape != LeafShape::Palmate) {
    cairo_move_to(cr, p.x, p.y);
    cairo_line_to(cr, p.x + std::cos(angle) * len * 0.8, p.y + std::sin(angle) * len * 0.8);
    strokeWith(cr, colour.lighter(0.3).withAlpha(0.55), 0.6);
  }
}

// ------------------------------------------------------------------ foliage clumps

// A crown of foliage: the union of some circles.
struct Blob {
  std::vector<std::array<double, 3>> circles;  // centre x, centre y, radius

  bool contains(Pt p, double shrink = 0) const {
    for (const auto& c : circles) {
      if (std::hypot(p.x - c[0], p.y - c[1]) <= c[2] - shrink) {
        return true;
      }
    }
    return false;
  }
  Pt centre() const {
    Pt sum{};
    double weight = 0;
    for (const auto& c : circles) {
      sum = sum + Pt{c[0], c[1]} * (c[2] * c[2]);
      weight += c[2] * c[2];
    }
    return weight > 0 ? sum * (1.0 / weight) : Pt{};
  }
  // The bounding box: left, top, right, bottom.
  std::array<double, 4> bounds() const {
    std::array<double, 4> b{1e9, 1e9, -1e9, -1e9};
    for (const auto& c : circles) {
      b[0] = std::min(b[0], c[0] - c[2]);
      b[1] = std::min(b[1], c[1] - c[2]);
      b[2] = std::max(b[2], c[0] + c[2]);
      b[3] = std::max(b[3], c[1] + c[2]);
    }
    return b;
  }
  void path(cairo_t* cr, double grow = 0) const {
    for (const auto& c : circles) {
      cairo_new_sub_path(cr);
      cairo_arc(cr, c[0], c[1], std::max(0.5, c[2] + grow), 0, 2 * kPi);
    }
  }
};

// A lumpy crown: a main ellipse of radii (rx, ry) around `centre` ringed by smaller circles.
inline Blob lumpyBlob(Pt centre, double rx, double ry, int lumps, Rng& rng,
                      double lumpSize = 0.42) {
  Blob b;
  b.circles.push_back({centre.x, centre.y, std::min(rx, ry) * 0.95});
  // Fill out an oval with a few inner circles first.
  if (rx > ry * 1.15) {
    b.circles.push_back({centre.x - (rx - ry) * 0.8, centre.y + ry * 0.05, ry * 0.85});
    b.circles.push_back({centre.x + (rx - ry) * 0.8, centre.y + ry * 0.05, ry * 0.85});
  } else if (ry > rx * 1.15) {
    b.circles.push_back({centre.x, centre.y - (ry - rx) * 0.8, rx * 0.85});
    b.circles.push_back({centre.x, centre.y + (ry - rx) * 0.8, rx * 0.85});
  }
  for (int i = 0; i < lumps; ++i) {
    const double a = 2 * kPi * (i + rng.range(-0.25, 0.25)) / lumps;
    const double r = std::min(rx, ry) * lumpSize * rng.range(0.8, 1.2);
    const double ex = (rx - r * 0.75) * std::cos(a);
    const double ey = (ry - r * 0.75) * std::sin(a);
    b.circles.push_back({centre.x + ex, centre.y + ey, r});
  }
  return b;
}

struct ClumpStyle {
  LeafShape shape = LeafShape::Oval;
  Rgba dark;  // deep inside and bottom right
  Rgba mid;
  Rgba light;  // top left
  Rgba edge;   // leaf and silhouette outlines
  double leafLength = 9;
  double leafWidth = 5;
  double density = 1.0;  // leaves per 30 square pixels of crown
  double edgeWidth = 0.7;
  double silhouette = 1.2;  // outline of the whole crown
  double droop = 0;         // 0: leaves point outwards; 1: they hang down
};

// Paints a foliage crown: a shaded silhouette covered by many small leaves, the shaded
// ones first and the lit ones on top, a ring of leaves breaking the outline. Dead crowns
// are brown, thinner and sparser.
inline void paintClump(cairo_t* cr, const Blob& blob, const ClumpStyle& style, const PartLook& look,
                       Rng& rng) {
  const Rgba dark = look.colour(style.dark);
  const Rgba mid = look.colour(style.mid);
  const Rgba light = look.colour(style.light);
  const Rgba edge = look.colour(style.edge);
  const double shrivel = look.shrivel();
  const Pt centre = blob.centre();
  const auto box = blob.bounds();
  const double reach = std::max(box[2] - box[0], box[3] - box[1]) * 0.5;

  // Silhouette: outlined union, filled with a soft top-left gradient.
  cairo_save(cr);
  const double grow = look.dead ? -1.5 : 0.0;
  if (style.silhouette > 0) {
    blob.path(cr, grow);
    strokeWith(cr, edge, style.silhouette * 2);
  }
  blob.path(cr, grow);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  fillAcross(cr, centre, reach, mid, dark.darker(0.15));
  cairo_new_path(cr);
  cairo_restore(cr);

  struct Leaf {
    Pt at;
    double angle;
    double len;
    double width;
    double order;
    double tone;
    bool skip;
  };
  std::vector<Leaf> leaves;
  double area = 0;
  for (const auto& c : blob.circles) {
    area += kPi * c[2] * c[2];
  }
  area *= 0.6;  // overlap of the circles
  const int count = static_cast<int>(area / 30.0 * style.density);
  for (int i = 0, tries = 0; i < count && tries < count * 20; ++tries) {
    const Pt p{rng.range(box[0], box[2]), rng.range(box[1], box[3])};
    if (!blob.contains(p, 1.0)) {
      continue;
    }
    ++i;
    const Pt out = unit(p - centre + Pt{rng.range(-2, 2), rng.range(-2, 2)});
    double angle = std::atan2(out.y, out.x) + rng.range(-0.9, 0.9);
    if (style.droop > 0) {
      angle = angle * (1 - style.droop) + (kPi / 2 + rng.range(-0.5, 0.5)) * style.droop;
    }
    const double lit = dot(unit(p - centre), kLight) * std::min(1.0, lengthOf(p - centre) / reach);
    const double len = style.leafLength * rng.range(0.8, 1.15);
    const double width = style.leafWidth * rng.range(0.85, 1.15);
    const double tone = std::clamp(0.45 + lit * 0.6 + rng.range(-0.18, 0.18), 0.0, 1.0);
    const bool skip = look.dead && rng.uniform() < 0.35;
    leaves.push_back({p, angle, len, width, lit + rng.range(-0.3, 0.3), tone, skip});
  }
  // A ring of leaves around the rim breaks the round outline.
  for (const auto& c : blob.circles) {
    const int rim = static_cast<int>(c[2] * 0.55 * style.density);
    for (int i = 0; i < rim; ++i) {
      const double a = rng.range(0, 2 * kPi);
      const Pt p{c[0] + std::cos(a) * (c[2] - 1.5), c[1] + std::sin(a) * (c[2] - 1.5)};
      const bool onEdge = !blob.contains(p + Pt{std::cos(a), std::sin(a)} * 2.5, 0);
      const double len = style.leafLength * rng.range(0.85, 1.1);
      const double width = style.leafWidth * rng.range(0.85, 1.1);
      double angle = a + rng.range(-0.5, 0.5);
      if (style.droop > 0) {
        angle = angle * (1 - style.droop) + (kPi / 2 + rng.range(-0.4, 0.4)) * style.droop;
      }
      const double lit = dot(unit(p - centre), kLight);
      const double tone = std::clamp(0.45 + lit * 0.55 + rng.range(-0.15, 0.15), 0.0, 1.0);
      const bool skip = !onEdge || (look.dead && rng.uniform() < 0.4);
      leaves.push_back({p, angle, len, width, lit - 0.6, tone, skip});
    }
  }
  std::stable_sort(leaves.begin(), leaves.end(),
                   [](const Leaf& a, const Leaf& b) { return a.order < b.order; });
  for (const Leaf& leaf : leaves) {
    if (leaf.skip) {
      continue;
    }
    const Rgba colour =
        leaf.tone < 0.5 ? mix(dark, mid, leaf.tone * 2) : mix(mid, light, (leaf.tone - 0.5) * 2);
    const double curl = look.dead ? 0.35 : 0.0;
    smallLeaf(cr, style.shape, leaf.at, leaf.angle + curl, leaf.len * (look.dead ? 0.85 : 1.0),
              leaf.width * shrivel * (look.dead ? 0.8 : 1.0), colour, edge.withAlpha(0.85),
              style.edgeWidth);
  }
}

// A little round highlight sparkle on glossy foliage or fruit.
inline void glint(cairo_t* cr, Pt p, double r, double alpha) {
  cairo_pattern_t* g = cairo_pattern_create_radial(p.x, p.y, 0, p.x, p.y, r);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.94, alpha);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 0.94, 0);
  cairo_set_source(cr, g);
  cairo_arc(cr, p.x, p.y, r, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

// Paints `paint` (origin at the pivot) over its own soft shadow cast down-right, inside the
// part's box.
inline void shadowed(cairo_t* cr, const PartDesign& part,
                     const std::function<void(cairo_t*)>& paint, double opacity = 0.28) {
  cairo_save(cr);
  cairo_translate(cr, -part.left, -part.top);
  withShadow(
      cr, part.left + part.right, part.top + part.bottom,
      [&](cairo_t* layer) {
        cairo_translate(layer, part.left, part.top);
        paint(layer);
      },
      1.5, 2.0, 1, opacity);
  cairo_restore(cr);
}

// ------------------------------------------------------------------ woody trees

struct Bark {
  Rgba base;
  Rgba edge;
  Rgba furrow;  // grooves along the wood
  double outline = 1.1;
  int furrows = 10;        // grooves per 100 px of length
  double helix = 0;        // > 0: grooves wind round the trunk (a twisted trunk)
  bool lenticels = false;  // small pale dashes across smooth bark
};

// A trunk with its limbs as one piece of wood: one outline round the union, then shading
// and bark on every limb. `limbs[0]` is the trunk; the others branch off it.
inline void paintWood(cairo_t* cr, const std::vector<Spine>& limbs, const Bark& bark,
                      const PartLook& look, Rng& rng) {
  const Rgba base = look.colour(bark.base);
  const Rgba edge = look.colour(bark.edge);
  const Rgba furrow = look.colour(bark.furrow);
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (const Spine& s : limbs) {
    bodyPath(cr, s, !s.flatStart, true);
  }
  setColour(cr, edge);
  cairo_set_line_width(cr, bark.outline * 2);
  cairo_stroke(cr);
  for (const Spine& s : limbs) {
    bodyPath(cr, s, !s.flatStart, true);
  }
  setColour(cr, base);
  cairo_fill(cr);
  for (const Spine& s : limbs) {
    cairo_save(cr);
    bodyPath(cr, s, !s.flatStart, true);
    cairo_clip(cr);
    const double side = litSide(s);
    setColour(cr, base.darker(0.3).withAlpha(0.7));
    bandPath(cr, s, -side * 1.3, -side * 0.3);
    cairo_fill(cr);
    setColour(cr, base.lighter(0.3).withAlpha(0.6));
    bandPath(cr, s, side * 0.2, side * 0.8);
    cairo_fill(cr);
    setColour(cr, base.lighter(0.5).withAlpha(0.35));
    bandPath(cr, s, side * 0.4, side * 0.6);
    cairo_fill(cr);
    cairo_restore(cr);
    double len = 0;
    for (std::size_t i = 1; i < s.at.size(); ++i) {
      len += lengthOf(s.at[i] - s.at[i - 1]);
    }
    const int count =
        static_cast<int>(len * bark.furrows / 100.0 * std::max(1.0, s.half.front() / 3));
    const int n = static_cast<int>(s.at.size());
    if (bark.helix > 0) {
      // Grooves winding round: across the limb, slanting upwards to the right.
      cairo_save(cr);
      bodyPath(cr, s, false, false);
      cairo_clip(cr);
      for (double phase = 0; phase < len; phase += 100.0 / bark.helix) {
        for (int i = 0; i + 1 < n; ++i) {
          const auto si = static_cast<std::size_t>(i);
          const double f = std::fmod(i * 2.2 + phase, 4.0) - 2.0;  // -2..2
          if (f < -1.05 || f > 1.05) {
            continue;
          }
          const Pt p = s.at[si] + s.normal[si] * (s.half[si] * f);
          const Pt q = s.at[si + 1] + s.normal[si + 1] * (s.half[si + 1] * std::min(1.1, f + 2.2));
          cairo_move_to(cr, p.x, p.y);
          cairo_line_to(cr, q.x, q.y);
          strokeWith(cr, furrow.withAlpha(0.55), 1.1);
        }
      }
      cairo_restore(cr);
    }
    grainAlong(cr, s, rng, count, furrow.withAlpha(0.6), 0.6, 1.1, 2, std::max(3, n / 4), 0.75);
    grainAlong(cr, s, rng, count / 2, base.lighter(0.35).withAlpha(0.5), 0.5, 0.8, 1,
               std::max(2, n / 6), 0.6);
    if (bark.lenticels) {
      cairo_save(cr);
      bodyPath(cr, s, false, false);
      cairo_clip(cr);
      for (int k = 0; k < count / 2; ++k) {
        const auto si = static_cast<std::size_t>(rng.below(n));
        const Pt p = s.at[si] + s.normal[si] * (s.half[si] * rng.range(-0.7, 0.7));
        const Pt a = p + s.normal[si] * 0.9;
        const Pt b = p - s.normal[si] * 0.9;
        cairo_move_to(cr, a.x, a.y);
        cairo_line_to(cr, b.x, b.y);
        strokeWith(cr, base.lighter(0.5).withAlpha(0.6), 0.7);
      }
      cairo_restore(cr);
    }
  }
  cairo_restore(cr);
}

// A limb from `from` to `to` that leaves at `startAngle` degrees from upright and bends
// towards its end; widths taper from w0 to w1.
inline Spine limb(Pt from, Pt to, double startAngle, double w0, double w1, int steps = 16) {
  const double reach = lengthOf(to - from);
  const Pt b = from + heading(startAngle) * (reach * 0.4);
  const Pt c = lerp(b, to, 0.55);
  return spineOf(from, b, c, to, w0, w1, steps);
}

// Short roots flaring into the soil at the foot of a trunk `width` wide.
inline std::vector<Spine> rootFlare(double width, Rng& rng) {
  std::vector<Spine> roots;
  for (const double side : {-1.0, 1.0}) {
    const double reach = width * rng.range(0.9, 1.2);
    roots.push_back(spineOf({side * width * 0.1, -width * 0.55}, {side * width * 0.4, -width * 0.2},
                            {side * reach * 0.8, 0.2}, {side * reach, 0.8}, width * 0.55, 1.2, 10));
  }
  return roots;
}

// The clump of foliage a part holds: a lumpy oval filling the part's box (less its margin
// on the shadow side) and the pivot's twig reaching into it.
inline Blob clumpInBox(const PartDesign& part, Rng& rng, double margin, int lumps,
                       double lumpSize = 0.42) {
  const double left = -part.left + margin;
  const double right = part.right - margin - 1.5;
  const double top = -part.top + margin;
  const double bottom = part.bottom - margin - 2;
  const Pt centre{(left + right) / 2, (top + bottom) / 2};
  return lumpyBlob(centre, (right - left) / 2 * 0.93, (bottom - top) / 2 * 0.93, lumps, rng,
                   lumpSize);
}

enum class TrunkKind { Straight, Leaning, Twisted };

inline TrunkKind trunkKind(std::string_view shape) {
  if (shape.find("leaning") != std::string_view::npos) {
    return TrunkKind::Leaning;
  }
  if (shape.find("twisted") != std::string_view::npos) {
    return TrunkKind::Twisted;
  }
  return TrunkKind::Straight;
}

// A trunk from the pivot up to `top`: straight with a slight wobble, leaning in one sweep,
// or twisted in an S.
inline Spine trunkSpine(TrunkKind kind, Pt top, double w0, double w1, Rng& rng) {
  const double h = -top.y;
  const Pt foot{0, 1};
  Spine s;
  switch (kind) {
    case TrunkKind::Leaning:
      s = spineOf(foot, {top.x * 0.05, -h * 0.4}, {top.x * 0.45, -h * 0.8}, top, w0, w1, 24);
      break;
    case TrunkKind::Twisted: {
      // An S that leaves the soil upright: out to one side, back across, up to the top.
      std::vector<Pt> points;
      for (int i = 0; i <= 24; ++i) {
        const double t = i / 24.0;
        const double ease = t * t * (3 - 2 * t);
        points.push_back({top.x * ease - h * 0.16 * std::sin(2 * kPi * t) * std::min(1.0, t * 3),
                          foot.y + (top.y - foot.y) * t});
      }
      s = spineThrough(points, w0, w1);
      break;
    }
    case TrunkKind::Straight:
      s = spineOf(foot, {rng.range(-1.5, 1.5), -h * 0.33},
                  {top.x + rng.range(-1.5, 1.5), -h * 0.66}, top, w0, w1, 24);
      break;
  }
  s.flatStart = true;
  return s;
}

// The trunk's sample where a limb to `end` leaves it: somewhat below the end, never in the
// lowest `lowest` share of the trunk.
inline std::size_t limbOrigin(const Spine& trunk, Pt end, double drop, double lowest = 0.35) {
  const std::size_t n = trunk.at.size();
  const auto first = static_cast<std::size_t>(lowest * static_cast<double>(n - 1));
  std::size_t best = n - 1;
  double bestDistance = 1e9;
  const double wanted = end.y + drop;
  for (std::size_t i = first; i < n; ++i) {
    const double d = std::fabs(trunk.at[i].y - wanted);
    if (d < bestDistance) {
      bestDistance = d;
      best = i;
    }
  }
  return best;
}

// Limbs from the trunk out to every end, each leaving upwards and bending to its end.
inline std::vector<Spine> limbsTo(const Spine& trunk, const std::vector<Pt>& ends, double w0,
                                  double w1, double drop, double lowest = 0.35,
                                  double steep = 0.6) {
  std::vector<Spine> limbs;
  for (const Pt& end : ends) {
    const std::size_t i =
        limbOrigin(trunk, end, drop + std::fabs(end.x - trunk.at.back().x) * 0.25, lowest);
    const Pt from = trunk.at[i];
    const Pt dir = unit(end - from);
    const double angle = std::atan2(dir.x, -dir.y) * 180.0 / kPi;
    const double start = angle * steep;  // below 1: leave steeper than the line to the end
    limbs.push_back(limb(from, end, start, std::min(w0, trunk.half[i] * 1.6), w1));
  }
  return limbs;
}

}  // namespace greenmoot::artgen::treekit
