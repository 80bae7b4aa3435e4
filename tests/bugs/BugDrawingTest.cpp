/*
 * Checks how the wandering bug is layered and posed. Most tests seed std::srand, summon or spawn a
 * kind, and compare the sprite lists of the back layer 0 and front layer 1 with ones built here,
 * where sheet frame 6 * kind + offset picks the kind's six frames and an offset of 3 or more faces
 * left. Two tests instead paint a coloured sprite sheet and shadow into the image folder, clear
 * the back buffer to black, draw, and read pixels, so the colour found tells which pose and size
 * were drawn.
 */
#include <cstdint>
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "bugs/BugTestSupport.h"
#include "platform/ImageFile.h"

namespace greenmoot {
namespace {

using test::BugTest;
using Sprites = std::vector<BugSprite>;

constexpr std::uint32_t kPose = 0xFFFF0000u;    // frames 6k + 2 and 6k + 5
constexpr std::uint32_t kBeat = 0xFF0000FFu;    // the other four
constexpr std::uint32_t kShadow = 0xFF00FF00u;  // 20 x 12

class BugDrawingTest : public BugTest {
 protected:
  BugSprite shadow() const { return {kBugShadowImage, 0, bug().x(), bug().y(), opacity(), 100}; }
  // For kind 14 with offset 5 this is frame 89; the default scale of 100 is full size.
  BugSprite sheet(int offset, int scale = 100) const {
    return {kBugSheetImage, 6 * bug().kind() + offset, bug().x(), bug().y(), opacity(), scale};
  }
  // The wing or leg frame facing the way the bug walks.
  int beat() const { return bug().wingFrame() + (bug().facingLeft() ? 3 : 0); }
  // The bug reports opacity in percent; 100 becomes 1.0 as the sprite expects.
  float opacity() const { return static_cast<float>(bug().opacity()) / 100.0f; }
  void expectLayers(const Sprites& back, const Sprites& front) const {
    EXPECT_EQ(bugSprites(bug(), 0), back);
    EXPECT_EQ(bugSprites(bug(), 1), front);
  }
  // Flies (without the clock moving) until it rests on its plant.
  void settle() {
    // The cap turns a bug that never lands into a failed assert rather than an endless loop.
    for (int step = 0; step < 20'000 && bug().state() == Bug::kFlyingIn; ++step) {
      bug().update();
    }
    ASSERT_EQ(bug().state(), Bug::kResting);
  }

  // The sprite sheet in 8 x 8 cells: special poses red, the rest blue; a green shadow.
  void paintPictures() {
    constexpr int kCell = 8;
    constexpr int kWidth = 12 * kCell;
    constexpr int kHeight = 24 * kCell;
    std::vector<std::uint32_t> sheet(static_cast<std::size_t>(kWidth * kHeight));
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        // Frames count the cells row by row, twelve to a row: column 5 of row 1 is frame 17, and
        // 17 % 3 == 2 makes it red.
        const int frame = (y / kCell) * 12 + x / kCell;
        sheet[static_cast<std::size_t>(y * kWidth + x)] = frame % 3 == 2 ? kPose : kBeat;
      }
    }
    // Both pictures are written where the drawing below reads them, so the pixel checks see these
    // colours.
    const auto images = files_->folder() / "images";
    ASSERT_TRUE(writePngRgba(images / "small_bugs.png", sheet.data(), kWidth, kHeight));
    const std::vector<std::uint32_t> shade(20 * 12, kShadow);
    ASSERT_TRUE(writePngRgba(images / "shadowsmall.png", shade.data(), 20, 12));
  }
  static int red(std::uint32_t colour) { return static_cast<int>((colour >> 16) & 0xFF); }
  static int green(std::uint32_t colour) { return static_cast<int>((colour >> 8) & 0xFF); }
  static int blue(std::uint32_t colour) { return static_cast<int>(colour & 0xFF); }
};

TEST_F(BugDrawingTest, WalkersAreDrawnBehindThePlantsWithTheirShadow) {
  std::srand(71);
  summon(12);
  // A walking beetle paints its shadow, then its leg frame, all in the back layer; the spider is
  // checked the same way over 40 frames.
  expectLayers({shadow(), sheet(beat())}, {});
  summon(40);
  for (int count = 0; count < 40; ++count) {
    frame();
    expectLayers({shadow(), sheet(beat())}, {});
  }
}

