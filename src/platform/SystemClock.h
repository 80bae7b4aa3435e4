#pragma once

#include <chrono>

#include "platform/Clock.h"

namespace greenmoot {

// The wall clock, with an adjustable offset for scripted clock jumps.
class SystemClock final : public Clock {
 public:
  SystemClock();
  std::int64_t epochMillis() const override;
  std::uint32_t ticks() const override;
  void jump(std::int64_t seconds) override;

 private:
  std::chrono::steady_clock::time_point start_;
  std::int64_t offsetMillis_ = 0;
};

// Sleeps away the rest of each frame on the monotonic clock.
class SystemFrameTimer final : public FrameTimer {
 public:
  void start(int framesPerSecond) override;
  bool waitForFrame() override;
  void pause(int milliseconds) override;

 private:
  std::chrono::steady_clock::duration period_{};
  std::chrono::steady_clock::time_point next_{};
};

}  // namespace greenmoot
