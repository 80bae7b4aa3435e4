/*
 * Builds control curves (breakpoint envelopes, strikes, ADSR shapes and random wanders) as Signals
 * with one value per frame. Every curve joins its values with the raised-cosine ease, so its slope
 * is zero at each point and nothing clicks. adsr is a fixed five-point call to envelope, and
 * applyEnvelope multiplies any of these curves into audio.
 */
#include "SynthEnvelope.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace greenmoot::soundgen {
namespace {

// Maps t in 0..1 onto from..to with a flat start and end; t = 0.5 gives the midpoint.
double ease(double from, double to, double t) {
  return from + (to - from) * (0.5 - 0.5 * std::cos(kPi * t));
}

}  // namespace

Signal envelope(std::initializer_list<Breakpoint> points, std::size_t frames) {
  Signal out(frames, 0.0f);
  if (points.size() == 0) {
    return out;
  }
  const std::vector<Breakpoint> p(points);
  std::size_t segment = 0;
  for (std::size_t i = 0; i < frames; ++i) {
    const double t = secondsAt(i);
    // Frame times only grow, so the segment index only moves forward and the whole pass is linear
    // in frames plus points.
    while (segment + 1 < p.size() && t >= p[segment + 1].time) {
      ++segment;
    }
    double level = p[segment].level;
    // Before the first point's time, or once the last point is passed, the level from above holds.
    if (t >= p.front().time && segment + 1 < p.size()) {
      const double span = p[segment + 1].time - p[segment].time;
      // Two points at the same time jump to the later level instead of dividing by zero.
      level = span > 0.0
                  ? ease(p[segment].level, p[segment + 1].level, (t - p[segment].time) / span)
                  : p[segment + 1].level;
    }
    out[i] = static_cast<float>(level);
  }
  return out;
}

Signal attackDecay(std::size_t frames, double attack, double ring) {
  Signal out(frames);
  // At least one frame, so a zero attack divides by nothing and the first frame still starts at 0.
  const double attackFrames = std::max(1.0, attack * kSampleRate);
  // Per-frame factor that reaches exp(-6.907755), one thousandth or -60 dB, after ring × 44100
  // frames; ring is floored at 0.1 ms to keep the division finite.
  const double fall = std::exp(-6.907755 / (std::max(ring, 1e-4) * kSampleRate));
  double level = 1.0;
  for (std::size_t i = 0; i < frames; ++i) {
    const double position = static_cast<double>(i);
    if (position < attackFrames) {
      out[i] = static_cast<float>(ease(0.0, 1.0, position / attackFrames));
    } else {
      out[i] = static_cast<float>(level);
      level *= fall;
    }
  }
  return out;
}

Signal adsr(std::size_t frames, double attack, double decay, double sustain, double release) {
  const double length = secondsAt(frames);
  // The release never starts before the decay ends. For a 1 s sound with attack 0.1, decay 0.2 and
  // release 0.5 it starts at 0.5 s; at 0.4 s long it starts at 0.3 s and lasts only 0.1 s.
  const double releaseStart = std::max(attack + decay, length - release);
  return envelope({{0.0, 0.0},
                   {attack, 1.0},
                   {attack + decay, sustain},
                   {releaseStart, sustain},
                   {length, 0.0}},
                  frames);
}

Signal wander(Rng& rng, std::size_t frames, double pointsPerSecond, double low, double high,
              bool periodic) {
  Signal out(frames);
  const double seconds = secondsAt(frames);
  // count is the number of segments, at least two, joined by count + 1 random points.
  const auto count =
      std::max<std::size_t>(2, static_cast<std::size_t>(std::ceil(seconds * pointsPerSecond)));
  std::vector<double> points(count + 1);
  for (double& point : points) {
    point = rng.range(low, high);
  }
  if (periodic) {
    points.back() = points.front();
  }
  // For 10 s (441000 frames) at 0.5 points per second, count is 5 and each segment spans 88200
  // frames.
  const double spacing = static_cast<double>(frames) / static_cast<double>(count);
  for (std::size_t i = 0; i < frames; ++i) {
    const double position = static_cast<double>(i) / spacing;
    // Keeps a position that rounds onto the final point inside the last segment, so index + 1
    // stays in range.
    const auto index = std::min(count - 1, static_cast<std::size_t>(position));
    out[i] = static_cast<float>(
        ease(points[index], points[index + 1], position - static_cast<double>(index)));
  }
  return out;
}

void applyEnvelope(Signal& signal, const Signal& envelope) {
  for (std::size_t i = 0; i < signal.size(); ++i) {
    signal[i] *= i < envelope.size() ? envelope[i] : 0.0f;
  }
}

}  // namespace greenmoot::soundgen
