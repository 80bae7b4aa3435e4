#pragma once

#include <cstddef>

#include "plants/PlantManager.h"
#include "records/PlayerBlock.h"
#include "records/SeedRecord.h"

namespace greenmoot::test {

// A pot of a game well under way, for benchmarks and long runs.
struct GrownPot {
  int foliage = 1;  // the seed's kinds, 1..23
  int flower = 1;
  float age = 40.0f;  // plant hours
  int health = 100;
  int water = 800;
  int blossoms = 6;  // Plant::addBlossoms' proper and extra blossoms
  int extraBlossoms = 3;
};

// Plants a seed of `grown`'s kinds in pot `index` (shelf index / 5) with soil and water, and
// grows it at once to its age, health and blossoms. Returns the pot's record.
inline PlantRecord& plantGrown(PlayerBlock& player, int index, const GrownPot& grown) {
  PlantRecord& pot = player.pots[static_cast<std::size_t>(index)];
  pot.hasSoil = 1;
  pot.water = grown.water;
  SeedRecord seed = SeedRecord::empty();
  seed.foliageKind = grown.foliage;
  seed.flowerKind = grown.flower;
  seed.picture = 4 * grown.foliage - 4;
  PlantManager& plants = PlantManager::instance();
  plants.plantSeed(seed, index / 5, index % 5);
  pot.age = grown.age;
  pot.steppedAge = grown.age;
  pot.targetAge = grown.age;
  pot.health = grown.health;
  plants.plantAt(index / 5, index % 5)->addBlossoms(grown.blossoms, grown.extraBlossoms);
  return pot;
}

}  // namespace greenmoot::test
