#pragma once

#include <array>
#include <vector>

#include "SynthSignal.h"

namespace greenmoot::soundgen {

struct ReverbSettings {
  double roomSize = 0.5;  // 0..1: longer tail
  double damping = 0.5;   // 0..1: duller tail
  double wet = 0.3;       // level of the reverberation
  double dry = 1.0;       // level of the direct sound
  double width = 1.0;     // 0 mono .. 1 full stereo spread of the tail
};

// A small room or garden around a sound: Freeverb's layout of eight damped comb filters in
// parallel into four all-passes, one such tank per channel with slightly spread lengths.
class Reverb final {
 public:
  explicit Reverb(const ReverbSettings& settings);
  // One input frame in, one stereo frame out.
  void process(float input, float& left, float& right);

 private:
  struct Comb {
    std::vector<float> buffer;
    std::size_t index = 0;
    float store = 0.0f;
  };
  struct AllPass {
    std::vector<float> buffer;
    std::size_t index = 0;
  };
  float runTank(std::array<Comb, 8>& combs, std::array<AllPass, 4>& allPasses, float input);

  ReverbSettings settings_;
  float feedback_ = 0.0f;
  float damp_ = 0.0f;
  std::array<Comb, 8> combsLeft_, combsRight_;
  std::array<AllPass, 4> allPassesLeft_, allPassesRight_;
};

// The signal in its room, `tail` seconds longer so the reverberation can die away (mono:
// the left channel of the reverb).
Signal reverb(const Signal& input, const ReverbSettings& settings, double tail);
// Both channels, for stereo sounds.
SoundBuffer reverbStereo(const Signal& input, const ReverbSettings& settings, double tail);

}  // namespace greenmoot::soundgen
