// The player's tools against bugs and the garden's little water sounds: net, spray, zapper,
// drip.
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

// The bug net swung through the air: a soft whoosh that rises and falls, with the flutter of
// the mesh.
SoundBuffer netSwing() {
  Rng rng("catch_a_bug.ogg");
  constexpr double kSeconds = 0.42;
  const std::size_t frames = framesFor(kSeconds);
  Signal out = sweep(
      pinkNoise(rng, frames), FilterType::BandPass,
      [](double t) { return 450.0 + 1700.0 * std::sin(kPi * std::min(t / 0.36, 1.0)); }, 1.3);
  Oscillator flutter(Waveform::Sine);
  for (float& sample : out) {
    sample *= 0.85f + 0.15f * flutter.next(36.0);
  }
  applyEnvelope(out, envelope({{0.0, 0.0}, {0.16, 1.0}, {0.24, 0.7}, {0.4, 0.0}}, frames));
  return foley::finish(out, kSeconds, 0.04);
}

// An aerosol can: the valve's puff, then a steady fine hiss.
SoundBuffer bugSpray() {
  Rng rng("bug_spray.ogg");
  constexpr double kSeconds = 0.5;
  const std::size_t frames = framesFor(kSeconds);
  Signal out = bandPass(whiteNoise(rng, frames), 6500.0, 0.7);
  mixInto(out, highPass(whiteNoise(rng, frames), 9000.0), 0.0, 0.3);
  applyEnvelope(out, wander(rng, frames, 30.0, 0.85, 1.0));
  applyEnvelope(out, envelope({{0.0, 0.0}, {0.025, 1.0}, {0.36, 0.85}, {0.48, 0.0}}, frames));
  Signal puff = bandPass(whiteNoise(rng, framesFor(0.05)), 700.0, 1.0);
  applyEnvelope(puff, attackDecay(puff.size(), 0.003, 0.04));
  mixInto(out, puff, 0.0, 0.8);
  out = lowPass(out, 12000.0);
  return foley::finish(out, kSeconds, 0.03);
}

// An electric bug zapper: mains hum, the crackling arc, a last pop.
SoundBuffer bugZapper() {
  Rng rng("bug_zapper.ogg");
  constexpr double kSeconds = 0.5;
  const std::size_t frames = framesFor(kSeconds);
  Signal hum = lowPass(tone(Waveform::Square, 120.0, kSeconds), 1500.0);
  applyEnvelope(hum, envelope({{0.0, 0.0}, {0.02, 1.0}, {0.4, 0.8}, {0.5, 0.0}}, frames));
  Signal out = hum;
  scale(out, 0.15);
  const Signal arcShape =
      envelope({{0.0, 0.0}, {0.035, 0.0}, {0.04, 1.0}, {0.16, 0.6}, {0.3, 0.0}}, frames);
  Signal arc = dust(rng, frames, [&arcShape](double t) { return 5000.0 * arcShape[framesFor(t)]; });
  Signal buzz = tone(Waveform::Saw, 240.0, kSeconds);
  saturate(buzz, 2.5);
  const Signal sputter = wander(rng, frames, 120.0, 0.0, 1.0);
  for (std::size_t i = 0; i < frames; ++i) {
    arc[i] = arc[i] * arcShape[i] + 0.35f * buzz[i] * arcShape[i] * sputter[i];
  }
  const Resonance crackle[] = {{2500.0, 2.0, 1.0}, {4800.0, 2.5, 0.7}, {900.0, 2.0, 0.5}};
  mixInto(out, resonate(arc, crackle), 0.0, 1.0);
  mixInto(out, foley::tick(rng, 1800.0, 0.03), 0.3, 0.5);
  out = lowPass(out, 8000.0);
  return foley::finish(out, kSeconds, 0.06);
}

// A drop falling into water: a round "bloop", then a smaller one.
SoundBuffer drip() {
  Rng rng("medical_drip.ogg");
  constexpr double kSeconds = 0.42;
  Signal out = foley::bubble(820.0, 0.45);
  mixInto(out, foley::tick(rng, 2600.0, 0.004), 0.0, 0.15);
  mixInto(out, foley::bubble(1250.0, 0.4, 0.45), 0.19);
  out = reverb(out, {.roomSize = 0.35, .damping = 0.4, .wet = 0.2}, kSeconds);
  return foley::finish(out, kSeconds, 0.1);
}

const RegisterSounds kRegistered{
    {.name = "catch_a_bug.ogg", .render = netSwing, .gain = 0.65f},
    {.name = "bug_spray.ogg", .render = bugSpray, .gain = 0.6f},
    {.name = "bug_zapper.ogg", .render = bugZapper, .gain = 0.75f},
    {.name = "medical_drip.ogg", .render = drip, .gain = 0.8f},
};

}  // namespace
}  // namespace greenmoot::soundgen
