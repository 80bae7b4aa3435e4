/*
 * Tests `Font`: the small face's glyph table, how text is measured by width and height, how
 * characters map to glyph indices, and how glyphs are folded into rows when the picture is
 * narrower than the strip. Tinted copies are cached per colour, and the `Graphics` text calls
 * place and clip glyphs in the back buffer. Fonts are loaded from in-memory `Picture` objects, or
 * from PNG files in a scratch asset folder set through `Paths` overrides. Drawing tests create a
 * `Graphics` on a fake window host, draw with a tiny face whose every pixel encodes its own
 * position, and compare the whole buffer with one built by hand.
 */
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "media/Blend.h"
#include "media/Font.h"
#include "media/Graphics.h"
#include "media/Logger.h"
#include "media/Picture.h"
#include "media/Surface.h"
#include "platform/ImageFile.h"
#include "platform/Paths.h"
#include "support/FakeWindowHost.h"
#include "support/ScratchFolder.h"

namespace greenmoot {
namespace {

// Opaque fill for the back buffer. Any pixel still equal to it was not drawn on.
constexpr std::uint32_t kBackground = 0xFF204060u;

// The small face's table over an opaque white strip of its full length.
Font smallFont(int width = 1035, int height = 21) {
  // The default 1035x21 is the table's total width and height, so every glyph sits in one row.
  Font font;
  font.load(Picture(Surface(width, height, true, 0xFFFFFFFFu)), smallFontGlyphs(),
            kSmallFontSpacing);
  return font;
}

// Turns a byte into a `char`, so that strings can hold Latin-1 characters above 127.
char latin1(unsigned char byte) { return static_cast<char>(byte); }

// --- The small face ------------------------------------------------------------------------

TEST(SmallFontTest, TableLaysTheGlyphsEndToEndAndEndsWithZero) {
  const auto table = smallFontGlyphs();
  // 106 glyphs plus the closing record whose code is 0.
  ASSERT_EQ(table.size(), 107u);
  EXPECT_EQ(table.back().code, 0);
  // Each glyph must start at the previous glyph's right edge, with no gaps.
  std::int32_t x = 0;
  for (std::size_t i = 0; i + 1 < table.size(); ++i) {
    EXPECT_EQ(table[i].left, x) << "glyph " << i;
    EXPECT_EQ(table[i].top, 0);
    EXPECT_EQ(table[i].bottom, 21);
    x = table[i].right;
  }
  EXPECT_EQ(x, 1035);
  EXPECT_EQ(table[73].code, -60);   // A diaeresis, 0xC4, stored signed
  EXPECT_EQ(table[105].code, -69);  // right guillemet, 0xBB
}

// Caption widths that the button layouts rely on, and the measuring rules.
TEST(SmallFontTest, MeasuresTextLineByLine) {
  const Font font = smallFont();
  struct Case {
    std::string text;
    int width;
  };
  // Only the widest line counts toward the width. Characters missing from the table, and UTF-16
  // characters beyond 8 bits, measure as glyph 0 ("A").
  const Case cases[] = {
      {"", 0},
      {"A", 14},
      {"OK", 26},
      {"Cancel", 55},
      {"Take Snapshot", 122},
      {"Replay Tutorial Instruction", 217},
      {"AB\nA", 25},  // the widest line counts
      {"A\nWW", 38},
      {"\n", 0},
      {"#", 14},         // missing characters measure as "A"
      {"\xC4\xDF", 25},  // A diaeresis, sharp s
  };
  for (const Case& entry : cases) {
    EXPECT_EQ(font.textWidth(entry.text), entry.width) << '"' << entry.text << '"';
  }
  EXPECT_EQ(font.textWidth(std::u16string_view{u"OK"}), 26);
  EXPECT_EQ(font.textWidth(std::u16string_view{u"\u20AC"}), 14);  // beyond 8 bits: "A"
}

// Height is (line feeds + 1) × 21. So the empty string is still one line, and a trailing line feed
// adds a line: "one\ntwo\n" is 3 × 21 = 63.
TEST(SmallFontTest, TextHeightCountsLineBreaks) {
  const Font font = smallFont();
  EXPECT_EQ(font.lineHeight(), 21);
  EXPECT_EQ(font.textHeight(""), 21);
  EXPECT_EQ(font.textHeight("Yes"), 21);
  EXPECT_EQ(font.textHeight("one\ntwo"), 42);
  EXPECT_EQ(font.textHeight("one\ntwo\n"), 63);
}

TEST(SmallFontTest, IndexFoldsLatin1AndSendsMissingCharactersToTheFirstGlyph) {
  const Font font = smallFont();
  struct Case {
    int character;
    int index;
  };
  // The signed and unsigned forms of a byte reach the same glyph. Code 0, tab, '#' and values
  // above 255 are not found and fall back to index 0.
  const Case cases[] = {
      {'A', 0},  {'B', 1},    {'a', 26},  {' ', 52}, {'0', 53}, {'$', 63}, {'-', 72},   {0xC4, 73},
      {-60, 73}, {0xBB, 105}, {-69, 105}, {'#', 0},  {'\t', 0}, {0, 0},    {0x20AC, 0},
  };
  for (const Case& entry : cases) {
    EXPECT_EQ(font.glyphIndex(entry.character), entry.index) << "character " << entry.character;
  }
  // Codes stored signed in the table are kept as their unsigned byte values.
  EXPECT_EQ(font.glyphs()[73].code, 0xC4);  // stored codes become bytes
  EXPECT_EQ(font.glyphRect(-60), (Rect{720, 0, 734, 21}));
  // A missing character draws glyph 0's rectangle.
  EXPECT_EQ(font.glyphRect('#'), (Rect{0, 0, 14, 21}));
}

TEST(SmallFontTest, NarrowPictureFoldsTheStripIntoRows) {
  // At 1024 wide, 0xAB is the last glyph to fit the first row. 0xBB moves to the next row at y 22,
  // which is the row's height of 21 plus a gap of one.
  const Font font = smallFont(1024, 43);
  EXPECT_EQ(font.glyphRect(0xAB), (Rect{1013, 0, 1024, 21}));
  EXPECT_EQ(font.glyphRect(0xBB), (Rect{0, 22, 11, 43}));
  EXPECT_EQ(font.lineHeight(), 21);
}

// --- Loading and folding small tables -----------------------------------------------------

TEST(FontTest, FoldsAtEveryGlyphThatPassesThePictureWidth) {
  // Widths 4, 3, 4, 2, 5 along a strip of 18, into a picture 7 wide: rows "ab", "cd", "e".
  const GlyphRecord table[] = {{'a', 0, 0, 4, 2},   {'b', 4, 0, 7, 2},   {'c', 7, 0, 11, 2},
                               {'d', 11, 0, 13, 2}, {'e', 13, 0, 18, 2}, {0, 0, 0, 0, 0}};
  Font font;
  // Trace: 'a' (0..4) and 'b' (4..7) fit a width of 7. 'c' would end at 11, so it starts row 2 at
  // y 3. 'd' follows at 4..6. 'e', 5 wide, would end at 11, so it starts row 3 at y 6.
  ASSERT_TRUE(font.load(Picture(Surface(7, 8, true, 0)), table, 0));
  EXPECT_EQ(font.glyphRect('a'), (Rect{0, 0, 4, 2}));
  EXPECT_EQ(font.glyphRect('b'), (Rect{4, 0, 7, 2}));
  EXPECT_EQ(font.glyphRect('c'), (Rect{0, 3, 4, 5}));
  EXPECT_EQ(font.glyphRect('d'), (Rect{4, 3, 6, 5}));
  EXPECT_EQ(font.glyphRect('e'), (Rect{0, 6, 5, 8}));
}

TEST(FontTest, FirstRecordOfACodeWinsAndAtMost256AreRead) {
  // 'x', then 255 records of 'y', then 'z' as record 257.
  std::vector<GlyphRecord> table;
  table.push_back({'x', 0, 0, 1, 1});
  for (int i = 1; i < 256; ++i) {
    table.push_back({'y', i, 0, i + 1, 1});
  }
  table.push_back({'z', 256, 0, 257, 1});  // the 257th record is never read
  table.push_back({0, 0, 0, 0, 0});
  Font font;
  font.load(Picture(Surface(300, 1, true, 0)), table, 0);
  // Only 256 records are read, and the 'y' duplicates still take their slots.
  EXPECT_EQ(font.glyphs().size(), 256u);
  EXPECT_EQ(font.glyphIndex('y'), 1);
  // 'z' is never read, so it falls back to index 0.
  EXPECT_EQ(font.glyphIndex('z'), 0);
}

// With a spacing of 2: "ab" = 3+2+2 = 7. The widest line of "ab\naba" is 3+2+2+2+3 = 12. No
// spacing follows the last glyph of a line.
TEST(FontTest, SpacingFollowsEveryGlyphButTheLast) {
  const GlyphRecord table[] = {{'a', 0, 0, 3, 2}, {'b', 3, 0, 5, 2}, {0, 0, 0, 0, 0}};
  Font font;
  font.load(Picture(Surface(5, 2, true, 0)), table, 2);
  EXPECT_EQ(font.glyphGap(), 2);
  EXPECT_EQ(font.textWidth("a"), 3);
  EXPECT_EQ(font.textWidth("ab"), 7);
  EXPECT_EQ(font.textWidth("ab\naba"), 12);
}

TEST(FontTest, MissingPictureFailsAndMeasuresNothing) {
  Font font;
  EXPECT_FALSE(font.load(Picture(), smallFontGlyphs(), 0));
  EXPECT_FALSE(font.hasPicture());
  EXPECT_EQ(font.textWidth("Hello"), 0);
  // With no picture, the width is 0, but the height still uses the table's line height: 2 × 21.
  EXPECT_EQ(font.textHeight("a\nb"), 42);
}

// An asset folder of its own (pictures in images/, the log beside them) for one test.
class FontFileTest : public ::testing::Test {
 protected:
  // Creates the images folder and points both the asset root and the data folder at the scratch
  // folder.
  void SetUp() override {
    std::filesystem::create_directories(root_ / "images");
    Paths::setAssetRootOverride(root_.path());
    Paths::setDataFolderOverride(root_.path());
  }
  void TearDown() override {
    // Releases the logger, whose log sits in the scratch folder, and then restores the default
    // paths so later tests don't see this folder.
    Logger::release();
    Paths::setAssetRootOverride(std::nullopt);
    Paths::setDataFolderOverride(std::nullopt);
  }
  void writePicture(const std::string& name, int width, int height) {
    // Half-opaque white, so the test can check that loading keeps the alpha.
    const std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height, 0x80FFFFFFu);
    ASSERT_TRUE(writePngRgba(root_ / "images" / name, pixels.data(), width, height));
  }

