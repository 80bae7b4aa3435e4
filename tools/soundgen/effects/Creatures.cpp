// The greenhouse's visitors and the garden's wildlife: wings, legs, crickets, birdsong.
#include <algorithm>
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

// A wing buzz: a pulse train at the wing-beat rate with vibrato, through the body's
// resonances, plus the air the wings push. `pitch(t)` is the wing-beat rate in Hz.
Signal wingBuzz(Rng& rng, double seconds, const std::function<double(double)>& pitch,
                double airiness) {
  const std::size_t frames = framesFor(seconds);
  Oscillator wings(Waveform::Saw);
  // One wobble curve drives both oscillators below, so the air puffs stay locked to the wing beats
  // as the rate wavers.
  const Signal wobble = wander(rng, frames, 18.0, 0.96, 1.04);
  Signal buzz(frames);
  for (std::size_t i = 0; i < frames; ++i) {
    // The saw is stepped per frame at the current rate, so the pitch curve and wobble apply
    // without clicks.
    buzz[i] = wings.next(pitch(secondsAt(i)) * wobble[i]);
  }
  const Resonance body[] = {{550.0, 3.0, 1.0}, {1400.0, 4.0, 0.7}, {2900.0, 5.0, 0.35}};
  Signal out = resonate(buzz, body);
  // Broadband air around 1800 Hz, which the loop below gates into beats.
  Signal air = bandPass(whiteNoise(rng, frames), 1800.0, 0.9);
  Oscillator stroke(Waveform::Sine);
  for (std::size_t i = 0; i < frames; ++i) {
    // A sine at the wing rate, mapped to 0..1 and squared, gates the noise into one puff per beat.
    // With airiness 0, no air is added.
    const double beat = 0.5 + 0.5 * stroke.next(pitch(secondsAt(i)) * wobble[i]);
    out[i] += static_cast<float>(airiness * beat * beat * air[i]);
  }
  return out;
}

// A dragonfly passing: the buzz swells and its pitch falls as it goes by.
SoundBuffer insectBuzz() {
  Rng rng("insect_buzz.ogg");
  constexpr double kSeconds = 0.9;
  // The tanh crosses zero at 0.45 s, so the rate falls from about 173 Hz at t = 0 to about 157 Hz
  // at 0.9 s, with most of the drop near the middle.
  Signal out = wingBuzz(
      rng, kSeconds, [](double t) { return 165.0 * (1.0 + 0.05 * std::tanh((0.45 - t) * 7.0)); },
      0.6);
  // The swell peaks at 0.35 s, just before the pitch crossover, then dies out by the end.
  applyEnvelope(out, envelope({{0.0, 0.0}, {0.35, 1.0}, {0.55, 0.9}, {0.9, 0.0}}, out.size()));
  out = lowPass(out, 5000.0);
  return foley::finish(out, kSeconds, 0.08);
}

// A ladybird taking off: the wings spin up and it whirrs away.
SoundBuffer ladybugFlies() {
  Rng rng("ladybug_flies.ogg");
  constexpr double kSeconds = 0.7;
  // The rate climbs linearly from 85 Hz to 120 Hz over the first 0.12 s, then holds.
  Signal out = wingBuzz(
      rng, kSeconds, [](double t) { return 85.0 + 35.0 * std::min(1.0, t / 0.12); }, 1.2);
  applyEnvelope(out, envelope({{0.0, 0.0}, {0.06, 1.0}, {0.2, 0.8}, {0.7, 0.0}}, out.size()));
  // The low-pass cutoff falls as time goes on, so the whirr dulls as it leaves.
  out = sweep(
      out, FilterType::LowPass, [](double t) { return 6000.0 - 5000.0 * t; }, 0.7);
  return foley::finish(out, kSeconds, 0.08);
}

// A butterfly's wing beats: soft, slow puffs of air.
SoundBuffer butterfly() {
  Rng rng("butterfly.ogg");
  constexpr double kSeconds = 0.8;
  Signal out(framesFor(kSeconds), 0.0f);
  double at = 0.0;
  // Flaps continue until less than 0.12 s remains, each 0.085 to 0.115 s after the last, so about
  // seven fit in 0.8 s.
  for (int flap = 0; at < kSeconds - 0.12; ++flap) {
    Signal puff = bandPass(pinkNoise(rng, framesFor(0.1)), rng.range(500.0, 900.0), 0.9);
    applyEnvelope(puff, envelope({{0.0, 0.0}, {0.025, 1.0}, {0.09, 0.0}}, puff.size()));
    // Half a sine over the whole sound, offset by 0.05 s to the middle of the puff. It is loudest
    // for a puff starting at 0.35 s and quiet at both ends.
    const double loud = std::sin(kPi * (at + 0.05) / kSeconds);
    mixInto(out, puff, at, loud * rng.range(0.7, 1.0));
    at += rng.range(0.085, 0.115);
  }
  out = lowPass(out, 2500.0);
  return foley::finish(out, kSeconds, 0.08);
}

