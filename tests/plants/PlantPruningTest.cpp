#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PlantTestSupport.h"
#include "media/Logger.h"

namespace greenmoot::test {
namespace {

PartTemplate part(int id, bool witherable, std::vector<PartPoint> connections,
                  std::vector<PartPoint> flowers) {
  PartTemplate p;
  p.id = id;
  p.witherable = witherable ? 1 : 0;
  p.image = 60;
  p.maskImage = 87;
  p.deadImage = 145;
  p.width = 40;
  p.height = 40;
  p.pivotX = 20;
  p.pivotY = 40;
  p.connectionCount = static_cast<int>(connections.size());
  for (std::size_t i = 0; i < connections.size(); ++i) {
    p.connections[i] = connections[i];
  }
  p.flowerCount = static_cast<int>(flowers.size());
  for (std::size_t i = 0; i < flowers.size(); ++i) {
    p.flowers[i] = flowers[i];
  }
  return p;
}

// A stem (part 0) with two branches on connections 0 and 1; its one flower point lies on
// connection 0. Branches (part 1) carry a leaf each; leaves (part 2) have two flower points.
class PlantPruningTest : public PlantTest {
 protected:
  void SetUp() override {
    PlantTest::SetUp();
    table_ =
        PartTable({part(0, false, {{10, 5, 0}, {30, 5, 0}}, {{10, 5, kFlowerOnConnection}}),
                   part(1, true, {{20, 2, 0}}, {}), part(2, true, {}, {{5, 5, 0}, {15, 5, 0}})});
    record_.foliageKind = 3;
    record_.flowerKind = 3;
    record_.health = 100;
    record_.age = 30;
    const int parts[5] = {0, 1, 1, 2, 2};
    for (int i = 0; i < 5; ++i) {
      section(i).partId = parts[i];
      section(i).state = 1;
    }
    link(0, 0, 1);
    link(0, 1, 2);
    link(1, 0, 3);
    link(2, 0, 4);
    plant_ = std::make_unique<TablePlant>(record_, table_);
  }

  PlantSection& section(int i) { return record_.sections[static_cast<std::size_t>(i)]; }
  void link(int parent, int connection, int child) {
    PlantSection& s = section(parent);
    s.children[static_cast<std::size_t>(s.childCount)].connection = connection;
    s.children[static_cast<std::size_t>(s.childCount)].section = child;
    ++s.childCount;
  }

