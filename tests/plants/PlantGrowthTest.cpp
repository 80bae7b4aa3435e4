/*
 * Tests the per-plant growth simulation that Plant::update runs from clock seconds. Age advances
 * by elapsed time scaled by gameSpeed, and whole plant hours then apply health, water use,
 * infestation and seed ripening. Owned catalogue entries select the soil and water tiers the
 * hourly steps read. The fixture's growing() builds a watered, living record last updated at
 * kStart, and each case sets its inputs before one update call.
 */
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "PlantTestSupport.h"
#include "plants/MagicPlants.h"
#include "plants/Species.h"
#include "plants/SpeciesTables.h"

namespace greenmoot::test {
namespace {

// Well above zero so setting the clock back still gives a positive time; kMinute counts seconds.
constexpr std::uint32_t kStart = 100000;
constexpr std::uint32_t kMinute = 60;

class PlantGrowthTest : public PlantTest {
 protected:
  // A living plant being simulated from clock time kStart.
  std::unique_ptr<Plant> growing(int foliage, int flower, unsigned seed = 1) {
    auto plant = plantOf(record_, foliage, seed);
    record_.flowerKind = flower;
    record_.lastUpdate = kStart;
    record_.water = 600;
    record_.health = 90;
    return plant;
  }
  PlantRecord record_;
};

TEST_F(PlantGrowthTest, AgeFollowsTheClockAtTheGameSpeed) {
  struct Case {
    int speed;
    std::uint32_t minutes;
    float age;
  };
  // One plant hour takes `speed` clock minutes: speed 10 over 210 minutes gives 21, speed 2 over
  // 48 gives 24, speed 15 over 30 gives 2; speed 10 + 9999 stops growth.
  const std::vector<Case> cases{{10, 10, 1.0f}, {10, 210, 21.0f}, {10, 240, 24.0f},
                                {2, 48, 24.0f}, {15, 30, 2.0f},   {10 + 9999, 600, 0.0f}};
  for (const Case& test : cases) {
    player().gameSpeed = test.speed;
    auto plant = growing(3, 3);
    record_.water = 1000;
    plant->update(kStart + test.minutes * kMinute);
    EXPECT_FLOAT_EQ(record_.age, test.age) << "speed " << test.speed;
  }
}

TEST_F(PlantGrowthTest, StoppedTimeIsNotReplayedAfterwards) {
  auto plant = growing(3, 3);
  // Ten stopped hours are dropped; after speed 10 resumes, only its 10 minutes count, giving age
  // 1.
  player().gameSpeed = 10 + 9999;
  plant->update(kStart + 600 * kMinute);
  player().gameSpeed = 10;
  plant->update(kStart + 610 * kMinute);
  EXPECT_FLOAT_EQ(record_.age, 1.0f);
}

TEST_F(PlantGrowthTest, AClockSetBackCreditsThirtySeconds) {
  auto plant = growing(3, 3);
  record_.pendingSeconds = 0;
  // A clock earlier than lastUpdate credits 30 seconds, 30 / 600 of an hour at the default speed,
  // and lastUpdate follows the clock back.
  plant->update(kStart - 5000);
  EXPECT_FLOAT_EQ(record_.age, 30.0f / 600.0f);
  EXPECT_EQ(record_.lastUpdate, kStart - 5000);
}

// Hourly health by hardiness and soil, with the low-water rule.
TEST_F(PlantGrowthTest, HealthChangesByHardinessSoilAndWater) {
  struct Case {
    int foliage;
    int flower;
    int soilTier;
    int water;
    int infested;
    int change;  // per hour
  };
  // Kind 1 is Common, 18 Exotic.
  const std::vector<Case> cases{
      {1, 1, 1, 500, 0, +3}, {1, 1, 1, 99, 0, -1},     {1, 1, 0, 500, 0, +1},
      {1, 1, 2, 500, 1, -1}, {18, 18, 0, 500, 0, -10}, {18, 18, 2, 500, 0, +1},
  };
  for (const Case& test : cases) {
    // Catalogue entries 5 and 10 are soil tiers 1 and 2, and owning a tier needs every tier below
    // it.
    for (int tier = 1; tier <= 2; ++tier) {
      player().catalogue[static_cast<std::size_t>(5 * tier)].owned = tier <= test.soilTier;
    }
    auto plant = growing(test.foliage, test.flower);
    record_.health = 50;
    record_.water = test.water;
    record_.infested = test.infested;
    std::srand(5);  // no infestation in this hour
    plant->update(kStart + 10 * kMinute);
    EXPECT_EQ(record_.health - 50, test.change)
        << "kind " << test.foliage << " soil " << test.soilTier << " water " << test.water;
  }
}

TEST_F(PlantGrowthTest, AnExoticPlantInCommonSoilDiesInNineHoursAndStaysDead) {
  ASSERT_EQ(hardinessGroup(18, 18), KindClass::Exotic);
  // Losing 10 an hour from 90 reaches 0 in the ninth hour, when the 6-an-hour water use stops too:
  // 800 - 54.
  auto plant = growing(18, 18);
  record_.water = 800;
  std::srand(3);
  plant->update(kStart + 100 * 10 * kMinute);  // 100 hours away
  EXPECT_EQ(record_.health, 0);
  EXPECT_FLOAT_EQ(record_.steppedAge, record_.age);
  const int waterAtDeath = record_.water;
  EXPECT_EQ(waterAtDeath, 800 - 9 * 6);  // it stopped at the ninth hour
  plant->update(kStart + 200 * 10 * kMinute);
  // Age ended at 100 on the first update, and the later update does not move it.
  EXPECT_FLOAT_EQ(record_.age, 100.0f);  // a dead plant is no longer simulated
}

TEST_F(PlantGrowthTest, WaterUseByKindDifficultyAndWaterTier) {
  struct Case {
    int foliage;
    int difficulty;
    int waterTier;
    int use;
  };
  const std::vector<Case> cases{{15, 0, 0, 3}, {1, 2, 2, 6}, {1, 0, 0, 6}, {22, 2, 1, 4}};
  for (const Case& test : cases) {
    player().difficulty = test.difficulty;
    for (int tier = 1; tier <= 2; ++tier) {
      // Catalogue entries 6 and 11 are water tiers 1 and 2; only the asked tier is owned.
      player().catalogue[static_cast<std::size_t>(5 * tier + 1)].owned = tier == test.waterTier;
    }
    auto plant = growing(test.foliage, 1);
    record_.water = 800;
    record_.infested = 0;
    std::srand(11);
    plant->update(kStart + 10 * kMinute);
    EXPECT_EQ(800 - record_.water, test.use) << "kind " << test.foliage;
  }
}

TEST_F(PlantGrowthTest, OverwateringTriplesTheInfestationChance) {
  const auto infestations = [&](int water) {
    int count = 0;
    // A fresh record per seed, so each trial is one independent draw; 190 in 10,000 over 4000
    // trials expects about 76.
    for (unsigned seed = 1; seed <= 4000; ++seed) {
      auto plant = growing(18, 18);  // Exotic with tap water: 200 in 10,000 (190 on easy)
      record_.water = water;
      std::srand(seed);
      plant->rollInfestation();
      count += record_.infested;
    }
    return count;
  };
  const int normal = infestations(500);
  const int soaked = infestations(950);
  EXPECT_NEAR(normal, 4000 * 190 / 10000, 25);
  EXPECT_NEAR(soaked, 3 * normal, 60);
}

TEST_F(PlantGrowthTest, SeedsRipenOneAnHourAfterPollination) {
  struct Case {
    int pollinatedAt;
    int taken;
    float age;
    int ripe;
  };
  // Worked: pollinated at hour 30, age 37 with none taken gives 5 and with 2 taken gives 3; age 45
  // still gives 5; age 31 would be negative, so 7 stays.
  const std::vector<Case> cases{{30, 0, 33.0f, 1}, {30, 0, 37.0f, 5}, {30, 0, 45.0f, 5},
                                {30, 2, 34.5f, 0}, {30, 2, 37.0f, 3}, {30, 0, 31.0f, 7}};
  for (const Case& test : cases) {
    auto plant = growing(3, 3);
    record_.crossSeed.occupied = 1;
    record_.pollinatedAtHour = test.pollinatedAt;
    record_.seedsTaken = test.taken;
    record_.ripeSeeds = 7;  // a negative count leaves it as it was
    record_.age = test.age;
    record_.steppedAge = test.age;
    // Updating at kStart lets no clock time pass, so only the ripening rule acts.
    plant->update(kStart);
    EXPECT_EQ(record_.ripeSeeds, test.ripe) << "age " << test.age;
  }
}

TEST_F(PlantGrowthTest, MaturityPostsTheNoticeDiscoversTheSpeciesAndChecksMagic) {
  player().tutorialPending[174] = 1;
  player().catalogue[10].owned = 1;  // soil from Vellora keeps the Extinct orchid healthy
  auto plant = growing(4, 4);        // Nox Orchid, the Flower of Knowledge
  record_.water = 1000;
  record_.health = 100;
  // 25 plant hours at speed 10 take 250 minutes.
  plant->update(kStart + 25 * 10 * kMinute);
  EXPECT_TRUE(isDiscovered(player(), 4, 4));
  EXPECT_EQ(player().tutorialPending[174], 0);
  EXPECT_EQ(player().magicPlantRestored[kFlowerOfKnowledge], 1);
  EXPECT_GT(plant->blossomCount(), 0);
}

// A quick-grown plant skips the hourly steps but still flowers.
TEST_F(PlantGrowthTest, QuickGrowthRunsNoHourlySteps) {
  PlantManager& manager = PlantManager::instance();
  PlantRecord& pot = player().pots[0];
  pot = PlantRecord{};
  pot.hasSoil = 1;
  pot.water = 600;
  SeedRecord seed = SeedRecord::empty();
  seed.foliageKind = 3;
  seed.flowerKind = 3;
  manager.plantSeed(seed, 0, 0);
  clock_->jump(60);
  pot.age = 20.0f;
  pot.steppedAge = 20.0f;
  // Age is raised frame by frame toward targetAge; the unchanged water shows no hourly step ran.
  pot.targetAge = 22.0f;
  for (int frame = 0; frame < 40; ++frame) {
    manager.updateAndDrawPots(false, -1, -1);
  }
  EXPECT_GE(pot.age, 22.0f);
  EXPECT_EQ(pot.water, 600);
  EXPECT_GT(manager.plantAt(0, 0)->blossomCount(), 0);
}

// A plant planted in the game's very first second must not stop: 0 marks a plant that is
// not simulated at all.
TEST_F(PlantGrowthTest, APlantUpdatedAtClockZeroKeepsGrowing) {
  auto plant = growing(3, 3);
  // Updating at clock 0 must not store 0 as lastUpdate, or the plant would read as not simulated
  // and stop; ten minutes later it has grown about one hour.
  record_.lastUpdate = 1;
  plant->update(0);
  EXPECT_NE(record_.lastUpdate, 0u);
  plant->update(10 * kMinute);
  EXPECT_NEAR(record_.age, 1.0f, 0.01f);
}

}  // namespace
}  // namespace greenmoot::test
