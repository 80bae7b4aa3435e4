/*
 * Drives the greenhouse bug frame by frame through its movement and fright rules, checking
 * positions, speeds, timers, sprites and sounds against fixed numbers. Each test seeds std::rand
 * first, because spawning, destinations and fright reactions draw from it, so a seed fixes the
 * whole path. seedWithFirstDraw finds a seed that steers a fright's first draw into the branch a
 * test needs. The BugMotionTest fixture adds touch, a pointer position that scares any bug that
 * can still be scared, and butterflyOnScreen, which brings a butterfly far enough in to be
 * touched. The game clock moves only when frame, framesUntil or a jump moves it.
 */
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bugs/BugTestSupport.h"

namespace greenmoot {
namespace {

using test::BugTest;

// The first seed whose first draw below 100 is under 20 (`below`) or not.
unsigned seedWithFirstDraw(bool below) {
  // Counts up from seed 1 with no upper bound. The first draw depends on the platform's rand, so
  // callers reseed with the returned seed rather than a fixed number.
  for (unsigned seed = 1;; ++seed) {
    // Reseeding before each draw tests only the first draw of that seed. That is the draw the
    // caller's next touch makes after it reseeds with the result.
    std::srand(seed);
    if ((std::rand() % 100 < 20) == below) {
      return seed;
    }
  }
}

// Both helpers act on the Bug singleton, so each test handles one bug at a time.
class BugMotionTest : public BugTest {
 protected:
  // The point that, moved by (-5, -10), is the bug's own top-left: it always scares.
  void touch() { bug().pointerNear(bug().x() + 5, bug().y() + 10); }
  // A butterfly well inside the screen, still flying in.
  void butterflyOnScreen() {
    // forceSpawn(3) gives kind 2, a butterfly, which starts at y = -50. Waiting until y passes 60,
    // for at most 400 frames, gets it well inside the screen before any touch.
    bug().forceSpawn(3);
    framesUntil([] { return Bug::instance().y() > 60; }, 400);
    // ASSERT inside a void helper only returns from the helper. A butterfly that has already
    // settled or left still fails the test, but the caller keeps running.
    ASSERT_EQ(bug().state(), Bug::kFlyingIn);
  }
};

// Seed 21 fixes the butterfly's destination and its path in.
TEST_F(BugMotionTest, AButterflyFliesToItsPlantRestsAndLeavesAfterTwentyTwoSeconds) {
  std::srand(21);
  bug().forceSpawn(3);
  // At spawn the timer holds the leaving time, now + 22 per BugsStartByGroup. It is read before it
  // is cleared on leaving.
  const std::uint32_t leaveAt = bug().timer();
  // The clock stands still while it looks for its plant.
  for (int step = 0; step < 20'000 && bug().state() == Bug::kFlyingIn; ++step) {
    bug().update();
    // On every step of the approach, x stays within 50..750 and y at or below 550. The 20,000-step
    // cap only bounds the loop; the ASSERT after it catches a bug still flying.
    ASSERT_GE(bug().x(), 50);
    ASSERT_LE(bug().x(), 750);
    ASSERT_LE(bug().y(), 550);
  }
  ASSERT_EQ(bug().state(), Bug::kResting);
  // Resting means within 5 pixels of destX/destY on each axis, with both speeds zeroed.
  EXPECT_LE(std::abs(bug().x() - bug().destX()), 5);
  EXPECT_LE(std::abs(bug().y() - bug().destY()), 5);
  EXPECT_EQ(bug().dx(), 0);
  EXPECT_EQ(bug().dy(), 0);
  const int restX = bug().x();
  const int restY = bug().y();
  // 300 updates with the clock still show that a resting bug does not drift.
  for (int step = 0; step < 300; ++step) {
    bug().update();
  }
  EXPECT_EQ(bug().x(), restX);
  EXPECT_EQ(bug().y(), restY);

  // The jump is the leaving time minus now, so the clock lands exactly on the leaving time. At
  // equality the bug must still rest.
  clock_->jump(leaveAt - static_cast<std::uint32_t>(now()));
  bug().update();
  EXPECT_EQ(bug().state(), Bug::kResting) << "leaves only once the clock has passed the time";
  // One more unit puts the clock strictly past the leaving time.
  clock_->jump(1);
  bug().update();
  EXPECT_EQ(bug().state(), Bug::kLeaving);
  EXPECT_EQ(bug().timer(), 0u);
  // Leaving aims at y = -50 above the screen, with x drawn in 100..699.
  EXPECT_EQ(bug().destY(), -50);
  EXPECT_GE(bug().destX(), 100);
  EXPECT_LT(bug().destX(), 700);
  // The bug stops being present somewhere above y = -25, well before the 5,000-frame cap.
  framesUntil([] { return !Bug::instance().present(); }, 5000);
  EXPECT_FALSE(bug().present());
  EXPECT_LT(bug().y(), -25);
}

TEST_F(BugMotionTest, ABeetleWalksTwoPixelsEverySixthFrameAndLeavesPastNinety) {
  // The expected counts, including at least one pause, hold for seed 1.
  std::srand(1);
  summon(12);
  // A step is 2 pixels in the facing direction.
  const int step = bug().facingLeft() ? -2 : 2;
  const int startX = bug().x();
  int steps = 0;
  int framesSinceStep = 0;  // frames in which it was not paused
  int pausedFrames = 0;
  for (int count = 0; count < 20'000 && bug().present(); ++count) {
    const int x = bug().x();
    const int walked = bug().walked();
    // A nonzero timer marks a pause. Paused frames do not count toward the six-frame step rhythm.
    const bool paused = bug().timer() != 0;
    frame();
    pausedFrames += paused ? 1 : 0;
    framesSinceStep += paused ? 0 : 1;
    // Every move must be exactly one 2-pixel step, taken on the sixth unpaused frame since the
    // last move. Walked grows by 2 with it; a frame without a move leaves walked alone.
    if (bug().x() != x) {
      ASSERT_FALSE(paused);
      ASSERT_EQ(bug().x() - x, step);
      ASSERT_EQ(bug().walked(), walked + 2);
      ASSERT_EQ(framesSinceStep, 6);
      framesSinceStep = 0;
      ++steps;
    } else {
      ASSERT_EQ(bug().walked(), walked);
    }
  }
  EXPECT_FALSE(bug().present());
  // Walked goes 2, 4, … 92. The beetle is gone at 92, the first value past 90, after 46 steps.
  EXPECT_EQ(steps, 46);
  EXPECT_EQ(bug().walked(), 92);
  EXPECT_EQ(bug().x(), startX + 46 * step);
  EXPECT_GT(pausedFrames, 0) << "this walk should include a pause";
}

TEST_F(BugMotionTest, ASpiderWalksThenRunsWhenScared) {
  std::srand(12);
  summon(37);
  // The walking speed is 2 pixels, signed by facing.
  const int direction = bug().facingLeft() ? -1 : 1;
  EXPECT_EQ(bug().dx(), 2 * direction);
  const int startX = bug().x();
  // Five frames without a move, then a 2-pixel step on the sixth: the same rhythm as the beetle's.
  for (int count = 0; count < 5; ++count) {
    frame();
  }
  EXPECT_EQ(bug().x(), startX);
  frame();
  EXPECT_EQ(bug().x(), startX + 2 * direction);
  EXPECT_EQ(bug().walked(), 2);

  // A first draw of 20 or more makes the touched spider run. The dropping test below uses a draw
  // under 20, which makes it drop.
  std::srand(seedWithFirstDraw(false));
  touch();
  EXPECT_EQ(bug().state(), Bug::kLeaving);
  EXPECT_EQ(bug().dx(), 5 * direction);
  EXPECT_EQ(bug().timer(), 0u);
  // Running: a five-pixel step every second frame until past 90.
  const int runFrom = bug().x();
  int frames = 0;
  while (bug().present() && frames < 100) {
    frame();
    ++frames;
  }
  EXPECT_FALSE(bug().present());
  // Walked starts at 2 from the step above. 18 runs of 5 add 90 and reach 92, past 90. At one run
  // every second frame, that takes 36 frames.
  EXPECT_EQ(frames, 2 * 18);
  EXPECT_EQ(bug().walked(), 92);
  EXPECT_EQ(bug().x(), runFrom + 18 * 5 * direction);
}

TEST_F(BugMotionTest, ADroppingSpiderLowersItselfShrinksAndIsGone) {
  std::srand(13);
  summon(38);
  // A first draw under 20 makes the touched spider drop.
  std::srand(seedWithFirstDraw(true));
  touch();
  ASSERT_EQ(bug().state(), Bug::kDropping);
  EXPECT_EQ(bug().walked(), 0);
  EXPECT_EQ(bug().dy(), 5);
  const int x = bug().x();
  int expectedY = bug().y();
  int expectedWalked = 0;
  const float opacity = static_cast<float>(bug().opacity()) / 100.0f;
  // Mirrors the drop: while walked is under 20, each frame adds 5 to y and 2 to walked; from then
  // on, 2 to y and 3 to walked. For example, 10 fast frames reach walked 20, then 23, 26, … 89,
  // 92, and the spider is gone at 92.
  while (expectedWalked <= 90) {
    frame();
    if (expectedWalked < 20) {
      expectedY += 5;
      expectedWalked += 2;
    } else {
      expectedY += 2;
      expectedWalked += 3;
    }
    ASSERT_EQ(bug().walked(), expectedWalked);
    ASSERT_EQ(bug().y(), expectedY);
    ASSERT_EQ(bug().x(), x);
    ASSERT_EQ(bug().present(), expectedWalked <= 90);
    if (!bug().present()) {
      break;
    }
    // Sprite layer 0. While walked is under 21 it holds two sprites, the shadow first; after that
    // only the sheet sprite, frame 6*38+2, at the spider's spot.
    const std::vector<BugSprite> back = bugSprites(bug(), 0);
    if (expectedWalked < 21) {
      ASSERT_EQ(back.size(), 2u);
      EXPECT_EQ(back[0].image, kBugShadowImage);
    } else {
      // Full size until walked 51, then (92 - walked) * 2. For example, walked 53 gives 78 and
      // walked 89 gives 6.
      const int scale = expectedWalked < 51 ? 100 : (92 - expectedWalked) * 2;
      EXPECT_EQ(
          back,
          (std::vector<BugSprite>{{kBugSheetImage, 6 * 38 + 2, x, expectedY, opacity, scale}}))
          << expectedWalked;
    }
    // Layer 1 stays empty through the whole drop.
    EXPECT_TRUE(bugSprites(bug(), 1).empty());
  }
  EXPECT_FALSE(bug().present());
}

TEST_F(BugMotionTest, EachGroupTakesFrightInItsOwnWay) {
  // Each case gives the state after one touch, the one sound expected (if any) and its volume
  // factor.
  struct Case {
    int kind;
    int state;
    const char* sound;  // empty: none
    float factor;
  };
  const Case cases[] = {
      {2, Bug::kLeaving, "butterfly.ogg", 0.3f},
      {10, Bug::kLeaving, "butterfly.ogg", 0.3f},
      {24, Bug::kLeaving, "insect_buzz.ogg", 0.2f},
      {35, Bug::kLeaving, "insect_buzz.ogg", 0.2f},
      {14, Bug::kLeaving, "ladybug_flies.ogg", 1.0f},
      {18, Bug::kLeaving, "ladybug_flies.ogg", 1.0f},
      {19, Bug::kLeaving, "ladybug_flies.ogg", 1.0f},
      {23, Bug::kLeaving, "ladybug_flies.ogg", 1.0f},
      {16, Bug::kHiding, "", 0.0f},
      {12, Bug::kWalking, "", 0.0f},
      {20, Bug::kWalking, "", 0.0f},
  };
  // One seed for the whole table; each case's draws follow from the ones before it.
  std::srand(17);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "kind " << c.kind);
    summon(c.kind);
    // Flying kinds are touched only once inside the screen. The flying-in sound is cleared so the
    // check below sees only the fright's sound.
    const bool flying = fliesWhenWalking(c.kind);
    if (flying) {
      framesUntil([] { return Bug::instance().y() > 60; }, 400);
      audio_.voices.clear();
    }
    touch();
    EXPECT_EQ(bug().state(), c.state);
    // An empty sound name means no voice at all.
    if (std::string(c.sound).empty()) {
      EXPECT_TRUE(audio_.voices.empty());
    } else {
      ASSERT_EQ(audio_.voices.size(), 1u);
      EXPECT_EQ(audio_.voices[0].file, c.sound);
      EXPECT_EQ(audio_.voices[0].volume, volumeAt(c.factor));
    }
    if (flying) {
      EXPECT_EQ(bug().destY(), -50);
      EXPECT_GE(bug().destX(), 200);
      EXPECT_LT(bug().destX(), 800);
      // A dragonfly's speed components are both even.
      if (bugGroup(c.kind) == BugGroup::kDragonfly) {
        EXPECT_EQ(bug().dx() % 2, 0);  // dragonflies fly twice as fast
        EXPECT_EQ(bug().dy() % 2, 0);
      }
    } else if (c.state == Bug::kLeaving) {
      // Kinds that fly off from the ground leave sideways at 4 pixels per frame, with the timer
      // cleared.
      EXPECT_EQ(bug().dx(), bug().facingLeft() ? -4 : 4);
      EXPECT_EQ(bug().timer(), 0u);
      const int y = bug().y();
      frame();
      frame();
      EXPECT_EQ(bug().y(), y - 1) << "flies up ever faster: 0, then 1";
      framesUntil([] { return !Bug::instance().present(); }, 100);
      EXPECT_FALSE(bug().present());
      EXPECT_LT(bug().y(), -50);
    } else if (c.state == Bug::kHiding) {
      // Hiding sets the timer to now + 10, the end of the hide.
      EXPECT_EQ(bug().timer(), static_cast<std::uint32_t>(now() + 10));
    } else {
      EXPECT_EQ(bug().timer(), 0u);
    }
  }
}

