/*
 * Provides shared pieces for the effects: short struck, noise and gliding sounds returned as mono
 * Signals, a time-stepped scatter() that places random grains along a density curve, and finish(),
 * which turns the mixed Signal into the output buffer. Callers build and mix a Signal from these
 * pieces and end with finish(). Each random piece draws only from the Rng passed in, so the order
 * of calls fixes the result.
 */
#include "effects/Foley.h"

#include <algorithm>
#include <cmath>

#include "SynthEnvelope.h"
#include "SynthFilters.h"
#include "SynthMix.h"
#include "SynthNoise.h"
#include "SynthOscillators.h"

namespace greenmoot::soundgen::foley {

// Removes DC with a 20 Hz high-pass, prepends 4 ms of silence, then hands the signal to fitTo with
// the target length and fade.
SoundBuffer finish(Signal signal, double seconds, double fade) {
  OnePoleHighPass dcBlocker(20.0);
  for (float& sample : signal) {
    sample = dcBlocker.process(sample);
  }
  constexpr double kLeadIn = 0.004;
  signal.insert(signal.begin(), framesFor(kLeadIn), 0.0f);
  fitTo(signal, seconds, fade);
  return monoBuffer(std::move(signal));
}

Signal bubble(double frequency, double rise, double loudness) {
  // Damping of a bubble of this resonance (van den Doel's liquid-sound model).
  const double damping = 0.13 * frequency + 0.0072 * std::pow(frequency, 1.5);
  // exp(-7) is about -61 dB. At 1000 Hz, damping = 130 + 0.0072·31623 ≈ 358 per second, so the
  // bubble lasts about 19.6 ms.
  const double seconds = 7.0 / damping;  // about -60 dB
  Signal out(framesFor(seconds));
  double phase = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = secondsAt(i);
    // Frequency rises linearly at a rate set by rise·damping. Phase is accumulated rather than
    // recomputed, so the glide stays continuous.
    const double f = frequency * (1.0 + rise * damping * t);
    out[i] = static_cast<float>(loudness * std::exp(-damping * t) * std::sin(phase));
    phase += kTwoPi * f / kSampleRate;
  }
  fadeIn(out, 0.0008);  // a real drop's onset is quick, but not a step
  fadeOut(out, 0.002);
  return out;
}

Signal tick(Rng& rng, double frequency, double ring) {
  // The upper ratios are random and non-integer, so each tick sounds like a slightly different
  // small object.
  const Partial partials[] = {{1.0, 1.0, ring, 0.0},
                              {rng.range(1.9, 2.6), rng.range(0.3, 0.6), ring * 0.6, 0.0},
                              {rng.range(3.4, 4.6), rng.range(0.1, 0.3), ring * 0.4, 0.0}};
  Signal out = strike(frequency, partials, ring * 1.2, 0.0002);
  // A 2.5 ms burst of noise centred at 1.6 × frequency adds the click of contact.
  Signal snap = bandPass(whiteNoise(rng, framesFor(0.0025)), frequency * 1.6, 1.2);
  fadeOut(snap, 0.0015);
  mixInto(out, snap, 0.0, 0.4);
  // The fade is at most 4 ms and never more than 30% of the ring, so short ticks keep their body.
  fadeOut(out, std::min(0.004, ring * 0.3));
  return out;
}

void scatter(Signal& target, Rng& rng, double from, double to,
             const std::function<double(double)>& density,
             const std::function<Signal(Rng&, double)>& grain) {
  constexpr double kStep = 0.0005;
  // Time is stepped in 0.5 ms slots, and each slot fires one grain with probability density·kStep.
  // For example, 110 per second gives 5.5% per slot. Any density of 2000 per second or more fires
  // every slot.
  for (double t = from; t < to; t += kStep) {
    if (rng.uniform() < density(t) * kStep) {
      // The grain starts at a random point within its slot, so grains do not fall on a fixed grid.
      mixInto(target, grain(rng, t), t + rng.range(0.0, kStep));
    }
  }
}

Signal leaves(Rng& rng, double seconds, const std::function<double(double)>& intensity) {
  Signal out(framesFor(seconds), 0.0f);
  // Up to 260 rustle bursts per second at intensity 1.
  scatter(
      out, rng, 0.0, seconds, [&](double t) { return 260.0 * intensity(t); },
      [&](Rng& r, double t) {
        Signal burst = whiteNoise(r, framesFor(r.range(0.004, 0.022)));
        burst = bandPass(burst, r.range(1800.0, 6500.0), r.range(1.5, 4.0));
        applyEnvelope(burst, attackDecay(burst.size(), 0.0008, r.range(0.01, 0.03)));
        fadeOut(burst, 0.002);
        // Bursts grow louder as well as denser with intensity, from 0.4 to 1.0 of their random
        // level.
        scale(burst, r.range(0.3, 1.0) * (0.4 + 0.6 * intensity(t)));
        return burst;
      });
  Signal hiss = bandPass(whiteNoise(rng, out.size()), 3500.0, 0.8);
  for (std::size_t i = 0; i < hiss.size(); ++i) {
    // The steady hiss also follows intensity, filling the gaps between bursts.
    out[i] += static_cast<float>(0.12 * intensity(secondsAt(i))) * hiss[i];
  }
  return out;
}

