// Outdoors at the nursery: visitors, the gate, fountains, wind and the garden's ambience.
#include <algorithm>
#include <array>
#include <cmath>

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

// The left and right halves of a stereo buffer.
std::array<Signal, 2> split(const SoundBuffer& stereo) {
  // Stereo samples are interleaved left, right, so frame i sits at 2i and 2i+1; a buffer of 3
  // frames holds 6 samples and yields two 3-sample sides.
  std::array<Signal, 2> sides{Signal(stereo.frames()), Signal(stereo.frames())};
  for (std::size_t i = 0; i < stereo.frames(); ++i) {
    sides[0][i] = stereo.samples[2 * i];
    sides[1][i] = stereo.samples[2 * i + 1];
  }
  return sides;
}

// One step on gravel: the heel's crunch, then the toe's, over the foot's dull weight.
Signal gravelStep(Rng& rng, double loudness) {
  Signal out = foley::crunch(rng, 0.16, 1700.0, [](double t) {
    // The heel rises over 8 ms, then decays at 38 per second; the toe adds a 0.6 peak from 70 ms.
    // At t = 0.07 the heel has fallen to about e^-2.36 ≈ 0.09, so the toe clearly stands out as a
    // second crunch.
    const double heel = t < 0.008 ? t / 0.008 : std::exp(-(t - 0.008) * 38.0);
    const double toe = t < 0.07 ? 0.0 : 0.6 * std::exp(-(t - 0.07) * 45.0);
    return heel + toe;
  });
  // Pebble density starts at 300 per second and falls as e^-25t. Over 0 to 0.12 s that averages
  // 300/25 × (1 − e^-3) ≈ 11 pebbles, most of them in the first few tens of milliseconds.
  foley::scatter(
      out, rng, 0.0, 0.12, [](double t) { return 300.0 * std::exp(-t * 25.0); },
      [](Rng& r, double) {
        Signal pebble = foley::tick(r, r.range(1500.0, 4000.0), r.range(0.004, 0.01));
        scale(pebble, r.range(0.1, 0.4));
        return pebble;
      });
  // The thud starts with the crunch at 0 s, so the foot's weight lands under the heel.
  mixInto(out, foley::thud(rng, 75.0, 0.09), 0.0, 0.8);
  // Scaling comes after all three layers are mixed, so `loudness` changes the whole step without
  // changing the balance between crunch, pebbles and thud.
  scale(out, loudness);
  return out;
}

// A visitor walking by on the gravel path.
SoundBuffer footsteps() {
  // The generator is seeded with the output's name, as every renderer here does.
  Rng rng("footsteps.ogg");
  constexpr double kSeconds = 2.2;
  Signal out;
  // Steps are about 0.53 s apart. Even indices play at 1.0 and odd ones at 0.8, so the feet
  // alternate in weight. The last step starts at most at 1.65 s and lasts 0.16 s, so it ends
  // before the 0.3 s fade that begins at 1.9 s.
  const double steps[] = {0.05, 0.58, 1.1, 1.63};
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    mixInto(out, gravelStep(rng, i % 2 == 0 ? 1.0 : 0.8), steps[i] + rng.range(0.0, 0.02));
  }
  out = lowPass(out, 7000.0);
  return foley::finish(out, kSeconds, 0.3);
}

// The garden gate: the latch lifts, the hinge creaks a long rising squeal as it swings.
SoundBuffer gateOpening() {
  Rng rng("gate_opening.ogg");
  constexpr double kSeconds = 1.2;
  // The latch tick and the wood knock both land at 0 s, ahead of the hinge.
  Signal out = foley::tick(rng, 2100.0, 0.03);
  scale(out, 0.5);
  mixInto(out, foley::woodKnock(420.0, 0.05), 0.0, 0.35);
  // The creak rate is 55 + 95·sin(π·min(t/0.7, 1)): 55 pulses per second at 0 s, 150 at 0.35 s,
  // and back to 55 from 0.7 s on. The min holds the sine at π after 0.7 s, so the rate never drops
  // below 55.
  Signal hinge = foley::creak(
      rng, 0.95, [](double t) { return 55.0 + 95.0 * std::sin(kPi * std::min(t / 0.7, 1.0)); },
      640.0);
  // The envelope's last point is at 0.95 s, the hinge's own length, so the squeal closes to
  // silence exactly at its end.
  applyEnvelope(hinge, envelope({{0.0, 0.0}, {0.12, 0.8}, {0.5, 1.0}, {0.8, 0.6}, {0.95, 0.0}},
                                hinge.size()));
  // The hinge enters at 0.12 s, after the latch, and ends by 1.07 s, inside the 1.2 s buffer.
  mixInto(out, hinge, 0.12, 0.6);
  out = reverb(out, {.roomSize = 0.3, .damping = 0.6, .wet = 0.12}, kSeconds);
  out = lowPass(out, 8000.0);
  return foley::finish(out, kSeconds, 0.15);
}

