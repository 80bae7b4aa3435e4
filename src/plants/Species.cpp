/*
 * Maps foliage and flower kinds 1..23 to the two words of a species name, a rarity class, a seed
 * picture frame and a seed's trash value. It also fills the game state's fixed-size table of
 * NUL-terminated names by joining every flower prefix with every foliage name. speciesName only
 * reads back whatever that table holds, so it gives the full names only after buildSpeciesNames
 * has filled it.
 */
#include "plants/Species.h"

#include <algorithm>
#include <type_traits>

#include "state/GameState.h"

namespace greenmoot {
namespace {

// Lets buildSpeciesNames and speciesName work directly on GameState::speciesNames.
static_assert(std::is_same_v<SpeciesNameTable, decltype(GameState::speciesNames)>,
              "the game state keeps the names in this table");

// Entry 0 is empty so a kind indexes the array directly.
constexpr std::array<std::string_view, kKindCount + 1> kFoliageNames{
    "",          "Reptans",   "Scandens", "Grass",       "Orchid",      "Astera",
    "Gladiatus", "Fern",      "Ananas",   "Maranta",     "Fanleaf",     "Lemonbush",
    "Bamboo",    "Maple",     "Rare Oak", "Pipe Cactus", "Pear Cactus", "Ball Cactus",
    "Glaber",    "Tigerfern", "Pitcher",  "Weeper",      "Multiflora",  "Ridgeball"};

// Kind 17 really carries two blanks; names built from it show them.
constexpr std::array<std::string_view, kKindCount + 1> kFlowerPrefixes{
    "",           "Spotted ",   "Painted ",  "Daisy ",    "Nox ",      "Bluestar ",
    "Mystic ",    "Rosaceae ",  "Viola ",    "Jalapa ",   "Fabled ",   "Fragrant ",
    "Blazing ",   "Fourpetal ", "Aureus ",   "Venomous ", "Mela ",     "Citrus  ",
    "Arthurium ", "Venus ",     "Tahitian ", "Lilia ",    "Baccatus ", "Tilia "};

bool isEndangeredKind(int kind) { return kind == 3 || kind == 7 || kind == 11 || kind == 15; }

}  // namespace

bool isKind(int kind) { return kind >= 1 && kind <= kKindCount; }

std::string_view foliageName(int foliageKind) {
  return isKind(foliageKind) ? kFoliageNames[static_cast<std::size_t>(foliageKind)]
                             : std::string_view();
}

std::string_view flowerPrefix(int flowerKind) {
  return isKind(flowerKind) ? kFlowerPrefixes[static_cast<std::size_t>(flowerKind)]
                            : std::string_view();
}

// One kind is classed by the same rules with both kinds equal.
KindClass kindClass(int kind) { return hardinessGroup(kind, kind); }

// The checks run from rarest to most common, so the first match wins. (18, 1) gives Exotic; (4, 5)
// gives Extinct because 4 is even; (5, 7) gives Endangered through 7; (5, 9) gives Common.
KindClass hardinessGroup(int foliageKind, int flowerKind) {
  if (foliageKind > 17 || flowerKind > 17) {
    return KindClass::Exotic;
  }
  if (foliageKind % 2 == 0 || flowerKind % 2 == 0) {
    return KindClass::Extinct;
  }
  if (isEndangeredKind(foliageKind) || isEndangeredKind(flowerKind)) {
    return KindClass::Endangered;
  }
  return KindClass::Common;
}

// Kinds 18 and above give 3, kinds 3, 7, 11 and 15 give 1, other odd kinds give 0 and even kinds
// give 2. For example, 7 gives 1, 9 gives 0 and 4 gives 2.
int seedColumn(int flowerKind) {
  if (flowerKind >= 18) {
    return 3;
  }
  if (isEndangeredKind(flowerKind)) {
    return 1;
  }
  return flowerKind % 2 != 0 ? 0 : 2;
}

int seedValue(int flowerKind) {
  constexpr std::array<int, 4> kValueOfColumn{1, 3, 5, 10};
  return kValueOfColumn[static_cast<std::size_t>(seedColumn(flowerKind))];
}

// Each foliage kind owns four consecutive frames. Foliage 2 with flower 7 gives 4 * 1 + 1 = 5.
int seedPicture(int foliageKind, int flowerKind) {
  return 4 * (foliageKind - 1) + seedColumn(flowerKind);
}

void buildSpeciesNames(SpeciesNameTable& names) {
  // Clears the whole table first, so the unused kinds 0, 24 and 25 read back as empty names.
  for (auto& row : names) {
    for (auto& name : row) {
      name.fill('\0');
    }
  }
  for (int foliage = 1; foliage <= kKindCount; ++foliage) {
    for (int flower = 1; flower <= kKindCount; ++flower) {
      const std::string text =
          std::string(flowerPrefix(flower)) + std::string(foliageName(foliage));
      auto& name = names[static_cast<std::size_t>(foliage)][static_cast<std::size_t>(flower)];
      // Copies at most 95 characters, so the last byte always stays NUL.
      std::copy_n(text.begin(), std::min(text.size(), kSpeciesNameSize - 1), name.begin());
    }
  }
}

std::string speciesName(const SpeciesNameTable& names, int foliageKind, int flowerKind) {
  const auto inTable = [](int kind) {
    return kind >= 0 && kind < static_cast<int>(kSpeciesTableSize);
  };
  if (!inTable(foliageKind) || !inTable(flowerKind)) {
    return {};
  }
  const auto& name =
      names[static_cast<std::size_t>(foliageKind)][static_cast<std::size_t>(flowerKind)];
  // Takes the characters up to the first NUL, or the whole array if it has none.
  return std::string(name.begin(), std::find(name.begin(), name.end(), '\0'));
}

}  // namespace greenmoot
