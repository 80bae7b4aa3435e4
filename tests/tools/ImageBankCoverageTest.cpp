#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "media/ImageBank.h"
#include "platform/ImageFile.h"
#include "tools/ArtgenTestSupport.h"

namespace greenmoot::test {
namespace {

// Pictures of screens that are not built yet; a name leaves this list when its painter lands.
// clang-format off
const std::set<std::string> kNotPaintedYet = {
    // Visitors' heads and actions.
    "female_actions00.png", "female_heads.png", "male_actions00.png", "male_heads.png",
    // The nursery and its ornaments.
    "BGPlantTables1.png", "EBushTable1.png", "FGPlantTables1.png", "GrassKnoll.png",
    "Nursery_BG.jpg", "Nurseryborder.png", "PointyBushE1.png", "barrelBase1.png",
    "barrelBush1.png", "bench1.png", "birdhStrip1.png", "birdhouse1.png",
    "bugZapper1.png", "bushDetailE2.png", "bushRt.png", "bushRt2.png", "cashReg1.png",
    "cashReg2.png", "cherub1.png", "fence1.png", "fence1BG.png", "fence2.png", "fence3.png",
    "fence3BG.png", "foam.png", "fountain1.png", "fountainBGOverlay.png", "gate1.png",
    "gate2.png", "gate3.png", "gate3BG.png", "greenhouse1.png", "greenhouse2.png",
    "nurseryUI.png", "owl1.png", "sign1.png", "sign2.png", "singleTable1.png",
    "spikeyNEBush1.png", "sundial1.png", "turtle1.png", "turtleSquirtStrip.png",
    "wVaneBushW1.png", "waterBarrel1.png", "waterfallanimb.png", "waterspray.png",
    "weathervane1.png", "wheel-barrow.png", "wheelbarrow.png",
};
// clang-format on

// The painted names as the manifest spells them, keyed by their lower-case form: the game
// finds a picture whatever the letter case.
std::map<std::string, std::string> paintedNames() {
  std::ifstream file(paintedImages() / "manifest.json");
  const nlohmann::json manifest = nlohmann::json::parse(file, nullptr, false);
  std::map<std::string, std::string> names;
  if (manifest.is_array()) {
    for (const nlohmann::json& entry : manifest) {
      const std::string name = entry.value("name", "");
      std::string key = name;
      std::ranges::transform(key, key.begin(), [](unsigned char c) { return std::tolower(c); });
      names[key] = name;
    }
  }
  return names;
}

std::string lower(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// Every picture the game asks the image bank for is painted by the generator, in a size its
// frame layout divides exactly (a strip of n frames, a grid of columns x rows).
TEST(ImageBankCoverageTest, EveryPictureTheGameLoadsIsPaintedToItsFrameLayout) {
  const std::map<std::string, std::string> painted = paintedNames();
  ASSERT_FALSE(painted.empty());
  ImageBank& bank = ImageBank::instance();
  int checked = 0;
  for (int id = 0; id < ImageBank::kEntryCount; ++id) {
    const ImageBank::Entry* entry = bank.entry(id);
    if (entry == nullptr || entry->fileName == nullptr || id == 0) {
      continue;
    }
    const std::string name = entry->fileName;
    const auto found = painted.find(lower(name));
    if (kNotPaintedYet.contains(name)) {
      EXPECT_EQ(found, painted.end()) << name << " is painted now: take it off the waiting list";
      continue;
    }
    ASSERT_NE(found, painted.end()) << "image " << id << ", " << name << ", is never painted";
    const ImageFile picture = loadImageFile(paintedImages() / found->second);
    ASSERT_EQ(picture.status, ImageFileStatus::kLoaded) << name;
    if (entry->columns > 0) {
      EXPECT_EQ(picture.width % entry->columns, 0)
          << name << " is not " << entry->columns << " frames wide";
    }
    if (entry->rows > 0) {
      EXPECT_EQ(picture.height % entry->rows, 0)
          << name << " is not " << entry->rows << " frames high";
    }
    ++checked;
  }
  EXPECT_GT(checked, 100);
  ImageBank::shutdown();
}

}  // namespace
}  // namespace greenmoot::test
