/*
 * Builds the scripts of visitors at display places and magic stands, plus the fixed walks for
 * arriving, leaving and buying. Each place has one or two Spots. visit walks to a random point of
 * a Spot and, from how far along the Spot's wide side that point lies, picks a direction. look
 * then plays that direction's look-down and gesture poses twice, on both sides of a pause.
 */
#include <array>
#include <optional>

#include "nursery/ScriptBuilder.h"
#include "nursery/VisitorScripts.h"

namespace greenmoot {
namespace {

// A place to stand and look from: one coordinate varies widely, and how far along it the
// point falls decides which way the visitor looks.
struct Spot {
  Area area;
  bool wideX;         // the wide coordinate is x (else y)
  // The offset is the point's distance from the area's left or top edge along the wide coordinate.
  // Directions run 0..3 and map to poses through lookDownPose and gesturePose.
  int lookAtOrBelow;  // direction while the offset is at most the threshold
  int lookAbove;      // direction above it
  int threshold;
};

// second is empty for places with only one spot; place 5 also uses kPlaceFiveThird.
struct ViewingSpots {
  Spot first;
  std::optional<Spot> second;
};

constexpr Spot spot(int left, int right, int top, int bottom, bool wideX, int low, int high,
                    int threshold) {
  return Spot{Area{left, right, top, bottom}, wideX, low, high, threshold};
}

// Beside the table of each display place.
const std::array<ViewingSpots, 15> kPlantSpots{{
    {spot(257, 298, 155, 159, true, 0, 3, 20), spot(246, 250, 132, 160, false, 1, 0, 7)},
    {spot(148, 153, 213, 262, false, 2, 3, 24), spot(92, 127, 216, 220, true, 1, 2, 17)},
    {spot(140, 145, 328, 363, false, 2, 3, 17), spot(92, 127, 364, 368, true, 0, 3, 17)},
    {spot(178, 183, 438, 479, false, 2, 3, 19), spot(122, 159, 433, 437, true, 1, 2, 17)},
    {spot(222, 225, 482, 523, false, 1, 0, 19), spot(240, 277, 480, 484, true, 1, 2, 17)},
    {spot(376, 417, 439, 443, true, 1, 2, 20), spot(430, 433, 439, 476, false, 2, 3, 18)},
    {spot(497, 550, 490, 496, true, 1, 2, 26), std::nullopt},
    {spot(562, 619, 490, 496, true, 1, 2, 28), std::nullopt},
    {spot(610, 613, 424, 469, false, 1, 0, 22), spot(624, 665, 430, 434, true, 1, 2, 20)},
    {spot(709, 734, 390, 394, true, 0, 3, 14), spot(698, 701, 380, 391, false, 0, 0, 0)},
    {spot(638, 641, 301, 350, false, 1, 0, 24), spot(644, 681, 362, 366, true, 0, 3, 18)},
    {spot(637, 640, 239, 286, false, 1, 0, 23), spot(652, 687, 239, 243, true, 1, 2, 17)},
    {spot(684, 687, 206, 245, false, 1, 0, 19), spot(698, 737, 208, 212, true, 1, 2, 19)},
    {spot(580, 584, 145, 170, false, 1, 0, 7), std::nullopt},
    {spot(450, 454, 141, 166, false, 1, 0, 7), std::nullopt},
}};

// Display place 5 has a third spot, on the far side of its table.
constexpr Spot kPlaceFiveThird = spot(361, 364, 438, 475, false, 1, 0, 18);

// Beside the stands of the magic plants 17..22.
const std::array<ViewingSpots, 6> kMagicSpots{{
    {spot(316, 357, 237, 241, true, 1, 2, 20), spot(315, 318, 232, 253, false, 1, 0, 14)},
    {spot(250, 253, 277, 318, false, 1, 0, 20), spot(252, 293, 277, 281, true, 1, 2, 20)},
    {spot(344, 349, 341, 376, false, 2, 3, 17), spot(297, 344, 374, 378, true, 0, 3, 23)},
    {spot(454, 458, 340, 375, false, 1, 0, 17), spot(461, 508, 373, 377, true, 0, 3, 23)},
    {spot(551, 555, 281, 330, false, 2, 3, 24), spot(507, 556, 282, 287, true, 1, 2, 24)},
    {spot(444, 449, 235, 284, false, 2, 3, 24), spot(482, 529, 235, 239, true, 1, 2, 23)},
}};

// Where a buyer picks up the plant sold at each display place, and how it bends to it.
struct FetchSpot {
  Area area;
  int lookDownPose;
};
// Indexed by display place, like kPlantSpots. queueBuying plays lookDownPose twice, on both sides
// of a stand.
constexpr std::array<FetchSpot, 15> kFetchSpots{{
    {{308, 312, 153, 160}, 15},
    {{141, 150, 209, 218}, 18},
    {{134, 143, 363, 372}, 15},
    {{179, 188, 422, 431}, 18},
    {{237, 246, 478, 487}, 18},
    {{472, 481, 436, 445}, 17},
    {{507, 516, 435, 444}, 17},
    {{566, 575, 488, 497}, 17},
    {{600, 619, 445, 454}, 17},
    {{706, 715, 391, 400}, 16},
    {{652, 661, 354, 363}, 16},
    {{646, 655, 240, 249}, 17},
    {{289, 298, 158, 167}, 18},
    {{597, 606, 152, 161}, 16},
    {{461, 464, 157, 166}, 16},
}};

// Looking down at a table and gesturing at it, by the direction looked in.
int lookDownPose(int direction) {
  // direction & 3 keeps any int inside the table: direction 3 looks down with 15 and gestures with
  // 6.
  constexpr int kPoses[] = {16, 17, 18, 15};
  return kPoses[direction & 3];
}
int gesturePose(int direction) {
  constexpr int kPoses[] = {7, 8, 9, 6};
  return kPoses[direction & 3];
}

void look(ScriptBuilder& script, int direction) {
  // Each bendAndPoint queues two look-down and gesture pairs, so one look adds nine or ten poses.
  const auto bendAndPoint = [&] {
    for (int i = 0; i < 2; ++i) {
      script.pose(lookDownPose(direction), 151, 500);
      script.pose(gesturePose(direction), 701, 1000);
    }
  };
  bendAndPoint();
  script.pose(kPoseStand, 701, 1000);
  if (ScriptBuilder::chance(30)) {
    script.pose(kPoseIdle, 1000, 3000);
  }
  bendAndPoint();
}

// Walks to a new point of the spot and looks; `threshold` overrides the spot's own.
void visit(ScriptBuilder& script, const Spot& spot, std::optional<int> threshold = {}) {
  const Area& area = spot.area;
  int x = 0;
  int y = 0;
  int offset = 0;
  // Example: the first spot of place 0 spans x 257..298. An offset of 25 gives x 282 and, being
  // over 20, a look in direction 3.
  if (spot.wideX) {
    offset = randomBelow(area.right - area.left + 1);
    x = area.left + offset;
    y = ScriptBuilder::between(area.top, area.bottom);
  } else {
    x = ScriptBuilder::between(area.left, area.right);
    offset = randomBelow(area.bottom - area.top + 1);
    y = area.top + offset;
  }
  script.walkTo(x, y, 100);
  // An override changes only this comparison, not the area walked to.
  look(script, offset > threshold.value_or(spot.threshold) ? spot.lookAbove : spot.lookAtOrBelow);
}

void maybeHop(ScriptBuilder& script) {
  if (ScriptBuilder::chance(8)) {
    script.hop(1);  // one frame up in the air
  }
}

// Either a quick look round, with 8 in 100, or else an idle pose with 40 in 100; the two never
// happen together.
void linger(ScriptBuilder& script) {
  if (ScriptBuilder::chance(8)) {
    script.turn(1);
  } else if (ScriptBuilder::chance(40)) {
    script.pose(kPoseIdle, 1000, 3000);
  }
}

void visitAndLinger(ScriptBuilder& script, const Spot& spot, std::optional<int> threshold = {}) {
  visit(script, spot, threshold);
  linger(script);
  maybeHop(script);
}

// The first chosen spot twice, the other at most once.
void viewFromTwoSpots(ScriptBuilder& script, const Spot& first, const Spot& second) {
  // A coin flip decides which spot gets the two visits.
  const bool swapped = randomBelow(2) != 0;
  const Spot& x = swapped ? second : first;
  const Spot& y = swapped ? first : second;
  visitAndLinger(script, x);
  visitAndLinger(script, x);
  if (ScriptBuilder::chance(50)) {
    visitAndLinger(script, y);
  }
}

void viewPlaceFive(ScriptBuilder& script) {
  const Spot& first = kPlantSpots[5].first;
  const Spot& second = *kPlantSpots[5].second;
  // Three even cases, each visiting one spot twice and possibly another once. Case 1 starts at the
  // third spot with threshold 19 instead of its own 18.
  switch (randomBelow(3)) {
    case 0:
      visitAndLinger(script, first);
      visitAndLinger(script, first);
      if (ScriptBuilder::chance(50)) {
        visitAndLinger(script, randomBelow(2) == 0 ? second : kPlaceFiveThird);
      }
      break;
    case 1:
      visitAndLinger(script, kPlaceFiveThird, 19);
      visitAndLinger(script, kPlaceFiveThird);
      if (ScriptBuilder::chance(50)) {
        visitAndLinger(script, first);
      }
      break;
    default:
      visitAndLinger(script, second);
      visitAndLinger(script, second);
      if (ScriptBuilder::chance(50)) {
        visitAndLinger(script, first);
      }
      break;
  }
}

}  // namespace

bool queueArrival(Visitor& visitor, int enterChance, std::uint32_t now) {
  ScriptBuilder script(visitor, now);
  // The visitor looks in from x 354..433 at y 65. Those who enter walk in to y 180 on x 354..393;
  // the rest walk on to x 810.
  script.walkTo(354 + randomBelow(80), 65, 100);
  script.pose(kPoseIdle, 1000, 3000);
  const bool entering = ScriptBuilder::chance(enterChance);
  if (entering) {
    script.walkTo(354 + randomBelow(40), 180, 100);
  } else {
    script.walkTo(810, 65, 100);
  }
  script.finish(entering ? kActivityEntering : kActivityLeaving);
  return entering;
}

void queueLeaving(Visitor& visitor, std::uint32_t now) {
  ScriptBuilder script(visitor, now);
  // The same gate points as queueArrival, taken in reverse.
  script.walkTo(354 + randomBelow(40), 180, 100);
  script.walkTo(354 + randomBelow(80), 65, 100);
  script.pose(kPoseIdle, 1000, 3000);
  script.walkTo(810, 65, 100);
  script.finish(kActivityLeaving);
}

void queuePlantViewing(Visitor& visitor, int place, std::uint32_t now) {
  // Places outside 0..14 queue nothing and leave the activity as it was.
  if (place < 0 || place >= static_cast<int>(kPlantSpots.size())) {
    return;
  }
  ScriptBuilder script(visitor, now);
  const ViewingSpots& spots = kPlantSpots[static_cast<std::size_t>(place)];
  if (place == 5) {
    viewPlaceFive(script);
    script.finish(kActivityViewing);
    return;
  }
  if (spots.second) {
    viewFromTwoSpots(script, spots.first, *spots.second);
    script.finish(kActivityViewing);
    return;
  }
  // The single-spot places: the two tables at the front and the two by the shop.
  visit(script, spots.first);
  // Places 6 and 7 get two visits with at most a quick look round and a hop between them. Places
  // 13 and 14 also linger and may end with an idle pose.
  if (place == 6 || place == 7) {
    if (ScriptBuilder::chance(10)) {
      script.turn(1);
    }
    maybeHop(script);
    visit(script, spots.first);
  } else {
    linger(script);
    maybeHop(script);
    visitAndLinger(script, spots.first);
    if (ScriptBuilder::chance(20)) {
      script.pose(kPoseIdle, 1000, 3000);
    }
  }
  script.finish(kActivityViewingSpot);
}

void queueMagicViewing(Visitor& visitor, int code, std::uint32_t now) {
  const int row = code - kAttractionRoseOfJoy;
  if (row < 0 || row >= static_cast<int>(kMagicSpots.size())) {
    return;
  }
  ScriptBuilder script(visitor, now);
  const ViewingSpots& spots = kMagicSpots[static_cast<std::size_t>(row)];
  // Every magic row has a second spot, so this always finds one for codes 17..22.
  viewFromTwoSpots(script, spots.first, *spots.second);
  script.finish(kActivityViewing);
}

void queueBuying(Visitor& visitor, int place, std::uint32_t now) {
  if (place < 0 || place >= static_cast<int>(kFetchSpots.size())) {
    return;
  }
  const FetchSpot& fetch = kFetchSpots[static_cast<std::size_t>(place)];
  // Buying drops whatever was queued before; the other scripts append to the queue.
  clearActions(visitor);
  ScriptBuilder script(visitor, now);
  script.walkIn(fetch.area, 200);
  script.pose(fetch.lookDownPose, 500, 500);
  script.pose(kPoseStand, 500, 500);
  script.pose(fetch.lookDownPose, 500, 500);
  script.turn(200 + randomBelow(200));
  script.hop(1200);
  // After the hop the visitor walks to a point near the counter. b then sets the paying point on a
  // short diagonal from (220, 185) to (193, 194).
  script.walkTo(260 + randomBelow(20), 210 + randomBelow(15), 200);
  const int b = randomBelow(10);
  const int counterX = 220 - 3 * b;
  const int counterY = 185 + b;
  script.walkTo(counterX, counterY, 200);
  script.poses({7, kPoseStand, 15}, 300, 300);
  script.turn(40);
  script.walkTo(counterX, counterY, 200);
  script.pose(kPoseIdle, 2000, 2000);
  script.pose(15, 300, 500);
  script.pose(kPoseStand, 300, 300);
  script.pose(9, 300, 500);
  script.finish(kActivityBuying);
}

}  // namespace greenmoot
