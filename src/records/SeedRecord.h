#pragma once

#include <array>
#include <cstdint>

#include "records/RecordLayout.h"

namespace greenmoot {

// One seed: its two genes, where it came from and what it shows and is worth. Saved as is.
struct SeedRecord {
  std::int32_t parentAFoliage = 0;  // plant that was pollinated; -1 = unknown (bought, starter)
  std::int32_t parentAFlower = 0;
  std::int32_t parentBFoliage = 0;  // plant that gave the pollen; -1 = unknown
  std::int32_t parentBFlower = 0;
  std::int32_t foliageKind = 0;
  std::int32_t flowerKind = 0;
  std::uint8_t occupied = 0;  // 1 = a seed is present (a byte, so any file value is safe)
  std::array<std::uint8_t, 3> unused{};
  std::int32_t picture = 0;  // frame of the seed picture sheet
  std::int32_t value = 0;    // dollars when thrown away: 1, 3, 5 or 10

  // A place without a seed. (A zeroed record, as inside an empty pot, is not one of these.)
  static constexpr SeedRecord empty() {
    SeedRecord seed;
    seed.parentAFoliage = seed.parentAFlower = seed.parentBFoliage = seed.parentBFlower = -1;
    seed.foliageKind = seed.flowerKind = seed.picture = -1;
    seed.value = 1;
    return seed;
  }
};

#define GREENMOOT_SEED_RECORD_FIELDS(X) \
  X(parentAFoliage, 0, Value)           \
  X(parentAFlower, 4, Value)            \
  X(parentBFoliage, 8, Value)           \
  X(parentBFlower, 12, Value)           \
  X(foliageKind, 16, Value)             \
  X(flowerKind, 20, Value)              \
  X(occupied, 24, Value)                \
  X(unused, 25, Reserved)               \
  X(picture, 28, Value)                 \
  X(value, 32, Value)

GREENMOOT_CHECK_LAYOUT(SeedRecord, 36, GREENMOOT_SEED_RECORD_FIELDS)

}  // namespace greenmoot
