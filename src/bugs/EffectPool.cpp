/*
 * Keeps a fixed array of effect slots behind a lazily created shared instance. start() claims the
 * lowest inactive slot, looks up the type's picture and placement, and seeds its velocity and
 * starting frame. drawAndUpdate() draws every visible slot on each call and, on alternate calls,
 * runs update(), which moves each visible effect through move() and steps its frame. A slot frees
 * itself by being reset to a default Effect when a non-looping animation passes its last frame,
 * and clearAll() resets them all. The wind that kWind effects start with is pool state:
 * startWithWind() sets it and start() reads it.
 */
#include "bugs/EffectPool.h"

#include <algorithm>
#include <memory>

#include "media/ImageBank.h"
#include "state/GameState.h"
#include "state/Random.h"

namespace greenmoot {
namespace {

// Where an effect's picture goes relative to the point it was started at.
enum class Placement {
  kAtPoint,
  kCentred,     // the 44 x 44 frame centred on the point
  kFoodOnPot,   // over the selected pot, whatever the point
  kPollenOnPot  // likewise, a little higher
};

struct Look {
  int image;  // image bank number, 0 for none
  Placement placement;
};

// Maps an effect type to its image bank number and placement; types not listed, such as 1 (the
// free-slot default) and 4, get image 0 and so draw nothing.
Look lookOf(int type) {
  switch (type) {
    case kEffectYellowSparkle: return {172, Placement::kAtPoint};
    case kEffectSparkleStrip: return {170, Placement::kAtPoint};
    case kEffectFallingDirt: return {39, Placement::kCentred};
    case kEffectSunbeamDust:
    case kEffectMagicDust: return {41, Placement::kCentred};
    case kEffectFallingWater: return {42, Placement::kCentred};
    case kEffectFallingFood: return {40, Placement::kFoodOnPot};
    case kEffectPollen: return {162, Placement::kPollenOnPot};
    case kEffectSpray: return {51, Placement::kCentred};
    case kEffectSprayRed: return {52, Placement::kCentred};
    case kEffectSprayBlue: return {54, Placement::kCentred};
    case kEffectSprayPurple: return {55, Placement::kCentred};
    case kEffectSprayYellow: return {53, Placement::kCentred};
    case kEffectSharpSparkle: return {174, Placement::kAtPoint};
    case kEffectBlurrySparkle: return {173, Placement::kAtPoint};
    case kEffectFlies: return {43, Placement::kAtPoint};
    case kEffectWaterfall: return {210, Placement::kAtPoint};
    case kEffectFoam: return {211, Placement::kAtPoint};
    case kEffectWaterSpray: return {212, Placement::kAtPoint};
    case kEffectBird: return {217, Placement::kAtPoint};
    case kEffectTurtleSquirt: return {218, Placement::kAtPoint};
    default: return {0, Placement::kAtPoint};
  }
}

// Pots stand five to a shelf, 93 pixels apart, the shelves 144 pixels apart.
constexpr int kPotsPerShelf = 5;
// Pot 7, for instance, is in column 7 % 5 = 2, giving a left of 93 * 2 + 285 = 471, and on shelf 7
// / 5 = 1, giving a top of 144.
int potLeft(int pot) { return 93 * (pot % kPotsPerShelf) + 285; }
int potTop(int pot) { return 144 * (pot / kPotsPerShelf); }

// Steps a velocity one unit toward zero: 3 becomes 2, -2 becomes -1, and 0 stays 0.
int towardZero(int value) { return value > 0 ? value - 1 : value < 0 ? value + 1 : 0; }

// The pool lives in a function-local static so that instance(), exists() and release() share one
// owner; after release() the next instance() builds a fresh, empty pool.
std::unique_ptr<EffectPool>& current() {
  static std::unique_ptr<EffectPool> pool;
  return pool;
}

}  // namespace

EffectPool& EffectPool::instance() {
  if (!current()) {
    // Uses reset(new ...) rather than make_unique because the constructor is private to
    // EffectPool.
    current().reset(new EffectPool(GameState::instance()));
  }
  return *current();
}

bool EffectPool::exists() { return current() != nullptr; }

void EffectPool::release() { current().reset(); }

EffectPool::EffectPool(GameState& state) : state_(state) {}

bool EffectPool::start(int type, int x, int y, int ticksPerFrame, bool loop, EffectMotion motion,
                       bool hidden) {
  // Hidden effects are still active, so their slots are never picked by this search.
  const auto free = std::ranges::find(effects_, false, &Effect::active);
  if (free == effects_.end()) {
    return false;
  }
  Effect& effect = *free;
  const Look look = lookOf(type);
  // Effects move and wrap about their point each tick; far-off points would overflow.
  constexpr int kFarOff = 100'000;
  x = std::clamp(x, -kFarOff, kFarOff);
  y = std::clamp(y, -kFarOff, kFarOff);
  // Wiping the slot first clears the offsets, velocity, counters and frame left by its last user.
  effect = Effect{};
  effect.type = type;
  effect.motion = motion;
  effect.hidden = hidden ? 1 : 0;
  effect.image = look.image;
  effect.frameCount = look.image == 0 ? 0 : ImageBank::instance().frameCount(look.image);
  switch (look.placement) {
    case Placement::kAtPoint:
      effect.x = x;
      effect.y = y;
      break;
    case Placement::kCentred:
      // The point is the centre of a 44 x 44 frame, so a point of (100, 50) puts the top-left at
      // (78, 28).
      effect.x = x - 22;
      effect.y = y - 22;
      break;
    case Placement::kFoodOnPot:
      // The given point is ignored here; for pot 7, food sits at (471, 204) and pollen at (471,
      // 178).
      effect.x = potLeft(state_.selectedPot);
      effect.y = potTop(state_.selectedPot) + 60;
      break;
    case Placement::kPollenOnPot:
      effect.x = potLeft(state_.selectedPot);
      effect.y = potTop(state_.selectedPot) + 34;
      break;
  }
  effect.ticksPerFrame = ticksPerFrame;
  effect.loop = loop;
  effect.active = true;
  // Random draws in a fixed order: velocity first, then the starting frame.
  switch (motion) {
    // Thrown-left gets only a leftward speed; move() adds one to vy each tick, so the effect
    // starts level and then falls.
    case EffectMotion::kThrownLeft: effect.vx = -randomBelow(5); break;
    case EffectMotion::kBurst:
      effect.vx = randomBelow(20) - 10;
      effect.vy = randomBelow(20) - 10;
      break;
    case EffectMotion::kWind:
      effect.vx = windX_;
      effect.vy = windY_;
      break;
    default: break;
  }
  if (type == kEffectMagicDust) {
    effect.frame = randomBelow(8);
  } else if (type == kEffectWaterfall || type == kEffectFoam || type == kEffectWaterSpray) {
    effect.frame = randomBelow(4);
  }
  return true;
}

bool EffectPool::startWithWind(int type, int x, int y, int ticksPerFrame, bool loop,
                               EffectMotion motion, int windX, int windY) {
  windX_ = windX;
  windY_ = windY;
  return start(type, x, y, ticksPerFrame, loop, motion);
}

void EffectPool::drawAndUpdate() {
  draw();
  // The toggle starts false, so the first call only draws and updates come on the second, fourth
  // and later even calls; drawing comes first, so each frame shows the state left by the previous
  // update.
  if (frameToggle_) {
    update();
    frameToggle_ = false;
  } else {
    frameToggle_ = true;
  }
}

void EffectPool::clearAll() { effects_.fill(Effect{}); }

const Effect& EffectPool::effect(int slot) const {
  static const Effect kFree{};
  // A slot number outside 0..kSlotCount-1 reads as a static free slot instead of indexing past the
  // array.
  return slot >= 0 && slot < kSlotCount ? effects_[static_cast<std::size_t>(slot)] : kFree;
}

int EffectPool::activeCount() const {
  return static_cast<int>(std::ranges::count(effects_, true, &Effect::active));
}

void EffectPool::draw() const {
  ImageBank& bank = ImageBank::instance();
  for (const Effect& effect : effects_) {
    // Types without a picture draw nothing rather than trying to load "No Graphic".
    if (effect.active && effect.hidden == 0 && effect.image != 0) {
      bank.drawFrameAt(effect.image, effect.frame, effect.x + effect.offX, effect.y + effect.offY,
                       1.0f, 100);
    }
  }
}

void EffectPool::update() {
  for (Effect& effect : effects_) {
    if (!effect.active || effect.hidden != 0) {
      continue;
    }
    // The counter rises before the check, so a ticksPerFrame of 1 or 0 steps the frame on every
    // update.
    ++effect.tickCounter;
    if (effect.motion != EffectMotion::kNone) {
      // Motion runs on every update, not only on the updates where the frame steps.
      move(effect);
    }
    if (effect.tickCounter < effect.ticksPerFrame) {
      continue;
    }
    effect.tickCounter = 0;
    ++effect.frame;
    if (effect.frame < effect.frameCount) {
      continue;
    }
    // Passing the last frame frees the slot; an effect with no picture has frameCount 0, so unless
    // it loops it is freed at its first frame step.
    if (!effect.loop) {
      effect = Effect{};
      continue;
    }
    effect.frame = 0;
    // Only the offsets return to zero on a loop; a base position shifted by trembling or wind
    // stays where it drifted.
    if (effect.motion != EffectMotion::kNone) {
      effect.offX = 0;
      effect.offY = 0;
    }
  }
}

void EffectPool::move(Effect& effect) {
  switch (effect.motion) {
    case EffectMotion::kRise: --effect.offY; break;
    case EffectMotion::kSink: ++effect.offY; break;
    case EffectMotion::kThrownLeft:
    case EffectMotion::kBurst:
      // vy grows by one each tick, a steady pull downward: a burst starting with vy -3 rises 3, 2
      // and 1 pixels, pauses, then falls faster and faster.
      effect.offX += effect.vx;
      effect.offY += effect.vy;
      ++effect.vy;
      break;
    case EffectMotion::kTremble:
      // Trembles only when randomBelow(100) comes out under 5, and then it shifts the base x and
      // y, not the offsets.
      if (randomBelow(100) < 5) {
        effect.x += randomBelow(3) - 1;
        effect.y += randomBelow(3) - 1;
      }
      break;
    case EffectMotion::kWind:
      // Every tick carries the effect one pixel left before any wind is added.
      --effect.x;
      // Once both speeds have died to zero the effect wanders: on a draw under 40 it jitters its
      // base position, and otherwise it only drifts left.
      if (effect.vx == 0 && effect.vy == 0) {
        if (randomBelow(100) < 40) {
          effect.x += randomBelow(3) - 1;
          effect.y += randomBelow(3) - 1;
        }
      } else {
        // With wind (3, 0), x changes by +2, +1 and 0 over the first three ticks while vx decays
        // to 0, and then by -1 a tick.
        effect.x += effect.vx;
        effect.y += effect.vy;
        effect.vx = towardZero(effect.vx);
        effect.vy = towardZero(effect.vy);
      }
      break;
    case EffectMotion::kStill:
    case EffectMotion::kNone: break;
  }
}

}  // namespace greenmoot
