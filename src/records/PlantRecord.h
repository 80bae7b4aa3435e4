#pragma once

#include <array>
#include <cstdint>

#include "records/RecordLayout.h"
#include "records/SeedRecord.h"

namespace greenmoot {

inline constexpr int kMaxSections = 60;  // sections of one plant
inline constexpr int kMaxChildren = 10;  // children of one section
inline constexpr int kMaxBlossoms = 6;   // blossoms on one section

// What a blossom's saved state value means.
enum class BlossomState : std::int32_t { Shown = 1, Pruned = 3 };

// What a section's saved state value means.
enum class SectionState : std::int32_t {
  Empty = 0,  // ends the list
  Alive = 1,
  Dormant = 2,
  Pruned = 3,
  Withered = 4,
  PrunedWithered = 5,  // pruned after withering
};

// The records keep their states as plain 32-bit numbers (any file value is safe); these read
// and write them by name.
template <typename Record, typename State>
constexpr bool hasState(const Record& record, State state) {
  return record.state == static_cast<std::int32_t>(state);
}
template <typename Record, typename State>
constexpr void setState(Record& record, State state) {
  record.state = static_cast<std::int32_t>(state);
}

// One flower or fruit on a plant section. Saved as is.
struct Blossom {
  std::int32_t flowerPoint = 0;  // index of a flower point of the section's part
  std::int32_t variant = 0;      // 0..2, added to the skin's first frame
  float scale = 0;
  std::int32_t drawnX = 0;
  std::int32_t drawnY = 0;
  float drawnScale = 0;
  std::int32_t state = 0;  // a BlossomState
};

#define GREENMOOT_BLOSSOM_FIELDS(X) \
  X(flowerPoint, 0, Value)          \
  X(variant, 4, Value)              \
  X(scale, 8, Value)                \
  X(drawnX, 12, Value)              \
  X(drawnY, 16, Value)              \
  X(drawnScale, 20, Value)          \
  X(state, 24, Value)

GREENMOOT_CHECK_LAYOUT(Blossom, 28, GREENMOOT_BLOSSOM_FIELDS)

// Where a child section hangs on its parent section.
struct SectionChild {
  std::int32_t connection = 0;  // index of a connection point of the parent's part
  std::int32_t section = 0;     // index of the child section
  std::array<std::int32_t, 2> reserved{};
};

#define GREENMOOT_SECTION_CHILD_FIELDS(X) \
  X(connection, 0, Value)                 \
  X(section, 4, Value)                    \
  X(reserved, 8, Reserved)

GREENMOOT_CHECK_LAYOUT(SectionChild, 16, GREENMOOT_SECTION_CHILD_FIELDS)

// One piece of a plant's body (stem, branch, leaf), drawn from a part of its plant type.
struct PlantSection {
  std::int32_t partId = 0;
  std::int32_t state = 0;  // a SectionState
  float birthAge = 0;      // plant hours after its parent appeared at which it starts to show
  std::int32_t reserved = 0;
  std::int32_t drawnX = 0;  // pivot on screen at the last drawing
  std::int32_t drawnY = 0;
  float drawnScale = 0;
  std::int32_t childCount = 0;  // 0..10
  std::array<SectionChild, kMaxChildren> children{};
  std::int32_t blossomCount = 0;  // 0..6
  std::array<Blossom, kMaxBlossoms> blossoms{};
};

#define GREENMOOT_PLANT_SECTION_FIELDS(X) \
  X(partId, 0, Value)                     \
  X(state, 4, Value)                      \
  X(birthAge, 8, Value)                   \
  X(reserved, 12, Reserved)               \
  X(drawnX, 16, Value)                    \
  X(drawnY, 20, Value)                    \
  X(drawnScale, 24, Value)                \
  X(childCount, 28, Value)                \
  X(children, 32, Value)                  \
  X(blossomCount, 192, Value)             \
  X(blossoms, 196, Value)

GREENMOOT_CHECK_LAYOUT(PlantSection, 364, GREENMOOT_PLANT_SECTION_FIELDS)

// Everything about one pot and the plant in it. Saved as is; an empty pot is all zero
// bytes except potStyle.
struct PlantRecord {
  std::int32_t reserved0 = 0;
  std::uint32_t lastUpdate = 0;      // clock seconds simulated up to; 0 = not running
  std::uint32_t pendingSeconds = 0;  // elapsed seconds not yet turned into age
  float steppedAge = 0;              // plant hours up to which hourly steps have run
  float age = 0;                     // plant hours
  float targetAge = 0;               // age shown growing at 0.07 hours a frame
  std::int32_t potStyle = 0;         // pot picture frame, 0..5; 6 = golden pot
  std::int32_t hasSoil = 0;
  std::int32_t water = 0;   // 0..1000
  std::int32_t health = 0;  // 0..100; 0 = dead
  std::int32_t infested = 0;
  std::array<std::uint8_t, 12> reserved44{};
  std::uint8_t planted = 0;  // 1 = a seed has been planted here
  std::array<std::uint8_t, 3> reserved57{};
  std::array<std::uint8_t, 16> reserved60{};
  std::int32_t foliageKind = 0;  // 1..23; 0 = no plant
  std::int32_t flowerKind = 0;   // 1..23
  SeedRecord crossSeed{};        // the seeds it makes; crossSeed.occupied = pollinated
  std::int32_t sourceSeedPicture = 0;
  std::int32_t reserved124 = 0;
  std::int32_t vigor = 0;  // size percentage 50..110
  std::int32_t feedCount = 0;
  std::int32_t properBlossoms = 0;
  std::int32_t blossomSize = 0;  // percentage cap on blossom size: 70 or 100; 0 before flowering
  std::int32_t ripeSeeds = 0;
  std::int32_t seedsTaken = 0;  // of the five a pollinated plant can make
  std::int32_t pollinatedAtHour = 0;
  std::uint8_t witheringDone = 0;
  std::uint8_t forSale = 0;
  std::uint8_t sold = 0;
  std::uint8_t reserved159 = 0;
  std::int32_t snapshotX = 0;  // 0 = not placed on the snapshot yet
  std::int32_t snapshotY = 0;
  std::array<PlantSection, kMaxSections> sections{};  // the first Empty one ends the list
  std::int32_t glowState = 0;                         // 0 none, 1 rising, 2 fading
  float glowLevel = 0;                                // 0..2
};

#define GREENMOOT_PLANT_RECORD_FIELDS(X) \
  X(reserved0, 0, Reserved)              \
  X(lastUpdate, 4, Value)                \
  X(pendingSeconds, 8, Value)            \
  X(steppedAge, 12, Value)               \
  X(age, 16, Value)                      \
  X(targetAge, 20, Value)                \
  X(potStyle, 24, Value)                 \
  X(hasSoil, 28, Value)                  \
  X(water, 32, Value)                    \
  X(health, 36, Value)                   \
  X(infested, 40, Value)                 \
  X(reserved44, 44, Reserved)            \
  X(planted, 56, Value)                  \
  X(reserved57, 57, Reserved)            \
  X(reserved60, 60, Reserved)            \
  X(foliageKind, 76, Value)              \
  X(flowerKind, 80, Value)               \
  X(crossSeed, 84, Value)                \
  X(sourceSeedPicture, 120, Value)       \
  X(reserved124, 124, Reserved)          \
  X(vigor, 128, Value)                   \
  X(feedCount, 132, Value)               \
  X(properBlossoms, 136, Value)          \
  X(blossomSize, 140, Value)             \
  X(ripeSeeds, 144, Value)               \
  X(seedsTaken, 148, Value)              \
  X(pollinatedAtHour, 152, Value)        \
  X(witheringDone, 156, Value)           \
  X(forSale, 157, Value)                 \
  X(sold, 158, Value)                    \
  X(reserved159, 159, Reserved)          \
  X(snapshotX, 160, Value)               \
  X(snapshotY, 164, Value)               \
  X(sections, 168, UntilEmpty)           \
  X(glowState, 22008, Value)             \
  X(glowLevel, 22012, Value)

GREENMOOT_CHECK_LAYOUT(PlantRecord, 22016, GREENMOOT_PLANT_RECORD_FIELDS)

}  // namespace greenmoot
