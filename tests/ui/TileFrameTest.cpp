/*
 * Tests TileFrame, which builds a panel from a grid of tile pictures. setSize rounds the size up
 * to whole tiles with at least two per side. Drawing picks, for each cell, the corner, edge or
 * centre frame of the tile picture that fits its place, and blends at the given opacity over the
 * back buffer. test::makeTiles gives each frame a known colour, listed in kTileColours, so each
 * pixel identifies its frame.
 */
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "media/Graphics.h"
#include "media/Picture.h"
#include "ui/TileFrame.h"
#include "ui/UiTestSupport.h"

namespace greenmoot {
namespace {

using test::kTileColours;

class TileFrameTest : public test::UiTest {
 protected:
  // Reads a packed back-buffer pixel so it can be compared with kTileColours entries and opaque
  // black.
  static std::uint32_t pixel(int x, int y) { return Graphics::instance()->backBuffer().at(x, y); }
};

TEST_F(TileFrameTest, SizeIsRoundedUpToWholeTilesAndAtLeastTwo) {
  struct Case {
    int tileWidth, tileHeight, width, height, columns, rows;
  };
  // Sizes round up: 455 / 64 becomes 8 columns and 400 / 64 becomes 7 rows. 65 becomes 2, 129
  // becomes 3, 192 stays 3 and 193 becomes 4. Anything up to two tiles, including 0 and 1, gives
  // the minimum of 2. With 16 x 8 tiles, 100 x 30 gives 7 by 4.
  const Case cases[] = {
      {64, 64, 455, 400, 8, 7}, {64, 64, 1, 1, 2, 2},    {64, 64, 0, 0, 2, 2},
      {64, 64, 64, 64, 2, 2},   {64, 64, 65, 129, 2, 3}, {64, 64, 192, 193, 3, 4},
      {16, 8, 100, 30, 7, 4},   {16, 8, 17, 9, 2, 2},
  };
  for (const Case& entry : cases) {
    const GridImage tiles = test::makeTiles(entry.tileWidth, entry.tileHeight);
    // The size given to the constructor is replaced by the setSize call.
    TileFrame frame(tiles, 1000, 1000);
    frame.setSize(entry.width, entry.height);
    SCOPED_TRACE(testing::Message() << entry.width << "x" << entry.height << " in "
                                    << entry.tileWidth << "x" << entry.tileHeight << " tiles");
    EXPECT_EQ(frame.columns(), entry.columns);
    EXPECT_EQ(frame.rows(), entry.rows);
    EXPECT_EQ(frame.width(), entry.columns * entry.tileWidth);
    EXPECT_EQ(frame.height(), entry.rows * entry.tileHeight);
  }
}

// Corners, edges and centre come from their own frames of the tile picture.
TEST_F(TileFrameTest, DrawsEachPieceWhereItBelongs) {
  struct Case {
    int width, height;
    std::vector<std::vector<int>> pieces;  // frame expected at [row][column]
  };
  // From these rows, frame 8 is the top-left corner, 1 the top edge, 0 the top-right, 3 the left
  // edge, 7 the centre, 2 the right edge, 5 the bottom-left, 4 the bottom edge and 6 the
  // bottom-right. With 4-pixel tiles, 13 x 9 becomes 4 columns by 3 rows, 1 x 1 becomes the
  // minimum 2 x 2, and 5 x 16 becomes 2 by 4.
  const Case cases[] = {
      {13, 9, {{8, 1, 1, 0}, {3, 7, 7, 2}, {5, 4, 4, 6}}},
      {1, 1, {{8, 0}, {5, 6}}},
      {5, 16, {{8, 0}, {3, 2}, {3, 2}, {5, 6}}},
  };
  constexpr int kTile = 4;
  constexpr int kX = 10;
  constexpr int kY = 20;
  const GridImage tiles = test::makeTiles(kTile, kTile);
  for (const Case& entry : cases) {
    // Clearing to opaque black lets any pixel outside the frame be expected as 0xFF000000.
    Graphics::instance()->fillRect(Rect{0, 0, 800, 600}, 0.0f, 0.0f, 0.0f, 1.0f);
    TileFrame frame(tiles, entry.width, entry.height);
    frame.draw(kX, kY, 1.0f);
    const int rows = static_cast<int>(entry.pieces.size());
    const int columns = static_cast<int>(entry.pieces[0].size());
    ASSERT_EQ(frame.rows(), rows);
    ASSERT_EQ(frame.columns(), columns);
    // The scan runs one pixel beyond every side to prove nothing is drawn outside. Division
    // truncates toward zero, so at kX - 1 the column is 0, which is why inside also checks x >= kX
    // and y >= kY.
    for (int y = kY - 1; y <= kY + rows * kTile; ++y) {
      for (int x = kX - 1; x <= kX + columns * kTile; ++x) {
        const int column = (x - kX) / kTile;
        const int row = (y - kY) / kTile;
        const bool inside = x >= kX && y >= kY && column < columns && row < rows;
        const std::uint32_t expected =
            inside ? kTileColours[static_cast<std::size_t>(entry.pieces[row][column])]
                   : 0xFF000000u;
        ASSERT_EQ(pixel(x, y), expected)
            << entry.width << "x" << entry.height << " at " << x << "," << y;
      }
    }
  }
}

TEST_F(TileFrameTest, DrawsWithTheGivenOpacity) {
  const GridImage tiles = test::makeTiles(4, 4);
  TileFrame frame(tiles, 8, 8);
  // Opacity 0 leaves the black pixel unchanged.
  frame.draw(0, 0, 0.0f);
  EXPECT_EQ(pixel(0, 0), 0xFF000000u);
  frame.draw(0, 0, 0.5f);
  // Frame 8 is red 0x99 (153); half of it over black is 77.
  EXPECT_EQ(pixel(0, 0), 0xFF4D0000u);
}

}  // namespace
}  // namespace greenmoot
