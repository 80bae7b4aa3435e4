#pragma once

#include <cstdint>

namespace greenmoot {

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