TEST_F(BugDrawingTest, AFlyingBeetleShowsItsFlightPoseInFront) {
  std::srand(73);
  summon(14);
  bug().pointerNear(bug().x() + 5, bug().y() + 10);
  ASSERT_EQ(bug().state(), Bug::kLeaving);
  // Startled, the beetle shows only its flight pose, in front, with no shadow.
  expectLayers({}, {sheet(bug().facingLeft() ? 5 : 2)});
}

TEST_F(BugDrawingTest, ButterfliesFaceTheirFlightAndMothsFoldTheirWingsAtRest) {
  std::srand(79);
  bug().forceSpawn(1);  // kind 0
  bool seenLeft = false;
  bool seenRight = false;
  for (int count = 0; count < 300 && bug().state() == Bug::kFlyingIn; ++count) {
    bug().update();
    // In flight the direction comes from dx rather than facingLeft, so a butterfly moving left
    // uses the three frames after its wing beat.
    expectLayers({}, {sheet(bug().wingFrame() + (bug().dx() < 0 ? 3 : 0))});
    (bug().dx() < 0 ? seenLeft : seenRight) = true;
  }
  // Under seed 79 the approach must swing both ways within 300 updates.
  EXPECT_TRUE(seenLeft && seenRight);
  settle();
  expectLayers({}, {sheet(bug().wingFrame())});

  summon(3);
  settle();
  // Kind 3 settles showing frame 2, the special pose, where kind 0 kept beating its wings.
  expectLayers({}, {sheet(2)});
}

TEST_F(BugDrawingTest, DragonfliesShowTheirFlightPoseAndRestFlat) {
  std::srand(83);
  summon(24);
  for (int count = 0; count < 100 && bug().state() == Bug::kFlyingIn; ++count) {
    bug().update();
    expectLayers({}, {sheet(bug().dx() < 0 ? 5 : 2)});
  }
  settle();
  // Landed, the dragonfly rests on frame 0 rather than its flight pose.
  expectLayers({}, {sheet(0)});
}

TEST_F(BugDrawingTest, TheBackLayerPaintsShadowThenBugAtHalfSizeWhileHiding) {
  paintPictures();
  std::srand(89);
  summon(16);
  const int x = bug().x();
  const int y = bug().y();
  // Starting from black means every coloured pixel came from this draw.
  graphics_->backBuffer().pixels.assign(graphics_->backBuffer().pixels.size(), kBlack);
  bug().draw(0);
  EXPECT_GT(blue(pixel(x + 1, y + 1)), 0) << "the walking frame, full size";
  EXPECT_GT(blue(pixel(x + 6, y + 6)), 0);
  EXPECT_EQ(red(pixel(x + 1, y + 1)), 0);
  // The 20-pixel shadow reaches x + 15, beyond the bug's own cells.
  EXPECT_GT(green(pixel(x + 15, y + 2)), 0) << "the shadow beyond the bug";

  bug().pointerNear(x + 5, y + 10);
  ASSERT_EQ(bug().state(), Bug::kHiding);
  graphics_->backBuffer().pixels.assign(graphics_->backBuffer().pixels.size(), kBlack);
  bug().draw(1);
  // All 800 x 600 pixels are still black: hiding puts nothing in the front layer.
  EXPECT_EQ(count(kBlack), 800 * 600) << "nothing in front of the plants";
  bug().draw(0);
  EXPECT_GT(red(pixel(x + 3, y + 3)), 0) << "the special pose over the shadow";
  EXPECT_EQ(blue(pixel(x + 3, y + 3)), 0);
  // Halved about its centre, the bug no longer covers these corner points, so the shadow's green
  // shows there instead.
  for (const auto& [px, py] : {std::pair{x + 1, y + 1}, std::pair{x + 6, y + 6}}) {
    EXPECT_EQ(red(pixel(px, py)), 0) << "half size, about its centre";
    EXPECT_GT(green(pixel(px, py)), 0);
  }
}

TEST_F(BugDrawingTest, NoBugDrawsNothing) {
  paintPictures();
  graphics_->backBuffer().pixels.assign(graphics_->backBuffer().pixels.size(), kBlack);
  bug().draw(0);
  bug().draw(1);
  EXPECT_EQ(count(kBlack), 800 * 600);
  EXPECT_TRUE(bugSprites(bug(), 0).empty());
  EXPECT_TRUE(bugSprites(bug(), 1).empty());
}

}  // namespace
}  // namespace greenmoot