// A beetle or spider scurrying: bursts of tiny leg taps.
SoundBuffer bugMove() {
  Rng rng("bug_move.ogg");
  constexpr double kSeconds = 0.7;
  Signal out(framesFor(kSeconds), 0.0f);
  // Two runs of movement: full pace from 0.04 to 0.28 s, a near stop from 0.34 to 0.42 s, then a
  // second run until 0.66 s. This curve sets both the tap density and the surface noise level.
  const Signal pace = envelope({{0.0, 0.0},
                                {0.04, 1.0},
                                {0.28, 1.0},
                                {0.34, 0.1},
                                {0.42, 0.1},
                                {0.46, 0.9},
                                {0.62, 0.7},
                                {0.66, 0.0}},
                               out.size());
  // At full pace there are 110 taps per second. framesFor(t) turns the time into an index of pace,
  // which stays in range because t < 0.66 s.
  foley::scatter(
      out, rng, 0.0, 0.66, [&pace](double t) { return 110.0 * pace[framesFor(t)]; },
      [](Rng& r, double) {
        // Each tap gets its own pitch, ring and level from the grain's Rng, so no two taps are
        // alike.
        Signal tap = foley::tick(r, r.range(3800.0, 7000.0), r.range(0.002, 0.004));
        scale(tap, r.range(0.3, 1.0));
        return tap;
      });
  Signal surface = bandPass(whiteNoise(rng, out.size()), 5000.0, 1.5);
  // The surface noise follows the same pace, so it falls silent when the taps stop.
  applyEnvelope(surface, pace);
  mixInto(out, surface, 0.0, 0.04);
  out = lowPass(out, 10000.0);
  return foley::finish(out, kSeconds, 0.04);
}

// One cricket's chirp: a few pulses of a pure high tone.
Signal cricketChirp(Rng& rng, double frequency, int pulses) {
  Signal out;
  for (int p = 0; p < pulses; ++p) {
    // Each pulse lasts 14 to 20 ms.
    const double length = rng.range(0.014, 0.02);
    Signal pulse = glide(
        Waveform::Sine,
        [frequency, length](double t) { return frequency * (1.0 - 0.02 * t / length); }, length);
    // A faint second harmonic at 0.08.
    mixInto(pulse, tone(Waveform::Sine, frequency * 2.0, length), 0.0, 0.08);
    applyEnvelope(pulse, envelope({{0.0, 0.0}, {0.003, 1.0}, {length * 0.6, 0.8}, {length, 0.0}},
                                  pulse.size()));
    // Pulses start 34 ms apart, longer than the longest pulse, so they never overlap. The last
    // pulse is softer, at 0.7.
    mixInto(out, pulse, p * 0.034, p == pulses - 1 ? 0.7 : 1.0);
  }
  return out;
}

// Crickets on a summer night, built to repeat: every chirp sits on the loop's own cycle.
SoundBuffer cricketLoop() {
  Rng rng("cricket_loop.ogg");
  constexpr double kSeconds = 8.0;
  const std::size_t frames = framesFor(kSeconds);
  SoundBuffer out = stereoBuffer(Signal(frames, 0.0f), Signal(frames, 0.0f));
  struct Cricket {
    double frequency;
    int chirps;  // per loop, so the rhythm repeats exactly
    double pan;
    double loudness;
  };
  const Cricket crickets[] = {{4650.0, 18, -0.5, 1.0},
                              {4300.0, 14, 0.6, 0.7},
                              {4900.0, 22, 0.1, 0.45},
                              {4100.0, 11, -0.85, 0.35}};
  for (const Cricket& cricket : crickets) {
    // Each cricket's chirps divide the loop evenly, for example 8 s / 18 ≈ 0.444 s. A random
    // offset within one period plus ±20 ms of jitter loosens the rhythm without changing the chirp
    // count per loop.
    const double period = kSeconds / cricket.chirps;
    const double offset = rng.range(0.0, period);
    for (int c = 0; c < cricket.chirps; ++c) {
      const double at = offset + c * period + rng.range(-0.02, 0.02);
      // Each chirp has 3 or 4 pulses.
      placeInto(out, cricketChirp(rng, cricket.frequency, 3 + rng.below(2)), at,
                cricket.loudness * rng.range(0.8, 1.0), cricket.pan, true);
    }
  }
  // Splits the interleaved stereo frames into two channels so each side can be post-processed on
  // its own.
  Signal left(frames);
  Signal right(frames);
  for (std::size_t i = 0; i < frames; ++i) {
    left[i] = out.samples[2 * i];
    right[i] = out.samples[2 * i + 1];
  }
  // Night air: the faintest dark hiss, and a little space around the chirps.
  for (Signal* side : {&left, &right}) {
    // Each side draws its own noise from rng, so the hiss differs between the channels.
    Signal air = whiteNoise(rng, frames);
    air = processLooped(air, [](const Signal& s) { return lowPass(s, 700.0); });
    mixInto(*side, air, 0.0, 0.02);
    *side = processLooped(*side, [](const Signal& s) {
      // A tail of 0 makes reverb return exactly the input's length, so the loop keeps its 8 s.
      return reverb(s, {.roomSize = 0.5, .damping = 0.5, .wet = 0.2}, 0.0);
    });
    removeDc(*side);
  }
  return stereoBuffer(left, right);
}

