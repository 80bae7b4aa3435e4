#include <array>
#include <cstdlib>

#include "bugs/Bug.h"
#include "bugs/BugBox.h"
#include "bugs/BugKinds.h"
#include "bugs/BugSounds.h"
#include "bugs/EffectPool.h"
#include "media/SoundManager.h"
#include "records/ToolTiers.h"
#include "state/GameState.h"
#include "state/Random.h"

namespace greenmoot {
namespace {

constexpr int kHeldNet = 4;      // heldObject: the butterfly net
constexpr int kGoldenNet = 2;    // net tier
constexpr int kWalkLimit = 90;   // a walking or dropping bug leaves past this many pixels
constexpr int kPauseChance = 5;  // in 2000 per frame
constexpr int kHideSeconds = 10;
constexpr int kDropChance = 20;  // in 100: a scared spider drops instead of running

}  // namespace

void Bug::update() {
  if (!present_) {
    return;
  }
  if (caught_) {
    updateCaught();
    return;
  }
  switch (bugGroup(kind_)) {
    case BugGroup::kButterfly:
    case BugGroup::kDragonfly: updateFlying(); break;
    case BugGroup::kBeetle: updateBeetle(); break;
    case BugGroup::kSpider: updateSpider(); break;
  }
}

bool Bug::timerPassed() const { return static_cast<std::uint32_t>(game_.clockSeconds()) > timer_; }

// Heads roughly for the target, give or take 120 pixels; the landing and the exit are
// noticed here, so they happen only when the bug takes its bearings.
void Bug::aim(int targetX, int targetY) {
  dx_ = (targetX - randomBelow(240) - x_ + 120) / 50;
  dy_ = (targetY - randomBelow(240) - y_ + 120) / 50;
  if (state_ != kFlyingIn) {
    dx_ *= 1 + randomBelow(2);
    dy_ *= 1 + randomBelow(2);
  }
  if (bugGroup(kind_) == BugGroup::kDragonfly) {
    dx_ *= 2;
    dy_ *= 2;
  }
  if (state_ == kLeaving && y_ < -25) {
    remove();
    return;
  }
  if (state_ == kFlyingIn && std::abs(x_ - destX_) <= 5 && std::abs(y_ - destY_) <= 5) {
    state_ = kResting;
    dx_ = 0;
    dy_ = 0;
  }
}

void Bug::updateFlying() {
  x_ += dx_;
  y_ += dy_;
  if (x_ < 50 || x_ > 750) {
    x_ -= 2 * dx_;
    dx_ = -dx_;
  }
  if (y_ > 550) {
    y_ -= 2 * dy_;
    dy_ = -dy_;
  }
  if (timer_ != 0 && timerPassed()) {
    timer_ = 0;
    state_ = kLeaving;
    destX_ = 100 + randomBelow(600);
    destY_ = -50;
    aim(destX_, destY_);
    if (!present_) {
      return;
    }
  }
  ++stepCounter_;
  // Wings beat slowly while the bug rests.
  if (stepCounter_ > (state_ == kResting ? 40 : 2)) {
    stepCounter_ = 0;
    wingFrame_ += randomBelow(3);
    if (wingFrame_ > 1) {
      wingFrame_ = 0;
    }
    if ((state_ == kFlyingIn || state_ == kLeaving) && randomBelow(2) == 0) {
      aim(destX_, destY_);
    }
  }
}

void Bug::updateBeetle() {
  if (timer_ != 0) {
    if (!timerPassed()) {
      return;  // paused or hiding
    }
    timer_ = 0;
    state_ = kWalking;
  } else if (state_ == kLeaving) {
    x_ += dx_;
    y_ += dy_;
    dy_ -= 1;
    if (y_ < -50) {
      remove();
      return;
    }
  } else if (++stepCounter_ > 5) {
    stepCounter_ = 0;
    wingFrame_ ^= 1;
    walked_ += 2;
    x_ += facingLeft_ ? -2 : 2;
  }
  if (walked_ > kWalkLimit) {
    remove();
    return;
  }
  maybePause();
}

// A pause does not stop a spider; its end only slows a running one to a walk.
void Bug::updateSpider() {
  if (timer_ != 0 && timerPassed()) {
    timer_ = 0;
    state_ = kWalking;
  }
  if (state_ == kDropping) {
    wingFrame_ ^= 1;
    if (walked_ < 20) {
      y_ += dy_;
      walked_ += 2;
    } else {
      y_ += 2;
      walked_ += 3;
    }
  } else {
    stepCounter_ += state_ == kLeaving ? 3 : 1;
    if (stepCounter_ > 5) {
      stepCounter_ = 0;
      wingFrame_ ^= 1;
      walked_ += std::abs(dx_);
      x_ += dx_;
    }
  }
  if (walked_ > kWalkLimit) {
    remove();
    return;
  }
  maybePause();
}

void Bug::maybePause() {
  if (timer_ == 0 && randomBelow(2000) < kPauseChance) {
    timer_ = static_cast<std::uint32_t>(game_.clockSeconds() + 2 + randomBelow(7));
  }
}

// Glides toward the middle of the 40 x 40 box at flyTo, sparkling now and then.
void Bug::updateCaught() {
  x_ += ((flyTo_.x - x_ + 20) / 5) / 2;
  y_ += ((flyTo_.y - y_ + 20) / 5) / 2;
  if (randomBelow(100) < 10) {
    static constexpr std::array<int, 3> kTypes{kEffectSharpSparkle, kEffectBlurrySparkle,
                                               kEffectSparkleStrip};
    const int type = kTypes[static_cast<std::size_t>(randomBelow(3))];
    EffectPool::instance().start(type, x_, y_, 1, false, EffectMotion::kRise);
  }
  if (insideBox(x_, y_, flyTo_.x, flyTo_.y, flyTo_.x + 40, flyTo_.y + 40)) {
    present_ = false;
    caught_ = false;
  }
}

void Bug::pointerNear(int px, int py) {
  // A bug that is gone or already netted keeps still, whatever net is in hand.
  if (!present_ || caught_) {
    return;
  }
  const PlayerBlock& player = game_.player;
  // The golden net's mesh goes unseen until it is right on the bug.
  const bool near = player.heldObject == kHeldNet && netTier(player) == kGoldenNet
                        ? insideBox(px, py, x_, y_, x_ + 40, y_ + 25)
                        : insideBox(px - 5, py - 10, x_ - 10, y_ - 10, x_ + 60, y_ + 55);
  if (near) {
    scare();
  }
}

void Bug::scare() {
  if (state_ == kLeaving || state_ == kHiding || state_ == kDropping) {
    return;
  }
  switch (bugGroup(kind_)) {
    case BugGroup::kButterfly:
    case BugGroup::kDragonfly:
      if (state_ == kFlyingIn || state_ == kResting) {
        timer_ = 0;
        state_ = kLeaving;
        destX_ = 200 + randomBelow(600);
        destY_ = -50;
        aim(destX_, destY_);
        playFlightSound(kind_);
      }
      break;
    case BugGroup::kBeetle:
      timer_ = 0;
      if (fliesOffWhenScared(kind_)) {
        SoundManager::instance().play(kSoundBeetleFlies);
        state_ = kLeaving;
        dx_ = facingLeft_ ? -4 : 4;
      } else if (hidesWhenScared(kind_)) {
        state_ = kHiding;
        timer_ = static_cast<std::uint32_t>(game_.clockSeconds() + kHideSeconds);
      }
      break;
    case BugGroup::kSpider:
      timer_ = 0;
      if (randomBelow(100) < kDropChance) {
        state_ = kDropping;
        walked_ = 0;
        dy_ = 5;
      } else {
        state_ = kLeaving;
        dx_ = facingLeft_ ? -5 : 5;
      }
      break;
  }
}

}  // namespace greenmoot
