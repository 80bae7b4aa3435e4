/*
 * Loads pictures from the image folder through loadImageFile, logs every outcome, and precomputes
 * per-row spans of visible pixels for pictures that keep opacity. Pixels are 32-bit with opacity
 * in the top byte; pictures without opacity get that byte forced to 0xFF. StripImage, GridImage
 * and TiledGridImage only divide already built pictures into frame rectangles, clamping counts to
 * at least 1 and indexes into the grid. TiledGridImage loads its files row by row and measures the
 * grid once all are in place.
 */
#include "media/Picture.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <utility>

#include "media/Logger.h"
#include "platform/ImageFile.h"
#include "platform/Paths.h"

namespace greenmoot {
namespace {

// The comparison is case-insensitive through tolower on the name's characters against the
// lower-case suffix. "image.PNG" matches, and so does "xpng" with no dot.
bool endsWithPng(const std::string& name) {
  if (name.size() < 3) {
    return false;
  }
  const std::string tail = name.substr(name.size() - 3);
  return std::ranges::equal(tail, std::string("png"), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == b;
  });
}

void makeOpaque(Surface& surface) {
  for (std::uint32_t& pixel : surface.pixels) {
    // Only the opacity byte is set; the colour bytes stay as they were.
    pixel |= 0xFF000000u;
  }
}

PictureStatus statusOf(ImageFileStatus status) {
  switch (status) {
    case ImageFileStatus::kLoaded: return PictureStatus::kLoaded;
    case ImageFileStatus::kNotFound: return PictureStatus::kNotFound;
    case ImageFileStatus::kInvalid: return PictureStatus::kInvalid;
    // Unreadable falls out of the switch, so it, and any value outside the listed ones, maps to
    // kUnreadable.
    case ImageFileStatus::kUnreadable: break;
  }
  return PictureStatus::kUnreadable;
}

}  // namespace

Picture::Picture(Surface surface)
    : surface_(std::move(surface)),
      isPng_(surface_.hasAlpha),
      status_(surface_.empty() ? PictureStatus::kEmpty : PictureStatus::kLoaded) {
  if (!surface_.hasAlpha) {
    makeOpaque(surface_);
  }
  findRowSpans();
}

void Picture::findRowSpans() {
  spans_.clear();
  // Opaque or empty pictures keep no spans, and rowSpan then reports the whole row.
  if (!surface_.hasAlpha || surface_.empty()) {
    return;
  }
  spans_.resize(static_cast<std::size_t>(surface_.height));
  for (int y = 0; y < surface_.height; ++y) {
    const std::uint32_t* row = &surface_.at(0, y);
    int first = 0;
    // A fully transparent row ends with first == width, so the second scan stops at once and the
    // span {width, width} is empty.
    while (first < surface_.width && (row[first] >> 24) == 0) {
      ++first;
    }
    int end = surface_.width;
    // Example: width 10 with visible columns 2 to 6 gives first 2 and end 7.
    while (end > first && (row[end - 1] >> 24) == 0) {
      --end;
    }
    spans_[static_cast<std::size_t>(y)] = RowSpan{first, end};
  }
}

// isPng_ comes from the name before loading, so a failed load still reports it. An empty name logs
// nothing and leaves status kEmpty.
Picture::Picture(const std::string& name) : isPng_(endsWithPng(name)) {
  if (name.empty()) {
    return;
  }
  Logger& log = Logger::instance();
  log.log(" Loading Graphic -> %s", name.c_str());
  ImageFile file = loadImageFile(Paths::imagePath(name));
  status_ = statusOf(file.status);
  switch (file.status) {
    case ImageFileStatus::kLoaded:
      surface_.width = file.width;
      surface_.height = file.height;
      // Opacity follows the name, not the decoded file.
      surface_.hasAlpha = isPng_;
      surface_.pixels = std::move(file.pixels);
      if (!isPng_) {
        makeOpaque(surface_);
      }
      findRowSpans();
      // The "\n" plus the logger's own line feed leaves a blank line after a success; failures end
      // with the " " line at the bottom.
      log.log(" - Success!\n");
      return;
    case ImageFileStatus::kNotFound:
      log.log("  - Error: BITMAPNOTFOUND: The specified bitmap could not be found");
      break;
    case ImageFileStatus::kInvalid:
      log.log("  - Error: INVALIDBITMAP: The bitmap file could not be parsed.");
      break;
    case ImageFileStatus::kUnreadable:
      // Unreadable files log the loader's error code in hex.
      log.log("  - Error: %x", static_cast<unsigned>(file.errorCode));
      break;
  }
  log.log(" ");
}

bool imageExists(const std::string& name) {
  const std::filesystem::path path = Paths::imagePath(name);
  std::error_code error;
  // The error_code overload keeps a failed directory check from throwing. The test is only whether
  // the file opens for reading.
  if (name.empty() || std::filesystem::is_directory(path, error)) {
    return false;
  }
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    return false;
  }
  std::fclose(file);
  return true;
}

StripImage::StripImage(Picture picture, int frameCount)
    : picture_(std::move(picture)),
      frameCount_(std::max(frameCount, 1)),
      frameWidth_(picture_.width() / frameCount_) {}

