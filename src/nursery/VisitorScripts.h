#pragma once

#include <cstdint>

namespace greenmoot {

struct Visitor;

// What a visitor does, queued at once with every random point, time and chance drawn while
// it is built; each script sets the visitor's activity and starts its first action.

// Codes of what visitors come to see besides plants: nursery items are their catalogue
// numbers, the magic plants these.
inline constexpr int kAttractionRoseOfJoy = 17;
inline constexpr int kAttractionGoldenBerries = 18;
inline constexpr int kAttractionFabledRose = 19;
inline constexpr int kAttractionMagicTree = 20;
inline constexpr int kAttractionFlowerOfKnowledge = 21;
inline constexpr int kAttractionFruitOfLife = 22;
inline constexpr int kFirstItemAttraction = 24;  // the Stone Turtle
inline constexpr int kLastItemAttraction = 38;   // the Refurbishment

// A new visitor at the gate: it looks over the fence, then comes in (with `enterChance` in
// 100) or walks on. True when it comes in.
bool queueArrival(Visitor& visitor, int enterChance, std::uint32_t now);
// Walks back out through the gate and off to the right.
void queueLeaving(Visitor& visitor, std::uint32_t now);
// Looks at the plant for sale at display place `place` (0..14).
void queuePlantViewing(Visitor& visitor, int place, std::uint32_t now);
// Visits an attraction: a magic plant (17..22) or a nursery item (24..38).
void queueAttraction(Visitor& visitor, int code, std::uint32_t now);
// Looks at a found magic plant on its stand (17..22).
void queueMagicViewing(Visitor& visitor, int code, std::uint32_t now);
// One of the four wanders (0..3; 3 is the one by the counter).
void queueWander(Visitor& visitor, int which, std::uint32_t now);
// Looks at the bugs in the case by the greenhouse.
void queueBugCaseVisit(Visitor& visitor, std::uint32_t now);
// Fetches the plant just sold at display place `place` and pays at the counter.
void queueBuying(Visitor& visitor, int place, std::uint32_t now);

}  // namespace greenmoot