  const test::ScratchFolder root_;
};

TEST_F(FontFileTest, SmallFontLoadsItsPngAndFoldsToItsWidth) {
  // Same size as the narrow in-memory test, so the same fold is expected.
  writePicture("GMfontsmall.png", 1024, 43);
  const auto font = loadSmallFont();
  ASSERT_TRUE(font->hasPicture());
  EXPECT_TRUE(font->picture().isPng());
  EXPECT_EQ(font->picture().surface().at(5, 5), 0x80FFFFFFu);  // opacity kept
  EXPECT_EQ(font->glyphRect(0xBB), (Rect{0, 22, 11, 43}));
  EXPECT_EQ(font->textWidth("OK"), 26);
}

TEST_F(FontFileTest, NamesWithoutADotGetPng) {
  writePicture("glyphs.png", 1035, 21);
  writePicture("bare", 1035, 21);
  Font font;
  EXPECT_TRUE(font.load("glyphs", smallFontGlyphs(), 0));
  EXPECT_TRUE(font.load("glyphs.png", smallFontGlyphs(), 0));
  // A file named "bare" exists, but a name with no dot gets ".png" added, so the load fails.
  EXPECT_FALSE(font.load("bare", smallFontGlyphs(), 0));  // looks for bare.png
}

TEST_F(FontFileTest, MissingSmallFontStillGivesAFontThatDrawsNothing) {
  // No PNG was written, yet `loadSmallFont` still returns a font, one with no picture that
  // measures 0.
  const auto font = loadSmallFont();
  ASSERT_NE(font, nullptr);
  EXPECT_FALSE(font->hasPicture());
  EXPECT_EQ(font->textWidth("OK"), 0);
}

// --- Tinted copies ------------------------------------------------------------------------

TEST(FontTest, TintedCopiesKeepOpacityAndAreMadeOncePerColour) {
  Surface glyphs(3, 1, true);
  // Alpha values 0, 0x80 and 0xFF on white, to show that tinting keeps each alpha.
  glyphs.pixels = {0x00FFFFFFu, 0x80FFFFFFu, 0xFFFFFFFFu};
  Font font;
  font.load(Picture(glyphs), smallFontGlyphs(), 0);

  // White, with any opacity, returns the picture itself and makes no copy.
  EXPECT_EQ(&font.tinted({255, 255, 255, 255}), &font.picture());
  EXPECT_EQ(&font.tinted({255, 255, 255, 0}), &font.picture());
  EXPECT_EQ(font.tintCount(), 0u);

  // Red replaces RGB and keeps each pixel's alpha.
  const Picture& red = font.tinted({255, 0, 0, 255});
  EXPECT_EQ(red.surface().pixels,
            (std::vector<std::uint32_t>{0x00FF0000u, 0x80FF0000u, 0xFFFF0000u}));
  EXPECT_TRUE(red.isPng());
  EXPECT_EQ(&font.tinted({255, 0, 0, 255}), &red);
  // The cache key ignores opacity, so the same red comes back.
  EXPECT_EQ(&font.tinted({255, 0, 0, 17}), &red);  // opacity plays no part
  EXPECT_EQ(font.tintCount(), 1u);

  const Picture& teal = font.tinted({0, 128, 128, 255});
  EXPECT_EQ(teal.surface().pixels[2], 0xFF008080u);
  EXPECT_EQ(font.tintCount(), 2u);
  // The red copy's address stays valid after teal is added, so callers may keep the references.
  EXPECT_EQ(&font.tinted({255, 0, 0, 255}), &red);  // earlier copies stay where they are
}

// --- Drawing ------------------------------------------------------------------------------

// A three-glyph face 3 pixels high: 'a' 2 wide, 'b' 3 wide, 'z' 0 wide, and A diaeresis
// (written signed) 1 wide. Every picture pixel is opaque and names its own position, so a
// pixel on the screen tells which glyph pixel landed there.
constexpr GlyphRecord kTinyTable[] = {
    {'a', 0, 0, 2, 3}, {'b', 2, 0, 5, 3}, {'z', 5, 0, 5, 3}, {-60, 5, 0, 6, 3}, {0, 0, 0, 0, 0}};
// The tiny picture's size matches the table's total width (6) and its height (3).
constexpr int kTinyWidth = 6;
constexpr int kTinyHeight = 3;

// Red is x+1 and green is y+1, with a fixed blue, so each pixel is different.
std::uint32_t tinyPixel(int x, int y) {
  return 0xFF000000u | (static_cast<std::uint32_t>(x + 1) << 16) |
         (static_cast<std::uint32_t>(y + 1) << 8) | 0x5Au;
}

Picture tinyPicture() {
  Surface surface(kTinyWidth, kTinyHeight, true);
  for (int y = 0; y < kTinyHeight; ++y) {
    for (int x = 0; x < kTinyWidth; ++x) {
      surface.at(x, y) = tinyPixel(x, y);
    }
  }
  return Picture(std::move(surface));
}

// Sets up an 800x600 `Graphics` on a fake host, a back buffer filled with the background, and the
// tiny font with no spacing.
class TextDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    graphics_ = &Graphics::create(std::make_unique<test::FakeWindowHost>(), 800, 600, true);
    std::ranges::fill(graphics_->backBuffer().pixels, kBackground);
    font_.load(tinyPicture(), kTinyTable, 0);
  }
  // `Graphics` is released after every test, so each test creates its own.
  void TearDown() override { Graphics::release(); }

  std::uint32_t pixel(int x, int y) const { return graphics_->backBuffer().at(x, y); }

  // The screen as it should be: each placed glyph (screen x, y, glyph rect) copied where it
  // falls inside `clip`.
  struct Placed {
    int x;
    int y;
    char glyph;
  };
  // Builds the expected buffer by copying every placed glyph's pixels onto the background, keeping
  // only those inside the half-open clip. A whole-buffer match then proves both placement and
  // clipping.
  std::vector<std::uint32_t> expected(const std::vector<Placed>& placed, const Rect& clip) const {
    Surface screen(800, 600, false, kBackground);
    for (const Placed& item : placed) {
      const Rect source = font_.glyphRect(item.glyph);
      for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
          const int sx = item.x + x;
          const int sy = item.y + y;
          if (sx >= clip.left && sx < clip.right && sy >= clip.top && sy < clip.bottom) {
            screen.at(sx, sy) = tinyPixel(source.left + x, source.top + y);
          }
        }
      }
    }
    return screen.pixels;
  }

  Graphics* graphics_ = nullptr;
  Font font_;
};

