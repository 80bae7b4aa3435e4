#pragma once

#include <cstdint>

namespace greenmoot {

// The sunbeam that now and then falls through the glass: it fades in to nearly full
// strength, stays for 25 seconds, fades out again and is switched off.
class LightBeam final {
 public:
  static constexpr float kStartAlpha = 0.01f;
  static constexpr float kFullAlpha = 0.98f;
  static constexpr float kStep = 0.001f;  // a frame
  static constexpr float kOffAlpha = 0.05f;
  static constexpr int kHoldSeconds = 25;

  void start(int x, int y);
  void stop() { on_ = false; }
  // One frame on; `now` is the wall-clock second.
  void update(std::int64_t now);

  bool on() const { return on_; }
  bool atFullStrength() const { return on_ && !rising_ && alpha_ >= kFullAlpha; }
  float alpha() const { return alpha_; }
  int x() const { return x_; }
  int y() const { return y_; }

 private:
  bool on_ = false;
  bool rising_ = false;
  float alpha_ = 0.0f;
  int x_ = 0;
  int y_ = 0;
  std::int64_t holdUntil_ = 0;  // 0 until full strength is reached
};

}  // namespace greenmoot
