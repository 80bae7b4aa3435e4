/*
 * Checks the greenhouse's drag-and-drop handling of pots, seeds and pollen. Tests build pots with
 * plantIn, soilIn and pollinated, fill tray slots with seedOf, and drag with the fixture's drag or
 * the local dragPot. Pot records are compared before and after through PotContents, and seeds by
 * their kinds through kindsOf. The seed box is taken to be seed places 9 and up. Refusals are read
 * from the red status line, and settle lets any return flight land before contents are compared.
 */
#include <algorithm>
#include <ostream>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "greenhouse/GreenhouseTestSupport.h"

namespace greenmoot {
namespace {

using test::PlantSpec;

// Sound ids the greenhouse is expected to play. The harvest sound shares id 12 with the click that
// GreenhouseInputTest expects on leaving the screen.
constexpr int kHarvestSound = 12;
constexpr int kTraySound = 13;
constexpr int kPollinationSound = 17;
constexpr int kBinSound = 34;
constexpr int kCoinSound = 35;
constexpr int kPlantingSound = 39;

// What a pot holds, as far as moving it around is concerned.
struct PotContents {
  int foliage;
  int flower;
  float age;
  int health;
  int water;
  int hasSoil;
  int potStyle;
  int planted;
  int pollinated;
  int forSale;

