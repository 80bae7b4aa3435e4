// Money and rubbish: the coin, the till, the bin lid.
#include <cmath>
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

// The modes of a small coin: bright, close together, ringing a good while.
constexpr Partial kCoin[] = {{1.0, 1.0, 0.45, 1.5},
                             {1.594, 0.7, 0.35, 0.0},
                             {2.136, 0.5, 0.28, 2.0},
                             {2.653, 0.3, 0.2, 0.0},
                             {3.156, 0.15, 0.15, 0.0}};

// A coin dropped on another: a bright clink, a bounce, a settle.
SoundBuffer coin() {
  Rng rng("coin.ogg");
  constexpr double kSeconds = 0.48;
  Signal out = strike(2450.0, kCoin, kSeconds);
  mixInto(out, foley::tick(rng, 4200.0, 0.006), 0.0, 0.5);
  mixInto(out, strike(2780.0, kCoin, kSeconds - 0.06), 0.06, 0.55);
  mixInto(out, foley::tick(rng, 4600.0, 0.004), 0.06, 0.3);
  mixInto(out, strike(2450.0, kCoin, kSeconds - 0.1), 0.1, 0.2);
  out = lowPass(out, 11000.0);
  out = reverb(out, {.roomSize = 0.3, .damping = 0.5, .wet = 0.12}, kSeconds);
  return foley::finish(out, kSeconds, 0.12);
}

// "Ka-ching": the lever and drawer clunk, then the bell rings twice over a jingle of change.
SoundBuffer cashRegister() {
  Rng rng("cash_register.ogg");
  constexpr double kSeconds = 1.05;
  Signal out = foley::woodKnock(290.0, 0.08);
  mixInto(out, foley::thud(rng, 150.0, 0.1), 0.0, 0.8);
  mixInto(out, foley::tick(rng, 1900.0, 0.02), 0.0, 0.6);
  Signal drawer = foley::creak(
      rng, 0.16, [](double) { return 170.0; }, 520.0);
  applyEnvelope(drawer,
                envelope({{0.0, 0.0}, {0.03, 1.0}, {0.13, 0.8}, {0.16, 0.0}}, drawer.size()));
  mixInto(out, drawer, 0.05, 0.15);
  mixInto(out, foley::woodKnock(240.0, 0.07), 0.2, 0.6);
  const Partial bell[] = {{1.0, 1.0, 0.9, 3.0},
                          {2.0, 0.35, 0.6, 0.0},
                          {2.76, 0.4, 0.5, 4.0},
                          {4.07, 0.2, 0.3, 0.0},
                          {5.4, 0.1, 0.2, 0.0}};
  mixInto(out, strike(2093.0, bell, 0.9), 0.1, 0.9);
  mixInto(out, strike(2093.0, bell, 0.8), 0.19, 0.6);
  for (int i = 0; i < 5; ++i) {
    mixInto(out, strike(rng.range(2600.0, 3600.0), kCoin, 0.25),
            0.2 + 0.03 * i + rng.range(0.0, 0.02), 0.12);
  }
  out = lowPass(out, 10000.0);
  out = reverb(out, {.roomSize = 0.35, .damping = 0.5, .wet = 0.15}, kSeconds);
  return foley::finish(out, kSeconds, 0.25);
}

// A metal bin lid dropped shut: a damped clang that bounces once and settles.
SoundBuffer trashLid() {
  Rng rng("close_trash_bin.ogg");
  constexpr double kSeconds = 0.55;
  // The plate's low modes, then the thin sheet's crowded high ones that make it sound metal.
  constexpr double kSheet[] = {4.1, 4.87, 5.83, 7.21, 8.6};
  std::vector<Partial> lid;
  for (std::size_t i = 0; i < std::size(modes::kPlate); ++i) {
    const double k = static_cast<double>(i);
    lid.push_back(
        {modes::kPlate[i], 1.0 / (1.0 + 0.4 * k), 0.4 / (1.0 + 0.25 * k), i % 3 == 0 ? 1.2 : 0.0});
  }
  for (const double ratio : kSheet) {
    lid.push_back({ratio, 0.2, 0.12, 0.0});
  }
  Signal out = strike(480.0, lid, kSeconds, 0.001);
  mixInto(out, foley::thud(rng, 90.0, 0.15), 0.0, 0.8);
  Signal impact = bandPass(whiteNoise(rng, framesFor(0.02)), 2200.0, 0.8);
  fadeOut(impact, 0.015);
  mixInto(out, impact, 0.0, 0.4);
  mixInto(out, strike(488.0, lid, kSeconds - 0.08, 0.001), 0.08, 0.4);
  mixInto(out, strike(494.0, lid, kSeconds - 0.13, 0.001), 0.13, 0.15);
  out = lowPass(out, 8000.0);
  out = reverb(out, {.roomSize = 0.3, .damping = 0.6, .wet = 0.1}, kSeconds);
  return foley::finish(out, kSeconds, 0.15);
}

const RegisterSounds kRegistered{
    {.name = "coin.ogg", .render = coin, .gain = 0.7f},
    {.name = "cash_register.ogg", .render = cashRegister, .gain = 0.85f},
    {.name = "close_trash_bin.ogg", .render = trashLid, .gain = 0.8f},
};

}  // namespace
}  // namespace greenmoot::soundgen
