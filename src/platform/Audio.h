#pragma once

#include <filesystem>

namespace greenmoot {

// What the game needs of a sound device: effects decoded into memory and played on one
// of 32 mixing channels, and music streamed from its file, one piece at a time. The real
// implementation sits on SDL_mixer; the null one (headless runs, no device) is silent but
// keeps the same bookkeeping, so the game behaves the same with or without sound.
// Volumes are 0..255; handles are 0 and voices -1 when there is nothing, and every
// operation on nothing quietly does nothing.
class Audio {
 public:
  static constexpr int kChannels = 32;
  static constexpr int kFrequency = 44100;
  static constexpr int kMaxVolume = 255;

  virtual ~Audio() = default;

  // The first open starts the device and the last close stops it, freeing whatever is
  // still loaded. A machine without a sound device runs on silently.
  virtual void open() = 0;
  virtual void close() = 0;
  // Whether sound is actually heard (a device was opened).
  virtual bool hasDevice() const = 0;

  // A sample from a file (Ogg Vorbis or WAV); 0 when the file is missing or undecodable.
  virtual int loadSample(const std::filesystem::path& file) = 0;
  virtual void freeSample(int sample) = 0;
  // Starts the sample on a free channel. The voice names this one play: once it has ended
  // or been stopped, operations on it do nothing even when the channel plays something
  // else by then. -1 when the sample is none or every channel is busy.
  virtual int playSample(int sample, int volume, bool loop) = 0;
  virtual void setVoiceVolume(int voice, int volume) = 0;
  virtual void stopVoice(int voice) = 0;
  virtual bool isVoicePlaying(int voice) const = 0;
  // Scales every effect, playing or not; music is not affected.
  virtual void setEffectsMasterVolume(int volume) = 0;

  // Music, streamed while it plays; 0 when the file is missing or undecodable.
  virtual int openMusic(const std::filesystem::path& file) = 0;
  virtual void closeMusic(int music) = 0;
  // Starts the music from its beginning, replacing whatever music plays.
  virtual void playMusic(int music, bool loop) = 0;
  virtual void stopMusic(int music) = 0;
  // False once the music has ended, been stopped or been replaced.
  virtual bool isMusicPlaying(int music) const = 0;
  // Kept with the music and applied whenever it plays.
  virtual void setMusicVolume(int music, int volume) = 0;

  // The game's 0..1 volumes as device volumes: truncated, out-of-range values clamped.
  static int volumeFromFraction(float fraction) {
    if (!(fraction > 0.0f)) {
      return 0;
    }
    if (fraction >= 1.0f) {
      return kMaxVolume;
    }
    return static_cast<int>(fraction * static_cast<float>(kMaxVolume));
  }
};

}  // namespace greenmoot
