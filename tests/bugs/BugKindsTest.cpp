/*
 * Pins the tables behind the bug kinds: names, groups and rarities of sample kinds, duplicate
 * prices and messages, which kinds come by chance and which are drawn to plants, how a pot's genes
 * and age decide whether it qualifies and whom it draws, and how the spawn chance follows the
 * collection size, the Tree of Fragrance and the game speed.
 */
#include <cmath>
#include <limits>
#include <set>
#include <string_view>

#include <gtest/gtest.h>

#include "bugs/BugKinds.h"
#include "plants/MagicPlants.h"
#include "records/GameSpeed.h"
#include "records/PlantRecord.h"
#include "records/PlayerBlock.h"

namespace greenmoot {
namespace {

TEST(BugKindsTest, KindsHaveTheirNameGroupAndRarity) {
  struct Case {
    int kind;
    std::string_view name;
    BugGroup group;
    BugRarity rarity;
  };
  const Case cases[] = {
      {0, "Blue Butterfly", BugGroup::kButterfly, BugRarity::kCommon},
      {3, "Black Moth", BugGroup::kButterfly, BugRarity::kCommon},
      {7, "Amber Butterfly", BugGroup::kButterfly, BugRarity::kUncommon},
      {11, "Golden Butterfly", BugGroup::kButterfly, BugRarity::kRare},
      {13, "Brown Bug", BugGroup::kBeetle, BugRarity::kCommon},
      {16, "Hiding Beetle", BugGroup::kBeetle, BugRarity::kUncommon},
      {22, "Shiny Flower Beetle", BugGroup::kBeetle, BugRarity::kRare},
      {26, "Tiger Dragonfly", BugGroup::kDragonfly, BugRarity::kCommon},
      {31, "Glassy Dragonfly", BugGroup::kDragonfly, BugRarity::kUncommon},
      {35, "Golden Dragonfly", BugGroup::kDragonfly, BugRarity::kRare},
      {36, "Cactus Spider", BugGroup::kSpider, BugRarity::kCommon},
      {43, "Cricket Spider", BugGroup::kSpider, BugRarity::kUncommon},
      {47, "Golden Spider", BugGroup::kSpider, BugRarity::kRare},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(bugName(c.kind), c.name);
    EXPECT_EQ(bugGroup(c.kind), c.group) << c.kind;
    EXPECT_EQ(bugRarity(c.kind), c.rarity) << c.kind;
  }
  // Out-of-range kinds, including both int extremes, are not kinds and get an empty name rather
  // than a lookup.
  for (const int bad : {-1, 48, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
    EXPECT_FALSE(isBugKind(bad));
    EXPECT_TRUE(bugName(bad).empty());
  }
  std::set<std::string_view> names;
  for (int kind = 0; kind < kBugKindCount; ++kind) {
    names.insert(bugName(kind));
  }
  // 48 distinct names means no two kinds share one.
  EXPECT_EQ(names.size(), 48u);
}

TEST(BugKindsTest, DuplicatesSellByRarity) {
  EXPECT_EQ(duplicatePrice(BugRarity::kCommon), 5);
  EXPECT_EQ(duplicatePrice(BugRarity::kUncommon), 20);
  EXPECT_EQ(duplicatePrice(BugRarity::kRare), 40);
  EXPECT_EQ(duplicateMessage(BugRarity::kCommon), 139);
  EXPECT_EQ(duplicateMessage(BugRarity::kUncommon), 140);
  EXPECT_EQ(duplicateMessage(BugRarity::kRare), 141);
}

// Every kind comes either by chance, listed under its own group and rarity, or to plants.
TEST(BugKindsTest, EachKindComesByChanceOrToPlantsNeverBoth) {
  // Sixteen kinds are drawn only to plants.
  const std::set<int> plantKinds{2, 7, 10, 11, 15, 19, 22, 23, 26, 31, 33, 35, 36, 42, 46, 47};
  std::set<int> chanceKinds;
  for (const BugGroup group :
       {BugGroup::kButterfly, BugGroup::kBeetle, BugGroup::kDragonfly, BugGroup::kSpider}) {
    for (const BugRarity rarity : {BugRarity::kCommon, BugRarity::kUncommon, BugRarity::kRare}) {
      const auto kinds = randomBugKinds(group, rarity);
      // Four groups times 3 + 3 + 2 gives 32 chance kinds, which with the 16 plant kinds makes all
      // 48.
      EXPECT_EQ(kinds.size(), rarity == BugRarity::kRare ? 2u : 3u);
      for (const int kind : kinds) {
        EXPECT_EQ(bugGroup(kind), group) << kind;
        EXPECT_EQ(bugRarity(kind), rarity) << kind;
        // insert fails on a repeat, so no kind appears in two chance lists.
        EXPECT_TRUE(chanceKinds.insert(kind).second) << kind;
      }
    }
  }
  std::set<int> attracted;
  // Genes from -2 to 30 run past the valid range at both ends; a negative result means the gene
  // draws no bug.
  for (int gene = -2; gene <= 30; ++gene) {
    for (const int kind : {foliageAttraction(gene), flowerAttraction(gene)}) {
      if (kind >= 0) {
        attracted.insert(kind);
      }
    }
  }
  EXPECT_EQ(attracted, plantKinds);
  for (int kind = 0; kind < kBugKindCount; ++kind) {
    // Exactly one of the two sets holds each kind.
    EXPECT_NE(chanceKinds.contains(kind), plantKinds.contains(kind)) << kind;
  }
}

TEST(BugKindsTest, PlantsQualifyAndAttractByTheirOwnTablesAndAges) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    int foliage;
    int flower;
    float age;
    bool qualifies;
    int foliageFirst;  // the bug with the foliage rule tried first
    int flowerFirst;
  };
  // Foliage counts from age 7 and the flower from 24; the flag chooses which rule is tried first,
  // so the orders differ only when both apply: 7/4 at 30 gives 2 or 10, while at 23.9 only foliage
  // counts and both give 2.
  const Case cases[] = {
      {17, 0, 7.0f, true, 15, 15},  // foliage from age 7
      {17, 0, 6.9f, false, -1, -1},
      {7, 4, 30.0f, true, 2, 10},  // both rules: the order decides
      {7, 4, 23.9f, true, 2, 2},   // the flower counts from age 24
      {8, 6, 24.0f, true, 23, 19},
      {12, 20, 24.0f, true, 42, 46},
      {15, 12, 24.0f, true, 36, 35},
      {22, 11, 24.0f, true, 31, 33},
      {14, 18, 30.0f, true, -1, -1},  // qualifying genes that draw nobody
      {4, 0, 30.0f, false, 22, 22},   // foliage 4 draws a bug but does not qualify...
      {4, 9, 30.0f, true, 22, 26},    // ...until a qualifying flower does
      {23, 9, 30.0f, true, 47, 26},
      {23, 1, 30.0f, false, 47, 47},
      {0, 14, 30.0f, false, 7, 7},  // flower 14 draws a bug but does not qualify
      {1, 10, 30.0f, false, 11, 11},
      {0, 0, 100.0f, false, -1, -1},
      {-5, 99999, nan, false, -1, -1},  // damaged records
      {17, 9, nan, false, -1, -1},
      {17, 9, -std::numeric_limits<float>::infinity(), false, -1, -1},
  };
  for (const Case& c : cases) {
    PlantRecord pot;
    pot.foliageKind = c.foliage;
    pot.flowerKind = c.flower;
    pot.age = c.age;
    const auto label = ::testing::Message() << c.foliage << '/' << c.flower << " age " << c.age;
    // Qualifying and drawing a bug are separate tests: foliage 4 draws kind 22 even while its pot
    // does not qualify.
    EXPECT_EQ(potAttractsBugs(pot), c.qualifies) << label;
    EXPECT_EQ(plantAttraction(pot, false), c.foliageFirst) << label;
    EXPECT_EQ(plantAttraction(pot, true), c.flowerFirst) << label;
  }
}

TEST(BugKindsTest, TheChanceFallsWithTheCollectionAndStopsWithTime) {
  struct Case {
    int collected;
    bool fragrance;
    std::int32_t gameSpeed;
    int chance;
  };
  // The chance falls from 11 with nothing collected to 7 at 16 and 6 from 19 on; the fragrance
  // adds one, e.g. 20 collected gives 6 or 7, and stopped time gives 0 whatever else holds.
  const Case cases[] = {
      {0, false, kNormalSpeed, 11},
      {0, true, kNormalSpeed, 12},
      {1, false, kFastSpeed, 10},
      {4, false, kSlowSpeed, 10},
      {16, false, kNormalSpeed, 7},
      {19, false, kNormalSpeed, 6},
      {20, false, kNormalSpeed, 6},
      {20, true, kNormalSpeed, 7},
      {48, false, kNormalSpeed, 6},
      {48, true, kNormalSpeed, 7},
      {0, false, kNormalSpeed + kTimeStoppedOffset, 0},
      {48, true, kTimeStoppedOffset, 0},
  };
  for (const Case& c : cases) {
    PlayerBlock player{};
    // Kinds fill from 47 downward with values 1 to collected, so any non-zero byte counts as
    // collected, not only 1.
    for (int kind = 0; kind < c.collected; ++kind) {
      player.bugCollected[static_cast<std::size_t>(47 - kind)] =
          static_cast<std::uint8_t>(kind + 1);
    }
    player.magicPlantRestored[kMagicTreeOfFragrance] = c.fragrance ? 1 : 0;
    // Restoring another magic plant alongside shows that only the fragrance tree raises the
    // chance.
    player.magicPlantRestored[kRoseOfJoy] = 1;  // the other magic plants do not count
    player.gameSpeed = c.gameSpeed;
    EXPECT_EQ(collectedBugCount(player), c.collected);
    EXPECT_EQ(bugSpawnChance(player), c.chance) << c.collected << ' ' << c.fragrance;
  }
}

}  // namespace
}  // namespace greenmoot
