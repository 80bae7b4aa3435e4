/*
 * Checks the shop catalogue that initCatalogue writes into a PlayerBlock: 39 entries in
 * catalogue-number order, with tool upgrades 10..24, chemicals 27..35 and nursery items 37..51. It
 * also checks the free functions built on that table. These functions look entries up by catalogue
 * number and fall back to neutral values for numbers without an entry. They sort numbers into
 * groups, which include seed offers 0..8. They derive each tool kind's tier from the highest owned
 * upgrade, and they let only tools and nursery items be marked owned.
 */
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>

#include <gtest/gtest.h>

#include "records/ToolTiers.h"
#include "shop/ItemCatalogue.h"

namespace greenmoot {
namespace {

// A fresh block, filled with a pattern first so that every field must be written.
std::unique_ptr<PlayerBlock> newCatalogue() {
  // Filling the block with 0x5a before initialisation means that any field initCatalogue leaves
  // alone keeps 0x5a5a5a5a, which makes skipped writes visible.
  auto player = std::make_unique<PlayerBlock>();
  std::memset(static_cast<void*>(player.get()), 0x5a, sizeof(PlayerBlock));
  initCatalogue(*player);
  return player;
}

// One row per catalogue entry: the catalogue number, then the values that ShopItem and the
// accessor functions must hold for it.
struct Expected {
  int number;
  int price;
  bool owned;
  int groupBase;
  int descriptionId;
  int nameId;
  int doses;
  int messageY;
};

// The shop's catalogue, entry by entry.
constexpr Expected kCatalogue[kCatalogueEntries] = {
    {10, 0, true, 10, 274, 275, 0, 205},      // Common Soil
    {11, 0, true, 10, 286, 287, 0, 165},      // Tap Water
    {12, 0, true, 10, 292, 293, 0, 205},      // Dull Pruning Shears
    {13, 0, true, 10, 298, 299, 0, 185},      // Crude Butterfly Net
    {14, 0, true, 10, 304, 305, 0, 135},      // First Seed Box
    {15, 850, false, 10, 276, 277, 0, 185},   // Bio-organic Soil
    {16, 650, false, 10, 288, 289, 0, 185},   // Filtered Water
    {17, 500, false, 10, 294, 295, 0, 205},   // Sharp Pruning Shears
    {18, 1000, false, 10, 300, 301, 0, 185},  // Large Butterfly Net
    {19, 700, false, 10, 306, 307, 0, 165},   // Second Seed Box
    {20, 3000, false, 10, 278, 279, 0, 205},  // Soil from Vellora
    {21, 2700, false, 10, 290, 291, 0, 185},  // Water from Vellora
    {22, 1200, false, 10, 296, 297, 0, 205},  // Golden Pruning Shears
    {23, 4500, false, 10, 302, 303, 0, 165},  // Golden Butterfly Net
    {24, 700, false, 10, 308, 309, 0, 165},   // Third Seed Box
    {27, 75, false, 27, 341, 340, 15, 180},   // Plant Food
    {28, 125, false, 27, 343, 342, 3, 180},   // Vitamins
    {29, 65, false, 27, 345, 344, 5, 180},    // Insect Poison
    {30, 175, false, 27, 347, 346, 25, 180},  // Bio-organic Plant Food
    {31, 150, false, 27, 349, 348, 1, 180},   // Plant Rescue Formula
    {32, 150, false, 27, 351, 350, 1, 205},   // Fertilizer Bomb
    {33, 250, false, 27, 353, 352, 5, 190},   // Insta-Grow Formula
    {34, 1000, false, 27, 355, 354, 3, 205},  // Mutation Liquid
    {35, 1500, false, 27, 357, 356, 2, 200},  // Insta-Grow Vaporbomb
    {37, 50, false, 37, 311, 310, 0, 180},    // Stone Turtle
    {38, 150, false, 37, 313, 312, 0, 180},   // Sundial
    {39, 75, false, 37, 315, 314, 0, 175},    // Weather Vane
    {40, 125, false, 37, 317, 316, 0, 185},   // Charming Lantern
    {41, 100, false, 37, 319, 318, 0, 180},   // Owl Statuette
    {42, 300, false, 37, 321, 320, 0, 180},   // Country Wheelbarrow
    {43, 60, false, 37, 323, 322, 0, 185},    // Bird House
    {44, 325, false, 37, 325, 324, 0, 185},   // Cherub Statuette
    {45, 550, false, 37, 327, 326, 0, 180},   // Bench
    {46, 4500, false, 37, 329, 328, 0, 220},  // Fountain
    {47, 675, false, 37, 331, 330, 0, 165},   // Sign
    {48, 1800, false, 37, 333, 332, 0, 205},  // Fence
    {49, 1000, false, 37, 335, 334, 0, 180},  // Gate
    {50, 750, false, 37, 337, 336, 0, 175},   // Cash Register
    {51, 2500, false, 37, 339, 338, 0, 205},  // Refurbishment
};

TEST(ItemCatalogue, NewGameFillsEveryEntry) {
  const auto player = newCatalogue();
  for (int entry = 0; entry < kCatalogueEntries; ++entry) {
    const Expected& want = kCatalogue[entry];
    const ShopItem& item = player->catalogue[static_cast<std::size_t>(entry)];
    SCOPED_TRACE(testing::Message() << "entry " << entry << ", number " << want.number);
    EXPECT_EQ(catalogueNumberOf(entry), want.number);
    EXPECT_EQ(catalogueEntryOf(want.number), entry);
    EXPECT_EQ(item.price, want.price);
    EXPECT_EQ(item.owned, want.owned ? 1 : 0);
    EXPECT_EQ(item.groupBase, want.groupBase);
    EXPECT_EQ(item.descriptionId, want.descriptionId);
    EXPECT_EQ(item.nameId, want.nameId);
    EXPECT_EQ(item.doses, want.doses);
    EXPECT_EQ(item.messageY, want.messageY);
    EXPECT_EQ(item.unused, (std::array<std::uint8_t, 3>{}));  // the owned byte's padding
    EXPECT_EQ(item.reserved, 0x5a5a5a5a);                     // never written

    EXPECT_EQ(itemPrice(*player, want.number), want.price);
    EXPECT_EQ(itemOwned(*player, want.number), want.owned);
    EXPECT_EQ(itemNameId(*player, want.number), want.nameId);
    EXPECT_EQ(itemDescriptionId(*player, want.number), want.descriptionId);
    EXPECT_EQ(itemDoses(*player, want.number), want.doses);
    EXPECT_EQ(itemMessageY(*player, want.number), want.messageY);
  }
}

// Numbers 0 and 8 are seed offers, but they have no catalogue entry, so like the numbers in the
// gaps they read as price 0, not owned, text ids 0, doses 0 and message height 180. markOwned does
// nothing for them. Entry indices -1 and 39 fall just outside the 39 entries.
TEST(ItemCatalogue, NumbersWithoutAnEntryReadAsNothingToSell) {
  const auto player = newCatalogue();
  for (const int number : {-1, 0, 8, 9, 25, 26, 36, 52, 1000}) {
    SCOPED_TRACE(number);
    EXPECT_EQ(catalogueEntryOf(number), -1);
    EXPECT_EQ(catalogueItem(*player, number), nullptr);
    EXPECT_EQ(itemPrice(*player, number), 0);
    EXPECT_FALSE(itemOwned(*player, number));
    EXPECT_EQ(itemNameId(*player, number), 0);
    EXPECT_EQ(itemDescriptionId(*player, number), 0);
    EXPECT_EQ(itemDoses(*player, number), 0);
    EXPECT_EQ(itemMessageY(*player, number), 180);
    EXPECT_FALSE(markOwned(*player, number));
    EXPECT_EQ(chemicalFrame(number), -1);
    EXPECT_EQ(chemicalShortNameId(number), 0);
  }
  for (const int entry : {-1, 39}) {
    EXPECT_EQ(catalogueNumberOf(entry), -1);
  }
}

// The cases sit on each boundary: 8 and 9 end the seed offers, 24 and 25 end the tools, 26 and 36
// lie on either side of the chemicals, and 52 comes after the nursery items.
TEST(ItemCatalogue, NumberGroups) {
  struct Case {
    int number;
    bool seed, tool, chemical, nursery;
  };
  const Case cases[] = {
      {0, true, false, false, false},   {8, true, false, false, false},
      {9, false, false, false, false},  {10, false, true, false, false},
      {24, false, true, false, false},  {25, false, false, false, false},
      {26, false, false, false, false}, {27, false, false, true, false},
      {35, false, false, true, false},  {36, false, false, false, false},
      {37, false, false, false, true},  {51, false, false, false, true},
      {52, false, false, false, false}, {-1, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    EXPECT_EQ(isSeedOfferNumber(c.number), c.seed);
    EXPECT_EQ(isToolUpgradeNumber(c.number), c.tool);
    EXPECT_EQ(isChemicalNumber(c.number), c.chemical);
    EXPECT_EQ(isNurseryItemNumber(c.number), c.nursery);
  }
  // The values fit 10 + 5 × tier + the kind's column, with Soil as column 0, Net as 3 and SeedBox
  // as 4; for example, tier 1 Net is 10 + 5 + 3 = 18.
  EXPECT_EQ(toolUpgradeNumber(0, ToolKind::Soil), 10);
  EXPECT_EQ(toolUpgradeNumber(1, ToolKind::Net), 18);
  EXPECT_EQ(toolUpgradeNumber(2, ToolKind::SeedBox), 24);
}

// The frame steps by two for each number, so 33 gives 2 × 6 = 12; the short name id is 391 +
// number, so 27 gives 418 and 35 gives 426.
TEST(ItemCatalogue, ChemicalPicturesAndShortNamesFollowTheNumber) {
  for (int number = 27; number <= 35; ++number) {
    EXPECT_EQ(chemicalFrame(number), 2 * (number - 27)) << number;
    EXPECT_EQ(chemicalShortNameId(number), 391 + number) << number;
  }
  EXPECT_EQ(chemicalShortNameId(27), 418);
  EXPECT_EQ(chemicalShortNameId(35), 426);
}

// Only the first five entries, the tier-0 tools, start owned, and they cost nothing; since tier 0
// is owned, every kind's tier reads 0.
TEST(ItemCatalogue, ANewGameOwnsOnlyTheBasicToolsAndAllTiersAreZero) {
  const auto player = newCatalogue();
  for (int entry = 0; entry < kCatalogueEntries; ++entry) {
    const ShopItem& item = player->catalogue[static_cast<std::size_t>(entry)];
    EXPECT_EQ(item.owned != 0, entry < 5) << entry;
    if (entry < 5) {
      EXPECT_EQ(item.price, 0) << entry;
    }
  }
  EXPECT_EQ(soilTier(*player), 0);
  EXPECT_EQ(waterTier(*player), 0);
  EXPECT_EQ(shearsTier(*player), 0);
  EXPECT_EQ(netTier(*player), 0);
  EXPECT_EQ(seedBoxTier(*player), 0);
}

// A higher tier counts even when the ones below it were never bought (a saved game may say so).
TEST(ItemCatalogue, TiersFollowTheHighestOwnedUpgrade) {
  // Tier 0 is the floor: owning nothing reads as 0, the same as owning tier 0 alone.
  struct Case {
    std::array<bool, 3> owned;  // tiers 0, 1, 2 of the net
    int tier;
  };
  const Case cases[] = {
      {{false, false, false}, 0}, {{true, false, false}, 0}, {{true, true, false}, 1},
      {{false, true, false}, 1},  {{false, false, true}, 2}, {{true, true, true}, 2},
  };
  for (const Case& c : cases) {
    const auto player = newCatalogue();
    for (int tier = 0; tier < 3; ++tier) {
      // Entry 5 × tier + 3 is the net of that tier (numbers 13, 18 and 23), so only the net's
      // ownership changes.
      player->catalogue[static_cast<std::size_t>(5 * tier + 3)].owned = c.owned[tier] ? 1 : 0;
    }
    EXPECT_EQ(netTier(*player), c.tier);
    EXPECT_EQ(soilTier(*player), 0);  // other kinds are not affected
    EXPECT_EQ(seedBoxTier(*player), 0);
  }
}

// Marking 20, the tier-2 soil, lifts soilTier straight to 2 even though tier 1 was never bought; a
// chemical such as 30 cannot be owned, so markOwned refuses it.
TEST(ItemCatalogue, OnlyToolsAndNurseryItemsBecomeOwned) {
  const auto player = newCatalogue();
  EXPECT_TRUE(markOwned(*player, 20));
  EXPECT_EQ(soilTier(*player), 2);
  EXPECT_TRUE(markOwned(*player, 46));
  EXPECT_TRUE(itemOwned(*player, 46));
  EXPECT_FALSE(markOwned(*player, 30));
  EXPECT_FALSE(itemOwned(*player, 30));
}

// The stored fields keep the damaged values, -500 and -3, but the accessors clamp them to 0.
TEST(ItemCatalogue, DamagedPricesAndDosesNeverReadBelowZero) {
  const auto player = newCatalogue();
  catalogueItem(*player, 15)->price = -500;
  catalogueItem(*player, 27)->doses = -3;
  EXPECT_EQ(itemPrice(*player, 15), 0);
  EXPECT_EQ(itemDoses(*player, 27), 0);
}

}  // namespace
}  // namespace greenmoot
