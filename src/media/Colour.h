#pragma once

#include <cstdint>

namespace greenmoot {

// Red, green, blue and opacity bytes; opacity 255 is opaque.
struct Colour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  std::uint8_t alpha = 255;

  friend bool operator==(const Colour&, const Colour&) = default;
};

}  // namespace greenmoot
