/*
 * Checks the effect pool's bookkeeping by reading its slots: what start stores for each type,
 * which random numbers it draws and in what order, how each motion moves an effect, how long
 * non-looping effects live, how looping resets, what happens when every slot is taken, how freed
 * slots are reused, how hidden effects behave and how long the singleton lives. An effect updates
 * on every second drawAndUpdate call, so tests advance n updates with frames(2 * n).
 */
#include <array>
#include <cstdlib>

#include <gtest/gtest.h>

#include "bugs/EffectTestSupport.h"

namespace greenmoot {
namespace {

using test::EffectPoolTest;

TEST_F(EffectPoolTest, EachTypePlaysItsPictureAtItsPlace) {
  // Pot-following types are placed for pot 7, whatever point is given.
  GameState::instance().selectedPot = 7;  // shelf 1, pot 2
  struct Case {
    int type;
    int image;
    int frameCount;
    int x;
    int y;
  };
  // Types 0, 4 and 24 get image 0 and no frames. Types 5..8 and 11..15 land at (78, 178) for pot
  // 7, and types 9 and 10 at their own points; the rest keep the given (100, 200).
  const Case cases[] = {
      {2, 172, 10, 100, 200},  {3, 170, 10, 100, 200},  {5, 39, 10, 78, 178},
      {6, 41, 11, 78, 178},    {7, 41, 11, 78, 178},    {8, 42, 6, 78, 178},
      {9, 40, 15, 471, 204},   {10, 162, 1, 471, 178},  {11, 51, 11, 78, 178},
      {12, 52, 11, 78, 178},   {13, 54, 11, 78, 178},   {14, 55, 11, 78, 178},
      {15, 53, 11, 78, 178},   {16, 174, 10, 100, 200}, {17, 173, 10, 100, 200},
      {18, 43, 14, 100, 200},  {19, 210, 8, 100, 200},  {20, 211, 8, 100, 200},
      {21, 212, 12, 100, 200}, {22, 217, 10, 100, 200}, {23, 218, 7, 100, 200},
      {0, 0, 0, 100, 200},     {4, 0, 0, 100, 200},     {24, 0, 0, 100, 200},
  };
  for (const Case& c : cases) {
    pool().clearAll();
    ASSERT_TRUE(pool().start(c.type, 100, 200, 3, true, EffectMotion::kStill, false)) << c.type;
    const Effect& e = slot(0);
    EXPECT_EQ(e.type, c.type);
    EXPECT_EQ(e.image, c.image) << c.type;
    EXPECT_EQ(e.frameCount, c.frameCount) << c.type;
    EXPECT_EQ(e.x, c.x) << c.type;
    EXPECT_EQ(e.y, c.y) << c.type;
    EXPECT_EQ(e.ticksPerFrame, 3);
    EXPECT_TRUE(e.loop);
    EXPECT_TRUE(e.active);
    EXPECT_EQ(e.motion, EffectMotion::kStill);
    EXPECT_EQ(e.tickCounter, 0);
    EXPECT_EQ(e.hidden, 0);
  }
}

TEST_F(EffectPoolTest, ShortFormsStartAtTheOriginWithOneTickAndNoMotion) {
  // The short forms take defaults: one tick per frame, no loop, no motion, not hidden; the
  // one-argument form also starts at (0, 0).
  ASSERT_TRUE(pool().start(kEffectSharpSparkle));
  ASSERT_TRUE(pool().start(kEffectBlurrySparkle, 5, 6));
  for (const int index : {0, 1}) {
    EXPECT_EQ(slot(index).ticksPerFrame, 1);
    EXPECT_FALSE(slot(index).loop);
    EXPECT_EQ(slot(index).motion, EffectMotion::kNone);
    EXPECT_EQ(slot(index).hidden, 0);
  }
  EXPECT_EQ(slot(0).x, 0);
  EXPECT_EQ(slot(0).y, 0);
  EXPECT_EQ(slot(1).x, 5);
  EXPECT_EQ(slot(1).y, 6);
}

TEST_F(EffectPoolTest, RandomStartsDrawVelocityThenFrame) {
  struct Case {
    int type;
    EffectMotion motion;
    int frames;  // the starting frame is rand(frames), 0 = always frame 0
  };
  const Case cases[] = {
      {kEffectMagicDust, EffectMotion::kBurst, 8}, {kEffectWaterfall, EffectMotion::kThrownLeft, 4},
      {kEffectFoam, EffectMotion::kRise, 4},       {kEffectWaterSpray, EffectMotion::kNone, 4},
      {kEffectFlies, EffectMotion::kBurst, 0},     {kEffectSpray, EffectMotion::kThrownLeft, 0},
  };
  for (const Case& c : cases) {
    for (const unsigned seed : {1u, 2u, 3u}) {
      std::srand(seed);
      int vx = 0;
      int vy = 0;
      // Mirrors start's draw order: the velocity first (two draws for a burst, one for a left
      // throw), then the starting frame. So the draw after start must equal `next`.
      if (c.motion == EffectMotion::kBurst) {
        vx = std::rand() % 20 - 10;
        vy = std::rand() % 20 - 10;
      } else if (c.motion == EffectMotion::kThrownLeft) {
        vx = -(std::rand() % 5);
      }
      // Frames 0 marks types that always start on frame 0 without drawing.
      const int frame = c.frames == 0 ? 0 : std::rand() % c.frames;
      const int next = std::rand();

      pool().clearAll();
      std::srand(seed);
      ASSERT_TRUE(pool().start(c.type, 0, 0, 1, false, c.motion));
      EXPECT_EQ(slot(0).vx, vx) << c.type;
      EXPECT_EQ(slot(0).vy, vy) << c.type;
      EXPECT_EQ(slot(0).frame, frame) << c.type;
      EXPECT_EQ(std::rand(), next) << c.type << ": no other draws";
    }
  }
}

// Offsets and velocity after n updates (2n drawn frames) of an effect started at (100, 100).
TEST_F(EffectPoolTest, DeterministicMotionsMoveByTheirRule) {
  struct Case {
    EffectMotion motion;
    int updates;
    int offX, offY, x, y;
  };
  const Case cases[] = {
      {EffectMotion::kRise, 1, 0, -1, 100, 100}, {EffectMotion::kRise, 7, 0, -7, 100, 100},
      {EffectMotion::kSink, 7, 0, 7, 100, 100},  {EffectMotion::kStill, 7, 0, 0, 100, 100},
      {EffectMotion::kNone, 7, 0, 0, 100, 100},
  };
  for (const Case& c : cases) {
    pool().clearAll();
    // 50 ticks per frame keep the sparkle on frame 0 and alive through seven updates, so
    // tickCounter equals the update count.
    ASSERT_TRUE(pool().start(kEffectSharpSparkle, 100, 100, 50, false, c.motion));
    frames(2 * c.updates);
    EXPECT_EQ(slot(0).offX, c.offX);
    EXPECT_EQ(slot(0).offY, c.offY);
    EXPECT_EQ(slot(0).x, c.x);
    EXPECT_EQ(slot(0).y, c.y);
    EXPECT_EQ(slot(0).tickCounter, c.updates);
  }
}

TEST_F(EffectPoolTest, ThrownAndBurstEffectsFallFromTheirStartVelocity) {
  for (const EffectMotion motion : {EffectMotion::kThrownLeft, EffectMotion::kBurst}) {
    for (const unsigned seed : {1u, 5u, 9u}) {
      std::srand(seed);
      pool().clearAll();
      ASSERT_TRUE(pool().start(kEffectSharpSparkle, 100, 100, 50, false, motion));
      const int vx = slot(0).vx;
      const int vy = slot(0).vy;
      if (motion == EffectMotion::kThrownLeft) {
        EXPECT_TRUE(vx <= 0 && vx >= -4) << vx;
        EXPECT_EQ(vy, 0);
      } else {
        EXPECT_TRUE(vx >= -10 && vx <= 9 && vy >= -10 && vy <= 9) << vx << ", " << vy;
      }
      for (const int n : {1, 2, 10}) {
        pool().clearAll();
        std::srand(seed);
        ASSERT_TRUE(pool().start(kEffectSharpSparkle, 100, 100, 50, false, motion));
        frames(2 * n);
        EXPECT_EQ(slot(0).offX, n * vx);
        // Each update moves by the velocity, then gravity adds 1 to vy. So offY = n*vy + (0 + 1 +
        // … + n-1); for example, vy -3 and n 10 give -30 + 45 = 15.
        EXPECT_EQ(slot(0).offY, n * vy + n * (n - 1) / 2);
        EXPECT_EQ(slot(0).vy, vy + n);
        EXPECT_EQ(slot(0).x, 100);  // the base position stays
        EXPECT_EQ(slot(0).y, 100);
      }
    }
  }
}

TEST_F(EffectPoolTest, WindBlowsThenDiesDownAndTheDustWandersLeft) {
  ASSERT_TRUE(
      pool().startWithWind(kEffectMagicDust, 122, 122, 100, false, EffectMotion::kWind, 3, -2));
  EXPECT_EQ(pool().windX(), 3);
  EXPECT_EQ(pool().windY(), -2);
  struct Step {
    int x, y, vx, vy;
  };
  // Base (100, 100): each tick 1 left, plus the wind, which then steps toward 0.
  const Step steps[] = {{102, 98, 2, -1}, {103, 97, 1, 0}, {103, 97, 0, 0}};
  // Tick 1: x = 100 - 1 + 3 = 102 and y = 100 - 2 = 98, and the wind steps to (2, -1). Tick 2
  // gives (103, 97). In tick 3 the leftward pixel and the remaining +1 of wind cancel, so x stays
  // at 103.
  for (const Step& s : steps) {
    frames(2);
    EXPECT_EQ(slot(0).x, s.x);
    EXPECT_EQ(slot(0).y, s.y);
    EXPECT_EQ(slot(0).vx, s.vx);
    EXPECT_EQ(slot(0).vy, s.vy);
  }
  // Becalmed: 1 left a tick, and 40 times in 100 a step of -1..1 on each axis.
  int previousX = slot(0).x;
  int previousY = slot(0).y;
  int wanders = 0;
  for (int tick = 0; tick < 200; ++tick) {
    frames(2);
    // Adding 1 cancels the steady pixel left per tick, leaving only the wander.
    const int dx = slot(0).x - previousX + 1;
    const int dy = slot(0).y - previousY;
    EXPECT_TRUE(dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1) << dx << ", " << dy;
    wanders += dx != 0 || dy != 0 ? 1 : 0;
    previousX = slot(0).x;
    previousY = slot(0).y;
  }
  // About 80 wanders are expected over 200 ticks; the bounds leave room either way.
  EXPECT_GT(wanders, 30);
  EXPECT_LT(wanders, 100);
  EXPECT_EQ(slot(0).offX, 0);
  EXPECT_EQ(slot(0).offY, 0);

  // A plain start of a wind-blown effect takes the last wind.
  ASSERT_TRUE(pool().start(kEffectMagicDust, 0, 0, 1, false, EffectMotion::kWind));
  EXPECT_EQ(slot(1).vx, 3);
  EXPECT_EQ(slot(1).vy, -2);
}

TEST_F(EffectPoolTest, TremblingMovesTheBaseRarelyByAPixel) {
  ASSERT_TRUE(pool().start(kEffectFlies, 100, 100, 1000, false, EffectMotion::kTremble));
  int previousX = 100;
  int previousY = 100;
  int moves = 0;
  for (int tick = 0; tick < 400; ++tick) {
    frames(2);
    const int dx = slot(0).x - previousX;
    const int dy = slot(0).y - previousY;
    EXPECT_TRUE(dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1);
    moves += dx != 0 || dy != 0 ? 1 : 0;
    previousX = slot(0).x;
    previousY = slot(0).y;
  }
  // Over 400 ticks the base moves on only a few of them, one pixel at a time, and the offsets stay
  // zero.
  EXPECT_GT(moves, 2);
  EXPECT_LT(moves, 40);
  EXPECT_EQ(slot(0).offX, 0);
  EXPECT_EQ(slot(0).offY, 0);
}

TEST_F(EffectPoolTest, NonLoopingEffectsLiveTwoDrawnFramesPerTickOfEveryFrame) {
  struct Case {
    int type;
    int ticksPerFrame;
    int callsBefore;  // calls of drawAndUpdate before the start
    int drawnFrames;
  };
  // Lifetime in drawn frames is frameCount × ticksPerFrame × 2. For example, the sharp sparkle has
  // 10 frames × 3 ticks × 2 = 60, and the turtle squirt has 7 frames, so 14 at one tick. A
  // pictureless type ends after its first ticksPerFrame updates.
  const Case cases[] = {
      {kEffectSharpSparkle, 3, 0, 60},  // 10 frames of 3 ticks
      {kEffectSharpSparkle, 3, 1, 59},  // the pool's toggle is already half way
      {kEffectSharpSparkle, 1, 0, 20},
      {kEffectBird, 6, 0, 120},
      {kEffectTurtleSquirt, 1, 0, 14},
      {kEffectTurtleSquirt, 2, 0, 28},
      {kEffectTurtleSquirt, 3, 0, 42},
      {kEffectPollen, 1, 0, 2},
      {0, 1, 0, 2},  // no picture: ends at the first frame step
      {4, 5, 0, 10},
  };
  for (const Case& c : cases) {
    // Releasing the pool resets its toggle, so callsBefore counts from a fresh pool.
    EffectPool::release();
    frames(c.callsBefore);
    ASSERT_TRUE(pool().start(c.type, 10, 10, c.ticksPerFrame, false, EffectMotion::kNone));
    EXPECT_EQ(lifetime(0), c.drawnFrames) << c.type << " at " << c.ticksPerFrame;
    EXPECT_EQ(pool().activeCount(), 0);
    EXPECT_EQ(slot(0), Effect{}) << "a freed slot is type 1, motion 7";
    EXPECT_EQ(slot(0).type, 1);
    EXPECT_EQ(slot(0).motion, EffectMotion::kNone);
  }
}

TEST_F(EffectPoolTest, FramesStepEveryTicksPerFrameUpdates) {
  ASSERT_TRUE(pool().start(kEffectSharpSparkle, 0, 0, 3, false, EffectMotion::kNone));
  // The frame steps after every third update, while tickCounter counts 0, 1, 2.
  const std::array<int, 8> expected{0, 0, 0, 1, 1, 1, 2, 2};
  for (std::size_t update = 0; update < expected.size(); ++update) {
    EXPECT_EQ(slot(0).frame, expected[update]) << update;
    EXPECT_EQ(slot(0).tickCounter, static_cast<int>(update % 3));
    frames(2);
  }
}

TEST_F(EffectPoolTest, LoopingRestartsAtFrameZeroAndResetsOffsetsUnlessMotionless) {
  // Falling water has 6 frames: after 5 updates it shows frame 5 at offY -5, and the sixth update
  // wraps it to frame 0 and clears offY.
  ASSERT_TRUE(pool().start(kEffectFallingWater, 50, 50, 1, true, EffectMotion::kRise));  // 6
  ASSERT_TRUE(
      pool().startWithWind(kEffectFallingWater, 50, 50, 1, true, EffectMotion::kWind, 0, 0));
  frames(2 * 5);
  EXPECT_EQ(slot(0).frame, 5);
  EXPECT_EQ(slot(0).offY, -5);
  frames(2);
  EXPECT_TRUE(slot(0).active);
  EXPECT_EQ(slot(0).frame, 0);
  EXPECT_EQ(slot(0).offY, 0);
  frames(2 * 100);
  EXPECT_EQ(pool().activeCount(), 2);
  // The kWind slot's base keeps moving over many loops, while the offsets reset on each loop.
  EXPECT_LT(slot(1).x, 28 - 50) << "the base position is not reset";
}

TEST_F(EffectPoolTest, A513thEffectIsDroppedAndFreedSlotsAreReusedLowestFirst) {
  for (int i = 0; i < EffectPool::kSlotCount; ++i) {
    // Slot 3 and 9 end at their first frame step; the others live long.
    const bool brief = i == 3 || i == 9;
    // Fills every slot; the two brief ones are pictureless, one tick, non-looping.
    ASSERT_TRUE(pool().start(brief ? 0 : kEffectFlies, i, i, brief ? 1 : 100, !brief)) << i;
  }
  std::array<Effect, EffectPool::kSlotCount> before;
  for (int i = 0; i < EffectPool::kSlotCount; ++i) {
    before[static_cast<std::size_t>(i)] = slot(i);
  }
  std::srand(11);
  const int next = std::rand();
  std::srand(11);
  // When the pool is full, start fails without drawing a random number or touching any slot.
  EXPECT_FALSE(pool().start(kEffectMagicDust, 1, 1, 1, false, EffectMotion::kBurst));
  EXPECT_EQ(std::rand(), next) << "no random numbers drawn";
  for (int i = 0; i < EffectPool::kSlotCount; ++i) {
    EXPECT_EQ(slot(i), before[static_cast<std::size_t>(i)]) << i;
  }

  // One update frees slots 3 and 9. New starts take 3, then 9, and once both are filled the next
  // start is refused.
  frames(2);
  EXPECT_EQ(pool().activeCount(), EffectPool::kSlotCount - 2);
  ASSERT_TRUE(pool().start(kEffectSharpSparkle, 70, 70));
  EXPECT_EQ(slot(3).type, kEffectSharpSparkle);
  ASSERT_TRUE(pool().start(kEffectBlurrySparkle, 80, 80));
  EXPECT_EQ(slot(9).type, kEffectBlurrySparkle);
  EXPECT_FALSE(pool().start(kEffectSharpSparkle, 90, 90));

  pool().clearAll();
  EXPECT_EQ(pool().activeCount(), 0);
  for (int i = 0; i < EffectPool::kSlotCount; ++i) {
    EXPECT_EQ(slot(i), Effect{}) << i;
  }
  EXPECT_TRUE(pool().start(kEffectSharpSparkle, 1, 1));
  EXPECT_EQ(slot(0).type, kEffectSharpSparkle);
}

TEST_F(EffectPoolTest, AHiddenEffectHoldsItsSlotButNeverAdvances) {
  ASSERT_TRUE(pool().start(kEffectSharpSparkle, 10, 10, 1, false, EffectMotion::kRise, true));
  ASSERT_TRUE(pool().start(kEffectSharpSparkle, 10, 10, 1, false, EffectMotion::kRise));
  // The hidden flag is stored as 1.
  EXPECT_EQ(slot(0).hidden, 1);
  EXPECT_EQ(slot(1).hidden, 0);
  frames(100);
  EXPECT_TRUE(slot(0).active);
  EXPECT_EQ(slot(0).frame, 0);
  EXPECT_EQ(slot(0).tickCounter, 0);
  EXPECT_EQ(slot(0).offY, 0);
  // Slot 1 ended after its ten frames, and the next start reuses it.
  EXPECT_FALSE(slot(1).active);
  ASSERT_TRUE(pool().start(kEffectBlurrySparkle, 10, 10));
  EXPECT_EQ(slot(1).type, kEffectBlurrySparkle);
}

TEST_F(EffectPoolTest, FoodAndPollenFollowTheSelectedPotWhateverThePoint) {
  struct Case {
    int pot;
    int type;
    int x, y;
  };
  // Five pots per shelf: x = 285 + 93 × (pot % 5), pollen y = 34 + 144 × (pot / 5), and food sits
  // 26 lower. For example, pot 14 gives x 657, pollen y 322 and food y 348.
  const Case cases[] = {
      {0, kEffectFallingFood, 285, 60},   {0, kEffectPollen, 285, 34},
      {4, kEffectFallingFood, 657, 60},   {5, kEffectPollen, 285, 178},
      {14, kEffectFallingFood, 657, 348}, {14, kEffectPollen, 657, 322},
  };
  for (const Case& c : cases) {
    GameState::instance().selectedPot = c.pot;
    for (const int point : {0, 400, -30}) {
      pool().clearAll();
      ASSERT_TRUE(pool().start(c.type, point, point, 1, false, EffectMotion::kStill));
      EXPECT_EQ(slot(0).x, c.x) << c.pot << " " << c.type;
      EXPECT_EQ(slot(0).y, c.y) << c.pot << " " << c.type;
    }
  }
}

TEST_F(EffectPoolTest, TheSingletonLivesUntilReleased) {
  EffectPool::release();
  EXPECT_FALSE(EffectPool::exists());
  EffectPool& first = EffectPool::instance();
  EXPECT_TRUE(EffectPool::exists());
  EXPECT_EQ(&first, &EffectPool::instance());
  EXPECT_EQ(first.activeCount(), 0);
  // An index outside the slots yields an empty Effect instead of failing.
  EXPECT_EQ(first.effect(-1), Effect{});
  EXPECT_EQ(first.effect(EffectPool::kSlotCount), Effect{});
  EffectPool::release();
  EXPECT_FALSE(EffectPool::exists());
}

}  // namespace
}  // namespace greenmoot
