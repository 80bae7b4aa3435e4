/*
 * Holds the fixed shop catalogue and maps between catalogue numbers and indices of the saved
 * catalogue entries. Entries 0..14 are tool upgrades (five kinds in three tiers), 15..23 chemicals
 * and 24..38 nursery items; each group has its own range of catalogue numbers, and
 * catalogueEntryOf returns -1 for a number in none of them. initCatalogue writes the starting
 * values into a player record, and the item accessors then read that record through catalogueItem,
 * falling back to a neutral value for unknown numbers. Chemical picture frames and short-name ids
 * are derived from the number itself.
 */
#include "shop/ItemCatalogue.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace greenmoot {
namespace {

constexpr int kToolEntries = 15;
constexpr int kChemicalEntries = 9;
constexpr int kNurseryEntries = 15;
constexpr int kFirstChemicalEntry = kToolEntries;
constexpr int kFirstNurseryEntry = kToolEntries + kChemicalEntries;
constexpr int kDefaultMessageY = 180;
constexpr int kChemicalShortNames = 391;  // + catalogue number: 418 "Plant Food" .. 426

// What an entry gets before its own values: the group's catalogue number and texts.
struct GroupDefaults {
  int groupBase;
  int descriptionId;
  int nameId;
};
constexpr GroupDefaults kToolDefaults{kFirstToolNumber, 274, 275};
constexpr GroupDefaults kChemicalDefaults{kFirstChemicalNumber, 364, 364};
constexpr GroupDefaults kNurseryDefaults{kFirstNurseryNumber, 362, 363};

// One row of kEntries; owned is a bool here and is written into the record as the byte 1 or 0.
struct EntryValues {
  std::int32_t price;
  bool owned;
  std::int32_t nameId;
  std::int32_t descriptionId;
  std::int32_t doses;
  std::int32_t messageY;  // purchase dialog's status line, clear of the description
};

// In entry order. Names and descriptions are string-table ids.
constexpr std::array<EntryValues, kCatalogueEntries> kEntries{{
    // Tool upgrades, tier 0: soil, water, shears, net, seed box.
    {0, true, 275, 274, 0, 205},
    {0, true, 287, 286, 0, 165},
    {0, true, 293, 292, 0, 205},
    {0, true, 299, 298, 0, 185},
    {0, true, 305, 304, 0, 135},
    // Tier 1.
    {850, false, 277, 276, 0, 185},
    {650, false, 289, 288, 0, 185},
    {500, false, 295, 294, 0, 205},
    {1000, false, 301, 300, 0, 185},
    {700, false, 307, 306, 0, 165},
    // Tier 2.
    {3000, false, 279, 278, 0, 205},
    {2700, false, 291, 290, 0, 185},
    {1200, false, 297, 296, 0, 205},
    {4500, false, 303, 302, 0, 165},
    {700, false, 309, 308, 0, 165},
    // Chemicals, row by row as the shop shows them.
    {75, false, 340, 341, 15, 180},   // Plant Food
    {125, false, 342, 343, 3, 180},   // Vitamins
    {65, false, 344, 345, 5, 180},    // Insect Poison
    {175, false, 346, 347, 25, 180},  // Bio-organic Plant Food
    {150, false, 348, 349, 1, 180},   // Plant Rescue Formula
    {150, false, 350, 351, 1, 205},   // Fertilizer Bomb
    {250, false, 352, 353, 5, 190},   // Insta-Grow Formula
    {1000, false, 354, 355, 3, 205},  // Mutation Liquid
    {1500, false, 356, 357, 2, 200},  // Insta-Grow Vaporbomb
    // Nursery items, row by row.
    {50, false, 310, 311, 0, 180},    // Stone Turtle
    {150, false, 312, 313, 0, 180},   // Sundial
    {75, false, 314, 315, 0, 175},    // Weather Vane
    {125, false, 316, 317, 0, 185},   // Charming Lantern
    {100, false, 318, 319, 0, 180},   // Owl Statuette
    {300, false, 320, 321, 0, 180},   // Country Wheelbarrow
    {60, false, 322, 323, 0, 185},    // Bird House
    {325, false, 324, 325, 0, 185},   // Cherub Statuette
    {550, false, 326, 327, 0, 180},   // Bench
    {4500, false, 328, 329, 0, 220},  // Fountain
    {675, false, 330, 331, 0, 165},   // Sign
    {1800, false, 332, 333, 0, 205},  // Fence
    {1000, false, 334, 335, 0, 180},  // Gate
    {750, false, 336, 337, 0, 175},   // Cash Register
    {2500, false, 338, 339, 0, 205},  // Refurbishment
}};

// Picks the group by entry index alone: entries below 15 are tools, 15..23 chemicals, and every
// larger index nursery items.
const GroupDefaults& defaultsOf(int entry) {
  if (entry < kFirstChemicalEntry) {
    return kToolDefaults;
  }
  return entry < kFirstNurseryEntry ? kChemicalDefaults : kNurseryDefaults;
}

}  // namespace

// A number can pass this and still have no catalogue entry; catalogueEntryOf covers only tools,
// chemicals and nursery items.
bool isSeedOfferNumber(int catalogueNumber) {
  return catalogueNumber >= 0 && catalogueNumber < kSeedOfferCount;
}

bool isToolUpgradeNumber(int catalogueNumber) {
  return catalogueNumber >= kFirstToolNumber && catalogueNumber < kFirstToolNumber + kToolEntries;
}

bool isChemicalNumber(int catalogueNumber) {
  return catalogueNumber >= kFirstChemicalNumber &&
         catalogueNumber < kFirstChemicalNumber + kChemicalEntries;
}

