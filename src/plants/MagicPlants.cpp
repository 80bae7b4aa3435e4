/*
 * Matches a foliage and flower kind pair against the rows of kMagicPlants and keeps the player's
 * found flag for each row. checkMagic marks a first find, re-prices every species for the Flower
 * of Knowledge and posts a one-time notice for the greenhouse screen. isMagic sets the same flag
 * quietly on every match. The counting helpers read only those flags.
 */
#include "plants/MagicPlants.h"

#include <algorithm>

#include "plants/SpeciesTables.h"
#include "state/GameState.h"
#include "state/ScreenId.h"

namespace greenmoot {

// A linear scan that returns the first row whose foliage and flower kinds both match.
int magicPlantIndex(int foliageKind, int flowerKind) {
  for (std::size_t row = 0; row < kMagicPlants.size(); ++row) {
    if (kMagicPlants[row].foliageKind == foliageKind &&
        kMagicPlants[row].flowerKind == flowerKind) {
      return static_cast<int>(row);
    }
  }
  return -1;
}

int checkMagic(GameState& state, int foliageKind, int flowerKind) {
  const int row = magicPlantIndex(foliageKind, flowerKind);
  if (row < 0) {
    return -1;
  }
  auto& found = state.player.magicPlantRestored[static_cast<std::size_t>(row)];
  // A species already found answers -1, so the notice and the re-pricing happen only once.
  if (found != 0) {
    return -1;
  }
  found = 1;
  if (static_cast<std::size_t>(row) == kFlowerOfKnowledge) {
    resetSpeciesPrices(state.player);
  }
  state.postOneTimeNotice(kMagicPlants[static_cast<std::size_t>(row)].notice, SCREEN_GREENHOUSE);
  return row;
}

bool isMagic(PlayerBlock& player, int foliageKind, int flowerKind) {
  const int row = magicPlantIndex(foliageKind, flowerKind);
  if (row < 0) {
    return false;
  }
  player.magicPlantRestored[static_cast<std::size_t>(row)] = 1;
  return true;
}

int magicPlantsFound(const PlayerBlock& player) {
  return static_cast<int>(std::count_if(player.magicPlantRestored.begin(),
                                        player.magicPlantRestored.end(),
                                        [](std::uint8_t flag) { return flag != 0; }));
}

bool allMagicPlantsFound(const PlayerBlock& player) {
  // Compares the number of set flags with the table's row count.
  return magicPlantsFound(player) == static_cast<int>(kMagicPlants.size());
}

}  // namespace greenmoot
