/*
 * Drawing helpers for the artgen tool, built on cairo and Pango: colour arithmetic on 0..1
 * components, a seeded generator, path builders, fills, blur-based shadows, wood, speckle and
 * glass textures, and title lettering. Path builders only add to cairo's current path. Fills such
 * as fillVertical and fillBall then paint that path and keep it, so the caller must stroke or
 * clear it afterwards. Shadows are drawn on offscreen ARGB32 surfaces that blurSurface softens in
 * place and that are then used as alpha masks on the caller's context. Textures take all their
 * variation from a passed Rng, so their strokes depend only on its state and the arguments.
 */
#include "ArtKit.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <pango/pangocairo.h>

#include "platform/ImageFile.h"

namespace greenmoot::artgen {

// Mixes toward white and black carrying this colour's own alpha, so only r, g and b move; amount 0
// returns the colour unchanged and 1 gives pure white or black.
Rgba Rgba::lighter(double amount) const { return mix(*this, palette::kWhite.withAlpha(a), amount); }
Rgba Rgba::darker(double amount) const { return mix(*this, Rgba{0, 0, 0, a}, amount); }

// Splits 0xRRGGBB into bytes scaled to 0..1; for example 0x336699 gives r 0.2, g 0.4, b 0.6.
Rgba hex(std::uint32_t rgb, double alpha) {
  return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
}

// Linear interpolation of all four components; t is not clamped, so t 0 gives a, t 1 gives b, and
// values outside 0..1 extrapolate.
Rgba mix(const Rgba& a, const Rgba& b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

// Starts from the seed constructor's mixed state, then folds each byte of the name in (xor, then
// multiply), so equal names always give equal sequences.
Rng::Rng(const std::string& name) : Rng(std::uint64_t{14695981039346656037ull}) {
  for (unsigned char c : name) {
    state_ = (state_ ^ c) * 1099511628211ull;
  }
}

// splitmix64: tiny, fast and the same everywhere.
std::uint64_t Rng::next() {
  // The state advances by a fixed odd step on every call; the two xor-shift-multiply rounds then
  // scramble that counter into the output.
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Keeps the top 53 bits, the width of a double's mantissa, and scales by 2^-53, so the result lies
// in [0, 1) and can never reach 1.
double Rng::uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
double Rng::range(double low, double high) { return low + (high - low) * uniform(); }
// n <= 0 returns 0 without drawing from the generator, so such calls leave the sequence untouched.
int Rng::below(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

void setColour(cairo_t* cr, const Rgba& colour) {
  cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a);
}

// The radius is capped at half the smaller side, e.g. w 10, h 40, radius 8 gives r 5, so the
// corner arcs never overlap. The new sub-path stops cairo joining the shape to an earlier current
// point.
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
  const double r = std::min({radius, w / 2, h / 2});
  cairo_new_sub_path(cr);
  // The four quarter arcs run clockwise from the top-right corner; cairo adds the straight edges
  // between them.
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  // The unit circle is traced under a scaled matrix and the matrix is then restored. cairo stores
  // the path already transformed, so the ellipse stays, but a later stroke is not stretched by rx
  // and ry.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

void leafPath(cairo_t* cr, double x, double y, double length, double width, double angle) {
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  // Maps a point given along the leaf axis and across it into page coordinates by rotating through
  // angle about the base.
  const auto at = [&](double along, double across) {
    return std::pair{x + along * c - across * s, y + along * s + across * c};
  };
  const auto [tipX, tipY] = at(length, 0);
  // The left controls sit wider near the base (0.6 of the width at a quarter of the length) than
  // near the tip (0.45 at three quarters). The right side mirrors them in reverse order because
  // that curve runs from the tip back to the base.
  const auto [l1x, l1y] = at(length * 0.25, width * 0.6);
  const auto [l2x, l2y] = at(length * 0.75, width * 0.45);
  const auto [r1x, r1y] = at(length * 0.75, -width * 0.45);
  const auto [r2x, r2y] = at(length * 0.25, -width * 0.6);
  cairo_move_to(cr, x, y);
  cairo_curve_to(cr, l1x, l1y, l2x, l2y, tipX, tipY);
  cairo_curve_to(cr, r1x, r1y, r2x, r2y, x, y);
  cairo_close_path(cr);
}

// Runs from (0, y0) to (0, y1) in the current user space. The caller owns the returned pattern and
// must destroy it.
cairo_pattern_t* verticalGradient(double y0, double y1, const Rgba& top, const Rgba& bottom) {
  cairo_pattern_t* pattern = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(pattern, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(pattern, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  return pattern;
}

void fillVertical(cairo_t* cr, double y0, double y1, const Rgba& top, const Rgba& bottom) {
  cairo_pattern_t* pattern = verticalGradient(y0, y1, top, bottom);
  cairo_set_source(cr, pattern);
  // Preserve keeps the path, so callers can outline it next or must clear it themselves.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(pattern);
}

// The top of the range is lightened by 0.25 and the bottom darkened by 0.18. The outline colour is
// the base pulled 70% toward ink. Either branch consumes the path: the stroke clears it, or
// new_path does when outline is 0 or less.
void fillLit(cairo_t* cr, const Rgba& base, double top, double bottom, double outline) {
  fillVertical(cr, top, bottom, base.lighter(0.25), base.darker(0.18));
  if (outline > 0) {
    outlinePath(cr, outline, mix(base, palette::kInk, 0.7));
  } else {
    cairo_new_path(cr);
  }
}

void outlinePath(cairo_t* cr, double width, const Rgba& colour) {
  setColour(cr, colour);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The stroke uses and clears the current path; round joins and caps soften the corners of the
  // outline.
  cairo_stroke(cr);
}

void blurSurface(cairo_surface_t* surface, int radius) {
  if (radius <= 0) {
    return;
  }
  // The flush before reading raw pixels and the mark_dirty at the end let cairo see the in-place
  // edits. The stride is converted from bytes to 32-bit pixels.
  cairo_surface_flush(surface);
  const int w = cairo_image_surface_get_width(surface);
  const int h = cairo_image_surface_get_height(surface);
  const auto stride = static_cast<std::size_t>(cairo_image_surface_get_stride(surface) / 4);
  auto* data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
  std::vector<std::uint32_t> line(static_cast<std::size_t>(std::max(w, h)));
  std::vector<std::uint32_t> out(line.size());
  // One box pass along a row or column, all four channels (premultiplied stays valid).
  const auto blurLine = [&](std::size_t start, std::size_t step, int length) {
    for (int j = 0; j < length; ++j) {
      // The row or column is copied first, so pixels already written back cannot feed later
      // averages on the same line.
      line[j] = data[start + j * step];
    }
    for (int channel = 0; channel < 32; channel += 8) {
      const auto value = [&](int j) {
        // Indices past either end are clamped, so edge pixels repeat outward instead of darkening
        // the border.
        return static_cast<int>((line[std::clamp(j, 0, length - 1)] >> channel) & 0xFF);
      };
      int sum = 0;
      // Primes the window sum for j = 0; each later step adds the pixel entering at j + radius + 1
      // and drops the one leaving at j - radius, so one pass costs the same at any radius. With
      // radius 1 each output is the sum of three values divided by 3.
      for (int k = -radius; k <= radius; ++k) {
        sum += value(k);
      }
      for (int j = 0; j < length; ++j) {
        const auto average = static_cast<std::uint32_t>(sum / (2 * radius + 1));
        // The first channel resets out[j] and later channels OR their byte into it, building the
        // pixel one byte at a time.
        out[j] = (channel == 0 ? 0u : out[j]) | (average << channel);
        sum += value(j + radius + 1) - value(j - radius);
      }
    }
    for (int j = 0; j < length; ++j) {
      data[start + j * step] = out[j];
    }
  };
  // Three rounds of horizontal then vertical box passes bring the result close to a Gaussian blur.
  for (int round = 0; round < 3; ++round) {
    for (int y = 0; y < h; ++y) {
      blurLine(static_cast<std::size_t>(y) * stride, 1, w);
    }
    for (int x = 0; x < w; ++x) {
      blurLine(static_cast<std::size_t>(x), stride, h);
    }
  }
  cairo_surface_mark_dirty(surface);
}

void dropShadow(cairo_t* cr, int width, int height, const std::function<void(cairo_t*)>& shape,
                double dx, double dy, int blur, double opacity) {
  // The shape is painted opaque black into a width x height mask in identity device space; only
  // the mask's alpha matters once it is blurred.
  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* mcr = cairo_create(mask);
  cairo_set_source_rgba(mcr, 0, 0, 0, 1);
  shape(mcr);
  cairo_destroy(mcr);
  blurSurface(mask, blur);
  cairo_save(cr);
  // The shadow is a warm dark brown at the given opacity, offset by dx, dy. The shape itself is
  // not painted; the caller draws it afterwards.
  cairo_set_source_rgba(cr, 0.16, 0.09, 0.04, opacity);
  cairo_mask_surface(cr, mask, dx, dy);
  cairo_restore(cr);
  cairo_surface_destroy(mask);
}

void withShadow(cairo_t* cr, int width, int height, const std::function<void(cairo_t*)>& paint,
                double dx, double dy, int blur, double opacity) {
  // The painting goes to its own layer, and the shadow is a blurred copy of that layer, so the
  // shadow follows whatever paint actually drew. Opacity 0 or less skips the shadow but still lays
  // the layer down.
  cairo_surface_t* layer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* lcr = cairo_create(layer);
  cairo_set_antialias(lcr, CAIRO_ANTIALIAS_GOOD);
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
    // cairo_mask_surface uses only the copy's alpha, so the shadow takes the dark ink colour
    // whatever the painting's colours.
    cairo_mask_surface(cr, shadow, dx, dy);
    cairo_restore(cr);
    cairo_surface_destroy(shadow);
  }
  // The layer is painted after the shadow so it sits on top.
  cairo_save(cr);
  cairo_set_source_surface(cr, layer, 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(layer);
}

void fillBall(cairo_t* cr, double cx, double cy, double r, const Rgba& base, double light,
              double dark) {
  // The inner circle (radius 0.05 r) sits up and left of the centre and the outer circle (1.05 r)
  // is centred. Colour runs light, then the base at 0.55, then dark, which reads as light from the
  // top left.
  cairo_pattern_t* pattern =
      cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.05, cx, cy, r * 1.05);
  const Rgba a = base.lighter(light);
  const Rgba b = base.darker(dark);
  cairo_pattern_add_color_stop_rgba(pattern, 0, a.r, a.g, a.b, a.a);
  cairo_pattern_add_color_stop_rgba(pattern, 0.55, base.r, base.g, base.b, base.a);
  cairo_pattern_add_color_stop_rgba(pattern, 1, b.r, b.g, b.b, b.a);
  cairo_set_source(cr, pattern);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(pattern);
}

void softGlow(cairo_t* cr, double cx, double cy, double radius, const Rgba& colour) {
  // Alpha falls from the colour's own value at the centre to 0 at radius. The filled disc consumes
  // the current path.
  cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
  cairo_pattern_add_color_stop_rgba(glow, 0, colour.r, colour.g, colour.b, colour.a);
  cairo_pattern_add_color_stop_rgba(glow, 1, colour.r, colour.g, colour.b, 0);
  cairo_set_source(cr, glow);
  cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
}

void woodPlanks(cairo_t* cr, double x, double y, double w, double h, double plank,
                bool horizontal, Rng& rng) {
  // The clip confines all planks, grain and seams to the rectangle, so a last plank that overruns
  // the span is cut off.
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  const double span = horizontal ? h : w;
  for (double offset = 0; offset < span; offset += plank) {
    // Each plank's tone lies between plain wood and up to 45% toward light wood. Every plank draws
    // from rng in a fixed order, so adding or reordering draws changes every following plank.
    const Rgba tone = mix(palette::kWood, palette::kWoodLight, rng.range(0.0, 0.45));
    if (horizontal) {
      cairo_rectangle(cr, x, y + offset, w, plank);
      // Horizontal planks get their own light-to-dark gradient; vertical ones are a flat tone.
      fillVertical(cr, y + offset, y + offset + plank, tone.lighter(0.12), tone.darker(0.12));
    } else {
      cairo_rectangle(cr, x + offset, y, plank, h);
      setColour(cr, tone);
      cairo_fill_preserve(cr);
    }
    cairo_new_path(cr);
    // Grain: a few long soft streaks.
    for (int i = 0; i < 5; ++i) {
      // Streaks keep 2 units from each plank edge; their control points wander up to 2 units to
      // either side, so they bend gently.
      const double across = rng.range(2, plank - 2);
      setColour(cr, palette::kWoodDark.withAlpha(rng.range(0.08, 0.2)));
      cairo_set_line_width(cr, rng.range(0.6, 1.4));
      if (horizontal) {
        cairo_move_to(cr, x, y + offset + across);
        cairo_curve_to(cr, x + w * 0.3, y + offset + across + rng.range(-2, 2), x + w * 0.7,
                       y + offset + across + rng.range(-2, 2), x + w, y + offset + across);
      } else {
        cairo_move_to(cr, x + offset + across, y);
        cairo_curve_to(cr, x + offset + across + rng.range(-2, 2), y + h * 0.3,
                       x + offset + across + rng.range(-2, 2), y + h * 0.7, x + offset + across,
                       y + h);
      }
      cairo_stroke(cr);
    }
    // Seam between planks.
    setColour(cr, palette::kWoodDark.withAlpha(0.6));
    cairo_set_line_width(cr, 1.2);
    if (horizontal) {
      // The 0.5 offset centres the 1.2-wide seam on a pixel boundary line, so it draws crisply.
      cairo_move_to(cr, x, y + offset + 0.5);
      cairo_line_to(cr, x + w, y + offset + 0.5);
    } else {
      cairo_move_to(cr, x + offset + 0.5, y);
      cairo_line_to(cr, x + offset + 0.5, y + h);
    }
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void speckle(cairo_t* cr, double x, double y, double w, double h, const Rgba& colour, int count,
             double size, Rng& rng) {
  for (int i = 0; i < count; ++i) {
    // Each dot's alpha is 30% to 100% of the colour's own alpha and its radius is 40% to 100% of
    // size; each is filled at once, so no path is left over.
    setColour(cr, colour.withAlpha(colour.a * rng.range(0.3, 1.0)));
    cairo_arc(cr, x + rng.range(0, w), y + rng.range(0, h), rng.range(size * 0.4, size), 0,
              2 * M_PI);
    cairo_fill(cr);
  }
}

void glassPane(cairo_t* cr, double x, double y, double w, double h) {
  cairo_rectangle(cr, x, y, w, h);
  // Lighter glass at the top, base glass at the bottom, both partly transparent so what lies
  // behind shows through.
  fillVertical(cr, y, y + h, palette::kGlassLight.withAlpha(0.85), palette::kGlass.withAlpha(0.8));
  cairo_new_path(cr);
  // A diagonal sheen from the top-left light.
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  setColour(cr, palette::kWhite.withAlpha(0.22));
  // A four-point band across the top-left corner, from 0.1 to 0.35 of the width along the top edge
  // down to 0.2 to 0.45 of the height on the left edge. Restoring the saved state drops the clip.
  cairo_move_to(cr, x + w * 0.1, y);
  cairo_line_to(cr, x + w * 0.35, y);
  cairo_line_to(cr, x, y + h * 0.45);
  cairo_line_to(cr, x, y + h * 0.2);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_restore(cr);
}

cairo_surface_t* loadedPictureSurface(const ImageFile& image) {
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
  auto* data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
  const int stride = cairo_image_surface_get_stride(surface) / 4;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // Source pixels are read as non-premultiplied 0xAARRGGBB; cairo's ARGB32 wants colour
      // premultiplied by alpha. Adding 127 rounds to the nearest value, e.g. red 255 at alpha 128
      // gives (32640 + 127) / 255 = 128.
      const std::uint32_t p = image.pixels[static_cast<std::size_t>(y) * image.width + x];
      const std::uint32_t a = p >> 24;
      const auto premultiply = [&](int shift) { return (((p >> shift) & 0xFF) * a + 127) / 255; };
      data[static_cast<std::size_t>(y) * stride + x] =
          (a << 24) | (premultiply(16) << 16) | (premultiply(8) << 8) | premultiply(0);
    }
  }
  // The pixels were written directly, so cairo is told the surface changed. The caller owns the
  // returned surface.
  cairo_surface_mark_dirty(surface);
  return surface;
}

void titleText(cairo_t* cr, const std::string& text, const std::string& font, double size,
               double centreX, double baselineY, const Rgba& fill, const Rgba& outline,
               double outlineWidth) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* description = pango_font_description_from_string(font.c_str());
  // The absolute size is in pixels, converted to Pango units.
  pango_font_description_set_absolute_size(description, size * PANGO_SCALE);
  pango_layout_set_font_description(layout, description);
  pango_layout_set_text(layout, text.c_str(), -1);
  PangoRectangle ink;
  PangoRectangle logical;
  pango_layout_get_pixel_extents(layout, &ink, &logical);
  // The baseline comes in Pango units; subtracting it in pixels places the text's baseline, not
  // its top, at baselineY. The text is centred on its logical width.
  const double baseline = pango_layout_get_baseline(layout) / static_cast<double>(PANGO_SCALE);
  cairo_move_to(cr, centreX - logical.width / 2.0, baselineY - baseline);
  // The glyphs are added as a path, so they can be filled and outlined like any other shape;
  // either branch below leaves no path behind.
  pango_cairo_layout_path(cr, layout);
  setColour(cr, fill);
  cairo_fill_preserve(cr);
  if (outlineWidth > 0) {
    outlinePath(cr, outlineWidth, outline);
  } else {
    cairo_new_path(cr);
  }
  pango_font_description_free(description);
  g_object_unref(layout);
}

}  // namespace greenmoot::artgen
