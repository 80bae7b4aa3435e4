#pragma once

#include "media/Rect.h"
#include "platform/PlatformEvent.h"
#include "records/SeedRecord.h"
#include "shop/SupplyPanel.h"

namespace greenmoot {

struct PlayerBlock;

// The seed storage places behind the tray: place 9 + 10 row + column, twelve rows of ten,
// of which the owned seed boxes open four rows each.
inline constexpr int kFirstStoragePlace = 9;
inline constexpr int kStorageColumns = 10;
inline constexpr int kStorageRowsPerBox = 4;
inline constexpr int kStorageRowCount = 12;
inline constexpr int kLastStoragePlace =
    kFirstStoragePlace + kStorageRowCount * kStorageColumns - 1;

// Rows the player can use: 4, 8 or 12 by the seed box tier.
int storageRows(const PlayerBlock& player);
// Copies `seed` into the first free place (rows in order, columns in order); false when
// every usable place holds a seed.
bool moveToStorage(PlayerBlock& player, const SeedRecord& seed);

// The seed storage screen names every seed place it shows by a place in `seeds`: tray slot
// k is place k (0..7), storage row r column c is place 9 + 10 r + c. What the hand holds,
// what the pointer is over and which seed a glide carries are codes derived from it.
namespace storage {

inline constexpr int kTraySlots = panel::kTraySlots;
inline constexpr int kNothingHeld = 0;
inline constexpr int kFirstTrayCode = 10;      // held or hovered tray slot k: 10 + k
inline constexpr int kFirstStorageCode = 100;  // held, hovered or drawn storage: 100 + 10 r + c
inline constexpr int kNoHover = 99;
// The held seed hangs from the pointer by the middle of its picture.
inline constexpr PixelPoint kHeldSeedGrip{21, 17};

inline constexpr Rect kTrashBox{174, 525, 229, 599};  // 56 x 75

constexpr bool isTrayPlace(int place) { return place >= 0 && place < kTraySlots; }
constexpr bool isStoragePlace(int place) {
  return place >= kFirstStoragePlace && place <= kLastStoragePlace;
}
constexpr int storageRow(int place) { return (place - kFirstStoragePlace) / kStorageColumns; }
constexpr int storageColumn(int place) { return (place - kFirstStoragePlace) % kStorageColumns; }
constexpr int storagePlace(int row, int column) {
  return kFirstStoragePlace + kStorageColumns * row + column;
}

// The code of the held or hovered seed of a place, and back (-1 for codes of no place).
constexpr int codeOf(int place) {
  return isTrayPlace(place) ? kFirstTrayCode + place
                            : kFirstStorageCode + (place - kFirstStoragePlace);
}
constexpr int placeOf(int code) {
  if (code >= kFirstTrayCode && code < kFirstTrayCode + kTraySlots) {
    return code - kFirstTrayCode;
  }
  if (code >= kFirstStorageCode &&
      code <= kFirstStorageCode + kLastStoragePlace - kFirstStoragePlace) {
    return kFirstStoragePlace + code - kFirstStorageCode;
  }
  return -1;
}
// The key a glide carries to the place: tray slot k is k, storage is its code.
constexpr int drawingKeyOf(int place) { return isTrayPlace(place) ? place : codeOf(place); }

// The top-left corner of a place, where its seed is drawn and its hit box begins.
constexpr PixelPoint slotPosition(int place) {
  if (isTrayPlace(place)) {
    return PixelPoint{panel::traySlotX(place), panel::traySlotY(place)};
  }
  const int row = storageRow(place);
  return PixelPoint{242 + 53 * storageColumn(place), 46 + 34 * (row % 4) + 152 * (row / 4)};
}
// Tray slots are 43 x 34, storage slots 53 x 34.
constexpr Rect slotBox(int place) {
  const PixelPoint at = slotPosition(place);
  const int width = isTrayPlace(place) ? 43 : 53;
  return Rect{at.x, at.y, at.x + width - 1, at.y + 33};
}

// The tray slot or storage place whose hit box holds (x, y), full or not; -1 for none.
int traySlotAt(int x, int y);
int storagePlaceAt(int x, int y);
// Whether the owned seed boxes open the row.
bool rowAvailable(const PlayerBlock& player, int row);
// The code of the first seed under (x, y), tray first, or kNoHover. Rows of boxes not yet
// bought count too; they hold no seeds.
int hoveredCode(const PlayerBlock& player, int x, int y);

// Puts the seed of place `source` into place `target`. A seed already there trades places
// with it: true, and the caller shows it gliding from the target to the source. Dropped on
// its own place, a seed stays.
bool dropSeed(PlayerBlock& player, int source, int target);
// Throws the seed of `place` away for its value, which goes to the cash and the money
// earned besides plant sales; returns the value.
int sellSeed(PlayerBlock& player, int place);

}  // namespace storage

}  // namespace greenmoot
