// The game's only font, "GMfontsmall.png": every glyph of the game's own glyph table,
// painted white into exactly its cell (the game tints the picture for coloured text), the
// strip folded into rows the way the font loader reads it.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <pango/pangocairo.h>
#include <string>
#include <vector>

#include "ArtKit.h"
#include "Registry.h"
#include "media/FontGlyphs.h"

namespace greenmoot::artgen {
namespace {

// A power-of-two width, like the texture the face was first cut for: everything up to "«"
// fits the first row and "»" opens the second.
constexpr int kPictureWidth = 1024;
constexpr const char* kFace = "Open Sans Semibold";
constexpr double kPixelSize = 16.0;
constexpr double kMaxWiden = 1.15;  // more would show as a stretched face
constexpr int kBaseline = 16;       // from the cell's top; leaves room for accents and descenders
// Scratch room around a glyph while it is measured.
constexpr int kScratchWidth = 64;
constexpr int kScratchHeight = 32;
constexpr int kScratchOrigin = 16;

int pictureHeight() {
  int bottom = 0;
  for (const GlyphRecord& glyph : foldGlyphStrip(smallFontGlyphs(), kPictureWidth)) {
    bottom = std::max(bottom, glyph.bottom);
  }
  return bottom;
}

std::string utf8(int latin1) {
  std::string text;
  if (latin1 < 0x80) {
    text += static_cast<char>(latin1);
  } else {
    text += static_cast<char>(0xC0 | (latin1 >> 6));
    text += static_cast<char>(0x80 | (latin1 & 0x3F));
  }
  return text;
}

// Columns [first, last) of the scratch picture that hold ink; empty when first == last.
struct InkColumns {
  int first = 0;
  int last = 0;
  int width() const { return last - first; }
};

InkColumns inkColumns(cairo_surface_t* scratch) {
  cairo_surface_flush(scratch);
  const unsigned char* data = cairo_image_surface_get_data(scratch);
  const int stride = cairo_image_surface_get_stride(scratch);
  InkColumns ink{kScratchWidth, 0};
  for (int y = 0; y < kScratchHeight; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    for (int x = 0; x < kScratchWidth; ++x) {
      if ((row[x] >> 24) != 0) {
        ink.first = std::min(ink.first, x);
        ink.last = std::max(ink.last, x + 1);
      }
    }
  }
  return ink.last > ink.first ? ink : InkColumns{};
}

// One glyph drawn white with its baseline at kBaseline and its pen at kScratchOrigin,
// squeezed sideways by `squeeze` (1 = as the face draws it).
cairo_surface_t* renderGlyph(int latin1, double squeeze) {
  cairo_surface_t* scratch =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kScratchWidth, kScratchHeight);
  cairo_t* cr = cairo_create(scratch);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  PangoLayout* layout = pango_cairo_create_layout(cr);
  pango_cairo_context_set_font_options(pango_layout_get_context(layout), options);
  pango_layout_context_changed(layout);
  PangoFontDescription* description = pango_font_description_from_string(kFace);
  pango_font_description_set_absolute_size(description, kPixelSize * PANGO_SCALE);
  pango_layout_set_font_description(layout, description);
  const std::string text = utf8(latin1);
  pango_layout_set_text(layout, text.c_str(), -1);
  const double baseline = pango_layout_get_baseline(layout) / static_cast<double>(PANGO_SCALE);
  cairo_translate(cr, kScratchOrigin, 0);
  cairo_scale(cr, squeeze, 1.0);
  cairo_move_to(cr, 0, kBaseline - baseline);
  setColour(cr, palette::kWhite);
  pango_cairo_show_layout(cr, layout);
  pango_font_description_free(description);
  g_object_unref(layout);
  cairo_font_options_destroy(options);
  cairo_destroy(cr);
  return scratch;
}

// Places a glyph's ink in the middle of its cell, so the space between two letters is
// shared by both. The cells were cut for a wider face: ink that leaves a wide gap is
// widened a little, ink too wide for its cell is squeezed to fit.
void paintGlyph(cairo_t* cr, const GlyphRecord& cell) {
  const int width = cell.right - cell.left;
  if (width <= 0 || cell.code == ' ') {
    return;  // the space stays transparent
  }
  const int room = width >= 6 ? width - 1 : width;  // keep a column free where there is room
  const int wanted = width >= 9 ? width - 2 : room;
  cairo_surface_t* glyph = renderGlyph(cell.code, 1.0);
  InkColumns ink = inkColumns(glyph);
  double squeeze = 1.0;
  if (ink.width() > room) {
    squeeze = static_cast<double>(room) / ink.width();
  } else if (ink.width() > 0 && ink.width() < wanted) {
    squeeze = std::min(kMaxWiden, static_cast<double>(wanted) / ink.width());
  }
  // Antialiasing can add a column after scaling; shrink once more when it does.
  for (int attempt = 0; attempt < 3 && squeeze != 1.0; ++attempt) {
    cairo_surface_destroy(glyph);
    glyph = renderGlyph(cell.code, squeeze);
    ink = inkColumns(glyph);
    if (ink.width() <= room) {
      break;
    }
    squeeze *= static_cast<double>(room) / ink.width();
  }
  const int left = cell.left + std::max(0, (width - ink.width()) / 2);
  cairo_save(cr);
  cairo_rectangle(cr, cell.left, cell.top, width, cell.bottom - cell.top);
  cairo_clip(cr);
  cairo_set_source_surface(cr, glyph, left - ink.first, cell.top);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(glyph);
}

void paintFont(Canvas& canvas) {
  for (const GlyphRecord& cell : foldGlyphStrip(smallFontGlyphs(), canvas.width())) {
    paintGlyph(canvas.cr(), cell);
  }
}

const RegisterPainters kRegistered{
    {{"GMfontsmall.png", kPictureWidth, pictureHeight(), Layout::single()}, paintFont},
};

}  // namespace
}  // namespace greenmoot::artgen
