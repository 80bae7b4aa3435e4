#include "bugs/JarBug.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "bugs/BugKinds.h"
#include "state/Random.h"

namespace greenmoot {
namespace {

// Frames within a kind: 0 and 1 the beat facing right, 3 and 4 facing left, 2 and 5 the
// special pose (a beetle in the air or tucked in, a spider on its thread).
constexpr int kLeftBeat = 3;
constexpr int kPoseRight = 2;
constexpr int kPoseLeft = 5;

constexpr int kButterflySpeed = 3;
constexpr int kOtherSpeed = 1;  // dragonflies and flying beetles
constexpr int kSpiderSpeed = 3;
constexpr int kFlightCeiling = -20;  // a beetle flying up rises no higher
constexpr float kScaleStep = 0.005f;
constexpr float kSmallest = 0.5f;

// The other frame of the beat in the given direction.
int nextBeat(int frame, bool leftward) {
  if (leftward) {
    return frame == kLeftBeat ? kLeftBeat + 1 : kLeftBeat;
  }
  return frame == 0 ? 1 : 0;
}

bool facesLeft(int frame) { return frame >= kLeftBeat; }

// Whether millisecond time `moment` is behind us, correct across the counter's wrap.
bool passed(std::uint32_t now, std::uint32_t moment) {
  return static_cast<std::int32_t>(now - moment) > 0;
}

// A deadline that is never the "none" value 0.
std::uint32_t deadline(std::uint32_t now, int millis) {
  const std::uint32_t at = now + static_cast<std::uint32_t>(millis);
  return at == 0 ? 1 : at;
}

// After landing or coming out of hiding the bug faces the way its pose did.
int restingFrame(int frame) { return frame == kPoseRight ? 0 : kLeftBeat; }

}  // namespace

JarPlace jarPlace(int kind) {
  return kJarPlaces[isBugKind(kind) ? static_cast<std::size_t>(kind) : 0];
}

JarBug JarBug::inJar(int kind) {
  JarBug bug;
  const JarPlace place = jarPlace(kind);
  bug.baseX = place.x;
  bug.baseY = place.y;
  bug.kind = kind;
  return bug;
}

void JarBug::hang() {
  offX = 2;
  offY = 10;
  frame = kPoseRight;
  hanging = true;
}

Rect JarBug::touchBox() const {
  const int x = baseX + offX;
  const int y = baseY + offY;
  return Rect{x, y, x + kTouchSize, y + kTouchSize};
}

Rect JarBug::jarBox() const { return Rect{baseX, baseY, baseX + kJarWidth, baseY + kJarHeight}; }

// Every bug sets off toward the left and up.
void JarBug::wake(std::uint32_t nowMillis) {
  switch (bugGroup(kind)) {
    case BugGroup::kButterfly:
    case BugGroup::kDragonfly: {
      const int speed = bugGroup(kind) == BugGroup::kButterfly ? kButterflySpeed : kOtherSpeed;
      mode = kFluttering;
      until = deadline(nowMillis, 1000 + randomBelow(5000));
      vx = -speed;
      vy = -speed;
      return;
    }
    case BugGroup::kBeetle: {
      const bool startled = randomBelow(2) == 0;
      if (startled && fliesOffWhenScared(kind)) {
        mode = kFlyingUp;
        until = deadline(nowMillis, 200 + randomBelow(200));
        vx = -kOtherSpeed;
        vy = -kOtherSpeed;
      } else if (startled && hidesWhenScared(kind)) {
        mode = kHiding;
        until = deadline(nowMillis, 5000 + randomBelow(3000));
        frame = frame > 1 ? kPoseLeft : kPoseRight;
      } else {
        mode = kWalking;
        until = deadline(nowMillis, 2000 + randomBelow(4000));
        vx = -1;
        frame = kLeftBeat;
      }
      return;
    }
    case BugGroup::kSpider:
      if (hanging) {
        return;
      }
      mode = kWalking;
      until = deadline(nowMillis, 500 + randomBelow(500));
      vx = -kSpiderSpeed;
      frame = kLeftBeat;
      return;
  }
}

void JarBug::step(std::uint32_t nowMillis) {
  switch (mode) {
    case kIdle: idle(nowMillis); break;
    case kWalking: walk(nowMillis); break;
    case kFluttering: flutter(nowMillis); break;
    case kFlyingUp: flyUp(nowMillis); break;
    case kHiding: hide(nowMillis); break;
    default: break;
  }
}

// Resting butterflies and dragonflies beat their wings now and then; the others keep still.
void JarBug::idle(std::uint32_t nowMillis) {
  const BugGroup group = bugGroup(kind);
  if (group != BugGroup::kButterfly && group != BugGroup::kDragonfly) {
    return;
  }
  if (until == 0 || !passed(nowMillis, until)) {
    return;
  }
  frame = nextBeat(frame, facesLeft(frame));
  until = deadline(nowMillis, 250 + randomBelow(500));
}

void JarBug::walk(std::uint32_t nowMillis) {
  offX += vx;
  if (offX < 0 || offX > kRightEdge) {
    offX = std::clamp(offX, 0, kRightEdge);
    vx = -vx;
    frame = vx < 0 ? kLeftBeat : 0;
  }
  frame = nextBeat(frame, vx < 0);
  if (passed(nowMillis, until)) {
    mode = kIdle;
  }
}

void JarBug::flutter(std::uint32_t nowMillis) {
  const bool butterfly = bugGroup(kind) == BugGroup::kButterfly;
  const int speed = butterfly ? kButterflySpeed : kOtherSpeed;
  offX += vx;
  offY += vy;
  turnBackAcross(speed);
  turnBackUpDown(speed);
  if (butterfly) {
    // A butterfly hovering on the spot keeps the way it faced.
    frame = nextBeat(frame, vx < 0 || (vx == 0 && facesLeft(frame)));
  } else {
    frame = vx <= 0 ? kPoseLeft : kPoseRight;
  }
  if (passed(nowMillis, until) && offY > kBottom - 1) {
    mode = kIdle;
  }
}

// Up in the air for a moment, then it drops back to the bottom of the jar.
void JarBug::flyUp(std::uint32_t nowMillis) {
  if (!passed(nowMillis, until)) {
    offX += vx;
    if (offY > kFlightCeiling) {
      offY += vy;
    }
    turnBackAcross(kOtherSpeed);
    frame = frame > kPoseRight ? kPoseLeft : kPoseRight;
    return;
  }
  if (offY < 0) {
    offY -= 3 * vy;
  }
  if (offY >= 0) {
    offY = kBottom;
    mode = kIdle;
    frame = restingFrame(frame);
  }
}

void JarBug::hide(std::uint32_t nowMillis) {
  if (!passed(nowMillis, until)) {
    scale = std::max(kSmallest, scale - kScaleStep);
    return;
  }
  scale = std::min(1.0f, scale + kScaleStep);
  if (scale >= 1.0f) {
    mode = kIdle;
    frame = restingFrame(frame);
  }
}

void JarBug::turnBackAcross(int speed) {
  if (offX < 0 || offX > kRightEdge) {
    vx = randomBelow(10) < 9 ? 0 : (offX < 0 ? speed : -speed);
  }
}

void JarBug::turnBackUpDown(int speed) {
  if (offY < 0 || offY > kBottom) {
    vy = randomBelow(4) < 3 ? 0 : (offY < 0 ? speed : -speed);
  }
}

}  // namespace greenmoot
