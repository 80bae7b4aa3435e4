// Bells and chimes: the opening sting, the magical chimes, the temple bell, wind chimes.
#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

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

// A tuned metal bar (celesta, glockenspiel, chime tube) struck with a soft mallet.
Signal bar(double midiNote, double ring, double softness = 0.002) {
  const Partial partials[] = {{modes::kBar[0], 1.0, ring, 0.6},
                              {modes::kBar[1], 0.45, ring * 0.45, 0.0},
                              {modes::kBar[2], 0.18, ring * 0.25, 0.0},
                              {modes::kBar[3], 0.06, ring * 0.15, 0.0}};
  return strike(noteFrequency(midiNote), partials, ring * 1.1, softness);
}

// A soft chord pad of detuned triangles, swelling in and dying away.
Signal pad(std::span<const double> notes, double seconds) {
  const std::size_t frames = framesFor(seconds);
  Signal out(frames, 0.0f);
  for (const double note : notes) {
    for (const double detune : {-0.06, 0.06}) {
      const Signal voice = tone(Waveform::Triangle, noteFrequency(note + detune), seconds);
      mixInto(out, voice, 0.0, 1.0 / static_cast<double>(notes.size()));
    }
  }
  out = lowPass(out, 2500.0);
  applyEnvelope(out,
                envelope({{0.0, 0.0}, {0.5, 1.0}, {seconds * 0.5, 0.7}, {seconds, 0.0}}, frames));
  return out;
}

// The opening sting: a bright celesta arpeggio rising over a warm pad, ending in a shimmer.
SoundBuffer openingSting() {
  Rng rng("teachangelY.ogg");
  constexpr double kSeconds = 3.8;
  const double chord[] = {60, 64, 67, 71, 74};  // C major ninth
  Signal out = pad(chord, 3.2);
  scale(out, 0.35);
  const double arpeggio[] = {79, 84, 88, 91, 95, 98, 100};
  for (std::size_t i = 0; i < std::size(arpeggio); ++i) {
    mixInto(out, bar(arpeggio[i], 1.6), 0.08 + 0.12 * static_cast<double>(i),
            0.5 - 0.03 * static_cast<double>(i));
  }
  for (int i = 0; i < 9; ++i) {
    const double notes[] = {96, 100, 103, 107, 108};
    mixInto(out, bar(notes[rng.below(5)], 0.7, 0.001), 0.95 + 0.09 * i + rng.range(0.0, 0.04),
            0.08 + rng.range(0.0, 0.06));
  }
  out = reverb(out, {.roomSize = 0.82, .damping = 0.35, .wet = 0.35}, kSeconds);
  return foley::finish(out, kSeconds, 1.0);
}

// Something magical happened: a quick rising chime with a sparkling tail.
SoundBuffer newBugChime() {
  Rng rng("cross_breed_chime_1.ogg");
  constexpr double kSeconds = 1.3;
  Signal out;
  const double notes[] = {88, 92, 95, 100};  // E major, up to E7
  for (int i = 0; i < 4; ++i) {
    mixInto(out, bar(notes[i], 0.9), 0.05 * i, 0.6 + 0.1 * i);
  }
  for (int i = 0; i < 8; ++i) {
    mixInto(out, bar(rng.range(100.0, 108.0), 0.3, 0.001), 0.2 + 0.06 * i + rng.range(0.0, 0.03),
            0.12);
  }
  out = reverb(out, {.roomSize = 0.7, .damping = 0.3, .wet = 0.3}, kSeconds);
  return foley::finish(out, kSeconds, 0.4);
}

// A harp-like glissando down a pentatonic scale that settles on a bright open fifth.
SoundBuffer glissandoChime() {
  constexpr double kSeconds = 1.4;
  Signal out;
  const double run[] = {98, 95, 93, 91, 88, 86, 83, 81};  // D7 down to A5
  for (std::size_t i = 0; i < std::size(run); ++i) {
    mixInto(out, bar(run[i], 0.6), 0.035 * static_cast<double>(i), 0.45);
  }
  mixInto(out, bar(86, 1.2), 0.32, 0.7);
  mixInto(out, bar(93, 1.1), 0.33, 0.55);
  mixInto(out, bar(98, 0.9), 0.34, 0.35);
  out = reverb(out, {.roomSize = 0.7, .damping = 0.35, .wet = 0.3}, kSeconds);
  return foley::finish(out, kSeconds, 0.4);
}

