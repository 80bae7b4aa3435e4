#pragma once

#include <string>
#include <vector>

#include "media/Rect.h"
#include "media/Surface.h"

namespace greenmoot {

// How a picture came to be: made in memory, loaded, or why it failed to load.
enum class PictureStatus {
  kEmpty,  // no name, or nothing given
  kLoaded,
  kNotFound,    // no file of that name in the picture folder
  kInvalid,     // the file could not be decoded
  kUnreadable,  // the file exists but could not be read
};

// The columns [first, end) of one picture row that are not fully transparent.
struct RowSpan {
  std::int32_t first = 0;
  std::int32_t end = 0;
};

// One picture held in memory. Names ending in "png" (any case) keep their per-pixel
// opacity; all others are opaque. A picture that failed to load is kept, has no pixels
// and draws nothing.
class Picture {
 public:
  Picture() = default;
  // A picture made in memory; an opaque surface gets its opacity bytes set to 0xFF.
  explicit Picture(Surface surface);
  // Loads images/`name` and writes the outcome to the log.
  explicit Picture(const std::string& name);

  int width() const { return surface_.width; }
  int height() const { return surface_.height; }
  bool isPng() const { return isPng_; }
  bool loaded() const { return !surface_.empty(); }
  PictureStatus status() const { return status_; }
  const Surface& surface() const { return surface_; }
  // Where row `y` has visible pixels, so drawing can pass over transparent margins; the
  // whole row for opaque pictures.
  RowSpan rowSpan(int y) const {
    return spans_.empty() ? RowSpan{0, surface_.width} : spans_[static_cast<std::size_t>(y)];
  }

 private:
  void findRowSpans();

  Surface surface_;
  std::vector<RowSpan> spans_;  // by row, for pictures with opacity
  bool isPng_ = false;
  PictureStatus status_ = PictureStatus::kEmpty;
};

// Whether images/`name` can be opened for reading.
bool imageExists(const std::string& name);

// A picture drawn whole: its one frame is the entire picture.
class Image final : public Picture {
 public:
  using Picture::Picture;
  Rect frameRect() const { return Rect{0, 0, width(), height()}; }
};

// A picture cut into frames side by side. A frame's rectangle ends one column before the
// next frame starts, so the last column of every frame is never drawn.
class StripImage final {
 public:
  StripImage(Picture picture, int frameCount);
  StripImage(const std::string& name, int frameCount);

  const Picture& picture() const { return picture_; }
  int frameCount() const { return frameCount_; }
  int frameWidth() const { return frameWidth_; }
  Rect frameRect(int frame) const;

 private:
  Picture picture_;
  int frameCount_;
  int frameWidth_;
};

// A picture cut into a grid of equal cells; frame f is cell (f mod columns, f div columns).
class GridImage final {
 public:
  GridImage(Picture picture, int columns, int rows);
  GridImage(const std::string& name, int columns, int rows);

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

// One grid of equal cells spread over several files laid side by side and one under
// another, named base + file column + file row + suffix ("male_bodies10.png").
class TiledGridImage final {
 public:
  // Where a cell lies: the file that holds it and its rectangle in that file.
  struct Cell {
    const Picture* picture;
    Rect rect;
  };

  TiledGridImage(const std::string& baseName, const std::string& suffix, int filesAcross,
                 int filesDown, int columns, int rows);
  // `pictures` row by row, filesAcross in each row.
  TiledGridImage(std::vector<Picture> pictures, int filesAcross, int filesDown, int columns,
                 int rows);

  int columns() const { return columns_; }
  int rows() const { return rows_; }
  int cellWidth() const { return cellWidth_; }
  int cellHeight() const { return cellHeight_; }
  int frameCount() const { return columns_ * rows_; }
  const Picture& file(int fileColumn, int fileRow) const;
  // Cells beyond the grid are clamped to the last column and row.
  Cell cell(int column, int row) const;
  Cell frame(int frame) const;

 private:
  void measure();

  std::vector<Picture> pictures_;
  int filesAcross_;
  int filesDown_;
  int columns_;
  int rows_;
  int cellWidth_ = 0;
  int cellHeight_ = 0;
  int columnsPerFile_ = 1;
  int rowsPerFile_ = 1;
};

}  // namespace greenmoot
