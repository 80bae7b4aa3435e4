/*
 * Derives each species' dollar worth from a per-foliage base plus a per-flower addition, with
 * fixed exceptions. It also keeps the player's per-species worth, asking price and discovery flag.
 * resetSpeciesPrices reads speciesBaseValue, so resetSpeciesValues must run before it in a new
 * game. Prices are drawn from the shared random sequence.
 */
#include "plants/SpeciesTables.h"

#include <array>
#include <cstddef>
#include <tuple>

#include "plants/MagicPlants.h"
#include "plants/Species.h"
#include "records/PlayerBlock.h"
#include "state/Random.h"

namespace greenmoot {
namespace {

// Worth is kRowBase[foliage] + kColumnAdd[flower]. Foliage 1 with flower 1 gives 4 + 3 = 7, and
// foliage 2 with flower 3 gives 28 + 8 = 36. Entry 0 is unused.
constexpr std::array<std::int32_t, kKindCount + 1> kRowBase{
    0, 4, 28, 16, 36, 5, 36, 20, 28, 5, 30, 18, 34, 6, 32, 22, 42, 6, 68, 48, 70, 60, 64, 66};
constexpr std::array<std::int32_t, kKindCount + 1> kColumnAdd{
    0, 3, 13, 8, 39, 4, 20, 10, 21, 5, 28, 10, 13, 6, 34, 8, 10, 4, 40, 64, 30, 32, 36, 26};

// Species whose worth does not follow from their kinds: the magic plants and a few others.
struct WorthOverride {
  int foliageKind;
  int flowerKind;
  std::int32_t worth;
};
// Checked before the tables, and the first matching pair wins. (4, 4) gives 95 instead of 36 + 39
// = 75.
constexpr std::array<WorthOverride, 8> kWorthOverrides{{{7, 11, 46},
                                                        {3, 15, 79},
                                                        {14, 16, 110},
                                                        {4, 4, 95},
                                                        {7, 7, 75},
                                                        {2, 14, 130},
                                                        {11, 10, 250},
                                                        {13, 13, 44}}};

std::size_t at(int kind) { return static_cast<std::size_t>(kind); }

// The bounds come from the discovery array's own size, so any pair outside it is ignored by
// markDiscovered and reads as undiscovered.
bool inDiscoveryTable(int foliageKind, int flowerKind) {
  constexpr int kSize =
      static_cast<int>(std::tuple_size_v<decltype(PlayerBlock::speciesDiscovered)>);
  return foliageKind >= 0 && foliageKind < kSize && flowerKind >= 0 && flowerKind < kSize;
}

}  // namespace

// Gives 0 when either kind is outside 1..23.
std::int32_t speciesWorth(int foliageKind, int flowerKind) {
  if (!isKind(foliageKind) || !isKind(flowerKind)) {
    return 0;
  }
  for (const WorthOverride& entry : kWorthOverrides) {
    if (entry.foliageKind == foliageKind && entry.flowerKind == flowerKind) {
      return entry.worth;
    }
  }
  return kRowBase[at(foliageKind)] + kColumnAdd[at(flowerKind)];
}

void resetSpeciesValues(PlayerBlock& player) {
  for (int foliage = 1; foliage <= kKindCount; ++foliage) {
    for (int flower = 1; flower <= kKindCount; ++flower) {
      player.speciesBaseValue[at(foliage)][at(flower)] = speciesWorth(foliage, flower);
    }
  }
}

void resetSpeciesPrices(PlayerBlock& player) {
  const bool knowsWorth = player.magicPlantRestored[kFlowerOfKnowledge] != 0;
  for (int foliage = 1; foliage <= kKindCount; ++foliage) {
    for (int flower = 1; flower <= kKindCount; ++flower) {
      const std::int32_t worth = player.speciesBaseValue[at(foliage)][at(flower)];
      // Both numbers are drawn for every species, so the sequence does not depend on the flag.
      const std::int32_t spread = randomBelow(worth / 2);
      const int roll = randomBelow(100);
      std::int32_t& price = player.speciesPrice[at(foliage)][at(flower)];
      if (knowsWorth) {
        // Integer arithmetic: a worth of 40 gives 40 + 30 = 70, and a worth of 7 gives 7 + 3 = 10.
        price = worth + 3 * (worth / 4);
      } else {
        // A roll above 50 raises the price by the spread; any other roll lowers it by the same
        // amount.
        price = roll > 50 ? worth + spread : worth - spread;
      }
    }
  }
}

void markDiscovered(PlayerBlock& player, int foliageKind, int flowerKind) {
  if (inDiscoveryTable(foliageKind, flowerKind)) {
    player.speciesDiscovered[at(foliageKind)][at(flowerKind)] = 1;
  }
}

bool isDiscovered(const PlayerBlock& player, int foliageKind, int flowerKind) {
  return inDiscoveryTable(foliageKind, flowerKind) &&
         player.speciesDiscovered[at(foliageKind)][at(flowerKind)] != 0;
}

}  // namespace greenmoot
