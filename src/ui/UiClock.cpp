/*
 * Keeps one process-wide clock in a function-local static; now() installs a SystemClock on first
 * use when none was set, and useClock can replace it at any time.
 */
#include "ui/UiClock.h"

#include <utility>

#include "platform/Clock.h"
#include "platform/SystemClock.h"

namespace greenmoot {
namespace {

std::shared_ptr<const Clock>& clockSource() {
  static std::shared_ptr<const Clock> clock;
  return clock;
}

}  // namespace

void UiClock::useClock(std::shared_ptr<const Clock> clock) { clockSource() = std::move(clock); }

std::uint32_t UiClock::now() {
  std::shared_ptr<const Clock>& clock = clockSource();
  if (!clock) {
    clock = std::make_shared<SystemClock>();
  }
  return clock->ticks();
}

}  // namespace greenmoot
