#pragma once

#include <functional>

#include "SynthRandom.h"
#include "SynthSignal.h"

namespace greenmoot::soundgen {

// Flat-spectrum noise in -1..1: hiss, spray, the raw stuff of filtered textures.
Signal whiteNoise(Rng& rng, std::size_t frames);
// Noise falling 3 dB per octave: softer, like wind and water.
Signal pinkNoise(Rng& rng, std::size_t frames);
// Noise falling 6 dB per octave: rumble, distant surf, the body of gusts.
Signal brownNoise(Rng& rng, std::size_t frames);

// Sparse random impulses of random sign and size, `density(t)` of them per second on
// average: crackle, gravel, seeds, rain — mostly heard through a filter or resonator.
Signal dust(Rng& rng, std::size_t frames, const std::function<double(double)>& density);

}  // namespace greenmoot::soundgen
