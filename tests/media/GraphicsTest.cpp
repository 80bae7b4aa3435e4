/*
 * Tests Graphics by drawing into its 800 x 600 back buffer and reading pixels back. The buffer
 * covers blits, clipping, alpha and opacity blending, scaled and sub-image drawing, filled
 * rectangles, lines, the custom cursor drawn by endFrame, PNG saving and the region hit test. Each
 * test gets a fresh Graphics from Graphics::create in SetUp, released in TearDown. The fixture
 * keeps a raw pointer to the fake host after moving its owner into create, so tests can set the
 * pointer and inspect frame and system-cursor state. Most checks paint a known background first,
 * so any changed pixel is known to come from the call under test.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "media/Graphics.h"
#include "media/Picture.h"
#include "media/Surface.h"
#include "support/FakeWindowHost.h"
#include "support/ScratchFolder.h"

namespace greenmoot {
namespace {

// Background with red 0, green 255 and blue 0x40, so a source with red 255 and green 0 drawn over
// it shows the blend weight as red and its complement as green.
constexpr std::uint32_t kClearColour = 0xFF00FF40u;

// Builds a one-colour picture; hasAlpha decides whether the pixel's alpha byte takes part in
// blending, as the blend cases below rely on.
Picture solid(int width, int height, std::uint32_t pixel, bool hasAlpha) {
  return Picture(Surface(width, height, hasAlpha, pixel));
}

class GraphicsTest : public ::testing::Test {
 protected:
  // The raw pointer must be taken before the move, since the unique_ptr is empty afterwards.
  void SetUp() override {
    auto host = std::make_unique<test::FakeWindowHost>();
    host_ = host.get();
    graphics_ = &Graphics::create(std::move(host), 800, 600, true);
  }
  // Releasing here lets the next test's create build a new instance with untouched clip, cursor
  // and host state.
  void TearDown() override { Graphics::release(); }

  void paintBackground() { std::ranges::fill(graphics_->backBuffer().pixels, kClearColour); }
  std::uint32_t pixel(int x, int y) const { return graphics_->backBuffer().at(x, y); }
  // Counts over the whole buffer, so a correct count also proves nothing was drawn outside the
  // checked area.
  long countPixels(std::uint32_t value) const {
    return std::ranges::count(graphics_->backBuffer().pixels, value);
  }

  test::FakeWindowHost* host_ = nullptr;
  Graphics* graphics_ = nullptr;
};

// --- Blitting and clipping --------------------------------------------------------------

struct BlitCase {
  Rect clip;  // right and bottom exclusive
  int x;
  int y;
};

// Runs the blit check once per BlitCase, each using the fixture's fresh 800 x 600 buffer.
class BlitClipTest : public GraphicsTest, public ::testing::WithParamInterface<BlitCase> {};

// A 4 x 4 picture lands on exactly the pixels it shares with the clip rectangle and the
// buffer; nothing else changes.
TEST_P(BlitClipTest, DrawsExactlyTheClippedPart) {
  const BlitCase& entry = GetParam();
  constexpr int kSize = 4;
  constexpr std::uint32_t kInk = 0xFFFF0000u;
  // setClip takes left, top, right, bottom, matching Rect's field order.
  graphics_->setClip(entry.clip.left, entry.clip.top, entry.clip.right, entry.clip.bottom);
  graphics_->drawImage(solid(kSize, kSize, kInk, false), entry.x, entry.y);

  // The expected area is the overlap of picture, clip and buffer on each axis; for kClip at x 8, y
  // 12: width min(12, 20, 800) - max(8, 10, 0) = 2, height min(16, 20, 600) - max(12, 10, 0) = 4,
  // so 8 pixels.
  const int expectedCount = [&] {
    const int w = std::min({entry.x + kSize, entry.clip.right, 800}) -
                  std::max({entry.x, entry.clip.left, 0});
    const int h = std::min({entry.y + kSize, entry.clip.bottom, 600}) -
                  std::max({entry.y, entry.clip.top, 0});
    // Clamping keeps a wholly outside case at zero; at 2, 2 both extents are 6 - 10 = -4, whose
    // product would wrongly be 16.
    return std::max(w, 0) * std::max(h, 0);
  }();
  EXPECT_EQ(countPixels(kInk), expectedCount);
  // Walks only the picture's pixels that lie on the buffer, asserting each is inked exactly when
  // it is inside the clip.
  for (int y = std::max(entry.y, 0); y < std::min(entry.y + kSize, 600); ++y) {
    for (int x = std::max(entry.x, 0); x < std::min(entry.x + kSize, 800); ++x) {
      const bool inClip = x >= entry.clip.left && x < entry.clip.right && y >= entry.clip.top &&
                          y < entry.clip.bottom;
      EXPECT_EQ(pixel(x, y) == kInk, inClip) << "pixel " << x << "," << y;
    }
  }
}

constexpr Rect kClip{10, 10, 20, 20};
// A clip larger than the buffer, so in those cases only the buffer edges cut the picture; at 798,
// 597 that leaves 2 x 3 = 6 pixels.
constexpr Rect kWide{-50, -50, 900, 700};

INSTANTIATE_TEST_SUITE_P(Positions, BlitClipTest,
                         ::testing::Values(BlitCase{kClip, 12, 12},  // wholly inside
                                           BlitCase{kClip, 8, 12},   // across the left edge
                                           BlitCase{kClip, 18, 12},  // across the right edge
                                           BlitCase{kClip, 12, 8},   // across the top edge
                                           BlitCase{kClip, 12, 18},  // across the bottom edge
                                           BlitCase{kClip, 8, 17},   // across a corner
                                           BlitCase{kClip, 19, 19},  // one pixel in
                                           BlitCase{kClip, 20, 12},  // starts on the right edge
                                           BlitCase{kClip, 12, 20},  // starts on the bottom edge
                                           BlitCase{kClip, 6, 12},   // ends on the left edge
                                           BlitCase{kClip, 12, 6},   // ends on the top edge
                                           BlitCase{kClip, 2, 2},    // well outside
                                           BlitCase{kWide, -2, -3},  // off the buffer's top-left
                                           BlitCase{kWide, 798, 597}
                                           // off the buffer's bottom-right
                                           ));

TEST_F(GraphicsTest, PicturesBlendByTheirAlphaAndTheOpacity) {
  // Red 255 over 0 and green 0 over 255 read back the opacity used, exactly.
  struct Case {
    bool hasAlpha;
    std::uint8_t pictureAlpha;
    float opacity;
    std::uint32_t used;
  };
  const Case cases[] = {
      {false, 0x00, 1.0f, 255},  // not a PNG: its alpha byte means nothing
      {false, 0x80, 0.5f, 128},  // 127.5 rounds up
      {false, 0xFF, 0.25f, 64}, {false, 0xFF, 0.3f, 77}, {false, 0xFF, 0.0f, 0},
      {true, 0xFF, 1.0f, 255},  {true, 0x80, 1.0f, 128}, {true, 0x01, 1.0f, 1},
      {true, 0x00, 1.0f, 0},
  };
  for (const Case& entry : cases) {
    paintBackground();
    // Source has red 255, green 0 and blue 0x40, the same blue as the background, so blue stays
    // 0x40 whatever the weight.
    const std::uint32_t source = (std::uint32_t{entry.pictureAlpha} << 24) | 0xFF0040u;
    graphics_->drawImage(solid(2, 2, source, entry.hasAlpha), 5, 5, entry.opacity);
    // The weight is used / 255; for opacity 0.3, 0.3 x 255 = 76.5 rounds to 77, giving red 77 and
    // green 178.
    const std::uint32_t expected = 0xFF000040u | (entry.used << 16) | ((255 - entry.used) << 8);
    EXPECT_EQ(pixel(5, 5), expected) << "alpha picture " << entry.hasAlpha << " alpha "
                                     << int{entry.pictureAlpha} << " opacity " << entry.opacity;
    // The 2 x 2 picture at 5, 5 covers only 5..6, so 7, 7 must still show the background.
    EXPECT_EQ(pixel(7, 7), kClearColour);
  }
}

// A picture whose every pixel is different: red = column, green = row.
Picture numbered(int width, int height) {
  Surface surface(width, height, false);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Red carries the column and green the row, so sizes must stay below 256; blue 1 differs
      // from the background's 0x40, so every drawn pixel is told apart from it.
      surface.at(x, y) = 0xFF000000u | (static_cast<std::uint32_t>(x) << 16) |
                         (static_cast<std::uint32_t>(y) << 8) | 0x01u;
    }
  }
  return Picture(std::move(surface));
}

TEST_F(GraphicsTest, StripFramesGridCellsAndRegionsTakeTheirRectangles) {
  const Picture sheet = numbered(12, 6);
  paintBackground();
  // Frame 1 of 3 starts at source column 4 of the 12-wide sheet; the checks below expect 3 columns
  // by 6 rows drawn.
  graphics_->drawStripFrame(StripImage(sheet, 3), 100, 100, 1);  // x 4..6, one short
  EXPECT_EQ(pixel(100, 100), 0xFF040001u);
  EXPECT_EQ(pixel(102, 105), 0xFF060501u);
  EXPECT_EQ(pixel(103, 100), kClearColour);
  EXPECT_EQ(countPixels(kClearColour), 800 * 600 - 3 * 6);

  paintBackground();
  // 12 / 4 columns and 6 / 2 rows give 3 x 3 cells, so row 1, column 2 starts at source 6, 3.
  const GridImage grid(sheet, 4, 2);              // cells of 3 x 3
  graphics_->drawGridCell(grid, 100, 100, 1, 2);  // row 1, column 2
  EXPECT_EQ(pixel(100, 100), 0xFF060301u);
  EXPECT_EQ(countPixels(kClearColour), 800 * 600 - 9);
  paintBackground();
  // Grid frames count row by row: frame 6 = row 1 x 4 columns + column 2.
  graphics_->drawGridFrame(grid, 100, 100, 6);  // the same cell
  EXPECT_EQ(pixel(100, 100), 0xFF060301u);

  // A region that reaches past the picture draws its part on the picture, in place.
  paintBackground();
  // The region starts 2 columns left of the picture and runs 3 rows below it, so only columns 0..2
  // and rows 4..5 exist; source column 0 lands 2 pixels right of x, where the region's column 0
  // would be.
  graphics_->drawRegion(sheet, 100, 100, Rect{-2, 4, 3, 9});
  EXPECT_EQ(pixel(102, 100), 0xFF000401u);
  EXPECT_EQ(pixel(101, 100), kClearColour);
  EXPECT_EQ(countPixels(kClearColour), 800 * 600 - 3 * 2);

  // Pictures that failed to load draw nothing.
  paintBackground();
  // A default-constructed Picture is treated as failed to load; neither plain nor scaled drawing
  // may touch the buffer.
  graphics_->drawImage(Picture(), 5, 5);
  graphics_->drawScaled(Picture(), 5, 5, 200);
  EXPECT_EQ(countPixels(kClearColour), 800 * 600);
}

// Where a scaled picture lands and which source pixel each display pixel shows.
struct ScaleCase {
  const char* what;
  int width, height;  // of the picture
  int x, y;
  int scalePercent;
  Rect clip;
  Rect expected;                   // the drawn display pixels (right, bottom exclusive)
  std::vector<int> sourceColumns;  // source column for each drawn column
  std::vector<int> sourceRows;
};

// gtest finds this overload to print a ScaleCase by its label in failure messages and test names.
void PrintTo(const ScaleCase& entry, std::ostream* out) { *out << entry.what; }

class ScaledBlitTest : public GraphicsTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(ScaledBlitTest, MapsEveryPixelAsExpected) {
  const ScaleCase& entry = GetParam();
  paintBackground();
  graphics_->setClip(entry.clip.left, entry.clip.top, entry.clip.right, entry.clip.bottom);
  // numbered gives each source pixel a unique colour, so every display pixel reveals which source
  // column and row it was taken from.
  graphics_->drawScaled(numbered(entry.width, entry.height), entry.x, entry.y, entry.scalePercent);
  const Rect& e = entry.expected;
  // Guards the table: a length mismatch would otherwise index the vectors out of range in the
  // loops below.
  ASSERT_EQ(static_cast<int>(entry.sourceColumns.size()), e.width());
  ASSERT_EQ(static_cast<int>(entry.sourceRows.size()), e.height());
  EXPECT_EQ(countPixels(kClearColour), 800 * 600 - e.width() * e.height()) << entry.what;
  for (int y = e.top; y < e.bottom; ++y) {
    for (int x = e.left; x < e.right; ++x) {
      // Column and row lists are indexed relative to the expected rectangle's top-left corner.
      const auto column = static_cast<std::uint32_t>(entry.sourceColumns[x - e.left]);
      const auto row = static_cast<std::uint32_t>(entry.sourceRows[y - e.top]);
      EXPECT_EQ(pixel(x, y), 0xFF000001u | (column << 16) | (row << 8))
          << entry.what << " at " << x << "," << y;
    }
  }
}

// A clip equal to the display, so only the display's edges cut a scaled picture unless a case sets
// its own clip.
constexpr Rect kScreen{0, 0, 800, 600};

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, ScaledBlitTest, ::testing::Values(
    // Twice the size about the centre: x from 10 - 2.25 + 0.5, y from 10 - 2.25 + 0.05.
    ScaleCase{"200%", 4, 4, 10, 10, 200, kScreen, Rect{8, 7, 16, 15},
              {0, 0, 1, 1, 2, 2, 3, 3}, {0, 0, 1, 1, 2, 2, 3, 3}},
    ScaleCase{"150%", 3, 3, 10, 10, 150, kScreen, Rect{9, 9, 14, 14},
              {0, 0, 1, 1, 2}, {0, 0, 1, 1, 2}},
    ScaleCase{"50%", 4, 4, 10, 10, 50, kScreen, Rect{11, 10, 13, 12}, {0, 2}, {0, 2}},
    // Cut at the display's left edge: the source loses round(1 / 1.5) = 1 column.
    ScaleCase{"left edge", 3, 3, -1, 10, 150, kScreen, Rect{0, 9, 4, 14},
              {1, 1, 2, 2}, {0, 0, 1, 1, 2}},
    // x -3 is cut by 3 pixels, the source by round(3 / 2) = 2 columns.
    ScaleCase{"left edge 200%", 4, 2, -2, 10, 200, kScreen, Rect{0, 8, 5, 12},
              {2, 2, 2, 3, 3}, {0, 0, 1, 1}},
    ScaleCase{"bottom right", 3, 3, 797, 597, 150, kScreen, Rect{796, 596, 800, 600},
              {0, 0, 1, 1}, {0, 0, 1, 1}},
    // The clip rectangle only hides pixels; it does not move the mapping.
    ScaleCase{"clipped", 3, 3, 10, 10, 150, Rect{10, 0, 800, 12}, Rect{10, 9, 14, 12},
              {0, 1, 1, 2}, {0, 0, 1}},
    ScaleCase{"100% is plain", 3, 2, -1, 10, 100, kScreen, Rect{0, 10, 2, 12},
              {1, 2}, {0, 1}}));
// clang-format on

TEST_F(GraphicsTest, ScaledDrawingBlendsWithTheRoundedOpacity) {
  paintBackground();
  // Opacity 0.5 gives 127.5, rounded to 128: red 0x80 and green 0x7F, the same rounding as
  // unscaled drawing.
  graphics_->drawScaled(solid(2, 2, 0xFFFF0040u, false), 10, 10, 200, 0.5f);
  EXPECT_EQ(pixel(10, 10), 0xFF807F40u);
  paintBackground();
  // Two 2 x 2 cells with alpha 0x80; frame 1 at 200% covers 4 x 4 = 16 pixels, each weighted by
  // the picture's own alpha at full opacity.
  const GridImage grid(solid(4, 2, 0x80FF0040u, true), 2, 1);
  graphics_->drawGridFrameScaled(grid, 10, 10, 1, 200, 1.0f);
  EXPECT_EQ(pixel(10, 10), 0xFF807F40u);  // the PNG's own opacity
  EXPECT_EQ(countPixels(0xFF807F40u), 16);
  paintBackground();
  // Opacity 0 leaves the buffer untouched, as do scales of 0 and below; the count at the end
  // covers all three calls without a repaint.
  graphics_->drawRegionScaled(solid(4, 4, 0xFFFF0040u, false), 10, 10, Rect{0, 0, 2, 2}, 300, 0.0f);
  EXPECT_EQ(countPixels(kClearColour), 800 * 600);
  graphics_->drawScaled(solid(4, 4, 0xFFFF0040u, false), 10, 10, 0);
  graphics_->drawScaled(solid(4, 4, 0xFFFF0040u, false), 10, 10, -100);
  EXPECT_EQ(countPixels(kClearColour), 800 * 600);
}

// --- Filled rectangles and lines ----------------------------------------------------------

TEST_F(GraphicsTest, FillRectScalesTruncatesAndBlends) {
  struct Case {
    float r, g, b, a;
    std::uint32_t expected;  // over kClearColour
  };
  // Channels are scaled by 255 and truncated: 0.999 gives 254, 0.004 gives 1 and 0.5 gives 127.
  // Alpha truncates too, so 0.25 gives opacity 63, red 63 and green 192.
  const Case cases[] = {
      {1.0f, 0.5f, 0.25f, 1.0f, 0xFFFF7F3Fu},  {0.999f, 0.004f, 0.0f, 1.0f, 0xFFFE0100u},
      {1.0f, 0.0f, 0.25f, 0.5f, 0xFF7F8040u},  // opacity 127: red 127, green 128
      {1.0f, 0.0f, 0.25f, 0.25f, 0xFF3FC040u}, {1.0f, 0.0f, 0.25f, 0.0f, kClearColour},
  };
  for (const Case& entry : cases) {
    paintBackground();
    // The rectangle excludes its right and bottom edges, so it covers only 3..4 on each axis.
    graphics_->fillRect(Rect{3, 3, 5, 5}, entry.r, entry.g, entry.b, entry.a);
    EXPECT_EQ(pixel(3, 3), entry.expected)
        << entry.r << " " << entry.g << " " << entry.b << " " << entry.a;
    EXPECT_EQ(pixel(4, 4), entry.expected);
    EXPECT_EQ(pixel(5, 4), kClearColour);  // right and bottom edges are not filled
    EXPECT_EQ(pixel(4, 5), kClearColour);
  }
}

TEST_F(GraphicsTest, FillRectIsClipped) {
  paintBackground();
  // The clip meets the rectangle at x 10..14 and y 5..11, so 5 x 7 pixels are filled.
  graphics_->setClip(10, 0, 20, 12);
  graphics_->fillRect(Rect{5, 5, 15, 15}, 1.0f, 1.0f, 1.0f, 1.0f);
  EXPECT_EQ(countPixels(0xFFFFFFFFu), 5 * 7);
  EXPECT_EQ(pixel(10, 5), 0xFFFFFFFFu);
  EXPECT_EQ(pixel(14, 11), 0xFFFFFFFFu);

  graphics_->resetClip();
  // After resetClip a rectangle larger than the display fills every pixel, including the white
  // ones, and nothing past the edges.
  graphics_->fillRect(Rect{-10, -10, 810, 610}, 0.0f, 0.0f, 0.0f, 1.0f);
  EXPECT_EQ(countPixels(0xFF000000u), 800 * 600);
}

TEST_F(GraphicsTest, LinesSetSinglePixelsIgnoringOpacity) {
  using Points = std::set<std::pair<int, int>>;
  struct Case {
    int x1, y1, x2, y2;
    Rect clip;
    Points expected;
  };
  const Rect all{0, 0, 800, 600};
  const Case cases[] = {
      {2, 3, 6, 3, all, {{2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}}},
      {6, 3, 2, 3, all, {{2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}}},
      {4, 1, 4, 4, all, {{4, 1}, {4, 2}, {4, 3}, {4, 4}}},
      {5, 5, 2, 2, all, {{2, 2}, {3, 3}, {4, 4}, {5, 5}}},
      {3, 7, 3, 7, all, {{3, 7}}},
      {2, 3, 6, 3, Rect{0, 0, 4, 10}, {{2, 3}, {3, 3}}},
  };
  // Alpha 0 would hide the line if it were blended; the check for 0xFF123456 shows lines write the
  // colour opaque.
  const Colour seeThrough{0x12, 0x34, 0x56, 0};
  for (const Case& entry : cases) {
    paintBackground();
    graphics_->setClip(entry.clip.left, entry.clip.top, entry.clip.right, entry.clip.bottom);
    graphics_->drawLine(entry.x1, entry.y1, entry.x2, entry.y2, seeThrough);
    Points drawn;
    // Every case stays inside the 10 x 10 corner, and the whole-buffer count below confirms
    // nothing was set elsewhere.
    for (int y = 0; y < 10; ++y) {
      for (int x = 0; x < 10; ++x) {
        if (pixel(x, y) == 0xFF123456u) {
          drawn.insert({x, y});
        }
      }
    }
    EXPECT_EQ(drawn, entry.expected)
        << entry.x1 << "," << entry.y1 << " to " << entry.x2 << "," << entry.y2;
    EXPECT_EQ(countPixels(0xFF123456u), static_cast<long>(entry.expected.size()));
  }
  // Past the buffer's edges: only the part on it is set, and nothing breaks.
  paintBackground();
  graphics_->resetClip();
  // The first line lies wholly above the buffer and sets nothing; the second keeps only x 795..799
  // at y 598, giving 5.
  graphics_->drawLine(-20, -5, -2, -5, seeThrough);
  graphics_->drawLine(795, 598, 805, 598, seeThrough);
  EXPECT_EQ(countPixels(0xFF123456u), 5);
}

TEST_F(GraphicsTest, ReadPixelIsAlwaysOpaque) {
  // The stored alpha is 0, yet readPixel must report 255.
  graphics_->backBuffer().at(7, 8) = 0x00123456u;
  EXPECT_EQ(graphics_->readPixel(7, 8), (Colour{0x12, 0x34, 0x56, 255}));
}

// --- Cursor -----------------------------------------------------------------------------

class CursorTest : public GraphicsTest {
 protected:
  static constexpr std::uint32_t kCursorInk = 0xFFFFFFFFu;
  // An opaque 2 x 2 white cursor; the tests fill the buffer with black first, so white pixels can
  // only come from the cursor.
  Picture cursor_ = solid(2, 2, kCursorInk, true);
};

TEST_F(CursorTest, DrawnAtThePointerLessTheHotSpotWhileInside) {
  struct Case {
    std::optional<PixelPoint> pointer;
    bool inside;
  };
  const Case cases[] = {
      {PixelPoint{100, 50}, true},  {PixelPoint{0, 0}, true},     {PixelPoint{799, 599}, true},
      {PixelPoint{800, 10}, false}, {PixelPoint{10, 600}, false}, {PixelPoint{-1, 10}, false},
      {std::nullopt, false},
  };
  // With hot spot 1, 1 the cursor covers pointer - 1 through pointer on each axis.
  graphics_->setCursor(&cursor_, 1, 1);
  for (const Case& entry : cases) {
    std::ranges::fill(graphics_->backBuffer().pixels, 0xFF000000u);
    host_->pointer = entry.pointer;
    const int frames = host_->frames;
    // Each endFrame must present exactly one frame to the host and decide both cursors from the
    // host's current pointer.
    graphics_->endFrame();
    EXPECT_EQ(host_->frames, frames + 1);
    EXPECT_EQ(host_->systemCursorVisible, !entry.inside);
    EXPECT_EQ(graphics_->isCursorHidden(), !entry.inside);
    if (entry.inside) {
      const int x = entry.pointer->x;
      const int y = entry.pointer->y;
      EXPECT_EQ(pixel(x, y), kCursorInk) << x << "," << y;
      // At 0 on either axis the cursor's upper-left pixel lies off the buffer, so it is not
      // checked.
      if (x > 0 && y > 0) {
        EXPECT_EQ(pixel(x - 1, y - 1), kCursorInk) << x << "," << y;
      }
      EXPECT_GT(countPixels(kCursorInk), 0);
    } else {
      EXPECT_EQ(countPixels(kCursorInk), 0);
    }
  }
}

TEST_F(CursorTest, ComesBackWhenThePointerReturns) {
  // Hot spot 0, 0 puts the cursor's top-left pixel on the pointer itself.
  graphics_->setCursor(&cursor_, 0, 0);
  // Going out of the window and back checks that hiding is undone, not latched.
  for (const auto& [pointer, drawn] :
       {std::pair{PixelPoint{10, 10}, true}, std::pair{PixelPoint{900, 10}, false},
        std::pair{PixelPoint{10, 10}, true}}) {
    std::ranges::fill(graphics_->backBuffer().pixels, 0xFF000000u);
    host_->pointer = pointer;
    graphics_->endFrame();
    EXPECT_EQ(pixel(10, 10) == kCursorInk, drawn) << pointer.x;
    EXPECT_EQ(host_->systemCursorVisible, !drawn) << pointer.x;
  }
}

TEST_F(CursorTest, DisabledCustomCursorLeavesTheSystemOne) {
  graphics_->setCursor(&cursor_, 0, 0);
  graphics_->enableCustomCursor(false);
  host_->pointer = PixelPoint{10, 10};
  graphics_->endFrame();
  EXPECT_TRUE(host_->systemCursorVisible);
  EXPECT_EQ(countPixels(kCursorInk), 0);

  graphics_->enableCustomCursor(true);
  // Re-enabling takes effect on the next endFrame without moving the pointer.
  graphics_->endFrame();
  EXPECT_FALSE(host_->systemCursorVisible);
  EXPECT_EQ(pixel(10, 10), kCursorInk);
}

// --- Saving -----------------------------------------------------------------------------

TEST_F(GraphicsTest, SavesTheFrameAsPngWithTheExtensionAdded) {
  const test::ScratchFolder dir;
  graphics_->fillRect(Rect{0, 0, 10, 10}, 1.0f, 0.0f, 0.0f, 1.0f);

  // The name has no extension; the save must add .png and not also write the bare name.
  ASSERT_TRUE(graphics_->saveFrameAsPng(dir / "frame"));
  EXPECT_FALSE(std::filesystem::exists(dir / "frame"));
  std::ifstream file(dir / "frame.png", std::ios::binary);
  ASSERT_TRUE(file);
  std::array<char, 8> signature{};
  file.read(signature.data(), signature.size());
  // The first 8 bytes must be the standard PNG signature.
  EXPECT_EQ(signature, (std::array<char, 8>{'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'}));
}

}  // namespace
}  // namespace greenmoot

namespace greenmoot {
namespace {

// The hit test must agree with the drawing pixel for pixel: a probe is "covered" exactly
// where drawing the region changes the display, at every scale, near the edges and clipped.
TEST_F(GraphicsTest, RegionHitTestMatchesWhatIsDrawn) {
  // A transparent sheet with a disc of radius under 10 around 20, 15 and a block at x above 30, y
  // below 6; the region's edges cut the block, so clipping by the region is tested too.
  Surface sheet(40, 30, true, 0);
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 40; ++x) {
      const bool ink = (x - 20) * (x - 20) + (y - 15) * (y - 15) < 100 || (x > 30 && y < 6);
      sheet.at(x, y) = ink ? 0xFF20A040u : 0x00000000u;
    }
  }
  const Picture picture(std::move(sheet));
  const Rect region{4, 2, 36, 28};
  struct Case {
    int x;
    int y;
    float scale;
  };
  // Mixes fractional scales, positions past the top-left corner and a case near the bottom-right
  // where the drawing runs off the display.
  const Case cases[] = {{100, 100, 1.0f}, {100, 100, 0.8f}, {100, 100, 0.37f}, {-6, -4, 1.0f},
                        {-6, -4, 0.6f},   {790, 590, 1.3f}, {200, 50, 2.0f}};
  for (const Case& test : cases) {
    paintBackground();
    // A full-display clip, so only the display's edges limit what is drawn.
    graphics_->setClip(0, 0, 800, 600);
    graphics_->drawRegionScaledBy(picture, test.x, test.y, region, test.scale);
    // Probes a 100 x 80 window around the position, reaching past the drawing on every side at
    // these scales.
    for (int py = test.y - 20; py < test.y + 60; ++py) {
      for (int px = test.x - 20; px < test.x + 80; ++px) {
        // Probes off the display count as not drawn, so regionCovers must report false there.
        const bool onDisplay = px >= 0 && py >= 0 && px < 800 && py < 600;
        const bool drawn = onDisplay && pixel(px, py) != kClearColour;
        // ASSERT stops at the first disagreement instead of reporting thousands of probes.
        ASSERT_EQ(graphics_->regionCovers(picture, test.x, test.y, region, test.scale, px, py),
                  drawn)
            << "scale " << test.scale << " at " << px << "," << py;
      }
    }
  }
}

}  // namespace
}  // namespace greenmoot
