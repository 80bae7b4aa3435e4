/*
 * Maps a picture's file name to its format, and wraps a cairo ARGB32 surface with its drawing
 * context for painting. pixels() reads that surface back as straight-opacity 0xAARRGGBB values, so
 * it is called once painting is done.
 */
#include "Picture.h"

#include <algorithm>
#include <cctype>

namespace greenmoot::artgen {

FileFormat PictureSpec::format() const {
  // Names shorter than three characters are compared whole, so they never match and fall through
  // to JPEG.
  std::string tail = name.size() >= 3 ? name.substr(name.size() - 3) : name;
  std::transform(tail.begin(), tail.end(), tail.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (tail == "png") {
    return FileFormat::Png;
  }
  return tail == "bmp" ? FileFormat::Bmp : FileFormat::Jpeg;
}

Canvas::Canvas(const PictureSpec& spec)
    : spec_(spec),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, spec.width, spec.height)),
      cr_(cairo_create(surface_)) {
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_GOOD);
}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

std::vector<std::uint32_t> Canvas::pixels() const {
  cairo_surface_flush(surface_);
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  std::vector<std::uint32_t> out(static_cast<std::size_t>(spec_.width) * spec_.height);
  for (int y = 0; y < spec_.height; ++y) {
    // Rows sit `stride` bytes apart, which can exceed width*4, so each row is addressed from the
    // stride and not from the width.
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < spec_.width; ++x) {
      const std::uint32_t p = row[x];
      const std::uint32_t a = p >> 24;
      std::uint32_t r = (p >> 16) & 0xFF;
      std::uint32_t g = (p >> 8) & 0xFF;
      std::uint32_t b = p & 0xFF;
      // Worked example: a=128 with premultiplied r=64 gives (64*255+64)/128 = 128; min() caps
      // rounding overshoot at 255, and fully transparent pixels are written as zero.
      if (a != 0 && a != 255) {  // cairo keeps colours premultiplied
        r = std::min(255u, (r * 255 + a / 2) / a);
        g = std::min(255u, (g * 255 + a / 2) / a);
        b = std::min(255u, (b * 255 + a / 2) / a);
      } else if (a == 0) {
        r = g = b = 0;
      }
      out[static_cast<std::size_t>(y) * spec_.width + x] = (a << 24) | (r << 16) | (g << 8) | b;
    }
  }
  return out;
}

}  // namespace greenmoot::artgen
