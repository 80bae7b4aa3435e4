#pragma once
// Shared pieces of the nursery scenery: the points the nursery screen draws at, the ground
// and foliage tones, and the leaves, stones and soft shadows every nursery picture uses.
// The scene is seen from above at a slant, so round things are flattened ellipses and
// every standing thing casts a soft shadow down-right.
#include <array>
#include <cairo.h>
#include <cmath>
#include <utility>

#include "ArtKit.h"
#include "ItemsKit.h"
#include "nursery/NurseryLayout.h"

namespace greenmoot::artgen::nursery {

using items::kPi;

using greenmoot::kStandPoints;

// Where the fountain is drawn, and its tiers in screen pixels (the foam and the cascade
// the nursery plays on it sit on these).
inline constexpr double kFountainX = 280;
inline constexpr double kFountainY = 168;
inline constexpr double kFountainAxis = 388;
inline constexpr double kBasinY = 273;  // centre of the basin's water
inline constexpr double kBowlY = 229;   // centre of the middle bowl's water
inline constexpr double kCupY = 186;    // centre of the top cup's water

// Derived tones (see the shared palette).
inline Rgba gravel() { return mix(palette::kCreamDark, palette::kStone, 0.42); }
inline Rgba lawn() { return mix(palette::kLeaf, palette::kMoss, 0.3).lighter(0.08); }
inline Rgba hedge() { return mix(palette::kLeafDark, palette::kMoss, 0.2); }
inline Rgba iron() { return mix(palette::kInk, palette::kPlum, 0.25).lighter(0.08); }
inline Rgba sandstone() { return mix(palette::kStone, palette::kWoodLight, 0.3); }
inline Rgba marble() { return mix(palette::kCream, palette::kWhite, 0.5); }
inline Rgba weathered() { return mix(palette::kWood, palette::kStone, 0.45); }

// A vertical gradient over the current path, which is then cleared (fillVertical keeps it,
// and a kept path would be filled again by whatever is drawn next).
inline void fillDown(cairo_t* cr, double y0, double y1, const Rgba& top, const Rgba& bottom) {
  fillVertical(cr, y0, y1, top, bottom);
  cairo_new_path(cr);
}

// The current path filled with a top-lit gradient and outlined in a darker tone of itself.
inline void lit(cairo_t* cr, const Rgba& base, double top, double bottom, double outline = 1.2) {
  fillVertical(cr, top, bottom, base.lighter(0.28), base.darker(0.2));
  if (outline > 0) {
    items::inkLine(cr, base, outline);
  } else {
    cairo_new_path(cr);
  }
}

inline void box(cairo_t* cr, double x, double y, double w, double h, double radius,
                const Rgba& base, double outline = 1.2) {
  roundedRect(cr, x, y, w, h, radius);
  lit(cr, base, y, y + h, outline);
}

// A soft shadow lying on the ground: an ellipse fading out from its centre. Cheap (no
// blur), so every table, bush and statue can have one.
inline void groundShadow(cairo_t* cr, double cx, double cy, double rx, double ry,
                         double opacity = 0.35) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  const Rgba shade = palette::kInk.darker(0.3);
  cairo_pattern_add_color_stop_rgba(p, 0, shade.r, shade.g, shade.b, opacity);
  cairo_pattern_add_color_stop_rgba(p, 0.55, shade.r, shade.g, shade.b, opacity * 0.75);
  cairo_pattern_add_color_stop_rgba(p, 1, shade.r, shade.g, shade.b, 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

inline void stoneTexture(cairo_t* cr, double x, double y, double w, double h, const Rgba& stone,
                         Rng& rng, int count = 14) {
  speckle(cr, x, y, w, h, stone.darker(0.3).withAlpha(0.4), count, 0.9, rng);
  speckle(cr, x, y, w, h, stone.lighter(0.4).withAlpha(0.5), count / 2, 0.7, rng);
}

// A little fan of grass blades standing at (x, y).
inline void grassTuft(cairo_t* cr, double x, double y, double size, const Rgba& base = lawn()) {
  for (int i = -2; i <= 2; ++i) {
    leafPath(cr, x + i * size * 0.3, y, size * (1 - std::abs(i) * 0.16), size * 0.28,
             -kPi / 2 + i * 0.32);
    setColour(cr, (i % 2 == 0 ? base : base.lighter(0.25)).withAlpha(0.95));
    cairo_fill(cr);
  }
}

// A five-petal flower head seen from above.
inline void blossom(cairo_t* cr, double x, double y, double r, const Rgba& petal,
                    const Rgba& heart = palette::kHoney) {
  for (int k = 0; k < 5; ++k) {
    const double a = k * 2 * kPi / 5 + x * 0.7;
    ellipse(cr, x + std::cos(a) * r * 0.75, y + std::sin(a) * r * 0.6, r * 0.55, r * 0.48);
    setColour(cr, petal);
    cairo_fill(cr);
  }
  ellipse(cr, x - 0.2 * r, y - 0.15 * r, r * 0.34, r * 0.3);
  setColour(cr, heart);
  cairo_fill(cr);
}

// A leafy clump filling the ellipse (cx, cy, rx, ry): a dark body of overlapping round
// masses with a clean ink rim, then small leaves, lighter towards the top-left light.
inline void leafClump(cairo_t* cr, double cx, double cy, double rx, double ry, const Rgba& base,
                      Rng& rng, int masses = 9, double leafSize = 5) {
  struct Mass {
    double x, y, r;
  };
  std::array<Mass, 24> list{};
  const int n = std::min(masses, 24);
  for (int i = 0; i < n; ++i) {
    const double a = rng.range(0, 2 * kPi);
    const double d = i == 0 ? 0 : std::sqrt(rng.uniform()) * 0.62;
    const double r = std::min(rx, ry) * rng.range(0.38, 0.55);
    list[static_cast<std::size_t>(i)] = {cx + std::cos(a) * d * (rx - r * 0.4),
                                         cy + std::sin(a) * d * (ry - r * 0.4), r};
  }
  const auto path = [&](double grow) {
    cairo_new_path(cr);
    for (int i = 0; i < n; ++i) {
      const Mass& m = list[static_cast<std::size_t>(i)];
      cairo_new_sub_path(cr);
      cairo_arc(cr, m.x, m.y, m.r + grow, 0, 2 * kPi);
    }
  };
  // Rim: every mass stroked thick in a dark tone, then the fills cover the inner strokes.
  path(0);
  setColour(cr, mix(base, palette::kInk, 0.6));
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  for (int i = 0; i < n; ++i) {
    const Mass& m = list[static_cast<std::size_t>(i)];
    cairo_arc(cr, m.x, m.y, m.r, 0, 2 * kPi);
    fillBall(cr, m.x, m.y, m.r, base, 0.12, 0.32);
    cairo_new_path(cr);
  }
  // Leaves inside the body; light ones up-left, deep ones down-right.
  cairo_save(cr);
  path(-0.5);
  cairo_clip(cr);
  const int leaves = static_cast<int>(rx * ry / (leafSize * leafSize) * 1.6) + 6;
  for (int i = 0; i < leaves; ++i) {
    const double x = cx + rng.range(-rx, rx);
    const double y = cy + rng.range(-ry, ry);
    const double light = ((cx - x) / rx + (cy - y) / ry) * 0.5 + rng.range(-0.35, 0.35);
    const Rgba tone = light > 0.25    ? base.lighter(0.35)
                      : light > -0.2  ? base.lighter(0.12)
                      : light > -0.55 ? base
                                      : base.darker(0.25);
    leafPath(cr, x, y, leafSize * rng.range(0.8, 1.3), leafSize * 0.55, rng.range(0, 2 * kPi));
    setColour(cr, tone.withAlpha(0.9));
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

}  // namespace greenmoot::artgen::nursery
