/*
 * Generates band-limited oscillator waveforms from a phase kept in 0..1, using polyBLEP
 * corrections at each jump. tone and glide render one oscillator at a fixed or time-varying
 * frequency, and strike sums decaying sine partials made with rotating phasors. noteFrequency
 * converts MIDI note numbers to hertz.
 */
#include "SynthOscillators.h"

#include <cmath>

namespace greenmoot::soundgen {
namespace {

// Smooths the step of a saw or square over the two samples around the edge.
double polyBlep(double phase, double step) {
  // Just after the edge: t runs 0..1 and the correction goes from -1 back to 0.
  if (phase < step) {
    const double t = phase / step;
    return t + t - t * t - 1.0;
  }
  // Just before the wrap: t runs -1..0 and the correction goes from 0 to +1.
  if (phase > 1.0 - step) {
    const double t = (phase - 1.0) / step;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

}  // namespace

float Oscillator::next(double frequency, double pulseWidth) {
  // The absolute value keeps the phase running forward for negative frequencies.
  const double step = std::fabs(frequency) / kSampleRate;
  double value = 0.0;
  switch (waveform_) {
    case Waveform::Sine: value = std::sin(kTwoPi * phase_); break;
    // The naive saw jumps from +1 to -1 at the wrap, and the correction smooths that jump.
    case Waveform::Saw: value = 2.0 * phase_ - 1.0 - polyBlep(phase_, step); break;
    case Waveform::Square:
    case Waveform::Triangle: {
      double square = phase_ < pulseWidth ? 1.0 : -1.0;
      square += polyBlep(phase_, step);
      double shifted = phase_ - pulseWidth;
      if (shifted < 0.0) {
        shifted += 1.0;
      }
      // The falling edge sits at pulseWidth, so its correction uses the phase measured from there.
      square -= polyBlep(shifted, step);
      if (waveform_ == Waveform::Square) {
        value = square;
      } else {
        // A leaky integral of the band-limited square is a band-limited triangle.
        triangle_ = step * square * 4.0 + (1.0 - 0.5 * step) * triangle_;
        value = triangle_;
      }
      break;
    }
  }
  phase_ += step;
  // Wraps the phase back into 0..1.
  phase_ -= std::floor(phase_);
  return static_cast<float>(value);
}

Signal tone(Waveform waveform, double frequency, double seconds) {
  return glide(
      waveform, [frequency](double) { return frequency; }, seconds);
}

Signal glide(Waveform waveform, const std::function<double(double)>& frequency, double seconds) {
  Signal out(framesFor(seconds));
  Oscillator oscillator(waveform);
  for (std::size_t i = 0; i < out.size(); ++i) {
    out[i] = oscillator.next(frequency(secondsAt(i)));
  }
  return out;
}

Signal strike(double fundamental, std::span<const Partial> partials, double seconds,
              double attack) {
  Signal out(framesFor(seconds));
  const double nyquist = 0.45 * kSampleRate;
  for (const Partial& partial : partials) {
    const double frequency = fundamental * partial.ratio;
    // Skips partials at or above 0.45 × 44100 = 19845 Hz, at a non-positive frequency, or with no
    // ring time.
    if (frequency <= 0.0 || frequency >= nyquist || partial.ring <= 0.0) {
      continue;
    }
    const double decay = std::exp(-6.907755 / (partial.ring * kSampleRate));  // -60 dB per ring
    // A non-zero beat adds a second copy detuned by `beat` Hz, each at half amplitude, so the pair
    // beats at that rate.
    const int twins = partial.beat != 0.0 ? 2 : 1;
    for (int twin = 0; twin < twins; ++twin) {
      const double f = frequency + (twin == 1 ? partial.beat : 0.0);
      // A rotating phasor: one multiply per sample instead of a sine call.
      const double c = std::cos(kTwoPi * f / kSampleRate);
      const double s = std::sin(kTwoPi * f / kSampleRate);
      // The phasor starts at angle 0, so the sine output begins at 0.
      double re = 1.0;
      double im = 0.0;
      double level = partial.amplitude / twins;
      for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] += static_cast<float>(level * im);
        const double nextRe = re * c - im * s;
        im = re * s + im * c;
        re = nextRe;
        level *= decay;
      }
    }
  }
  const std::size_t attackFrames = framesFor(attack);
  // A raised-cosine fade-in over the attack takes the edge off the start of the strike.
  for (std::size_t i = 0; i < attackFrames && i < out.size(); ++i) {
    out[i] *= static_cast<float>(
        0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / static_cast<double>(attackFrames)));
  }
  return out;
}

// Note 69 gives 440 Hz, and note 60 gives about 261.63 Hz.
double noteFrequency(double midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0); }

}  // namespace greenmoot::soundgen
