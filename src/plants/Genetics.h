#pragma once

namespace greenmoot {

struct PlantRecord;

// A child's kind from its parents' kinds: their mean, rounded up.
int crossKind(int kindA, int kindB);

// Pollen from `source` dropped on `target`: writes the target's cross seed and starts its
// seed count. The two may be the same record (a plant pollinating itself).
void cross(PlantRecord& target, const PlantRecord& source);

// A kind one step up or down from a mutation, kept inside 1..23 by stepping back.
int mutatedKind(int kind, bool upwards);

// What the owner of the plant object must do after mutateGenes changed the foliage kind:
// make a plant of the new type from the record and give it these blossoms.
struct MutationOutcome {
  bool foliageChanged = false;
  int properBlossoms = 0;
  int extraBlossoms = 0;
};

// Mutation Liquid on a plant: changes its flower kind, or (with a plant object in the pot)
// its foliage kind and clears its body so it can grow anew as the new type.
MutationOutcome mutateGenes(PlantRecord& record, bool hasPlantObject);

}  // namespace greenmoot
