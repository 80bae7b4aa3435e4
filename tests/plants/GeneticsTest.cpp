/*
 * Tests the crossing and mutation rules on plain plant records, reading the global std::rand
 * sequence to check exactly which draws each rule consumes. The crossKind cases fix the child-kind
 * formula. cross fills the target's crossSeed from both parents, restarts its seed count and draws
 * how many seeds are taken. mutateGenes uses two coin tosses: the first picks the gene and the
 * second the direction of a one-step change. A foliage change also clears the body and reports how
 * many blossoms to give back. The seed helpers make each toss and draw predictable, so every test
 * seeds the generator just before the call it checks.
 */
#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

#include "plants/Genetics.h"
#include "records/PlantRecord.h"

namespace greenmoot {
namespace {

// The generator's numbers from `seed`, for checking which draws a rule made.
int nthNumber(unsigned seed, int index) {
  // Reseeding replays the sequence, so skipping `index` draws returns the value the checked code
  // saw at that position; it also moves the global generator, so call it only after the checked
  // code has finished drawing.
  std::srand(seed);
  for (int i = 0; i < index; ++i) {
    std::rand();
  }
  return std::rand();
}

// A seed whose first two coin tosses (rand() % 2) come out as asked.
unsigned seedTossing(int first, int second) {
  // Tries seeds upward from 1; the loop ends only when one gives the asked pair, and it leaves the
  // generator advanced, so callers reseed with the returned value.
  for (unsigned seed = 1;; ++seed) {
    std::srand(seed);
    const int a = std::rand() % 2;
    const int b = std::rand() % 2;
    if (a == first && b == second) {
      return seed;
    }
  }
}

// A grown plant with ripe seeds; age 30.9 makes the pollination hour 30, since only whole hours
// count.
std::unique_ptr<PlantRecord> plant(int foliage, int flower) {
  auto record = std::make_unique<PlantRecord>();
  record->foliageKind = foliage;
  record->flowerKind = flower;
  record->age = 30.9f;
  record->health = 80;
  record->water = 500;
  record->ripeSeeds = 3;
  return record;
}

TEST(GeneticsTest, ChildKindIsTheMeanRoundedUp) {
  struct Case {
    int a;
    int b;
    int child;
  };
  // Worked: 1 and 23 give 24 / 2 = 12; 22 and 23 give 22.5, rounded up to 23; 4 and 7 give 5.5, so
  // 6; the order of the parents never matters.
  const Case cases[] = {{1, 2, 2},    {2, 1, 2}, {1, 23, 12},  {23, 1, 12},
                        {22, 23, 23}, {5, 5, 5}, {4, 7, 6},    {7, 4, 6},
                        {10, 12, 11}, {1, 3, 2}, {23, 23, 23}, {17, 18, 18}};
  for (const Case& c : cases) {
    EXPECT_EQ(crossKind(c.a, c.b), c.child) << c.a << " x " << c.b;
  }
}

TEST(GeneticsTest, CrossWritesTheSeedAndStartsTheSeedCount) {
  auto target = plant(1, 22);
  auto source = plant(23, 23);
  constexpr unsigned kSeed = 77;
  // The first draw after this seed decides seedsTaken, as checked below as draw 0 modulo 3.
  std::srand(kSeed);
  cross(*target, *source);

  const SeedRecord& seed = target->crossSeed;
  EXPECT_EQ(seed.parentAFoliage, 1);
  EXPECT_EQ(seed.parentAFlower, 22);
  EXPECT_EQ(seed.parentBFoliage, 23);
  EXPECT_EQ(seed.parentBFlower, 23);
  EXPECT_EQ(seed.foliageKind, 12);
  EXPECT_EQ(seed.flowerKind, 23);
  EXPECT_EQ(seed.picture, 47);
  EXPECT_EQ(seed.value, 10);
  EXPECT_EQ(seed.occupied, 1);
  EXPECT_EQ(target->ripeSeeds, 0);
  // 30.9 truncated to the whole hour.
  EXPECT_EQ(target->pollinatedAtHour, 30);
  EXPECT_EQ(target->seedsTaken, nthNumber(kSeed, 0) % 3);
  EXPECT_EQ(source->crossSeed.occupied, 0);
}

TEST(GeneticsTest, AnInfestedPlantIsLeftOneSeedAfterTheSameDraw) {
  auto target = plant(5, 5);
  // An infested plant keeps only one seed (4 taken) but still uses exactly one draw: the next
  // number is the generator's second.
  target->infested = 1;
  constexpr unsigned kSeed = 78;
  std::srand(kSeed);
  cross(*target, *target);
  EXPECT_EQ(target->seedsTaken, 4);
  const int next = std::rand();
  EXPECT_EQ(next, nthNumber(kSeed, 1));
}

TEST(GeneticsTest, APlantCrossedWithItselfBreedsTrue) {
  auto record = plant(14, 3);
  cross(*record, *record);
  const SeedRecord& seed = record->crossSeed;
  EXPECT_EQ(seed.parentAFoliage, 14);
  EXPECT_EQ(seed.parentBFoliage, 14);
  EXPECT_EQ(seed.parentAFlower, 3);
  EXPECT_EQ(seed.parentBFlower, 3);
  EXPECT_EQ(seed.foliageKind, 14);
  EXPECT_EQ(seed.flowerKind, 3);
  EXPECT_EQ(seed.picture, 53);
  EXPECT_EQ(seed.value, 3);
}

TEST(GeneticsTest, MutationChangesOneGeneByOneStepWithinTheKinds) {
  struct Case {
    int foliage;
    int flower;
    bool hasPlantObject;
    int firstToss;   // 1: the flower changes, 0: the foliage
    int secondToss;  // 0: upwards, 1: downwards
    int newFoliage;
    int newFlower;
    // How many rand() calls mutateGenes makes; a foliage toss without a plant object stops after
    // the first and changes nothing.
    int draws;
  };
  // At the edges the step turns round: flower 23 going up becomes 22, foliage 1 going down becomes
  // 2.
  const Case cases[] = {
      {5, 5, true, 1, 0, 5, 6, 2},   {5, 5, true, 1, 1, 5, 4, 2}, {5, 23, true, 1, 0, 5, 22, 2},
      {5, 1, true, 1, 1, 5, 2, 2},   {5, 5, true, 0, 0, 6, 5, 2}, {5, 5, true, 0, 1, 4, 5, 2},
      {23, 5, true, 0, 0, 22, 5, 2}, {1, 5, true, 0, 1, 2, 5, 2}, {5, 5, false, 0, 0, 5, 5, 1},
      {5, 5, false, 1, 0, 5, 6, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.foliage << ", " << c.flower << " tosses " << c.firstToss << c.secondToss);
    auto record = plant(c.foliage, c.flower);
    const unsigned seed = seedTossing(c.firstToss, c.secondToss);
    std::srand(seed);
    const MutationOutcome outcome = mutateGenes(*record, c.hasPlantObject);
    EXPECT_EQ(record->foliageKind, c.newFoliage);
    EXPECT_EQ(record->flowerKind, c.newFlower);
    EXPECT_EQ(outcome.foliageChanged, c.newFoliage != c.foliage);
    const int next = std::rand();
    EXPECT_EQ(next, nthNumber(seed, c.draws));
  }
}

TEST(GeneticsTest, NewBodyGetsTheLiveBlossomsBackWithAtMostTheOldProperCount) {
  // Section 0: three blossoms, one pruned; section 1 (withered): two; section 2 ends the
  // list, so section 3's blossoms do not count. Four live blossoms.
  const auto build = [](int properBlossoms) {
    auto record = plant(7, 9);
    record->properBlossoms = properBlossoms;
    record->sections[0].state = 1;
    record->sections[0].blossomCount = 3;
    record->sections[0].blossoms[0].state = 1;
    record->sections[0].blossoms[1].state = 3;
    record->sections[0].blossoms[2].state = 1;
    record->sections[1].state = 4;
    record->sections[1].blossomCount = 2;
    record->sections[1].blossoms[0].state = 1;
    record->sections[1].blossoms[1].state = 1;
    record->sections[3].state = 1;
    record->sections[3].blossomCount = 2;
    return record;
  };
  struct Case {
    int properBlossoms;
    int proper;
    int extra;
  };
  // Proper blossoms reported are the old proper count capped at the four live ones, the rest are
  // extra: 2 gives 2 and 2, 0 gives 0 and 4, 6 gives 4 and 0.
  const Case cases[] = {{2, 2, 2}, {0, 0, 4}, {4, 4, 0}, {6, 4, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.properBlossoms);
    auto record = build(c.properBlossoms);
    // Tosses 0 and 0 force an upward foliage step, so 7 becomes 8 and the body is rebuilt.
    std::srand(seedTossing(0, 0));
    const MutationOutcome outcome = mutateGenes(*record, true);
    EXPECT_TRUE(outcome.foliageChanged);
    EXPECT_EQ(outcome.properBlossoms, c.proper);
    EXPECT_EQ(outcome.extraBlossoms, c.extra);
    EXPECT_EQ(record->foliageKind, 8);
    EXPECT_EQ(record->properBlossoms, c.properBlossoms);  // counted on top when re-added
    EXPECT_EQ(record->age, 30.9f);
    EXPECT_EQ(record->health, 80);
    EXPECT_EQ(record->water, 500);
    // Every section is cleared, including section 3, which lay past the end of the list.
    for (const PlantSection& section : record->sections) {
      EXPECT_EQ(section.state, 0);
      EXPECT_EQ(section.blossomCount, 0);
    }
  }
}

TEST(GeneticsTest, FlowerMutationKeepsTheBody) {
  auto record = plant(7, 9);
  record->sections[0].state = 1;
  record->sections[0].blossomCount = 2;
  // Tosses 1 and 0 raise the flower from 9 to 10, and the sections stay as they were.
  std::srand(seedTossing(1, 0));
  const MutationOutcome outcome = mutateGenes(*record, true);
  EXPECT_FALSE(outcome.foliageChanged);
  EXPECT_EQ(record->flowerKind, 10);
  EXPECT_EQ(record->sections[0].state, 1);
  EXPECT_EQ(record->sections[0].blossomCount, 2);
}

}  // namespace
}  // namespace greenmoot
