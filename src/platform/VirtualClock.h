#pragma once

#include "platform/Clock.h"

namespace greenmoot {

// Headless time: starts at a given calendar moment and advances by exactly one frame
// period at each frame wait, never sleeping. Serves as both clock and frame timer.
class VirtualClock final : public Clock, public FrameTimer {
 public:
  explicit VirtualClock(std::int64_t startEpochMillis);

  std::int64_t epochMillis() const override;
  std::uint32_t ticks() const override;
  void jump(std::int64_t seconds) override;

  void start(int framesPerSecond) override;
  bool waitForFrame() override;
  void pause(int milliseconds) override;

  std::uint64_t frames() const { return frames_; }

 private:
  static constexpr std::uint64_t kFramesPerSecond = 30;

  std::int64_t elapsedMillis() const;

  std::int64_t startMillis_;
  std::int64_t jumpMillis_ = 0;
  std::uint64_t frames_ = 0;
};

}  // namespace greenmoot
