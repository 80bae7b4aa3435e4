/*
 * Maps a record's foliage kind to the maker of its plant type through a fixed table of function
 * pointers, one per kind.
 */
#include <array>

#include "plants/types/PlantTypes.h"

namespace greenmoot {

std::unique_ptr<Plant> createPlant(PlantRecord& record) {
  using Maker = std::unique_ptr<Plant> (*)(PlantRecord&);
  static constexpr std::array<Maker, 23> kMakers{
      makeReptansPlant,    makeScandensPlant,   makeGrassPlant,      makeOrchidPlant,
      makeAsteraPlant,     makeGladiatusPlant,  makeFernPlant,       makeAnanasPlant,
      makeMarantaPlant,    makeFanleafPlant,    makeLemonbushPlant,  makeBambooPlant,
      makeMaplePlant,      makeRareOakPlant,    makePipeCactusPlant, makePearCactusPlant,
      makeBallCactusPlant, makeGlaberPlant,     makeTigerfernPlant,  makePitcherPlant,
      makeWeeperPlant,     makeMultifloraPlant, makeRidgeballPlant};
  // Kinds of zero or below have no plant.
  if (record.foliageKind <= 0) {
    return nullptr;
  }
  // Kind 1 takes index 0, and kinds above 23 wrap round. Kind 24 gives the Reptans maker again,
  // and kind 46 gives the Ridgeball one.
  return kMakers[static_cast<std::size_t>((record.foliageKind - 1) % 23)](record);
}

}  // namespace greenmoot
