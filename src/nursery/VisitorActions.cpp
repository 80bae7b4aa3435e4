/*
 * Keeps each visitor's action queue, where slot 0 is always the current action. enqueue appends at
 * the first empty slot, pushFront slides everything back to put a new action first, and nextAction
 * slides everything forward and starts whatever lands in slot 0. startCurrent prepares velocity,
 * pose, facing and end time for the action now first, so it has to run each time slot 0 changes,
 * through nextAction or a script's finish.
 */
#include <cmath>
#include <cstdlib>

#include "nursery/Visitor.h"
#include "nursery/VisitorMotion.h"
#include "state/Random.h"

namespace greenmoot {
namespace {

// Facing and head turn that each pose is drawn with.
struct PoseLook {
  int pose;
  int facing;
};
// Poses missing from this table keep the visitor's current facing and head.
constexpr PoseLook kPoseLooks[] = {{2, 1},  {6, 3},  {7, 0},  {8, 1}, {9, 2},
                                   {15, 3}, {16, 0}, {17, 1}, {18, 2}};

}  // namespace

int facingOf(int vx, int vy) {
  // A vy of zero counts as downward, so facingOf(0, 0) is 1 and facingOf(-3, 0) is 2.
  if (vy < 0) {
    return vx > 0 ? 0 : 3;
  }
  return vx >= 0 ? 1 : 2;
}

void aimAt(Visitor& visitor, int targetX, int targetY, int speed) {
  const int dx = targetX - visitor.feetX();
  const int dy = targetY - visitor.feetY();
  const int sum = std::abs(dx) + std::abs(dy);
  // The speed is split over |dx| + |dy| and truncated. For dx 30, dy -10 and speed 100, k is 2.5,
  // giving vx 75 and vy -25. A target already at the feet gives zero velocity.
  const float k = static_cast<float>(speed) / static_cast<float>(sum == 0 ? 1 : sum);
  visitor.vx = static_cast<int>(std::trunc(static_cast<float>(dx) * k));
  visitor.vy = static_cast<int>(std::trunc(static_cast<float>(dy) * k));
}

void enqueue(Visitor& visitor, int type, int x, int y, int duration, int parameter) {
  // The last slot stays free, so a full list silently drops what comes.
  for (int slot = 0; slot < Visitor::kActionSlots - 1; ++slot) {
    Action& action = visitor.actions[static_cast<std::size_t>(slot)];
    if (action.type == kActionNone) {
      action = Action{type, x, y, duration, 0, parameter, false, 0};
      return;
    }
  }
}

void pushFront(Visitor& visitor, int type, int x, int y, int duration, int parameter,
               std::uint32_t now) {
  Action& current = visitor.current();
  // A long pose in progress gives way almost at once.
  if (current.timed) {
    current.endsAt = now - 1;
  } else if (current.duration > 500) {
    current.duration = 1;
  }
  // Each slot takes the one before it and the last slot's content is lost; the new front action is
  // not started here.
  for (int slot = Visitor::kActionSlots - 1; slot > 0; --slot) {
    visitor.actions[static_cast<std::size_t>(slot)] =
        visitor.actions[static_cast<std::size_t>(slot - 1)];
  }
  visitor.actions[0] = Action{type, x, y, duration, 0, parameter, false, 0};
}

void clearActions(Visitor& visitor) {
  visitor.actions.fill(Action{});
  visitor.actionCount = 0;
}

void startCurrent(Visitor& visitor, std::uint32_t now) {
  Action& action = visitor.current();
  switch (action.type) {
    case kActionPose:
      visitor.vx = 0;
      visitor.vy = 0;
      visitor.walkFrame = 1;
      action.timed = true;
      action.endsAt = now + static_cast<std::uint32_t>(action.duration);
      // A stand pose leaves facing and head as they were, so a face action followed by a stand
      // pause holds that look.
      if (action.parameter == kPoseStand) {
        visitor.walkFrame = 2;  // frame 2 of the walk is the figure standing
        break;
      }
      visitor.pose = action.parameter;
      for (const PoseLook& look : kPoseLooks) {
        if (look.pose == action.parameter) {
          visitor.facing = look.facing;
          visitor.headFrame = look.facing;
        }
      }
      break;
    case kActionWalk:
    case kActionWay:
      visitor.walkFrame = 1;
      visitor.pose = kPoseStand;
      aimAt(visitor, action.x, action.y, action.parameter);
      visitor.facing = facingOf(visitor.vx, visitor.vy);
      visitor.headFrame = visitor.facing;
      break;
    case kActionHop:
      action.timed = true;
      action.endsAt = now + static_cast<std::uint32_t>(action.duration);
      visitor.vx = 0;
      visitor.vy = 0;
      visitor.pose = kPoseHop;
      visitor.stepCounter = 0;
      visitor.walkFrame = 0;
      visitor.hopHeight = 0;
      visitor.hopDirection = 1;
      visitor.headFrame = randomBelow(2) == 0 ? 3 : 0;
      break;
    default: break;
  }
  // actionCount grows with each action started, and only clearActions resets it.
  if (action.type != kActionNone) {
    ++visitor.actionCount;
  }
}

void nextAction(Visitor& visitor, std::uint32_t now) {
  visitor.pose = kPoseStand;
  // The finished slot-0 action is overwritten here. An empty queue leaves slot 0 at kActionNone,
  // which startCurrent skips.
  for (int slot = 0; slot < Visitor::kActionSlots - 1; ++slot) {
    visitor.actions[static_cast<std::size_t>(slot)] =
        visitor.actions[static_cast<std::size_t>(slot + 1)];
  }
  visitor.actions[Visitor::kActionSlots - 1] = Action{};
  startCurrent(visitor, now);
}

}  // namespace greenmoot
