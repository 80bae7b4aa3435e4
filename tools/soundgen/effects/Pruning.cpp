// The shears at work: snips, a stem snapping, and the leaves it leaves rustling.
#include <cmath>

#include "Sound.h"
#include "SynthEnvelope.h"
#include "SynthFilters.h"
#include "SynthMix.h"
#include "SynthNoise.h"
#include "SynthOscillators.h"
#include "SynthReverb.h"
#include "effects/Foley.h"

namespace greenmoot::soundgen {
namespace {

struct SnipShape {
  const char* name;
  double slide;  // seconds the blades slide before they meet
  double ring;   // pitch of the blades' ring, Hz
  double seconds;
  bool doubleCut;  // a second, smaller closing a moment later
};

// Blades sliding (a rising hiss), then meeting with a short steel ring and the stem's crunch.
SoundBuffer snip(const SnipShape& shape) {
  Rng rng(shape.name);
  const std::size_t slideFrames = framesFor(shape.slide + 0.01);
  Signal out = sweep(
      whiteNoise(rng, slideFrames), FilterType::BandPass,
      [&](double t) { return 3200.0 + 3500.0 * t / shape.slide; }, 2.2);
  applyEnvelope(
      out,
      envelope(
          {{0.0, 0.0}, {shape.slide * 0.8, 0.5}, {shape.slide, 0.9}, {shape.slide + 0.01, 0.0}},
          slideFrames));
  scale(out, 0.6);
  const Partial steel[] = {{1.0, 1.0, 0.07, 0.0},
                           {1.52, 0.6, 0.05, 0.0},
                           {2.31, 0.45, 0.04, 0.0},
                           {3.17, 0.25, 0.03, 0.0}};
  mixInto(out, strike(shape.ring, steel, 0.09), shape.slide, 0.5);
  mixInto(out, foley::tick(rng, shape.ring * 0.8, 0.01), shape.slide, 0.7);
  mixInto(out, foley::crunch(rng, 0.05, 1800.0, [](double t) { return std::exp(-t * 60.0); }),
          shape.slide, 0.6);
  if (shape.doubleCut) {
    mixInto(out, strike(shape.ring * 1.12, steel, 0.06), shape.slide + 0.045, 0.25);
    mixInto(out, foley::tick(rng, shape.ring * 0.9, 0.008), shape.slide + 0.045, 0.35);
  }
  out = lowPass(out, 11000.0);
  return foley::finish(out, shape.seconds, 0.05);
}

// A part of the plant cut off: the stem snaps crisply, crunches, and its leaves brush.
SoundBuffer stemSnap() {
  Rng rng("dirtcrunch2.wav");
  Signal out = foley::woodKnock(1350.0, 0.035);
  mixInto(out, foley::tick(rng, 2400.0, 0.015), 0.0, 0.8);
  mixInto(out, foley::crunch(rng, 0.16, 2100.0, [](double t) { return std::exp(-t * 22.0); }),
          0.004, 0.9);
  mixInto(out, foley::woodKnock(980.0, 0.03), 0.035, 0.35);
  mixInto(
      out,
      foley::leaves(rng, 0.25,
                    [](double t) { return t < 0.05 ? t / 0.05 : std::exp(-(t - 0.05) * 14.0); }),
      0.03, 0.5);
  out = lowPass(out, 10000.0);
  return foley::finish(out, 0.3, 0.06);
}

// Leaves brushed by a hand: swelling and settling.
SoundBuffer rustle(const char* name, double seconds, double peakAt) {
  Rng rng(name);
  const Signal shape = envelope({{0.0, 0.0}, {peakAt, 1.0}, {seconds * 0.6, 0.55}, {seconds, 0.0}},
                                framesFor(seconds));
  Signal out = foley::leaves(rng, seconds, [&](double t) {
    const std::size_t i = framesFor(t);
    return i < shape.size() ? static_cast<double>(shape[i]) : 0.0;
  });
  out = lowPass(out, 9000.0);
  return foley::finish(out, seconds, 0.05);
}

// Pollination: a rustle that lifts into a rising run of tiny glassy tinkles.
SoundBuffer sparklyRustle() {
  Rng rng("rustle_3.ogg");
  constexpr double kSeconds = 0.95;
  Signal out = foley::leaves(rng, 0.45, [](double t) {
    return t < 0.08 ? t / 0.08 : std::max(0.0, 1.0 - (t - 0.08) / 0.37);
  });
  out = lowPass(out, 8000.0);
  scale(out, 0.8);
  const double notes[] = {88, 91, 93, 95, 98, 100, 103};  // a rising E-major pentatonic run
  Signal sparkle;
  for (int i = 0; i < 7; ++i) {
    const double at = 0.1 + 0.055 * i + rng.range(0.0, 0.01);
    const Partial glass[] = {{1.0, 1.0, 0.35, 0.0}, {2.756, 0.3, 0.15, 0.0}};
    mixInto(sparkle, strike(noteFrequency(notes[i]), glass, 0.4, 0.001), at, 0.35 + 0.05 * i);
  }
  const Signal shimmer = reverb(sparkle, {.roomSize = 0.6, .damping = 0.3, .wet = 0.35}, 0.3);
  mixInto(out, shimmer, 0.0, 0.7);
  return foley::finish(out, kSeconds, 0.25);
}

const SnipShape kSnips[] = {{"snip_1.ogg", 0.035, 2900.0, 0.18, false},
                            {"Snip_2.ogg", 0.028, 3400.0, 0.2, true},
                            {"Snip_3.ogg", 0.045, 2500.0, 0.17, false}};

const RegisterSounds kRegistered{
    {.name = "dirtcrunch2.wav", .render = stemSnap, .gain = 0.85f},
    {.name = "snip_1.ogg", .render = [] { return snip(kSnips[0]); }, .gain = 0.75f},
    {.name = "Snip_2.ogg", .render = [] { return snip(kSnips[1]); }, .gain = 0.75f},
    {.name = "Snip_3.ogg", .render = [] { return snip(kSnips[2]); }, .gain = 0.75f},
    {.name = "rustle_1.ogg",
     .render = [] { return rustle("rustle_1.ogg", 0.5, 0.12); },
     .gain = 0.6f},
    {.name = "rustle_2.ogg",
     .render = [] { return rustle("rustle_2.ogg", 0.4, 0.07); },
     .gain = 0.6f},
    {.name = "rustle_3.ogg", .render = sparklyRustle, .gain = 0.7f},
};

}  // namespace
}  // namespace greenmoot::soundgen
