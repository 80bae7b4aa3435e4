/*
 * Runs a reverb one frame at a time. process() scales the input, feeds it to a left and a right
 * tank (eight combs, then four all-passes), and blends the two wet outputs with the dry input.
 * Each free function builds a fresh Reverb and runs it over the input plus a silent tail, so every
 * call starts from empty delay lines.
 */
#include "SynthReverb.h"

namespace greenmoot::soundgen {
namespace {

// Freeverb's tunings at 44.1 kHz; the right channel's lines are kStereoSpread longer.
constexpr std::array<std::size_t, 8> kCombLengths = {1116, 1188, 1277, 1356,
                                                     1422, 1491, 1557, 1617};
constexpr std::array<std::size_t, 4> kAllPassLengths = {556, 441, 341, 225};
constexpr std::size_t kStereoSpread = 23;
constexpr float kInputGain = 0.015f;
constexpr float kAllPassFeedback = 0.5f;

}  // namespace

// Maps roomSize 0..1 to comb feedback 0.7..0.98 and damping 0..1 to a low-pass coefficient of
// 0..0.4. The defaults of 0.5 give feedback 0.84 and damp 0.2.
Reverb::Reverb(const ReverbSettings& settings)
    : settings_(settings),
      feedback_(static_cast<float>(0.7 + 0.28 * settings.roomSize)),
      damp_(static_cast<float>(0.4 * settings.damping)) {
  for (std::size_t i = 0; i < kCombLengths.size(); ++i) {
    combsLeft_[i].buffer.assign(kCombLengths[i], 0.0f);
    combsRight_[i].buffer.assign(kCombLengths[i] + kStereoSpread, 0.0f);
  }
  for (std::size_t i = 0; i < kAllPassLengths.size(); ++i) {
    allPassesLeft_[i].buffer.assign(kAllPassLengths[i], 0.0f);
    allPassesRight_[i].buffer.assign(kAllPassLengths[i] + kStereoSpread, 0.0f);
  }
}

float Reverb::runTank(std::array<Comb, 8>& combs, std::array<AllPass, 4>& allPasses, float input) {
  float out = 0.0f;
  for (Comb& comb : combs) {
    const float delayed = comb.buffer[comb.index];
    // A one-pole low-pass inside the loop. A larger damp_ keeps more of the previous store, so
    // highs fade faster with each pass.
    comb.store = delayed * (1.0f - damp_) + comb.store * damp_;
    comb.buffer[comb.index] = input + comb.store * feedback_;
    comb.index = (comb.index + 1) % comb.buffer.size();
    out += delayed;
  }
  for (AllPass& allPass : allPasses) {
    const float delayed = allPass.buffer[allPass.index];
    allPass.buffer[allPass.index] = out + delayed * kAllPassFeedback;
    allPass.index = (allPass.index + 1) % allPass.buffer.size();
    // The all-pass output is the delayed sample minus what was fed in. This smears the comb echoes
    // without colouring their level.
    out = delayed - out;
  }
  return out;
}

void Reverb::process(float input, float& left, float& right) {
  const float scaled = input * kInputGain;
  const float wetLeft = runTank(combsLeft_, allPassesLeft_, scaled);
  const float wetRight = runTank(combsRight_, allPassesRight_, scaled);
  const auto wet = static_cast<float>(settings_.wet * 3.0);  // Freeverb's wet scale
  const auto spread = static_cast<float>(settings_.width);
  // With width 1, wet1 = wet and wet2 = 0, so each side hears only its own tank. With width 0,
  // both are 0.5·wet and the two sides get the same mix.
  const float wet1 = wet * (0.5f + 0.5f * spread);
  const float wet2 = wet * (0.5f - 0.5f * spread);
  const auto dry = static_cast<float>(settings_.dry);
  left = wetLeft * wet1 + wetRight * wet2 + input * dry;
  right = wetRight * wet1 + wetLeft * wet2 + input * dry;
}

Signal reverb(const Signal& input, const ReverbSettings& settings, double tail) {
  const SoundBuffer stereo = reverbStereo(input, settings, tail);
  Signal out(stereo.frames());
  for (std::size_t i = 0; i < out.size(); ++i) {
    // Even-indexed samples are the left channel.
    out[i] = stereo.samples[2 * i];
  }
  return out;
}

SoundBuffer reverbStereo(const Signal& input, const ReverbSettings& settings, double tail) {
  Reverb room(settings);
  SoundBuffer out;
  out.channels = 2;
  // The input length plus the tail. Past the end of the input, silence is fed in so the tanks can
  // ring out.
  const std::size_t frames = input.size() + framesFor(tail);
  out.samples.resize(frames * 2);
  for (std::size_t i = 0; i < frames; ++i) {
    room.process(i < input.size() ? input[i] : 0.0f, out.samples[2 * i], out.samples[2 * i + 1]);
  }
  return out;
}

}  // namespace greenmoot::soundgen
