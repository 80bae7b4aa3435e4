#include "platform/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace greenmoot {
namespace {

constexpr int kBufferSamples = 1024;             // about 23 ms at 44.1 kHz: short enough for clicks
constexpr std::uint32_t kPlayMask = 0x00ffffff;  // play counter bits kept in a voice
constexpr int kChannelBits = 5;                  // 32 channels

int mixerVolume(int volume) {
  if (volume <= 0) {
    return 0;
  }
  if (volume >= Audio::kMaxVolume) {
    return MIX_MAX_VOLUME;
  }
  return volume * MIX_MAX_VOLUME / Audio::kMaxVolume;
}

}  // namespace

SdlAudio::SdlAudio() { channelVoices_.fill(-1); }

SdlAudio::~SdlAudio() {
  if (users_ > 0) {
    users_ = 1;
    close();
  }
}

void SdlAudio::open() {
  if (users_++ == 0) {
    startDevice();
  }
  if (!device_) {
    silent_.open();
  }
}

void SdlAudio::close() {
  if (users_ == 0) {
    return;
  }
  if (!device_) {
    silent_.close();
  }
  if (--users_ == 0) {
    stopDevice();
  }
}

void SdlAudio::startDevice() {
  subsystemStarted_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!subsystemStarted_) {
    return;
  }
  // Without the Ogg decoder WAV files still play; the Ogg ones then fail to load one by one.
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) {
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystemStarted_ = false;
    return;
  }
  Mix_AllocateChannels(kChannels);
  Mix_MasterVolume(mixerVolume(effectsMaster_));
  device_ = true;
}

void SdlAudio::stopDevice() {
  if (device_) {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [handle, chunk] : samples_) {
      Mix_FreeChunk(chunk);
    }
    for (auto& [handle, music] : music_) {
      Mix_FreeMusic(music.stream);
    }
    Mix_CloseAudio();
    Mix_Quit();
  }
  samples_.clear();
  music_.clear();
  channelVoices_.fill(-1);
  playingMusic_ = 0;
  device_ = false;
  if (subsystemStarted_) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystemStarted_ = false;
  }
}

int SdlAudio::loadSample(const std::filesystem::path& file) {
  if (!device_) {
    return silent_.loadSample(file);
  }
  // The file is opened and closed here: the mixer leaks it when the data is not a sound.
  SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb");
  if (source == nullptr) {
    return 0;
  }
  Mix_Chunk* chunk = Mix_LoadWAV_RW(source, 0);
  SDL_RWclose(source);
  if (chunk == nullptr) {
    return 0;
  }
  const int sample = nextHandle_++;
  samples_.emplace(sample, chunk);
  return sample;
}

void SdlAudio::freeSample(int sample) {
  if (!device_) {
    silent_.freeSample(sample);
    return;
  }
  auto found = samples_.find(sample);
  if (found == samples_.end()) {
    return;
  }
  // Freeing halts every channel that plays the sample.
  Mix_FreeChunk(found->second);
  samples_.erase(found);
}

// The channel is picked here rather than by the mixer so that its volume is set before
// the first sound of the play is mixed. Channels only ever start on this thread, so one
// that is free now is still free when the play starts.
int SdlAudio::playSample(int sample, int volume, bool loop) {
  if (!device_) {
    return silent_.playSample(sample, volume, loop);
  }
  auto found = samples_.find(sample);
  if (found == samples_.end()) {
    return -1;
  }
  for (int channel = 0; channel < kChannels; ++channel) {
    if (Mix_Playing(channel) != 0) {
      continue;
    }
    Mix_Volume(channel, mixerVolume(volume));
    if (Mix_PlayChannel(channel, found->second, loop ? -1 : 0) != channel) {
      return -1;
    }
    const int voice = static_cast<int>((nextPlay_ & kPlayMask) << kChannelBits) | channel;
    ++nextPlay_;
    channelVoices_[static_cast<std::size_t>(channel)] = voice;
    return voice;
  }
  return -1;
}

int SdlAudio::channelOf(int voice) const {
  if (voice < 0) {
    return -1;
  }
  const int channel = voice & (kChannels - 1);
  return channelVoices_[static_cast<std::size_t>(channel)] == voice ? channel : -1;
}

void SdlAudio::setVoiceVolume(int voice, int volume) {
  if (!device_) {
    return;
  }
  const int channel = channelOf(voice);
  if (channel >= 0 && Mix_Playing(channel) != 0) {
    Mix_Volume(channel, mixerVolume(volume));
  }
}

void SdlAudio::stopVoice(int voice) {
  if (!device_) {
    silent_.stopVoice(voice);
    return;
  }
  const int channel = channelOf(voice);
  if (channel >= 0) {
    Mix_HaltChannel(channel);
    channelVoices_[static_cast<std::size_t>(channel)] = -1;
  }
}

bool SdlAudio::isVoicePlaying(int voice) const {
  if (!device_) {
    return silent_.isVoicePlaying(voice);
  }
  const int channel = channelOf(voice);
  return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlAudio::setEffectsMasterVolume(int volume) {
  effectsMaster_ = volume;
  if (device_) {
    Mix_MasterVolume(mixerVolume(volume));
  }
}

int SdlAudio::openMusic(const std::filesystem::path& file) {
  if (!device_) {
    return silent_.openMusic(file);
  }
  Mix_Music* stream = Mix_LoadMUS(file.c_str());
  if (stream == nullptr) {
    return 0;
  }
  const int music = nextHandle_++;
  music_.emplace(music, Music{stream, kMaxVolume});
  return music;
}

void SdlAudio::closeMusic(int music) {
  if (!device_) {
    silent_.closeMusic(music);
    return;
  }
  auto found = music_.find(music);
  if (found == music_.end()) {
    return;
  }
  stopMusic(music);
  Mix_FreeMusic(found->second.stream);
  music_.erase(found);
}

void SdlAudio::playMusic(int music, bool loop) {
  if (!device_) {
    silent_.playMusic(music, loop);
    return;
  }
  auto found = music_.find(music);
  if (found == music_.end()) {
    return;
  }
  // The mixer starts new music at the volume last set, so set it first.
  Mix_VolumeMusic(mixerVolume(found->second.volume));
  if (Mix_PlayMusic(found->second.stream, loop ? -1 : 0) == 0) {
    playingMusic_ = music;
  } else {
    playingMusic_ = 0;
  }
}

void SdlAudio::stopMusic(int music) {
  if (!device_) {
    silent_.stopMusic(music);
    return;
  }
  if (music != 0 && playingMusic_ == music) {
    Mix_HaltMusic();
    playingMusic_ = 0;
  }
}

// The mixer answers under its own lock, so the end of a piece is seen on this thread
// without any callback from the mixer's thread.
bool SdlAudio::isMusicPlaying(int music) const {
  if (!device_) {
    return silent_.isMusicPlaying(music);
  }
  return music != 0 && playingMusic_ == music && Mix_PlayingMusic() != 0;
}

void SdlAudio::setMusicVolume(int music, int volume) {
  if (!device_) {
    return;
  }
  auto found = music_.find(music);
  if (found == music_.end()) {
    return;
  }
  found->second.volume = volume;
  if (playingMusic_ == music) {
    Mix_VolumeMusic(mixerVolume(volume));
  }
}

}  // namespace greenmoot
