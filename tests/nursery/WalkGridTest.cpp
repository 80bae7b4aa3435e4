#include <cstdint>
#include <cstdlib>

#include <gtest/gtest.h>

#include "nursery/Visitor.h"
#include "nursery/WalkGrid.h"

namespace greenmoot {
namespace {

class WalkGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::srand(3);
    grid_.buildNursery();
  }
  WalkGrid grid_;
};

TEST_F(WalkGridTest, CellsFollowTheNurseryGround) {
  struct Case {
    int x;
    int y;
    int cell;
  };
  const Case cases[] = {
      {100, 50, WalkGrid::kObstacle},   // the greenhouse
      {195, 50, WalkGrid::kExit},       // the door by the shop
      {650, 50, WalkGrid::kWalkable},   // the lane where visitors arrive
      {790, 60, WalkGrid::kWalkable},   // opened again over the right-hand strip
      {600, 95, WalkGrid::kObstacle},   // the row of tables under the top right
      {270, 500, WalkGrid::kObstacle},  // display place 4's table
      {400, 200, WalkGrid::kWalkable},  // the middle of the yard
      {-15, 100, WalkGrid::kOutside},   // column -1
      {100, 611, WalkGrid::kOutside},   // row 61
      {811, 100, WalkGrid::kOutside},   // column 81
  };
  for (const Case& c : cases) {
    EXPECT_EQ(grid_.cellAt(c.x, c.y), c.cell) << c.x << ", " << c.y;
  }
  EXPECT_TRUE(grid_.isBlocked(100, 611));
  EXPECT_TRUE(grid_.isBlocked(811, 100));
  EXPECT_FALSE(grid_.isBlocked(195, 50));  // an exit is walked into, not round
}

TEST_F(WalkGridTest, TheWayFinderCountsRingsAndCutsCornersFirst) {
  WayBuffer way;
  ASSERT_TRUE(grid_.findWay(way, 405, 205));
  EXPECT_EQ(way.at(405, 205), 1);
  EXPECT_EQ(way.at(415, 205), 2);
  EXPECT_EQ(way.at(415, 215), 3);
  EXPECT_EQ(way.at(100, 50), WayBuffer::kObstacle);
  EXPECT_TRUE(grid_.arrived(way, 401, 209));
  // From two cells right and below, the first closer neighbour in the order up-left,
  // up-right, ... is up-left.
  const auto [x, y] = grid_.nextWaypoint(way, 425, 225);
  EXPECT_EQ(x, 415);
  EXPECT_EQ(y, 215);
  // A target inside a table cannot be reached at all.
  EXPECT_FALSE(grid_.findWay(way, 270, 500));
  EXPECT_EQ(way.targetX, -1);
  // Feet on the grid's last row lie outside the counted field and are never inside it.
  EXPECT_EQ(way.at(400, 605), WayBuffer::kObstacle);
}

TEST_F(WalkGridTest, AWayThatMetANewObstacleIsCountedAgain) {
  WayBuffer way;
  ASSERT_TRUE(grid_.findWay(way, 405, 205));
  grid_.fillRect({410, 210, 420, 220}, WalkGrid::kObstacle);  // on the up-left cell
  const auto [x, y] = grid_.nextWaypoint(way, 425, 225);
  EXPECT_FALSE(grid_.isBlocked(x, y));
  EXPECT_LT(way.at(x, y), way.at(425, 225));
}

// Steps a visitor until its list is empty or it walked out; the frames it took.
struct Walk {
  int frames = 0;
  bool walkedOut = false;
  bool wentRound = false;
};
Walk walk(Visitor& visitor, const WalkGrid& grid, int cap = 3000) {
  Walk result;
  std::uint32_t now = 1000;
  for (; result.frames < cap; ++result.frames) {
    now += 33;
    if (visitor.current().type == kActionWay) {
      result.wentRound = true;
    }
    const StepOutcome outcome = stepVisitor(visitor, 1, grid, now);
    if (outcome == StepOutcome::kWalkedOut) {
      result.walkedOut = true;
      break;
    }
    if (outcome == StepOutcome::kNoPlans) {
      break;
    }
  }
  return result;
}

Visitor standingAt(int feetX, int feetY) {
  Visitor visitor;
  visitor.present = true;
  visitor.x = feetX - 10;
  visitor.y = feetY - 42;
  return visitor;
}

TEST_F(WalkGridTest, ANewVisitorReachesTheGateAboveTheTablesDirectly) {
  Visitor visitor = standingAt(780, 78);
  enqueue(visitor, kActionWalk, 390, 65, 0, 100);
  startCurrent(visitor, 1000);
  const Walk result = walk(visitor, grid_);
  EXPECT_FALSE(result.wentRound);
  EXPECT_FALSE(result.walkedOut);
  EXPECT_LE(std::abs(visitor.feetX() - 390), 2);
  EXPECT_LE(std::abs(visitor.feetY() - 65), 2);
}

TEST_F(WalkGridTest, AWalkIntoATableGoesRoundItAndResumesToItsOwnTarget) {
  Visitor visitor = standingAt(215, 520);  // left of display place 4's table
  enqueue(visitor, kActionWalk, 310, 520, 0, 100);
  enqueue(visitor, kActionPose, 0, 0, 100, kPoseIdle);
  startCurrent(visitor, 1000);
  Walk result;
  std::uint32_t now = 1000;
  bool resumed = false;
  for (; result.frames < 3000 && visitor.current().type != kActionPose; ++result.frames) {
    now += 33;
    const bool wasRound = visitor.current().type == kActionWay;
    result.wentRound = result.wentRound || wasRound;
    stepVisitor(visitor, 1, grid_, now);
    resumed = resumed || (wasRound && visitor.current().type == kActionWalk);
  }
  EXPECT_TRUE(result.wentRound);
  EXPECT_TRUE(resumed);
  EXPECT_EQ(visitor.current().type, kActionPose);
  EXPECT_LE(std::abs(visitor.feetX() - 310), 2);
  EXPECT_LE(std::abs(visitor.feetY() - 520), 2);
}

TEST_F(WalkGridTest, FeetInTheExitCellsLeaveEvenMidScript) {
  Visitor visitor = standingAt(230, 60);
  visitor.activity = kActivityViewing;
  enqueue(visitor, kActionWalk, 150, 60, 0, 200);  // through the door
  enqueue(visitor, kActionPose, 0, 0, 5000, kPoseIdle);
  startCurrent(visitor, 1000);
  const Walk result = walk(visitor, grid_);
  EXPECT_TRUE(result.walkedOut);
  EXPECT_GE(visitor.feetX(), 209);  // stopped at the door, not inside the greenhouse
}

TEST_F(WalkGridTest, ATargetInsideATableEndsThePlans) {
  Visitor visitor = standingAt(215, 520);
  enqueue(visitor, kActionWalk, 260, 520, 0, 100);
  enqueue(visitor, kActionPose, 0, 0, 100, kPoseIdle);
  startCurrent(visitor, 1000);
  const Walk result = walk(visitor, grid_);
  EXPECT_FALSE(visitor.hasPlans());
  EXPECT_LT(result.frames, 3000);
}

}  // namespace
}  // namespace greenmoot
