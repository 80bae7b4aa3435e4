// The painted font matches the glyph table compiled into the game: every glyph where the
// loader looks for it, white, on one baseline.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ArtgenTestSupport.h"
#include "media/FontGlyphs.h"
#include "platform/ImageFile.h"

namespace greenmoot::test {
namespace {

class FontPictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    font_ = loadImageFile(paintedImages() / (std::string(kSmallFontName) + ".png"));
    ASSERT_EQ(font_.status, ImageFileStatus::kLoaded) << "the font is not painted";
    glyphs_ = foldGlyphStrip(smallFontGlyphs(), font_.width);
    ASSERT_EQ(glyphs_.size(), smallFontGlyphs().size() - 1);
  }

  const GlyphRecord& glyph(int latin1) const {
    const auto found = std::find_if(glyphs_.begin(), glyphs_.end(),
                                    [&](const GlyphRecord& g) { return g.code == latin1; });
    return found != glyphs_.end() ? *found : glyphs_.front();
  }
  // Lowest and highest rows of a glyph's cell with solid ink, counted from the cell's top;
  // {-1, -1} for an empty cell.
  std::pair<int, int> inkRows(const GlyphRecord& cell) const {
    int first = -1;
    int last = -1;
    for (int y = cell.top; y < cell.bottom; ++y) {
      for (int x = cell.left; x < cell.right; ++x) {
        if (alphaOf(pixelAt(font_, x, y)) >= 128) {
          first = first < 0 ? y - cell.top : first;
          last = y - cell.top;
          break;
        }
      }
    }
    return {first, last};
  }

  ImageFile font_;
  std::vector<GlyphRecord> glyphs_;
};

TEST_F(FontPictureTest, HoldsTheWholeFoldedStrip) {
  for (const GlyphRecord& cell : glyphs_) {
    EXPECT_EQ(cell.bottom - cell.top, kSmallFontHeight);
    EXPECT_LE(cell.right, font_.width) << "glyph " << cell.code;
    EXPECT_LE(cell.bottom, font_.height) << "glyph " << cell.code;
  }
}

TEST_F(FontPictureTest, EveryGlyphHasInkAndTheSpaceHasNone) {
  for (const GlyphRecord& cell : glyphs_) {
    bool ink = false;
    for (int y = cell.top; y < cell.bottom && !ink; ++y) {
      for (int x = cell.left; x < cell.right && !ink; ++x) {
        ink = alphaOf(pixelAt(font_, x, y)) != 0;
      }
    }
    EXPECT_EQ(ink, cell.code != ' ') << "glyph " << cell.code;
  }
}

// Colour comes from tinting: glyph pixels are white, everything outside the cells clear.
TEST_F(FontPictureTest, IsWhiteOnClear) {
  std::vector<bool> inCell(font_.pixels.size(), false);
  for (const GlyphRecord& cell : glyphs_) {
    for (int y = cell.top; y < cell.bottom; ++y) {
      for (int x = cell.left; x < cell.right; ++x) {
        inCell[static_cast<std::size_t>(y) * font_.width + x] = true;
      }
    }
  }
  int coloured = 0;
  int stray = 0;
  for (std::size_t i = 0; i < font_.pixels.size(); ++i) {
    const std::uint32_t pixel = font_.pixels[i];
    if (alphaOf(pixel) == 0) {
      continue;
    }
    coloured += (pixel & 0xFFFFFFu) != 0xFFFFFFu ? 1 : 0;
    stray += inCell[i] ? 0 : 1;
  }
  EXPECT_EQ(coloured, 0);
  EXPECT_EQ(stray, 0);
}

TEST_F(FontPictureTest, LettersShareOneBaselineWithRoomForDescendersAndAccents) {
  // Flat-bottomed glyphs end on the same row.
  const std::string flat = "BDEFHIKLMNPRTXZbdhiklmnrxz1247";
  const int baseline = inkRows(glyph('H')).second;
  for (const char character : flat) {
    EXPECT_EQ(inkRows(glyph(character)).second, baseline) << character;
  }
  for (const char character : std::string("gjpqy")) {
    EXPECT_GT(inkRows(glyph(character)).second, baseline) << character;
  }
  // Accented capitals keep their accents above the plain capitals' height.
  for (const int accented : {0xC4, 0xC9, 0xC0, 0xC2, 0xD6, 0xDC, 0xCA}) {
    EXPECT_LT(inkRows(glyph(accented)).first, inkRows(glyph('E')).first) << accented;
  }
}

}  // namespace
}  // namespace greenmoot::test
