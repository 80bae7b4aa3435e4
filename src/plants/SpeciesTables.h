#pragma once

#include <cstdint>

namespace greenmoot {

struct PlayerBlock;

// What a species is worth in dollars before the player sets any price.
std::int32_t speciesWorth(int foliageKind, int flowerKind);

// New game: every species' worth into speciesBaseValue.
void resetSpeciesValues(PlayerBlock& player);
// Asking prices scattered around the worth, or about 1.75 times it once the Flower of
// Knowledge is found. Overwrites the prices the player set.
void resetSpeciesPrices(PlayerBlock& player);

// A species seen mature stays discovered for the rest of the game.
void markDiscovered(PlayerBlock& player, int foliageKind, int flowerKind);
bool isDiscovered(const PlayerBlock& player, int foliageKind, int flowerKind);

}  // namespace greenmoot
