#include <algorithm>
#include <cstdlib>

#include "nursery/Visitor.h"
#include "nursery/VisitorMotion.h"
#include "state/Random.h"

namespace greenmoot {
namespace {

constexpr int kArrivalSlack = 2;  // pixels either way
constexpr int kFramesPerAim = 10;

bool past(std::uint32_t now, std::uint32_t moment) {
  return static_cast<std::int32_t>(now - moment) > 0;
}

bool near(int x, int y, int targetX, int targetY) {
  return std::abs(x - targetX) <= kArrivalSlack && std::abs(y - targetY) <= kArrivalSlack;
}

// Now and then a walking or posing visitor looks about; low record numbers more often.
void turnHead(Visitor& visitor, int index) {
  if (randomBelow(100) >= 5 - index % 4) {
    return;
  }
  switch (visitor.facing) {
    case 0: {
      const int frame = randomBelow(4);
      visitor.headFrame = frame == 2 ? 1 : frame;
      break;
    }
    case 3: {
      const int frame = randomBelow(4);
      visitor.headFrame = frame == 1 ? 2 : frame;
      break;
    }
    default: visitor.headFrame = randomBelow(7); break;
  }
}

// A visitor pushed off the ground is put back and forgets its plans.
void keepInBounds(Visitor& visitor) {
  if (visitor.x < 2 || visitor.x >= 850) {
    clearActions(visitor);
    visitor.x = std::clamp(visitor.x, 2, 849);
  }
  if (visitor.y <= 0 || visitor.y > 598) {
    clearActions(visitor);
    visitor.y = std::clamp(visitor.y, 2, 598);
  }
}

// Faster walkers take their steps more often: every 9 frames at speed 100, every 3 at 200.
void animateWalk(Visitor& visitor) {
  ++visitor.stepCounter;
  if (visitor.stepCounter >= (175 - std::abs(visitor.vx) - std::abs(visitor.vy)) / 15 + 4) {
    visitor.stepCounter = 0;
    visitor.walkFrame = (visitor.walkFrame + 1) % 8;
  }
}

// Moves along one axis by the whole pixels its remainder has gathered.
int takePixels(int& accumulator, int velocity) {
  accumulator += velocity;
  const int pixels = accumulator / 100;
  accumulator -= 100 * pixels;
  return pixels;
}

StepOutcome walkStep(Visitor& visitor, int index, const WalkGrid& grid, std::uint32_t now) {
  Action& action = visitor.current();
  const int speed = action.parameter;
  if (action.x != 0 || action.y != 0) {
    if (++action.counter > kFramesPerAim) {
      aimAt(visitor, action.x, action.y, speed);
      visitor.facing = facingOf(visitor.vx, visitor.vy);
      action.counter = 0;
    }
  }
  const int feetX = visitor.feetX();
  const int feetY = visitor.feetY();
  if (near(feetX, feetY, action.x, action.y)) {
    nextAction(visitor, now);
    return StepOutcome::kActed;
  }
  visitor.accX += visitor.vx;
  visitor.accY += visitor.vy;
  const int stepX = visitor.accX / 100;
  const int stepY = visitor.accY / 100;
  if (grid.isBlocked(feetX + stepX, feetY + stepY)) {
    if (!grid.findWay(visitor.way, action.x, action.y)) {
      clearActions(visitor);
      return StepOutcome::kActed;
    }
    // Round the obstacle from here; the walk resumes once the way reaches its cell.
    pushFront(visitor, kActionWay, feetX, feetY, 0, speed, now);
    startCurrent(visitor, now);
    return StepOutcome::kActed;
  }
  if (grid.isExit(feetX + stepX, feetY + stepY)) {
    return StepOutcome::kWalkedOut;
  }
  visitor.x += stepX;
  visitor.accX -= 100 * stepX;
  visitor.y += stepY;
  visitor.accY -= 100 * stepY;
  turnHead(visitor, index);
  keepInBounds(visitor);
  animateWalk(visitor);
  if (visitor.activity == kActivityLeaving && visitor.x >= 790) {
    return StepOutcome::kWalkedOut;
  }
  return StepOutcome::kActed;
}

StepOutcome wayStep(Visitor& visitor, int index, const WalkGrid& grid, std::uint32_t now) {
  Action& action = visitor.current();
  const bool waypointSet = action.x != 0 || action.y != 0;
  if (waypointSet && near(visitor.feetX(), visitor.feetY(), action.x, action.y)) {
    if (grid.arrived(visitor.way, visitor.feetX(), visitor.feetY())) {
      nextAction(visitor, now);  // the interrupted walk takes over and re-aims
      return StepOutcome::kActed;
    }
    const auto [x, y] = grid.nextWaypoint(visitor.way, visitor.feetX(), visitor.feetY());
    action.x = x;
    action.y = y;
    action.counter = kFramesPerAim + 1;
  }
  if (action.x != 0 || action.y != 0) {
    if (++action.counter > kFramesPerAim) {
      aimAt(visitor, action.x, action.y, action.parameter);
      visitor.facing = facingOf(visitor.vx, visitor.vy);
      action.counter = 0;
    }
  }
  // Cell by cell the way is clear, so no obstacle test; one axis at a time.
  visitor.x += takePixels(visitor.accX, visitor.vx);
  if (grid.isExit(visitor.feetX(), visitor.feetY())) {
    return StepOutcome::kWalkedOut;
  }
  visitor.y += takePixels(visitor.accY, visitor.vy);
  if (grid.isExit(visitor.feetX(), visitor.feetY())) {
    return StepOutcome::kWalkedOut;
  }
  turnHead(visitor, index);
  keepInBounds(visitor);
  animateWalk(visitor);
  return StepOutcome::kActed;
}

void hopStep(Visitor& visitor, std::uint32_t now) {
  const int t = ++visitor.stepCounter;
  visitor.hopHeight += 8 - t;
  if (t > 8) {
    visitor.walkFrame = 3;
  }
  if (visitor.hopHeight > 8) {
    visitor.hopDirection = -1;
  }
  if (visitor.hopHeight < 0) {
    visitor.hopHeight = 0;
    visitor.hopDirection = 1;
    nextAction(visitor, now);
  }
}

}  // namespace

StepOutcome stepVisitor(Visitor& visitor, int index, const WalkGrid& grid, std::uint32_t now) {
  // An action whose time is up hands this very frame to the next one, so two facings in a
  // row turn the figure on two frames in a row.
  if (visitor.current().timed && past(now, visitor.current().endsAt)) {
    nextAction(visitor, now);
  }
  Action& action = visitor.current();
  switch (action.type) {
    case kActionNone: return StepOutcome::kNoPlans;
    case kActionPose: turnHead(visitor, index); return StepOutcome::kActed;
    case kActionWalk: return walkStep(visitor, index, grid, now);
    case kActionHop: hopStep(visitor, now); return StepOutcome::kActed;
    case kActionFace:
      visitor.facing = action.x;
      visitor.headFrame = action.y;
      action.timed = true;
      action.endsAt = now - 1;
      return StepOutcome::kActed;
    case kActionWay: return wayStep(visitor, index, grid, now);
    default: nextAction(visitor, now); return StepOutcome::kActed;
  }
}

}  // namespace greenmoot