Signal crunch(Rng& rng, double seconds, double brightness,
              const std::function<double(double)>& intensity) {
  const std::size_t frames = framesFor(seconds);
  // Grains are scaled by intensity as well as thinned by it, so quiet parts come out both sparser
  // and softer.
  Signal grains = dust(rng, frames, [&](double t) { return 2200.0 * intensity(t); });
  for (std::size_t i = 0; i < frames; ++i) {
    grains[i] *= static_cast<float>(intensity(secondsAt(i)));
  }
  const Resonance body[] = {{brightness * 0.45, 3.0, 0.7},
                            {brightness, 4.0, 1.0},
                            {brightness * 1.9, 5.0, 0.6},
                            {brightness * 3.1, 6.0, 0.3}};
  Signal out = resonate(grains, body);
  // A little of the raw clicks keeps the grit.
  Signal grit = highPass(grains, brightness * 1.5);
  mixInto(out, grit, 0.0, 0.25);
  return out;
}

Signal thud(Rng& rng, double frequency, double seconds) {
  // The pitch starts at frequency and falls toward 0.7 ×, mostly within the first 0.1 s (about
  // 0.715 × by then).
  Signal body = glide(
      Waveform::Sine, [frequency](double t) { return frequency * (0.7 + 0.3 * std::exp(-t * 30)); },
      seconds);
  applyEnvelope(body, attackDecay(body.size(), 0.002, seconds * 0.8));
  // A low-passed puff with a shorter decay gives the impact its start.
  Signal puff = lowPass(whiteNoise(rng, body.size()), frequency * 4.0);
  applyEnvelope(puff, attackDecay(puff.size(), 0.001, seconds * 0.3));
  mixInto(body, puff, 0.0, 0.6);
  fadeOut(body, seconds * 0.2);
  return body;
}

Signal woodKnock(double frequency, double ring) {
  const Partial partials[] = {{1.0, 1.0, ring, 0.0},
                              {2.57, 0.5, ring * 0.6, 0.0},
                              {4.21, 0.25, ring * 0.35, 0.0},
                              {6.3, 0.1, ring * 0.2, 0.0}};
  Signal out = strike(frequency, partials, ring * 1.1, 0.0008);
  fadeOut(out, ring * 0.2);
  return out;
}

Signal creak(Rng& rng, double seconds, const std::function<double(double)>& rate, double body) {
  Signal pulses(framesFor(seconds), 0.0f);
  double phase = 0.0;
  for (std::size_t i = 0; i < pulses.size(); ++i) {
    // Phase advances at rate(t) with ±15% jitter per frame. Each wrap emits one impulse of 0.6 to
    // 1.0, so 20 Hz gives about 20 clicks per second at uneven spacing.
    phase += rate(secondsAt(i)) * rng.range(0.85, 1.15) / kSampleRate;
    if (phase >= 1.0) {
      phase -= 1.0;
      pulses[i] = static_cast<float>(rng.range(0.6, 1.0));
    }
  }
  const Resonance resonances[] = {{body, 12.0, 1.0},
                                  {body * 1.73, 14.0, 0.7},
                                  {body * 2.9, 16.0, 0.45},
                                  {body * 4.4, 18.0, 0.25}};
  Signal out = resonate(pulses, resonances);
  const float peak = peakOf(out);
  if (peak > 0.0f) {
    scale(out, 1.0 / peak);  // single-sample pulses through narrow bands come out very quiet
  }
  return out;
}

Signal birdSyllable(const std::function<double(double)>& frequency, double seconds,
                    double overtone) {
  Signal out = glide(Waveform::Sine, frequency, seconds);
  const Signal upper = glide(
      Waveform::Sine, [&frequency](double t) { return 2.0 * frequency(t); }, seconds);
  mixInto(out, upper, 0.0, overtone);
  for (std::size_t i = 0; i < out.size(); ++i) {
    // A sin² window rises from zero at the start to full at the middle and falls back, so the
    // syllable starts and ends without clicks.
    const double s = std::sin(kPi * static_cast<double>(i) / static_cast<double>(out.size()));
    out[i] *= static_cast<float>(s * s);
  }
  return out;
}

}  // namespace greenmoot::soundgen::foley
