/*
 * Works on mono Signals: mixing at a time offset (growing the target or wrapping round a loop),
 * gain, raised-cosine fades, DC removal, tanh saturation, and peak and RMS measurement.
 * seamlessLoop and processLooped turn a render into a loop whose last frame runs into its first.
 * Finished Signals are packed into SoundBuffers by monoBuffer and stereoBuffer, and placeInto pans
 * mono sources into a stereo buffer with the same grow-or-wrap choice as mixInto and mixWrapped.
 */
#include "SynthMix.h"

#include <algorithm>
#include <cmath>

namespace greenmoot::soundgen {
namespace {

// Values of t outside 0..1 hold at 0 or 1.
double raisedCosine(double t) { return 0.5 - 0.5 * std::cos(kPi * std::clamp(t, 0.0, 1.0)); }

}  // namespace

void mixInto(Signal& target, const Signal& source, double at, double gain) {
  const std::size_t start = framesFor(at);
  // Grows with silence only as far as the end of the source; the existing samples stay.
  if (target.size() < start + source.size()) {
    target.resize(start + source.size(), 0.0f);
  }
  for (std::size_t i = 0; i < source.size(); ++i) {
    target[start + i] += static_cast<float>(gain * source[i]);
  }
}

void mixWrapped(Signal& loop, const Signal& source, double at, double gain) {
  if (loop.empty()) {
    return;
  }
  // The start wraps as well. With a 100-frame loop and a start of 250, writing begins at frame 50,
  // and an 80-frame source fills 50..99 and then 0..29.
  const std::size_t start = framesFor(at) % loop.size();
  for (std::size_t i = 0; i < source.size(); ++i) {
    loop[(start + i) % loop.size()] += static_cast<float>(gain * source[i]);
  }
}

void scale(Signal& signal, double gain) {
  for (float& sample : signal) {
    sample = static_cast<float>(sample * gain);
  }
}

void fadeIn(Signal& signal, double seconds) {
  const std::size_t frames = std::min(framesFor(seconds), signal.size());
  for (std::size_t i = 0; i < frames; ++i) {
    // Frame 0 gets gain 0; the gain rises towards 1 but stays just below it on the last faded
    // frame.
    signal[i] *=
        static_cast<float>(raisedCosine(static_cast<double>(i) / static_cast<double>(frames)));
  }
}

void fadeOut(Signal& signal, double seconds) {
  const std::size_t frames = std::min(framesFor(seconds), signal.size());
  const std::size_t start = signal.size() - frames;
  for (std::size_t i = 0; i < frames; ++i) {
    // Counting down makes the last frame of the signal exactly silent.
    signal[start + i] *= static_cast<float>(
        raisedCosine(static_cast<double>(frames - 1 - i) / static_cast<double>(frames)));
  }
}

void fitTo(Signal& signal, double seconds, double fade) {
  // Cutting or padding happens first, so the fade covers the new end even when that is padding.
  signal.resize(framesFor(seconds), 0.0f);
  fadeOut(signal, fade);
}

void removeDc(Signal& signal) {
  if (signal.empty()) {
    return;
  }
  double sum = 0.0;
  for (const float sample : signal) {
    sum += sample;
  }
  const auto mean = static_cast<float>(sum / static_cast<double>(signal.size()));
  for (float& sample : signal) {
    sample -= mean;
  }
}

void saturate(Signal& signal, double drive) {
  // Dividing by tanh(drive) keeps ±1 at ±1. With drive 2, an input of 0.5 becomes tanh(1) /
  // tanh(2) ≈ 0.79.
  const double norm = std::tanh(drive);
  for (float& sample : signal) {
    sample = static_cast<float>(std::tanh(drive * sample) / norm);
  }
}

float peakOf(const Signal& signal) {
  float peak = 0.0f;
  for (const float sample : signal) {
    peak = std::max(peak, std::fabs(sample));
  }
  return peak;
}

float rmsOf(const Signal& signal) {
  double sum = 0.0;
  for (const float sample : signal) {
    // Squares are summed in double to limit rounding over long signals.
    sum += static_cast<double>(sample) * sample;
  }
  return signal.empty() ? 0.0f
                        : static_cast<float>(std::sqrt(sum / static_cast<double>(signal.size())));
}

Signal seamlessLoop(const Signal& rendered, double loopSeconds, double crossfadeSeconds) {
  const std::size_t length = framesFor(loopSeconds);
  const std::size_t fade = std::min(framesFor(crossfadeSeconds), length);
  // Takes the first loopSeconds of the render, padded with silence when the render is shorter.
  Signal out(rendered.begin(),
             rendered.begin() + static_cast<std::ptrdiff_t>(std::min(length, rendered.size())));
  out.resize(length, 0.0f);
  // The frames after the loop length continue from its last frame, so fading them out over the
  // head makes the end flow into the start. This happens only where the render actually has those
  // frames.
  for (std::size_t i = 0; i < fade && length + i < rendered.size(); ++i) {
    // The half-frame offset keeps either gain from being exactly 0 or 1 at the ends of the fade.
    const double t = (static_cast<double>(i) + 0.5) / static_cast<double>(fade);
    const double in = std::sin(0.5 * kPi * t);  // equal power: uncorrelated textures keep level
    const double tail = std::cos(0.5 * kPi * t);
    out[i] = static_cast<float>(rendered[i] * in + rendered[length + i] * tail);
  }
  return out;
}

Signal processLooped(const Signal& loop, const std::function<Signal(const Signal&)>& process,
                     int passes) {
  Signal repeated;
  // At least one pass, so the last pass always exists.
  repeated.reserve(loop.size() * static_cast<std::size_t>(std::max(passes, 1)));
  for (int pass = 0; pass < std::max(passes, 1); ++pass) {
    repeated.insert(repeated.end(), loop.begin(), loop.end());
  }
  const Signal processed = process(repeated);
  // Keeps only the last copy, whose start has already seen the previous pass's tail.
  const std::size_t start = repeated.size() - loop.size();
  return Signal(processed.begin() + static_cast<std::ptrdiff_t>(start),
                processed.begin() + static_cast<std::ptrdiff_t>(start + loop.size()));
}

SoundBuffer monoBuffer(Signal signal) {
  SoundBuffer out;
  out.channels = 1;
  out.samples = std::move(signal);
  return out;
}

SoundBuffer stereoBuffer(const Signal& left, const Signal& right) {
  SoundBuffer out;
  out.channels = 2;
  // The shorter channel is padded with silence.
  const std::size_t frames = std::max(left.size(), right.size());
  out.samples.assign(frames * 2, 0.0f);
  for (std::size_t i = 0; i < frames; ++i) {
    out.samples[2 * i] = i < left.size() ? left[i] : 0.0f;
    out.samples[2 * i + 1] = i < right.size() ? right[i] : 0.0f;
  }
  return out;
}

void placeInto(SoundBuffer& stereo, const Signal& source, double at, double gain, double pan,
               bool wrap) {
  // pan -1 gives angle 0 (all left), 0 gives π/4 (0.707 × gain per side), and +1 gives π/2 (all
  // right).
  const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * 0.25 * kPi;
  const auto left = static_cast<float>(gain * std::cos(angle));
  const auto right = static_cast<float>(gain * std::sin(angle));
  std::size_t frames = stereo.frames();
  const std::size_t start = framesFor(at);
  // Wrapping into an empty buffer would take a modulo of zero, so nothing is placed.
  if (wrap && frames == 0) {
    return;
  }
  // Without wrapping, the buffer grows to fit, so the modulo below never wraps.
  if (!wrap && frames < start + source.size()) {
    frames = start + source.size();
    stereo.samples.resize(frames * 2, 0.0f);
  }
  for (std::size_t i = 0; i < source.size(); ++i) {
    const std::size_t frame = (start + i) % frames;
    stereo.samples[2 * frame] += left * source[i];
    stereo.samples[2 * frame + 1] += right * source[i];
  }
}

}  // namespace greenmoot::soundgen
