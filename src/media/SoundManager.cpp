/*
 * Keeps one process-wide SoundManager, plus a ProcessSound record of mute, pause and effects
 * master volume that holds whether a manager exists or not. Effects sit in a vector indexed by id,
 * filled from a fixed id-to-file table when a device is attached; the five music tracks are the
 * menu track, then game tracks 1 to 4. Screens drive the music by calling updateMusic repeatedly.
 * Menu screens get the menu track; otherwise it rotates over the game tracks the options allow,
 * starting a new one only once the current one has stopped. Options come from a callback read at
 * each start.
 */
#include "media/SoundManager.h"

#include <functional>
#include <utility>

#include "platform/Audio.h"
#include "platform/NullAudio.h"
#include "platform/Paths.h"

namespace greenmoot {
namespace {

struct EffectName {
  int id;
  const char* file;
};

// Ids 0, 2, 3 and 4 name no sound. Letter case matters on Linux: "Snip_2.ogg" is capital.
constexpr EffectName kEffects[] = {
    {1, "teachangelY.ogg"},
    {5, "dirtcrunch2.wav"},
    {6, "fountain_loop.ogg"},
    {7, "gate_close.ogg"},
    {8, "gate_opening.ogg"},
    {9, "ladybug_flies.ogg"},
    {10, "moving_clay_pots.ogg"},
    {11, "nursery_loop.ogg"},
    {12, "rollover_1.ogg"},
    {13, "rollover_2.ogg"},
    {14, "rollover_3.ogg"},
    {15, "rustle_1.ogg"},
    {16, "rustle_2.ogg"},
    {17, "rustle_3.ogg"},
    {18, "seed_handling.ogg"},
    {19, "seed_movement.ogg"},
    {20, "seed_planting.ogg"},
    {21, "snip_1.ogg"},
    {22, "Snip_2.ogg"},
    {23, "Snip_3.ogg"},
    {24, "tool_swap.ogg"},
    {25, "watering_can.ogg"},
    {26, "windchimes_1.ogg"},
    {27, "windchimes_2.ogg"},
    {28, "birds.ogg"},
    {29, "cash_register.ogg"},
    {30, "catch_a_bug.ogg"},
    {31, "click_1.ogg"},
    {32, "click_2.ogg"},
    {33, "click_3.ogg"},
    {34, "close_trash_bin.ogg"},
    {35, "coin.ogg"},
    {36, "cross_breed_chime_1.ogg"},
    {37, "crowd_murmur.ogg"},
    {38, "dirt_1.ogg"},
    {39, "dirt_2.ogg"},
    {40, "footsteps.ogg"},
    {41, "birds2.ogg"},
    {42, "buddhist_bell.ogg"},
    {43, "bug_move.ogg"},
    {44, "bug_spray.ogg"},
    {45, "bug_zapper.ogg"},
    {46, "butterfly.ogg"},
    {47, "cricket_loop.ogg"},
    {48, "cross_breed_chime_3.ogg"},
    {49, "gentle_fountain_loop.ogg"},
    {50, "insect_buzz.ogg"},
    {51, "medical_drip.ogg"},
    {52, "wind_trees.ogg"},
    {53, "windchimes_4.ogg"},
};
// This must exceed the largest id in kEffects, because attach indexes effects_ by id.
constexpr int kEffectSlots = 54;  // ids 0..53

constexpr const char* kTracks[] = {"menu.ogg", "song1.ogg", "song2.ogg", "song3.ogg", "song4.ogg"};
// The index of the last game track; kTracks holds kGameTracks + 1 names, with the menu first.
constexpr int kGameTracks = 4;

// Sound state that outlives any one manager: the window can lose the focus before the
// manager exists, and a manager created then must start muted and paused.
struct ProcessSound {
  float effectsMaster = 1.0f;
  // Holds the master volume from before muting, put back on unmute.
  float restoreMaster = 1.0f;
  bool muted = false;
  bool paused = false;
  std::function<void(bool)> pauseBroadcast;
};

ProcessSound& processSound() {
  static ProcessSound state;
  return state;
}

SoundManager*& current() {
  static SoundManager* manager = nullptr;
  return manager;
}

// What a manager that nobody gave a device plays on.
NullAudio& silentAudio() {
  static NullAudio audio;
  return audio;
}

}  // namespace

// Moving an existing manager to another device keeps the object, so references that
// screens hold stay valid.
SoundManager& SoundManager::create(Audio& audio, MusicOptionsSource options) {
  if (SoundManager* existing = current()) {
    // On the same device nothing is reloaded, and playing sounds and the current track carry on.
    if (existing->audio_ != &audio) {
      existing->detach();
      existing->attach(audio);
    }
    // An empty options source keeps the existing one.
    if (options) {
      existing->options_ = std::move(options);
    }
    return *existing;
  }
  current() = new SoundManager(audio, std::move(options));
  return *current();
}

SoundManager& SoundManager::instance() {
  if (current() == nullptr) {
    // create stores the new manager in current(), so the dereference below is never of null.
    create(silentAudio());
  }
  return *current();
}

bool SoundManager::exists() { return current() != nullptr; }

void SoundManager::release() {
  delete current();
  current() = nullptr;
}

void SoundManager::mute(bool on) {
  ProcessSound& state = processSound();
  // Returning on a repeat keeps a second mute from overwriting restoreMaster with 0.
  if (state.muted == on) {
    return;
  }
  state.muted = on;
  if (on) {
    state.restoreMaster = state.effectsMaster;
    state.effectsMaster = 0.0f;
  } else {
    state.effectsMaster = state.restoreMaster;
  }
  if (SoundManager* manager = current()) {
    // Without a manager only the state changes; attach applies it when a device is taken.
    manager->audio_->setEffectsMasterVolume(Audio::volumeFromFraction(state.effectsMaster));
  }
}

void SoundManager::pause(bool on) {
  ProcessSound& state = processSound();
  if (state.paused == on) {
    return;
  }
  state.paused = on;
  if (SoundManager* manager = current()) {
    // Only an existing manager's tracks hear the pause directly; tracks built later take it from
    // state.paused in attach.
    for (const auto& track : manager->tracks_) {
      if (track) {
        track->setPaused(on);
      }
    }
  }
  if (state.pauseBroadcast) {
    state.pauseBroadcast(on);
  }
}

void SoundManager::setPauseBroadcast(std::function<void(bool paused)> broadcast) {
  processSound().pauseBroadcast = std::move(broadcast);
}

bool SoundManager::isMuted() { return processSound().muted; }

bool SoundManager::isPaused() { return processSound().paused; }

// A linear search; ids 0, 2, 3, 4 and any id outside the table give an empty view.
std::string_view SoundManager::effectFile(int id) {
  for (const EffectName& effect : kEffects) {
    if (effect.id == id) {
      return effect.file;
    }
  }
  return {};
}

std::string_view SoundManager::trackFile(int index) {
  // Only indexes 0 to 4 are valid, matching the five names in kTracks.
  if (index < 0 || index > kGameTracks) {
    return {};
  }
  return kTracks[index];
}

SoundManager::SoundManager(Audio& audio, MusicOptionsSource options)
    : options_(std::move(options)) {
  attach(audio);
}

SoundManager::~SoundManager() { detach(); }

// Effects and tracks are loaded once, when the manager takes a device.
void SoundManager::attach(Audio& audio) {
  audio_ = &audio;
  audio_->open();
  audio_->setEffectsMasterVolume(Audio::volumeFromFraction(processSound().effectsMaster));
  // Resetting every slot to sample 0 and voice -1 leaves ids without a file silent, and a
  // re-attach starts clean.
  effects_.assign(kEffectSlots, SoundEffect{});
  for (const EffectName& name : kEffects) {
    effects_[static_cast<std::size_t>(name.id)].sample =
        audio_->loadSample(Paths::soundPath(name.file));
  }
  // All five tracks are rebuilt; one that fails to open is kept with handle 0 and stays silent.
  for (int index = 0; index <= kGameTracks; ++index) {
    tracks_[static_cast<std::size_t>(index)] = std::make_unique<MusicTrack>(
        *audio_, Paths::soundPath(kTracks[index]), processSound().paused);
  }
  current_ = kNoTrack;
}

void SoundManager::detach() {
  // Tracks are destroyed first, so they stop and close their handles before the audio closes at
  // the end.
  for (auto& track : tracks_) {
    track.reset();
  }
  for (const SoundEffect& effect : effects_) {
    if (effect.sample != 0) {
      audio_->freeSample(effect.sample);
    }
  }
  effects_.clear();
  current_ = kNoTrack;
  audio_->close();
}

SoundManager::SoundEffect* SoundManager::effect(int id) {
  if (id < 0 || id >= kEffectSlots) {
    return nullptr;
  }
  SoundEffect& found = effects_[static_cast<std::size_t>(id)];
  // Sample 0 marks an unnamed id or a file that failed to load.
  return found.sample != 0 ? &found : nullptr;
}

void SoundManager::play(int id) { play(id, false, 1.0f); }

void SoundManager::play(int id, float factor) { play(id, false, factor); }

// A second play of an effect that is still sounding starts another instance on another
// channel; the new volume also applies to the instance already playing.
void SoundManager::play(int id, bool loop, float factor) {
  SoundEffect* sound = effect(id);
  if (sound == nullptr) {
    return;
  }
  // Example: factor 0.5 at effects volume 0.5 stores 0.25.
  sound->volume = factor * effectsVolume_;
  const int volume = Audio::volumeFromFraction(sound->volume);
  // voice is -1 when the effect was never played or was stopped.
  if (sound->voice >= 0 && audio_->isVoicePlaying(sound->voice)) {
    audio_->setVoiceVolume(sound->voice, volume);
  }
  // Only the newest voice is remembered, so stop ends just that instance.
  sound->voice = audio_->playSample(sound->sample, volume, loop);
}

void SoundManager::stop(int id) {
  SoundEffect* sound = effect(id);
  if (sound == nullptr || sound->voice < 0) {
    return;
  }
  audio_->stopVoice(sound->voice);
  // Clearing the voice makes a second stop do nothing.
  sound->voice = -1;
}

// Without a source, the defaults hold: volume 0.5 with all four tracks allowed.
MusicOptions SoundManager::options() const { return options_ ? options_() : MusicOptions{}; }

bool SoundManager::currentIsPlaying() const {
  return current_ != kNoTrack && tracks_[static_cast<std::size_t>(current_)]->isPlaying();
}

void SoundManager::stopCurrent() {
  if (currentIsPlaying()) {
    trackAt(current_).stop();
  }
}

// Tracks play once; when one ends, the next update moves on.
void SoundManager::startTrack(int index, float volume) {
  MusicTrack& track = trackAt(index);
  track.setVolume(volume);
  track.play(false);
}

void SoundManager::updateMusic(bool menu, bool force) {
  // Without force, nothing changes while the current track still plays; a new track starts only
  // after it ends.
  if (!force && currentIsPlaying()) {
    return;
  }
  // force always picks the menu track, even when menu is false; a menu track already playing is
  // left alone.
  if (menu || force) {
    if (trackAt(kMenuTrack).isPlaying()) {
      return;
    }
    stopCurrent();
    current_ = kMenuTrack;
    startTrack(kMenuTrack, options().volume);
    return;
  }
  // The rotation goes on after the track that just ended: 1 -> 2 -> 3 -> 4 -> 1, skipping
  // the tracks the player switched off.
  const MusicOptions music = options();
  // Example: after track 4 the search starts at 1, after 2 at 3, and after the menu or no track at
  // 1.
  const int first = current_ >= 1 && current_ < kGameTracks ? current_ + 1 : 1;
  current_ = kNoTrack;
  for (int step = 0; step < kGameTracks; ++step) {
    // From first 3 the candidates are 3, 4, 1, 2. When none is allowed, current_ stays kNoTrack
    // and nothing plays, so the next update searches again from 1.
    const int candidate = (first - 1 + step) % kGameTracks + 1;
    if (music.tracks[static_cast<std::size_t>(candidate - 1)]) {
      current_ = candidate;
      break;
    }
  }
  if (current_ != kNoTrack) {
    startTrack(current_, music.volume);
  }
}

void SoundManager::selectTrack(int n) {
  if (n < 0 || n > kGameTracks) {
    return;
  }
  const MusicOptions music = options();
  if (currentIsPlaying()) {
    // The menu track is never counted as switched off, since the check needs current_ of at least
    // 1.
    const bool switchedOff = current_ >= 1 && !music.tracks[static_cast<std::size_t>(current_ - 1)];
    if (switchedOff) {
      trackAt(current_).stop();
    } else if (n == 0) {
      // Choice 0 lets an allowed playing track, or the menu, finish before the rotation moves on.
      return;
    }
  }
  if (n == 0) {
    // Nothing is playing now, so the rotation starts the next allowed track after current_.
    updateMusic(false, false);
    return;
  }
  // Choosing the track that already plays keeps its place instead of restarting it.
  if (trackAt(n).isPlaying()) {
    return;
  }
  stopCurrent();
  current_ = n;
  startTrack(n, music.volume);
}

void SoundManager::setMusicVolume(float volume) {
  // The current track gets the volume even when stopped; a paused track keeps it for the resume.
  if (current_ != kNoTrack) {
    trackAt(current_).setVolume(volume);
  }
}

}  // namespace greenmoot