bool isNurseryItemNumber(int catalogueNumber) {
  return catalogueNumber >= kFirstNurseryNumber &&
         catalogueNumber < kFirstNurseryNumber + kNurseryEntries;
}

// Subtracts the group's first number and adds the group's first entry: with chemicals numbered
// from 27, number 29 gives 15 + 29 - 27 = 17, Insect Poison.
int catalogueEntryOf(int catalogueNumber) {
  if (isToolUpgradeNumber(catalogueNumber)) {
    return catalogueNumber - kFirstToolNumber;
  }
  if (isChemicalNumber(catalogueNumber)) {
    return kFirstChemicalEntry + catalogueNumber - kFirstChemicalNumber;
  }
  if (isNurseryItemNumber(catalogueNumber)) {
    return kFirstNurseryEntry + catalogueNumber - kFirstNurseryNumber;
  }
  return -1;
}

// The inverse of catalogueEntryOf for entries 0..kCatalogueEntries - 1: entry 17 gives the first
// chemical number + 2.
int catalogueNumberOf(int entry) {
  if (entry < 0 || entry >= kCatalogueEntries) {
    return -1;
  }
  if (entry < kFirstChemicalEntry) {
    return kFirstToolNumber + entry;
  }
  if (entry < kFirstNurseryEntry) {
    return kFirstChemicalNumber + entry - kFirstChemicalEntry;
  }
  return kFirstNurseryNumber + entry - kFirstNurseryEntry;
}

// Tier-major, like the saved entries: tier 1 shears gives the first tool number + 5 + 2, matching
// catalogue entry 7.
int toolUpgradeNumber(int tier, ToolKind kind) {
  return kFirstToolNumber + 5 * tier + static_cast<int>(kind);
}

void initCatalogue(PlayerBlock& player) {
  for (int entry = 0; entry < kCatalogueEntries; ++entry) {
    ShopItem& item = player.catalogue[static_cast<std::size_t>(entry)];
    const GroupDefaults& group = defaultsOf(entry);
    // Group defaults are written first and the row's values then replace them; groupBase and the
    // cleared unused bytes come only from the defaults.
    item.price = 50;
    item.owned = 0;
    item.unused = {};
    item.groupBase = group.groupBase;
    item.descriptionId = group.descriptionId;
    item.nameId = group.nameId;
    item.doses = 0;
    item.messageY = kDefaultMessageY;

    const EntryValues& values = kEntries[static_cast<std::size_t>(entry)];
    item.price = values.price;
    // Only the five tier-0 tools start owned, at price 0.
    item.owned = values.owned ? 1 : 0;
    item.descriptionId = values.descriptionId;
    item.nameId = values.nameId;
    item.doses = values.doses;
    item.messageY = values.messageY;
  }
}

ShopItem* catalogueItem(PlayerBlock& player, int catalogueNumber) {
  const int entry = catalogueEntryOf(catalogueNumber);
  return entry < 0 ? nullptr : &player.catalogue[static_cast<std::size_t>(entry)];
}

const ShopItem* catalogueItem(const PlayerBlock& player, int catalogueNumber) {
  const int entry = catalogueEntryOf(catalogueNumber);
  return entry < 0 ? nullptr : &player.catalogue[static_cast<std::size_t>(entry)];
}

int itemPrice(const PlayerBlock& player, int catalogueNumber) {
  const ShopItem* item = catalogueItem(player, catalogueNumber);
  // A negative saved price reads as 0, and an unknown number also gives 0.
  return item == nullptr ? 0 : std::max(item->price, 0);
}

bool itemOwned(const PlayerBlock& player, int catalogueNumber) {
  const ShopItem* item = catalogueItem(player, catalogueNumber);
  return item != nullptr && item->owned != 0;
}

int itemNameId(const PlayerBlock& player, int catalogueNumber) {
  const ShopItem* item = catalogueItem(player, catalogueNumber);
  return item == nullptr ? 0 : item->nameId;
}

int itemDescriptionId(const PlayerBlock& player, int catalogueNumber) {
  const ShopItem* item = catalogueItem(player, catalogueNumber);
  return item == nullptr ? 0 : item->descriptionId;
}

int itemDoses(const PlayerBlock& player, int catalogueNumber) {
  const ShopItem* item = catalogueItem(player, catalogueNumber);
  return item == nullptr ? 0 : std::max(item->doses, 0);
}

int itemMessageY(const PlayerBlock& player, int catalogueNumber) {
  const ShopItem* item = catalogueItem(player, catalogueNumber);
  // Unlike price and doses, the saved line is returned as stored; only unknown numbers fall back
  // to 180.
  return item == nullptr ? kDefaultMessageY : item->messageY;
}

bool markOwned(PlayerBlock& player, int catalogueNumber) {
  // Chemicals and unknown numbers are refused; both checks passing means catalogueItem finds an
  // entry, so the pointer below is never null.
  if (!isToolUpgradeNumber(catalogueNumber) && !isNurseryItemNumber(catalogueNumber)) {
    return false;
  }
  catalogueItem(player, catalogueNumber)->owned = 1;
  return true;
}

int chemicalFrame(int catalogueNumber) {
  // Two frames per chemical on the sheet, so the n-th chemical counted from 0 gets frame 2n: the
  // third gets 4.
  return isChemicalNumber(catalogueNumber) ? 2 * (catalogueNumber - kFirstChemicalNumber) : -1;
}

int chemicalShortNameId(int catalogueNumber) {
  // Adds the whole catalogue number, not its offset in the group; 0 for anything that is not a
  // chemical.
  return isChemicalNumber(catalogueNumber) ? kChemicalShortNames + catalogueNumber : 0;
}

}  // namespace greenmoot
