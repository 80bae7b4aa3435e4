#pragma once

#include <filesystem>

namespace greenmoot {

class Audio;

// One piece of music. A paused track plays on at volume 0 and gets its volume back on
// resume, so losing the focus silences it without losing its place.
class MusicTrack final {
 public:
  // A track opened while sound is paused starts paused.
  MusicTrack(Audio& audio, const std::filesystem::path& file, bool startPaused);
  ~MusicTrack();
  MusicTrack(const MusicTrack&) = delete;
  MusicTrack& operator=(const MusicTrack&) = delete;

  bool isLoaded() const { return handle_ != 0; }
  void play(bool loop);
  void stop();
  bool isPlaying() const;
  // While paused the volume is kept for the resume and 0 is used instead.
  void setVolume(float volume);
  float volume() const { return volume_; }
  bool isPaused() const { return paused_; }

  // The sound manager's pause and resume; repeating the current state does nothing.
  void setPaused(bool paused);

 private:
  Audio& audio_;
  int handle_ = 0;
  float volume_ = 1.0f;
  bool paused_ = false;
  float restoreVolume_ = 1.0f;
};

}  // namespace greenmoot
