#pragma once

#include <memory>

#include "platform/Clock.h"
#include "platform/Display.h"

namespace greenmoot {

// The set of platform services the game runs on: the real one (SDL window, wall
// clock) or the headless one (no window, virtual clock).
struct PlatformServices {
  std::unique_ptr<Display> display;
  std::shared_ptr<Clock> clock;
  std::shared_ptr<FrameTimer> frameTimer;

  static PlatformServices headless(std::int64_t startEpochMillis);
};

// The real set lives with the SDL code, so only the game executable links SDL.
PlatformServices makeWindowedServices();

}  // namespace greenmoot