TEST_F(TextDrawingTest, PlacesGlyphsWithLineFeedsAndClipping) {
  const Rect whole{0, 0, 800, 600};
  struct Case {
    std::string text;
    int x;
    int y;
    Rect clip;
    std::vector<Placed> placed;
  };
  // Lines advance by 3, the glyph height. A zero-width 'z' does not advance. Ä (1 wide) sits at 3,
  // after 'b'. A clip bottom of 23 cuts the whole second line, and 'b' at x 800 falls wholly off
  // screen.
  const std::vector<Case> cases = {
      {"ab", 10, 20, whole, {{10, 20, 'a'}, {12, 20, 'b'}}},
      {"a\nb", 10, 20, whole, {{10, 20, 'a'}, {10, 23, 'b'}}},
      {"azb", 10, 20, whole, {{10, 20, 'a'}, {12, 20, 'b'}}},  // width 0: no advance
      {"a#", 10, 20, whole, {{10, 20, 'a'}, {12, 20, 'a'}}},   // missing: first glyph
      {{'b', latin1(0xC4), 'a'}, 0, 0, whole, {{0, 0, 'b'}, {3, 0, latin1(0xC4)}, {4, 0, 'a'}}},
      {"ab", 10, 20, {11, 21, 13, 600}, {{10, 20, 'a'}, {12, 20, 'b'}}},    // cut on both sides
      {"ab\nba", 10, 20, {0, 0, 800, 23}, {{10, 20, 'a'}, {12, 20, 'b'}}},  // second line cut
      {"ab", -1, -2, whole, {{-1, -2, 'a'}, {1, -2, 'b'}}},                 // off the top left
      {"ab", 798, 599, whole, {{798, 599, 'a'}, {800, 599, 'b'}}},          // off the bottom right
      {"ab", 10, 20, {20, 0, 800, 600}, {}},  // wholly left of the clip
  };
  for (const Case& entry : cases) {
    std::ranges::fill(graphics_->backBuffer().pixels, kBackground);
    // Each case resets the buffer and sets its own clip.
    graphics_->setClip(entry.clip.left, entry.clip.top, entry.clip.right, entry.clip.bottom);
    // Opacity 0 draws the untinted picture.
    graphics_->drawText(entry.text, entry.x, entry.y, Colour{0, 0, 0, 0}, &font_);
    EXPECT_TRUE(graphics_->backBuffer().pixels == expected(entry.placed, entry.clip))
        << '"' << entry.text << "\" at " << entry.x << "," << entry.y;
  }
  EXPECT_EQ(font_.tintCount(), 0u);  // opacity 0 means plain white: the picture itself
}

