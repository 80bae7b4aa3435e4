/*
 * Exercises each greenhouse tool through simulated mouse input on the real screen: the soil bag,
 * the watering can, the shears and chemicals taken from the tray. Each test picks up a tool with a
 * click on its slot, then clicks, moves or presses over pots while stepping frames. It then checks
 * the pot records, the selection, the red status line, the sounds played and the doses left in
 * `ChemicalTray`. `holdChemical` and `snips` are small helpers layered on the `GreenhouseTest`
 * fixture.
 */
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "greenhouse/GreenhouseTestSupport.h"

namespace greenmoot {
namespace {

using test::PlantSpec;

// Sound id played when soil goes into a pot.
constexpr int kDirtSound = 38;
constexpr int kFirstSnip = 21;  // three snip sounds, 21..23

// Adds helpers for chemicals and shear sounds on top of the greenhouse fixture.
class GreenhouseToolsTest : public test::GreenhouseTest {
 protected:
  // Sums the three snip sounds, so a click counts once whichever variant played.
  int snips() const {
    return timesPlayed(kFirstSnip) + timesPlayed(kFirstSnip + 1) + timesPlayed(kFirstSnip + 2);
  }
  // The chemical of tray slot 0 with that many doses, picked up.
  void holdChemical(int number, int doses) {
    // Empties the tray first so that the added chemical is sure to land in slot 0.
    ChemicalTray::instance().clearAll();
    // A failed ASSERT inside a helper only returns from the helper, so callers rely on gtest still
    // recording the failure.
    ASSERT_TRUE(ChemicalTray::instance().add(number, doses));
    click(chemicalSlot(0));
    ASSERT_EQ(held(), held::kFirstChemical);
  }
};

// The first click fills and selects pot 6 with a dirt sound. The second click is refused in red
// and the bag stays in hand.
TEST_F(GreenhouseToolsTest, SoilGoesIntoAPotOnlyOnce) {
  click(toolSlot(held::kSoilBag));
  ASSERT_EQ(held(), held::kSoilBag);
  click(potCentre(6));
  EXPECT_EQ(pot(6).hasSoil, 1);
  EXPECT_EQ(selected(), 6);
  EXPECT_TRUE(played(kDirtSound));

  // Clears the sound log so the refused click can be shown to play no dirt.
  forgetSounds();
  click(potCentre(6));
  EXPECT_EQ(statusId(), 109);
  EXPECT_EQ(statusStyle(), StatusLine::kRed);
  EXPECT_FALSE(played(kDirtSound));
  EXPECT_EQ(held(), held::kSoilBag);
}

// Pouring on a pot with no soil is refused with a red status, and the pot's water stays 0.
TEST_F(GreenhouseToolsTest, WaterRunsOffAPotWithoutSoil) {
  click(toolSlot(held::kWateringCan));
  move(potCentre(6));
  press(potCentre(6));
  // Holds the button down for three frames over the pot.
  frame(3);
  release(potCentre(6));
  EXPECT_EQ(statusId(), 108);
  EXPECT_EQ(statusStyle(), StatusLine::kRed);
  EXPECT_EQ(pot(6).water, 0);
}

// One water tier and the water it should add over 30 held frames.
struct WateringCase {
  const char* name;
  int waterTier;
  int perSecond;  // 30 frames of holding the button down
};

// Prints the case by its name.
void PrintTo(const WateringCase& c, std::ostream* out) { *out << c.name; }

class WateringTest : public GreenhouseToolsTest,
                     public ::testing::WithParamInterface<WateringCase> {};

// The can pours every frame while the button is down: tap water about 180 a second, the
// best water twice as much.
TEST_P(WateringTest, PoursEveryFrameTheButtonIsDown) {
  // `ownWater` sets catalogue entries 6 and 11 (5*t+1 for t = 1, 2) as owned up to the tier. Tier
  // 0 owns neither, and tier 2 owns both.
  ownWater(GetParam().waterTier);
  // Soil with no water, so the pot's water after the test equals exactly what was poured.
  soilIn(6, 0);
  click(toolSlot(held::kWateringCan));
  move(potCentre(6));
  press(potCentre(6));
  // kFramesPerSecond frames held. 180 over 30 frames is 6 a frame for tap water, and 12 a frame
  // for the best.
  frame(kFramesPerSecond);
  release(potCentre(6));
  // Extra frames after release must not change the total.
  frame(5);  // the button is up: no more water
  EXPECT_EQ(pot(6).water, GetParam().perSecond);
  EXPECT_EQ(selected(), 6);
}

INSTANTIATE_TEST_SUITE_P(Tiers, WateringTest,
                         ::testing::Values(WateringCase{"TapWater", 0, 180},
                                           WateringCase{"VelloraWater", 2, 360}),
                         [](const auto& param) { return std::string(param.param.name); });

// Merely moving the can over a pot selects it, and no water flows without a press.
TEST_F(GreenhouseToolsTest, TheCanSelectsThePotsItPasses) {
  soilIn(1, 300);
  click(toolSlot(held::kWateringCan));
  // Pots on different shelves, so selection follows the pointer across rows.
  for (const int index : {0, 1, 7, 14}) {
    move(potCentre(index));
    EXPECT_EQ(selected(), index);
  }
  frame(10);
  EXPECT_EQ(pot(1).water, 300);  // passing over pours nothing
}

// Where the shears are clicked and which pot should be selected afterwards.
struct ShearsCase {
  const char* name;
  bool overPlant;
  int selectedAfter;
};

// Prints the case by its name.
void PrintTo(const ShearsCase& c, std::ostream* out) { *out << c.name; }

class ShearsTest : public GreenhouseToolsTest, public ::testing::WithParamInterface<ShearsCase> {};

// Every click with the shears snips once; over a plant it also selects that pot.
TEST_P(ShearsTest, SnipOncePerClick) {
  plantIn(3);
  click(toolSlot(held::kShears));
  ASSERT_EQ(held(), held::kShears);
  // Clears earlier sounds so that only the next click's snips are counted.
  forgetSounds();
  click(GetParam().overPlant ? potCentre(3) : kOpenFloor);
  EXPECT_EQ(snips(), 1);
  EXPECT_EQ(selected(), GetParam().selectedAfter);
  EXPECT_EQ(held(), held::kShears);
}

INSTANTIATE_TEST_SUITE_P(Places, ShearsTest,
                         ::testing::Values(ShearsCase{"OverAPlant", true, 3},
                                           ShearsCase{"OverNothing", false, greenhouse::kNoPot}),
                         [](const auto& param) { return std::string(param.param.name); });

// One chemical application and everything it should change. The counters are compared as
// differences from their values before the click.
struct ChemicalCase {
  const char* name;
  int chemical;
  int doses;
  bool plantThere;  // else soil only
  PlantSpec plant;
  int message;  // status text afterwards; 0: no refusal
  int dosesLeft;
  bool stillHeld;
  int feedings;  // added to feedCount
  int cures;     // added to plantsCured
  int healthMin;
  int healthMax;
};

// Prints the case by its name.
void PrintTo(const ChemicalCase& c, std::ostream* out) { *out << c.name; }

class ChemicalTest : public GreenhouseToolsTest,
                     public ::testing::WithParamInterface<ChemicalCase> {};

TEST_P(ChemicalTest, AppliedToThePlantUnderTheHand) {
  const ChemicalCase& c = GetParam();
  if (c.plantThere) {
    plantIn(8, c.plant);
  } else {
    // Soil only, with 500 water, to test the refusal when no plant is there.
    soilIn(8, 500);
  }
  // Counters are read before the click because only the change is checked.
  const int feedCount = pot(8).feedCount;
  const int cured = player().plantsCured;
  // Takes `c.doses` of the chemical into slot 0 and holds it.
  holdChemical(c.chemical, c.doses);

  click(potCentre(8));
  if (c.message != 0) {
    EXPECT_EQ(statusId(), c.message);
    EXPECT_EQ(statusStyle(), StatusLine::kRed);
  } else {
    // Status id 0 means no message was shown.
    EXPECT_EQ(statusId(), 0);
  }
  EXPECT_EQ(ChemicalTray::instance().dosesAt(0), c.dosesLeft);
  // An empty slot reports catalogue number -1.
  EXPECT_EQ(ChemicalTray::instance().catalogueNumberAt(0), c.dosesLeft > 0 ? c.chemical : -1);
  EXPECT_EQ(held(), c.stillHeld ? held::kFirstChemical : held::kNothing);
  EXPECT_EQ(pot(8).feedCount - feedCount, c.feedings);
  EXPECT_EQ(player().plantsCured - cured, c.cures);
  // No case leaves an infestation, whether the plant was cured or never had one.
  EXPECT_EQ(pot(8).infested, 0);
  EXPECT_GE(pot(8).health, c.healthMin);
  EXPECT_LE(pot(8).health, c.healthMax);
  // Sound 44 plays exactly when a dose was used.
  EXPECT_EQ(played(44), c.dosesLeft < c.doses);
}

constexpr PlantSpec kYoung{.age = 10.0f, .health = 80};
constexpr PlantSpec kMature{.age = 30.0f, .health = 80};
constexpr PlantSpec kInfested{.age = 30.0f, .health = 80, .infested = true};
constexpr PlantSpec kDead{.age = 30.0f, .health = 0};
// At 40 health, kWeak leaves room to see a rise: the rescue formula lifts it to 100, and chemical
// 28 lifts it into 45..54.
constexpr PlantSpec kWeak{.age = 30.0f, .health = 40};

INSTANTIATE_TEST_SUITE_P(
    Chemicals, ChemicalTest,
    ::testing::Values(
        ChemicalCase{"PlantFoodFeedsAYoungPlant", 27, 15, true, kYoung, 0, 14, true, 1, 0, 80, 80},
        ChemicalCase{"PlantFoodOnAMaturePlantStillCostsADose", 27, 15, true, kMature, 138, 14, true,
                     0, 0, 80, 80},
        ChemicalCase{"InsectPoisonOnAHealthyPlantCuresNothing", 29, 5, true, kMature, 0, 4, true, 0,
                     0, 80, 80},
        ChemicalCase{"InsectPoisonCuresAnInfestation", 29, 5, true, kInfested, 0, 4, true, 0, 1, 80,
                     80},
        ChemicalCase{"RescueFormulaHealsTheLiving", 31, 2, true, kWeak, 0, 1, true, 0, 0, 100, 100},
        ChemicalCase{"RescueFormulaDoesNotReviveTheDead", 31, 2, true, kDead, 0, 1, true, 0, 0, 0,
                     0},
        ChemicalCase{"TheLastDoseEmptiesTheSlotAndTheHand", 28, 1, true, kWeak, 0, 0, false, 0, 0,
                     45, 54},
        ChemicalCase{"NoPlantThere", 27, 15, false, kYoung, 143, 15, true, 0, 0, 0, 0}),
    [](const auto& param) { return std::string(param.param.name); });

// A Fertilizer Bomb dropped on any plant acts on all of them: the young ones blossom and
// are fed, and every living plant gains health.
TEST_F(GreenhouseToolsTest, FertilizerBombOnAMaturePlantHelpsEveryPlant) {
  // Pot 0 is mature, pots 1 and 5 are young (5 with other kinds), pot 6 is young but dead, and pot
  // 7 holds only soil.
  plantIn(0, PlantSpec{.age = 30.0f, .health = 50});
  plantIn(1, PlantSpec{.age = 10.0f, .health = 50});
  plantIn(5, PlantSpec{.foliage = 6, .flower = 7, .age = 15.0f, .health = 50});
  plantIn(6, PlantSpec{.age = 10.0f, .health = 0});
  soilIn(7, 500);
  // A single dose, so the slot and the hand must both end up empty.
  holdChemical(32, 1);

  // Dropped on the mature pot, yet the checks cover every pot.
  click(potCentre(0));
  for (const int young : {1, 5}) {
    SCOPED_TRACE(young);
    EXPECT_EQ(pot(young).properBlossoms, 2);
    // `plantAt` takes shelf and place from the index, split by 5 as the fixture's `kPotsPerShelf`
    // split does.
    EXPECT_EQ(PlantManager::instance().plantAt(young / 5, young % 5)->blossomCount(), 5);
    EXPECT_EQ(pot(young).feedCount, 1);
  }
  // The mature target is not fed, while the young ones are.
  EXPECT_EQ(pot(0).feedCount, 0);
  for (const int living : {0, 1, 5}) {
    // Each living plant goes from 50 to somewhere in 53..57.
    EXPECT_GE(pot(living).health, 53) << living;
    EXPECT_LE(pot(living).health, 57) << living;
  }
  // The dead plant gains neither health nor a feeding.
  EXPECT_EQ(pot(6).health, 0);
  EXPECT_EQ(pot(6).feedCount, 0);
  EXPECT_EQ(held(), held::kNothing);
  EXPECT_EQ(ChemicalTray::instance().catalogueNumberAt(0), -1);
}

// Two living plants at ages 3 and 12, and one dead plant at 12.
TEST_F(GreenhouseToolsTest, VaporbombQuickGrowsEveryLivingPlant) {
  plantIn(2, PlantSpec{.age = 3.0f});
  plantIn(9, PlantSpec{.age = 12.0f});
  plantIn(10, PlantSpec{.age = 12.0f, .health = 0});
  // Two doses, so one is left and the chemical stays in hand.
  holdChemical(35, 2);

  click(potCentre(2));
  for (const int living : {2, 9}) {
    SCOPED_TRACE(living);
    // The bomb raises `targetAge` ahead of `age` by 6.5 to 14 plant hours, and the growth then
    // happens over frames.
    EXPECT_GE(pot(living).targetAge - pot(living).age, 6.5f);
    EXPECT_LE(pot(living).targetAge - pot(living).age, 14.0f);
  }
  // The dead plant's target is untouched.
  EXPECT_EQ(pot(10).targetAge, 12.0f);
  const float before = pot(9).age;
  frame(10);
  // 10 frames at 0.07 hours each adds 0.7 to the age.
  EXPECT_NEAR(pot(9).age, before + 0.7f, 0.01f);  // seen growing, 0.07 hours a frame
  EXPECT_EQ(held(), held::kFirstChemical);
  EXPECT_EQ(ChemicalTray::instance().dosesAt(0), 1);
}

}  // namespace
}  // namespace greenmoot
