#pragma once

#include <string>

#include "media/Rect.h"
#include "media/Surface.h"

namespace greenmoot {

// One picture held in memory. PNG pictures keep their per-pixel opacity; the others
// are opaque. A picture that failed to load has no pixels and draws nothing.
class Picture {
 public:
  Picture() = default;
  explicit Picture(Surface surface) : surface_(std::move(surface)) {}

  int width() const { return surface_.width; }
  int height() const { return surface_.height; }
  bool isPng() const { return surface_.hasAlpha; }
  bool loaded() const { return !surface_.empty(); }
  const Surface& surface() const { return surface_; }

 private:
  Surface surface_;
};

// A picture cut into a grid of equal cells; frame f is cell (f mod columns, f div columns).
class GridImage {
 public:
  GridImage(Picture picture, int columns, int rows);

  const Picture& picture() const { return picture_; }
  int columns() const { return columns_; }
  int rows() const { return rows_; }
  int cellWidth() const { return cellWidth_; }
  int cellHeight() const { return cellHeight_; }
  int frameCount() const { return columns_ * rows_; }
  // Cells beyond the grid are clamped to the last column and row.
  Rect cellRect(int column, int row) const;
  Rect frameRect(int frame) const;

 private:
  Picture picture_;
  int columns_;
  int rows_;
  int cellWidth_;
  int cellHeight_;
};

}  // namespace greenmoot
