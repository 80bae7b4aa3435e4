/*
 * Tests the visitor's action list and per-frame motion directly against a nursery walk grid. Each
 * `step` advances a fixed clock by 33 ms, one frame, before calling `stepVisitor`, and `rand` is
 * seeded in `SetUp` so runs repeat. Actions are queued with `enqueue` and begun with
 * `startCurrent`, after which `step` plays them out frame by frame.
 */
#include <cstdint>
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "nursery/Visitor.h"
#include "nursery/VisitorMotion.h"
#include "nursery/WalkGrid.h"

namespace greenmoot {
namespace {

class VisitorMotionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::srand(5);
    grid_.buildNursery();
    visitor_.present = true;
    visitor_.x = 210;  // feet at (220, 200), in the open yard
    visitor_.y = 158;
  }
  StepOutcome step() {
    // Each step stands for one frame of 33 ms, and the frame counts in the tests below are counts
    // of these steps.
    now_ += 33;
    return stepVisitor(visitor_, 3, grid_, now_);
  }

  WalkGrid grid_;
  Visitor visitor_;
  std::uint32_t now_ = 5000;
};

TEST_F(VisitorMotionTest, AFullListIgnoresMoreAndPushingInFrontLosesTheLast) {
  // Seventy requests are made, but the list stores only 59 of them, slots 0 to 58.
  for (int i = 0; i < 70; ++i) {
    enqueue(visitor_, kActionPose, i, 0, 100, kPoseIdle);
  }
  EXPECT_EQ(visitor_.actions[58].x, 58);
  EXPECT_EQ(visitor_.actions[59].type, kActionNone);  // the last slot is never filled
  // Pushing in front moves every entry up one place, so the entry from slot 58 ends in slot 59.
  pushFront(visitor_, kActionFace, 1, 1, 0, 0, now_);
  EXPECT_EQ(visitor_.actions[0].type, kActionFace);
  EXPECT_EQ(visitor_.actions[1].x, 0);
  EXPECT_EQ(visitor_.actions[59].x, 58);
  clearActions(visitor_);
  EXPECT_FALSE(visitor_.hasPlans());
  EXPECT_EQ(visitor_.actionCount, 0);
}

TEST_F(VisitorMotionTest, TwoFacingsTurnTheFigureOnTwoFramesInARow) {
  enqueue(visitor_, kActionFace, 3, 3, 0, 0);
  enqueue(visitor_, kActionFace, 0, 2, 0, 0);
  enqueue(visitor_, kActionPose, 0, 0, 1000, kPoseStand);
  startCurrent(visitor_, now_);
  step();
  // Each facing action lasts one frame, so the first turn shows after one step and the second
  // after the next.
  EXPECT_EQ(visitor_.facing, 3);
  EXPECT_EQ(visitor_.headFrame, 3);
  step();
  EXPECT_EQ(visitor_.facing, 0);
  EXPECT_EQ(visitor_.headFrame, 2);
}

TEST_F(VisitorMotionTest, AOneMillisecondHopShowsForOneFrame) {
  enqueue(visitor_, kActionPose, 0, 0, 1, kPoseStand);
  enqueue(visitor_, kActionHop, 0, 0, 1, 0);
  enqueue(visitor_, kActionPose, 0, 0, 5000, kPoseIdle);
  startCurrent(visitor_, now_);
  step();  // the short pose ends here and the hop starts
  EXPECT_EQ(visitor_.pose, kPoseHop);
  EXPECT_EQ(visitor_.hopHeight, 7);
  step();
  EXPECT_EQ(visitor_.pose, kPoseIdle);
}

