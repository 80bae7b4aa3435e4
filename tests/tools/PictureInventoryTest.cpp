// Every picture the game loads is painted by the build with the name, format, size and
// frame layout the game relies on.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ArtgenTestSupport.h"
#include "plants/parts/PlantDesigns.h"
#include "platform/ImageFile.h"
#include "support/ParamName.h"

namespace greenmoot::test {
namespace {

enum class Cut { Single, Strip, Grid };

// One picture: its layout, and its size where the game fixes it (0 = free).
struct Expected {
  std::string_view name;
  Cut cut = Cut::Single;
  int columns = 1;
  int rows = 1;
  int width = 0;
  int height = 0;
};

constexpr Expected single(std::string_view name) { return {name}; }
constexpr Expected screen(std::string_view name) { return {name, Cut::Single, 1, 1, 800, 600}; }
constexpr Expected strip(std::string_view name, int frames) { return {name, Cut::Strip, frames}; }
// `cell` > 0: cells of cell x cell pixels.
constexpr Expected grid(std::string_view name, int columns, int rows, int cell = 0) {
  return {name, Cut::Grid, columns, rows, columns * cell, rows * cell};
}

// The pictures of the greenhouse, shops, menus, dialogs, effects and story screens.
constexpr Expected kInventory[] = {
    // Full-screen backgrounds; both spellings of the splash pictures.
    screen("SPLASH_BG.jpg"),
    screen("SPLASH2_BG.jpg"),
    screen("SPLASH3_BG.bmp"),
    screen("SPLASH_BG.JPG"),
    screen("SPLASH1_BG.JPG"),
    screen("SPLASH2_BG.JPG"),
    screen("SPLASH3_BG.JPG"),
    screen("loading.jpg"),
    screen("story1_bg.jpg"),
    screen("story2_bg.jpg"),
    screen("Menu_BG.jpg"),
    screen("gamewin_bg.jpg"),
    screen("main_bg.png"),
    screen("SeedBox_BG.jpg"),
    screen("Store_BG.jpg"),
    screen("arrangementBG01.jpg"),
    screen("arrangementBG02.jpg"),
    screen("arrangementBG03.jpg"),
    screen("help1.jpg"),
    screen("help2.jpg"),
    screen("help3.jpg"),
    screen("help4.jpg"),
    screen("help5.jpg"),
    screen("help6.jpg"),
    screen("credits.jpg"),
    // Logos, pointers, meters.
    single("logo1.png"),
    single("vrk_logo.png"),
    single("pqx_logo.png"),
    single("small_logo.png"),
    single("hand_open.png"),
    single("hand.png"),
    single("BambooMeterFrame1.png"),
    {"LoadColor.png", Cut::Single, 1, 1, 8, 0},
    single("healthmeter.png"),
    single("watermeter.png"),
    // Buttons: three frames each (normal, pointed at, pressed) unless said.
    strip("empty_button.png", 3),
    strip("MenuButtonMain.png", 3),
    strip("snapshot_button.png", 3),
    strip("playername_button.png", 3),
    strip("change_button.png", 3),
    strip("quit_button.png", 3),
    strip("startover_button.png", 3),
    strip("play_button.png", 3),
    strip("options_button.png", 3),
    strip("help_button.png", 3),
    strip("sell_button.png", 3),
    single("lit_button.png"),
    strip("buybutton.png", 1),
    strip("wideGMButton.png", 3),
    strip("wideGMButton02.png", 3),
    strip("purpleGMButton.png", 3),
    strip("arrowup_strip.png", 3),
    strip("arrowdown_strip.png", 3),
    strip("leftarrow.png", 3),
    strip("rightarrow.png", 3),
    strip("trashbin.png", 2),
    strip("CheckboxStrip.png", 2),
    single("radioblank.png"),
    single("radioselected.png"),
    single("WideSlider2.png"),
    single("sliderhandle.png"),
    single("CHECKMARK.png"),
    // Dialog frames and tutorial arrows.
    grid("OrangeDlgTileGrid.png", 9, 1),
    grid("GreenDlgTileGrid.png", 9, 1),
    single("arrowglow.png"),
    single("arrowglowdown.png"),
    single("arrowleftglow.png"),
    single("arrowrightglow.png"),
    grid("PhotoMsg.png", 1, 1),
    // Greenhouse pieces, tools and the shop's goods.
    single("goldpot.png"),
    single("lightbeam.png"),
    single("plant_focus.png"),
    grid("hose.png", 1, 1),
    grid("soilbag_grid.png", 2, 3, 44),
    grid("waterbucket_grid.png", 2, 3, 44),
    grid("scissors.png", 2, 3, 44),
    grid("net.png", 2, 3),
    grid("pollen_clump.png", 1, 1, 44),
    grid("Tools_Grid.png", 5, 3),
    grid("Chemicals_Grid.png", 2, 9, 70),
    grid("Ornaments_Grid.png", 5, 3),
    grid("peep_shadow1.png", 1, 1),
    // The bugs: 48 kinds of six frames, two kinds to a row of 35 x 35 cells, and the
    // shadow under the walking ones.
    grid("small_bugs.png", 12, 24, 35),
    grid("shadowsmall.png", 1, 1, 35),
    // The collection room: the room, the glass drawn over the bugs, a leaf of a jar's size
    // for each kind, the hanging spider's web; and the case the nursery shows at the end.
    screen("collections_bg.jpg"),
    {"collection_jars.png", Cut::Grid, 1, 1, 800, 600},
    {"collectionLeafGrid.png", Cut::Grid, 8, 6, 8 * 53, 6 * 78},
    grid("spiderweb.png", 1, 1),
    grid("collection_jar_leaves.png", 1, 1),
    grid("bug-case.png", 1, 1),
    // Pots, soil, seeds, the price tag and the unknown parent.
    {"pot.png", Cut::Grid, 1, 7, 56, 420},
    grid("soil.png", 2, 6),
    single("pricetag.png"),
    grid("seed_grid.png", 16, 6),
    single("unknown.png"),
    // Flowers and fruit, each sheet with its highlight twin of the same layout.
    grid("flowers56x56_grid.png", 14, 5, 56),
    grid("flowers56x56_grid_mask.png", 14, 5, 56),
    grid("flowers64x64_grid.png", 12, 3, 64),
    grid("flowers64x64_grid_mask.png", 12, 3, 64),
    grid("fruit_grid.png", 12, 2),
    grid("fruit_grid_mask.png", 12, 2),
    // The visitors' thoughts and their bubbles.
    grid("idea_grid.png", 10, 5),
    grid("thought_bubble_low.png", 1, 1),
    single("thoughtBubLeft.png"),
    single("thoughtBubRight.png"),
    grid("addlSeedBox.png", 1, 1),
    // Sprite effects.
    grid("fallingdirt_grid.png", 10, 1, 44),
    grid("fallingfood_grid.png", 15, 1),
    grid("duststrip.png", 11, 1, 44),
    grid("fallingwater_grid.png", 6, 1, 44),
    grid("flies_grid.png", 14, 1),
    grid("spray_grid.png", 11, 1, 44),
    grid("spray_grid_red.png", 11, 1, 44),
    grid("spray_grid_yellow.png", 11, 1, 44),
    grid("spray_grid_blue.png", 11, 1, 44),
    grid("spray_grid_purple.png", 11, 1, 44),
    grid("sparklestrip2.png", 10, 1),
    grid("sparklestrip.png", 10, 1),
    grid("yellow_sparkle.png", 10, 1),
    grid("blurry_sparkle.png", 10, 1),
    grid("sharp_sparkle.png", 10, 1),
    // The font; its glyph layout has tests of its own.
    single("GMfontsmall.png"),
};

// Where the game draws a picture bounds the part of a frame it shows (0 = no bound).
struct FrameBounds {
  std::string_view name;
  int minWidth;
  int maxWidth;
  int maxHeight;
};

constexpr FrameBounds kBounds[] = {
    {"logo1.png", 0, 0, 328},             // at (227, 40) above the tip text at y 368
    {"vrk_logo.png", 0, 200, 200},        // at (600, 400)
    {"pqx_logo.png", 0, 219, 0},          // at (20, 400), left of the meter at x 239
    {"healthmeter.png", 0, 8, 0},         // at x 200, the left panel ends at 208
    {"watermeter.png", 0, 34, 0},         // at x 13, the seed area starts at 47
    {"snapshot_button.png", 0, 45, 0},    // at (755, 4), must end by x 800
    {"playername_button.png", 0, 0, 49},  // at y 430, the "Change" button starts at 479
    {"MenuButtonMain.png", 0, 113, 60},   // bottom row: 113 apart from y 540
    {"lit_button.png", 0, 113, 60},
    {"sell_button.png", 0, 84, 38},  // Price (31, 369), Sell (31, 407), Sell All (115, 407)
    {"trashbin.png", 0, 0, 85},      // at y 515
    {"leftarrow.png", 0, 83, 59},    // at (345, 541) and (428, 541)
    {"rightarrow.png", 0, 83, 59},
    {"wideGMButton.png", 96, 163, 47},  // captions to 122; the name dialog; help at y 553
    {"wideGMButton02.png", 0, 0, 40},   // "Yes" and "No" at y 560
    {"addlSeedBox.png", 0, 561, 153},   // at (239, 201) and (239, 354)
    {"spiderweb.png", 0, 53, 78},       // at a jar's top-left, inside its 53 x 78 box
};

// Pictures of the plants, bugs, visitors and nursery, painted with those parts of the game.
std::set<std::string> laterPictures() {
  std::set<std::string> names = {
      // Visitors.
      "male_bodies00.png", "male_bodies10.png", "female_bodies00.png", "female_bodies10.png",
      "male_heads.png", "female_heads.png", "male_heads_old.png", "female_heads_old.png",
      "male_actions00.png", "female_actions00.png", "Idea1.png", "idea2.png",
      // Nursery scenery.
      "Nursery_BG.jpg", "nurseryUI.png", "Nurseryborder.png", "soldsign.png", "bench1.png",
      "birdhouse1.png", "turtle1.png", "greenhouse1.png", "greenhouse2.png", "waterBarrel1.png",
      "bushRt.png", "bushRt2.png", "bugZapper1.png", "weathervane1.png", "cherub1.png",
      "sundial1.png", "owl1.png", "wheelbarrow.png", "wheel-barrow.png", "gate1.png", "gate2.png",
      "gate3.png", "gate3BG.png", "fence1.png", "fence2.png", "fence3.png", "fence1BG.png",
      "fence3BG.png", "fountain1.png", "fountainBGOverlay.png", "barrelBase1.png",
      "barrelBush1.png", "spikeyNEBush1.png", "cashReg1.png", "cashReg2.png", "sign1.png",
      "sign2.png", "BGPlantTables1.png", "FGPlantTables1.png", "singleTable1.png",
      "PointyBushE1.png", "bushDetailE2.png", "wVaneBushW1.png", "EBushTable1.png",
      "GrassKnoll.png",
      // Effects that play only on the nursery's ornaments.
      "waterfallanimb.png", "foam.png", "waterspray.png", "birdhStrip1.png",
      "turtleSquirtStrip.png"};
  // The plant sheets, each with its highlight and dead twin (checked by PlantSheetTest).
  for (int kind = 1; kind <= 23; ++kind) {
    const std::string_view sheet = plantDesign(kind).sheet;
    names.insert(std::string(sheet));
    names.insert(twinSheetName(sheet, "_mask"));
    names.insert(twinSheetName(sheet, "_dead"));
  }
  return names;
}

// The game's rule: a name ending in "png" (any case) is a PNG with opacity, ".bmp" a BMP,
// everything else a JPEG.
std::string formatByName(std::string_view name) {
  std::string tail(name.substr(name.size() - 3));
  std::transform(tail.begin(), tail.end(), tail.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return tail == "png" ? "PNG" : tail == "bmp" ? "BMP" : "JPEG";
}

std::string formatByContent(const std::string& bytes) {
  if (bytes.rfind("\x89PNG\r\n\x1a\n", 0) == 0) {
    return "PNG";
  }
  if (bytes.rfind("\xFF\xD8\xFF", 0) == 0) {
    return "JPEG";
  }
  if (bytes.rfind("BM", 0) == 0) {
    return "BMP";
  }
  return "unknown";
}

nlohmann::json manifestEntry(std::string_view name) {
  std::ifstream file(paintedImages() / "manifest.json");
  const nlohmann::json manifest = nlohmann::json::parse(file, nullptr, false);
  if (manifest.is_array()) {
    for (const nlohmann::json& entry : manifest) {
      if (entry.value("name", "") == name) {
        return entry;
      }
    }
  }
  return nullptr;
}

void PrintTo(const Expected& expected, std::ostream* out) { *out << expected.name; }

class PaintedPictureTest : public ::testing::TestWithParam<Expected> {};

TEST_P(PaintedPictureTest, HasItsFormatSizeAndLayout) {
  const Expected& expected = GetParam();
  const std::filesystem::path path = paintedImages() / std::string(expected.name);
  ASSERT_TRUE(std::filesystem::exists(path)) << expected.name << " is not painted";

  EXPECT_EQ(formatByContent(readBytes(path)), formatByName(expected.name));
  const ImageFile image = loadImageFile(path);
  ASSERT_EQ(image.status, ImageFileStatus::kLoaded);
  if (expected.width != 0) {
    EXPECT_EQ(image.width, expected.width);
  }
  if (expected.height != 0) {
    EXPECT_EQ(image.height, expected.height);
  }
  ASSERT_EQ(image.width % expected.columns, 0) << "width does not divide into the frames";
  ASSERT_EQ(image.height % expected.rows, 0) << "height does not divide into the frames";

  if (expected.cut == Cut::Strip) {
    // The game never shows a strip frame's last column; anything there would be cut off.
    const int frameWidth = image.width / expected.columns;
    for (int frame = 0; frame < expected.columns; ++frame) {
      const int x = (frame + 1) * frameWidth - 1;
      for (int y = 0; y < image.height; ++y) {
        ASSERT_EQ(alphaOf(pixelAt(image, x, y)), 0u) << "frame " << frame << " at y " << y;
      }
    }
  }

  const nlohmann::json entry = manifestEntry(expected.name);
  ASSERT_TRUE(entry.is_object()) << "not in the generator's manifest";
  constexpr const char* kCutNames[] = {"single", "strip", "grid"};
  EXPECT_EQ(entry.value("layout", ""), kCutNames[static_cast<int>(expected.cut)]);
  EXPECT_EQ(entry.value("columns", 0), expected.columns);
  EXPECT_EQ(entry.value("rows", 0), expected.rows);
}

INSTANTIATE_TEST_SUITE_P(Inventory, PaintedPictureTest, ::testing::ValuesIn(kInventory),
                         ParamName());

TEST(PictureInventoryTest, FramesFitWhereTheGameDrawsThem) {
  for (const FrameBounds& bounds : kBounds) {
    const auto expected = std::find_if(std::begin(kInventory), std::end(kInventory),
                                       [&](const Expected& e) { return e.name == bounds.name; });
    ASSERT_NE(expected, std::end(kInventory)) << bounds.name;
    const ImageFile image = loadImageFile(paintedImages() / std::string(bounds.name));
    if (image.status != ImageFileStatus::kLoaded) {
      continue;  // reported by the inventory test
    }
    // Strip frames show one column less than they hold.
    const int shown = image.width / expected->columns - (expected->cut == Cut::Strip ? 1 : 0);
    const int height = image.height / expected->rows;
    EXPECT_GE(shown, bounds.minWidth) << bounds.name;
    if (bounds.maxWidth != 0) {
      EXPECT_LE(shown, bounds.maxWidth) << bounds.name;
    }
    if (bounds.maxHeight != 0) {
      EXPECT_LE(height, bounds.maxHeight) << bounds.name;
    }
  }
}

TEST(PictureInventoryTest, DialogFramesShareATileThatFitsTheLargestDialog) {
  const ImageFile green = loadImageFile(paintedImages() / "GreenDlgTileGrid.png");
  const ImageFile orange = loadImageFile(paintedImages() / "OrangeDlgTileGrid.png");
  ASSERT_EQ(green.status, ImageFileStatus::kLoaded);
  ASSERT_EQ(orange.status, ImageFileStatus::kLoaded);
  EXPECT_EQ(green.width, orange.width);
  EXPECT_EQ(green.height, orange.height);
  const int tileWidth = green.width / 9;
  const int tileHeight = green.height;
  // The options dialog, 640 x 508, is rounded up to whole tiles and must stay on screen.
  const auto roundUp = [](int size, int tile) { return (size + tile - 1) / tile * tile; };
  EXPECT_LE(roundUp(640, tileWidth), 800);
  EXPECT_LE(roundUp(508, tileHeight), 600);
}

// A misspelt name (letter case, a space) is a picture the game never finds.
TEST(PictureInventoryTest, GeneratorPaintsOnlyNamesTheGameLoads) {
  std::ifstream file(paintedImages() / "manifest.json");
  const nlohmann::json manifest = nlohmann::json::parse(file, nullptr, false);
  ASSERT_TRUE(manifest.is_array());
  const std::set<std::string> later = laterPictures();
  for (const nlohmann::json& entry : manifest) {
    const std::string name = entry.value("name", "");
    const bool known = later.count(name) != 0 ||
                       std::any_of(std::begin(kInventory), std::end(kInventory),
                                   [&](const Expected& expected) { return expected.name == name; });
    EXPECT_TRUE(known) << name << " is not a picture of the game";
  }
}

}  // namespace
}  // namespace greenmoot::test
