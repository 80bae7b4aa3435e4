#include "platform/VirtualClock.h"

namespace greenmoot {

VirtualClock::VirtualClock(std::int64_t startEpochMillis)
    : startMillis_(inCalendar(startEpochMillis)) {}

// Derived from the frame count rather than summed, so 1/30 s never accumulates rounding.
std::int64_t VirtualClock::elapsedMillis() const {
  return static_cast<std::int64_t>(frames_ * 1000 / kFramesPerSecond);
}

std::int64_t VirtualClock::epochMillis() const {
  return inCalendar(startMillis_ + jumpMillis_ + elapsedMillis());
}

std::uint32_t VirtualClock::ticks() const { return static_cast<std::uint32_t>(elapsedMillis()); }

void VirtualClock::jump(std::int64_t seconds) { jumpMillis_ = shiftedOffset(jumpMillis_, seconds); }

// Headless frames always step by 1/30 s; the rate the game asks for does not change that.
void VirtualClock::start(int /*framesPerSecond*/) {}

bool VirtualClock::waitForFrame() {
  ++frames_;
  return false;
}

void VirtualClock::pause(int /*milliseconds*/) {}

}  // namespace greenmoot
