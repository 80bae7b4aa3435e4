#include <algorithm>
#include <fstream>
#include <map>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "media/ImageBank.h"
#include "platform/ImageFile.h"
#include "tools/ArtgenTestSupport.h"

namespace greenmoot::test {
namespace {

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
