#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "nursery/NurseryLayout.h"
#include "records/PlayerBlock.h"

namespace greenmoot {

// A place's hit box: 55 x 86 pixels round the plant, edges included.
inline bool placeHolds(int place, int x, int y) {
  const PlacePoint& p = kPlacePoints[static_cast<std::size_t>(place)];
  return x >= p.x - 27 && x <= p.x + 28 && y >= p.y - 43 && y <= p.y + 43;
}

inline PlantRecord& potRecord(PlayerBlock& player, int place) {
  return player.pots[static_cast<std::size_t>(place)];
}
inline const PlantRecord& potRecord(const PlayerBlock& player, int place) {
  return player.pots[static_cast<std::size_t>(place)];
}

// The species tables are 26 x 26; kinds from a damaged save are kept inside them.
inline std::size_t speciesIndex(int kind) {
  return static_cast<std::size_t>(std::clamp(kind, 0, 25));
}

// What the plant's species is offered for, and what it is worth.
inline int askingPrice(const PlayerBlock& player, int place) {
  const PlantRecord& record = potRecord(player, place);
  return player.speciesPrice[speciesIndex(record.foliageKind)][speciesIndex(record.flowerKind)];
}
inline int speciesWorth(const PlayerBlock& player, int place) {
  const PlantRecord& record = potRecord(player, place);
  return player.speciesBaseValue[speciesIndex(record.foliageKind)][speciesIndex(record.flowerKind)];
}

}  // namespace greenmoot
