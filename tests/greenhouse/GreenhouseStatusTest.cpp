/*
 * Checks what the greenhouse reports about its plants: what re-entering the screen resets and
 * catches up, the growth line that `growthLine` builds from a record and the time speed, and the
 * status word that `statusWordId` picks. The first test drives the real screen through the
 * `GreenhouseTest` fixture by clicking, typing and moving the clock. The parameterized tests build
 * a `PlantRecord` directly and call the two functions without any screen.
 */
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "greenhouse/GreenhouseTestSupport.h"
#include "greenhouse/GrowthLine.h"
#include "ui/StringTable.h"

namespace greenmoot {
namespace {

using test::PlantSpec;

// Adds nothing to `GreenhouseTest`, so each test starts with the greenhouse shown and its first
// frame already run.
class GreenhouseStatusTest : public test::GreenhouseTest {};

// A planted pot's record, as the status panel reads it.
PlantRecord plantRecord(const PlantSpec& spec) {
  PlantRecord record;
  // `planted` and `hasSoil` are set by hand, with no seed planted through `PlantManager`, so the
  // functions under test see an occupied pot and no screen is needed.
  record.planted = 1;
  record.hasSoil = 1;
  record.foliageKind = spec.foliage;
  record.flowerKind = spec.flower;
  record.age = spec.age;
  record.health = spec.health;
  record.water = spec.water;
  // The spec's bool becomes the 0/1 integer that the record stores.
  record.infested = spec.infested ? 1 : 0;
  return record;
}

// Coming back to the greenhouse drops whatever the hand held and the selection, clears the
// pots of plants sold meanwhile and brings every plant up to the clock at once.
TEST_F(GreenhouseStatusTest, EnteringClearsTheHandAndCatchesThePlantsUp) {
  // Pot 0 starts young at age 1, so the catch-up is measurable. Pots 3 and 4 use the default spec
  // so that one can be sold and one kept.
  plantIn(0, PlantSpec{.age = 1.0f});
  plantIn(3);
  plantIn(4);
  // Selecting pot 0 and then picking up the can leaves both a selection and a held tool for
  // entering to clear.
  click(potCentre(0));
  click(toolSlot(held::kWateringCan));
  ASSERT_EQ(selected(), 0);
  ASSERT_EQ(held(), held::kWateringCan);

  // Switching to the nursery makes the greenhouse inactive, so the changes below happen while it
  // is not running.
  type("n");  // off to the nursery
  ASSERT_EQ(state().currentScreen(), SCREEN_NURSERY);
  ASSERT_FALSE(screen_->isActive());
  pot(3).forSale = 1;
  // Both flags are set so that pot 3 looks like a plant bought away from the greenhouse.
  pot(3).sold = 1;  // bought in the nursery
  // A mid-glow state that entering is expected to reset to zero.
  pot(0).glowState = 1;
  pot(0).glowLevel = 0.5f;
  clock_->jump(3 * 3600);  // three hours away: 18 plant hours at normal speed

  // Re-entering must do all of the checks below at once, without any frames being stepped.
  enter();
  EXPECT_EQ(selected(), greenhouse::kNoPot);
  EXPECT_EQ(held(), held::kNothing);
  EXPECT_EQ(pot(3).planted, 0);
  EXPECT_EQ(pot(3).foliageKind, 0);
  EXPECT_EQ(pot(4).foliageKind, 1);  // not sold: stays
  // 1.0 plant hour plus the 18 plant hours from the three-hour jump gives 19.
  EXPECT_NEAR(pot(0).age, 19.0f, 0.1f);
  EXPECT_EQ(pot(0).glowState, 0);
  EXPECT_EQ(pot(0).glowLevel, 0.0f);
  // The player's catch-up mark moves to the current clock, so the same hours are not counted
  // again.
  EXPECT_EQ(player().lastPlantUpdate, state().clockSeconds());
}

// One row of the growth-line table: the plant's age, health and speed go in, and the exact text
// expected comes out.
struct GrowthLineCase {
  const char* name;
  float age;
  int health;
  int speed;
  int pollinatedAtHour;  // -1: not pollinated
  const char* line;
};

// Lets gtest print a failing case by its name rather than as raw bytes.
void PrintTo(const GrowthLineCase& c, std::ostream* out) { *out << c.name; }

class GrowthLineTest : public ::testing::TestWithParam<GrowthLineCase> {};

TEST_P(GrowthLineTest, SaysWhatComesNext) {
  const GrowthLineCase& c = GetParam();
  PlantRecord record = plantRecord(PlantSpec{.age = c.age, .health = c.health});
  // Only cases with an hour of 0 or more get a cross seed, which marks the plant as pollinated at
  // that hour.
  if (c.pollinatedAtHour >= 0) {
    record.crossSeed = test::seedOf(5, 3);
    record.pollinatedAtHour = c.pollinatedAtHour;
  }
  // A default-constructed `StringTable` is passed. Among the cases, hour 29 still shows seeds at
  // age 35.9 but shows nothing at 36.0, and time stopped wins even over a dead plant.
  EXPECT_EQ(growthLine(record, c.speed, StringTable{}), c.line);
}

INSTANTIATE_TEST_SUITE_P(
    Records, GrowthLineTest,
    ::testing::Values(
        GrowthLineCase{"BudsAtNormalSpeed", 20.0f, 100, kNormalSpeed, -1, "Buds in 10 Min."},
        GrowthLineCase{"BudsAtSlowSpeed", 20.0f, 100, kSlowSpeed, -1, "Buds in 15 Min."},
        GrowthLineCase{"BudsCountInTenthsOfAnHour", 3.05f, 100, kNormalSpeed, -1,
                       "Buds in 180 Min."},
        GrowthLineCase{"MatureAtNormalSpeed", 23.0f, 100, kNormalSpeed, -1, "Mature in 10 Min."},
        GrowthLineCase{"MatureAtFastSpeed", 22.0f, 100, kFastSpeed, -1, "Mature in 4 Min."},
        GrowthLineCase{"TimeStopped", 20.0f, 100, kNormalSpeed + kTimeStoppedOffset, -1,
                       "Time Paused"},
        GrowthLineCase{"DeadWhileTimeStopped", 20.0f, 0, kNormalSpeed + kTimeStoppedOffset, -1,
                       "Time Paused"},
        GrowthLineCase{"DeadSaysNothing", 20.0f, 0, kNormalSpeed, -1, ""},
        GrowthLineCase{"MatureUnpollinatedSaysNothing", 30.0f, 100, kNormalSpeed, -1, ""},
        GrowthLineCase{"JustPollinated", 30.0f, 100, kNormalSpeed, 30, "Producing Seeds"},
        GrowthLineCase{"LastHourOfSeeds", 35.9f, 100, kNormalSpeed, 29, "Producing Seeds"},
        GrowthLineCase{"SeedsAllMade", 36.0f, 100, kNormalSpeed, 29, ""}),
    [](const auto& param) { return std::string(param.param.name); });

// One row of the status-word table. `seedsTaken` doubles as the pollinated flag.
struct StatusWordCase {
  const char* name;
  PlantSpec plant;
  int seedsTaken;  // -1: not pollinated
  int word;        // text id; 0 for none
};

// Prints a failing case by its name.
void PrintTo(const StatusWordCase& c, std::ostream* out) { *out << c.name; }

class StatusWordTest : public ::testing::TestWithParam<StatusWordCase> {};

TEST_P(StatusWordTest, NamesTheWorstThingFirst) {
  const StatusWordCase& c = GetParam();
  PlantRecord record = plantRecord(c.plant);
  // A cross seed plus the taken count marks the plant as pollinated. The cases show that 5 taken
  // gives a different word than 4.
  if (c.seedsTaken >= 0) {
    record.crossSeed = test::seedOf(5, 3);
    record.seedsTaken = c.seedsTaken;
  }
  // The cases pin the order: dead comes before infested, infested before health below 30, then the
  // pollination state, then mature.
  EXPECT_EQ(statusWordId(record), c.word);
}

INSTANTIATE_TEST_SUITE_P(
    Plants, StatusWordTest,
    ::testing::Values(
        StatusWordCase{"DeadBeforeInfested", PlantSpec{.health = 0, .infested = true}, -1, 86},
        StatusWordCase{"InfestedBeforeUnhealthy", PlantSpec{.health = 20, .infested = true}, -1,
                       87},
        StatusWordCase{"UnhealthyBelow30", PlantSpec{.age = 5.0f, .health = 29}, -1, 88},
        StatusWordCase{"YoungIsHealthy", PlantSpec{.age = 23.9f, .health = 30}, -1, 89},
        StatusWordCase{"FiveSeedsTakenIsDepleted", PlantSpec{}, 5, 91},
        StatusWordCase{"Pollinated", PlantSpec{}, 4, 90},
        StatusWordCase{"Mature", PlantSpec{}, -1, 93}),
    [](const auto& param) { return std::string(param.param.name); });

// Soil and water with nothing planted must give no word at all (id 0).
TEST(GreenhouseStatusWord, AnEmptyPotHasNone) {
  PlantRecord record;
  record.hasSoil = 1;
  record.water = 500;
  EXPECT_EQ(statusWordId(record), 0);
}

}  // namespace
}  // namespace greenmoot
