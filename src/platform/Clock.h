#pragma once

#include <algorithm>
#include <cstdint>

namespace greenmoot {

// The calendar the game can live in: 1970 up to the last second of the year 9999. Clocks
// stop at its ends instead of overflowing, whatever jumps a script asks for.
inline constexpr std::int64_t kLatestEpochMillis = 253'402'300'799'000;

inline std::int64_t inCalendar(std::int64_t millis) {
  return std::clamp<std::int64_t>(millis, 0, kLatestEpochMillis);
}

// A clock's offset moved by `seconds`, kept within the span of the whole calendar.
inline std::int64_t shiftedOffset(std::int64_t offsetMillis, std::int64_t seconds) {
  const std::int64_t span = kLatestEpochMillis / 1000;
  const std::int64_t step = std::clamp(seconds, -span, span) * 1000;
  return std::clamp(offsetMillis + step, -kLatestEpochMillis, kLatestEpochMillis);
}

// Every reading of time the game makes goes through a Clock, so that headless runs
// can replace the wall clock with a virtual one.
class Clock {
 public:
  virtual ~Clock() = default;
  // Calendar time, milliseconds since 1970-01-01 UTC.
  virtual std::int64_t epochMillis() const = 0;
  // Milliseconds since start-up; wraps at 2^32 like the system timer it stands for.
  virtual std::uint32_t ticks() const = 0;
  // Moves calendar time forward (or back) by `seconds`, for scripted runs.
  virtual void jump(std::int64_t seconds) = 0;

  std::int64_t epochSeconds() const { return epochMillis() / 1000; }
};

// Paces frames: each wait returns when the next frame is due.
class FrameTimer {
 public:
  virtual ~FrameTimer() = default;
  virtual void start(int framesPerSecond) = 0;
  // Waits for the next frame tick; true when that tick had already passed (a late frame).
  virtual bool waitForFrame() = 0;
  // A plain pause that is not a frame (start-up settling time).
  virtual void pause(int milliseconds) = 0;
};

}  // namespace greenmoot