// The gate swung shut: a short creak, the wooden slam, the latch dropping, a rattle.
SoundBuffer gateClose() {
  Rng rng("gate_close.ogg");
  constexpr double kSeconds = 1.0;
  // The rate falls linearly from 130 pulses per second at 0 s to 94 at 0.3 s, the end of the
  // creak.
  Signal out = foley::creak(
      rng, 0.3, [](double t) { return 130.0 - 120.0 * t; }, 700.0);
  applyEnvelope(out, envelope({{0.0, 0.0}, {0.05, 0.6}, {0.25, 0.5}, {0.3, 0.0}}, out.size()));
  scale(out, 0.5);
  Signal slam = foley::woodKnock(175.0, 0.22);
  mixInto(slam, foley::thud(rng, 70.0, 0.2), 0.0, 1.0);
  // The slam enters at 0.32 s, just after the 0.3 s creak has faded to zero.
  mixInto(out, slam, 0.32, 1.0);
  // With a 1650 Hz base, these ratios put the latch's modes at 1650, 4455 and 7260 Hz.
  const Partial latch[] = {{1.0, 1.0, 0.12, 0.0}, {2.7, 0.5, 0.08, 0.0}, {4.4, 0.25, 0.05, 0.0}};
  // The latch and its tick come 25 ms after the slam, at 0.345 s.
  mixInto(out, strike(1650.0, latch, 0.15), 0.345, 0.35);
  mixInto(out, foley::tick(rng, 1900.0, 0.01), 0.345, 0.4);
  // The three rattle ticks land at 0.42, 0.46 and 0.50 s, with gains of 0.15, 0.075 and 0.05.
  for (int i = 0; i < 3; ++i) {
    mixInto(out, foley::tick(rng, rng.range(1500.0, 2300.0), 0.008), 0.42 + 0.04 * i,
            0.15 / (1 + i));
  }
  out = reverb(out, {.roomSize = 0.35, .damping = 0.6, .wet = 0.15}, kSeconds);
  out = lowPass(out, 8000.0);
  return foley::finish(out, kSeconds, 0.25);
}

// Vowel formants (Hz) that the murmuring voices move between.
constexpr std::array<std::array<double, 2>, 6> kVowels = {
    {{730, 1090}, {530, 1840}, {300, 2200}, {570, 840}, {330, 900}, {660, 1700}}};

