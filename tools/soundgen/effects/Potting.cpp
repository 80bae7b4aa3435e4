// Work at the potting bench: soil, seeds, the watering can, clay pots and tools.
#include <cmath>

#include "Sound.h"
#include "SynthEnvelope.h"
#include "SynthFilters.h"
#include "SynthMix.h"
#include "SynthNoise.h"
#include "SynthOscillators.h"
#include "effects/Foley.h"

namespace greenmoot::soundgen {
namespace {

// A small hard seed knocking on others.
Signal seedTick(Rng& rng, double loudness) {
  Signal grain = foley::tick(rng, rng.range(2800.0, 6000.0), rng.range(0.003, 0.008));
  scale(grain, loudness * rng.range(0.3, 1.0));
  return grain;
}

// Seeds rattled in a cupped hand: two quick shakes.
SoundBuffer seedRattle() {
  Rng rng("seed_handling.ogg");
  constexpr double kSeconds = 0.32;
  Signal out(framesFor(kSeconds), 0.0f);
  foley::scatter(
      out, rng, 0.0, 0.26,
      [](double t) {
        const double first = std::exp(-std::pow((t - 0.06) / 0.03, 2.0));
        const double second = 0.8 * std::exp(-std::pow((t - 0.18) / 0.035, 2.0));
        return 650.0 * (first + second);
      },
      [](Rng& r, double) { return seedTick(r, 1.0); });
  return foley::finish(lowPass(out, 9000.0), kSeconds, 0.05);
}

// Seeds sliding across a tray: a soft papery slide with a few knocks.
SoundBuffer seedSlide() {
  Rng rng("seed_movement.ogg");
  constexpr double kSeconds = 0.3;
  const std::size_t frames = framesFor(kSeconds);
  Signal out = sweep(
      pinkNoise(rng, frames), FilterType::BandPass, [](double t) { return 2200.0 + 1800.0 * t; },
      1.4);
  applyEnvelope(out, envelope({{0.0, 0.0}, {0.04, 1.0}, {0.2, 0.7}, {0.28, 0.0}}, frames));
  foley::scatter(
      out, rng, 0.02, 0.24, [](double) { return 90.0; },
      [](Rng& r, double) { return seedTick(r, 0.6); });
  return foley::finish(out, kSeconds, 0.04);
}

// A seed pressed into moist soil: a gentle push, a soft crumble and a dull bottom.
SoundBuffer seedPlanting() {
  Rng rng("seed_planting.ogg");
  constexpr double kSeconds = 0.32;
  Signal out = foley::crunch(rng, 0.25, 850.0, [](double t) {
    return t < 0.04 ? t / 0.04 : std::exp(-(t - 0.04) * 14.0);
  });
  mixInto(out, foley::thud(rng, 140.0, 0.14), 0.035, 1.2);
  out = lowPass(out, 4000.0);
  return foley::finish(out, kSeconds, 0.06);
}

// Soil poured from the bag into a pot: a grainy stream with a few lumps landing.
SoundBuffer soilPour() {
  Rng rng("dirt_1.ogg");
  constexpr double kSeconds = 0.55;
  const std::size_t frames = framesFor(kSeconds);
  const Signal flow = envelope({{0.0, 0.0}, {0.06, 1.0}, {0.32, 0.8}, {0.52, 0.0}}, frames);
  auto flowAt = [&flow](double t) {
    const std::size_t i = framesFor(t);
    return i < flow.size() ? static_cast<double>(flow[i]) : 0.0;
  };
  Signal out = foley::crunch(rng, kSeconds, 1100.0, flowAt);
  Signal hush = lowPass(pinkNoise(rng, frames), 1500.0);
  applyEnvelope(hush, flow);
  mixInto(out, hush, 0.0, 0.5);
  for (const double at : {0.09, 0.21, 0.33}) {
    mixInto(out, foley::thud(rng, rng.range(110.0, 160.0), 0.09), at, 0.5);
  }
  out = lowPass(out, 6000.0);
  return foley::finish(out, kSeconds, 0.06);
}

// Two soft pats on the soil over a planted seed.
SoundBuffer soilPat() {
  Rng rng("dirt_2.ogg");
  constexpr double kSeconds = 0.4;
  Signal out;
  for (const auto& [at, loud] : {std::pair{0.0, 1.0}, std::pair{0.17, 0.7}}) {
    Signal pat = foley::thud(rng, 115.0, 0.12);
    mixInto(pat, foley::crunch(rng, 0.1, 900.0, [](double t) { return std::exp(-t * 35.0); }), 0.0,
            0.5);
    mixInto(out, pat, at, loud);
  }
  out = lowPass(out, 3500.0);
  return foley::finish(out, kSeconds, 0.06);
}

// The can's spout over soil: splashing and bubbling with a soft onset, since several of these
// overlap while the player waters.
SoundBuffer wateringCan() {
  Rng rng("watering_can.ogg");
  constexpr double kSeconds = 0.72;
  const std::size_t frames = framesFor(kSeconds);
  const Signal flow = envelope({{0.0, 0.0}, {0.09, 1.0}, {0.42, 0.85}, {0.7, 0.0}}, frames);
  Signal out = bandPass(pinkNoise(rng, frames), 1300.0, 0.7);
  Signal spray = bandPass(whiteNoise(rng, frames), 4200.0, 1.0);
  mixInto(out, spray, 0.0, 0.25);
  Signal ripple = wander(rng, frames, 25.0, 0.6, 1.0);
  applyEnvelope(out, ripple);
  scale(out, 0.6);
  foley::scatter(
      out, rng, 0.02, 0.62,
      [&flow](double t) { return 120.0 * static_cast<double>(flow[framesFor(t)]); },
      [](Rng& r, double) {
        return foley::bubble(r.range(600.0, 2600.0), r.range(0.05, 0.2), r.range(0.2, 0.6));
      });
  applyEnvelope(out, flow);
  out = lowPass(out, 8000.0);
  return foley::finish(out, kSeconds, 0.05);
}

// A clay pot dragged over the bench and set down: scrape, clunk, a small rock.
SoundBuffer clayPot() {
  Rng rng("moving_clay_pots.ogg");
  constexpr double kSeconds = 0.52;
  const std::size_t scrapeFrames = framesFor(0.26);
  Signal out = bandPass(whiteNoise(rng, scrapeFrames), 1700.0, 1.5);
  applyEnvelope(out, wander(rng, scrapeFrames, 60.0, 0.2, 1.0));
  mixInto(out,
          foley::creak(
              rng, 0.26, [](double t) { return 180.0 + 120.0 * t; }, 900.0),
          0.0, 0.3);
  applyEnvelope(out, envelope({{0.0, 0.0}, {0.04, 0.7}, {0.2, 0.6}, {0.26, 0.0}}, scrapeFrames));
  scale(out, 0.5);
  const Partial clay[] = {{1.0, 1.0, 0.12, 0.0},
                          {2.31, 0.6, 0.08, 0.0},
                          {3.92, 0.35, 0.05, 0.0},
                          {5.7, 0.2, 0.04, 0.0}};
  Signal clunk = strike(340.0, clay, 0.2, 0.001);
  mixInto(clunk, foley::thud(rng, 95.0, 0.12), 0.0, 0.9);
  mixInto(out, clunk, 0.25, 1.0);
  mixInto(out, strike(355.0, clay, 0.15, 0.001), 0.33, 0.3);
  out = lowPass(out, 7000.0);
  return foley::finish(out, kSeconds, 0.06);
}

// One tool put down and another picked up: two light metal clinks over a wooden handle.
SoundBuffer toolSwap() {
  Rng rng("tool_swap.ogg");
  constexpr double kSeconds = 0.32;
  const Partial steel[] = {{1.0, 1.0, 0.18, 0.0},
                           {2.41, 0.5, 0.12, 0.0},
                           {3.87, 0.3, 0.08, 0.0},
                           {5.23, 0.15, 0.05, 0.0}};
  Signal out = strike(1900.0, steel, 0.25);
  mixInto(out, foley::woodKnock(520.0, 0.05), 0.0, 0.6);
  mixInto(out, strike(2350.0, steel, 0.2), 0.09, 0.6);
  mixInto(out, foley::tick(rng, 3000.0, 0.01), 0.09, 0.4);
  out = lowPass(out, 9000.0);
  return foley::finish(out, kSeconds, 0.08);
}

const RegisterSounds kRegistered{
    {.name = "seed_handling.ogg", .render = seedRattle, .gain = 0.7f},
    {.name = "seed_movement.ogg", .render = seedSlide, .gain = 0.6f},
    {.name = "seed_planting.ogg", .render = seedPlanting, .gain = 0.8f},
    {.name = "dirt_1.ogg", .render = soilPour, .gain = 0.8f},
    {.name = "dirt_2.ogg", .render = soilPat, .gain = 0.8f},
    {.name = "watering_can.ogg", .render = wateringCan, .gain = 0.5f},
    {.name = "moving_clay_pots.ogg", .render = clayPot, .gain = 0.9f},
    {.name = "tool_swap.ogg", .render = toolSwap, .gain = 0.7f},
};

}  // namespace
}  // namespace greenmoot::soundgen
