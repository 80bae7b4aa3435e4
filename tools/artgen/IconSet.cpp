/*
 * Writes the desktop icon set from one painter function. Each size in kIconSizes is painted onto a
 * raster canvas and saved as a PNG, then the same painter draws once more onto a cairo SVG surface
 * at kScalableSize. RegisterAppIcon stores the painter in a function-local static that is built on
 * first use, so a registrar running during static initialisation finds it ready. writeAppIcons
 * reads the painter back and stops at the first file that fails.
 */
#include "IconSet.h"

#include <cairo-svg.h>
#include <cstdio>

#include "Picture.h"
#include "platform/ImageFile.h"

namespace greenmoot::artgen {
namespace {

// The sizes desktops ask the hicolor theme for, smallest first.
constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};
constexpr int kScalableSize = 256;  // the SVG's nominal size, drawn with every detail
constexpr const char* kIconName = "greenmoot";

IconPaint& registeredIcon() {
  static IconPaint paint;
  return paint;
}

bool writePng(const IconPaint& paint, int size, const std::filesystem::path& file) {
  Canvas canvas({std::string(kIconName) + ".png", size, size, Layout::single()});
  paint(canvas.cr(), size);
  const std::vector<std::uint32_t> pixels = canvas.pixels();
  return writePngRgba(file, pixels.data(), size, size);
}

bool writeSvg(const IconPaint& paint, const std::filesystem::path& file) {
  // The surface writes to the file itself. Destroying the context and finishing the surface flush
  // the drawing out, and only after that does the status report a failed write.
  cairo_surface_t* surface = cairo_svg_surface_create(file.c_str(), kScalableSize, kScalableSize);
  cairo_t* cr = cairo_create(surface);
  paint(cr, kScalableSize);
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  const bool ok = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return ok;
}

}  // namespace

RegisterAppIcon::RegisterAppIcon(IconPaint paint) { registeredIcon() = std::move(paint); }

bool writeAppIcons(const std::filesystem::path& dir) {
  const IconPaint& paint = registeredIcon();
  if (!paint) {
    std::fprintf(stderr, "artgen: this build has no painter for the desktop icon\n");
    return false;
  }
  const std::filesystem::path theme = dir / "hicolor";
  // Directory errors are collected here and not checked; a folder that could not be made shows up
  // as the following write failing.
  std::error_code error;
  for (const int size : kIconSizes) {
    const std::string folder = std::to_string(size) + "x" + std::to_string(size);
    const std::filesystem::path file = theme / folder / "apps" / (std::string(kIconName) + ".png");
    std::filesystem::create_directories(file.parent_path(), error);
    if (!writePng(paint, size, file)) {
      std::fprintf(stderr, "artgen: could not write %s\n", file.c_str());
      return false;
    }
  }
  const std::filesystem::path svg = theme / "scalable" / "apps" / (std::string(kIconName) + ".svg");
  std::filesystem::create_directories(svg.parent_path(), error);
  if (!writeSvg(paint, svg)) {
    std::fprintf(stderr, "artgen: could not write %s\n", svg.c_str());
    return false;
  }
  return true;
}

}  // namespace greenmoot::artgen
