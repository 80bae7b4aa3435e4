// The sound set the build renders plays through the real mixer: every effect loads as a
// sample and every track opens as music (on SDL's dummy device, which needs no hardware).
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/SdlAudio.h"

namespace greenmoot {
namespace {

TEST(GameSoundsTest, EveryRenderedSoundLoadsInTheMixer) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  SdlAudio audio;
  audio.open();
  if (!audio.hasDevice()) {
    unsetenv("SDL_AUDIODRIVER");
    GTEST_SKIP() << "SDL has no dummy audio driver here";
  }
  const std::filesystem::path folder = GREENMOOT_SOUNDS_DIR;
  std::ifstream file(folder / "manifest.json");
  const nlohmann::json manifest = nlohmann::json::parse(file, nullptr, false);
  ASSERT_TRUE(manifest.is_array());
  int effects = 0;
  int tracks = 0;
  for (const nlohmann::json& entry : manifest) {
    const std::string name = entry.value("name", "");
    if (entry.value("kind", "") == "music") {
      const int music = audio.openMusic(folder / name);
      EXPECT_NE(music, 0) << name;
      audio.closeMusic(music);
      ++tracks;
    } else {
      const int sample = audio.loadSample(folder / name);
      EXPECT_NE(sample, 0) << name;
      audio.freeSample(sample);
      ++effects;
    }
  }
  EXPECT_EQ(effects, 50);
  EXPECT_EQ(tracks, 5);
  audio.close();
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace greenmoot