// A small temple bell, struck softly: a warm hum with slowly beating overtones.
SoundBuffer templeBell() {
  constexpr double kSeconds = 3.0;
  const Partial bowl[] = {{1.0, 1.0, 3.4, 0.9},
                          {2.71, 0.55, 2.4, 1.4},
                          {5.15, 0.22, 1.3, 2.3},
                          {8.1, 0.08, 0.6, 0.0},
                          {11.6, 0.03, 0.3, 0.0}};
  Signal out = strike(392.0, bowl, kSeconds, 0.003);
  mixInto(out, foley::woodKnock(260.0, 0.05), 0.0, 0.25);
  out = reverb(out, {.roomSize = 0.6, .damping = 0.5, .wet = 0.2}, kSeconds);
  return foley::finish(out, kSeconds, 0.8);
}

// A wind chime: tubes tuned to `notes`, knocked by the clapper as a gust passes.
SoundBuffer windChimes(const char* name, std::span<const double> notes, double ring, double seconds,
                       int strikes) {
  Rng rng(name);
  Signal out(framesFor(seconds), 0.0f);
  const double gustPeak = rng.range(0.7, 1.1);
  std::vector<double> times;
  for (int i = 0; i < strikes; ++i) {
    // Strikes crowd around the gust's peak and thin out on either side.
    const double at = gustPeak + 0.6 * std::tan(rng.range(-1.0, 1.0));
    times.push_back(std::clamp(at, 0.02, seconds * 0.6));
  }
  std::sort(times.begin(), times.end());
  int previous = -1;
  for (const double at : times) {
    int tube = rng.below(static_cast<int>(notes.size()));
    if (tube == previous) {
      tube = (tube + 1 + rng.below(static_cast<int>(notes.size()) - 1)) %
             static_cast<int>(notes.size());
    }
    previous = tube;
    mixInto(out, bar(notes[static_cast<std::size_t>(tube)], ring * rng.range(0.85, 1.1), 0.001), at,
            rng.range(0.35, 1.0));
  }
  out = reverb(out, {.roomSize = 0.55, .damping = 0.4, .wet = 0.22}, seconds);
  return foley::finish(out, seconds, 1.0);
}

constexpr double kBrightTubes[] = {86, 88, 91, 93, 95, 98};  // D major pentatonic, D6..D7
constexpr double kMellowTubes[] = {81, 84, 86, 88, 91};      // A minor pentatonic, A5..G6
constexpr double kDeepTubes[] = {69, 72, 74, 76, 79, 81};    // A minor pentatonic, A4..A5

const RegisterSounds kRegistered{
    {.name = "teachangelY.ogg", .render = openingSting, .gain = 0.9f},
    {.name = "cross_breed_chime_1.ogg", .render = newBugChime, .gain = 0.8f},
    {.name = "cross_breed_chime_3.ogg", .render = glissandoChime, .gain = 0.8f},
    {.name = "buddhist_bell.ogg", .render = templeBell, .gain = 0.9f},
    {.name = "windchimes_1.ogg",
     .render = [] { return windChimes("windchimes_1.ogg", kBrightTubes, 2.2, 4.0, 7); },
     .gain = 0.7f},
    {.name = "windchimes_2.ogg",
     .render = [] { return windChimes("windchimes_2.ogg", kMellowTubes, 2.4, 4.0, 6); },
     .gain = 0.7f},
    {.name = "windchimes_4.ogg",
     .render = [] { return windChimes("windchimes_4.ogg", kDeepTubes, 3.2, 4.5, 6); },
     .gain = 0.75f},
};

}  // namespace
}  // namespace greenmoot::soundgen
