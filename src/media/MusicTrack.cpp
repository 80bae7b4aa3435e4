/*
 * Wraps one music handle from Audio; handle 0 means the file failed to open, and every call then
 * does nothing. Pausing works through the volume: setPaused stores the wanted volume in
 * restoreVolume_ and applies 0, and resuming applies the stored volume again.
 */
#include "media/MusicTrack.h"

#include "platform/Audio.h"

namespace greenmoot {

MusicTrack::MusicTrack(Audio& audio, const std::filesystem::path& file, bool startPaused)
    : audio_(audio), handle_(audio.openMusic(file)) {
  if (startPaused) {
    paused_ = true;
    // restoreVolume_ keeps its default of 1, so resuming before any setVolume plays at full
    // volume.
    volume_ = 0.0f;
    if (handle_ != 0) {
      audio_.setMusicVolume(handle_, 0);
    }
  }
}

MusicTrack::~MusicTrack() {
  if (handle_ != 0) {
    audio_.stopMusic(handle_);
    audio_.closeMusic(handle_);
  }
}

void MusicTrack::play(bool loop) {
  if (handle_ != 0) {
    audio_.playMusic(handle_, loop);
  }
}

void MusicTrack::stop() {
  if (handle_ != 0) {
    audio_.stopMusic(handle_);
  }
}

bool MusicTrack::isPlaying() const { return handle_ != 0 && audio_.isMusicPlaying(handle_); }

void MusicTrack::setVolume(float volume) {
  if (paused_) {
    restoreVolume_ = volume;
    volume = 0.0f;
  }
  volume_ = volume;
  if (handle_ != 0) {
    audio_.setMusicVolume(handle_, Audio::volumeFromFraction(volume));
  }
}

void MusicTrack::setPaused(bool paused) {
  if (paused && !paused_) {
    paused_ = true;
    // paused_ is already true here, so setVolume moves volume_ into restoreVolume_ and applies 0.
    setVolume(volume_);
  } else if (!paused && paused_) {
    paused_ = false;
    setVolume(restoreVolume_);
  }
}

}  // namespace greenmoot
