#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace greenmoot {

class GameState;
struct PlayerBlock;

// One of the six legendary species the story is about; `notice` is the text announcing it.
struct MagicPlant {
  int foliageKind;
  int flowerKind;
  std::string_view title;
  int notice;
};

// Rows in the order of the magicPlantRestored flags.
inline constexpr std::size_t kFruitOfLife = 0;
inline constexpr std::size_t kFlowerOfKnowledge = 1;
inline constexpr std::size_t kRoseOfJoy = 2;
inline constexpr std::size_t kGoldenBerriesOfWealth = 3;
inline constexpr std::size_t kFabledRoseOfVellora = 4;
inline constexpr std::size_t kMagicTreeOfFragrance = 5;

inline constexpr std::array<MagicPlant, 6> kMagicPlants{{
    {14, 16, "Fruit of Life", 203},
    {4, 4, "Flower of Knowledge", 201},
    {7, 7, "Rose of Joy", 202},
    {2, 14, "Golden Berries of Wealth", 200},
    {11, 10, "Fabled Rose of Vellora", 204},
    {13, 13, "Magic Tree of Fragrance", 205},
}};

// The row of a magic species, -1 for any other.
int magicPlantIndex(int foliageKind, int flowerKind);

// Records a magic species found for the first time: sets its flag, re-prices every species
// for the Flower of Knowledge and queues its one-time announcement for the greenhouse.
// Returns the row, or -1 when nothing new was found.
int checkMagic(GameState& state, int foliageKind, int flowerKind);

// True for a magic species; quietly sets its flag (no announcement, no re-pricing).
bool isMagic(PlayerBlock& player, int foliageKind, int flowerKind);

int magicPlantsFound(const PlayerBlock& player);
bool allMagicPlantsFound(const PlayerBlock& player);

}  // namespace greenmoot
