/*
 * Animates the clerk behind the counter. updateClerk is called from Crowd::update each frame.
 * Three deadlines drive it: when the clerk next glances, when a held pose ends, and the earliest
 * time a new pose may start. resetClerk must run first, because it places the clerk and sets all
 * three deadlines to the present time.
 */
#include "nursery/Crowd.h"
#include "state/Random.h"
#include "ui/UiClock.h"

namespace greenmoot {
namespace {

constexpr int kClerkX = 175;
constexpr int kClerkY = 128;
constexpr int kClerkHead = 16;
constexpr int kClerkBody = 9;
constexpr int kPoseBendOverCounter = 17;

// Strictly after `moment`, by signed difference, so it survives clock wrap. past(now, now) is
// false.
bool past(std::uint32_t now, std::uint32_t moment) {
  return static_cast<std::int32_t>(now - moment) > 0;
}

// Where the clerk looks next, from where he faces.
int clerkGlance(int facing) {
  // The weights depend on the current facing. For facing 1, r of 0–2 gives frame 0, r of 3 gives
  // frame 2, and higher values give frame 1.
  switch (facing) {
    case 0: {
      const int r = randomBelow(6);
      return r <= 1 ? 3 : r > 3 ? 0 : 1;
    }
    case 1: {
      const int r = randomBelow(6);
      return r <= 2 ? 0 : r > 3 ? 1 : 2;
    }
    case 2: return randomBelow(7);
    default: {
      const int frame = randomBelow(4);
      return frame == 1 ? 2 : frame;
    }
  }
}

}  // namespace

void Crowd::resetClerk() {
  const std::uint32_t now = UiClock::now();
  clerk_ = Visitor{};
  clerk_.present = true;
  clerk_.gender = kGenderMan;
  clerk_.headStyle = kClerkHead;
  clerk_.bodyStyle = kClerkBody;
  clerk_.x = kClerkX;
  clerk_.y = kClerkY;
  clerk_.facing = 1;
  clerk_.headFrame = 1;
  clerk_.pose = kPoseStand;
  clerk_.walkFrame = 0;
  clerk_.opacity = 1.0f;
  clerkNextLook_ = now;
  clerkPoseUntil_ = now;
  clerkNextPoseChange_ = now;
}

void Crowd::updateClerk(std::uint32_t now) {
  // When a held pose expires, the clerk stands facing front again.
  if (past(now, clerkPoseUntil_)) {
    clerk_.pose = kPoseStand;
    if (clerk_.facing != 1) {
      clerk_.facing = 1;
      clerk_.headFrame = 1;
    }
  }
  if (!past(now, clerkNextLook_)) {
    return;
  }
  // The next glance check comes 100 ms or more from now. Only 40% of checks actually change the
  // head frame.
  clerkNextLook_ = now + 100 + static_cast<std::uint32_t>(randomBelow(2000));
  if (randomBelow(100) < 40) {
    clerk_.headFrame = clerkGlance(clerk_.facing);
  }
  // New poses need both a 20% roll and the pose-change deadline passed. When one starts, the next
  // is held off for 2000 ms or more.
  if (randomBelow(100) < 20 && past(now, clerkNextPoseChange_)) {
    clerkNextPoseChange_ = now + 2000 + static_cast<std::uint32_t>(randomBelow(4000));
    if (randomBelow(100) < 50) {
      clerkPoseUntil_ = now + 800 + static_cast<std::uint32_t>(randomBelow(1500));
      clerk_.pose = kPoseStand;
      clerk_.facing = 0;
      clerk_.headFrame = 0;
    } else {
      clerkPoseUntil_ = now + 100 + static_cast<std::uint32_t>(randomBelow(1500));
      clerk_.pose = kPoseBendOverCounter;
      // Head frame 2 is swapped for 1 while the clerk bends over the counter.
      if (clerk_.headFrame == 2) {
        clerk_.headFrame = 1;
      }
    }
  }
}

}  // namespace greenmoot
