/*
 * Exercises the Audio interface through NullAudio and SdlAudio: loading samples and music from
 * files, playing voices on channels, and stopping, freeing and closing them. A fixture writes two
 * short WAV files and a broken .ogg into a scratch folder. The same bookkeeping checks run against
 * NullAudio and against SdlAudio pointed at a driver that does not exist, and a third test drives
 * the real mixer on SDL's dummy driver. SDL_AUDIODRIVER is set per test and cleared in TearDown so
 * one test's choice does not reach the next.
 */
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/NullAudio.h"
#include "platform/SdlAudio.h"
#include "support/ScratchFolder.h"

namespace greenmoot {
namespace {

using test::ScratchFolder;

// Writes the low bytes of value least significant first, the byte order WAV fields use.
void putLe(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) {
    out.put(static_cast<char>((value >> (8 * i)) & 0xff));
  }
}

// A mono 16-bit PCM WAV of a quiet square wave.
void writeWav(const std::filesystem::path& file, int milliseconds) {
  // At 44 100 samples a second, 50 ms gives 2 205 samples and 150 ms gives 6 615.
  const std::uint32_t samples = 44100u * static_cast<std::uint32_t>(milliseconds) / 1000u;
  std::ofstream out(file, std::ios::binary);
  out << "RIFF";
  // The RIFF size counts the 36 bytes of header that follow this field plus 2 bytes per sample.
  putLe(out, 36 + samples * 2, 4);
  out << "WAVEfmt ";
  putLe(out, 16, 4);
  putLe(out, 1, 2);  // PCM
  putLe(out, 1, 2);  // mono
  putLe(out, 44100, 4);
  // Byte rate is 44 100 samples times 2 bytes, followed by a block align of 2 and 16 bits per
  // sample.
  putLe(out, 88200, 4);
  putLe(out, 2, 2);
  putLe(out, 16, 2);
  out << "data";
  putLe(out, samples * 2, 4);
  for (std::uint32_t i = 0; i < samples; ++i) {
    // Switches every 50 samples between 1000 and 0xffff - 1000, which reads as -1001 when taken as
    // signed 16-bit.
    putLe(out, (i / 50) % 2 == 0 ? 1000u : 0xffffu - 1000u, 2);
  }
}

// Polls every 10 ms for up to 300 tries, about 3 s, then checks once more so a condition met
// during the last sleep still counts.
bool waitUntil(const std::function<bool()>& condition) {
  for (int i = 0; i < 300; ++i) {
    if (condition()) {
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return condition();
}

class AudioFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    writeWav(folder / "blip.wav", 50);
    writeWav(folder / "song.wav", 150);
    std::ofstream(folder / "broken.ogg") << "not a sound";
  }
  void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }

  ScratchFolder folder;
};

// With no device both implementations keep the books the game relies on, and nothing
// fails loudly.
void checkSilentBookkeeping(Audio& audio, const ScratchFolder& folder) {
  // Opening without a device succeeds quietly, so loading and playing below still hand out ids.
  audio.open();
  EXPECT_FALSE(audio.hasDevice());
  EXPECT_EQ(audio.loadSample(folder / "missing.ogg"), 0);
  const int blip = audio.loadSample(folder / "blip.wav");
  ASSERT_NE(blip, 0);

  // Without a device a one-shot voice counts as finished at once, while a looping one stays
  // playing until stopped. Stopping one voice leaves the others alone.
  const int once = audio.playSample(blip, 200, false);
  EXPECT_GE(once, 0);
  EXPECT_FALSE(audio.isVoicePlaying(once));  // ends at once without a device
  const int loop = audio.playSample(blip, 200, true);
  EXPECT_TRUE(audio.isVoicePlaying(loop));
  audio.stopVoice(once);
  EXPECT_TRUE(audio.isVoicePlaying(loop));
  audio.setVoiceVolume(loop, 10);
  audio.setEffectsMasterVolume(0);
  audio.stopVoice(loop);
  EXPECT_FALSE(audio.isVoicePlaying(loop));
  // Sample id 0 is what a failed load returns, and playing it gives -1.
  EXPECT_EQ(audio.playSample(0, 200, false), -1);

  const int song = audio.openMusic(folder / "song.wav");
  const int other = audio.openMusic(folder / "blip.wav");
  ASSERT_NE(song, 0);
  EXPECT_EQ(audio.openMusic(folder / "missing.ogg"), 0);
  audio.setMusicVolume(song, 100);
  audio.playMusic(song, false);
  EXPECT_TRUE(audio.isMusicPlaying(song));
  // Starting one music stops whatever music was playing.
  audio.playMusic(other, false);
  EXPECT_FALSE(audio.isMusicPlaying(song));
  EXPECT_TRUE(audio.isMusicPlaying(other));
  audio.stopMusic(song);  // not the one playing
  EXPECT_TRUE(audio.isMusicPlaying(other));
  audio.stopMusic(other);
  EXPECT_FALSE(audio.isMusicPlaying(other));
  // Id 0 is passed to playMusic and stopMusic to show they accept it.
  audio.playMusic(0, false);
  audio.stopMusic(0);

  audio.closeMusic(song);
  audio.closeMusic(other);
  audio.freeSample(blip);
  // Once its sample is freed, the old id no longer plays.
  EXPECT_EQ(audio.playSample(blip, 200, false), -1);
  audio.close();
}