// One person talking, too far off to be understood: a voiced buzz whose formants move from
// syllable to syllable, with pauses for breath.
Signal murmuringVoice(Rng& rng, double seconds, double pitch) {
  const std::size_t frames = framesFor(seconds);
  // The defaults match the start centres of formant1 and formant2, and level starts at 0. Frames
  // that no segment covers stay silent and keep neutral formants.
  Signal f1(frames, 500.0f);
  Signal f2(frames, 1500.0f);
  Signal level(frames, 0.0f);
  // A random start offset of up to 0.4 s keeps the voices from all starting together.
  double t = rng.range(0.0, 0.4);
  while (t < seconds) {
    // A long segment (15% chance, 0.25–0.5 s) counts as a pause because its length exceeds 0.25. A
    // short draw between 0.25 and 0.26 s also becomes a pause.
    const double length = rng.chance(0.15) ? rng.range(0.25, 0.5) : rng.range(0.1, 0.26);
    const bool pause = length > 0.25;
    // A vowel is drawn even for a pause. Its formants are written, but the level there is 0.
    const auto& vowel = kVowels[static_cast<std::size_t>(rng.below(6))];
    const double loud = pause ? 0.0 : rng.range(0.4, 1.0);
    const std::size_t from = framesFor(t);
    // Clamping to `frames` cuts the last segment off at the end of the voice.
    const std::size_t to = std::min(frames, framesFor(t + length));
    for (std::size_t i = from; i < to; ++i) {
      // x runs from 0 toward 1 across the segment, and sin(πx)^0.7 shapes the syllable. At x = 0.5
      // it is 1; at x = 0.1 it is 0.309^0.7 ≈ 0.44, which is fuller than the plain sine's 0.31.
      const double x = static_cast<double>(i - from) / static_cast<double>(to - from);
      f1[i] = static_cast<float>(vowel[0]);
      f2[i] = static_cast<float>(vowel[1]);
      level[i] = static_cast<float>(loud * std::pow(std::sin(kPi * x), 0.7));
    }
    t += length;
  }
  // Each sample's pitch is multiplied by this signal.
  const Signal intonation = wander(rng, frames, 5.0, 0.85, 1.15);
  Oscillator glottis(Waveform::Saw);
  // The formant targets jump at syllable edges; these one-pole filters glide between them before
  // they retune the band-passes.
  OnePoleLowPass glideF1(18.0);
  OnePoleLowPass glideF2(18.0);
  Biquad formant1(FilterType::BandPass, 500.0, 5.0);
  Biquad formant2(FilterType::BandPass, 1500.0, 7.0);
  Biquad formant3(FilterType::BandPass, 2600.0, 8.0);
  Signal out(frames);
  for (std::size_t i = 0; i < frames; ++i) {
    const float a = glideF1.process(f1[i]);
    const float b = glideF2.process(f2[i]);
    // The two moving band-passes are retuned only every 16th sample. The third formant stays fixed
    // at 2600 Hz.
    if (i % 16 == 0) {
      formant1.set(FilterType::BandPass, a, 5.0);
      formant2.set(FilterType::BandPass, b, 7.0);
    }
    const float source = glottis.next(pitch * intonation[i]);
    const float voiced = formant1.process(source) + 0.6f * formant2.process(source) +
                         0.25f * formant3.process(source);
    out[i] = voiced * level[i];
  }
  // The 3 kHz low-pass dulls the voice so that no words come through.
  return lowPass(out, 3000.0);
}

// Visitors chatting among the plants: a dozen voices blurred by distance.
SoundBuffer crowdMurmur() {
  Rng rng("crowd_murmur.ogg");
  constexpr double kSeconds = 3.5;
  Signal out(framesFor(kSeconds), 0.0f);
  // Even-numbered voices take a low pitch range (95–135 Hz) and odd-numbered ones a high range
  // (170–240 Hz), giving six of each.
  for (int v = 0; v < 12; ++v) {
    const double pitch = v % 2 == 0 ? rng.range(95.0, 135.0) : rng.range(170.0, 240.0);
    mixInto(out, murmuringVoice(rng, kSeconds, pitch), 0.0, rng.range(0.5, 1.0));
  }
  out = reverb(out, {.roomSize = 0.6, .damping = 0.6, .wet = 0.35}, 0.0);
  // All voices start at 0 s, so a half-second fade-in softens the opening.
  fadeIn(out, 0.5);
  return foley::finish(out, kSeconds, 0.8);
}

// A gust through the trees: the air's rise and fall and the leaves stirring with it.
SoundBuffer windInTrees() {
  Rng rng("wind_trees.ogg");
  constexpr double kSeconds = 3.5;
  const std::size_t frames = framesFor(kSeconds);
  // The gust peaks at 1.6 s and returns to 0 at 3.5 s, the buffer's end. gustAt returns 0 for any
  // time past the last frame.
  const Signal gust =
      envelope({{0.0, 0.0}, {0.9, 0.65}, {1.6, 1.0}, {2.4, 0.6}, {3.5, 0.0}}, frames);
  auto gustAt = [&gust](double t) {
    const std::size_t i = framesFor(t);
    return i < gust.size() ? static_cast<double>(gust[i]) : 0.0;
  };
  // The band-pass centre follows the gust: 320 Hz at calm, 840 Hz at 0.65 (0.9 s), and 1120 Hz at
  // the peak.
  Signal out = sweep(
      pinkNoise(rng, frames), FilterType::BandPass,
      [&](double t) { return 320.0 + 800.0 * gustAt(t); }, 0.8);
  mixInto(out, lowPass(brownNoise(rng, frames), 400.0), 0.0, 0.8);
  applyEnvelope(out, gust);
  // Raising the gust to the power 1.5 makes the leaves thin out faster than the wind: at a gust
  // level of 0.6, leaf intensity is 0.46.
  Signal rustle = foley::leaves(rng, kSeconds, [&](double t) { return std::pow(gustAt(t), 1.5); });
  mixInto(out, lowPass(rustle, 7000.0), 0.0, 0.45);
  return foley::finish(out, kSeconds, 0.3);
}