TEST_F(BugMotionTest, ThePointerScaresWithinItsZoneAndTheGoldenNetOnlyOnTheBug) {
  struct Case {
    int heldObject;
    int netTier;
    int offsetX;  // from the bug's position
    int offsetY;
    bool scared;
  };
  // Without the held object 4 and net tier 2 together, the scare zone runs -5..65 on x and 0..65
  // on y from the bug's position. Held object 4 with tier 2 narrows it to 0..40 by 0..25. Object 4
  // with only tier 1, or object 1 with tier 2, keeps the wide zone.
  const Case cases[] = {
      {0, 0, -5, 0, true},   {0, 0, -6, 0, false},  {0, 0, 65, 65, true}, {0, 0, 66, 65, false},
      {0, 0, 65, 66, false}, {0, 0, 0, -1, false},  {4, 1, -5, 0, true},  {1, 2, -5, 0, true},
      {4, 2, -5, 0, false},  {4, 2, 20, 30, false}, {4, 2, 0, 0, true},   {4, 2, 40, 25, true},
      {4, 2, 41, 25, false}, {4, 2, 40, 26, false}, {4, 2, -1, 0, false}, {4, 2, 0, -1, false},
  };
  std::srand(23);
  for (const Case& c : cases) {
    player().heldObject = c.heldObject;
    // giveNet marks every tier up to the given one as owned.
    giveNet(c.netTier);
    butterflyOnScreen();
    // Unlike touch, this point is given straight as an offset from the bug's position.
    bug().pointerNear(bug().x() + c.offsetX, bug().y() + c.offsetY);
    EXPECT_EQ(bug().state() == Bug::kLeaving, c.scared)
        << c.heldObject << " tier " << c.netTier << " at " << c.offsetX << ',' << c.offsetY;
  }
}

