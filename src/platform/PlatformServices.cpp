/*
 * Builds the headless service set: a null display, null audio, and a virtual clock started at the
 * given time.
 */
#include "platform/PlatformServices.h"

#include "platform/NullAudio.h"
#include "platform/NullDisplay.h"
#include "platform/VirtualClock.h"

namespace greenmoot {

PlatformServices PlatformServices::headless(std::int64_t startEpochMillis) {
  // One object fills both the clock and the frame-timer slots.
  auto clock = std::make_shared<VirtualClock>(startEpochMillis);
  return PlatformServices{std::make_unique<NullDisplay>(), clock, clock,
                          std::make_unique<NullAudio>()};
}

}  // namespace greenmoot
