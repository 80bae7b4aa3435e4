/*
 * Holds the fixed tables behind bug kinds and the rules built on them: names, the kinds that come
 * by chance, and the plant genes that draw a kind. Group and rarity are derived from the kind
 * number and index the chance table. Plant attraction pairs a per-gene age limit with a
 * first-match table lookup. The spawn chance and the duplicate price come from the player's
 * collection and the rarity.
 */
#include "bugs/BugKinds.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "plants/MagicPlants.h"
#include "records/GameSpeed.h"
#include "records/PlantRecord.h"
#include "records/PlayerBlock.h"

namespace greenmoot {
namespace {

// Four to a line: twelve lines, three per group.
// clang-format off
constexpr std::array<std::string_view, kBugKindCount> kNames{
    "Blue Butterfly", "Mission Blue Butterfly", "Fern Butterfly", "Black Moth",
    "Pale Moth", "Lapis Butterfly", "Lemon Moth", "Amber Butterfly",
    "Plum Butterfly", "Cherry Butterfly", "Jet Moth", "Golden Butterfly",
    "Green Beetle", "Brown Bug", "Ladybug", "Shiny Blue Beetle",
    "Hiding Beetle", "Zebra Beetle", "Cockroach", "Mystic Scarab",
    "Ebony Scarab", "Fire Scarab", "Shiny Flower Beetle", "Golden Beetle",
    "Blue Dragonfly", "Pink Dragonfly", "Tiger Dragonfly", "Emerald Dragonfly",
    "Dart Dragonfly", "Fragile Dragonfly", "Ghost Dragonfly", "Glassy Dragonfly",
    "Fire Dragonfly", "Black Dragonfly", "Earth Dragonfly", "Golden Dragonfly",
    "Cactus Spider", "Yellow Spider", "Brown Spider", "Spotted Spider",
    "Pearly Spider", "Limelike Spider", "Bamboo Spider", "Cricket Spider",
    "Bumpy Spider", "Jade Spider", "Tahitian Spider", "Golden Spider",
};
// clang-format on

// By group, then rarity: the kinds that come by chance.
constexpr std::array<std::array<std::array<int, 3>, 3>, 4> kRandomKinds{{
    {{{0, 1, 3}, {4, 5, 6}, {8, 9, -1}}},
    {{{12, 13, 14}, {16, 17, 18}, {20, 21, -1}}},
    {{{24, 25, 27}, {28, 29, 30}, {32, 34, -1}}},
    {{{37, 38, 39}, {40, 41, 43}, {44, 45, -1}}},
}};

struct Attraction {
  int plantKind;
  int bugKind;
};

constexpr std::array<Attraction, 8> kFoliageAttractions{
    {{4, 22}, {7, 2}, {8, 23}, {12, 42}, {15, 36}, {17, 15}, {22, 31}, {23, 47}}};
constexpr std::array<Attraction, 8> kFlowerAttractions{
    {{4, 10}, {6, 19}, {9, 26}, {10, 11}, {11, 33}, {12, 35}, {14, 7}, {20, 46}}};
// These lists decide whether a pot is looked at. Foliage 14 qualifies a pot yet draws no bug by
// foliage, so such a pot depends on its flower rule.
constexpr std::array<int, 8> kQualifyingFoliage{17, 15, 8, 12, 14, 18, 22, 7};
constexpr std::array<int, 8> kQualifyingFlowers{9, 11, 6, 18, 19, 20, 23, 12};

// The first row with that gene wins; a gene with no row gives -1.
int lookUp(std::span<const Attraction> table, int plantKind) {
  const auto found = std::ranges::find(table, plantKind, &Attraction::plantKind);
  return found == table.end() ? -1 : found->bugKind;
}

bool contains(std::span<const int> list, int value) {
  return std::ranges::find(list, value) != list.end();
}

// Saved ages are floats: NaN and the like simply never qualify.
bool foliageOldEnough(const PlantRecord& pot) { return pot.age >= kFoliageAttractionAge; }
bool flowerOldEnough(const PlantRecord& pot) { return pot.age >= kFlowerAttractionAge; }

// A gene too young gives -1, just as a gene missing from the table does.
int foliageRule(const PlantRecord& pot) {
  return foliageOldEnough(pot) ? foliageAttraction(pot.foliageKind) : -1;
}
int flowerRule(const PlantRecord& pot) {
  return flowerOldEnough(pot) ? flowerAttraction(pot.flowerKind) : -1;
}

}  // namespace

std::string_view bugName(int kind) {
  return isBugKind(kind) ? kNames[static_cast<std::size_t>(kind)] : std::string_view{};
}

bool restsWithFoldedWings(int kind) { return kind == 3 || kind == 4 || kind == 10; }

bool fliesOffWhenScared(int kind) { return kind == 14 || kind == 18 || kind == 19 || kind == 23; }

bool hidesWhenScared(int kind) { return kind == 16; }

int duplicatePrice(BugRarity rarity) {
  switch (rarity) {
    case BugRarity::kCommon: return 5;
    case BugRarity::kUncommon: return 20;
    case BugRarity::kRare: return 40;
  }
  // Values outside the three rarities give 0.
  return 0;
}

int duplicateMessage(BugRarity rarity) {
  switch (rarity) {
    case BugRarity::kCommon: return 139;    // "You already have this common bug..."
    case BugRarity::kUncommon: return 140;  // "...uncommon bug. It sold for $20."
    case BugRarity::kRare: return 141;      // "...rare bug. It sold for $40."
  }
  return 0;
}

std::span<const int> randomBugKinds(BugGroup group, BugRarity rarity) {
  // Rare rows end in a -1 filler, and the span of two leaves it out; beetle and rare give 20 and
  // 21. Kinds absent from the table, such as kind 2, come only through plants, here foliage 7.
  const auto& row = kRandomKinds[static_cast<std::size_t>(group)][static_cast<std::size_t>(rarity)];
  const std::size_t count = rarity == BugRarity::kRare ? 2 : 3;
  return std::span<const int>(row.data(), count);
}

int foliageAttraction(int foliageKind) { return lookUp(kFoliageAttractions, foliageKind); }

int flowerAttraction(int flowerKind) { return lookUp(kFlowerAttractions, flowerKind); }

bool potAttractsBugs(const PlantRecord& pot) {
  return (foliageOldEnough(pot) && contains(kQualifyingFoliage, pot.foliageKind)) ||
         (flowerOldEnough(pot) && contains(kQualifyingFlowers, pot.flowerKind));
}

int plantAttraction(const PlantRecord& pot, bool flowerFirst) {
  // With foliage 4 and flower 6 at age 30, flowerFirst gives 19 and the other order gives 22. At
  // age 10 the flower is too young, so both orders give 22.
  const int first = flowerFirst ? flowerRule(pot) : foliageRule(pot);
  if (first >= 0) {
    return first;
  }
  return flowerFirst ? foliageRule(pot) : flowerRule(pot);
}

int collectedBugCount(const PlayerBlock& player) {
  return static_cast<int>(
      std::ranges::count_if(player.bugCollected, [](auto flag) { return flag != 0; }));
}

int bugSpawnChance(const PlayerBlock& player) {
  if (isTimeStopped(player.gameSpeed)) {
    return 0;
  }
  // The cap sets the floor at 6. 0 collected gives 20 / 4 + 6 = 11, 3 collected gives 17 / 4 + 6 =
  // 10, and 20 or more give 6.
  const int collected = std::min(collectedBugCount(player), 20);
  int chance = (20 - collected) / 4 + 6;
  if (player.magicPlantRestored[kMagicTreeOfFragrance] != 0) {
    ++chance;  // the magic plant that attracts rare insects
  }
  return chance;
}

}  // namespace greenmoot
