#pragma once

#include <cstddef>

#include "records/PlayerBlock.h"

namespace greenmoot {

// The five tool upgrades the shop sells in three tiers (catalogue entry = 5 x tier + kind).
enum class ToolKind { Soil = 0, Water = 1, Shears = 2, Net = 3, SeedBox = 4 };

// 2 if the best tier of that kind is owned, else 1 if the better one is, else 0: a higher
// tier counts even when a lower one was never bought.
inline int toolTier(const PlayerBlock& player, ToolKind kind) {
  for (int tier = 2; tier >= 1; --tier) {
    const auto entry = static_cast<std::size_t>(5 * tier + static_cast<int>(kind));
    if (player.catalogue[entry].owned != 0) {
      return tier;
    }
  }
  return 0;
}

inline int soilTier(const PlayerBlock& player) { return toolTier(player, ToolKind::Soil); }
inline int waterTier(const PlayerBlock& player) { return toolTier(player, ToolKind::Water); }
inline int shearsTier(const PlayerBlock& player) { return toolTier(player, ToolKind::Shears); }
inline int netTier(const PlayerBlock& player) { return toolTier(player, ToolKind::Net); }
inline int seedBoxTier(const PlayerBlock& player) { return toolTier(player, ToolKind::SeedBox); }

}  // namespace greenmoot
