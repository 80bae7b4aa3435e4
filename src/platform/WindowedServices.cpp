/*
 * Builds the platform bundle for a real window: an SDL display and SDL audio, the system clock,
 * and a frame timer that sleeps.
 */
#include "platform/PlatformServices.h"
#include "platform/SdlAudio.h"
#include "platform/SdlDisplay.h"
#include "platform/SystemClock.h"

namespace greenmoot {

PlatformServices makeWindowedServices() {
  return PlatformServices{std::make_unique<SdlDisplay>(), std::make_shared<SystemClock>(),
                          std::make_shared<SystemFrameTimer>(), std::make_unique<SdlAudio>()};
}

}  // namespace greenmoot
