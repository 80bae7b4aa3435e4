/*
 * Checks that plantStarterPlants fills the first four pots with eight-hour-old common plants
 * across three game speeds and thirty random seeds. Before each run it clears the plant manager
 * and every pot and moves the clock, so every run starts from empty pots.
 */
#include <gtest/gtest.h>

#include "PlantTestSupport.h"
#include "plants/StarterPlants.h"

namespace greenmoot::test {
namespace {

class StarterPlantsTest : public PlantTest {};

// Four plants on the top shelf, eight plant hours old at any speed, never the magic
// Fourpetal Maple, and the scratch seed left empty.
TEST_F(StarterPlantsTest, FourEightHourPlantsOfCommonKinds) {
  for (const int speed : {2, 10, 15}) {
    for (unsigned seed = 1; seed <= 30; ++seed) {
      PlantManager::release();
      for (PlantRecord& pot : player().pots) {
        pot = PlantRecord{};
      }
      player().gameSpeed = speed;
      clock_->jump(100);
      // Seeding the standard generator makes each run reproducible, including the health drawn in
      // [70, 90).
      std::srand(seed);
      plantStarterPlants(state());
      EXPECT_EQ(player().lastPlantUpdate, state().clockSeconds());
      for (int i = 0; i < 15; ++i) {
        const PlantRecord& pot = player().pots[static_cast<std::size_t>(i)];
        if (i >= 4) {
          EXPECT_EQ(pot.foliageKind, 0);
          continue;
        }
        // (kind - 1) % 4 == 0 admits only kinds 1, 5, 9, 13 and 17, the Common kinds.
        EXPECT_EQ((pot.foliageKind - 1) % 4, 0) << pot.foliageKind;
        EXPECT_EQ((pot.flowerKind - 1) % 4, 0) << pot.flowerKind;
        // Foliage 13 with flower 13 is the pair named Fourpetal Maple.
        EXPECT_FALSE(pot.foliageKind == 13 && pot.flowerKind == 13);
        EXPECT_FLOAT_EQ(pot.age, 8.0f) << "speed " << speed;
        EXPECT_FLOAT_EQ(pot.steppedAge, 8.0f);
        EXPECT_EQ(pot.water, 400);
        EXPECT_GE(pot.health, 70);
        EXPECT_LT(pot.health, 90);
        EXPECT_EQ(pot.hasSoil, 1);
        EXPECT_EQ(pot.planted, 1);
        EXPECT_EQ(pot.infested, 0);
      }
      EXPECT_EQ(player().seeds[20].occupied, 0);
      EXPECT_EQ(player().seedsPlanted, 4 * static_cast<int>(seed) + (speed == 2    ? 0
                                                                     : speed == 10 ? 120
                                                                                   : 240));
    }
  }
}

}  // namespace
}  // namespace greenmoot::test
