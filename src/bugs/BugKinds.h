#pragma once

#include <span>
#include <string_view>

namespace greenmoot {

struct PlantRecord;
struct PlayerBlock;

// Kind k is 12 x group + position; positions 0-3 are common, 4-7 uncommon, 8-11 rare.
inline constexpr int kBugKindCount = 48;
inline constexpr int kBugKindsPerGroup = 12;

enum class BugGroup { kButterfly = 0, kBeetle = 1, kDragonfly = 2, kSpider = 3 };
enum class BugRarity { kCommon = 0, kUncommon = 1, kRare = 2 };

// Plants attract bugs by their foliage from this age on, by their flowers from the second.
inline constexpr float kFoliageAttractionAge = 7.0f;
inline constexpr float kFlowerAttractionAge = 24.0f;

constexpr bool isBugKind(int kind) { return kind >= 0 && kind < kBugKindCount; }
// Only for kinds that pass isBugKind.
constexpr BugGroup bugGroup(int kind) { return static_cast<BugGroup>(kind / kBugKindsPerGroup); }
constexpr BugRarity bugRarity(int kind) {
  return static_cast<BugRarity>(kind % kBugKindsPerGroup / 4);
}
constexpr bool fliesWhenWalking(int kind) {
  return bugGroup(kind) == BugGroup::kButterfly || bugGroup(kind) == BugGroup::kDragonfly;
}

// The kind's name as the collection shows it; empty for a number that is no kind.
std::string_view bugName(int kind);

// Moths that rest with folded wings: drawn in their special pose while resting.
bool restsWithFoldedWings(int kind);
// Beetles that take to the air when the pointer comes near.
bool fliesOffWhenScared(int kind);
// The Hiding Beetle.
bool hidesWhenScared(int kind);

// A collected kind caught again is sold: its price in dollars and the status-line text.
int duplicatePrice(BugRarity rarity);
int duplicateMessage(BugRarity rarity);

// The kinds that come by chance, for one group and rarity; the others only come to plants.
std::span<const int> randomBugKinds(BugGroup group, BugRarity rarity);

// The kind a plant's foliage or flower kind draws in, or -1.
int foliageAttraction(int foliageKind);
int flowerAttraction(int flowerKind);
// Whether the plants are worth a look for the pot at all. This list and the two rules
// above are not the same: some kinds draw a bug only once the other gene qualifies the pot.
bool potAttractsBugs(const PlantRecord& pot);
// The bug a qualifying pot draws in, trying the flower or the foliage rule first; -1 when
// neither rule yields one (the age limits apply here as well).
int plantAttraction(const PlantRecord& pot, bool flowerFirst);

// Non-zero collected flags; any byte value a save holds counts as collected when not 0.
int collectedBugCount(const PlayerBlock& player);
// The chance in 100 that a bug comes at one check: 0 while time is stopped, else 6 to 11 by
// the collection's size (six kinds fewer each four collected, from 20 kinds on the least),
// one more once the Magic Tree of Fragrance has been found.
int bugSpawnChance(const PlayerBlock& player);

}  // namespace greenmoot