TEST_F(VisitorMotionTest, AFullHopRisesAndLandsInSixteenFrames) {
  enqueue(visitor_, kActionHop, 0, 0, 5000, 0);
  enqueue(visitor_, kActionPose, 0, 0, 5000, kPoseIdle);
  startCurrent(visitor_, now_);
  std::vector<int> heights;
  // The 40-step cap ends the loop even if the hop never finishes. The heights rise for seven
  // frames, fall for seven and end with two frames at 0, sixteen in all.
  while (visitor_.pose == kPoseHop && heights.size() < 40) {
    step();
    heights.push_back(visitor_.hopHeight);
  }
  const std::vector<int> expected = {7, 13, 18, 22, 25, 27, 28, 28, 27, 25, 22, 18, 13, 7, 0, 0};
  EXPECT_EQ(heights, expected);
}

TEST_F(VisitorMotionTest, WalkersStepEveryNineFramesAtOneHundredAndEveryThreeAtTwoHundred) {
  for (const auto& [speed, framesPerStep] : {std::pair{100, 9}, std::pair{200, 3}}) {
    visitor_.x = 210;
    visitor_.y = 158;
    visitor_.stepCounter = 0;
    clearActions(visitor_);
    enqueue(visitor_, kActionWalk, 220, 330, 0, speed);  // straight down the yard
    startCurrent(visitor_, now_);
    EXPECT_EQ(visitor_.facing, 1);
    const int first = visitor_.walkFrame;
    for (int i = 0; i < 2 * framesPerStep; ++i) {
      step();
    }
    EXPECT_EQ(visitor_.walkFrame, (first + 2) % 8) << speed;
    // Feet move speed / 100 pixels each frame and the walk frame advances once per step. At speed
    // 100 that is 18 frames, so 200 + 18 = 218; at speed 200 it is 6 frames, so 200 + 12 = 212.
    EXPECT_EQ(visitor_.feetY(), 200 + 2 * framesPerStep * speed / 100) << speed;
  }
}

TEST_F(VisitorMotionTest, AimingSplitsTheSpeedOverBothAxesAndSetsTheFacing) {
  struct Case {
    int targetX;
    int targetY;
    int vx;
    int vy;
    int facing;
  };
  // Feet start at (220, 200), and the speed is split in proportion to the two distances. Toward
  // (250, 300) the distances are 30 and 100, giving 100 * 30 / 130 = 23 and 100 * 100 / 130 = 76.
  // A diagonal target splits it evenly at 50 each, and a target at the feet gives no speed.
  const Case cases[] = {
      {320, 200, 100, 0, 1},   {120, 200, -100, 0, 2}, {270, 150, 50, -50, 0},
      {170, 150, -50, -50, 3}, {220, 200, 0, 0, 1},    {250, 300, 23, 76, 1},
  };
  for (const Case& c : cases) {
    aimAt(visitor_, c.targetX, c.targetY, 100);
    EXPECT_EQ(visitor_.vx, c.vx) << c.targetX << ", " << c.targetY;
    EXPECT_EQ(visitor_.vy, c.vy) << c.targetX << ", " << c.targetY;
    EXPECT_EQ(facingOf(visitor_.vx, visitor_.vy), c.facing) << c.targetX << ", " << c.targetY;
  }
}

TEST_F(VisitorMotionTest, APushedOffVisitorIsPutBackAndForgetsItsPlans) {
  visitor_.x = 3;
  visitor_.y = 258;                                // feet at (13, 300)
  enqueue(visitor_, kActionWalk, 5, 300, 0, 200);  // walks left into the edge
  enqueue(visitor_, kActionPose, 0, 0, 5000, kPoseIdle);
  startCurrent(visitor_, now_);
  // The grid is cleared so that nothing stops the walk but the display's edge. At speed 200 the
  // visitor would pass that edge within the five allowed steps.
  grid_.clear();  // nothing in the way, only the edge
  for (int i = 0; i < 5 && visitor_.hasPlans(); ++i) {
    step();
  }
  EXPECT_FALSE(visitor_.hasPlans());
  EXPECT_GE(visitor_.x, 2);
}

}  // namespace
}  // namespace greenmoot
