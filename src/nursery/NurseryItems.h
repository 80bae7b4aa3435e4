/*
 * Names the catalogue entries of the nursery ornaments, and tests whether the player owns one.
 */
#pragma once

#include <cstddef>

#include "records/PlayerBlock.h"

namespace greenmoot {

// The nursery items by their catalogue entry, which is also the code visitors know them by.
inline constexpr int kItemStoneTurtle = 24;
inline constexpr int kItemSundial = 25;
inline constexpr int kItemWeatherVane = 26;
inline constexpr int kItemCharmingLantern = 27;
inline constexpr int kItemOwlStatuette = 28;
inline constexpr int kItemWheelbarrow = 29;
inline constexpr int kItemBirdHouse = 30;
inline constexpr int kItemCherubStatuette = 31;
inline constexpr int kItemBench = 32;
inline constexpr int kItemFountain = 33;
inline constexpr int kItemSign = 34;
inline constexpr int kItemFence = 35;
inline constexpr int kItemGate = 36;
inline constexpr int kItemCashRegister = 37;
inline constexpr int kItemRefurbishment = 38;

// Negative entries and entries past the end of the catalogue read as not owned, instead of
// indexing out of range.
inline bool ownsItem(const PlayerBlock& player, int entry) {
  return entry >= 0 && static_cast<std::size_t>(entry) < player.catalogue.size() &&
         player.catalogue[static_cast<std::size_t>(entry)].owned != 0;
}

}  // namespace greenmoot