TEST_F(AudioFiles, NullAudioIsSilentButKeepsTheBooks) {
  NullAudio audio;
  checkSilentBookkeeping(audio, folder);
}

TEST_F(AudioFiles, SdlAudioWithoutADeviceBehavesLikeTheNullOne) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  SdlAudio audio;
  checkSilentBookkeeping(audio, folder);
  // The second run shows the same object opens and works again after close.
  checkSilentBookkeeping(audio, folder);  // and again after a close
}

// The real mixer on SDL's dummy device, which consumes sound in real time without any
// hardware.
TEST_F(AudioFiles, SdlAudioPlaysOnADevice) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  SdlAudio audio;
  audio.open();
  if (!audio.hasDevice()) {
    GTEST_SKIP() << "SDL has no dummy audio driver here";
  }
  EXPECT_EQ(audio.loadSample(folder / "missing.ogg"), 0);
  EXPECT_EQ(audio.loadSample(folder / "broken.ogg"), 0);
  EXPECT_EQ(audio.openMusic(folder / "broken.ogg"), 0);
  const int blip = audio.loadSample(folder / "blip.wav");
  ASSERT_NE(blip, 0);

  const int once = audio.playSample(blip, 255, false);
  ASSERT_GE(once, 0);
  EXPECT_TRUE(audio.isVoicePlaying(once));
  // The 50 ms blip plays out in real time, well inside waitUntil's limit.
  EXPECT_TRUE(waitUntil([&] { return !audio.isVoicePlaying(once); }));

  // Every channel busy: the 33rd loop finds none. An old voice never reaches the
  // play that took its channel over.
  std::vector<int> loops;
  // Audio::kChannels loops take every channel, so one more gets -1.
  for (int i = 0; i < Audio::kChannels; ++i) {
    loops.push_back(audio.playSample(blip, 100, true));
    ASSERT_GE(loops.back(), 0);
  }
  EXPECT_EQ(audio.playSample(blip, 100, true), -1);
  // once has already ended, so stopping it must leave every loop playing.
  audio.stopVoice(once);
  for (int voice : loops) {
    EXPECT_TRUE(audio.isVoicePlaying(voice));
  }
  // Stopping one loop ends only that voice.
  audio.stopVoice(loops[3]);
  EXPECT_FALSE(audio.isVoicePlaying(loops[3]));
  EXPECT_TRUE(audio.isVoicePlaying(loops[4]));
  audio.freeSample(blip);  // halts every channel that plays it
  EXPECT_FALSE(audio.isVoicePlaying(loops[4]));

  const int song = audio.openMusic(folder / "song.wav");
  ASSERT_NE(song, 0);
  audio.setMusicVolume(song, 128);
  audio.playMusic(song, false);
  EXPECT_TRUE(audio.isMusicPlaying(song));
  // The 150 ms song played once ends well within the wait.
  EXPECT_TRUE(waitUntil([&] { return !audio.isMusicPlaying(song); }));  // played once

  audio.playMusic(song, true);
  // 400 ms is over twice the song's length, so it can still be playing only if it looped.
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  EXPECT_TRUE(audio.isMusicPlaying(song));  // looping past its end
  audio.stopMusic(song);
  EXPECT_FALSE(audio.isMusicPlaying(song));
  audio.close();
  // After close no device is held.
  EXPECT_FALSE(audio.hasDevice());
}

}  // namespace
}  // namespace greenmoot
