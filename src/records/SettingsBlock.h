#pragma once

#include <array>
#include <cstdint>

#include "records/RecordLayout.h"

namespace greenmoot {

inline constexpr int kPlayerSlots = 5;  // slots 1..5; 0 = no player

// What all players share: the player slots and the display choice. Saved as the settings file.
struct SettingsBlock {
  std::int32_t currentSlot = 0;   // 0 none, 1..5
  std::int32_t previousSlot = 0;  // slot in use before the player dialog changed it
  std::uint8_t reserved8 = 0;     // 1 in every settings file the game writes
  std::uint8_t fullScreen = 0;    // 1 full screen, 0 windowed
  std::array<std::array<char, 33>, kPlayerSlots> slotNames{};  // slot 1 first
  std::array<std::uint8_t, kPlayerSlots> slotUsed{};           // 1 = the slot holds a player
  std::uint8_t noPlayer = 0;  // the slot scan found no player at all
  std::array<std::uint8_t, 3> padding181{};
  std::array<std::uint8_t, 8> reserved184{};
};

#define GREENMOOT_SETTINGS_BLOCK_FIELDS(X) \
  X(currentSlot, 0, Value)                 \
  X(previousSlot, 4, Value)                \
  X(reserved8, 8, Reserved)                \
  X(fullScreen, 9, Value)                  \
  X(slotNames, 10, Text)                   \
  X(slotUsed, 175, Value)                  \
  X(noPlayer, 180, Value)                  \
  X(padding181, 181, Reserved)             \
  X(reserved184, 184, Reserved)

GREENMOOT_CHECK_LAYOUT(SettingsBlock, 192, GREENMOOT_SETTINGS_BLOCK_FIELDS)

}  // namespace greenmoot
