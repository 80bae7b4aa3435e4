#pragma once

#include <memory>

#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/NullAudio.h"

namespace greenmoot {

// The set of platform services the game runs on: the real one (SDL window and sound,
// wall clock) or the headless one (no window, silence, virtual clock).
struct PlatformServices {
  std::unique_ptr<Display> display;
  std::shared_ptr<Clock> clock;
  std::shared_ptr<FrameTimer> frameTimer;
  // Silent unless a set with sound puts the real device here.
  std::unique_ptr<Audio> audio = std::make_unique<NullAudio>();

  static PlatformServices headless(std::int64_t startEpochMillis);
};

// The real set lives with the SDL code, so only the game executable links SDL.
PlatformServices makeWindowedServices();

}  // namespace greenmoot