// 'a' covers 10..11, the spacing of 2 skips 12..13, and 'b' starts at 14 with its first column.
TEST_F(TextDrawingTest, SpacingAdvancesAfterEveryGlyph) {
  Font spaced;
  spaced.load(tinyPicture(), kTinyTable, 2);
  graphics_->drawText("ab", 10, 20, Colour{255, 255, 255, 255}, &spaced);
  EXPECT_EQ(pixel(14, 20), tinyPixel(2, 0));
  EXPECT_EQ(pixel(12, 20), kBackground);
}

TEST_F(TextDrawingTest, ColourTintsAndItsOpacityBlends) {
  graphics_->drawText("a", 10, 20, Colour{255, 0, 0, 255}, &font_);
  // An opaque red tint turns every glyph pixel pure red.
  EXPECT_EQ(pixel(10, 20), 0xFFFF0000u);
  EXPECT_EQ(pixel(11, 22), 0xFFFF0000u);
  EXPECT_EQ(pixel(12, 20), kBackground);

  graphics_->drawText("a", 30, 20, Colour{0, 0, 255, 128}, &font_);
  // Opacity 128 blends the blue tint over the background with `blendPixel`.
  EXPECT_EQ(pixel(30, 20), blendPixel(kBackground, 0xFF0000FFu, 128));
  // One cached tint each for red and for blue.
  EXPECT_EQ(font_.tintCount(), 2u);
}