// Each fountain variant is one of these; `name` also seeds the generator, and `seconds` is the
// loop's length.
struct FountainShape {
  const char* name;
  double seconds;
  double bedCentre;                // Hz of the rushing water's body
  double bed;                      // level of the rushing water
  double hiss;                     // level of the fine spray, against the rush
  double droplets;                 // per second
  double dropletLow, dropletHigh;  // Hz
  double plops;                    // larger drops per second
};

// Water falling into a basin, built as a loop: the noise is filtered round the loop, the
// droplets wrap over the seam, and the flow's slow swell is periodic.
SoundBuffer fountain(const FountainShape& shape) {
  Rng rng(shape.name);
  const std::size_t frames = framesFor(shape.seconds);
  SoundBuffer drops = stereoBuffer(Signal(frames, 0.0f), Signal(frames, 0.0f));
  // Counts are truncated products. At 320 per second over 8 s that is 2560 droplets, and the
  // gentle fountain's 110 per second gives 880.
  const int dropCount = static_cast<int>(shape.droplets * shape.seconds);
  for (int i = 0; i < dropCount; ++i) {
    // Each drop gets a random time over the whole loop and a pan within ±0.8. The trailing true
    // matches the overview's droplets wrapping over the seam.
    placeInto(drops,
              foley::bubble(rng.range(shape.dropletLow, shape.dropletHigh), rng.range(0.05, 0.3),
                            rng.range(0.15, 0.6)),
              rng.range(0.0, shape.seconds), 1.0, rng.range(-0.8, 0.8), true);
  }
  const int plopCount = static_cast<int>(shape.plops * shape.seconds);
  for (int i = 0; i < plopCount; ++i) {
    placeInto(drops, foley::bubble(rng.range(280.0, 520.0), 0.2, rng.range(0.5, 1.0)),
              rng.range(0.0, shape.seconds), 1.0, rng.range(-0.6, 0.6), true);
  }
  // Each side gets its own noise bed below, while the shared `swell` keeps both sides rising and
  // falling together.
  std::array<Signal, 2> sides = split(drops);
  const Signal swell = wander(rng, frames, 1.5, 0.75, 1.0, true);
  for (Signal& side : sides) {
    Signal bed = processLooped(pinkNoise(rng, frames), [&shape](const Signal& s) {
      return bandPass(s, shape.bedCentre, 0.55);
    });
    const Signal spray = processLooped(whiteNoise(rng, frames), [](const Signal& s) {
      return lowPass(highPass(s, 3500.0), 9000.0);
    });
    mixInto(bed, spray, 0.0, shape.hiss);
    applyEnvelope(bed, swell);
    // The bed's level is applied per sample: 0.3 for the main fountain and 0.12 for the gentle
    // one.
    for (std::size_t i = 0; i < frames; ++i) {
      side[i] += static_cast<float>(shape.bed) * bed[i];
    }
    // Reverb runs through processLooped, like the noise filters, and the DC removal follows it.
    side = processLooped(side, [](const Signal& s) {
      return reverb(s, {.roomSize = 0.4, .damping = 0.5, .wet = 0.15}, 0.0);
    });
    removeDc(side);
  }
  return stereoBuffer(sides[0], sides[1]);
}

