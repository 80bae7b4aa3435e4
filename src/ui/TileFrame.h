#pragma once

#include "ui/FrameDrawer.h"

namespace greenmoot {

class GridImage;

// A box built from a nine-piece tile picture (corners, edges, centre), rounded up to
// whole tiles and at least two tiles in each direction.
class TileFrame final : public FrameDrawer {
 public:
  // Frames of the tile picture.
  enum Piece {
    kTopRight = 0,
    kTop = 1,
    kRight = 2,
    kLeft = 3,
    kBottom = 4,
    kBottomLeft = 5,
    kBottomRight = 6,
    kCentre = 7,
    kTopLeft = 8,
  };

  TileFrame(const GridImage& tiles, int width, int height);

  void setSize(int width, int height) override;
  int width() const override { return columns_ * tileWidth_; }
  int height() const override { return rows_ * tileHeight_; }
  void draw(int x, int y, float alpha) override;

  int columns() const { return columns_; }
  int rows() const { return rows_; }

 private:
  int pieceAt(int column, int row) const;

  const GridImage& tiles_;  // not owned
  int tileWidth_;
  int tileHeight_;
  int columns_ = 2;
  int rows_ = 2;
};

}  // namespace greenmoot
