/*
 * Drives the sound manager against a fake audio device that records voices, loaded samples, music
 * handles and plays, and counts calls it treats as bad. Effects are looked up by number in a fixed
 * table and played at a volume derived from the effects volume. Music is five tracks: the menu
 * track and four game tracks that rotate as each one ends, steered by updateMusic, selectTrack and
 * the options a callback returns. Mute, pause and the pause broadcast are static, so they act
 * before a manager exists and are reset between tests.
 */
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "media/SoundManager.h"
#include "platform/NullAudio.h"
#include "platform/Paths.h"
#include "support/FakeAudio.h"
#include "support/ScratchFolder.h"

namespace greenmoot {
namespace {

using test::FakeAudio;

struct EffectCase {
  int id;
  const char* file;
};

// Numbers 2 to 4 have no file; the test below treats them, like numbers past 53, as silent.
const EffectCase kEffectFiles[] = {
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

// Track index 0 is the menu music and 1 to 4 are the game songs, in this order.
const char* const kMusicFiles[] = {"menu.ogg", "song1.ogg", "song2.ogg", "song3.ogg", "song4.ogg"};

class SoundManagerTest : public ::testing::Test {
 protected:
  // Samples still load in the tests below with this root, so the fake's missing set decides which
  // files exist.
  void SetUp() override { Paths::setAssetRootOverride("/nonexistent/greenmoot-assets"); }
  void TearDown() override {
    // Mute and pause are static and outlive a release, so they are cleared here along with the
    // broadcast callback.
    SoundManager::setPauseBroadcast({});
    SoundManager::release();
    SoundManager::mute(false);
    SoundManager::pause(false);
    Paths::setAssetRootOverride(std::nullopt);
  }

  SoundManager& make() {
    // The callback returns the options by value on each call, so changes made after create are
    // seen at the manager's next read.
    return SoundManager::create(audio, [this] { return options; });
  }
  static std::vector<std::string> after(const std::vector<std::string>& all, std::size_t from) {
    return {all.begin() + static_cast<std::ptrdiff_t>(from), all.end()};
  }

  FakeAudio audio;
  MusicOptions options;
};

TEST_F(SoundManagerTest, EveryEffectIdPlaysItsFileAndOtherIdsAreSilent) {
  SoundManager& sound = make();
  for (const EffectCase& effect : kEffectFiles) {
    sound.play(effect.id);
    ASSERT_FALSE(audio.voices.empty());
    EXPECT_EQ(audio.voices.back().file, effect.file) << "id " << effect.id;
    EXPECT_EQ(SoundManager::effectFile(effect.id), effect.file);
  }
  const std::size_t played = audio.voices.size();
  EXPECT_EQ(played, std::size(kEffectFiles));
  // Numbers with no file play, loop and stop without adding a voice or making a call the fake
  // counts as bad.
  for (int id : {-1, 0, 2, 3, 4, 54, 1000}) {
    sound.play(id);
    sound.play(id, true, 0.5f);
    sound.stop(id);
    EXPECT_TRUE(SoundManager::effectFile(id).empty()) << "id " << id;
  }
  EXPECT_EQ(audio.voices.size(), played);
  EXPECT_EQ(audio.badCalls, 0);
}

TEST_F(SoundManagerTest, EffectVolumeIsTheFactorTimesTheEffectsVolumeTruncated) {
  struct Case {
    float effectsVolume;
    float factor;
    int expected;
  };
  // The volume is factor x effects volume x 255, truncated and capped at 255. For example, 0.5 x
  // 255 = 127.5 -> 127 and 0.9 x 255 = 229.5 -> 229, while the slider top 240 x 0.004237288 =
  // 1.017 gives 259 -> 255.
  const Case cases[] = {
      {0.5f, 1.0f, 127},
      {0.5f, 0.4f, 51},
      {1.0f, 0.9f, 229},
      {0.25f, 0.1f, 6},
      {0.0f, 1.0f, 0},
      {1.0f, 1.0f, 255},
      {240 * 0.004237288f, 1.0f, 255},  // slider's top end
  };
  SoundManager& sound = make();
  EXPECT_FLOAT_EQ(sound.effectsVolume(), 0.5f);
  for (const Case& c : cases) {
    sound.setEffectsVolume(c.effectsVolume);
    // With two arguments the float is the volume factor; the three-argument form takes a loop flag
    // first.
    sound.play(35, c.factor);
    EXPECT_EQ(audio.voices.back().volume, c.expected) << c.effectsVolume << " x " << c.factor;
    EXPECT_FALSE(audio.voices.back().loop);
  }
  sound.setEffectsVolume(0.5f);
  sound.play(35);
  EXPECT_EQ(audio.voices.back().volume, 127);
}

TEST_F(SoundManagerTest, ReplayingAnEffectStartsASecondInstanceAtTheNewVolume) {
  SoundManager& sound = make();
  sound.setEffectsVolume(1.0f);
  // Alone this would give 51; the second play at 0.8 sets 204.
  sound.play(13, 0.2f);
  sound.play(13, 0.8f);
  ASSERT_EQ(audio.voices.size(), 2u);
  EXPECT_TRUE(audio.voices[0].playing);
  EXPECT_TRUE(audio.voices[1].playing);
  EXPECT_EQ(audio.voices[1].volume, 204);
  EXPECT_EQ(audio.voices[0].volume, 204);  // the effect's volume applies to the one playing
}

TEST_F(SoundManagerTest, AnAmbientLoopPlaysUntilStopped) {
  SoundManager& sound = make();
  sound.play(49, true, 0.7f);
  ASSERT_EQ(audio.voices.size(), 1u);
  EXPECT_TRUE(audio.voices[0].loop);
  EXPECT_EQ(audio.voices[0].volume, 89);  // 0.7 x 0.5 x 255
  sound.stop(49);
  EXPECT_FALSE(audio.voices[0].playing);
  sound.stop(49);
  sound.stop(6);  // never played
  EXPECT_EQ(audio.badCalls, 0);
}

TEST_F(SoundManagerTest, MuteSilencesEffectsAndRestoresThePreviousMasterVolume) {
  make();
  EXPECT_EQ(audio.effectsMaster, 255);
  SoundManager::mute(true);
  EXPECT_EQ(audio.effectsMaster, 0);
  SoundManager::mute(true);  // must not take 0 as the volume to restore
  SoundManager::mute(false);
  EXPECT_EQ(audio.effectsMaster, 255);
  SoundManager::mute(false);
  EXPECT_EQ(audio.effectsMaster, 255);

  // Focus lost before the manager exists: it starts muted.
  SoundManager::release();
  SoundManager::mute(true);
  make();
  EXPECT_EQ(audio.effectsMaster, 0);
  SoundManager::mute(false);
  EXPECT_EQ(audio.effectsMaster, 255);
}

TEST_F(SoundManagerTest, GameMusicRotatesOverTheEnabledTracks) {
  struct Case {
    std::array<bool, 4> tracks;
    std::vector<std::string> expected;
  };
  // Each song ends after three updates. The next update starts the next enabled track after the
  // current one, wrapping from 4 to 1, so a single enabled track repeats.
  const Case cases[] = {
      {{true, true, true, true}, {"song1.ogg", "song2.ogg", "song3.ogg", "song4.ogg", "song1.ogg"}},
      {{false, true, false, true},
       {"song2.ogg", "song4.ogg", "song2.ogg", "song4.ogg", "song2.ogg"}},
      {{false, false, true, false},
       {"song3.ogg", "song3.ogg", "song3.ogg", "song3.ogg", "song3.ogg"}},
      {{true, false, false, true},
       {"song1.ogg", "song4.ogg", "song1.ogg", "song4.ogg", "song1.ogg"}},
      {{false, false, false, false}, {}},
  };
  for (const Case& c : cases) {
    // Each case gets a fresh device and manager, so the rotation starts from nothing.
    FakeAudio fresh;
    options.tracks = c.tracks;
    SoundManager& sound = SoundManager::create(fresh, [this] { return options; });
    for (int played = 0; played < 5; ++played) {
      for (int frame = 0; frame < 3; ++frame) {  // a playing track is left alone
        sound.updateMusic(false, false);
      }
      fresh.endMusic();
    }
    EXPECT_EQ(fresh.musicPlayed, c.expected);
    if (c.expected.empty()) {
      EXPECT_EQ(sound.currentTrack(), SoundManager::kNoTrack);
    }
    // Game tracks start without looping, so the rotation moves on only when each one ends.
    for (const auto& [handle, music] : fresh.music) {
      EXPECT_FALSE(music.loop) << music.file;
    }
    SoundManager::release();
  }
}

TEST_F(SoundManagerTest, MenuMusicPlaysEvenWithEveryGameTrackSwitchedOff) {
  options.tracks = {false, false, false, false};
  SoundManager& sound = make();
  // With every game switch off, a game update starts nothing, but a menu update starts menu.ogg
  // regardless.
  sound.updateMusic(false, false);
  EXPECT_TRUE(audio.musicPlayed.empty());
  sound.updateMusic(true, false);
  sound.updateMusic(true, true);  // already playing: not restarted
  EXPECT_EQ(audio.musicPlayed, std::vector<std::string>{"menu.ogg"});
  EXPECT_EQ(sound.currentTrack(), SoundManager::kMenuTrack);
  // It ends; the next update starts it again.
  audio.endMusic();
  sound.updateMusic(true, false);
  EXPECT_EQ(audio.musicPlayed.size(), 2u);
  EXPECT_EQ(audio.playingFile(), "menu.ogg");
}

TEST_F(SoundManagerTest, MenuAndGameMusicHandOverAsTheScreensAsk) {
  SoundManager& sound = make();
  sound.updateMusic(false, false);
  ASSERT_EQ(audio.playingFile(), "song1.ogg");
  // The main menu lets a game track play to its end...
  sound.updateMusic(true, false);
  EXPECT_EQ(audio.playingFile(), "song1.ogg");
  // ...the intro pages force the menu music.
  sound.updateMusic(true, true);
  EXPECT_EQ(audio.playingFile(), "menu.ogg");
  // Back in the game the menu music plays on, and after it the rotation starts at 1.
  sound.updateMusic(false, false);
  EXPECT_EQ(audio.playingFile(), "menu.ogg");
  audio.endMusic();
  sound.updateMusic(false, false);
  EXPECT_EQ(audio.playingFile(), "song1.ogg");
  EXPECT_EQ(audio.musicPlayed, (std::vector<std::string>{"song1.ogg", "menu.ogg", "song1.ogg"}));
}

TEST_F(SoundManagerTest, TrackChoiceFromTheOptions) {
  using Tracks = std::array<bool, 4>;
  constexpr Tracks kAll{true, true, true, true};
  struct Case {
    int playing;    // 0 menu, 1..4 game track
    Tracks tracks;  // the switches when the choice is made
    int choice;
    const char* expectedPlaying;
    bool restarted;  // whether a start was asked for
  };
  // Choice 0 keeps the playing song if its switch is still on, else moves to the next enabled one,
  // wrapping (4 -> 1, and 3 -> 1 past a disabled 4). Choices 1 to 4 start that song unless it is
  // already playing. Choices 5 and -1 change nothing. The menu music stays when no game track is
  // enabled.
  const Case cases[] = {
      {2, kAll, 0, "song2.ogg", false},
      {2, {true, false, true, true}, 0, "song3.ogg", true},
      {4, {true, true, true, false}, 0, "song1.ogg", true},
      {3, {true, true, false, false}, 0, "song1.ogg", true},
      {1, kAll, 3, "song3.ogg", true},
      {3, kAll, 3, "song3.ogg", false},
      {2, {true, false, true, true}, 3, "song3.ogg", true},
      {0, {false, false, false, false}, 0, "menu.ogg", false},
      {0, kAll, 2, "song2.ogg", true},
      {1, kAll, 5, "song1.ogg", false},
      {1, kAll, -1, "song1.ogg", false},
  };
  for (const Case& c : cases) {
    FakeAudio fresh;
    // All switches are on while the starting song is set up; the case's switches take effect just
    // before the choice.
    options.tracks = kAll;
    SoundManager& sound = SoundManager::create(fresh, [this] { return options; });
    if (c.playing == 0) {
      sound.updateMusic(true, false);
    } else {
      sound.selectTrack(c.playing);
    }
    const std::size_t starts = fresh.musicPlayed.size();
    options.tracks = c.tracks;
    sound.selectTrack(c.choice);
    EXPECT_EQ(fresh.playingFile(), c.expectedPlaying) << c.playing << " -> " << c.choice;
    EXPECT_EQ(fresh.musicPlayed.size() > starts, c.restarted) << c.playing << " -> " << c.choice;
    SoundManager::release();
  }
}

TEST_F(SoundManagerTest, MusicVolumeAppliesWhenATrackStartsAndAtOnceWhenChanged) {
  options.volume = 0.8f;
  SoundManager& sound = make();
  // The volume set here does not carry into the next start: song1 starts at the options volume,
  // 0.8 x 255 = 204.
  sound.setMusicVolume(0.1f);  // nothing current yet: nothing to change
  sound.updateMusic(false, false);
  EXPECT_EQ(audio.musicFile("song1.ogg")->volume, 204);
  sound.setMusicVolume(0.3f);
  // 0.3 x 255 = 76.5 truncates to 76 and reaches the playing track at once.
  EXPECT_EQ(audio.musicFile("song1.ogg")->volume, 76);
  EXPECT_TRUE(sound.track(1).isPlaying());
}

TEST_F(SoundManagerTest, PauseSilencesTheTracksTellsTheBroadcastOnceAndResumeRestoresVolume) {
  SoundManager& sound = make();
  sound.updateMusic(false, false);
  std::vector<int> pauses;
  SoundManager::setPauseBroadcast([&](bool paused) { pauses.push_back(paused ? 1 : 0); });

  SoundManager::pause(true);
  SoundManager::pause(true);
  // The broadcast fires only on a change, so the repeated pause adds nothing.
  EXPECT_EQ(pauses, std::vector<int>{1});
  EXPECT_EQ(audio.musicFile("song1.ogg")->volume, 0);
  EXPECT_TRUE(sound.track(1).isPlaying());  // plays on, silently
  for (int index = 0; index <= 4; ++index) {
    EXPECT_TRUE(sound.track(index).isPaused()) << index;
  }
  // The rotation goes on while paused; the next track starts silent.
  audio.endMusic();
  sound.updateMusic(false, false);
  // A track started while paused gets volume 0, and a volume set during the pause stays silent
  // until resume.
  EXPECT_EQ(audio.musicFile("song2.ogg")->volume, 0);
  sound.setMusicVolume(0.6f);
  EXPECT_EQ(audio.musicFile("song2.ogg")->volume, 0);

  SoundManager::pause(false);
  EXPECT_EQ(pauses, (std::vector<int>{1, 0}));
  // Resume applies the latest volume to the current track: 0.6 x 255 = 153.
  EXPECT_EQ(audio.musicFile("song2.ogg")->volume, 153);
  EXPECT_EQ(audio.musicFile("song1.ogg")->volume, 127);  // its volume when it was paused
  EXPECT_EQ(audio.musicFile("menu.ogg")->volume, 255);
}

TEST_F(SoundManagerTest, TracksOpenedWhilePausedStartPaused) {
  SoundManager::pause(true);
  options.volume = 0.5f;
  SoundManager& sound = make();
  sound.selectTrack(4);
  // A song selected during a pause opens paused and silent; resume then applies the options
  // volume, 0.5 x 255 = 127.
  EXPECT_TRUE(sound.track(4).isPaused());
  EXPECT_EQ(audio.musicFile("song4.ogg")->volume, 0);
  SoundManager::pause(false);
  EXPECT_EQ(audio.musicFile("song4.ogg")->volume, 127);
}

TEST_F(SoundManagerTest, MissingFilesAreSilentAndNeverUsed) {
  for (const EffectCase& effect : kEffectFiles) {
    audio.missing.insert(effect.file);
  }
  for (const char* file : kMusicFiles) {
    audio.missing.insert(file);
  }
  SoundManager& sound = make();
  // Numbers -1 to 59 cover every effect plus unknown ones; with every file missing, no call
  // reaches a voice, a sample or a music play.
  for (int id = -1; id < 60; ++id) {
    sound.play(id);
    sound.play(id, true, 0.5f);
    sound.stop(id);
  }
  for (int frame = 0; frame < 3; ++frame) {
    sound.updateMusic(false, false);
    sound.updateMusic(true, false);
    sound.updateMusic(true, true);
  }
  for (int n = 0; n <= 4; ++n) {
    sound.selectTrack(n);
  }
  sound.setMusicVolume(0.7f);
  SoundManager::pause(true);
  SoundManager::pause(false);
  EXPECT_TRUE(audio.voices.empty());
  EXPECT_TRUE(audio.musicPlayed.empty());
  EXPECT_TRUE(audio.samples.empty());
  EXPECT_EQ(audio.badCalls, 0);
}

TEST_F(SoundManagerTest, AMissingGameTrackIsSkippedAtTheNextUpdate) {
  audio.missing.insert("song2.ogg");
  SoundManager& sound = make();
  sound.updateMusic(false, false);
  audio.endMusic();
  sound.updateMusic(false, false);  // song2 cannot play
  // The failed start still makes song2 current, so the next update moves on to song3.
  EXPECT_EQ(sound.currentTrack(), 2);
  sound.updateMusic(false, false);
  EXPECT_EQ(audio.musicPlayed, (std::vector<std::string>{"song1.ogg", "song3.ogg"}));
  EXPECT_EQ(audio.badCalls, 0);
}

TEST_F(SoundManagerTest, ReleaseFreesEverythingAndClosesTheAudio) {
  SoundManager& sound = make();
  // Calling create again with the device in use returns the existing manager, and the device shows
  // one user.
  EXPECT_EQ(&SoundManager::create(audio), &sound);  // the same device keeps the manager
  EXPECT_EQ(&SoundManager::instance(), &sound);
  EXPECT_EQ(audio.users, 1);
  // Creating loads one sample per effect table entry and opens all five music files up front.
  EXPECT_EQ(audio.samples.size(), std::size(kEffectFiles));
  EXPECT_EQ(audio.music.size(), 5u);
  sound.updateMusic(false, false);
  sound.play(49, true, 1.0f);

  // Release frees the samples and music, stops the playing track and drops the device's user count
  // to 0.
  SoundManager::release();
  EXPECT_FALSE(SoundManager::exists());
  EXPECT_EQ(audio.users, 0);
  EXPECT_TRUE(audio.samples.empty());
  EXPECT_TRUE(audio.music.empty());
  EXPECT_EQ(audio.playingMusic, 0);
  EXPECT_EQ(audio.badCalls, 0);
}

TEST_F(SoundManagerTest, AManagerAskedForEarlyMovesToTheDeviceAndStaysTheSameObject) {
  // A manager obtained from instance() before create is the same object create later binds to the
  // device. It loads the samples then and keeps the effects volume set earlier, so 1.0 x 255 =
  // 255.
  SoundManager& early = SoundManager::instance();
  early.setEffectsVolume(1.0f);
  SoundManager& real = make();
  EXPECT_EQ(&early, &real);
  EXPECT_EQ(audio.users, 1);
  EXPECT_EQ(audio.samples.size(), std::size(kEffectFiles));
  real.play(35);
  ASSERT_EQ(audio.voices.size(), 1u);
  EXPECT_EQ(audio.voices[0].volume, 255);
  real.updateMusic(false, false);
  EXPECT_EQ(audio.playingFile(), "song1.ogg");
}

TEST_F(SoundManagerTest, WithoutADeviceFilesThatExistLoadAndTheRestAreSilent) {
  const test::ScratchFolder root;
  std::filesystem::create_directories(root / "sounds");
  std::ofstream(root / "sounds" / "coin.ogg") << "not really Ogg";
  // With NullAudio, presence on disk is what counts: a one-byte placeholder still loads as track
  // 1.
  std::ofstream(root / "sounds" / "SONG1.OGG") << "x";  // found whatever the letter case
  Paths::setAssetRootOverride(root.path());

  NullAudio silent;
  SoundManager& sound = SoundManager::create(silent);
  EXPECT_TRUE(sound.track(1).isLoaded());
  EXPECT_FALSE(sound.track(2).isLoaded());
  sound.play(35);
  sound.play(29);
  sound.updateMusic(false, false);
  EXPECT_EQ(sound.currentTrack(), 1);
  EXPECT_TRUE(sound.track(1).isPlaying());
  SoundManager::release();

  // Code that asks for the manager before anyone created it gets a silent one.
  SoundManager::instance().play(13);
  SoundManager::instance().updateMusic(true, false);
  // Such a manager exists until it is released.
  EXPECT_TRUE(SoundManager::exists());
  SoundManager::release();
}

}  // namespace
}  // namespace greenmoot