  // The defaulted == compares every field, age by exact float equality, so EXPECT_EQ catches any
  // change in a moved or refused pot.
  friend bool operator==(const PotContents&, const PotContents&) = default;
};

// Lets gtest print both sides of a failed comparison field by field.
std::ostream& operator<<(std::ostream& out, const PotContents& pot) {
  return out << "{kinds " << pot.foliage << '/' << pot.flower << " age " << pot.age << " health "
             << pot.health << " water " << pot.water << " soil " << pot.hasSoil << " style "
             << pot.potStyle << " planted " << pot.planted << " pollinated " << pot.pollinated
             << " for sale " << pot.forSale << '}';
}

// A pot counts as pollinated here whenever its crossSeed slot is occupied.
PotContents contents(const PlantRecord& record) {
  return PotContents{record.foliageKind, record.flowerKind, record.age,
                     record.health,      record.water,      record.hasSoil,
                     record.potStyle,    record.planted,    record.crossSeed.occupied,
                     record.forSale};
}

// Kinds and presence of a seed.
auto kindsOf(const SeedRecord& seed) {
  // occupied is cast to int so the tuple compares equal to make_tuple(1, ...) literals.
  return std::make_tuple(static_cast<int>(seed.occupied), seed.foliageKind, seed.flowerKind);
}

class GreenhouseSeedsTest : public test::GreenhouseTest {
 protected:
  // Presses on a pot, moves far enough to pick it up and lets go at `to`.
  void dragPot(int index, PixelPoint to) {
    const PixelPoint from = potCentre(index);
    move(from);
    press(from);
    frame();
    // Moving 12 pixels right gives a squared distance of 144, past the 99 that starts a drag.
    move(from.x + 12, from.y);
    ASSERT_EQ(held(), held::kFirstPot + index);
    // A frame after each move lets the screen handle it before the next.
    frame();
    move(to);
    frame();
    release(to);
  }
  // Counts occupied places from index 9 to the end, the places the tests treat as the seed box.
  static int storageCount() {
    return static_cast<int>(
        std::count_if(player().seeds.begin() + 9, player().seeds.end(),
                      [](const SeedRecord& seed) { return seed.occupied != 0; }));
  }
  // The first storage place holding a seed of these kinds, or -1.
  static int storagePlaceOf(int foliage, int flower) {
    // Scans in place order, so the lowest matching place is returned.
    for (int place = 9; place < kSeedPlaces; ++place) {
      const SeedRecord& seed = player().seeds[static_cast<std::size_t>(place)];
      if (seed.occupied != 0 && seed.foliageKind == foliage && seed.flowerKind == flower) {
        return place;
      }
    }
    return -1;
  }
};

struct HarvestRefusal {
  const char* name;
  int ripe;
  // The fields are passed on as pollinated(pot, ripe, taken).
  int taken;  // -1: not pollinated
  int message;
};

void PrintTo(const HarvestRefusal& c, std::ostream* out) { *out << c.name; }

class HarvestRefusalTest : public GreenhouseSeedsTest,
                           public ::testing::WithParamInterface<HarvestRefusal> {};

TEST_P(HarvestRefusalTest, NothingToTake) {
  const HarvestRefusal& c = GetParam();
  plantIn(2);
  if (c.taken >= 0) {
    pollinated(2, c.ripe, c.taken);
  }
  click(potCentre(2));
  // A refusal leaves the hand empty and shows its message in red.
  click(kSeedArea);
  EXPECT_EQ(statusId(), c.message);
  EXPECT_EQ(statusStyle(), StatusLine::kRed);
  EXPECT_EQ(held(), held::kNothing);
}

INSTANTIATE_TEST_SUITE_P(Plants, HarvestRefusalTest,
                         ::testing::Values(HarvestRefusal{"NotPollinated", 0, -1, 115},
                                           HarvestRefusal{"AllFiveTaken", 0, 5, 116},
                                           HarvestRefusal{"NoneRipeYet", 0, 2, 117}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(GreenhouseSeedsTest, AHarvestedSeedLetGoReturnsToItsPlant) {
  plantIn(2, PlantSpec{.health = 0});  // a dead plant still gives its seeds
  // Two ripe seeds with one taken. Taking one gives 1 ripe and 2 taken; letting it go on the open
  // floor flies it back, restoring 2 and 1.
  pollinated(2, 2, 1);
  click(potCentre(2));
  move(kSeedArea);
  press(kSeedArea);
  EXPECT_EQ(held(), held::kPlantSeed);
  EXPECT_EQ(pot(2).ripeSeeds, 1);
  EXPECT_EQ(pot(2).seedsTaken, 2);
  EXPECT_TRUE(played(kHarvestSound));
  frame();
  move(kOpenFloor);
  frame();
  release(kOpenFloor);
  EXPECT_EQ(held(), held::kNothing);
  settle();
  EXPECT_EQ(pot(2).ripeSeeds, 2);
  EXPECT_EQ(pot(2).seedsTaken, 1);
}

struct PollenRefusal {
  const char* name;
  bool plantThere;
  PlantSpec target;
  bool targetPollinated;
  int message;
};

void PrintTo(const PollenRefusal& c, std::ostream* out) { *out << c.name; }

class PollenRefusalTest : public GreenhouseSeedsTest,
                          public ::testing::WithParamInterface<PollenRefusal> {};

// Pollen dropped where it cannot pollinate is lost: nothing flies back.
TEST_P(PollenRefusalTest, ThePollenIsDropped) {
  const PollenRefusal& c = GetParam();
  plantIn(0);
  if (c.plantThere) {
    plantIn(1, c.target);
    if (c.targetPollinated) {
      pollinated(1, 0, 0);
    }
  }
  // Snapshot of the target pot, compared after the refused drop.
  const PotContents before = contents(pot(1));
  click(potCentre(0));
  move(kPollenArea);
  press(kPollenArea);
  EXPECT_EQ(held(), held::kPollen);
  // Picking up pollen shows status 110 before any drop.
  EXPECT_EQ(statusId(), 110);
  frame();
  move(potCentre(1));
  frame();
  release(potCentre(1));
  EXPECT_EQ(statusId(), c.message);
  EXPECT_EQ(statusStyle(), StatusLine::kRed);
  EXPECT_EQ(held(), held::kNothing);
  // Unlike a refused seed, dropped pollen does not fly back; the selection stays on the source
  // pot, 0.
  EXPECT_FALSE(screen_->isFlying());
  EXPECT_EQ(contents(pot(1)), before);
  EXPECT_EQ(selected(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, PollenRefusalTest,
    ::testing::Values(PollenRefusal{"NoPlant", false, PlantSpec{}, false, 130},
                      PollenRefusal{"DeadPlant", true, PlantSpec{.health = 0}, false, 128},
                      PollenRefusal{"YoungPlant", true, PlantSpec{.age = 20.0f}, false, 112},
                      PollenRefusal{"AlreadyPollinated", true, PlantSpec{}, true, 113}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(GreenhouseSeedsTest, PollenOnAMaturePlantCrossesTheTwo) {
  plantIn(0, PlantSpec{.foliage = 6, .flower = 7});
  plantIn(1, PlantSpec{.foliage = 1, .flower = 17});
  click(potCentre(0));
  forgetSounds();
  // Sounds heard so far are forgotten, so the check covers only the drop.
  drag(kPollenArea, potCentre(1));
  EXPECT_EQ(statusId(), 111);
  EXPECT_EQ(statusStyle(), StatusLine::kGreen);
  EXPECT_TRUE(played(kPollinationSound));
  const SeedRecord& seed = pot(1).crossSeed;
  EXPECT_EQ(seed.occupied, 1);
  // The cross seed lands on the target pot: parent A is that pot's own kinds (1, 17), parent B the
  // pollen's source (6, 7).
  EXPECT_EQ(std::make_tuple(seed.parentAFoliage, seed.parentAFlower, seed.parentBFoliage,
                            seed.parentBFlower),
            std::make_tuple(1, 17, 6, 7));
  EXPECT_EQ(pot(0).crossSeed.occupied, 0);
  // Pollinating moves the selection to the target pot.
  EXPECT_EQ(selected(), 1);
  EXPECT_EQ(held(), held::kNothing);
}

struct PlantingCase {
  const char* name;
  bool plantThere;
  bool soil;
  int water;
  int message;  // 0: planted
};

void PrintTo(const PlantingCase& c, std::ostream* out) { *out << c.name; }

class PlantingTest : public GreenhouseSeedsTest,
                     public ::testing::WithParamInterface<PlantingCase> {};

// A tray seed needs an empty pot with soil and at least 200 water; refused, it flies back
// to its slot.
TEST_P(PlantingTest, ATraySeedDroppedOnAPot) {
  const PlantingCase& c = GetParam();
  if (c.plantThere) {
    // With a plant there, the pot gets water 500; soilIn gives soil only, with the case's water.
    plantIn(8, PlantSpec{.water = c.water});
  } else if (c.soil) {
    soilIn(8, c.water);
  }
  traySeed(0) = seedOf(3, 4);
  const PotContents before = contents(pot(8));
  // Kept to show that a successful planting adds exactly one.
  const int planted = player().seedsPlanted;
  forgetSounds();

  drag(traySlot(0), potCentre(8));
  EXPECT_EQ(held(), held::kNothing);
  settle();
  // Once settled, a refused seed is back in slot 0 and the pot is unchanged.
  if (c.message != 0) {
    EXPECT_EQ(statusId(), c.message);
    EXPECT_EQ(statusStyle(), StatusLine::kRed);
    EXPECT_EQ(kindsOf(traySeed(0)), std::make_tuple(1, 3, 4));
    EXPECT_EQ(contents(pot(8)), before);
    EXPECT_FALSE(played(kPlantingSound));
  } else {
    EXPECT_EQ(traySeed(0).occupied, 0);
    EXPECT_EQ(std::make_tuple(pot(8).planted, pot(8).foliageKind, pot(8).flowerKind),
              std::make_tuple(1, 3, 4));
    // The pot keeps its own water; 200 is the lowest accepted, and 199 is refused with 132.
    EXPECT_EQ(pot(8).water, c.water);
    EXPECT_EQ(pot(8).sourceSeedPicture, seedPicture(3, 4));
    EXPECT_EQ(player().seedsPlanted, planted + 1);
    EXPECT_EQ(selected(), 8);
    EXPECT_TRUE(played(kPlantingSound));
  }
}

INSTANTIATE_TEST_SUITE_P(Pots, PlantingTest,
                         ::testing::Values(PlantingCase{"APlantGrowsThere", true, true, 500, 133},
                                           PlantingCase{"NoSoil", false, false, 0, 131},
                                           PlantingCase{"SoilTooHard", false, true, 199, 132},
                                           PlantingCase{"WetEnough", false, true, 200, 0}),
                         [](const auto& param) { return std::string(param.param.name); });

struct TrayMoveCase {
  const char* name;
  int to;
  bool swaps;  // else the seed moves to an empty slot
};

void PrintTo(const TrayMoveCase& c, std::ostream* out) { *out << c.name; }

class TrayMoveTest : public GreenhouseSeedsTest,
                     public ::testing::WithParamInterface<TrayMoveCase> {};

TEST_P(TrayMoveTest, ATraySeedDroppedOnTheTray) {
  traySeed(0) = seedOf(3, 4);
  traySeed(1) = seedOf(6, 7);
  // Slot 5 is cleared so the move case has an empty target.
  traySeed(5) = SeedRecord::empty();
  forgetSounds();
  drag(traySlot(0), traySlot(GetParam().to));
  EXPECT_EQ(held(), held::kNothing);
  EXPECT_EQ(kindsOf(traySeed(GetParam().to)), std::make_tuple(1, 3, 4));
  if (GetParam().swaps) {
    EXPECT_EQ(kindsOf(traySeed(0)), std::make_tuple(1, 6, 7));
  } else {
    EXPECT_EQ(traySeed(0).occupied, 0);
  }
  EXPECT_EQ(timesPlayed(kTraySound), 2);  // picked up, put down
}

INSTANTIATE_TEST_SUITE_P(Slots, TrayMoveTest,
                         ::testing::Values(TrayMoveCase{"OntoAnotherSeedSwaps", 1, true},
                                           TrayMoveCase{"OntoAnEmptySlotMoves", 5, false}),
                         [](const auto& param) { return std::string(param.param.name); });

class HarvestToTrayTest : public GreenhouseSeedsTest, public ::testing::WithParamInterface<bool> {};

// The plant's seed dropped on an occupied tray slot pushes that slot's seed into the seed
// box; with the box full, a notice says so and nothing changes.
TEST_P(HarvestToTrayTest, ThePlantsSeedOnAnOccupiedSlot) {
  const bool storageFull = GetParam();
  plantIn(2);
  // Two ripe seeds, none taken yet.
  pollinated(2, 2, 0);
  traySeed(0) = seedOf(3, 4);
  if (storageFull) {
    fillStorage();
    answerOk();
  }
  // auto deduces a non-reference type, so this copies the seeds as they were before the drag.
  const auto storage = player().seeds;
  const int stored = storageCount();
  click(potCentre(2));
  drag(kSeedArea, traySlot(0));
  EXPECT_EQ(held(), held::kNothing);
  settle();
  if (storageFull) {
    ASSERT_EQ(dialogs().size(), 1u);
    EXPECT_EQ(dialogs()[0].kind, "confirm");
    EXPECT_EQ(dialogs()[0].textId, 118);  // "Your seed box is already full!"
    EXPECT_EQ(kindsOf(traySeed(0)), std::make_tuple(1, 3, 4));
    // Only presence and kinds are compared, place by place, so a full box must not be reordered
    // either.
    EXPECT_TRUE(std::equal(
        storage.begin(), storage.end(), player().seeds.begin(),
        [](const SeedRecord& a, const SeedRecord& b) { return kindsOf(a) == kindsOf(b); }));
    EXPECT_EQ(pot(2).ripeSeeds, 2);
    EXPECT_EQ(pot(2).seedsTaken, 0);
  } else {
    EXPECT_TRUE(dialogs().empty());
    // Slot 0 now holds the harvested seed, kinds 5/3. The displaced 3/4 seed is in the box, ripe
    // goes 2 to 1 and taken 0 to 1.
    EXPECT_EQ(kindsOf(traySeed(0)), std::make_tuple(1, 5, 3));
    EXPECT_EQ(storageCount(), stored + 1);
    EXPECT_GE(storagePlaceOf(3, 4), 9);
    EXPECT_EQ(statusId(), 119);
    EXPECT_EQ(statusStyle(), StatusLine::kGreen);
    EXPECT_EQ(pot(2).ripeSeeds, 1);
    EXPECT_EQ(pot(2).seedsTaken, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(SeedBox, HarvestToTrayTest, ::testing::Values(false, true),
                         [](const auto& param) {
                           return std::string(param.param ? "StorageFull" : "RoomInStorage");
                         });

class SeedsButtonDropTest : public GreenhouseSeedsTest,
                            public ::testing::WithParamInterface<bool> {};

// A tray seed let go over the Seeds button goes into the seed box, if there is room.
TEST_P(SeedsButtonDropTest, ATraySeedOnTheSeedsButton) {
  const bool storageFull = GetParam();
  traySeed(3) = seedOf(3, 4);
  if (storageFull) {
    fillStorage();
    answerOk();
  }
  const int stored = storageCount();
  // A click on this button opens seed storage; dropping a seed there stores it and the screen
  // stays on the greenhouse.
  drag(traySlot(3), buttonCentre(GreenhouseScreen::kSeedStorageCommand));
  EXPECT_EQ(held(), held::kNothing);
  settle();
  EXPECT_EQ(state().currentScreen(), SCREEN_GREENHOUSE);
  if (storageFull) {
    ASSERT_EQ(dialogs().size(), 1u);
    EXPECT_EQ(dialogs()[0].textId, 118);
    EXPECT_EQ(kindsOf(traySeed(3)), std::make_tuple(1, 3, 4));
    EXPECT_EQ(storageCount(), stored);
  } else {
    EXPECT_TRUE(dialogs().empty());
    EXPECT_EQ(traySeed(3).occupied, 0);
    EXPECT_EQ(storageCount(), stored + 1);
    EXPECT_GE(storagePlaceOf(3, 4), 9);
    EXPECT_EQ(statusId(), 119);
  }
}

INSTANTIATE_TEST_SUITE_P(SeedBox, SeedsButtonDropTest, ::testing::Values(false, true),
                         [](const auto& param) {
                           return std::string(param.param ? "StorageFull" : "RoomInStorage");
                         });

TEST_F(GreenhouseSeedsTest, ASeedInTheTrashIsSoldAndThePopUpShowsItFiveSeconds) {
  // The test expects the third seedOf value, 10, to be credited on selling the seed.
  traySeed(2) = seedOf(3, 4, 10);
  const int money = player().money;
  const int otherMoney = player().otherMoneyEarned;
  drag(traySlot(2), kTrash);
  EXPECT_EQ(player().money, money + 10);
  EXPECT_EQ(player().otherMoneyEarned, otherMoney + 10);
  EXPECT_EQ(traySeed(2).occupied, 0);
  EXPECT_EQ(held(), held::kNothing);
  EXPECT_TRUE(played(kCoinSound));
  // waiting() counts pop-ups still to finish; one is queued by the sale.
  ASSERT_EQ(screen_->seedSalePopup().waiting(), 1);

  const int shown = stepUntil([this] { return screen_->seedSalePopup().waiting() == 0; },
                              6 * kFramesPerSecond, "the end of the pop-up");
  // The pop-up must last more than 4 seconds and end by 5 seconds plus one frame.
  EXPECT_GT(shown, 4 * kFramesPerSecond);
  EXPECT_LE(shown, 5 * kFramesPerSecond + 1);
}

struct TrashPotCase {
  const char* name;
  bool plantThere;
  int health;
  bool asked;
  bool yes;
  bool emptied;
};

void PrintTo(const TrashPotCase& c, std::ostream* out) { *out << c.name; }

class TrashPotTest : public GreenhouseSeedsTest,
                     public ::testing::WithParamInterface<TrashPotCase> {};

TEST_P(TrashPotTest, APotDraggedToTheTrash) {
  const TrashPotCase& c = GetParam();
  if (c.plantThere) {
    plantIn(9, PlantSpec{.health = c.health});
  } else {
    soilIn(9, 500);
  }
  const PotContents before = contents(pot(9));
  if (c.asked) {
    // The reply is queued before the drag. A dead plant or bare soil is emptied without any
    // question.
    c.yes ? answerOk() : answerCancel();
  }
  forgetSounds();
  dragPot(9, kTrash);
  EXPECT_EQ(held(), held::kNothing);
  settle();
  // Exactly one question for a living plant, none otherwise.
  ASSERT_EQ(dialogs().size(), c.asked ? 1u : 0u);
  if (c.asked) {
    EXPECT_EQ(dialogs()[0].textId, 265);  // "Delete this plant?"
  }
  if (c.emptied) {
    EXPECT_EQ(std::make_tuple(pot(9).hasSoil, pot(9).planted, pot(9).foliageKind),
              std::make_tuple(0, 0, 0));
    EXPECT_TRUE(played(kBinSound));
  } else {
    EXPECT_EQ(contents(pot(9)), before);
    EXPECT_FALSE(played(kBinSound));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pots, TrashPotTest,
    ::testing::Values(TrashPotCase{"DeadPlantWithoutAQuestion", true, 0, false, false, true},
                      TrashPotCase{"SoilOnlyWithoutAQuestion", false, 0, false, false, true},
                      TrashPotCase{"LivingPlantAfterYes", true, 100, true, true, true},
                      TrashPotCase{"LivingPlantKeptAfterNo", true, 100, true, false, false}),
    [](const auto& param) { return std::string(param.param.name); });

struct PotMoveCase {
  const char* name;
  int target;  // -1: the open floor
  bool swaps;
};

void PrintTo(const PotMoveCase& c, std::ostream* out) { *out << c.name; }

class PotMoveTest : public GreenhouseSeedsTest,
                    public ::testing::WithParamInterface<PotMoveCase> {};

TEST_P(PotMoveTest, APotDraggedAndLetGo) {
  const PotMoveCase& c = GetParam();
  // Pots 10 and 12 differ in kinds, water, style, pollination and sale flag, so any swap shows up
  // in PotContents.
  plantIn(10, PlantSpec{.foliage = 1, .flower = 1, .water = 300});
  pollinated(10, 1, 1);
  pot(10).forSale = 1;
  plantIn(12, PlantSpec{.foliage = 6, .flower = 7, .age = 12.0f, .health = 60, .water = 700});
  pot(10).potStyle = 1;
  pot(12).potStyle = 4;
  const PotContents a = contents(pot(10));
  const PotContents b = contents(pot(12));

  // Target -1 sends the pot to the open floor instead of onto a pot.
  dragPot(10, c.target >= 0 ? potCentre(c.target) : kOpenFloor);
  EXPECT_EQ(held(), held::kNothing);
  settle();
  EXPECT_EQ(contents(pot(10)), c.swaps ? b : a);
  EXPECT_EQ(contents(pot(12)), c.swaps ? a : b);
  EXPECT_EQ(pot(c.swaps ? 12 : 10).crossSeed.foliageKind, 5);  // the whole record moved
  EXPECT_EQ(selected(), 10);                                   // the selection stays with the place
}

INSTANTIATE_TEST_SUITE_P(Places, PotMoveTest,
                         ::testing::Values(PotMoveCase{"OntoAnotherPotSwaps", 12, true},
                                           PotMoveCase{"OntoItselfGoesBack", 10, false},
                                           PotMoveCase{"ElsewhereGoesBack", -1, false}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace greenmoot