TEST_F(TextDrawingTest, CentredTextStartsHalfItsWidthLeftOfTheCentre) {
  // "ab" is 2+3 = 5 wide, and 20 − 5/2 = 18 with integer division.
  graphics_->drawTextCentred("ab", 20, 5, Colour{0, 0, 0, 0}, &font_);  // width 5: starts at 18
  EXPECT_EQ(pixel(18, 5), tinyPixel(0, 0));
  EXPECT_EQ(pixel(17, 5), kBackground);
  // The last pixel of 'b' is at 18+4 = 22 on the third row.
  EXPECT_EQ(pixel(22, 7), tinyPixel(4, 2));
  EXPECT_EQ(pixel(23, 5), kBackground);
}

TEST_F(TextDrawingTest, DefaultFontAndWideCharacters) {
  // With no font given and no default set, nothing is drawn.
  graphics_->drawText("a", 10, 20, Colour{0, 0, 0, 0});  // no default font yet
  EXPECT_EQ(pixel(10, 20), kBackground);

  graphics_->setDefaultFont(&font_);
  // UTF-16 text: the second line starts at y 23, and the euro sign, beyond 8 bits, draws glyph 'a'
  // right after 'b' at x 13.
  graphics_->drawText16(u"b\nb\u20AC", 10, 20, Colour{0, 0, 0, 0});
  EXPECT_EQ(pixel(10, 20), tinyPixel(2, 0));
  EXPECT_EQ(pixel(10, 23), tinyPixel(2, 0));
  EXPECT_EQ(pixel(13, 23), tinyPixel(0, 0));  // beyond 8 bits: the first glyph
  // 'b' is 3 wide, so 100 − 3/2 = 99.
  graphics_->drawTextCentred("b", 100, 50, Colour{0, 0, 0, 0});
  EXPECT_EQ(pixel(99, 50), tinyPixel(2, 0));
  // Leaves `Graphics` holding no pointer to the fixture's font.
  graphics_->setDefaultFont(nullptr);
}

TEST_F(TextDrawingTest, FontWithoutPictureDrawsNothing) {
  Font empty;
  empty.load(Picture(), kTinyTable, 0);
  graphics_->drawText("ab", 10, 20, Colour{255, 0, 0, 255}, &empty);
  graphics_->drawTextCentred("ab", 10, 20, Colour{}, &empty);
  // Every one of the 800 × 600 pixels must still be background.
  EXPECT_EQ(std::ranges::count(graphics_->backBuffer().pixels, kBackground), 800 * 600);
}

}  // namespace
}  // namespace greenmoot
