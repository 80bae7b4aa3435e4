/*
 * Checks how an 800 x 600 frame is fitted into an output of any size, and how output or window
 * pixels map back to frame pixels. fitFrame returns a Letterbox, an offset and size inside the
 * output. outputToFrame and windowToFrame take that box and turn a point into a frame pixel,
 * clamping points that fall in the bars. Every mapping check first builds the box with fitFrame,
 * so the box is the state passed between the two steps.
 */
#include <ostream>

#include <gtest/gtest.h>

#include "platform/Letterbox.h"

namespace greenmoot {

// Prints a box as WIDTHxHEIGHT+X+Y for failure messages.
std::ostream& operator<<(std::ostream& out, const Letterbox& box) {
  return out << box.width << "x" << box.height << "+" << box.x << "+" << box.y;
}

namespace {

constexpr int kFrameWidth = 800;
constexpr int kFrameHeight = 600;

bool same(const Letterbox& a, const Letterbox& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

struct FitCase {
  int outputWidth;
  int outputHeight;
  bool integerScaling;
  Letterbox expected;
};

// Free scaling keeps 4:3 at the largest size that fits: for 1920 x 1080 the height is 1080, the
// width 1080 * 4 / 3 = 1440, and x = (1920 - 1440) / 2 = 240. Integer scaling takes the largest
// whole multiple that fits; 2x needs 1200 rows, so 1920 x 1080 stays at 1x. For 1003 x 677, 677 *
// 4 / 3 is 902.67 and the expected width is 903. A zero-sized output gives an empty box.
TEST(Letterbox, FitsTheFrameCentredWithItsAspectKept) {
  const FitCase cases[] = {
      {800, 600, false, {0, 0, 800, 600}},
      {800, 600, true, {0, 0, 800, 600}},
      {1024, 768, false, {0, 0, 1024, 768}},
      {1024, 768, true, {112, 84, 800, 600}},
      {1920, 1080, false, {240, 0, 1440, 1080}},  // wide: bars left and right
      {1920, 1080, true, {560, 240, 800, 600}},
      {1600, 1200, true, {0, 0, 1600, 1200}},
      {2560, 1440, true, {480, 120, 1600, 1200}},
      {600, 1000, false, {0, 275, 600, 450}},  // tall: bars above and below
      {600, 1000, true, {0, 275, 600, 450}},   // too narrow for 1x: shrunk all the same
      {400, 300, false, {0, 0, 400, 300}},
      {400, 300, true, {0, 0, 400, 300}},
      {801, 601, false, {0, 0, 801, 601}},
      {801, 601, true, {0, 0, 800, 600}},
      {1003, 677, false, {50, 0, 903, 677}},
      {1003, 677, true, {101, 38, 800, 600}},
      {1, 1, false, {0, 0, 1, 1}},
      {0, 600, false, {0, 0, 0, 0}},
  };
  for (const FitCase& c : cases) {
    const Letterbox box =
        fitFrame(kFrameWidth, kFrameHeight, c.outputWidth, c.outputHeight, c.integerScaling);
    EXPECT_TRUE(same(box, c.expected))
        << c.outputWidth << "x" << c.outputHeight << (c.integerScaling ? " integer" : "")
        << ": got " << box << ", expected " << c.expected;
  }
}

struct PointCase {
  int outputWidth;
  int outputHeight;
  bool integerScaling;
  int x;
  int y;
  PixelPoint expected;
};

// The expected values fit mapping the centre of the output pixel. In the left-bar case y is (2 *
// 500 + 1) * 600 / 2160 = 278. For 400 x 300, pixel 1 gives (2 * 1 + 1) * 800 / 800 = 3, not 2.
// Points in a bar clamp to the nearest frame edge on that axis only.
TEST(Letterbox, MapsOutputPixelsBackToTheFrameAndClampsTheBars) {
  const PointCase cases[] = {
      {800, 600, false, 0, 0, {0, 0}},
      {800, 600, false, 799, 599, {799, 599}},
      {800, 600, false, 400, 300, {400, 300}},
      {800, 600, false, -3, 650, {0, 599}},
      {1920, 1080, false, 240, 0, {0, 0}},
      {1920, 1080, false, 239, 500, {0, 278}},  // left bar
      {1920, 1080, false, 960, 540, {400, 300}},
      {1920, 1080, false, 1679, 1079, {799, 599}},
      {1920, 1080, false, 1900, 10, {799, 5}},  // right bar
      {1920, 1080, true, 560, 240, {0, 0}},
      {1920, 1080, true, 1359, 839, {799, 599}},
      {1920, 1080, true, 0, 0, {0, 0}},
      {1920, 1080, true, 1919, 1079, {799, 599}},
      {1600, 1200, true, 2, 3, {1, 1}},
      {1600, 1200, true, 1599, 1199, {799, 599}},
      {600, 1000, false, 0, 275, {0, 0}},
      {600, 1000, false, 599, 724, {799, 599}},
      {600, 1000, false, 300, 100, {400, 0}},  // top bar
      {600, 1000, false, 300, 999, {400, 599}},
      {400, 300, false, 1, 1, {3, 3}},
      {1003, 677, false, 50, 0, {0, 0}},
      {1003, 677, false, 952, 676, {799, 599}},
  };
  for (const PointCase& c : cases) {
    const Letterbox box =
        fitFrame(kFrameWidth, kFrameHeight, c.outputWidth, c.outputHeight, c.integerScaling);
    const PixelPoint at = outputToFrame(box, kFrameWidth, kFrameHeight, c.x, c.y);
    EXPECT_TRUE(at.x == c.expected.x && at.y == c.expected.y)
        << c.outputWidth << "x" << c.outputHeight << (c.integerScaling ? " integer" : "") << " at "
        << c.x << "," << c.y << ": got " << at.x << "," << at.y << ", expected " << c.expected.x
        << "," << c.expected.y;
  }
}

// Whatever the window, the output pixel in the middle of each frame pixel's scaled span
// points back at that frame pixel: a click lands where the player sees it.
TEST(Letterbox, EveryFramePixelIsHitWhereItIsDrawn) {
  // Covers outputs that are exact, one pixel larger, of odd size, wide and tall, in both scaling
  // modes.
  const struct {
    int width;
    int height;
  } outputs[] = {{800, 600},   {801, 601},   {1003, 677}, {1024, 768},
                 {1920, 1080}, {1280, 1024}, {2560, 1440}};
  for (const auto& output : outputs) {
    for (const bool integer : {false, true}) {
      const Letterbox box =
          fitFrame(kFrameWidth, kFrameHeight, output.width, output.height, integer);
      for (int fx = 0; fx < kFrameWidth; ++fx) {
        // Frame column fx spans output columns fx * width / 800 up to (fx + 1) * width / 800. (2 *
        // fx + 1) * width / 1600 is the middle of that span, computed in long long. ASSERT_EQ ends
        // the test at the first miss, so a wrong mapping reports one pixel instead of hundreds.
        const int px = box.x + static_cast<int>((2LL * fx + 1) * box.width / (2 * kFrameWidth));
        ASSERT_EQ(outputToFrame(box, kFrameWidth, kFrameHeight, px, box.y).x, fx)
            << output.width << "x" << output.height << (integer ? " integer" : "");
      }
      for (int fy = 0; fy < kFrameHeight; ++fy) {
        // The same midpoint rule down the rows, at the box's left edge.
        const int py = box.y + static_cast<int>((2LL * fy + 1) * box.height / (2 * kFrameHeight));
        ASSERT_EQ(outputToFrame(box, kFrameWidth, kFrameHeight, box.x, py).y, fy)
            << output.width << "x" << output.height << (integer ? " integer" : "");
      }
    }
  }
}

TEST(Letterbox, WindowPointsOfAScaledWindowAreTurnedIntoOutputPixelsFirst) {
  // A window of 960 x 540 points drawn with 1920 x 1080 pixels.
  const Letterbox box = fitFrame(kFrameWidth, kFrameHeight, 1920, 1080, false);
  // The window point is first scaled by 1920 / 960 and 1080 / 540 to output pixels, so (480, 270)
  // becomes (960, 540). That is the centre of the 1440 x 1080 box at x 240, giving (400, 300).
  const PixelPoint middle =
      windowToFrame(box, kFrameWidth, kFrameHeight, 960, 540, 1920, 1080, 480, 270);
  EXPECT_EQ(middle.x, 400);
  EXPECT_EQ(middle.y, 300);
  // (959, 539) lands near (1918, 1078), past the box's right edge at 1680, so x clamps to 799 and
  // y maps to the last row.
  const PixelPoint corner =
      windowToFrame(box, kFrameWidth, kFrameHeight, 960, 540, 1920, 1080, 959, 539);
  EXPECT_EQ(corner.x, 799);
  EXPECT_EQ(corner.y, 599);
}

}  // namespace
}  // namespace greenmoot