TEST_F(BugMotionTest, ALeavingBugIsNotScaredAgain) {
  std::srand(29);
  butterflyOnScreen();
  touch();
  ASSERT_EQ(bug().state(), Bug::kLeaving);
  // A second touch must neither move the destination nor play a sound.
  const int destX = bug().destX();
  audio_.voices.clear();
  touch();
  EXPECT_EQ(bug().destX(), destX);
  EXPECT_TRUE(audio_.voices.empty());
}

TEST_F(BugMotionTest, AHidingBeetleStaysTenSecondsAtHalfSizeThenWalksOn) {
  std::srand(31);
  summon(16);
  touch();
  ASSERT_EQ(bug().state(), Bug::kHiding);
  const int x = bug().x();
  const int walked = bug().walked();
  const float opacity = static_cast<float>(bug().opacity()) / 100.0f;
  // While hidden, the sprites are the shadow at full scale plus the sheet frame 6*16 + 5 (facing
  // left) or + 2 (facing right) at half scale. Both sit at the bug's spot with its opacity.
  const std::vector<BugSprite> hiding{
      {kBugShadowImage, 0, x, bug().y(), opacity, 100},
      {kBugSheetImage, 6 * 16 + (bug().facingLeft() ? 5 : 2), x, bug().y(), opacity, 50}};
  // 300 frames are 10 seconds at 30 frames per second. With the timer at now + 10, the hide then
  // ends within the next 31 frames.
  for (int count = 0; count < 300; ++count) {
    frame();
    touch();  // no use: it is hidden
    ASSERT_EQ(bug().state(), Bug::kHiding);
    ASSERT_EQ(bug().x(), x);
    ASSERT_EQ(bugSprites(bug(), 0), hiding);
    ASSERT_TRUE(bugSprites(bug(), 1).empty());
  }
  framesUntil([] { return Bug::instance().state() != Bug::kHiding; }, 31);
  EXPECT_EQ(bug().state(), Bug::kWalking);
  EXPECT_EQ(bug().timer(), 0u);
  // After hiding, the beetle walks on; its next move adds one 2-pixel step to walked.
  framesUntil([&] { return Bug::instance().x() != x; }, 300);
  EXPECT_EQ(bug().walked(), walked + 2);
}

