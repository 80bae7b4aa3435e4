#include "plants/StarterPlants.h"

#include <algorithm>

#include "plants/PlantManager.h"
#include "state/GameState.h"
#include "state/Random.h"

namespace greenmoot {
namespace {

constexpr int kScratchSeed = 20;  // a storage place used as a scratch record
constexpr int kStarterPots = 4;
constexpr float kStarterAge = 8.0f;
constexpr std::uint32_t kHeadStart = 4800;  // clock seconds the plants are advanced by

int commonKind() { return 4 * randomBelow(5) + 1; }  // 1, 5, 9, 13 or 17

}  // namespace

void plantStarterPlants(GameState& state) {
  PlayerBlock& player = state.player;
  PlantManager& manager = PlantManager::instance();
  player.lastPlantUpdate = state.clockSeconds();
  for (int pot = 0; pot < kStarterPots; ++pot) {
    SeedRecord& seed = player.seeds[kScratchSeed];
    seed.foliageKind = commonKind();
    seed.flowerKind = commonKind();
    if (seed.foliageKind == 13 && seed.flowerKind == 13) {
      seed.foliageKind = 17;  // the Magic Tree of Fragrance is never given away
    }
    seed.picture = 4 * seed.foliageKind - 4;
    seed.parentAFoliage = -1;
    seed.parentBFoliage = -1;
    seed.occupied = 1;

    PlantRecord& record = player.pots[static_cast<std::size_t>(pot)];
    record.hasSoil = 1;
    manager.plantSeed(seed, 0, pot);
    record.age = std::min(record.age, kStarterAge);
    manager.updateAll(static_cast<std::uint32_t>(player.lastPlantUpdate) + kHeadStart);
    record.water = 400;
    record.health = randomBelow(20) + 70;
    record.infested = 0;
    // Exactly eight hours whatever the game speed: 4,800 seconds make eight hours only at
    // normal speed (and a second less, as a planted seed starts one second ahead).
    record.age = kStarterAge;
    record.steppedAge = kStarterAge;
    seed.occupied = 0;
  }
}

}  // namespace greenmoot
