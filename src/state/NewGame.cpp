/*
 * Builds the chemical tray and seed stock that a new game starts with. The chemical helpers
 * overwrite tray slots directly, while the seed helpers first empty every place and then fill
 * storage places 9..12 and tray places 0..3 with kinds drawn through randomBelow in a fixed order.
 * finishStarterSeed runs last on each seed, after any kind is forced, so the picture matches the
 * final foliage kind.
 */
#include "state/NewGame.h"

#include <array>
#include <cstddef>

#include "records/PlayerBlock.h"
#include "state/Random.h"

namespace greenmoot {
namespace {

// Chemicals by their shop catalogue number.
constexpr int kPlantFood = 27;
constexpr int kInstaGrowFormula = 33;
constexpr int kInstaGrowVaporbomb = 35;

constexpr std::array<int, 4> kStarterStorage{9, 10, 11, 12};  // storage row 0, columns 0..3
constexpr int kStarterTraySeeds = 4;                          // tray places 0..3

// randomBelow(5) gives 0..4, so 4 * 2 + 1 = 9. Each call uses one draw, and every seed takes two
// of them, foliage first.
int commonKind() { return 4 * randomBelow(5) + 1; }  // 1, 5, 9, 13 or 17

// The Magic Tree of Fragrance (13/13) is never handed out; the seed picture follows the
// foliage kind (a common flower is column 0 of the seed sheet).
void finishStarterSeed(SeedRecord& seed) {
  // This check is the only way a seed made here avoids 13/13; moving the foliage to 17 turns 13/13
  // into 17/13.
  if (seed.foliageKind == 13 && seed.flowerKind == 13) {
    seed.foliageKind = 17;
  }
  // The picture follows the foliage kind alone, in steps of four: foliage 1 gives 0, 9 gives 32
  // and 17 gives 64.
  seed.picture = 4 * seed.foliageKind - 4;
}

// Gives kind 1 to one random tray seed and kind 17 to another, through `kindOf`.
template <typename KindOf>
void forceCommonPair(std::array<SeedRecord, kSeedPlaces>& seeds, KindOf kindOf) {
  const int first = randomBelow(kStarterTraySeeds);
  // The second place is drawn again until it differs from the first; otherwise the second write
  // would replace the 1 and the tray would hold only one of the two kinds.
  int second = randomBelow(kStarterTraySeeds);
  while (second == first) {
    second = randomBelow(kStarterTraySeeds);
  }
  kindOf(seeds[static_cast<std::size_t>(first)]) = 1;
  kindOf(seeds[static_cast<std::size_t>(second)]) = 17;
}

}  // namespace

void clearChemicalTray(PlayerBlock& player) { player.chemicalTray.fill(ChemicalSlot{}); }

void fillStarterChemicals(PlayerBlock& player) {
  player.chemicalTray[0] = ChemicalSlot{1, {}, kInstaGrowFormula, 5};
  player.chemicalTray[1] = ChemicalSlot{1, {}, kPlantFood, 15};
  player.chemicalTray[2] = ChemicalSlot{1, {}, kInstaGrowVaporbomb, 2};
  // Slot 3 is written as free so that no chemical is left over from an earlier tray.
  player.chemicalTray[3] = ChemicalSlot{};
}

void clearSeeds(PlayerBlock& player) { player.seeds.fill(SeedRecord::empty()); }

void placeStarterSeeds(PlayerBlock& player) {
  for (const int place : kStarterStorage) {
    SeedRecord& seed = player.seeds[static_cast<std::size_t>(place)];
    // The first and last places draw random kinds too before being overwritten, so the number of
    // draws stays the same whatever the place.
    seed.foliageKind = commonKind();
    seed.flowerKind = commonKind();
    // Place 9 is set to 9/17 and place 12 to 17/9; places 10 and 11 keep their random kinds.
    if (place == kStarterStorage.front()) {
      seed.foliageKind = 9;
      seed.flowerKind = 17;
    } else if (place == kStarterStorage.back()) {
      seed.foliageKind = 17;
      seed.flowerKind = 9;
    }
    finishStarterSeed(seed);
    seed.occupied = 1;
    seed.parentAFoliage = -1;
    seed.parentBFoliage = -1;
  }

  for (int place = 0; place < kStarterTraySeeds; ++place) {
    SeedRecord& seed = player.seeds[static_cast<std::size_t>(place)];
    seed.foliageKind = commonKind();
    seed.flowerKind = commonKind();
    seed.occupied = 1;
  }
  // Foliage and flower are forced independently, so the flower 1 may land on a different seed than
  // the foliage 1.
  forceCommonPair(player.seeds, [](SeedRecord& seed) -> std::int32_t& { return seed.foliageKind; });
  forceCommonPair(player.seeds, [](SeedRecord& seed) -> std::int32_t& { return seed.flowerKind; });
  // Finishing comes after the forcing because forcing changes foliage kinds, which the picture and
  // the 13/13 check depend on.
  for (int place = 0; place < kStarterTraySeeds; ++place) {
    finishStarterSeed(player.seeds[static_cast<std::size_t>(place)]);
  }
}

}  // namespace greenmoot
