/*
 * Generates noise Signals from an Rng: white, pink through three leaky integrators, brown as a
 * leaky random walk, and sparse impulses. Each draws from the Rng in sample order, so for a given
 * Rng state the call order fixes every output.
 */
#include "SynthNoise.h"

#include <algorithm>
#include <cmath>

namespace greenmoot::soundgen {

Signal whiteNoise(Rng& rng, std::size_t frames) {
  Signal out(frames);
  for (float& sample : out) {
    sample = static_cast<float>(rng.bipolar());
  }
  return out;
}

Signal pinkNoise(Rng& rng, std::size_t frames) {
  // Paul Kellet's economy filter: three leaky integrators spread over the audio band.
  Signal out(frames);
  double b0 = 0.0;
  double b1 = 0.0;
  double b2 = 0.0;
  for (float& sample : out) {
    const double white = rng.bipolar();
    b0 = 0.99765 * b0 + white * 0.0990460;
    b1 = 0.96300 * b1 + white * 0.2965164;
    b2 = 0.57000 * b2 + white * 1.0526913;
    sample = static_cast<float>((b0 + b1 + b2 + white * 0.1848) * 0.25);
  }
  return out;
}

Signal brownNoise(Rng& rng, std::size_t frames) {
  Signal out(frames);
  double level = 0.0;
  for (float& sample : out) {
    level = 0.998 * level + 0.06 * rng.bipolar();  // leaky, so it never drifts away
    // Clipped to -1..1 on output; the internal level itself is left unclamped.
    sample = static_cast<float>(std::clamp(level, -1.0, 1.0));
  }
  return out;
}

Signal dust(Rng& rng, std::size_t frames, const std::function<double(double)>& density) {
  Signal out(frames);
  for (std::size_t i = 0; i < frames; ++i) {
    // density is per second, so dividing by the sample rate gives a per-frame chance; 200 per
    // second gives about 0.0045.
    const double chance = density(secondsAt(i)) / kSampleRate;
    if (rng.uniform() < chance) {
      // Magnitude 0.3..1 with a random sign; these draws happen only on a hit.
      out[i] = static_cast<float>(rng.range(0.3, 1.0) * (rng.chance(0.5) ? 1.0 : -1.0));
    }
  }
  return out;
}

}  // namespace greenmoot::soundgen
