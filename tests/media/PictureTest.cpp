#include <gtest/gtest.h>

#include "media/Picture.h"
#include "media/Surface.h"

namespace greenmoot {
namespace {

TEST(GridImageTest, FrameRectCountsAcrossThenDownAndClampsToTheLastCell) {
  const GridImage grid(Picture(Surface(30, 20, false)), 3, 2);  // cells of 10 x 10
  EXPECT_EQ(grid.frameCount(), 6);
  struct Case {
    int frame;
    Rect expected;
  };
  const Case cases[] = {
      {0, {0, 0, 10, 10}},     {1, {10, 0, 20, 10}},  {2, {20, 0, 30, 10}},
      {3, {0, 10, 10, 20}},    {5, {20, 10, 30, 20}}, {7, {10, 10, 20, 20}},  // row 2 -> 1
      {100, {10, 10, 20, 20}},
  };
  for (const Case& entry : cases) {
    EXPECT_EQ(grid.frameRect(entry.frame), entry.expected) << "frame " << entry.frame;
  }
  EXPECT_EQ(grid.cellRect(5, 0), (Rect{20, 0, 30, 10}));
}

}  // namespace
}  // namespace greenmoot
