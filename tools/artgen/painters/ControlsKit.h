#pragma once
// Shared looks of the controls family: button plates in three states, arrow shapes and
// small glass/metal helpers. Header-only so each Controls painter file stands alone.
#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "ArtKit.h"
#include "Picture.h"

namespace greenmoot::artgen::controls {

// Frame meanings of every three-frame button strip.
enum class Press { Normal = 0, Pointed = 1, Pressed = 2 };

inline Press pressOf(int frame) { return static_cast<Press>(std::clamp(frame, 0, 2)); }

// The finish of a plate: its body tone, the light its rim takes on when pointed at, and
// its surface texture.
struct PlateLook {
  enum class Texture { Smooth, Grain, Linen };
  Rgba body;
  Rgba glow;
  Texture texture = Texture::Smooth;
};

// Plum plates of the menus, deep leaf plates of the dialogs, dark honey wood of the
// greenhouse panel: all dark enough for the light captions the game draws over them.
inline PlateLook plumLook() { return {palette::kPlum, palette::kHoney, PlateLook::Texture::Linen}; }
inline PlateLook leafLook() {
  return {mix(palette::kLeafDark, palette::kLeaf, 0.25), palette::kLeafLight,
          PlateLook::Texture::Linen};
}
inline PlateLook woodLook() {
  return {mix(palette::kWoodDark, palette::kInk, 0.25), palette::kHoney, PlateLook::Texture::Grain};
}

inline void fillWithGradient(cairo_t* cr, double y0, double y1, const Rgba& top, const Rgba& mid,
                             const Rgba& bottom) {
  cairo_pattern_t* pattern = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(pattern, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(pattern, 0.5, mid.r, mid.g, mid.b, mid.a);
  cairo_pattern_add_color_stop_rgba(pattern, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  cairo_set_source(cr, pattern);
  cairo_fill(cr);
  cairo_pattern_destroy(pattern);
}

// Faint surface texture inside the current clip: wood grain or a soft woven linen.
inline void plateTexture(cairo_t* cr, double x, double y, double w, double h,
                         PlateLook::Texture texture, Rng& rng) {
  if (texture == PlateLook::Texture::Grain) {
    for (double line = y + 2; line < y + h; line += rng.range(2.2, 4.0)) {
      setColour(cr, palette::kInk.withAlpha(rng.range(0.10, 0.22)));
      cairo_set_line_width(cr, rng.range(0.5, 1.0));
      cairo_move_to(cr, x, line);
      cairo_curve_to(cr, x + w * 0.3, line + rng.range(-1.5, 1.5), x + w * 0.7,
                     line + rng.range(-1.5, 1.5), x + w, line + rng.range(-0.8, 0.8));
      cairo_stroke(cr);
    }
    // A knot or two.
    for (int i = 0; i < 1 + rng.below(2); ++i) {
      const double kx = x + rng.range(w * 0.1, w * 0.9);
      const double ky = y + rng.range(h * 0.3, h * 0.75);
      ellipse(cr, kx, ky, rng.range(2.0, 3.5), rng.range(0.9, 1.4));
      setColour(cr, palette::kInk.withAlpha(0.18));
      cairo_set_line_width(cr, 0.7);
      cairo_stroke(cr);
    }
  } else if (texture == PlateLook::Texture::Linen) {
    cairo_set_line_width(cr, 0.6);
    for (double line = x - h; line < x + w; line += 3) {
      setColour(cr, palette::kWhite.withAlpha(0.035));
      cairo_move_to(cr, line, y + h);
      cairo_line_to(cr, line + h, y);
      cairo_stroke(cr);
    }
    speckle(cr, x, y, w, h, palette::kWhite.withAlpha(0.05), static_cast<int>(w * h / 40), 0.7,
            rng);
  }
}

// Draws a plate's outline path, shrunk by `inset` pixels on every side.
using ShapePath = std::function<void(cairo_t*, double inset)>;

// One button plate in one state: a shape of `look`, spanning y `top` to `bottom`. Pressed,
// it sinks by one pixel, darkens and loses most of its shadow; pointed at, it brightens and
// its rim lights up. The caller keeps the shape clear of the frame's last column and leaves
// about three pixels down-right for the shadow.
inline void paintShapedPlate(cairo_t* cr, int fw, int fh, const PlateLook& look, Press press,
                             const ShapePath& shape, double top, double bottom, Rng& rng) {
  const bool pointed = press == Press::Pointed;
  const bool pressed = press == Press::Pressed;
  const double h = bottom - top;
  cairo_save(cr);
  if (pressed) {
    cairo_translate(cr, 1, 1);
  }
  const auto solid = [&](cairo_t* m) {
    shape(m, 0);
    cairo_fill(m);
  };
  if (pressed) {
    dropShadow(cr, fw, fh, solid, 0.4, 0.6, 1, 0.35);
  } else {
    dropShadow(cr, fw, fh, solid, 1.3, 1.8, 2, 0.55);
  }
  Rgba body = look.body;
  if (pointed) {
    body = mix(body.lighter(0.07), look.glow, 0.06);
  } else if (pressed) {
    body = body.darker(0.22);
  }
  // Dark rim.
  shape(cr, 0);
  setColour(cr, mix(body, palette::kInk, 0.65).darker(0.15));
  cairo_fill(cr);
  // Body with its top-lit gradient; pressed, the light falls into the hollow instead.
  const double b = 1.3;
  shape(cr, b);
  if (pressed) {
    fillWithGradient(cr, top, bottom, body.darker(0.25), body, body.lighter(0.06));
  } else {
    fillWithGradient(cr, top, bottom, body.lighter(0.28), body.lighter(0.04), body.darker(0.22));
  }
  cairo_save(cr);
  shape(cr, b);
  cairo_clip(cr);
  plateTexture(cr, 0, top, fw, h, look.texture, rng);
  if (pressed) {
    // Inner shadow along the top and left edges.
    cairo_save(cr);
    cairo_translate(cr, 1.3, 1.3);
    shape(cr, b);
    cairo_restore(cr);
    setColour(cr, palette::kInk.withAlpha(0.45));
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
  } else {
    // Glossy upper half, strongest at the top left where the light comes from.
    cairo_save(cr);
    cairo_save(cr);
    cairo_translate(cr, 0, 0.6);
    shape(cr, b + 1.2);
    cairo_restore(cr);
    cairo_clip(cr);
    cairo_pattern_t* gloss =
        verticalGradient(top, top + h * 0.55, palette::kWhite.withAlpha(pointed ? 0.26 : 0.20),
                         palette::kWhite.withAlpha(0.0));
    cairo_set_source(cr, gloss);
    cairo_paint(cr);
    cairo_pattern_destroy(gloss);
    ellipse(cr, std::min(fw * 0.3, h * 1.6), top + h * 0.18, std::min(fw * 0.3, h * 1.6), h * 0.22);
    cairo_pattern_t* spot = cairo_pattern_create_radial(
        h * 0.9, top + h * 0.12, 0, h * 0.9, top + h * 0.12, std::min(fw * 0.35, h * 1.8));
    cairo_pattern_add_color_stop_rgba(spot, 0, 1, 1, 1, 0.22);
    cairo_pattern_add_color_stop_rgba(spot, 1, 1, 1, 1, 0);
    cairo_set_source(cr, spot);
    cairo_fill(cr);
    cairo_pattern_destroy(spot);
    cairo_restore(cr);
    // Shade along the bottom inside edge.
    cairo_save(cr);
    cairo_translate(cr, 0, -1.2);
    shape(cr, b);
    cairo_restore(cr);
    setColour(cr, palette::kInk.withAlpha(0.28));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  // A fine light line just inside the rim; pointed at, it glows in the family's light.
  shape(cr, b + 0.5);
  if (pointed) {
    setColour(cr, look.glow.withAlpha(0.95));
    cairo_set_line_width(cr, 1.4);
  } else {
    setColour(cr, palette::kWhite.withAlpha(pressed ? 0.08 : 0.22));
    cairo_set_line_width(cr, 0.9);
  }
  cairo_stroke(cr);
  if (pointed) {
    // A soft bloom of the glow from the top edge.
    cairo_save(cr);
    shape(cr, b);
    cairo_clip(cr);
    cairo_pattern_t* bloom =
        verticalGradient(top, top + h * 0.45, look.glow.withAlpha(0.16), look.glow.withAlpha(0.0));
    cairo_set_source(cr, bloom);
    cairo_paint(cr);
    cairo_pattern_destroy(bloom);
    cairo_restore(cr);
  }
  cairo_restore(cr);
}

// A rounded-rectangle plate filling a frame of fw x fh.
inline void paintPlate(cairo_t* cr, int fw, int fh, const PlateLook& look, Press press,
                       double radius, Rng& rng) {
  const double w = fw - 5.0;  // last column clear, three pixels of shadow
  const double h = fh - 4.0;
  paintShapedPlate(
      cr, fw, fh, look, press,
      [&](cairo_t* c, double inset) {
        roundedRect(c, 1 + inset, 1 + inset, w - 2 * inset, h - 2 * inset,
                    std::max(0.5, radius - inset));
      },
      1, 1 + h, rng);
}

// A whole three-frame plate strip of one look.
inline void paintPlateStrip(Canvas& canvas, const PlateLook& look, double radius) {
  canvas.eachFrame([&](int frame) {
    Rng rng(canvas.spec().name);  // the same grain in every frame
    paintPlate(canvas.cr(), canvas.spec().frameWidth(), canvas.spec().frameHeight(), look,
               pressOf(frame), radius, rng);
  });
}

// A closed polygon with its corners rounded by up to `radius`.
inline void roundedPolygon(cairo_t* cr, const std::vector<std::pair<double, double>>& points,
                           double radius) {
  const std::size_t n = points.size();
  cairo_new_sub_path(cr);
  for (std::size_t i = 0; i < n; ++i) {
    const auto [px, py] = points[(i + n - 1) % n];
    const auto [cx, cy] = points[i];
    const auto [nx, ny] = points[(i + 1) % n];
    const double inLength = std::hypot(cx - px, cy - py);
    const double outLength = std::hypot(nx - cx, ny - cy);
    const double r = std::min({radius, inLength / 2, outLength / 2});
    const double ax = cx + (px - cx) * r / inLength;
    const double ay = cy + (py - cy) * r / inLength;
    const double bx = cx + (nx - cx) * r / outLength;
    const double by = cy + (ny - cy) * r / outLength;
    if (i == 0) {
      cairo_move_to(cr, ax, ay);
    } else {
      cairo_line_to(cr, ax, ay);
    }
    cairo_curve_to(cr, cx, cy, cx, cy, bx, by);
  }
  cairo_close_path(cr);
}

// A chunky rounded arrow pointing along `angle` (radians) through (cx, cy): `length` from
// the tail to the tip, the head `width` across and the shaft about half of that.
inline void arrowPath(cairo_t* cr, double cx, double cy, double length, double width, double angle,
                      double corner = 2.5) {
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  std::vector<std::pair<double, double>> points;
  const auto at = [&](double along, double across) {
    points.emplace_back(cx + along * c - across * s, cy + along * s + across * c);
  };
  const double half = length / 2;
  const double head = length * 0.5;  // length of the head
  const double shaft = width * 0.27;
  at(half, 0);
  at(half - head, width / 2);
  at(half - head, shaft);
  at(-half, shaft);
  at(-half, -shaft);
  at(half - head, -shaft);
  at(half - head, -width / 2);
  roundedPolygon(cr, points, corner);
}

}  // namespace greenmoot::artgen::controls
