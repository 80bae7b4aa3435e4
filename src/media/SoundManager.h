#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "media/MusicTrack.h"

namespace greenmoot {

class Audio;

// The player's music options, read whenever a track starts or the rotation moves on, so
// that a newly loaded player's choices apply without any further call.
struct MusicOptions {
  float volume = 0.5f;                                 // 0..1
  std::array<bool, 4> tracks{true, true, true, true};  // game tracks 1..4 allowed to play
};
using MusicOptionsSource = std::function<MusicOptions()>;

// Every sound of the game: effects by number, played at a factor of the effects volume,
// the menu music and the rotation of the four game tracks, and the process-wide mute and
// pause used while the window does not have the focus.
class SoundManager final {
 public:
  static constexpr int kMenuTrack = 0;
  static constexpr int kNoTrack = -1;

  // Opens the audio and loads every effect and track. An existing manager is kept: over
  // another device it reloads everything there; a new options source, if given, replaces
  // the old one.
  static SoundManager& create(Audio& audio, MusicOptionsSource options = {});
  // The manager; when none was created, a silent one with default options.
  static SoundManager& instance();
  static bool exists();
  // Frees every effect and track and closes the audio.
  static void release();

  // Process-wide, with or without a manager. mute silences effects at once and restores
  // the previous effects master volume; pause silences the music tracks (they play on at
  // volume 0) and then tells the pause broadcast. Repeating the current value does nothing.
  static void mute(bool on);
  static void pause(bool on);
  // Who else hears of a pause: the game passes it on to every screen and dialog.
  static void setPauseBroadcast(std::function<void(bool paused)> broadcast);
  static bool isMuted();
  static bool isPaused();

  ~SoundManager();
  SoundManager(const SoundManager&) = delete;
  SoundManager& operator=(const SoundManager&) = delete;

  // Effect `id` once at the effects volume, at factor x the effects volume, or looping.
  // Unknown ids and effects that failed to load are silent.
  void play(int id);
  void play(int id, float factor);
  void play(int id, bool loop, float factor);
  void stop(int id);

  // Called by every screen that has music on each update: menu for the main menu and the
  // intro pages (which force it); the game screens rotate the game tracks.
  void updateMusic(bool menu, bool force);
  // The options' track choice: 0 lets the rotation go on, 1..4 starts that track.
  void selectTrack(int n);
  // The playing track's volume, at once.
  void setMusicVolume(float volume);
  void setEffectsVolume(float volume) { effectsVolume_ = volume; }
  float effectsVolume() const { return effectsVolume_; }

  // kNoTrack, kMenuTrack or game track 1..4.
  int currentTrack() const { return current_; }
  // index 0..4 as for currentTrack.
  const MusicTrack& track(int index) const { return *tracks_[static_cast<std::size_t>(index)]; }

  // The file of effect `id`, empty for ids that name no sound.
  static std::string_view effectFile(int id);
  // "menu.ogg" for index 0, "song1.ogg" .. "song4.ogg" for 1..4.
  static std::string_view trackFile(int index);

 private:
  struct SoundEffect {
    int sample = 0;  // 0 when the file failed to load
    int voice = -1;  // the last play
    float volume = 1.0f;
  };

  SoundManager(Audio& audio, MusicOptionsSource options);
  void attach(Audio& audio);
  void detach();
  SoundEffect* effect(int id);
  MusicTrack& trackAt(int index) { return *tracks_[static_cast<std::size_t>(index)]; }
  bool currentIsPlaying() const;
  void stopCurrent();
  void startTrack(int index, float volume);
  MusicOptions options() const;

  Audio* audio_ = nullptr;
  MusicOptionsSource options_;
  float effectsVolume_ = 0.5f;
  std::vector<SoundEffect> effects_;                   // by id
  std::array<std::unique_ptr<MusicTrack>, 5> tracks_;  // menu, then game tracks 1..4
  int current_ = kNoTrack;
};

}  // namespace greenmoot
