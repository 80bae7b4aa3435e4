#pragma once

#include <array>
#include <unordered_set>

#include "platform/Audio.h"

namespace greenmoot {

// Silent audio for headless runs and machines without a sound device. Files that exist
// load, so a missing one behaves as it would with sound; effects end as soon as they
// start unless they loop, and music plays until it is stopped or replaced.
class NullAudio final : public Audio {
 public:
  void open() override { ++users_; }
  void close() override;
  bool hasDevice() const override { return false; }

  int loadSample(const std::filesystem::path& file) override;
  void freeSample(int sample) override;
  int playSample(int sample, int volume, bool loop) override;
  void setVoiceVolume(int, int) override {}
  void stopVoice(int voice) override;
  bool isVoicePlaying(int voice) const override;
  void setEffectsMasterVolume(int) override {}

  int openMusic(const std::filesystem::path& file) override;
  void closeMusic(int music) override;
  void playMusic(int music, bool loop) override;
  void stopMusic(int music) override;
  bool isMusicPlaying(int music) const override;
  void setMusicVolume(int, int) override {}

 private:
  int users_ = 0;
  int nextHandle_ = 1;
  int nextVoice_ = 0;
  std::unordered_set<int> samples_;
  std::unordered_set<int> music_;
  struct Loop {
    int voice = -1;
    int sample = 0;
  };
  std::array<Loop, kChannels> loops_{};  // what each channel loops, voice -1 when free
  int playingMusic_ = 0;
};

}  // namespace greenmoot
