/*
 * Tracks audio handles with no sound. Loaded samples and opened music are sets of handles, looping
 * voices occupy a fixed array of channels, and one music handle counts as playing. open and close
 * count users, and only the last close clears everything.
 */
#include "platform/NullAudio.h"

#include <algorithm>
#include <system_error>

namespace greenmoot {
namespace {

bool fileExists(const std::filesystem::path& file) {
  std::error_code error;
  return std::filesystem::is_regular_file(file, error);
}

}  // namespace

void NullAudio::close() {
  // A close with no matching open is ignored.
  if (users_ == 0 || --users_ > 0) {
    return;
  }
  samples_.clear();
  music_.clear();
  loops_.fill(Loop{});
  playingMusic_ = 0;
}

int NullAudio::loadSample(const std::filesystem::path& file) {
  if (!fileExists(file)) {
    return 0;
  }
  // Samples and music draw from one counter starting at 1, so their handles never collide and 0
  // stays free to mean failure.
  const int sample = nextHandle_++;
  samples_.insert(sample);
  return sample;
}

void NullAudio::freeSample(int sample) {
  samples_.erase(sample);
  for (Loop& loop : loops_) {
    if (loop.sample == sample) {
      loop = Loop{};
    }
  }
}

// A one-shot ends at once, so it never holds a channel; a loop holds one until stopped.
int NullAudio::playSample(int sample, int /*volume*/, bool loop) {
  if (!samples_.contains(sample)) {
    return -1;
  }
  const int voice = nextVoice_;
  // The mask keeps voice numbers non-negative when they wrap, since -1 marks a free channel and a
  // failed play.
  nextVoice_ = (nextVoice_ + 1) & 0x3fffffff;
  if (!loop) {
    return voice;
  }
  auto free = std::find_if(loops_.begin(), loops_.end(),
                           [](const Loop& channel) { return channel.voice < 0; });
  if (free == loops_.end()) {
    // Every channel is already busy with a loop.
    return -1;
  }
  *free = Loop{voice, sample};
  return voice;
}

void NullAudio::stopVoice(int voice) {
  for (Loop& loop : loops_) {
    if (voice >= 0 && loop.voice == voice) {
      loop = Loop{};
    }
  }
}

bool NullAudio::isVoicePlaying(int voice) const {
  return voice >= 0 && std::any_of(loops_.begin(), loops_.end(),
                                   [voice](const Loop& loop) { return loop.voice == voice; });
}

int NullAudio::openMusic(const std::filesystem::path& file) {
  if (!fileExists(file)) {
    return 0;
  }
  const int music = nextHandle_++;
  music_.insert(music);
  return music;
}

void NullAudio::closeMusic(int music) {
  stopMusic(music);
  music_.erase(music);
}

void NullAudio::playMusic(int music, bool /*loop*/) {
  if (music_.contains(music)) {
    playingMusic_ = music;
  }
}

void NullAudio::stopMusic(int music) {
  if (music != 0 && playingMusic_ == music) {
    playingMusic_ = 0;
  }
}

bool NullAudio::isMusicPlaying(int music) const { return music != 0 && playingMusic_ == music; }

}  // namespace greenmoot
