#include "media/Picture.h"

#include <algorithm>

namespace greenmoot {

GridImage::GridImage(Picture picture, int columns, int rows)
    : picture_(std::move(picture)),
      columns_(std::max(columns, 1)),
      rows_(std::max(rows, 1)),
      cellWidth_(picture_.width() / columns_),
      cellHeight_(picture_.height() / rows_) {}

Rect GridImage::cellRect(int column, int row) const {
  const int c = std::clamp(column, 0, columns_ - 1);
  const int r = std::clamp(row, 0, rows_ - 1);
  const int left = c * cellWidth_;
  const int top = r * cellHeight_;
  return Rect{left, top, left + cellWidth_, top + cellHeight_};
}

Rect GridImage::frameRect(int frame) const {
  const int f = std::max(frame, 0);
  return cellRect(f % columns_, f / columns_);
}

}  // namespace greenmoot
