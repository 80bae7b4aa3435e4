#pragma once

#include <cstdint>

#include <initializer_list>

#include "nursery/Visitor.h"
#include "state/Random.h"

namespace greenmoot {

// A rectangle of points, both ends included.
struct Area {
  int left;
  int right;
  int top;
  int bottom;
};

// Queues a script's actions in order, drawing each random value as it goes.
class ScriptBuilder final {
 public:
  ScriptBuilder(Visitor& visitor, std::uint32_t now) : visitor_(visitor), now_(now) {}

  static bool chance(int percent) { return randomBelow(100) < percent; }
  static int between(int first, int last) { return first + randomBelow(last - first + 1); }
  // Either walking speed with even odds.
  static int eitherSpeed() { return randomBelow(2) == 0 ? 100 : 200; }

  Visitor& visitor() { return visitor_; }
  std::uint32_t now() const { return now_; }

  void walkTo(int x, int y, int speed) { enqueue(visitor_, kActionWalk, x, y, 0, speed); }
  void walkIn(const Area& area, int speed) {
    const int x = between(area.left, area.right);
    const int y = between(area.top, area.bottom);
    walkTo(x, y, speed);
  }
  // A square of `side` pixels from its top-left corner.
  void walkInSquare(int left, int top, int side, int speed) {
    walkIn(Area{left, left + side - 1, top, top + side - 1}, speed);
  }
  // Holds pose `pose` for base + random(spread) milliseconds.
  void pose(int pose, int base, int spread) {
    enqueue(visitor_, kActionPose, 0, 0, base + randomBelow(spread), pose);
  }
  // Several poses in a row, each for its own base + random(spread).
  void poses(std::initializer_list<int> list, int base, int spread) {
    for (const int p : list) {
      pose(p, base, spread);
    }
  }
  void face(int facing, int headFrame) { enqueue(visitor_, kActionFace, facing, headFrame, 0, 0); }
  // Looks round: back-left, back-right, front-right, front-left, pausing at each.
  void turn(int pause) {
    constexpr int kFacings[] = {3, 0, 1, 2};
    for (const int facing : kFacings) {
      face(facing, facing);
      if (pause > 0) {
        pose(kPoseStand, pause, 0);
      }
    }
  }
  void hop(int duration) { enqueue(visitor_, kActionHop, 0, 0, duration, 0); }

  // Sets the activity and starts the first action.
  void finish(int activity) {
    visitor_.activity = activity;
    startCurrent(visitor_, now_);
  }

 private:
  Visitor& visitor_;
  std::uint32_t now_;
};

}  // namespace greenmoot
