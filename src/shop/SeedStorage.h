#pragma once

#include "records/SeedRecord.h"

namespace greenmoot {

struct PlayerBlock;

// The seed storage places behind the tray: place 9 + 10 row + column, twelve rows of ten,
// of which the owned seed boxes open four rows each.
inline constexpr int kFirstStoragePlace = 9;
inline constexpr int kStorageColumns = 10;
inline constexpr int kStorageRowsPerBox = 4;

// Rows the player can use: 4, 8 or 12 by the seed box tier.
int storageRows(const PlayerBlock& player);
// Copies `seed` into the first free place (rows in order, columns in order); false when
// every usable place holds a seed.
bool moveToStorage(PlayerBlock& player, const SeedRecord& seed);

}  // namespace greenmoot
