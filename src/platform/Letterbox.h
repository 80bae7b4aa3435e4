#pragma once

#include "platform/PlatformEvent.h"

namespace greenmoot {

// Where the fixed-size frame sits in a window of any size: scaled to fit with its aspect
// kept, centred, black bars in the rest. Plain arithmetic, so the real window and the
// tests share it.
struct Letterbox {
  int x = 0;  // the picture's rectangle in output pixels
  int y = 0;
  int width = 0;
  int height = 0;
};

// The largest picture of the frame's aspect that fits `outputWidth` x `outputHeight`. With
// `integerScaling` the scale is a whole number (sharp pixels) whenever the frame fits at
// least once; a smaller output still gets the frame shrunk to fit.
Letterbox fitFrame(int frameWidth, int frameHeight, int outputWidth, int outputHeight,
                   bool integerScaling);

// The frame pixel shown at output pixel (x, y); points in the bars clamp to the nearest
// edge pixel of the frame.
PixelPoint outputToFrame(const Letterbox& box, int frameWidth, int frameHeight, int x, int y);

// The same from window coordinates, which differ from output pixels when the system scales
// the window (high-density screens): window size `windowWidth` x `windowHeight` covers
// output size `outputWidth` x `outputHeight`.
PixelPoint windowToFrame(const Letterbox& box, int frameWidth, int frameHeight, int windowWidth,
                         int windowHeight, int outputWidth, int outputHeight, int x, int y);

}  // namespace greenmoot
