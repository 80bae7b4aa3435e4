#pragma once

#include "plants/parts/PartTemplate.h"

namespace greenmoot {

// "Round" in the drawing rules: add one half and truncate toward zero.
inline int roundHalf(float value) { return static_cast<int>(value + 0.5f); }

// Where a point of a part (a connection or flower point) lands relative to the part's
// pivot when the part is drawn at scale s. Scaled drawing scales about the rectangle's
// centre, so both the point and the pivot are measured from it.
inline void pointOffset(const PartTemplate& part, const PartPoint& point, float s, int& dx,
                        int& dy) {
  if (s == 1.0f) {
    dx = point.x - part.pivotX;
    dy = point.y - part.pivotY;
    return;
  }
  const int halfW = part.width / 2;
  const int halfH = part.height / 2;
  dx = roundHalf(s * static_cast<float>(point.x - part.srcX - halfW)) -
       roundHalf(s * static_cast<float>(part.pivotX - part.srcX - halfW));
  dy = roundHalf(s * static_cast<float>(point.y - part.srcY - halfH)) -
       roundHalf(s * static_cast<float>(part.pivotY - part.srcY - halfH));
}

// The top-left corner at which a part's rectangle is drawn so its pivot lands on (x, y).
inline void partTopLeft(const PartTemplate& part, int x, int y, float s, int& left, int& top) {
  int ox = part.pivotX - part.srcX;
  int oy = part.pivotY - part.srcY;
  if (s != 1.0f) {
    ox = part.width / 2 + roundHalf(s * static_cast<float>(ox - part.width / 2));
    oy = part.height / 2 + roundHalf(s * static_cast<float>(oy - part.height / 2));
  }
  left = x - ox;
  top = y - oy;
}

}  // namespace greenmoot
