#include "music/Mastering.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <numbers>
#include <vector>

namespace greenmoot::soundgen::music {
namespace {

constexpr double kLookAheadSeconds = 0.005;
constexpr double kReleaseSeconds = 0.15;

// Frame `i` of a track of `count` frames, wrapped round for a loop, held at the ends otherwise.
std::int64_t frameIndex(std::int64_t i, std::int64_t count, bool loops) {
  if (loops) {
    return ((i % count) + count) % count;
  }
  return std::clamp<std::int64_t>(i, 0, count - 1);
}

// Minimum of `values` over [i - radius, i + radius] for every i (monotonic queue).
std::vector<double> windowMinimum(const std::vector<double>& values, std::int64_t radius,
                                  bool loops) {
  const auto count = static_cast<std::int64_t>(values.size());
  std::vector<double> result(values.size());
  std::deque<std::pair<std::int64_t, double>> window;
  for (std::int64_t i = -radius; i < count + radius; ++i) {
    const double value = values[static_cast<std::size_t>(frameIndex(i, count, loops))];
    while (!window.empty() && window.back().second >= value) window.pop_back();
    window.emplace_back(i, value);
    const std::int64_t centre = i - radius;
    if (centre < 0) continue;
    while (window.front().first < centre - radius) window.pop_front();
    result[static_cast<std::size_t>(centre)] = window.front().second;
  }
  return result;
}

// Mean of `values` over [i - radius, i + radius].
std::vector<double> windowMean(const std::vector<double>& values, std::int64_t radius, bool loops) {
  const auto count = static_cast<std::int64_t>(values.size());
  std::vector<double> result(values.size());
  double sum = 0.0;
  for (std::int64_t i = -radius; i <= radius; ++i) {
    sum += values[static_cast<std::size_t>(frameIndex(i, count, loops))];
  }
  const double width = static_cast<double>(2 * radius + 1);
  for (std::int64_t i = 0; i < count; ++i) {
    result[static_cast<std::size_t>(i)] = sum / width;
    sum += values[static_cast<std::size_t>(frameIndex(i + radius + 1, count, loops))] -
           values[static_cast<std::size_t>(frameIndex(i - radius, count, loops))];
  }
  return result;
}

}  // namespace

void removeDcOffset(SoundBuffer& sound, bool loops) {
  const double pole = 1.0 - 2.0 * std::numbers::pi * 10.0 / kSampleRate;
  const std::size_t frames = sound.frames();
  for (int c = 0; c < sound.channels; ++c) {
    double lastIn = 0.0;
    double lastOut = 0.0;
    // A loop runs through once to settle the filter as it would be coming round the seam.
    for (int pass = loops ? 0 : 1; pass < 2; ++pass) {
      for (std::size_t i = 0; i < frames; ++i) {
        float& sample = sound.samples[i * static_cast<std::size_t>(sound.channels) +
                                      static_cast<std::size_t>(c)];
        const double out = sample - lastIn + pole * lastOut;
        lastIn = sample;
        lastOut = out;
        if (pass == 1) {
          sample = static_cast<float>(out);
        }
      }
    }
  }
}

void limitPeaks(SoundBuffer& sound, double crestDb, bool loops) {
  const std::size_t frames = sound.frames();
  const auto channels = static_cast<std::size_t>(sound.channels);
  if (frames == 0) {
    return;
  }
  double energy = 0.0;
  for (const float sample : sound.samples) {
    energy += static_cast<double>(sample) * sample;
  }
  const double ceiling = std::sqrt(energy / static_cast<double>(sound.samples.size())) *
                         std::pow(10.0, crestDb / 20.0);
  std::vector<double> wanted(frames, 1.0);
  bool over = false;
  for (std::size_t i = 0; i < frames; ++i) {
    double peak = 0.0;
    for (std::size_t c = 0; c < channels; ++c) {
      peak = std::max(peak, static_cast<double>(std::fabs(sound.samples[i * channels + c])));
    }
    if (peak > ceiling) {
      wanted[i] = ceiling / peak;
      over = true;
    }
  }
  if (!over) {
    return;
  }
  // The gain is down before each peak arrives: a minimum over the look-ahead either side,
  // smoothed over the same width, never exceeds what any peak in reach asks for.
  const auto radius = static_cast<std::int64_t>(kLookAheadSeconds * kSampleRate);
  const std::vector<double> gain = windowMean(windowMinimum(wanted, radius, loops), radius, loops);
  // It comes back up slowly, so the limiting does not pump.
  const double rise = 1.0 - std::exp(-1.0 / (kReleaseSeconds * kSampleRate));
  std::vector<double> applied(frames);
  double current = 1.0;
  for (int pass = loops ? 0 : 1; pass < 2; ++pass) {
    for (std::size_t i = 0; i < frames; ++i) {
      current = std::min(gain[i], current + (gain[i] - current) * rise);
      applied[i] = current;
    }
  }
  for (std::size_t i = 0; i < frames; ++i) {
    for (std::size_t c = 0; c < channels; ++c) {
      sound.samples[i * channels + c] *= static_cast<float>(applied[i]);
    }
  }
}

}  // namespace greenmoot::soundgen::music