// A songbird: three rising "tweets", a quick trill, and a closing warble.
SoundBuffer birds() {
  constexpr double kSeconds = 2.2;
  Signal out;
  // Three tweets 0.16 s apart, each sweeping from 2800 to 4200 Hz over 70 ms and growing louder
  // (0.8, 0.9, 1.0).
  for (int i = 0; i < 3; ++i) {
    mixInto(out, foley::birdSyllable([](double t) { return 2800.0 + 1400.0 * t / 0.07; }, 0.07),
            0.05 + 0.16 * i, 0.8 + 0.1 * i);
  }
  for (int i = 0; i < 10; ++i) {
    // The trill is ten 25 ms down-sweeps, one every 45 ms. Each starts 60 Hz lower, from 5000 Hz
    // down to 4460 Hz, and falls 1500 Hz.
    const double top = 5000.0 - 60.0 * i;
    mixInto(out, foley::birdSyllable([top](double t) { return top - 1500.0 * t / 0.025; }, 0.025),
            0.6 + 0.045 * i, 0.7);
  }
  mixInto(out,
          foley::birdSyllable([](double t) { return 3300.0 + 250.0 * std::sin(kTwoPi * 32.0 * t); },
                              0.2),
          1.12, 0.8);
  // The closing call falls from 3600 to 2700 Hz over 90 ms.
  mixInto(out, foley::birdSyllable([](double t) { return 3600.0 - 900.0 * t / 0.09; }, 0.09), 1.38,
          0.6);
  out = reverb(out, {.roomSize = 0.4, .damping = 0.6, .wet = 0.15}, kSeconds);
  return foley::finish(out, kSeconds, 0.5);
}

// Another bird: slow whistled "tee-oo" calls, answered by quick chirps further off.
SoundBuffer birds2() {
  Rng rng("birds2.ogg");
  constexpr double kSeconds = 2.6;
  Signal out;
  for (int i = 0; i < 2; ++i) {
    const double at = 0.05 + 0.62 * i;
    // The "tee" falls from 3700 to 2600 Hz over 0.18 s. The "oo" starts 0.22 s later and rises
    // from 2500 to 3200 Hz. Both use a weaker overtone of 0.08, for a purer whistle.
    mixInto(out,
            foley::birdSyllable([](double t) { return 3700.0 - 1100.0 * t / 0.18; }, 0.18, 0.08),
            at, 1.0);
    mixInto(out,
            foley::birdSyllable([](double t) { return 2500.0 + 700.0 * t / 0.16; }, 0.16, 0.08),
            at + 0.22, 0.85);
  }
  for (int i = 0; i < 6; ++i) {
    // Each distant chirp rises up to 900 Hz above a random base and back again over 40 ms,
    // following half a sine.
    const double base = rng.range(4200.0, 4800.0);
    mixInto(out,
            foley::birdSyllable(
                [base](double t) { return base + 900.0 * std::sin(kPi * t / 0.04); }, 0.04),
            1.45 + 0.09 * i + rng.range(0.0, 0.03), 0.35);
  }
  // Cuts the highest partials before the reverb, which softens the sound like distance.
  out = lowPass(out, 9000.0);
  out = reverb(out, {.roomSize = 0.45, .damping = 0.6, .wet = 0.18}, kSeconds);
  return foley::finish(out, kSeconds, 0.5);
}

// Each entry ties a file name to its renderer and gain. Every renderer that draws random numbers
// seeds its Rng with the same string as its name, so a rename should change that string too to
// keep the sound stable.
const RegisterSounds kRegistered{
    {.name = "insect_buzz.ogg", .render = insectBuzz, .gain = 0.9f},
    {.name = "ladybug_flies.ogg", .render = ladybugFlies, .gain = 0.75f},
    {.name = "butterfly.ogg", .render = butterfly, .gain = 0.8f},
    {.name = "bug_move.ogg", .render = bugMove, .gain = 0.9f},
    {.name = "cricket_loop.ogg", .loops = true, .render = cricketLoop, .gain = 0.45f},
    {.name = "birds.ogg", .render = birds, .gain = 0.55f},
    {.name = "birds2.ogg", .render = birds2, .gain = 0.5f},
};

}  // namespace
}  // namespace greenmoot::soundgen
