// The music the build renders: five stereo tracks of two to four minutes, audible and
// unclipped, the game tracks ending in silence and the menu music joining its end to its start.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "sound/SoundTestSupport.h"
#include "support/ParamName.h"

namespace greenmoot::test {
namespace {

struct Track {
  const char* name;
  bool loops;
};

std::ostream& operator<<(std::ostream& out, const Track& track) { return out << track.name; }

constexpr Track kTracks[] = {{"menu.ogg", true},
                             {"song1.ogg", false},
                             {"song2.ogg", false},
                             {"song3.ogg", false},
                             {"song4.ogg", false}};

class MusicTrackTest : public testing::TestWithParam<Track> {
 protected:
  static const DecodedSound& decoded(const Track& track) {
    static std::map<std::string, DecodedSound> cache;  // each track is decoded once
    auto found = cache.find(track.name);
    if (found == cache.end()) {
      found = cache
                  .emplace(track.name,
                           decodeOgg(renderedSounds() / track.name).value_or(DecodedSound{}))
                  .first;
    }
    return found->second;
  }
};

TEST_P(MusicTrackTest, IsStereoOfTwoToFourMinutesAudibleAndUnclipped) {
  const DecodedSound& sound = decoded(GetParam());
  ASSERT_GT(sound.frames(), 0u) << "missing or does not decode";
  EXPECT_EQ(sound.rate, 44100);
  EXPECT_EQ(sound.channels, 2);
  EXPECT_GE(sound.seconds(), 120.0);
  EXPECT_LE(sound.seconds(), 240.0);

  double sum = 0.0;
  double squares = 0.0;
  float peak = 0.0f;
  for (const float sample : sound.samples) {
    sum += sample;
    squares += static_cast<double>(sample) * sample;
    peak = std::max(peak, std::fabs(sample));
  }
  const auto count = static_cast<double>(sound.samples.size());
  EXPECT_GT(std::sqrt(squares / count), 0.05) << "too quiet for music";  // about -26 dBFS
  EXPECT_LT(peak, 0.9f) << "clipped or above the set's peak";
  EXPECT_LT(std::fabs(sum / count), 0.002) << "DC offset";
}

// Music is never silent for long in the middle: no second-long hole between its first and
// last notes.
TEST_P(MusicTrackTest, HasNoSilentGaps) {
  const DecodedSound& sound = decoded(GetParam());
  ASSERT_GT(sound.frames(), 0u);
  const std::size_t window = 44100;
  const std::size_t windows = sound.frames() / window;
  for (std::size_t w = 1; w + 2 < windows; ++w) {
    double squares = 0.0;
    for (std::size_t i = w * window * 2; i < (w + 1) * window * 2; ++i) {
      squares += static_cast<double>(sound.samples[i]) * sound.samples[i];
    }
    EXPECT_GT(std::sqrt(squares / (2.0 * window)), 0.005) << "silent at second " << w;
  }
}

// A game track starts and stops at rest; the menu music's last frame flows into its first as
// any frame into the next.
TEST_P(MusicTrackTest, EdgesDoNotClick) {
  const Track& track = GetParam();
  const DecodedSound& sound = decoded(track);
  ASSERT_GT(sound.frames(), 1u);
  const std::size_t frames = sound.frames();
  for (int c = 0; c < 2; ++c) {
    auto at = [&](std::size_t i) { return sound.samples[i * 2 + c]; };
    if (!track.loops) {
      EXPECT_LT(std::fabs(at(0)), 0.01f) << "starts with a click";
      EXPECT_LT(std::fabs(at(frames - 1)), 0.01f) << "stops with a click";
      continue;
    }
    // The ordinary step between neighbouring frames near the seam, on both sides of it.
    double squares = 0.0;
    const std::size_t reach = 4410;
    for (std::size_t i = 1; i < reach; ++i) {
      squares +=
          std::pow(at(i) - at(i - 1), 2.0) + std::pow(at(frames - i) - at(frames - i - 1), 2.0);
    }
    const double typicalStep = std::sqrt(squares / (2.0 * (reach - 1)));
    EXPECT_LE(std::fabs(at(0) - at(frames - 1)), 3.0 * typicalStep)
        << "channel " << c << " jumps at the seam";
    // And the level carries on across it: no gap where the tail was laid over the start.
    double before = 0.0;
    double after = 0.0;
    for (std::size_t i = 0; i < reach; ++i) {
      before += std::pow(at(frames - 1 - i), 2.0);
      after += std::pow(at(i), 2.0);
    }
    EXPECT_GT(after, before * 0.25) << "channel " << c << " drops out after the seam";
    EXPECT_GT(before, after * 0.25) << "channel " << c << " drops out before the seam";
  }
}

INSTANTIATE_TEST_SUITE_P(Music, MusicTrackTest, testing::ValuesIn(kTracks), ParamName());

// The generator lists exactly the five tracks as music, the menu music alone looping.
TEST(MusicListTest, GeneratorMakesTheFiveTracks) {
  const ScratchFolder scratch;
  const auto listing = scratch.path() / "list.txt";
  ASSERT_EQ(runSoundgen("--list", listing), 0);
  std::set<std::string> music;
  std::set<std::string> looping;
  std::istringstream lines(readBytes(listing));
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string name;
    std::string kind;
    std::string loop;
    words >> name >> kind >> loop;
    if (kind == "music") {
      music.insert(name);
      if (loop == "loop") {
        looping.insert(name);
      }
    }
  }
  std::set<std::string> expected;
  for (const Track& track : kTracks) {
    expected.insert(track.name);
  }
  EXPECT_EQ(music, expected);
  EXPECT_EQ(looping, std::set<std::string>{"menu.ogg"});
}

}  // namespace
}  // namespace greenmoot::test
