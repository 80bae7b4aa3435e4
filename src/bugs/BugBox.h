#pragma once

namespace greenmoot {

// Whether (px, py) lies in the box from (left, top) to (right, bottom), edges included: the
// bug's catching, scaring and arrival boxes.
constexpr bool insideBox(int px, int py, int left, int top, int right, int bottom) {
  return px >= left && px <= right && py >= top && py <= bottom;
}

}  // namespace greenmoot
