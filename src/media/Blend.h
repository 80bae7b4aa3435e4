#pragma once

#include <cstdint>

namespace greenmoot {

// Mixes `source` over `dest` with opacity `alpha` 0..255; the result is opaque.
inline std::uint32_t blendPixel(std::uint32_t dest, std::uint32_t source, std::uint32_t alpha) {
  if (alpha >= 255) {
    return source | 0xFF000000u;
  }
  const std::uint32_t inverse = 255 - alpha;
  // Red and blue in one multiply, green in another; +128 and the >>8 fold give
  // results within one step of exact division by 255.
  std::uint32_t rb = (source & 0xFF00FFu) * alpha + (dest & 0xFF00FFu) * inverse + 0x800080u;
  std::uint32_t g = (source & 0x00FF00u) * alpha + (dest & 0x00FF00u) * inverse + 0x008000u;
  rb = ((rb + ((rb >> 8) & 0xFF00FFu)) >> 8) & 0xFF00FFu;
  g = ((g + ((g >> 8) & 0x00FF00u)) >> 8) & 0x00FF00u;
  return 0xFF000000u | rb | g;
}

}  // namespace greenmoot