// The nursery on a calm day, as a loop: a breeze that comes and goes, leaves answering it,
// and birds somewhere in the hedges.
SoundBuffer nurseryAmbience() {
  Rng rng("nursery_loop.ogg");
  constexpr double kSeconds = 12.0;
  const std::size_t frames = framesFor(kSeconds);
  // One breeze curve drives the wind on both sides. breezeAt wraps its index with a modulo,
  // because the leaves below are rendered 0.05 s longer than the breeze.
  const Signal breeze = wander(rng, frames, 0.4, 0.25, 1.0, true);
  auto breezeAt = [&breeze](double t) {
    return static_cast<double>(breeze[framesFor(t) % breeze.size()]);
  };
  SoundBuffer birdsong = stereoBuffer(Signal(frames, 0.0f), Signal(frames, 0.0f));
  // The 12 s loop is divided into seven 1.71 s slots, and each call starts 10–80% of the way into
  // its slot. The last call can start near 11.66 s, so its notes rely on wrapping.
  for (int call = 0; call < 7; ++call) {
    const double at = (call + rng.range(0.1, 0.8)) * kSeconds / 7.0;
    const double pan = rng.range(-0.9, 0.9);
    const double pitch = rng.range(2800.0, 4200.0);
    // Each call has between 2 and 5 notes.
    const int notes = 2 + rng.below(4);
    for (int n = 0; n < notes; ++n) {
      // The sweep is given per 0.08 s. A 0.1 s note at 3500 Hz with a +1200 sweep ends at 5000 Hz,
      // which is where the following low-pass sits.
      const double sweep = rng.range(-1200.0, 1200.0);
      Signal note = foley::birdSyllable(
          [pitch, sweep](double t) { return pitch + sweep * t / 0.08; }, rng.range(0.05, 0.1));
      // Notes fall 0.12 s apart. All the notes of one call share the same pan.
      placeInto(birdsong, lowPass(note, 5000.0), at + 0.12 * n, rng.range(0.06, 0.15), pan, true);
    }
  }
  std::array<Signal, 2> sides = split(birdsong);
  for (Signal& side : sides) {
    Signal wind = processLooped(pinkNoise(rng, frames),
                                [](const Signal& s) { return bandPass(s, 420.0, 0.6); });
    const Signal rumble =
        processLooped(brownNoise(rng, frames), [](const Signal& s) { return lowPass(s, 250.0); });
    mixInto(wind, rumble, 0.0, 0.5);
    applyEnvelope(wind, breeze);
    Signal leaves(frames, 0.0f);
    // The leaves run 0.05 s past the loop length, and mixWrapped folds that extra tail back onto
    // the start.
    mixWrapped(leaves,
               foley::leaves(rng, kSeconds + 0.05,
                             [&](double t) { return 0.5 * std::pow(breezeAt(t), 2.0); }),
               0.0);
    leaves = processLooped(leaves, [](const Signal& s) { return lowPass(s, 6000.0); });
    for (std::size_t i = 0; i < frames; ++i) {
      // The wind sits well above the leaves in the mix: 0.35 against 0.05.
      side[i] += 0.35f * wind[i] + 0.05f * leaves[i];
    }
    side = processLooped(side, [](const Signal& s) {
      return reverb(s, {.roomSize = 0.45, .damping = 0.6, .wet = 0.12}, 0.0);
    });
    removeDc(side);
  }
  return stereoBuffer(sides[0], sides[1]);
}

// The fields follow FountainShape's order: 8 s long, bed centre 1500 Hz, bed level 0.3, spray 0.5,
// 320 droplets per second from 500 to 3500 Hz, and 3 plops per second.
const FountainShape kFountain{
    "fountain_loop.ogg", 8.0, 1500.0, 0.3, 0.5, 320.0, 500.0, 3500.0, 3.0};
const FountainShape kGentleFountain{
    "gentle_fountain_loop.ogg", 8.0, 900.0, 0.12, 0.2, 110.0, 450.0, 1800.0, 2.0};

// Each entry's name matches its renderer's generator seed. The three renderers built as loops are
// the ones marked `.loops = true`.
const RegisterSounds kRegistered{
    {.name = "footsteps.ogg", .render = footsteps, .gain = 0.8f},
    {.name = "gate_opening.ogg", .render = gateOpening, .gain = 0.8f},
    {.name = "gate_close.ogg", .render = gateClose, .gain = 0.85f},
    {.name = "crowd_murmur.ogg", .render = crowdMurmur, .gain = 0.55f},
    {.name = "wind_trees.ogg", .render = windInTrees, .gain = 0.6f},
    {.name = "fountain_loop.ogg",
     .loops = true,
     .render = [] { return fountain(kFountain); },
     .gain = 0.5f},
    {.name = "gentle_fountain_loop.ogg",
     .loops = true,
     .render = [] { return fountain(kGentleFountain); },
     .gain = 0.45f},
    {.name = "nursery_loop.ogg", .loops = true, .render = nurseryAmbience, .gain = 0.45f},
};

}  // namespace
}  // namespace greenmoot::soundgen
