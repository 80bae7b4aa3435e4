#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/Audio.h"

namespace greenmoot::test {

// An audio device that records what it is asked to do. Every file loads unless its name
// is listed in `missing`; effects and music play until a test ends or stops them.
class FakeAudio final : public Audio {
 public:
  struct Voice {
    std::string file;
    int volume = 0;
    bool loop = false;
    bool playing = true;
  };
  struct Music {
    std::string file;
    int volume = kMaxVolume;
    bool loop = false;
    int plays = 0;
  };

  // Opens and closes are only counted, so nested users show as a count above 1, and an unmatched
  // close drives `users` below 0.
  void open() override { ++users; }
  void close() override { --users; }
  bool hasDevice() const override { return true; }

  // `nextHandle` is shared with openMusic, so a sample and a piece of music never get the same
  // handle: loading a sample and then opening music gives handles 1 and 2.
  int loadSample(const std::filesystem::path& file) override {
    if (missing.contains(file.filename().string())) {
      return 0;
    }
    const int handle = nextHandle++;
    samples[handle] = file.filename().string();
    return handle;
  }
  // Unlike closeMusic, freeing an unknown handle is not counted in `badCalls`.
  void freeSample(int sample) override { samples.erase(sample); }
  // Voices keep the file name copied at play time, so freeing the sample later leaves its voices
  // as they were.
  int playSample(int sample, int volume, bool loop) override {
    const auto found = samples.find(sample);
    if (found == samples.end()) {
      ++badCalls;
      return -1;
    }
    voices.push_back(Voice{found->second, volume, loop, true});
    return static_cast<int>(voices.size()) - 1;
  }
  // A new volume for a stopped voice is ignored; an index outside `voices` is counted through
  // voiceAt.
  void setVoiceVolume(int voice, int volume) override {
    if (Voice* found = voiceAt(voice); found != nullptr && found->playing) {
      found->volume = volume;
    }
  }
  void stopVoice(int voice) override {
    if (Voice* found = voiceAt(voice)) {
      found->playing = false;
    }
  }
  // Being const, this checks the range itself, and an index out of range reads as not playing
  // without adding to `badCalls`.
  bool isVoicePlaying(int voice) const override {
    return voice >= 0 && voice < static_cast<int>(voices.size()) &&
           voices[static_cast<std::size_t>(voice)].playing;
  }
  void setEffectsMasterVolume(int volume) override { effectsMaster = volume; }

  int openMusic(const std::filesystem::path& file) override {
    if (missing.contains(file.filename().string())) {
      return 0;
    }
    const int handle = nextHandle++;
    music[handle] = Music{file.filename().string()};
    return handle;
  }
  // Closing the music that is playing also ends its playing state.
  void closeMusic(int handle) override {
    if (music.erase(handle) == 0) {
      ++badCalls;
    }
    if (playingMusic == handle) {
      playingMusic = 0;
    }
  }
  // Starting a piece replaces whatever was playing. `plays` counts the starts of this handle, and
  // `musicPlayed` keeps the start order across all handles.
  void playMusic(int handle, bool loop) override {
    const auto found = music.find(handle);
    if (found == music.end()) {
      ++badCalls;
      return;
    }
    found->second.loop = loop;
    ++found->second.plays;
    playingMusic = handle;
    musicPlayed.push_back(found->second.file);
  }
  // Stopping music that is not the one playing does nothing and is not counted.
  void stopMusic(int handle) override {
    if (handle == playingMusic) {
      playingMusic = 0;
    }
  }
  // Handle 0 never reports playing, even though `playingMusic` is 0 when nothing plays.
  bool isMusicPlaying(int handle) const override { return handle != 0 && handle == playingMusic; }
  void setMusicVolume(int handle, int volume) override {
    const auto found = music.find(handle);
    if (found == music.end()) {
      ++badCalls;
      return;
    }
    found->second.volume = volume;
  }

  // Test controls and queries.
  void endMusic() { playingMusic = 0; }
  // Returns an empty string when nothing is playing.
  std::string playingFile() const {
    const auto found = music.find(playingMusic);
    return found == music.end() ? std::string() : found->second.file;
  }
  // Returns the entry with the lowest handle if the file was opened twice. The pointer is invalid
  // once that handle is closed.
  const Music* musicFile(const std::string& file) const {
    for (const auto& [handle, entry] : music) {
      if (entry.file == file) {
        return &entry;
      }
    }
    return nullptr;
  }

  std::set<std::string> missing;
  int users = 0;
  int nextHandle = 1;
  int badCalls = 0;  // operations on handles that were never given out
  int effectsMaster = kMaxVolume;
  std::map<int, std::string> samples;
  std::vector<Voice> voices;  // every play, in order; the voice is the index
  std::map<int, Music> music;
  int playingMusic = 0;
  std::vector<std::string> musicPlayed;  // every start, in order

 private:
  // Returns null for an index outside `voices` and counts the call as bad.
  Voice* voiceAt(int voice) {
    if (voice < 0 || voice >= static_cast<int>(voices.size())) {
      ++badCalls;
      return nullptr;
    }
    return &voices[static_cast<std::size_t>(voice)];
  }
};

}  // namespace greenmoot::test
