#pragma once

#include <array>
#include <cstdint>

#include "nursery/WalkGrid.h"

namespace greenmoot {

// Action types.
inline constexpr int kActionNone = 0;
inline constexpr int kActionPose = 2;
inline constexpr int kActionWalk = 3;
inline constexpr int kActionHop = 10;
inline constexpr int kActionFace = 18;
inline constexpr int kActionWay = 26;  // round an obstacle to the interrupted walk's target

// One queued step of a visitor's plans. `parameter` is the speed of walks and ways
// (hundredths of a pixel a frame, |vx| + |vy|) and the pose of poses.
struct Action {
  std::int32_t type = kActionNone;
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t duration = 0;  // milliseconds; 0 = until done
  std::int32_t counter = 0;   // frames since the last aim
  std::int32_t parameter = 0;
  // Set when the action starts with a duration, or when it is to end at the next frame.
  bool timed = false;
  std::uint32_t endsAt = 0;  // millisecond clock
};

// What a visitor is about.
inline constexpr int kActivityEntering = 1;
inline constexpr int kActivityLeaving = 2;  // passing by, or on the way out
inline constexpr int kActivityViewing = 3;
inline constexpr int kActivityViewingSpot = 4;
inline constexpr int kActivityStrolling = 8;
inline constexpr int kActivityBuying = 9;
inline constexpr int kActivityChosePlant = 10;
inline constexpr int kActivityChoseAttraction = 11;

// Drawing rows: 0 walking or standing, 10 hopping, the rest poses of the actions sheet.
inline constexpr int kPoseStand = 0;
inline constexpr int kPoseIdle = 2;
inline constexpr int kPoseHop = 10;

inline constexpr int kGenderMan = 1;
inline constexpr int kGenderWoman = 2;

// One figure in the nursery. (x, y) is the top left of its picture; its feet are at
// (x + 10, y + 42).
struct Visitor {
  static constexpr int kActionSlots = 60;

  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t vx = 0;  // hundredths of a pixel a frame
  std::int32_t vy = 0;
  std::int32_t accX = 0;  // sub-pixel remainders
  std::int32_t accY = 0;
  std::int32_t stepCounter = 0;
  std::int32_t walkFrame = 0;  // 0..7
  std::int32_t hopHeight = 0;
  std::int32_t hopDirection = 1;
  std::int32_t facing = 1;  // 0 up-right, 1 down-right, 2 down-left, 3 up-left
  std::int32_t headFrame = 1;
  std::int32_t pose = kPoseStand;
  std::int32_t actionCount = 0;
  std::array<Action, kActionSlots> actions{};
  bool present = false;
  float opacity = 0.0f;
  bool fadingIn = false;
  bool fadingOut = false;
  std::int32_t thought = 46;
  std::int32_t age = 800;
  std::int32_t gender = kGenderMan;
  std::int32_t headStyle = 0;
  std::int32_t bodyStyle = 0;
  std::uint32_t idleUntil = 0;     // 0 = not waiting
  std::uint32_t thoughtUntil = 0;  // 0 = no thought showing
  std::int32_t activity = 0;
  WayBuffer way;

  int feetX() const { return x + 10; }
  int feetY() const { return y + 42; }
  const Action& current() const { return actions[0]; }
  Action& current() { return actions[0]; }
  bool hasPlans() const { return actions[0].type != kActionNone; }
};

// The action list.
void enqueue(Visitor& visitor, int type, int x, int y, int duration, int parameter);
void pushFront(Visitor& visitor, int type, int x, int y, int duration, int parameter,
               std::uint32_t now);
void clearActions(Visitor& visitor);
void startCurrent(Visitor& visitor, std::uint32_t now);
void nextAction(Visitor& visitor, std::uint32_t now);

// What one frame of a visitor's plans came to.
enum class StepOutcome {
  kActed,
  kNoPlans,    // the list is empty: the crowd decides what comes next
  kWalkedOut,  // the feet reached an exit: the crowd lets it go
};

// One frame of the current action. `index` is the visitor's record number, which sets how
// restless its head is.
StepOutcome stepVisitor(Visitor& visitor, int index, const WalkGrid& grid, std::uint32_t now);

}  // namespace greenmoot
