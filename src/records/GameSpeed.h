#pragma once

#include <cstdint>

namespace greenmoot {

// The saved game speed is the real minutes one plant hour takes: 10 normal, 15 slow, 2 fast.
// Stopping time adds kTimeStoppedOffset, so the running speed comes back when time restarts.
inline constexpr std::int32_t kNormalSpeed = 10;
inline constexpr std::int32_t kSlowSpeed = 15;
inline constexpr std::int32_t kFastSpeed = 2;
inline constexpr std::int32_t kTimeStoppedOffset = 9999;

constexpr bool isTimeStopped(std::int32_t gameSpeed) { return gameSpeed >= kTimeStoppedOffset; }

}  // namespace greenmoot
