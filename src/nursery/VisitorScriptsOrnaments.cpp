/*
 * Builds the scripts of visitors who come for a nursery item. queueAttraction picks a routine by
 * item code; each routine appends walks, poses, face turns and hops through a ScriptBuilder, and
 * finish sets the strolling activity and starts the first action. Walk targets are foot positions,
 * since aimAt measures from the feet. Every random value is drawn while queueing, in call order,
 * so reordering calls changes the value every later step receives.
 */
#include <initializer_list>

#include "nursery/NurseryItems.h"
#include "nursery/ScriptBuilder.h"
#include "nursery/VisitorScripts.h"

namespace greenmoot {
namespace {

// stroll shows this thought for kStrollThoughtMs milliseconds past the builder's now.
constexpr int kStrollThought = 29;  // likes an ornament
constexpr std::uint32_t kStrollThoughtMs = 9000;

// Four walks to random points of one square round the turtle, with poses between them. A coin flip
// picks a look round or an idle pause, and a 20 in 100 chance adds a hop of 1000 ms or more.
void stoneTurtle(ScriptBuilder& s) {
  const Area turtle{188, 232, 478, 522};
  s.walkIn(turtle, 100);
  s.pose(kPoseIdle, 3000, 5000);
  s.walkIn(turtle, 100);
  s.pose(9, 1000, 5000);
  s.pose(kPoseIdle, 1000, 5000);
  s.pose(18, 1000, 5000);
  s.walkIn(turtle, 100);
  s.pose(9, 1000, 5000);
  if (randomBelow(2) == 0) {
    s.turn(50 + randomBelow(200));
  } else {
    s.pose(kPoseIdle, 1000, 5000);
  }
  if (ScriptBuilder::chance(20)) {
    s.hop(1000 + randomBelow(2000));
  }
  s.pose(18, 1000, 5000);
  s.pose(kPoseIdle, 1000, 5000);
  s.walkIn(turtle, 100);
  s.pose(kPoseIdle, 1000, 5000);
  s.turn(50 + randomBelow(200));
}

// The owl, and the fresh paint by it: the same visit with other poses.
void statuette(ScriptBuilder& s, int gesture, int lookDown) {
  s.walkTo(485, 472, 100);
  s.pose(kPoseIdle, 3000, 5000);
  // This walk targets the point the first walk already reached, between the idle and the gesture.
  s.walkTo(485, 472, 100);
  s.pose(gesture, 1000, 5000);
  s.pose(kPoseIdle, 1000, 5000);
  s.pose(lookDown, 1000, 5000);
}

void bench(ScriptBuilder& s) {
  // b puts the resting point on a short diagonal: b 0 gives (684, 161) and b 9 gives (702, 170).
  const int b = randomBelow(10);
  s.walkIn(Area{656, 695, 189, 228}, 100);
  s.pose(kPoseIdle, 3000, 5000);
  s.turn(200);
  s.walkTo(684 + 2 * b, 161 + b, 100);
  s.pose(18, 1000, 1000);
  s.pose(9, 3000, 7000);
  s.pose(18, 1000, 1000);
  s.pose(kPoseIdle, 1000, 1000);
  s.pose(18, 1000, 1000);
}

void cherub(ScriptBuilder& s) {
  s.walkIn(Area{305, 334, 465, 494}, 100);
  // Four visits to small squares near the cherub, each followed by gestures and head poses; the
  // last two visits use a base time of 700 instead of 1000.
  s.poses({kPoseIdle, 8, 17, 7}, 1000, 3000);
  s.walkIn(Area{305, 324, 435, 454}, 100);
  s.poses({8, kPoseIdle, 17}, 1000, 2000);
  s.walkIn(Area{358, 367, 445, 464}, 100);
  s.poses({9, kPoseIdle, 18}, 1000, 2000);
  s.walkIn(Area{305, 324, 435, 444}, 100);
  s.pose(8, 700, 2000);
  s.pose(kPoseIdle, 700, 3000);
  s.pose(17, 700, 2000);
  s.walkIn(Area{305, 334, 465, 474}, 100);
  s.poses({kPoseIdle, 8, 17, 7}, 700, 1000);
}

// Four quick poses, a look one way, a longer look another way, four more poses.
void glance(ScriptBuilder& s, std::initializer_list<int> before, int firstFacing, int firstHead,
            std::initializer_list<int> after) {
  // Between the pose runs only facing and head change. The second look always faces 2 with head 2
  // and gets the longest pause.
  s.poses(before, 200, 100);
  s.face(firstFacing, firstHead);
  s.pose(kPoseStand, 200, 200);
  s.face(2, 2);
  s.pose(kPoseStand, 400, 500);
  s.poses(after, 200, 100);
}

void gaze(ScriptBuilder& s) { glance(s, {6, 15, 6, 15}, 3, 3, {9, 18, 9, 18}); }

void birdHouse(ScriptBuilder& s) {
  const Area below{93, 117, 381, 440};
  // The first point is drawn here rather than through walkIn so that either walking speed can be
  // used; the later walk in the same area uses 100.
  const int x = ScriptBuilder::between(below.left, below.right);
  const int y = ScriptBuilder::between(below.top, below.bottom);
  s.walkTo(x, y, ScriptBuilder::eitherSpeed());
  if (ScriptBuilder::chance(20)) {
    s.hop(2000);
  }
  s.pose(kPoseIdle, 3000, 5000);
  gaze(s);
  s.turn(100);
  if (ScriptBuilder::chance(30)) {
    s.turn(100);
  }
  if (ScriptBuilder::chance(20)) {
    s.hop(2000);
  }
  s.walkIn(below, 100);
  gaze(s);
}

// When upper is set, the visitor uses gestures 9 and 18 with looks to facing 3. Otherwise glance
// uses 6 and 15, with the head at 3 while facing 2.
void admire(ScriptBuilder& s, bool upper) {
  if (upper) {
    s.pose(9, 200, 100);
    s.poses({18, 9, 18}, 200, 100);
    s.pose(kPoseStand, 200, 200);
    s.face(3, 2);
    s.pose(kPoseStand, 200, 200);
    s.face(3, 3);
    s.pose(kPoseStand, 400, 500);
    s.poses({9, 18, 9, 18}, 200, 100);
    return;
  }
  glance(s, {6, 15, 6, 15}, 2, 3, {6, 15, 6, 15});
}

void weatherVane(ScriptBuilder& s) {
  for (int visit = 0; visit < 2; ++visit) {
    // v sets the point's y, from 267 to 346, and chooses the upper admiring when it is under 40.
    // Only the first of the two visits adds the idle pose, the look round and the hop chance.
    const int v = randomBelow(80);
    const int x = ScriptBuilder::between(156, 163);
    s.walkTo(x, 267 + v, ScriptBuilder::eitherSpeed());
    if (visit == 0) {
      s.pose(kPoseIdle, 3000, 5000);
    }
    admire(s, v < 40);
    if (visit == 0) {
      s.turn(100);
      if (ScriptBuilder::chance(20)) {
        s.hop(2000);
      }
    }
  }
}

void fountainLook(ScriptBuilder& s, bool rightHalf, int pause) {
  // d picks the closing gesture pair: 6 and 15 for the right half, 7 and 16 for the left.
  int d = 0;
  if (rightHalf) {
    s.poses({6, 15, 6, 15}, 200, 100);
    s.face(0, 3);
    s.pose(kPoseStand, pause, 200);
    s.face(0, 0);
    d = 6;
  } else {
    s.poses({7, 16, 7, 16}, 200, 100);
    s.pose(kPoseStand, 200, 200);
    s.face(3, 0);
    s.pose(kPoseStand, pause, 200);
    s.face(3, 3);
    d = 7;
  }
  if (ScriptBuilder::chance(50)) {
    s.turn(100 + randomBelow(200));
  }
  if (ScriptBuilder::chance(20)) {
    s.hop(2000);
  }
  s.pose(kPoseStand, 400, 500);
  s.poses({d, d + 9, d, d + 9}, 200, 100);
}

void fountain(ScriptBuilder& s) {
  for (int visit = 0; visit < 2; ++visit) {
    // u spans x 345..448, and u over 51 puts the point at 397 or beyond. The second visit holds
    // its middle look for 400 ms instead of 200.
    const int u = randomBelow(104);
    const int y = ScriptBuilder::between(347, 381);
    s.walkTo(345 + u, y, ScriptBuilder::eitherSpeed());
    if (visit == 0) {
      s.pose(kPoseIdle, 3000, 5000);
    }
    fountainLook(s, u > 51, visit == 0 ? 200 : 400);
    if (visit == 0) {
      s.turn(100);
      if (ScriptBuilder::chance(20)) {
        s.hop(2000);
      }
    }
  }
}

// Gestures at the dial from its right, then looks up and round to the front.
void readDialFromTheRight(ScriptBuilder& s) {
  s.poses({9, 18, 9, 18}, 200, 100);
  s.pose(kPoseStand, 200, 200);
  s.face(1, 2);
  s.pose(kPoseStand, 200, 200);
  s.face(1, 1);
}

// The sundial and the lantern by it.
void dial(ScriptBuilder& s) {
  const int b = randomBelow(24);
  if (randomBelow(2) == 0) {
    s.walkTo(723 - b, 387 + b, 100);
  } else {
    s.walkTo(723 - 2 * b, 387 + b, 200);
  }
  s.pose(kPoseIdle, 3000, 5000);
  int e = 0;
  if (b > 7) {
    s.poses({8, 17, 8, 17}, 200, 100);
    s.face(2, 1);
    s.pose(kPoseStand, 200, 200);
    s.face(2, 2);
    if (ScriptBuilder::chance(18)) {
      s.pose(kPoseIdle, 2000, 3000);
    }
    // e names the closing pair e and e + 9. This branch closes with 6 and 15; the other closes
    // with 9 and 18.
    e = 6;
  } else {
    readDialFromTheRight(s);
    e = 9;
  }
  s.pose(kPoseStand, 400, 500);
  s.poses({e, e + 9, e, e + 9}, 200, 100);
  s.turn(100);
  if (ScriptBuilder::chance(20)) {
    s.hop(2000);
  }
  if (ScriptBuilder::chance(30)) {
    s.pose(kPoseIdle, 2000, 3000);
  }
  // The second point is drawn afresh, always on the flatter line and at either speed. Its first
  // branch closes with 8 and 17.
  const int b2 = randomBelow(24);
  s.walkTo(723 - 2 * b2, 387 + b2, ScriptBuilder::eitherSpeed());
  if (b2 > 7) {
    s.poses({8, 17, 8, 17}, 200, 100);
    s.face(2, 1);
    if (ScriptBuilder::chance(30)) {
      s.pose(kPoseIdle, 1000, 2000);
    }
    s.pose(kPoseStand, 200, 200);
    s.face(2, 2);
    e = 8;
  } else {
    readDialFromTheRight(s);
    if (ScriptBuilder::chance(20)) {
      s.pose(kPoseIdle, 1000, 2000);
    }
    e = 9;
  }
  s.pose(kPoseStand, 400, 500);
  s.poses({e, e + 9, e, e + 9}, 200, 100);
}

void strollPause(ScriptBuilder& s) {
  // Two looks round, each with its own pause of 20 ms plus a random draw below 100.
  if (ScriptBuilder::chance(45)) {
    s.turn(20 + randomBelow(100));
    s.turn(20 + randomBelow(100));
  }
  if (ScriptBuilder::chance(18)) {
    s.hop(400 + randomBelow(3000));
  }
}

// A walk round the grounds to admire the new fence, gate, sign or wheelbarrow.
void stroll(ScriptBuilder& s) {
  Visitor& visitor = s.visitor();
  visitor.thought = kStrollThought;
  visitor.thoughtUntil = s.now() + kStrollThoughtMs;
  struct Leg {
    int left;
    int top;
    bool pause;
  };
  // walkRoute visits a square of `side` pixels from each leg's top-left corner at speed 200. It
  // pauses where the leg asks, then ends in the end square without a pause.
  const auto walkRoute = [&](std::initializer_list<Leg> legs, int side, Leg end) {
    for (const Leg& leg : legs) {
      s.walkInSquare(leg.left, leg.top, side, 200);
      if (leg.pause) {
        strollPause(s);
      }
    }
    s.walkInSquare(end.left, end.top, side, 200);
  };
  // 70 in 100 take one of the two five-leg routes, the first of them with 40 in 100 of those, so
  // 28 overall. The rest cross two wider areas and take a three-leg route with 70-pixel squares.
  if (ScriptBuilder::chance(70)) {
    if (ScriptBuilder::chance(40)) {
      walkRoute({{348, 163, true},
                 {185, 227, false},
                 {365, 130, true},
                 {553, 227, true},
                 {501, 378, false}},
                60, {551, 193, false});
    } else {
      walkRoute({{272, 180, false},
                 {175, 275, true},
                 {182, 373, false},
                 {341, 388, true},
                 {529, 369, true}},
                60, {561, 220, false});
    }
    return;
  }
  s.walkIn(Area{448, 507, 202, 251}, 200);
  strollPause(s);
  s.walkIn(Area{577, 636, 204, 253}, 200);
  walkRoute({{557, 285, true}, {509, 384, false}, {181, 365, true}}, 70, {171, 234, false});
}

void wanderNearPlants(ScriptBuilder& s, const Area& area) {
  // Two visits to the given area with idle poses. The second visit has a chance of a look round
  // and a rare 500 ms hop.
  s.walkIn(area, 200);
  s.pose(kPoseIdle, 1000, 3000);
  if (ScriptBuilder::chance(30)) {
    s.turn(50);
  }
  s.pose(kPoseIdle, 500, 2000);
  s.turn(400);
  s.walkIn(area, 200);
  s.pose(kPoseIdle, 1000, 3000);
  if (ScriptBuilder::chance(30)) {
    s.turn(50);
  }
  if (ScriptBuilder::chance(10)) {
    s.hop(500);
  }
}

void caseLook(ScriptBuilder& s, bool leftHalf, int pause) {
  // leftHalf uses the gesture pair 7 and 16, the other side uses 6 and 15. pause sets the middle
  // look's base time.
  if (leftHalf) {
    s.poses({7, 16, 7, 16}, 200, 100);
    s.pose(kPoseStand, 200, 200);
    s.face(3, 0);
    s.pose(kPoseStand, pause, 200);
    s.face(3, 3);
    s.pose(kPoseStand, 400, 500);
    s.poses({7, 16, 7, 16}, 200, 100);
    return;
  }
  s.poses({6, 15, 6}, 200, 100);
  s.pose(15, 200, 100);
  s.face(0, 3);
  s.pose(kPoseStand, pause, 200);
  s.face(0, 0);
  s.pose(kPoseStand, 400, 500);
  s.poses({6, 15, 6, 15}, 200, 100);
}

}  // namespace

void queueAttraction(Visitor& visitor, int code, std::uint32_t now) {
  // Magic plant codes go to their own viewing script, which calls finish itself.
  if (code >= kAttractionRoseOfJoy && code <= kAttractionFruitOfLife) {
    queueMagicViewing(visitor, code, now);
    return;
  }
  ScriptBuilder s(visitor, now);
  switch (code) {
    case kItemStoneTurtle: stoneTurtle(s); break;
    case kItemSundial:
    case kItemCharmingLantern: dial(s); break;
    case kItemWeatherVane: weatherVane(s); break;
    case kItemOwlStatuette: statuette(s, 9, 18); break;
    case kItemRefurbishment: statuette(s, 6, 15); break;
    case kItemBirdHouse: birdHouse(s); break;
    case kItemCherubStatuette: cherub(s); break;
    case kItemBench: bench(s); break;
    case kItemFountain: fountain(s); break;
    case kItemWheelbarrow:
    case kItemSign:
    case kItemFence:
    case kItemGate: stroll(s); break;
    // The register case returns before finish because queueWander finishes the script itself.
    // Unknown codes queue nothing and leave the activity unchanged.
    case kItemCashRegister: queueWander(visitor, 3, now); return;
    default: return;
  }
  s.finish(kActivityStrolling);
}

void queueWander(Visitor& visitor, int which, std::uint32_t now) {
  ScriptBuilder s(visitor, now);
  const Area byTheTables{558, 627, 235, 314};
  // Wanders 0 and 1 use the area by the tables, and 1 also goes back and forth to a second area. 2
  // and every other value use wanderNearPlants.
  switch (which) {
    case 0:
      for (int round = 0; round < 3; ++round) {
        s.walkIn(byTheTables, 100);
        s.pose(kPoseIdle, 1000, 5000);
        if (ScriptBuilder::chance(15)) {
          s.turn(100);
        }
      }
      s.pose(kPoseIdle, 1000, 5000);
      break;
    case 1:
      s.walkIn(byTheTables, 100);
      for (int round = 0; round < 2; ++round) {
        s.pose(kPoseIdle, 1000, 5000);
        if (ScriptBuilder::chance(15)) {
          s.turn(100);
        }
        s.walkIn(Area{167, 226, 341, 400}, 100);
      }
      s.pose(kPoseIdle, 1000, 5000);
      if (ScriptBuilder::chance(15)) {
        s.turn(100);
      }
      s.pose(kPoseIdle, 1000, 5000);
      break;
    case 2: wanderNearPlants(s, Area{514, 573, 157, 216}); break;
    default: wanderNearPlants(s, Area{258, 317, 147, 206}); break;  // by the counter
  }
  s.finish(kActivityStrolling);
}

void queueBugCaseVisit(Visitor& visitor, std::uint32_t now) {
  ScriptBuilder s(visitor, now);
  // c spans x 165..244, and c under 40 counts as the left half for caseLook. The second visit
  // draws a new point and walks at 200.
  const int c = randomBelow(80);
  const int y = ScriptBuilder::between(107, 114);
  s.walkTo(165 + c, y, ScriptBuilder::eitherSpeed());
  s.pose(kPoseIdle, 3000, 5000);
  caseLook(s, c < 40, 200);
  s.turn(100);
  if (ScriptBuilder::chance(20)) {
    s.hop(2000);
  }
  const int c2 = randomBelow(80);
  const int y2 = ScriptBuilder::between(107, 114);
  s.walkTo(165 + c2, y2, 200);
  caseLook(s, c2 < 40, 400);
  s.finish(kActivityStrolling);
}

}  // namespace greenmoot
