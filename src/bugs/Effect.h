#pragma once

#include <cstdint>

namespace greenmoot {

// How an effect moves on each update tick; the numbers are the ones callers are given.
enum class EffectMotion : std::int32_t {
  kRise = 0,        // drifts up one pixel a tick
  kSink = 1,        // drifts down one pixel a tick
  kThrownLeft = 2,  // thrown left at up to 4 pixels a tick, then falls
  kStill = 3,       // stays put, offsets reset when it loops
  kTremble = 4,     // now and then jitters its base position by a pixel
  kBurst = 5,       // flung in a random direction, then falls
  kWind = 6,        // blown by the pool's wind, which dies down, then wanders left
  kNone = 7,        // no motion at all
};

// Effect types by what they show; any other number has no picture and ends at once.
inline constexpr int kEffectYellowSparkle = 2;
inline constexpr int kEffectSparkleStrip = 3;
inline constexpr int kEffectFallingDirt = 5;
inline constexpr int kEffectSunbeamDust = 6;
inline constexpr int kEffectMagicDust = 7;  // starts at a random frame
inline constexpr int kEffectFallingWater = 8;
inline constexpr int kEffectFallingFood = 9;  // always over the selected pot
inline constexpr int kEffectPollen = 10;      // always over the selected pot
inline constexpr int kEffectSpray = 11;
inline constexpr int kEffectSprayRed = 12;
inline constexpr int kEffectSprayBlue = 13;
inline constexpr int kEffectSprayPurple = 14;
inline constexpr int kEffectSprayYellow = 15;
inline constexpr int kEffectSharpSparkle = 16;
inline constexpr int kEffectBlurrySparkle = 17;
inline constexpr int kEffectFlies = 18;
inline constexpr int kEffectWaterfall = 19;   // starts at a random frame
inline constexpr int kEffectFoam = 20;        // starts at a random frame
inline constexpr int kEffectWaterSpray = 21;  // starts at a random frame
inline constexpr int kEffectBird = 22;
inline constexpr int kEffectTurtleSquirt = 23;

// One slot of the effects pool; the defaults are those of a free slot.
struct Effect {
  std::int32_t type = 1;
  EffectMotion motion = EffectMotion::kNone;
  std::int32_t hidden = 0;  // non-zero: neither drawn nor advanced
  std::int32_t image = 0;   // image bank number, 0 for none
  std::int32_t x = 0;       // drawing position without the motion offsets
  std::int32_t y = 0;
  std::int32_t frame = 0;
  std::int32_t frameCount = 0;
  std::int32_t ticksPerFrame = 0;
  std::int32_t tickCounter = 0;
  std::int32_t offX = 0;
  std::int32_t offY = 0;
  std::int32_t vx = 0;
  std::int32_t vy = 0;
  bool loop = false;  // back to frame 0 after the last frame instead of ending
  bool active = false;

  friend bool operator==(const Effect&, const Effect&) = default;
};

}  // namespace greenmoot
