// The sprite machinery of the visitor painters: supersampled painting, the silhouette rim
// and top-left lighting of small shapes.
#include "VisitorsKit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace greenmoot::artgen::visitors {
namespace {

constexpr int kScale = 4;

struct Premultiplied {
  double r = 0;
  double g = 0;
  double b = 0;
  double a = 0;
};

}  // namespace

void paintSprite(cairo_t* target, int left, int top, int width, int height,
                 const std::function<void(cairo_t*)>& paint, double rim) {
  cairo_surface_t* big =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width * kScale, height * kScale);
  cairo_t* cr = cairo_create(big);
  cairo_scale(cr, kScale, kScale);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(big);

  // Average each kScale x kScale block: the sprite at its real size.
  const auto* bigData = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(big));
  const auto bigStride = static_cast<std::size_t>(cairo_image_surface_get_stride(big) / 4);
  std::vector<Premultiplied> px(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      Premultiplied sum;
      for (int j = 0; j < kScale; ++j) {
        for (int i = 0; i < kScale; ++i) {
          const std::uint32_t p =
              bigData[(static_cast<std::size_t>(y) * kScale + j) * bigStride + x * kScale + i];
          sum.a += (p >> 24) & 0xFF;
          sum.r += (p >> 16) & 0xFF;
          sum.g += (p >> 8) & 0xFF;
          sum.b += p & 0xFF;
        }
      }
      const double k = 1.0 / (255.0 * kScale * kScale);
      px[static_cast<std::size_t>(y) * width + x] = {sum.r * k, sum.g * k, sum.b * k, sum.a * k};
    }
  }
  cairo_surface_destroy(big);

  // The rim: every pixel takes the strongest coverage of its neighbours (diagonals count
  // less, which rounds the corners) in a dark tone of their colours, under the sprite.
  const Rgba ink = palette::kInk;
  cairo_surface_t* small = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  auto* out = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(small));
  const auto stride = static_cast<std::size_t>(cairo_image_surface_get_stride(small) / 4);
  const std::array<std::array<int, 2>, 8> around = {
      {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Premultiplied& p = px[static_cast<std::size_t>(y) * width + x];
      double cover = 0;
      Premultiplied tone;
      for (std::size_t n = 0; n < around.size(); ++n) {
        const int nx = x + around[n][0];
        const int ny = y + around[n][1];
        if (nx < 0 || ny < 0 || nx >= width || ny >= height) {
          continue;
        }
        const Premultiplied& q = px[static_cast<std::size_t>(ny) * width + nx];
        const double weight = n < 4 ? 1.0 : 0.5;
        cover = std::max(cover, q.a * weight);
        tone.r += q.r * weight;
        tone.g += q.g * weight;
        tone.b += q.b * weight;
        tone.a += q.a * weight;
      }
      double rimAlpha = 0;
      Rgba rimColour = ink;
      if (tone.a > 1e-6) {
        const Rgba average{tone.r / tone.a, tone.g / tone.a, tone.b / tone.a, 1};
        rimColour = mix(average.darker(0.62), ink, 0.45);
        rimAlpha = std::clamp(cover, 0.0, 1.0) * rim;
      }
      // The sprite over its rim.
      const double under = rimAlpha * (1 - p.a);
      const double a = p.a + under;
      const double r = p.r + rimColour.r * under;
      const double g = p.g + rimColour.g * under;
      const double b = p.b + rimColour.b * under;
      const auto byte = [](double v) {
        return static_cast<std::uint32_t>(std::clamp(std::lround(v * 255.0), 0L, 255L));
      };
      out[static_cast<std::size_t>(y) * stride + x] =
          (byte(a) << 24) | (byte(r) << 16) | (byte(g) << 8) | byte(b);
    }
  }
  cairo_surface_mark_dirty(small);
  cairo_save(target);
  cairo_set_source_surface(target, small, left, top);
  cairo_paint(target);
  cairo_restore(target);
  cairo_surface_destroy(small);
}

void litShape(cairo_t* cr, const Shape& shape, const Rgba& base, double line, double shade,
              double light) {
  // The lit rim is a thin up-left band, the shade a wider down-right one.
  constexpr double kShadeShift = 1.1;
  constexpr double kLightShift = 0.55;
  const auto shifted = [&](double dx, double dy) {
    cairo_save(cr);
    cairo_translate(cr, dx, dy);
    shape(cr);
    cairo_restore(cr);
  };
  if (line > 0) {
    // The line runs round the whole shape, not round each piece it is made of: stroked
    // twice as wide, then covered inside by the fill, only its outer half stays.
    cairo_save(cr);
    cairo_new_path(cr);
    shape(cr);
    setColour(cr, mix(base.darker(0.5), palette::kInk, 0.35).withAlpha(0.8));
    cairo_set_line_width(cr, 2 * line);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  cairo_save(cr);
  cairo_new_path(cr);
  shape(cr);
  cairo_clip(cr);
  setColour(cr, base.darker(shade));
  cairo_paint(cr);
  // Where the shape continues down-right of a point, that point is not on the shaded rim.
  shifted(-kShadeShift, -kShadeShift);
  cairo_clip(cr);
  setColour(cr, base.lighter(light));
  cairo_paint(cr);
  shifted(kLightShift, kLightShift);
  setColour(cr, base);
  cairo_fill(cr);
  cairo_restore(cr);
}

void capsule(cairo_t* cr, Pt a, Pt b, double radiusA, double radiusB) {
  const Pt along = unit(b - a);
  const Pt side = normalOf(along);
  // Winding: the quad runs the same way round as the circles cairo_arc adds.
  cairo_new_sub_path(cr);
  cairo_move_to(cr, a.x + side.x * radiusA, a.y + side.y * radiusA);
  cairo_line_to(cr, a.x - side.x * radiusA, a.y - side.y * radiusA);
  cairo_line_to(cr, b.x - side.x * radiusB, b.y - side.y * radiusB);
  cairo_line_to(cr, b.x + side.x * radiusB, b.y + side.y * radiusB);
  cairo_close_path(cr);
  cairo_new_sub_path(cr);
  cairo_arc(cr, a.x, a.y, radiusA, 0, 2 * kPi);
  cairo_new_sub_path(cr);
  cairo_arc(cr, b.x, b.y, radiusB, 0, 2 * kPi);
}

void strokeLine(cairo_t* cr, Pt a, Pt b, double width, const Rgba& colour) {
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, a.x, a.y);
  cairo_line_to(cr, b.x, b.y);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, width);
  setColour(cr, colour);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace greenmoot::artgen::visitors
