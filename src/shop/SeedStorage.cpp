#include "shop/SeedStorage.h"

#include <cstddef>

#include "records/PlayerBlock.h"
#include "records/ToolTiers.h"

namespace greenmoot {

int storageRows(const PlayerBlock& player) {
  return kStorageRowsPerBox * (seedBoxTier(player) + 1);
}

bool moveToStorage(PlayerBlock& player, const SeedRecord& seed) {
  const int places = storageRows(player) * kStorageColumns;
  for (int place = kFirstStoragePlace; place < kFirstStoragePlace + places; ++place) {
    SeedRecord& slot = player.seeds[static_cast<std::size_t>(place)];
    if (slot.occupied == 0) {
      slot = seed;
      slot.occupied = 1;
      return true;
    }
  }
  return false;
}

}  // namespace greenmoot
