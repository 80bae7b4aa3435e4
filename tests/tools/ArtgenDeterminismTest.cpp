// The generator paints the same bytes on every run, so a build is reproducible and a
// changed picture always means a changed painter.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ArtgenTestSupport.h"

namespace greenmoot::test {
namespace {

// Pictures of different kinds: text, tiles, a strip, grids, JPEG, BMP and PNG backgrounds.
constexpr const char* kSample[] = {"GMfontsmall.png",    "GreenDlgTileGrid.png", "wideGMButton.png",
                                   "Chemicals_Grid.png", "Menu_BG.jpg",          "SPLASH3_BG.bmp",
                                   "main_bg.png",        "duststrip.png",        "small_bugs.png"};

std::map<std::string, std::string> filesIn(const std::filesystem::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    files[entry.path().filename().string()] = readBytes(entry.path());
  }
  return files;
}

TEST(ArtgenDeterminismTest, TwoRunsPaintTheSameBytes) {
  std::string only;
  for (const char* name : kSample) {
    only.append(" --only '").append(name).append("'");
  }
  const ScratchFolder first;
  const ScratchFolder second;
  ASSERT_EQ(runArtgen("--out '" + first.path().string() + "'" + only), 0);
  ASSERT_EQ(runArtgen("--out '" + second.path().string() + "'" + only), 0);

  const auto a = filesIn(first.path());
  const auto b = filesIn(second.path());
  ASSERT_FALSE(a.empty());
  ASSERT_EQ(a.size(), b.size());
  for (const auto& [name, bytes] : a) {
    ASSERT_EQ(b.count(name), 1u) << name;
    EXPECT_TRUE(bytes == b.at(name)) << name << " differs between two runs";
  }
  // --only paints just what it names.
  for (const auto& [name, bytes] : a) {
    EXPECT_NE(std::find_if(std::begin(kSample), std::end(kSample),
                           [&](const char* sample) { return name == sample; }),
              std::end(kSample))
        << name;
  }
}

// A whole second run against the pictures the build painted, compared by the manifest's
// checksums.
TEST(ArtgenDeterminismTest, AFullRunRepeatsTheBuildsManifest) {
  const ScratchFolder again;
  ASSERT_EQ(runArtgen("--out '" + again.path().string() + "'"), 0);
  const auto load = [](const std::filesystem::path& file) {
    std::ifstream stream(file);
    std::map<std::string, nlohmann::json> byName;
    const nlohmann::json manifest = nlohmann::json::parse(stream, nullptr, false);
    if (manifest.is_array()) {
      for (const nlohmann::json& entry : manifest) {
        byName[entry.value("name", "")] = entry;
      }
    }
    return byName;
  };
  const auto built = load(paintedImages() / "manifest.json");
  const auto repeated = load(again.path() / "manifest.json");
  ASSERT_FALSE(built.empty());
  ASSERT_EQ(built.size(), repeated.size());
  for (const auto& [name, entry] : built) {
    ASSERT_EQ(repeated.count(name), 1u) << name;
    EXPECT_EQ(repeated.at(name), entry) << name;
  }
}

}  // namespace
}  // namespace greenmoot::test
