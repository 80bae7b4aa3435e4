#include "media/MusicTrack.h"

#include "platform/Audio.h"
#include "ui/Events.h"
#include "ui/InputRouter.h"

namespace greenmoot {

MusicTrack::MusicTrack(Audio& audio, const std::filesystem::path& file, bool startPaused)
    : audio_(audio), handle_(audio.openMusic(file)) {
  InputRouter::instance().add(this, MASK_NOTIFY);
  if (startPaused) {
    paused_ = true;
    volume_ = 0.0f;
    if (handle_ != 0) {
      audio_.setMusicVolume(handle_, 0);
    }
  }
}

MusicTrack::~MusicTrack() {
  if (InputRouter::exists()) {
    InputRouter::instance().remove(this);
  }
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

// Never answers true: every track, and every other listener, must hear the broadcast.
bool MusicTrack::onNotify(int code, int argument) {
  if (code != MSG_PAUSE) {
    return false;
  }
  if (argument != 0 && !paused_) {
    paused_ = true;
    setVolume(volume_);
  } else if (argument == 0 && paused_) {
    paused_ = false;
    setVolume(restoreVolume_);
  }
  return false;
}

}  // namespace greenmoot
