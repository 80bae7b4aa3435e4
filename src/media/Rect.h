#pragma once

#include <cstdint>

namespace greenmoot {

// A rectangle whose four edges all belong to it.
struct Rect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;

  std::int32_t width() const { return right - left; }
  std::int32_t height() const { return bottom - top; }
  bool contains(int x, int y) const { return left <= x && x <= right && top <= y && y <= bottom; }
  // The same with the right and bottom edges left out, as for drawn areas.
  bool containsExclusive(int x, int y) const {
    return left <= x && x < right && top <= y && y < bottom;
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace greenmoot
