#pragma once

#include <functional>
#include <span>

#include "SynthSignal.h"

namespace greenmoot::soundgen {

// 6 dB-per-octave low-pass: gentle dulling, smoothing control curves.
class OnePoleLowPass final {
 public:
  explicit OnePoleLowPass(double cutoff) { setCutoff(cutoff); }
  void setCutoff(double cutoff);
  float process(float input);

 private:
  double coefficient_ = 0.0;
  double state_ = 0.0;
};

// 6 dB-per-octave high-pass: removes rumble and DC offset.
class OnePoleHighPass final {
 public:
  explicit OnePoleHighPass(double cutoff) { setCutoff(cutoff); }
  void setCutoff(double cutoff);
  float process(float input);

 private:
  double coefficient_ = 0.0;
  double lastInput_ = 0.0;
  double state_ = 0.0;
};

enum class FilterType { LowPass, HighPass, BandPass };

// Two-pole filter (the well-known audio-cookbook formulas), transposed direct form II. The
// band-pass has 0 dB gain at its centre. `set` may be called between samples to sweep it.
class Biquad final {
 public:
  Biquad(FilterType type, double frequency, double q) { set(type, frequency, q); }
  void set(FilterType type, double frequency, double q);
  float process(float input);

 private:
  double b0_ = 1.0, b1_ = 0.0, b2_ = 0.0, a1_ = 0.0, a2_ = 0.0;
  double z1_ = 0.0, z2_ = 0.0;
};

// Whole-signal conveniences; `q` 0.707 is the flattest pass band.
Signal lowPass(const Signal& input, double cutoff, double q = 0.707);
Signal highPass(const Signal& input, double cutoff, double q = 0.707);
Signal bandPass(const Signal& input, double centre, double q);
// A filter whose frequency follows `frequency(t)` (t in seconds, Hz), updated every 16 frames.
Signal sweep(const Signal& input, FilterType type, const std::function<double(double)>& frequency,
             double q);

// One resonance of a body (a formant, a hollow, a plank): centre, sharpness, level.
struct Resonance {
  double frequency = 1000.0;
  double q = 5.0;
  double gain = 1.0;
};
// The sum of band-passes: what an excitation (noise, impulses, a buzz) sounds like through a
// resonating body.
Signal resonate(const Signal& input, std::span<const Resonance> body);

}  // namespace greenmoot::soundgen
