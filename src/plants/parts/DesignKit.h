#pragma once

#include <algorithm>
#include <cmath>

#include "plants/parts/PartDesign.h"

namespace greenmoot {

inline constexpr double kDesignPi = 3.14159265358979323846;

// A design point from a computed position, rounded to the nearest pixel.
inline DesignPoint roundedPoint(double x, double y, int flags = 0) {
  return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), flags};
}

// How far a computed shape reaches around its pivot (which it always includes), to size the
// part's box: the generator paints inside the box, so the box must hold every pixel.
class DesignReach final {
 public:
  void include(double x, double y) {
    minX_ = std::min(minX_, x);
    maxX_ = std::max(maxX_, x);
    minY_ = std::min(minY_, y);
    maxY_ = std::max(maxY_, y);
  }
  // Sets the box of `part` to the reach plus `margin` pixels all round.
  void sizeBox(PartDesign& part, int margin) const {
    part.left = static_cast<int>(std::ceil(-minX_)) + margin;
    part.top = static_cast<int>(std::ceil(-minY_)) + margin;
    part.right = static_cast<int>(std::ceil(maxX_)) + margin;
    part.bottom = static_cast<int>(std::ceil(maxY_)) + margin;
  }

 private:
  double minX_ = 0;
  double maxX_ = 0;
  double minY_ = 0;
  double maxY_ = 0;
};

}  // namespace greenmoot