  PartTable table_;
  PlantRecord record_;
  std::unique_ptr<TablePlant> plant_;
};

TEST_F(PlantPruningTest, BlossomsGoToTheLeastCrowdedSectionsFirst) {
  std::srand(1);
  plant_->addBlossoms(4, 0);
  EXPECT_EQ(section(3).blossomCount + section(4).blossomCount, 4);  // the leaves, level 1 and 2
  EXPECT_EQ(section(0).blossomCount, 0);
  plant_->addBlossoms(1, 0);  // the stem's point is under a living branch
  EXPECT_EQ(plant_->blossomCount(), 4);
}

TEST_F(PlantPruningTest, AFlowerPointOnAConnectionWaitsForItsBranchToGo) {
  for (const int state : {1, 2, 3, 4, 5}) {
    PlantRecord copy = record_;
    TablePlant plant(copy, table_);
    copy.sections[3].state = 2;  // leaves asleep: only the stem has points
    copy.sections[4].state = 2;
    copy.sections[1].state = state;
    std::srand(2);
    plant.addBlossoms(1, 0);
    EXPECT_EQ(copy.sections[0].blossomCount, state == 1 ? 0 : 1) << "branch state " << state;
  }
}

TEST_F(PlantPruningTest, APlantWithoutFreePointsFlowersAtTheNextTry) {
  record_.sections[3].state = 2;
  record_.sections[4].state = 2;
  record_.age = 21;
  record_.steppedAge = 21;
  record_.witheringDone = 1;
  record_.lastUpdate = 50;
  plant_->update(60);
  EXPECT_EQ(plant_->blossomCount(), 0);
  record_.sections[1].state = 3;  // the branch over the stem's point is cut
  plant_->update(70);
  EXPECT_GT(plant_->blossomCount(), 0);
}

// Three proper and two extra blossoms: cutting one leaves four (70 + 30 / 2), a second
// leaves three, as many as are proper (100).
TEST_F(PlantPruningTest, ThinningBlossomsMakesTheRestLarger) {
  section(1).state = 3;  // frees the stem's point
  std::srand(4);
  plant_->addBlossoms(3, 2);
  ASSERT_EQ(plant_->blossomCount(), 5);
  ASSERT_EQ(record_.blossomSize, 70);
  ASSERT_EQ(record_.properBlossoms, 3);
  std::vector<int> carrying;
  for (int i = 0; i < 5; ++i) {
    for (int b = 0; b < section(i).blossomCount; ++b) {
      carrying.push_back(i);
    }
  }
  plant_->pointAt(carrying[0], 0);
  EXPECT_FALSE(plant_->cutHovered());
  EXPECT_EQ(record_.blossomSize, 85);
  plant_->pointAt(carrying.back(), section(carrying.back()).blossomCount - 1);
  plant_->cutHovered();
  EXPECT_EQ(record_.blossomSize, 100);
  EXPECT_EQ(plant_->prunedBlossomCount(), 2);
  EXPECT_EQ(plant_->liveBlossomCount(), 3);
  EXPECT_TRUE(plant_->isCutting());
}

TEST_F(PlantPruningTest, CuttingASectionRemembersWhetherItWasWithered) {
  plant_->pointAt(1, -1);
  EXPECT_FALSE(plant_->cutHovered());
  EXPECT_EQ(section(1).state, 3);
  section(2).state = 4;
  plant_->pointAt(2, -1);
  EXPECT_TRUE(plant_->cutHovered());
  EXPECT_EQ(section(2).state, 5);
  plant_->clearHover();
  EXPECT_FALSE(plant_->cutHovered());
}

TEST_F(PlantPruningTest, PruningQueriesWalkTheLivingTree) {
  struct Case {
    std::vector<std::pair<int, int>> states;  // section, state
    bool heavily;
    bool pruned;
    bool withered;
  };
  const std::vector<Case> cases{
      {{}, false, false, false},
      {{{3, 3}}, false, false, false},        // one leaf: 1 of 4
      {{{1, 3}}, false, true, false},         // a branch and its leaf: 2 of 4
      {{{1, 3}, {4, 5}}, true, true, false},  // 3 of 4
      {{{1, 3}, {2, 2}}, true, true, false},  // the sleeping branch does not count: 2 of 2
      {{{0, 3}}, true, true, false},          // the root
      {{{4, 4}}, false, false, true},
      {{{2, 4}}, false, false, true},
      {{{2, 3}, {4, 4}}, false, true, false},  // withered below a cut branch: not reachable
  };
  for (std::size_t c = 0; c < cases.size(); ++c) {
    PlantRecord copy = record_;
    TablePlant plant(copy, table_);
    for (const auto& [index, state] : cases[c].states) {
      copy.sections[static_cast<std::size_t>(index)].state = state;
    }
    EXPECT_EQ(plant.isHeavilyPruned(), cases[c].heavily) << "case " << c;
    EXPECT_EQ(plant.isPruned(), cases[c].pruned) << "case " << c;
    EXPECT_EQ(plant.hasWitheredLeaves(), cases[c].withered) << "case " << c;
  }
}

TEST_F(PlantPruningTest, WitheringTakesTheChildrenAlong) {
  for (unsigned seed = 1; seed < 400; ++seed) {
    PlantRecord copy = record_;
    TablePlant plant(copy, table_);
    copy.sections[3].state = 2;
    copy.age = 8;
    copy.lastUpdate = 10;
    std::srand(seed);
    plant.update(11);
    ASSERT_EQ(copy.witheringDone, 1);
    if (copy.sections[1].state == 4) {
      EXPECT_EQ(copy.sections[3].state, 4);  // a sleeping leaf shows again, withered
      return;
    }
  }
  FAIL() << "no branch withered in 400 tries";
}

}  // namespace
}  // namespace greenmoot::test

namespace greenmoot::test {
namespace {

// A section whose part the type does not have: the flowering attempt ends with a log line
// and is made again at the next update.
TEST_F(PlantPruningTest, AMissingPartIsLoggedAndFloweringRetried) {
  Logger::instance().setTimestamp(false);
  section(4).partId = 9;
  record_.age = 22;
  record_.steppedAge = 22;
  record_.witheringDone = 1;
  record_.lastUpdate = 50;
  plant_->update(60);
  plant_->update(70);
  EXPECT_EQ(plant_->blossomCount(), 0);
  std::ifstream log(Logger::instance().filePath());
  const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
  const std::string line = "AddFlowers (baseSkin 3) (section 4) part 9 not found!";
  const auto first = text.find(line);
  ASSERT_NE(first, std::string::npos) << text;
  EXPECT_NE(text.find(line, first + 1), std::string::npos);  // tried again
}

}  // namespace
}  // namespace greenmoot::test
