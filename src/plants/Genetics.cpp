#include "plants/Genetics.h"

#include <algorithm>
#include <cstdint>

#include "plants/Species.h"
#include "records/PlantRecord.h"
#include "state/Random.h"

namespace greenmoot {
namespace {

constexpr std::int32_t kInfestedSeedsTaken = 4;  // leaves an infested plant one seed of five

// Blossoms on the plant's sections (up to the first empty one) that were not pruned.
int liveBlossomCount(const PlantRecord& record) {
  int live = 0;
  for (const PlantSection& section : record.sections) {
    if (hasState(section, SectionState::Empty)) {
      break;
    }
    const int count = std::clamp(section.blossomCount, 0, kMaxBlossoms);
    for (int i = 0; i < count; ++i) {
      if (!hasState(section.blossoms[static_cast<std::size_t>(i)], BlossomState::Pruned)) {
        ++live;
      }
    }
  }
  return live;
}

}  // namespace

int crossKind(int kindA, int kindB) {
  if (kindA == kindB) {
    return kindA;
  }
  const int sum = kindA + kindB;
  return sum % 2 != 0 ? (sum + 1) / 2 : sum / 2;
}

void cross(PlantRecord& target, const PlantRecord& source) {
  // Read the pollen's genes first: the source may be the target itself.
  const std::int32_t sourceFoliage = source.foliageKind;
  const std::int32_t sourceFlower = source.flowerKind;
  const std::int32_t childFoliage = crossKind(target.foliageKind, sourceFoliage);
  const std::int32_t childFlower = crossKind(target.flowerKind, sourceFlower);

  SeedRecord& seed = target.crossSeed;
  seed.parentAFoliage = target.foliageKind;
  seed.parentAFlower = target.flowerKind;
  seed.parentBFoliage = sourceFoliage;
  seed.parentBFlower = sourceFlower;
  seed.foliageKind = childFoliage;
  seed.flowerKind = childFlower;
  seed.picture = seedPicture(childFoliage, childFlower);
  seed.value = seedValue(childFlower);
  seed.occupied = 1;

  target.ripeSeeds = 0;
  target.pollinatedAtHour = static_cast<std::int32_t>(target.age);
  target.seedsTaken = randomBelow(3);
  if (target.infested != 0) {
    target.seedsTaken = kInfestedSeedsTaken;
  }
}

int mutatedKind(int kind, bool upwards) {
  const int next = upwards ? kind + 1 : kind - 1;
  if (next > kKindCount) {
    return kKindCount - 1;
  }
  if (next < 1) {
    return 2;
  }
  return next;
}

MutationOutcome mutateGenes(PlantRecord& record, bool hasPlantObject) {
  if (randomBelow(2) == 1) {
    // The blossoms stay; they are drawn with the new flower skin from now on.
    record.flowerKind = mutatedKind(record.flowerKind, randomBelow(2) == 0);
    return {};
  }
  if (!hasPlantObject) {
    return {};
  }
  record.foliageKind = mutatedKind(record.foliageKind, randomBelow(2) == 0);
  const int live = liveBlossomCount(record);
  const int proper = std::min(record.properBlossoms, live);
  record.sections.fill(PlantSection{});
  return {true, proper, proper < live ? live - proper : 0};
}

}  // namespace greenmoot