TEST_F(BugMotionTest, ACaughtBugFliesIntoItsTargetBoxAndVanishes) {
  std::srand(37);
  butterflyOnScreen();
  ASSERT_TRUE(bug().tryCatch(bug().x() + 10, bug().y() - 10));
  const BugPoint target = bug().flyTo();
  // The box's top-left corner is (614, 539) and its sides are 40 pixels. Distances are measured to
  // its centre, 20 pixels in.
  EXPECT_EQ(target, (BugPoint{614, 539}));
  const int burst = EffectPool::instance().activeCount();
  // A catch starts six effects at once.
  EXPECT_EQ(burst, 6);
  audio_.voices.clear();
  int distance = std::abs(target.x + 20 - bug().x()) + std::abs(target.y + 20 - bug().y());
  int frames = 0;
  int sparkles = 0;
  while (bug().present() && frames < 300) {
    touch();  // a caught bug is past scaring
    const int before = EffectPool::instance().activeCount();
    frame();
    ++frames;
    const int nowDistance =
        std::abs(target.x + 20 - bug().x()) + std::abs(target.y + 20 - bug().y());
    // The Manhattan distance to the box centre never grows from one frame to the next.
    ASSERT_LE(nowDistance, distance);
    distance = nowDistance;
    if (EffectPool::instance().activeCount() > before) {
      const Effect& sparkle = EffectPool::instance().effect(before);
      // Sparkles are type 16, 17 or 3, start at the bug's new position, take one tick per frame,
      // do not loop and rise.
      EXPECT_TRUE(sparkle.type == 16 || sparkle.type == 17 || sparkle.type == 3);
      EXPECT_EQ(sparkle.x, bug().x());
      EXPECT_EQ(sparkle.y, bug().y());
      EXPECT_EQ(sparkle.ticksPerFrame, 1);
      EXPECT_FALSE(sparkle.loop);
      EXPECT_EQ(sparkle.motion, EffectMotion::kRise);
      ++sparkles;
    }
  }
  EXPECT_FALSE(bug().present());
  EXPECT_FALSE(bug().caught());
  EXPECT_GE(bug().x(), target.x);
  EXPECT_LE(bug().x(), target.x + 40);
  EXPECT_GE(bug().y(), target.y);
  EXPECT_LE(bug().y(), target.y + 40);
  // The bug arrives in under 60 frames and vanishes with caught cleared and no sound.
  EXPECT_LT(frames, 60);
  EXPECT_GT(sparkles, 0);
  EXPECT_TRUE(audio_.voices.empty());
}

}  // namespace
}  // namespace greenmoot
