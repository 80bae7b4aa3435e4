#pragma once

#include <array>

#include "bugs/Effect.h"

namespace greenmoot {

class GameState;

// The one shared pool of short animated sprites (sparkles, soil, water, sprays, dust,
// fountain water...): started by type, drawn every frame, advanced every second frame.
class EffectPool final {
 public:
  static constexpr int kSlotCount = 512;

  // Created on first use, over the game state (for the selected pot).
  static EffectPool& instance();
  static bool exists();
  static void release();

  EffectPool(const EffectPool&) = delete;
  EffectPool& operator=(const EffectPool&) = delete;

  // Takes the lowest free slot; false when all are in use (the effect is dropped). A hidden
  // effect keeps its slot but is neither drawn nor advanced until the pool is cleared.
  bool start(int type, int x = 0, int y = 0, int ticksPerFrame = 1, bool loop = false,
             EffectMotion motion = EffectMotion::kNone, bool hidden = false);
  // Sets the wind that wind-blown effects start with, then starts as above.
  bool startWithWind(int type, int x, int y, int ticksPerFrame, bool loop, EffectMotion motion,
                     int windX, int windY);
  // Once per frame by the screen that shows the effects: draws them all, and on every second
  // call moves them and steps their frames.
  void drawAndUpdate();
  // Frees every slot (screens call it on entry).
  void clearAll();

  const Effect& effect(int slot) const;
  int activeCount() const;
  int windX() const { return windX_; }
  int windY() const { return windY_; }

 private:
  explicit EffectPool(GameState& state);
  void draw() const;
  void update();
  void move(Effect& effect);

  GameState& state_;
  bool frameToggle_ = false;  // set: the next call updates
  int windX_ = 0;
  int windY_ = 0;
  std::array<Effect, kSlotCount> effects_{};
};

}  // namespace greenmoot
