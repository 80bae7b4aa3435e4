/*
 * Tests the species tables in PlayerBlock, indexed [foliage][flower] for kinds 1 to 23: base
 * worth, prices drawn with std::rand, the Flower of Knowledge markup, and discovery marks.
 * freshPlayer fills the worth table, and pricing is checked by reseeding with kSeed and replaying
 * the draws in the same order. numberAfter tells how many draws a pricing pass used, by comparing
 * the next generator value.
 */
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>

#include <gtest/gtest.h>
#include <initializer_list>

#include "plants/MagicPlants.h"
#include "plants/SpeciesTables.h"
#include "records/PlayerBlock.h"

namespace greenmoot {
namespace {

constexpr unsigned kSeed = 4242;
// Pricing takes two draws per species, 23 × 23 species, so 1058 draws.
constexpr int kDrawsPerPricing = 2 * 23 * 23;

std::unique_ptr<PlayerBlock> freshPlayer() {
  auto player = std::make_unique<PlayerBlock>();
  resetSpeciesValues(*player);
  return player;
}

// The generator's next number after `draws` draws from kSeed.
int numberAfter(int draws) {
  std::srand(kSeed);
  for (int i = 0; i < draws; ++i) {
    std::rand();
  }
  return std::rand();
}

TEST(SpeciesTablesTest, WorthIsRowBasePlusColumnAddUnlessOverwritten) {
  struct Case {
    int foliage;
    int flower;
    int worth;
  };
  const Case cases[] = {
      {1, 1, 7},   {23, 23, 92}, {12, 17, 38},  {18, 19, 132}, {16, 4, 81},   {7, 10, 48},
      {20, 1, 73}, {1, 20, 34},  {7, 11, 46},   {3, 15, 79},   {14, 16, 110}, {4, 4, 95},
      {7, 7, 75},  {2, 14, 130}, {11, 10, 250}, {13, 13, 44},  {10, 11, 40},  {16, 14, 76},
  };
  auto player = freshPlayer();
  for (const Case& c : cases) {
    EXPECT_EQ(player->speciesBaseValue[c.foliage][c.flower], c.worth)
        << c.foliage << ", " << c.flower;
    EXPECT_EQ(speciesWorth(c.foliage, c.flower), c.worth);
  }
  // Rows and columns 0, 24 and 25 hold no species and must stay 0.
  for (int unused : {0, 24, 25}) {
    for (int kind = 0; kind < 26; ++kind) {
      EXPECT_EQ(player->speciesBaseValue[unused][kind], 0);
      EXPECT_EQ(player->speciesBaseValue[kind][unused], 0);
    }
  }
}

TEST(SpeciesTablesTest, PricesDrawSpreadThenDirectionPerSpeciesRowByRow) {
  auto player = freshPlayer();
  std::srand(kSeed);
  resetSpeciesPrices(*player);

  std::srand(kSeed);
  for (int flower : {1, 2, 3}) {
    const int worth = player->speciesBaseValue[1][flower];
    // The spread is drawn first and the direction second; a roll above 50 raises the price,
    // otherwise it is lowered.
    const int spread = std::rand() % (worth / 2);
    const int roll = std::rand() % 100;
    EXPECT_EQ(player->speciesPrice[1][flower], roll > 50 ? worth + spread : worth - spread)
        << "flower " << flower;
  }
  std::srand(kSeed);
  resetSpeciesPrices(*player);
  const int afterAll = std::rand();
  EXPECT_EQ(afterAll, numberAfter(kDrawsPerPricing));

  for (int foliage = 1; foliage <= 23; ++foliage) {
    for (int flower = 1; flower <= 23; ++flower) {
      const int worth = player->speciesBaseValue[foliage][flower];
      const int price = player->speciesPrice[foliage][flower];
      // With spread below worth / 2, a price stays within worth / 2 - 1 of worth; max keeps the
      // bound at 0 for tiny worths.
      EXPECT_LE(std::abs(price - worth), std::max(0, worth / 2 - 1)) << foliage << ", " << flower;
    }
  }
  EXPECT_EQ(player->speciesPrice[0][0], 0);
  EXPECT_EQ(player->speciesPrice[24][1], 0);
}

TEST(SpeciesTablesTest, CheapestSpeciesVariesByLessThanThree) {
  auto player = freshPlayer();
  for (unsigned seed = 1; seed <= 50; ++seed) {
    std::srand(seed);
    resetSpeciesPrices(*player);
    // Species (1, 1) has worth 7, so the spread is 7 % 3 range 0 to 2 and the price lies between 5
    // and 9.
    EXPECT_GE(player->speciesPrice[1][1], 5);
    EXPECT_LE(player->speciesPrice[1][1], 9);
  }
}

TEST(SpeciesTablesTest, FlowerOfKnowledgePricesAtThreeQuartersAboveWorth) {
  auto player = freshPlayer();
  player->magicPlantRestored[kFlowerOfKnowledge] = 1;
  std::srand(kSeed);
  resetSpeciesPrices(*player);
  const int next = std::rand();  // the draws are made all the same
  EXPECT_EQ(next, numberAfter(kDrawsPerPricing));

  struct Case {
    int foliage;
    int flower;
    int price;
  };
  const Case cases[] = {{4, 4, 164}, {1, 1, 10}, {11, 10, 436}, {13, 13, 77}, {23, 23, 161}};
  for (const Case& c : cases) {
    EXPECT_EQ(player->speciesPrice[c.foliage][c.flower], c.price) << c.foliage << ", " << c.flower;
  }
  for (int foliage = 1; foliage <= 23; ++foliage) {
    for (int flower = 1; flower <= 23; ++flower) {
      const int worth = player->speciesBaseValue[foliage][flower];
      // Integer division rounds the markup down. For example, worth 95 gives 95 + 3 × 23 = 164,
      // and worth 7 gives 7 + 3 × 1 = 10.
      EXPECT_EQ(player->speciesPrice[foliage][flower], worth + 3 * (worth / 4));
    }
  }
}

TEST(SpeciesTablesTest, DiscoveryMarksOneSpeciesAndIgnoresKindsOutsideTheTable) {
  auto player = std::make_unique<PlayerBlock>();
  markDiscovered(*player, 3, 5);
  // Marking a species twice still leaves a single mark of 1.
  markDiscovered(*player, 3, 5);
  EXPECT_TRUE(isDiscovered(*player, 3, 5));
  // Order matters: (3, 5) and (5, 3) are separate entries.
  EXPECT_FALSE(isDiscovered(*player, 5, 3));
  EXPECT_EQ(player->speciesDiscovered[3][5], 1);

  for (auto [foliage, flower] :
       std::initializer_list<std::pair<int, int>>{{24, 1}, {1, 24}, {-1, 3}, {3, -1}, {100, 100}}) {
    // Pairs outside 1 to 23 must be ignored, leaving only the one mark counted below.
    markDiscovered(*player, foliage, flower);
    EXPECT_FALSE(isDiscovered(*player, foliage, flower));
  }
  int marked = 0;
  for (const auto& row : player->speciesDiscovered) {
    for (std::uint8_t seen : row) {
      marked += seen;
    }
  }
  EXPECT_EQ(marked, 1);
  EXPECT_EQ(player->onlineRanks[0], 0);  // the table's neighbour is untouched
}

}  // namespace
}  // namespace greenmoot
