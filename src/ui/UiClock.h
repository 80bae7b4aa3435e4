#pragma once

#include <cstdint>
#include <memory>

namespace greenmoot {

class Clock;

// The millisecond timer that tooltips and the text caret read: the ticks of the platform
// clock the game runs on, so headless runs and tests decide what time it is.
class UiClock final {
 public:
  // A SystemClock is used until this is called.
  static void useClock(std::shared_ptr<const Clock> clock);
  // Milliseconds since start-up; wraps at 2^32.
  static std::uint32_t now();
  // Whether `now` has reached `moment`, correct across the wrap.
  static bool reached(std::uint32_t now, std::uint32_t moment) {
    return static_cast<std::int32_t>(now - moment) >= 0;
  }
};

}  // namespace greenmoot
