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

// a x b / 255 rounded to the nearest whole number, for a and b 0..255.
inline std::uint32_t scaleByte(std::uint32_t a, std::uint32_t b) {
  const std::uint32_t t = a * b + 128;
  return (t + (t >> 8)) >> 8;
}

// Mixes `count` source pixels over `dest`, pixel for pixel. With `ownAlpha` each source
// pixel's opacity byte (times `opacity` / 255) decides its mix, else all mix with
// `opacity` 0..255. Gives exactly the results of blendPixel.
void blendSpan(std::uint32_t* dest, const std::uint32_t* source, int count, bool ownAlpha,
               std::uint32_t opacity);

// dest[i] = source[columns[i]] for i < count: picks the source pixels of a stretched row.
void gatherSpan(std::uint32_t* dest, const std::uint32_t* source, const int* columns, int count);

}  // namespace greenmoot
