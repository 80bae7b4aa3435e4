/*
 * Implements one-pole low- and high-pass filters, an audio-cookbook biquad, and whole-signal
 * helpers that run a biquad over a Signal. Each filter carries its state from one process call to
 * the next, so one instance should handle one signal in order. Every frequency is clamped between
 * 10 Hz and just under Nyquist before coefficients are computed. resonate sums a fresh band-pass
 * per resonance over the same input.
 */
#include "SynthFilters.h"

#include <algorithm>
#include <cmath>

namespace greenmoot::soundgen {
namespace {

// The upper limit, 0.47 × 44100 ≈ 20727 Hz, keeps every frequency below Nyquist.
double clampFrequency(double frequency) { return std::clamp(frequency, 10.0, 0.47 * kSampleRate); }

}  // namespace

void OnePoleLowPass::setCutoff(double cutoff) {
  // For a 1000 Hz cutoff this is 1 - exp(-0.1425) ≈ 0.133 of the gap closed each sample.
  coefficient_ = 1.0 - std::exp(-kTwoPi * clampFrequency(cutoff) / kSampleRate);
}

float OnePoleLowPass::process(float input) {
  state_ += coefficient_ * (input - state_);
  return static_cast<float>(state_);
}

void OnePoleHighPass::setCutoff(double cutoff) {
  // The pole of the high-pass; a constant input makes the input difference zero, so the state
  // decays to 0 and DC is removed.
  coefficient_ = std::exp(-kTwoPi * clampFrequency(cutoff) / kSampleRate);
}

float OnePoleHighPass::process(float input) {
  state_ = coefficient_ * (state_ + input - lastInput_);
  lastInput_ = input;
  return static_cast<float>(state_);
}

void Biquad::set(FilterType type, double frequency, double q) {
  const double w = kTwoPi * clampFrequency(frequency) / kSampleRate;
  const double cosW = std::cos(w);
  // q is floored at 0.05 so alpha stays finite.
  const double alpha = std::sin(w) / (2.0 * std::max(q, 0.05));
  const double a0 = 1.0 + alpha;
  switch (type) {
    case FilterType::LowPass:
      b0_ = (1.0 - cosW) / 2.0;
      b1_ = 1.0 - cosW;
      b2_ = b0_;
      break;
    case FilterType::HighPass:
      b0_ = (1.0 + cosW) / 2.0;
      b1_ = -(1.0 + cosW);
      b2_ = b0_;
      break;
    case FilterType::BandPass:
      b0_ = alpha;
      b1_ = 0.0;
      b2_ = -alpha;
      break;
  }
  // Normalises every coefficient by a0, so process can treat the leading feedback coefficient as
  // 1.
  b0_ /= a0;
  b1_ /= a0;
  b2_ /= a0;
  a1_ = -2.0 * cosW / a0;
  a2_ = (1.0 - alpha) / a0;
}

float Biquad::process(float input) {
  const double x = input;
  // z1_ and z2_ carry the partial sums of the transposed form from sample to sample.
  const double y = b0_ * x + z1_;
  z1_ = b1_ * x - a1_ * y + z2_;
  z2_ = b2_ * x - a2_ * y;
  return static_cast<float>(y);
}

Signal lowPass(const Signal& input, double cutoff, double q) {
  return sweep(
      input, FilterType::LowPass, [cutoff](double) { return cutoff; }, q);
}

Signal highPass(const Signal& input, double cutoff, double q) {
  return sweep(
      input, FilterType::HighPass, [cutoff](double) { return cutoff; }, q);
}

Signal bandPass(const Signal& input, double centre, double q) {
  return sweep(
      input, FilterType::BandPass, [centre](double) { return centre; }, q);
}

Signal sweep(const Signal& input, FilterType type, const std::function<double(double)>& frequency,
             double q) {
  // Coefficients are recomputed every 16 frames to save work, and set leaves z1_ and z2_
  // untouched, so the sweep runs on without a reset.
  constexpr std::size_t kUpdate = 16;
  Signal out(input.size());
  Biquad filter(type, frequency(0.0), q);
  for (std::size_t i = 0; i < input.size(); ++i) {
    if (i % kUpdate == 0 && i > 0) {
      filter.set(type, frequency(secondsAt(i)), q);
    }
    out[i] = filter.process(input[i]);
  }
  return out;
}

Signal resonate(const Signal& input, std::span<const Resonance> body) {
  Signal out(input.size(), 0.0f);
  // Each resonance filters the original input in parallel; the outputs are summed after weighting
  // by gain.
  for (const Resonance& resonance : body) {
    Biquad filter(FilterType::BandPass, resonance.frequency, resonance.q);
    const auto gain = static_cast<float>(resonance.gain);
    for (std::size_t i = 0; i < input.size(); ++i) {
      out[i] += gain * filter.process(input[i]);
    }
  }
  return out;
}

}  // namespace greenmoot::soundgen
