/*
 * Tests the plant manager singleton over the pots in the player's record: planting a seed, looking
 * plants up by shelf and slot, swapping and emptying pots, the catalogue's sample plants, quick
 * growth, picking a blossom for a bug to land on, and keeping plant shapes across a save and
 * reload. Each test starts from the PlantTest fixture, which releases the singletons and installs
 * a virtual clock. Tests then change pot records directly and call the manager.
 */
#include <cstring>
#include <set>

#include <gtest/gtest.h>

#include "PlantTestSupport.h"

namespace greenmoot::test {
namespace {

class PlantManagerTest : public PlantTest {
 protected:
  static PlantManager& manager() { return PlantManager::instance(); }
  static PlantRecord& pot(int index) { return player().pots[static_cast<std::size_t>(index)]; }
  // Pots are addressed by a flat index, but plantSeed takes shelf index / 5 and slot index % 5.
  // For example, index 7 gives shelf 1, slot 2, which is why the first test looks up plantAt(1,
  // 2). Soil and water are set on the pot before planting.
  static void plantIn(int index, int foliage, int flower) {
    SeedRecord seed = SeedRecord::empty();
    seed.foliageKind = foliage;
    seed.flowerKind = flower;
    seed.picture = 17;
    pot(index).hasSoil = 1;
    pot(index).water = 400;
    manager().plantSeed(seed, index / 5, index % 5);
  }
};

TEST_F(PlantManagerTest, PlantingASeedStartsAPlantOfItsKinds) {
  clock_->jump(500);
  // A cross seed is placed in the pot beforehand so the test can check that planting clears it.
  pot(7).crossSeed.occupied = 1;
  plantIn(7, 12, 5);
  const PlantRecord& record = pot(7);
  EXPECT_EQ(player().seedsPlanted, 1);
  EXPECT_EQ(record.foliageKind, 12);
  EXPECT_EQ(record.flowerKind, 5);
  EXPECT_EQ(record.lastUpdate, 501u);
  EXPECT_EQ(record.health, 90);
  EXPECT_EQ(record.planted, 1);
  EXPECT_EQ(record.crossSeed.occupied, 0);
  EXPECT_EQ(record.crossSeed.picture, -1);
  EXPECT_EQ(record.sourceSeedPicture, 17);
  EXPECT_EQ(record.water, 400);
  EXPECT_EQ(record.vigor, 80);
  // sectionCount counts sections up to the first with state 0. For foliage kind 12 this gives 23,
  // the same count PlantTreeTest lists for that kind.
  EXPECT_EQ(sectionCount(record), 23);  // a bamboo tree
  EXPECT_NE(manager().plantAt(1, 2), nullptr);
}

TEST_F(PlantManagerTest, OnlyAFoliageKindMakesAPlant) {
  // The pot is marked planted but its foliage kind stays 0, so the manager must still give no
  // plant.
  pot(3).planted = 1;
  EXPECT_EQ(manager().plantAt(0, 3), nullptr);
  EXPECT_FALSE(manager().isReadyForSale(0, 3));
  EXPECT_EQ(manager().plantAt(3, 0), nullptr);  // no such shelf
}

TEST_F(PlantManagerTest, EmptyingAndSwappingPots) {
  plantIn(0, 1, 1);
  pot(1).potStyle = 4;
  pot(1).hasSoil = 1;
  // Whole-record copies are taken before the swap so that memcmp can check every byte moved
  // between the pots.
  const PlantRecord first = pot(0);
  const PlantRecord second = pot(1);
  manager().swapPots(0, 0, 0, 1);
  EXPECT_EQ(std::memcmp(&pot(1), &first, sizeof first), 0);
  EXPECT_EQ(std::memcmp(&pot(0), &second, sizeof second), 0);
  // After the swap, pot 0 holds the soil-only pot of style 4, which has no foliage kind and so no
  // plant.
  EXPECT_EQ(manager().plantAt(0, 0), nullptr);
  ASSERT_NE(manager().plantAt(0, 1), nullptr);

  manager().swapPots(0, 1, 0, 1);  // with itself: unchanged, the plant made again
  EXPECT_EQ(std::memcmp(&pot(1), &first, sizeof first), 0);
  EXPECT_NE(manager().plantAt(0, 1), nullptr);

  std::set<int> styles;
  // Sixty empties must clear foliage and soil each time, and between them produce every style from
  // 0 to 5.
  for (int i = 0; i < 60; ++i) {
    manager().emptyPot(0, 1);
    styles.insert(pot(1).potStyle);
    EXPECT_EQ(pot(1).foliageKind, 0);
    EXPECT_EQ(pot(1).hasSoil, 0);
  }
  EXPECT_EQ(styles, (std::set<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(manager().plantAt(0, 1), nullptr);
}

TEST_F(PlantManagerTest, SamplePlantsCoverEveryFoliageKind) {
  for (int kind = 1; kind <= 23; ++kind) {
    Plant* sample = manager().cataloguePlant(kind);
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(sample->record().foliageKind, kind);
    EXPECT_EQ(sample->blossomCount(), 4) << "kind " << kind;
    EXPECT_FLOAT_EQ(sample->record().age, 34.0f);
  }
  // Kind 24 gives back the very same sample object as kind 1, while kind 0 gives none.
  EXPECT_EQ(manager().cataloguePlant(24), manager().cataloguePlant(1));
  EXPECT_EQ(manager().cataloguePlant(0), nullptr);
}

TEST_F(PlantManagerTest, QuickGrowthTargetsSevenToFourteenHoursAhead) {
  plantIn(2, 3, 3);
  pot(2).age = 5.0f;
  std::set<float> targets;
  for (int i = 0; i < 200; ++i) {
    manager().quickGrow(0, 2);
    // The plant's age is held at 5, so across 200 tries the targets must span 12 to 19 (age + 7 to
    // age + 14).
    targets.insert(pot(2).targetAge);
  }
  EXPECT_EQ(*targets.begin(), 12.0f);
  EXPECT_EQ(*targets.rbegin(), 19.0f);
  // A plant with health 0 must be left alone: its target age stays at the 0 set here.
  pot(2).health = 0;
  pot(2).targetAge = 0;
  manager().quickGrow(0, 2);
  EXPECT_EQ(pot(2).targetAge, 0.0f);
}

TEST_F(PlantManagerTest, BugsLandOnBlossomsOrNowhere) {
  // Pot 4 is still empty and index 15 lies past the pots, so both give the (-1, -1) miss.
  EXPECT_EQ(manager().randomBlossomPoint(4), std::make_pair(-1, -1));
  EXPECT_EQ(manager().randomBlossomPoint(15), std::make_pair(-1, -1));
  plantIn(4, 3, 3);
  Plant* plant = manager().plantAt(0, 4);
  plant->addBlossoms(3, 0);
  std::set<std::pair<int, int>> spots;
  for (int s = 0; s < 60; ++s) {
    PlantSection& section = pot(4).sections[static_cast<std::size_t>(s)];
    for (int b = 0; b < section.blossomCount; ++b) {
      // Each blossom gets a position unique to its section and blossom index, so every drawn point
      // can be traced to one blossom.
      section.blossoms[static_cast<std::size_t>(b)].drawnX = 100 + s;
      section.blossoms[static_cast<std::size_t>(b)].drawnY = 200 + b;
      spots.insert({100 + s, 200 + b});
    }
  }
  ASSERT_EQ(spots.size(), 3u);
  std::set<std::pair<int, int>> landed;
  for (int i = 0; i < 200; ++i) {
    const auto point = manager().randomBlossomPoint(4);
    EXPECT_EQ(spots.count(point), 1u);
    landed.insert(point);
  }
  EXPECT_EQ(landed, spots);
}

// A saved and reloaded game keeps every plant's shape.
TEST_F(PlantManagerTest, AReloadedSaveKeepsEachPlantsShape) {
  // The slots are scanned before a player is created and saved in slot 1, which is then reloaded
  // below.
  state().scanSlots();
  state().createPlayer(1, "Ada");
  plantIn(0, 1, 1);
  plantIn(9, 16, 2);
  const PlantRecord reptans = pot(0);
  const PlantRecord pear = pot(9);
  ASSERT_TRUE(state().saveAll());
  // Both singletons are released so the reload builds fresh ones from the saved file only.
  PlantManager::release();
  GameState::release();

  GameState& reloaded = GameState::instance();
  reloaded.scanSlots();
  ASSERT_TRUE(reloaded.load(1));
  std::srand(12345);  // other draws than at planting: a rebuilt tree would differ
  // afterLoad must keep the stored trees. memcmp against the records copied before saving shows no
  // section was redrawn.
  PlantManager::instance().afterLoad();
  EXPECT_EQ(std::memcmp(&pot(0), &reptans, sizeof reptans), 0);
  EXPECT_EQ(std::memcmp(&pot(9), &pear, sizeof pear), 0);
}

}  // namespace
}  // namespace greenmoot::test
