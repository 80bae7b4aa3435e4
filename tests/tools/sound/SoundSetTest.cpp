// The effects the build renders: every file the game loads, decodable, of a sensible length,
// audible but not clipped, loops that join without a click, and the same bytes on every run.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "sound/SoundTestSupport.h"
#include "support/ParamName.h"

namespace greenmoot::test {
namespace {

struct Effect {
  const char* name;
  double minSeconds;
  double maxSeconds;
  bool loops;
};

std::ostream& operator<<(std::ostream& out, const Effect& effect) { return out << effect.name; }

// Every effect file the sound manager loads, with the length its use calls for.
constexpr Effect kEffects[] = {
    {"teachangelY.ogg", 2.0, 4.0, false},
    {"dirtcrunch2.wav", 0.2, 0.4, false},
    {"fountain_loop.ogg", 5.0, 10.0, true},
    {"gate_close.ogg", 0.7, 1.5, false},
    {"gate_opening.ogg", 0.7, 1.5, false},
    {"ladybug_flies.ogg", 0.4, 1.0, false},
    {"moving_clay_pots.ogg", 0.3, 0.7, false},
    {"nursery_loop.ogg", 10.0, 12.0, true},
    {"rollover_1.ogg", 0.08, 0.2, false},
    {"rollover_2.ogg", 0.08, 0.2, false},
    {"rollover_3.ogg", 0.08, 0.2, false},
    {"rustle_1.ogg", 0.3, 0.7, false},
    {"rustle_2.ogg", 0.3, 0.5, false},
    {"rustle_3.ogg", 0.5, 1.0, false},
    {"seed_handling.ogg", 0.2, 0.4, false},
    {"seed_movement.ogg", 0.2, 0.4, false},
    {"seed_planting.ogg", 0.2, 0.4, false},
    {"snip_1.ogg", 0.12, 0.25, false},
    {"Snip_2.ogg", 0.12, 0.25, false},
    {"Snip_3.ogg", 0.12, 0.25, false},
    {"tool_swap.ogg", 0.2, 0.4, false},
    {"watering_can.ogg", 0.5, 0.8, false},
    {"windchimes_1.ogg", 2.0, 5.0, false},
    {"windchimes_2.ogg", 2.0, 5.0, false},
    {"birds.ogg", 1.0, 3.0, false},
    {"cash_register.ogg", 0.7, 1.3, false},
    {"catch_a_bug.ogg", 0.3, 0.5, false},
    {"click_1.ogg", 0.03, 0.15, false},
    {"click_2.ogg", 0.03, 0.15, false},
    {"click_3.ogg", 0.03, 0.15, false},
    {"close_trash_bin.ogg", 0.35, 0.7, false},
    {"coin.ogg", 0.3, 0.5, false},
    {"cross_breed_chime_1.ogg", 0.8, 1.5, false},
    {"crowd_murmur.ogg", 2.0, 4.0, false},
    {"dirt_1.ogg", 0.4, 0.7, false},
    {"dirt_2.ogg", 0.3, 0.5, false},
    {"footsteps.ogg", 1.0, 3.0, false},
    {"birds2.ogg", 1.0, 3.0, false},
    {"buddhist_bell.ogg", 2.0, 3.0, false},
    {"bug_move.ogg", 0.4, 1.0, false},
    {"bug_spray.ogg", 0.35, 0.7, false},
    {"bug_zapper.ogg", 0.3, 0.7, false},
    {"butterfly.ogg", 0.5, 1.0, false},
    {"cricket_loop.ogg", 5.0, 10.0, true},
    {"cross_breed_chime_3.ogg", 0.8, 1.5, false},
    {"gentle_fountain_loop.ogg", 5.0, 10.0, true},
    {"insect_buzz.ogg", 0.5, 1.0, false},
    {"medical_drip.ogg", 0.3, 0.5, false},
    {"wind_trees.ogg", 2.0, 4.0, false},
    {"windchimes_4.ogg", 2.0, 5.0, false},
};

constexpr double kSilenceFloor = 0.005;  // RMS below this (-46 dBFS) is as good as silent

std::optional<DecodedSound> decode(const std::filesystem::path& path) {
  return path.extension() == ".wav" ? decodeWav(path) : decodeOgg(path);
}

class SoundSetTest : public testing::TestWithParam<Effect> {};

TEST_P(SoundSetTest, IsRenderedAudibleAndUnclipped) {
  const Effect& effect = GetParam();
  const auto sound = decode(renderedSounds() / effect.name);
  ASSERT_TRUE(sound.has_value()) << effect.name << " is missing or does not decode";
  EXPECT_EQ(sound->rate, 44100);
  EXPECT_EQ(sound->channels, effect.loops ? 2 : 1);  // ambience loops are stereo
  EXPECT_GE(sound->seconds(), effect.minSeconds - 0.001);
  EXPECT_LE(sound->seconds(), effect.maxSeconds + 0.001);

  double sum = 0.0;
  double squares = 0.0;
  float peak = 0.0f;
  for (const float sample : sound->samples) {
    sum += sample;
    squares += static_cast<double>(sample) * sample;
    peak = std::max(peak, std::fabs(sample));
  }
  const auto count = static_cast<double>(sound->samples.size());
  EXPECT_GT(std::sqrt(squares / count), kSilenceFloor) << "silent";
  EXPECT_LT(peak, 1.0f) << "clipped";
  EXPECT_LT(std::fabs(sum / count), 0.005) << "DC offset";
}

// A one-shot fades in and out: no click where it starts or stops.
// A loop's last frame flows into its first as any frame into the next: the step across the
// seam is no bigger than the sound's ordinary steps.
TEST_P(SoundSetTest, EdgesDoNotClick) {
  const Effect& effect = GetParam();
  const auto sound = decode(renderedSounds() / effect.name);
  ASSERT_TRUE(sound.has_value() && sound->frames() > 1);
  const int channels = sound->channels;
  const std::size_t frames = sound->frames();
  for (int c = 0; c < channels; ++c) {
    auto at = [&](std::size_t i) { return sound->samples[i * channels + c]; };
    if (!effect.loops) {
      EXPECT_LT(std::fabs(at(0)), 0.02f) << "starts with a click";
      EXPECT_LT(std::fabs(at(frames - 1)), 0.02f) << "stops with a click";
      continue;
    }
    double stepSquares = 0.0;
    for (std::size_t i = 1; i < frames; ++i) {
      stepSquares += std::pow(at(i) - at(i - 1), 2.0);
    }
    const double typicalStep = std::sqrt(stepSquares / static_cast<double>(frames - 1));
    EXPECT_LE(std::fabs(at(0) - at(frames - 1)), 4.0 * typicalStep)
        << "channel " << c << " jumps at the seam";
  }
}

INSTANTIATE_TEST_SUITE_P(Effects, SoundSetTest, testing::ValuesIn(kEffects), ParamName());

// The generator makes exactly these effects, and its manifest flags the same loops.
TEST(SoundSetListTest, GeneratorMakesExactlyTheGamesEffects) {
  const ScratchFolder scratch;
  const auto listing = scratch.path() / "list.txt";
  ASSERT_EQ(runSoundgen("--list", listing), 0);
  std::set<std::string> listed;
  std::istringstream lines(readBytes(listing));
  std::string name;
  std::string kind;
  std::string rest;
  while (lines >> name >> kind) {
    std::getline(lines, rest);
    if (kind == "effect") {
      listed.insert(name);
    }
  }
  std::set<std::string> expected;
  for (const Effect& effect : kEffects) {
    expected.insert(effect.name);
  }
  EXPECT_EQ(listed, expected);

  std::ifstream file(renderedSounds() / "manifest.json");
  ASSERT_TRUE(file.is_open());
  const auto manifest = nlohmann::json::parse(file);
  std::map<std::string, bool> loops;
  for (const auto& entry : manifest) {
    loops[entry.at("name").get<std::string>()] = entry.at("loops").get<bool>();
  }
  for (const Effect& effect : kEffects) {
    ASSERT_EQ(loops.count(effect.name), 1u) << effect.name;
    EXPECT_EQ(loops[effect.name], effect.loops) << effect.name;
  }
}

// Two renders give the same bytes as each other and as the build's: the set is reproducible.
TEST(SoundSetDeterminismTest, TwoRendersGiveTheSameBytes) {
  // A WAV, a one-shot with reverb, a stereo loop, the many-voiced crowd, a bell.
  const char* const sample[] = {"dirtcrunch2.wav", "rustle_3.ogg", "cricket_loop.ogg",
                                "crowd_murmur.ogg", "buddhist_bell.ogg"};
  std::string only = "--only";
  for (const char* name : sample) {
    only.append(" '").append(name).append("'");
  }
  const ScratchFolder first;
  const ScratchFolder second;
  ASSERT_EQ(runSoundgen(only + " --out '" + first.path().string() + "'", first.path() / "log"), 0);
  ASSERT_EQ(runSoundgen(only + " --out '" + second.path().string() + "'", second.path() / "log"),
            0);
  for (const char* name : sample) {
    const std::string bytes = readBytes(first.path() / name);
    ASSERT_FALSE(bytes.empty()) << name;
    EXPECT_TRUE(bytes == readBytes(second.path() / name)) << name << " differs between renders";
    EXPECT_TRUE(bytes == readBytes(renderedSounds() / name)) << name << " differs from the build's";
  }
}

}  // namespace
}  // namespace greenmoot::test
