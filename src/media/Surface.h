#pragma once

#include <cstdint>
#include <vector>

namespace greenmoot {

// A block of 0xAARRGGBB pixels. `hasAlpha` says whether the opacity byte means
// anything (PNG pictures) or the surface is opaque (JPEG, BMP, the back buffer).
struct Surface {
  int width = 0;
  int height = 0;
  bool hasAlpha = false;
  std::vector<std::uint32_t> pixels;

  Surface() = default;
  Surface(int w, int h, bool alpha, std::uint32_t fill = 0xFF000000u)
      : width(w), height(h), hasAlpha(alpha), pixels(static_cast<std::size_t>(w) * h, fill) {}

  bool empty() const { return pixels.empty(); }
  std::uint32_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

}  // namespace greenmoot