StripImage::StripImage(const std::string& name, int frameCount)
    : StripImage(Picture(name), frameCount) {}

Rect StripImage::frameRect(int frame) const {
  const int left = frame * frameWidth_;
  // Frame 2 at width 33 gives left 66 and right 98.
  return Rect{left, 0, left + frameWidth_ - 1, picture_.height()};
}

GridImage::GridImage(Picture picture, int columns, int rows)
    : picture_(std::move(picture)),
      columns_(std::max(columns, 1)),
      rows_(std::max(rows, 1)),
      cellWidth_(picture_.width() / columns_),
      cellHeight_(picture_.height() / rows_) {}

GridImage::GridImage(const std::string& name, int columns, int rows)
    : GridImage(Picture(name), columns, rows) {}

Rect GridImage::cellRect(int column, int row) const {
  // Out-of-range cells clamp, so column 7 on a 4-column grid reads column 3 and -1 reads 0.
  const int c = std::clamp(column, 0, columns_ - 1);
  const int r = std::clamp(row, 0, rows_ - 1);
  const int left = c * cellWidth_;
  const int top = r * cellHeight_;
  return Rect{left, top, left + cellWidth_, top + cellHeight_};
}

Rect GridImage::frameRect(int frame) const {
  const int f = std::max(frame, 0);
  // Example: 4 columns, frame 9 gives cell (1, 2); negative frames read frame 0.
  return cellRect(f % columns_, f / columns_);
}

TiledGridImage::TiledGridImage(const std::string& baseName, const std::string& suffix,
                               int filesAcross, int filesDown, int columns, int rows)
    : filesAcross_(std::max(filesAcross, 1)),
      filesDown_(std::max(filesDown, 1)),
      columns_(std::max(columns, 1)),
      rows_(std::max(rows, 1)) {
  // The file row is the outer loop so pictures_ fills row by row, matching file()'s index row *
  // filesAcross + column; column 1 of row 0 with base "male_bodies" and suffix ".png" loads
  // "male_bodies10.png".
  for (int fileRow = 0; fileRow < filesDown_; ++fileRow) {
    for (int fileColumn = 0; fileColumn < filesAcross_; ++fileColumn) {
      pictures_.emplace_back(baseName + std::to_string(fileColumn) + std::to_string(fileRow) +
                             suffix);
    }
  }
  measure();
}

TiledGridImage::TiledGridImage(std::vector<Picture> pictures, int filesAcross, int filesDown,
                               int columns, int rows)
    : pictures_(std::move(pictures)),
      filesAcross_(std::max(filesAcross, 1)),
      filesDown_(std::max(filesDown, 1)),
      columns_(std::max(columns, 1)),
      rows_(std::max(rows, 1)) {
  // Resizing pads with empty pictures or drops extras, so file() always indexes inside the vector.
  pictures_.resize(static_cast<std::size_t>(filesAcross_) * filesDown_);
  measure();
}

// The cell size comes from the whole grid (first row of files across, first column of
// files down); how many cells each file holds comes from the first file.
void TiledGridImage::measure() {
  int totalWidth = 0;
  for (int fileColumn = 0; fileColumn < filesAcross_; ++fileColumn) {
    totalWidth += file(fileColumn, 0).width();
  }
  int totalHeight = 0;
  for (int fileRow = 0; fileRow < filesDown_; ++fileRow) {
    totalHeight += file(0, fileRow).height();
  }
  // Example: two files 256 wide and 8 columns give cellWidth 64, and a first file 256 wide holds
  // 256 / 64 = 4 columns.
  cellWidth_ = totalWidth / columns_;
  cellHeight_ = totalHeight / rows_;
  // Missing files leave no cells to count; one per file keeps the lookup defined.
  const Picture& first = file(0, 0);
  columnsPerFile_ = cellWidth_ > 0 ? std::max(first.width() / cellWidth_, 1) : 1;
  rowsPerFile_ = cellHeight_ > 0 ? std::max(first.height() / cellHeight_, 1) : 1;
}

const Picture& TiledGridImage::file(int fileColumn, int fileRow) const {
  const int c = std::clamp(fileColumn, 0, filesAcross_ - 1);
  const int r = std::clamp(fileRow, 0, filesDown_ - 1);
  // Clamping keeps the index in the vector; resize and the loading loop both keep its size
  // filesAcross_ * filesDown_.
  return pictures_[static_cast<std::size_t>(r) * filesAcross_ + c];
}

TiledGridImage::Cell TiledGridImage::cell(int column, int row) const {
  const int c = std::clamp(column, 0, columns_ - 1);
  const int r = std::clamp(row, 0, rows_ - 1);
  // With 4 columns per file and cell width 64, grid column 5 lies in file column 1 at left 64.
  const int left = (c % columnsPerFile_) * cellWidth_;
  const int top = (r % rowsPerFile_) * cellHeight_;
  return Cell{&file(c / columnsPerFile_, r / rowsPerFile_),
              Rect{left, top, left + cellWidth_, top + cellHeight_}};
}

TiledGridImage::Cell TiledGridImage::frame(int frame) const {
  const int f = std::max(frame, 0);
  // Frames run along each grid row first, as in GridImage.
  return cell(f % columns_, f / columns_);
}

}  // namespace greenmoot
