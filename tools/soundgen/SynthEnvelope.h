#pragma once

#include <initializer_list>

#include "SynthRandom.h"
#include "SynthSignal.h"

namespace greenmoot::soundgen {

// A point of an envelope: `level` at `time` seconds.
struct Breakpoint {
  double time = 0.0;
  double level = 0.0;
};

// A curve through the breakpoints (in time order), eased with a raised cosine between
// neighbours so it has no corners to click on; before the first point it holds the first
// level, after the last the last level.
Signal envelope(std::initializer_list<Breakpoint> points, std::size_t frames);

// A strike: a raised-cosine rise over `attack` seconds, then an exponential fall by 60 dB
// every `ring` seconds.
Signal attackDecay(std::size_t frames, double attack, double ring);

// Attack, decay to `sustain`, hold, and a release that ends exactly at the last frame.
Signal adsr(std::size_t frames, double attack, double decay, double sustain, double release);

// A smooth random curve between `low` and `high`, with `pointsPerSecond` random turning points
// joined by raised cosines: slow gusts, flow, wandering pitch. When `periodic`, the curve's
// end runs into its start, for seamless loops.
Signal wander(Rng& rng, std::size_t frames, double pointsPerSecond, double low, double high,
              bool periodic = false);

// Multiplies `signal` by `envelope` frame by frame (frames past the envelope's end fall
// silent).
void applyEnvelope(Signal& signal, const Signal& envelope);

}  // namespace greenmoot::soundgen
