/*
 * Declares one maker per plant type, plus createPlant, which picks among them by foliage kind.
 * Each maker returns a new Plant constructed from the given record.
 */
#pragma once

#include <memory>

#include "plants/Plant.h"

namespace greenmoot {

// One maker per plant type, in foliage-kind order (each in its own file).
std::unique_ptr<Plant> makeReptansPlant(PlantRecord& record);
// Kind 2. A maker's position in this list equals its index plus one in createPlant's table, and
// also the number its type passes to adoptType.
std::unique_ptr<Plant> makeScandensPlant(PlantRecord& record);
std::unique_ptr<Plant> makeGrassPlant(PlantRecord& record);
std::unique_ptr<Plant> makeOrchidPlant(PlantRecord& record);
std::unique_ptr<Plant> makeAsteraPlant(PlantRecord& record);
std::unique_ptr<Plant> makeGladiatusPlant(PlantRecord& record);
std::unique_ptr<Plant> makeFernPlant(PlantRecord& record);
std::unique_ptr<Plant> makeAnanasPlant(PlantRecord& record);
std::unique_ptr<Plant> makeMarantaPlant(PlantRecord& record);
std::unique_ptr<Plant> makeFanleafPlant(PlantRecord& record);
std::unique_ptr<Plant> makeLemonbushPlant(PlantRecord& record);
std::unique_ptr<Plant> makeBambooPlant(PlantRecord& record);
std::unique_ptr<Plant> makeMaplePlant(PlantRecord& record);
std::unique_ptr<Plant> makeRareOakPlant(PlantRecord& record);
std::unique_ptr<Plant> makePipeCactusPlant(PlantRecord& record);
std::unique_ptr<Plant> makePearCactusPlant(PlantRecord& record);
std::unique_ptr<Plant> makeBallCactusPlant(PlantRecord& record);
std::unique_ptr<Plant> makeGlaberPlant(PlantRecord& record);
std::unique_ptr<Plant> makeTigerfernPlant(PlantRecord& record);
std::unique_ptr<Plant> makePitcherPlant(PlantRecord& record);
std::unique_ptr<Plant> makeWeeperPlant(PlantRecord& record);
std::unique_ptr<Plant> makeMultifloraPlant(PlantRecord& record);
// Kind 23, the last one. createPlant's table holds 23 entries and wraps kinds by 23, so a new type
// needs both of those numbers raised along with its entry here.
std::unique_ptr<Plant> makeRidgeballPlant(PlantRecord& record);

// The plant of a record's foliage kind (kinds above 23 wrap round); null for kind 0 or less.
std::unique_ptr<Plant> createPlant(PlantRecord& record);

}  // namespace greenmoot
