#include "platform/Letterbox.h"

#include <algorithm>
#include <cstdint>

namespace greenmoot {
namespace {

// floor(a / b) for b > 0, also for negative a (points left of or above the picture).
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && a < 0) ? q - 1 : q;
}

// The frame column of output column `p`: the one whose scaled span holds the output
// pixel's centre, which is how the scaled copy samples it.
int frameCoordinate(int p, int origin, int span, int frameSize) {
  if (span <= 0 || frameSize <= 0) {
    return 0;
  }
  const std::int64_t twice = 2 * static_cast<std::int64_t>(p - origin) + 1;
  const std::int64_t value = floorDiv(twice * frameSize, 2 * static_cast<std::int64_t>(span));
  return static_cast<int>(std::clamp<std::int64_t>(value, 0, frameSize - 1));
}

}  // namespace

Letterbox fitFrame(int frameWidth, int frameHeight, int outputWidth, int outputHeight,
                   bool integerScaling) {
  if (frameWidth <= 0 || frameHeight <= 0 || outputWidth <= 0 || outputHeight <= 0) {
    return {};
  }
  int width = 0;
  int height = 0;
  const int whole = std::min(outputWidth / frameWidth, outputHeight / frameHeight);
  if (integerScaling && whole >= 1) {
    width = frameWidth * whole;
    height = frameHeight * whole;
  } else if (static_cast<std::int64_t>(outputWidth) * frameHeight >=
             static_cast<std::int64_t>(outputHeight) * frameWidth) {
    // Wider than the frame: full height, bars left and right.
    height = outputHeight;
    width = static_cast<int>(
        (static_cast<std::int64_t>(outputHeight) * frameWidth + frameHeight / 2) / frameHeight);
  } else {
    width = outputWidth;
    height = static_cast<int>(
        (static_cast<std::int64_t>(outputWidth) * frameHeight + frameWidth / 2) / frameWidth);
  }
  width = std::clamp(width, 1, outputWidth);
  height = std::clamp(height, 1, outputHeight);
  return {(outputWidth - width) / 2, (outputHeight - height) / 2, width, height};
}

PixelPoint outputToFrame(const Letterbox& box, int frameWidth, int frameHeight, int x, int y) {
  return {frameCoordinate(x, box.x, box.width, frameWidth),
          frameCoordinate(y, box.y, box.height, frameHeight)};
}

PixelPoint windowToFrame(const Letterbox& box, int frameWidth, int frameHeight, int windowWidth,
                         int windowHeight, int outputWidth, int outputHeight, int x, int y) {
  if (windowWidth > 0 && windowHeight > 0 &&
      (windowWidth != outputWidth || windowHeight != outputHeight)) {
    x = static_cast<int>(static_cast<std::int64_t>(x) * outputWidth / windowWidth);
    y = static_cast<int>(static_cast<std::int64_t>(y) * outputHeight / windowHeight);
  }
  return outputToFrame(box, frameWidth, frameHeight, x, y);
}

}  // namespace greenmoot
