#pragma once

#include <cstddef>

#include "plants/PlantManager.h"
#include "records/PlayerBlock.h"
#include "records/SeedRecord.h"

namespace greenmoot::test {

// Plants a seed of these kinds in pot `index` (shelf index / 5) with soil and water, and
// grows it at once to `age` plant hours with `health` and blossoms: a pot of a game well
// under way, for benchmarks and long runs. Returns the pot's record.
inline PlantRecord& plantGrown(PlayerBlock& player, int index, int foliage, int flower, float age,
                               int health, int water = 800) {
  PlantRecord& pot = player.pots[static_cast<std::size_t>(index)];
  pot.hasSoil = 1;
  pot.water = water;
  SeedRecord seed = SeedRecord::empty();
  seed.foliageKind = foliage;
  seed.flowerKind = flower;
  seed.picture = 4 * foliage - 4;
  PlantManager& plants = PlantManager::instance();
  plants.plantSeed(seed, index / 5, index % 5);
  pot.age = age;
  pot.steppedAge = age;
  pot.targetAge = age;
  pot.health = health;
  return pot;
}

}  // namespace greenmoot::test
