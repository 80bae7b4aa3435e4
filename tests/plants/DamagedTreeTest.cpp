#include <memory>

#include <climits>
#include <gtest/gtest.h>

#include "PlantTestSupport.h"

namespace greenmoot::test {
namespace {

// Plants whose saved record the game would never write, used without the repair that
// loading does: every walk over the sections must still end and stay in range.
class DamagedTreeTest : public PlantTest {
 protected:
  // Each section's unused child entries counted in: they read as "section 0 at
  // connection 0", so every section leads back to the root.
  static void countEveryChildEntry(PlantRecord& record) {
    for (PlantSection& section : record.sections) {
      section.childCount = kMaxChildren;
    }
  }
};

TEST_F(DamagedTreeTest, ChildrenLeadingBackToTheRootEndEveryWalk) {
  for (int kind = 1; kind <= 23; ++kind) {
    PlantRecord record;
    auto plant = plantOf(record, kind, static_cast<unsigned>(kind));
    countEveryChildEntry(record);
    record.age = 30.0f;
    EXPECT_FALSE(plant->isHeavilyPruned()) << kind;
    EXPECT_FALSE(plant->isPruned()) << kind;
    EXPECT_FALSE(plant->hasWitheredLeaves()) << kind;
    plant->addBlossoms(6, 3);
    EXPECT_LE(plant->blossomCount(), sectionCount(record) * kMaxBlossoms) << kind;
  }
}

TEST_F(DamagedTreeTest, WitheringReachesEachSectionOnce) {
  PlantRecord record;
  auto plant = plantOf(record, 1, 5);
  countEveryChildEntry(record);
  record.lastUpdate = 1'000;
  record.water = 600;
  plant->update(1'000 + 8 * 600);  // eight plant hours: past the withering age
  EXPECT_EQ(record.witheringDone, 1);
}

TEST_F(DamagedTreeTest, OutOfRangeCountsAndValuesStayInBounds) {
  struct Case {
    const char* what;
    void (*damage)(PlantRecord&);
  };
  const Case cases[] = {
      {"negative blossom count", [](PlantRecord& r) { r.sections[0].blossomCount = -5; }},
      {"huge blossom count", [](PlantRecord& r) { r.sections[0].blossomCount = INT_MAX; }},
      {"negative child count", [](PlantRecord& r) { r.sections[0].childCount = INT_MIN; }},
      {"lowest vigor", [](PlantRecord& r) { r.vigor = INT_MIN; }},
      {"highest vigor", [](PlantRecord& r) { r.vigor = INT_MAX; }},
  };
  for (const Case& test : cases) {
    PlantRecord record;
    auto plant = plantOf(record, 4, 9);
    record.age = 30.0f;
    test.damage(record);
    plant->addBlossoms(3, 1);
    plant->feed(INT_MAX);
    plant->weaken(INT_MAX);
    EXPECT_GE(record.vigor, 50) << test.what;
    EXPECT_LE(plant->blossomCount(), sectionCount(record) * kMaxBlossoms) << test.what;
  }
}

TEST_F(DamagedTreeTest, AnyDifficultyCostsAtMostTheHardestWater) {
  for (const int difficulty : {INT_MIN, -1, 2, INT_MAX}) {
    player().difficulty = difficulty;
    PlantRecord record;
    auto plant = plantOf(record, 3, 2);
    record.lastUpdate = 1'000;
    record.water = 600;
    record.health = 100;
    plant->update(1'000 + 600);  // one plant hour at normal speed
    EXPECT_GE(record.water, 600 - 8) << difficulty;
    EXPECT_LE(record.water, 600 - 6 + 1) << difficulty;
  }
}

}  // namespace
}  // namespace greenmoot::test
