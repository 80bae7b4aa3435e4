#pragma once

#include <functional>

#include "SynthRandom.h"
#include "SynthSignal.h"

namespace greenmoot::soundgen::foley {

// Sound pieces that several effect families share: water, grains, leaves, wood.

// The last step of a one-shot: DC blocked, cut to `seconds` with a `fade`-second fade-out,
// packed as a mono buffer. The first few milliseconds are kept silent: the codec smears a
// sharp attack backwards, and that smear must not land on the very first sample.
SoundBuffer finish(Signal signal, double seconds, double fade);

// An air bubble popping in water: a sine that rises in pitch while it dies away fast (the
// smaller the bubble, the higher and shorter). `rise` is how far the pitch climbs.
Signal bubble(double frequency, double rise = 0.1, double loudness = 1.0);

// A hard little click with a ring at `frequency`: a seed, a pebble, an insect's foot.
Signal tick(Rng& rng, double frequency, double ring);

// Places grains at random moments between `from` and `to` seconds, `density(t)` of them per
// second on average; `grain(rng, t)` makes each one.
void scatter(Signal& target, Rng& rng, double from, double to,
             const std::function<double(double)>& density,
             const std::function<Signal(Rng&, double)>& grain);

// Leaves brushing: many tiny bursts of bright filtered noise, as dense and loud as
// `intensity(t)` (0..1) says, over a soft hiss.
Signal leaves(Rng& rng, double seconds, const std::function<double(double)>& intensity);

// Dry grains crushed (soil, gravel): crackle through a few body resonances around
// `brightness` Hz, shaped by `intensity(t)`.
Signal crunch(Rng& rng, double seconds, double brightness,
              const std::function<double(double)>& intensity);

// A dull blow on something soft or heavy (a foot, a pot on a bench, a lump of soil): a
// falling low sine with a puff of low noise.
Signal thud(Rng& rng, double frequency, double seconds);

// A knock on wood: short, damped inharmonic modes around `frequency`.
Signal woodKnock(double frequency, double ring);

// Stick-slip friction (a hinge, a pot dragged on a board): irregular pulses at `rate(t)` per
// second through the resonances of the rubbing body around `body` Hz; peak 1.
Signal creak(Rng& rng, double seconds, const std::function<double(double)>& rate, double body);

// One syllable of birdsong: a whistle following `frequency(t)` with a trace of its octave,
// rounded in and out.
Signal birdSyllable(const std::function<double(double)>& frequency, double seconds,
                    double overtone = 0.12);

}  // namespace greenmoot::soundgen::foley
