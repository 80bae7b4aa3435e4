/*
 * Paints one-colour frames into effect pictures, starts effects in the pool and reads the back
 * buffer after drawAndUpdate to check what is drawn where. Each frame's colour is a base plus its
 * frame number, so a pixel's colour tells which frame was drawn. A colour count of 4 is the area
 * of one drawn frame. Before each draw, tests fill the 800 by 600 buffer with black so only that
 * call's pixels remain.
 */
#include <cstdint>

#include <gtest/gtest.h>

#include "bugs/EffectTestSupport.h"

namespace greenmoot {
namespace {

using test::EffectPoolTest;

// For example, frame 3 of the sharp sparkle is kSparkle + 3.
constexpr std::uint32_t kSparkle = 0xFF102000u;  // + frame number

TEST_F(EffectPoolTest, DrawsTheCurrentFrameAtTheBasePlusItsOffsets) {
  paintFrames("sharp_sparkle.png", 10, 2, kSparkle);
  ASSERT_TRUE(pool().start(kEffectSharpSparkle, 50, 60, 1, false, EffectMotion::kRise));
  // Every call draws first; every second call then rises one pixel and steps one frame.
  for (int call = 0; call < 20; ++call) {
    std::ranges::fill(graphics_->backBuffer().pixels, kBlack);
    // After call c the sparkle has risen c/2 pixels and shows frame c/2. For example, call 7 draws
    // frame 3 with its top-left at (50, 57).
    pool().drawAndUpdate();
    const int steps = call / 2;
    const std::uint32_t colour = kSparkle + static_cast<std::uint32_t>(steps);
    EXPECT_EQ(pixel(50, 60 - steps), colour) << call;
    EXPECT_EQ(pixel(51, 61 - steps), colour) << call;
    EXPECT_EQ(count(colour), 4) << call;
  }
  // After ten frames the non-looping sparkle's slot is freed, so the next call leaves the buffer
  // all black.
  EXPECT_FALSE(slot(0).active);
  std::ranges::fill(graphics_->backBuffer().pixels, kBlack);
  pool().drawAndUpdate();
  EXPECT_EQ(count(kBlack), 800 * 600);
}

TEST_F(EffectPoolTest, PicturesGoWhereTheirTypePlacesThem) {
  paintFrames("fallingdirt_grid.png", 10, 2, 0xFF300000u);
  paintFrames("pollen_clump.png", 1, 2, 0xFF400000u);
  paintFrames("sharp_sparkle.png", 10, 2, kSparkle);
  // Falling dirt and pollen are placed by the selected pot, not by the given (100, 100); the sharp
  // sparkle keeps the given point.
  GameState::instance().selectedPot = 6;  // shelf 1, pot 1
  struct Case {
    int type;
    std::uint32_t colour;
    int x, y;
  };
  const Case cases[] = {
      {kEffectFallingDirt, 0xFF300000u, 78, 78},
      {kEffectPollen, 0xFF400000u, 378, 178},
      {kEffectSharpSparkle, kSparkle, 100, 100},
  };
  for (const Case& c : cases) {
    pool().clearAll();
    std::ranges::fill(graphics_->backBuffer().pixels, kBlack);
    ASSERT_TRUE(pool().start(c.type, 100, 100, 5, false, EffectMotion::kStill));
    pool().drawAndUpdate();
    EXPECT_EQ(pixel(c.x, c.y), c.colour) << c.type;
    EXPECT_EQ(count(c.colour), 4) << c.type;
    // The second call keeps every case starting on the same half of the pool's update toggle.
    pool().drawAndUpdate();  // keep the pool's half-frame in step
  }
}

TEST_F(EffectPoolTest, LaterSlotsDrawOverEarlierOnes) {
  paintFrames("sharp_sparkle.png", 10, 2, kSparkle);
  paintFrames("blurry_sparkle.png", 10, 2, 0xFF500000u);
  ASSERT_TRUE(pool().start(kEffectSharpSparkle, 10, 10));
  ASSERT_TRUE(pool().start(kEffectBlurrySparkle, 11, 10));
  pool().drawAndUpdate();
  EXPECT_EQ(pixel(10, 10), kSparkle);
  // Slot 1 starts one pixel right of slot 0; at x 11 the two overlap, and the later slot's colour
  // wins.
  EXPECT_EQ(pixel(11, 10), 0xFF500000u);
  EXPECT_EQ(pixel(12, 10), 0xFF500000u);
}

TEST_F(EffectPoolTest, HiddenAndPicturelessEffectsDrawNothing) {
  paintFrames("sharp_sparkle.png", 10, 2, kSparkle);
  // The last argument hides the effect. Types 0 and 4 have no picture (image 0 in EffectPoolTest).
  ASSERT_TRUE(pool().start(kEffectSharpSparkle, 10, 10, 1, true, EffectMotion::kNone, true));
  ASSERT_TRUE(pool().start(0, 20, 20, 5, true, EffectMotion::kNone));
  ASSERT_TRUE(pool().start(4, 30, 30, 5, true, EffectMotion::kNone));
  frames(6);
  EXPECT_EQ(count(kBlack), 800 * 600);
  EXPECT_FALSE(ImageBank::instance().isCached(0)) << "the placeholder picture is never loaded";
}

}  // namespace
}  // namespace greenmoot
