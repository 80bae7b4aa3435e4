/*
 * Builds review sheets: every painter's picture is read back from folder and laid out left to
 * right, top to bottom, on white 1800 x 1300 PNG pages. Each cell is shrunk to fit a 420 box and
 * drawn over a checkerboard, with the frame grid the game cuts it by and a name-and-size label.
 * Rows wrap when a cell would cross the right margin and a new page starts when it would cross the
 * bottom. The first page is written to file, later ones to the file's name with "-2", "-3" and so
 * on; the result is false if any picture failed to load or any page failed to write.
 */
#include "ContactSheet.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <cairo.h>
#include <pango/pangocairo.h>

#include "ArtKit.h"
#include "platform/ImageFile.h"

namespace greenmoot::artgen {
namespace {

constexpr int kSheetWidth = 1800;
constexpr int kSheetHeight = 1300;
constexpr int kMargin = 12;
constexpr int kLabel = 16;
constexpr int kMaxCell = 420;  // a picture is shrunk to fit this box

void label(cairo_t* cr, const std::string& text, double x, double y, double width) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* font = pango_font_description_from_string("DejaVu Sans 8");
  pango_layout_set_font_description(layout, font);
  // The width is in Pango units; long names are shortened in the middle to fit.
  pango_layout_set_width(layout, static_cast<int>(width * PANGO_SCALE));
  pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_MIDDLE);
  pango_layout_set_text(layout, text.c_str(), -1);
  cairo_move_to(cr, x, y);
  cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
  pango_cairo_show_layout(cr, layout);
  pango_font_description_free(font);
  g_object_unref(layout);
}

// Grey 8-pixel squares behind a picture show where it is transparent; the clip cuts partial
// squares at the cell's right and bottom edges.
void checkerboard(cairo_t* cr, double x, double y, double w, double h) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  for (int row = 0; row * 8 < h; ++row) {
    for (int column = 0; column * 8 < w; ++column) {
      const double tone = (row + column) % 2 == 0 ? 0.82 : 0.94;
      cairo_set_source_rgb(cr, tone, tone, tone);
      cairo_rectangle(cr, x + column * 8, y + row * 8, 8, 8);
      cairo_fill(cr);
    }
  }
  cairo_restore(cr);
}

}  // namespace

bool drawContactSheets(const std::vector<Painter>& all, const std::filesystem::path& folder,
                       const std::filesystem::path& file) {
  int sheet = 0;
  cairo_surface_t* page = nullptr;
  cairo_t* cr = nullptr;
  double x = kMargin;
  double y = kMargin;
  double rowHeight = 0;
  bool ok = true;
  const auto finish = [&] {
    if (page == nullptr) {
      return;
    }
    // Page 1 keeps the given name; page 2 of "sheet.png" becomes "sheet-2.png".
    std::filesystem::path name = file;
    if (sheet > 1) {
      name.replace_filename(file.stem().string() + "-" + std::to_string(sheet) +
                            file.extension().string());
    }
    // The write is evaluated before ok, so every page is written even after an earlier failure,
    // and a failure is never lost.
    ok = cairo_surface_write_to_png(page, name.c_str()) == CAIRO_STATUS_SUCCESS && ok;
    cairo_destroy(cr);
    cairo_surface_destroy(page);
    page = nullptr;
  };
  const auto newPage = [&] {
    // Finishing first writes and frees the page in progress; the null check in finish makes this
    // harmless before the first page.
    finish();
    ++sheet;
    page = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSheetWidth, kSheetHeight);
    cr = cairo_create(page);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    x = kMargin;
    y = kMargin;
    rowHeight = 0;
  };
  newPage();
  for (const Painter& painter : all) {
    const PictureSpec& spec = painter.spec;
    const ImageFile image = loadImageFile(folder / spec.name);
    // A picture that cannot be read marks the result failed and gets no cell; layout continues
    // with the next one.
    if (image.status != ImageFileStatus::kLoaded) {
      ok = false;
      continue;
    }
    // Pictures are only shrunk, never enlarged: an 840 x 300 spec gets scale 0.5 and a 420 x 150
    // cell, while a 64 x 64 one stays at 1.
    const double scale = std::min(1.0, static_cast<double>(kMaxCell) / std::max(spec.width, spec.height));
    const double w = spec.width * scale;
    const double h = spec.height * scale;
    if (x + w + kMargin > kSheetWidth) {
      x = kMargin;
      // The next row starts below the tallest picture of this row plus the label strip and a
      // margin.
      y += rowHeight + kLabel + kMargin;
      rowHeight = 0;
    }
    if (y + h + kLabel + kMargin > kSheetHeight) {
      newPage();
    }
    checkerboard(cr, x, y, w, h);
    cairo_surface_t* picture = loadedPictureSurface(image);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, picture, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(picture);
    // Frame borders, so strips and grids show how the game cuts them.
    cairo_set_source_rgba(cr, 0.9, 0.1, 0.4, 0.6);
    cairo_set_line_width(cr, 1);
    // columns + 1 vertical and rows + 1 horizontal lines at scaled frame steps; the 0.5 offset
    // keeps each 1-pixel line sharp, and one stroke draws them all.
    for (int c = 0; c <= spec.layout.columns; ++c) {
      cairo_move_to(cr, x + c * spec.frameWidth() * scale + 0.5, y);
      cairo_line_to(cr, x + c * spec.frameWidth() * scale + 0.5, y + h);
    }
    for (int r = 0; r <= spec.layout.rows; ++r) {
      cairo_move_to(cr, x, y + r * spec.frameHeight() * scale + 0.5);
      cairo_line_to(cr, x + w, y + r * spec.frameHeight() * scale + 0.5);
    }
    cairo_stroke(cr);
    label(cr, spec.name + "  " + std::to_string(spec.width) + "x" + std::to_string(spec.height),
          x, y + h + 1, std::max(w, 140.0));
    // Cells advance by at least 140 so short pictures still leave room for their label.
    x += std::max(w, 140.0) + kMargin;
    rowHeight = std::max(rowHeight, h);
  }
  finish();
  return ok;
}

}  // namespace greenmoot::artgen
