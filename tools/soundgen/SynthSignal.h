#pragma once

#include <cstddef>
#include <vector>

#include "Sound.h"

namespace greenmoot::soundgen {

// A mono signal at kSampleRate, samples nominally in -1..1: the working material of the
// synthesis kit (Synth*.h). Sounds are built as Signals and packed into a SoundBuffer last.
using Signal = std::vector<float>;

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kTwoPi = 2.0 * kPi;

// Frames in `seconds` (rounded; never negative).
inline std::size_t framesFor(double seconds) {
  return seconds <= 0.0 ? 0 : static_cast<std::size_t>(seconds * kSampleRate + 0.5);
}

inline double secondsAt(std::size_t frame) { return static_cast<double>(frame) / kSampleRate; }

}  // namespace greenmoot::soundgen
