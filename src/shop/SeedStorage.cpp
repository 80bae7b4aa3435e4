/*
 * Moves, finds and sells seeds in the player's seeds array, where tray slots and storage places
 * share one index space. Hit tests go through slotBox, and the number of usable storage rows
 * follows the seed box tier.
 */
#include "shop/SeedStorage.h"

#include <cstddef>

#include "records/PlayerBlock.h"
#include "records/ToolTiers.h"

namespace greenmoot {

int storageRows(const PlayerBlock& player) {
  return kStorageRowsPerBox * (seedBoxTier(player) + 1);
}

bool moveToStorage(PlayerBlock& player, const SeedRecord& seed) {
  // Tier 0 opens 40 places, 9..48, so storage fills row 0 from left to right before row 1.
  const int places = storageRows(player) * kStorageColumns;
  for (int place = kFirstStoragePlace; place < kFirstStoragePlace + places; ++place) {
    SeedRecord& slot = player.seeds[static_cast<std::size_t>(place)];
    if (slot.occupied == 0) {
      slot = seed;
      // Set after the copy, so the stored seed counts as present whatever flag the copied record
      // carried.
      slot.occupied = 1;
      return true;
    }
  }
  return false;
}

namespace storage {
namespace {

SeedRecord& seedAt(PlayerBlock& player, int place) {
  return player.seeds[static_cast<std::size_t>(place)];
}

bool occupied(const PlayerBlock& player, int place) {
  return player.seeds[static_cast<std::size_t>(place)].occupied != 0;
}

}  // namespace

int traySlotAt(int x, int y) {
  for (int slot = 0; slot < kTraySlots; ++slot) {
    if (slotBox(slot).contains(x, y)) {
      return slot;
    }
  }
  return -1;
}

int storagePlaceAt(int x, int y) {
  for (int place = kFirstStoragePlace; place <= kLastStoragePlace; ++place) {
    if (slotBox(place).contains(x, y)) {
      return place;
    }
  }
  return -1;
}

bool rowAvailable(const PlayerBlock& player, int row) { return row < storageRows(player); }

int hoveredCode(const PlayerBlock& player, int x, int y) {
  // Empty slots and places are skipped, so pointing at an empty one hovers nothing.
  for (int slot = 0; slot < kTraySlots; ++slot) {
    if (occupied(player, slot) && slotBox(slot).contains(x, y)) {
      return codeOf(slot);
    }
  }
  for (int place = kFirstStoragePlace; place <= kLastStoragePlace; ++place) {
    if (occupied(player, place) && slotBox(place).contains(x, y)) {
      return codeOf(place);
    }
  }
  return kNoHover;
}

bool dropSeed(PlayerBlock& player, int source, int target) {
  // Copied before the source is overwritten, because in a swap the source takes the target's old
  // seed.
  const SeedRecord moved = seedAt(player, source);
  const bool displaced = occupied(player, target);
  seedAt(player, source) = displaced ? seedAt(player, target) : SeedRecord::empty();
  seedAt(player, target) = moved;
  return displaced;
}

int sellSeed(PlayerBlock& player, int place) {
  const int value = seedAt(player, place).value;
  player.money += value;
  // Counted apart from plant sales. The place is emptied afterwards, so the same seed cannot be
  // sold twice.
  player.otherMoneyEarned += value;
  seedAt(player, place) = SeedRecord::empty();
  return value;
}

}  // namespace storage

}  // namespace greenmoot
