/*
 * Draws a box from a nine-piece tile picture. setSize converts a pixel size into whole tile
 * counts, and draw places one tile per grid cell, choosing the corner, edge or centre piece from
 * the cell's position.
 */
#include "ui/TileFrame.h"

#include "media/Graphics.h"
#include "media/Picture.h"

namespace greenmoot {
namespace {

// Ceiling division: length 50 with 16-pixel tiles gives 4. Zero or one tile, or a non-positive
// tile size, gives 2, so there are always two corners per side.
int tilesFor(int length, int tile) {
  const int count = tile > 0 ? (length + tile - 1) / tile : 2;
  return count <= 1 ? 2 : count;
}

}  // namespace

// Every piece is placed on a grid the size of frame 0.
TileFrame::TileFrame(const GridImage& tiles, int width, int height)
    : tiles_(tiles),
      tileWidth_(tiles.frameRect(0).width()),
      tileHeight_(tiles.frameRect(0).height()) {
  setSize(width, height);
}

void TileFrame::setSize(int width, int height) {
  columns_ = tilesFor(width, tileWidth_);
  rows_ = tilesFor(height, tileHeight_);
}

int TileFrame::pieceAt(int column, int row) const {
  // With at least two columns, first and last never coincide.
  const bool first = column == 0;
  const bool last = column == columns_ - 1;
  if (row == 0) {
    return first ? kTopLeft : last ? kTopRight : kTop;
  }
  if (row == rows_ - 1) {
    return first ? kBottomLeft : last ? kBottomRight : kBottom;
  }
  return first ? kLeft : last ? kRight : kCentre;
}

void TileFrame::draw(int x, int y, float alpha) {
  Graphics& graphics = *Graphics::instance();
  for (int row = 0; row < rows_; ++row) {
    for (int column = 0; column < columns_; ++column) {
      graphics.drawGridFrame(tiles_, x + column * tileWidth_, y + row * tileHeight_,
                             pieceAt(column, row), alpha);
    }
  }
}

}  // namespace greenmoot
