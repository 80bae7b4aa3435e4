// The plant sheets the build paints match the part geometry the game draws them by.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "ArtgenTestSupport.h"
#include "plants/parts/PlantDesigns.h"
#include "platform/ImageFile.h"

namespace greenmoot::test {
namespace {

// Accumulates the red and green channel sums over a part's opaque pixels, with their count, so
// that callers can compare totals or divide by `pixels` for averages.
struct Tone {
  double red = 0;
  double green = 0;
  long pixels = 0;
};

// The visible pixels inside one part's rectangle.
Tone toneOf(const ImageFile& image, const SheetPlacement& place) {
  Tone tone;
  for (int y = place.y; y < place.y + place.height; ++y) {
    for (int x = place.x; x < place.x + place.width; ++x) {
      const std::uint32_t pixel = pixelAt(image, x, y);
      // Alpha below 128 counts as see-through here and adds nothing to any sum.
      if (alphaOf(pixel) < 128) {
        continue;
      }
      // Red sits in bits 16 to 23 and green in bits 8 to 15 of the packed pixel.
      tone.red += (pixel >> 16) & 0xFF;
      tone.green += (pixel >> 8) & 0xFF;
      ++tone.pixels;
    }
  }
  return tone;
}

// For each of the 23 plant kinds, this loads the living sheet and its `_mask` and `_dead` twins
// and checks each against the kind's layout size. It then compares the three tones inside every
// visible part's rectangle.
TEST(PlantSheetTest, EverySheetFitsItsPartsAndItsTwinsLineUp) {
  for (int kind = 1; kind <= 23; ++kind) {
    const PlantDesign& design = plantDesign(kind);
    const SheetLayout& layout = sheetLayout(kind);
    const std::string name(design.sheet);
    const ImageFile living = loadImageFile(paintedImages() / name);
    const ImageFile mask = loadImageFile(paintedImages() / twinSheetName(name, "_mask"));
    const ImageFile dead = loadImageFile(paintedImages() / twinSheetName(name, "_dead"));
    // All three sheets must match the layout's size, so that one part rectangle picks out the same
    // area on each.
    for (const ImageFile* sheet : {&living, &mask, &dead}) {
      ASSERT_EQ(sheet->status, ImageFileStatus::kLoaded) << name;
      EXPECT_EQ(sheet->width, layout.width) << name;
      EXPECT_EQ(sheet->height, layout.height) << name;
    }
    for (std::size_t i = 0; i < design.parts.size(); ++i) {
      if (!design.parts[i].visible) {
        continue;
      }
      const Tone alive = toneOf(living, layout.parts[i]);
      const Tone dry = toneOf(dead, layout.parts[i]);
      const Tone light = toneOf(mask, layout.parts[i]);
      EXPECT_GT(alive.pixels, 20) << name << " part " << design.parts[i].id;
      // The highlight must be opaque on exactly as many pixels as the living part has.
      EXPECT_EQ(light.pixels, alive.pixels) << name << " part " << design.parts[i].id;
      // The highlight's average red must exceed 200; `max(1L, ...)` keeps an empty part from
      // dividing by zero.
      EXPECT_GT(light.red / static_cast<double>(std::max(1L, light.pixels)), 200) << name;
      // Dead parts are brown: more red than green, whatever colour the living leaf has.
      if (dry.pixels > 0 && design.parts[i].witherable) {
        // Worked case: a red sum of 1000 allows a green sum of at most 949.
        EXPECT_LT(dry.green, dry.red * 0.95) << name << " part " << design.parts[i].id;
      }
    }
  }
}

}  // namespace
}  // namespace greenmoot::test
