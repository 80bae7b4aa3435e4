#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>

#include "platform/Audio.h"
#include "platform/NullAudio.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace greenmoot {

// Sound through SDL_mixer: 44.1 kHz stereo, 32 mixing channels, Ogg Vorbis and WAV.
// When no device can be opened everything goes to a silent NullAudio instead. Only the
// main thread calls in, and no SDL_mixer callback is used, so no game code ever runs on
// the mixer's thread.
class SdlAudio final : public Audio {
 public:
  SdlAudio();
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  void open() override;
  void close() override;
  bool hasDevice() const override { return device_; }

  int loadSample(const std::filesystem::path& file) override;
  void freeSample(int sample) override;
  int playSample(int sample, int volume, bool loop) override;
  void setVoiceVolume(int voice, int volume) override;
  void stopVoice(int voice) override;
  bool isVoicePlaying(int voice) const override;
  void setEffectsMasterVolume(int volume) override;

  int openMusic(const std::filesystem::path& file) override;
  void closeMusic(int music) override;
  void playMusic(int music, bool loop) override;
  void stopMusic(int music) override;
  bool isMusicPlaying(int music) const override;
  void setMusicVolume(int music, int volume) override;

 private:
  struct Music {
    _Mix_Music* stream = nullptr;
    int volume = kMaxVolume;
  };

  void startDevice();
  void stopDevice();
  // The channel a voice played on while that play is still the channel's latest, else -1.
  int channelOf(int voice) const;

  int users_ = 0;
  bool subsystemStarted_ = false;
  bool device_ = false;
  NullAudio silent_;
  int nextHandle_ = 1;
  std::uint32_t nextPlay_ = 0;
  std::unordered_map<int, Mix_Chunk*> samples_;
  std::unordered_map<int, Music> music_;
  std::array<int, kChannels> channelVoices_{};  // the latest voice started on each channel
  int playingMusic_ = 0;
  int effectsMaster_ = kMaxVolume;
};

}  // namespace greenmoot
