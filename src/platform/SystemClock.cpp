/*
 * Wall-clock milliseconds come from system_clock plus a jump offset, and ticks from steady_clock
 * since construction. Frames are paced by sleeping until a deadline that moves one period at a
 * time.
 */
#include "platform/SystemClock.h"

#include <thread>

namespace greenmoot {

using std::chrono::steady_clock;

SystemClock::SystemClock() : start_(steady_clock::now()) {}

std::int64_t SystemClock::epochMillis() const {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return inCalendar(std::chrono::duration_cast<std::chrono::milliseconds>(now).count() +
                    offsetMillis_);
}

std::uint32_t SystemClock::ticks() const {
  const auto elapsed = steady_clock::now() - start_;
  // The cast wraps modulo 2^32, so ticks restart from zero after about 49.7 days of running.
  return static_cast<std::uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

void SystemClock::jump(std::int64_t seconds) {
  offsetMillis_ = shiftedOffset(offsetMillis_, seconds);
}

void SystemFrameTimer::start(int framesPerSecond) {
  // A rate of zero or less gives a zero period, and waitForFrame then returns false at once
  // without sleeping.
  period_ = framesPerSecond > 0 ? steady_clock::duration(std::chrono::seconds(1)) / framesPerSecond
                                : steady_clock::duration::zero();
  next_ = steady_clock::now() + period_;
}

bool SystemFrameTimer::waitForFrame() {
  const auto now = steady_clock::now();
  if (period_ == steady_clock::duration::zero()) {
    return false;
  }
  if (now > next_) {
    // Missed the tick: do not try to catch up, count again from now.
    next_ = now + period_;
    // True tells the caller that the frame deadline had already passed.
    return true;
  }
  std::this_thread::sleep_until(next_);
  // Stepping from the previous deadline rather than from now keeps late wake-ups from slowing the
  // rate.
  next_ += period_;
  return false;
}

void SystemFrameTimer::pause(int milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace greenmoot
