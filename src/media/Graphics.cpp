/*
 * Software renderer that draws into one back buffer of 32-bit pixels (opacity byte, then red,
 * green, blue) and hands it to the window host at endFrame. One Graphics exists at a time, made by
 * create, reached through instance and destroyed by release. Every image draw turns its opacity
 * 0..1 into a byte and goes either through blit, a 1:1 copy or mix, or through placeScaled, which
 * finds the source and target rectangles, and stretch, which maps target pixels to nearest source
 * pixels. All drawing is cut to the clip rectangle intersected with the buffer, and each picture
 * row only to its rowSpan stretch. regionCovers repeats the same placement to tell whether a
 * display point falls on a non-transparent pixel of a drawn region.
 */
#include "media/Graphics.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "media/Blend.h"
#include "platform/ImageFile.h"

namespace greenmoot {
namespace {

// The single instance pointer, set by create and cleared by release.
Graphics*& current() {
  static Graphics* graphics = nullptr;
  return graphics;
}

// Opacity 0..1 as the 0..255 the mixing uses, rounded.
std::uint32_t opacityByte(float opacity) {
  // The negated test also catches NaN and negative values. 0.5 gives 127.5 + 0.5, truncated to
  // 128.
  if (!(opacity > 0.0f)) {
    return 0;
  }
  return static_cast<std::uint32_t>(std::min(opacity, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

Graphics* Graphics::instance() { return current(); }

Graphics& Graphics::create(std::unique_ptr<WindowHost> window, int width, int height,
                           bool windowed) {
  // Any earlier instance is deleted first, so pointers taken from instance() before this call no
  // longer hold.
  release();
  current() = new Graphics(std::move(window), width, height, windowed);
  return *current();
}

void Graphics::release() {
  delete current();
  current() = nullptr;
}

Graphics::Graphics(std::unique_ptr<WindowHost> window, int width, int height, bool windowed)
    : width_(width),
      height_(height),
      windowed_(windowed),
      window_(std::move(window)),
      backBuffer_(width, height, false),
      clip_{0, 0, width, height} {}

Graphics::~Graphics() {
  // The window is asked to quit unless it already was.
  if (window_ && !window_->isQuitRequested()) {
    window_->requestQuit();
  }
}

void Graphics::goFullScreen() {
  // The mode only changes when the host reports the switch succeeded.
  if (windowed_ && window_->switchDisplayMode(true)) {
    windowed_ = false;
  }
}

void Graphics::goWindowed() {
  if (!windowed_ && window_->switchDisplayMode(false)) {
    windowed_ = true;
  }
}

void Graphics::requestQuit() { window_->requestQuit(); }
bool Graphics::isQuitRequested() const { return window_->isQuitRequested(); }
bool Graphics::isFrameLate() const { return window_->isFrameLate(); }
bool Graphics::usesVsync() const { return window_->usesVsync(); }
void Graphics::beginFrames() { window_->beginFrames(); }

std::optional<PixelPoint> Graphics::cursorPosition() const { return window_->cursorPosition(); }

void Graphics::setCursor(const Picture* image, int hotX, int hotY) {
  cursorImage_ = image;
  cursorHotX_ = hotX;
  cursorHotY_ = hotY;
  if (customCursorEnabled_) {
    // With the custom cursor on, clearing the image hides the cursor.
    cursorHidden_ = image == nullptr;
  }
}

void Graphics::enableCustomCursor(bool enabled) {
  customCursorEnabled_ = enabled;
  if (enabled && cursorImage_ == nullptr) {
    cursorHidden_ = true;
  }
}

// Hides the custom cursor while the pointer is off the display and shows it again on
// return; the system cursor shows only where the game does not draw its own.
void Graphics::updateCursor() {
  const auto position = window_->cursorPosition();
  // No position counts as outside the display.
  const bool inside = position && position->x >= 0 && position->x < width_ && position->y >= 0 &&
                      position->y < height_;
  if (!inside) {
    cursorHidden_ = true;
  } else if (cursorHidden_ && (cursorImage_ != nullptr || !customCursorEnabled_)) {
    cursorHidden_ = false;
  }
  const bool drawsOwn = inside && customCursorEnabled_ && cursorImage_ != nullptr;
  window_->showSystemCursor(!drawsOwn);
  // cursorHidden_ is always set when the pointer is outside, so reaching the draw means position
  // holds a value.
  if (cursorImage_ != nullptr && customCursorEnabled_ && !cursorHidden_) {
    // Drawn through drawImage, so the cursor is subject to the current clip rectangle.
    drawImage(*cursorImage_, position->x - cursorHotX_, position->y - cursorHotY_);
  }
}

void Graphics::endFrame() {
  // The cursor is drawn last, on top of the frame, before the buffer is handed over.
  updateCursor();
  window_->endFrame(backBuffer_.pixels.data(), backBuffer_.width, backBuffer_.height);
}

void Graphics::setClip(int left, int top, int right, int bottom) {
  // Stored as given; each drawing call intersects it with the buffer bounds.
  clip_ = Rect{left, top, right, bottom};
}

void Graphics::resetClip() { clip_ = Rect{0, 0, width_, height_}; }

void Graphics::drawImage(const Picture& image, int x, int y, float opacity) {
  blit(image, x, y, Rect{0, 0, image.width(), image.height()}, opacityByte(opacity));
}

void Graphics::drawRegion(const Picture& image, int x, int y, const Rect& region, float opacity) {
  blit(image, x, y, region, opacityByte(opacity));
}

void Graphics::drawStripFrame(const StripImage& strip, int x, int y, int frame) {
  // Strip frames are always drawn at full opacity.
  blit(strip.picture(), x, y, strip.frameRect(frame), 255);
}

void Graphics::drawGridCell(const GridImage& grid, int x, int y, int row, int column,
                            float opacity) {
  // Note the argument order: cellRect takes column first, the draw call takes row first.
  blit(grid.picture(), x, y, grid.cellRect(column, row), opacityByte(opacity));
}

void Graphics::drawGridFrame(const GridImage& grid, int x, int y, int frame, float opacity) {
  blit(grid.picture(), x, y, grid.frameRect(frame), opacityByte(opacity));
}

void Graphics::drawTiledGridCell(const TiledGridImage& tiles, int x, int y, int row, int column,
                                 float opacity) {
  const TiledGridImage::Cell cell = tiles.cell(column, row);
  blit(*cell.picture, x, y, cell.rect, opacityByte(opacity));
}

void Graphics::drawScaled(const Picture& image, int x, int y, int scalePercent, float opacity) {
  drawRegionScaled(image, x, y, Rect{0, 0, image.width(), image.height()}, scalePercent, opacity);
}

void Graphics::drawRegionScaled(const Picture& image, int x, int y, const Rect& region,
                                int scalePercent, float opacity) {
  // Only exactly 100 takes the unscaled path; 50 gives a scale of 0.5.
  if (scalePercent == 100) {
    blit(image, x, y, region, opacityByte(opacity));
  } else {
    blitScaled(image, x, y, region, static_cast<float>(scalePercent) / 100.0f,
               opacityByte(opacity));
  }
}

void Graphics::drawGridFrameScaled(const GridImage& grid, int x, int y, int frame, int scalePercent,
                                   float opacity) {
  drawRegionScaled(grid.picture(), x, y, grid.frameRect(frame), scalePercent, opacity);
}

void Graphics::drawRegionScaledBy(const Picture& image, int x, int y, const Rect& region,
                                  float scale, float opacity) {
  // Exact float comparison: only 1.0 itself skips scaling.
  if (scale == 1.0f) {
    blit(image, x, y, region, opacityByte(opacity));
  } else {
    blitScaled(image, x, y, region, scale, opacityByte(opacity));
  }
}

void Graphics::blit(const Picture& image, int x, int y, Rect source, std::uint32_t opacity) {
  // Unloaded pictures and zero opacity draw nothing.
  if (!image.loaded() || opacity == 0) {
    return;
  }
  // A region reaching outside the picture keeps its place on the display.
  if (source.left < 0) {
    // Region left -3 at x 10 becomes left 0 at x 13.
    x -= source.left;
    source.left = 0;
  }
  if (source.top < 0) {
    y -= source.top;
    source.top = 0;
  }
  source.right = std::min(source.right, image.width());
  source.bottom = std::min(source.bottom, image.height());
  const int w = source.width();
  const int h = source.height();
  // Quick rejection; a region ending right at the clip's left edge passes here and is dropped by
  // the column check below.
  if (w <= 0 || h <= 0 || x >= clip_.right || y >= clip_.bottom || x + w < clip_.left ||
      y + h < clip_.top) {
    return;
  }
  // Cut the source where the destination leaves the clip rectangle (and the buffer).
  const Rect limit{std::max(clip_.left, 0), std::max(clip_.top, 0),
                   std::min(clip_.right, backBuffer_.width),
                   std::min(clip_.bottom, backBuffer_.height)};
  // Drawing at x -5 with clip left 0 skips 5 source columns and starts at x 0.
  if (x < limit.left) {
    source.left += limit.left - x;
    x = limit.left;
  }
  if (y < limit.top) {
    source.top += limit.top - y;
    y = limit.top;
  }
  // The right and bottom edges shrink to what fits between the start and the limit.
  source.right = std::min(source.right, source.left + (limit.right - x));
  source.bottom = std::min(source.bottom, source.top + (limit.bottom - y));
  const int columns = source.width();
  if (columns <= 0 || source.height() <= 0) {
    return;
  }

  const Surface& pixels = image.surface();
  for (int row = source.top; row < source.bottom; ++row) {
    // Only the row's visible stretch needs mixing.
    const RowSpan span = image.rowSpan(row);
    const int first = std::max(span.first, source.left);
    const int end = std::min(span.end, source.right);
    if (first >= end) {
      continue;
    }
    const std::uint32_t* from =
        pixels.pixels.data() + static_cast<std::size_t>(row) * pixels.width + first;
    // The destination column moves by however far the visible stretch starts past the source's
    // left edge.
    std::uint32_t* to = &backBuffer_.at(x + first - source.left, y + row - source.top);
    if (!pixels.hasAlpha && opacity >= 255) {
      // Opaque pictures carry opacity 0xFF in every pixel already.
      std::memcpy(to, from, static_cast<std::size_t>(end - first) * sizeof(std::uint32_t));
    } else {
      // The picture's own opacity bytes take part only when it has alpha.
      blendSpan(to, from, end - first, pixels.hasAlpha, opacity);
    }
  }
}

// Where a scaled region lands: the source and target rectangles after the cut at the
// display edges; false when nothing of it is on the display.
bool Graphics::placeScaled(const Picture& image, int x, int y, Rect& source, float scale,
                           Rect& target) const {
  // The negated test rejects zero, negative and NaN scales.
  if (!image.loaded() || !(scale > 0.0f)) {
    return false;
  }
  // Unlike blit, a region reaching outside the picture is trimmed without moving its place on the
  // display.
  source.left = std::max(source.left, 0);
  source.top = std::max(source.top, 0);
  source.right = std::min(source.right, image.width());
  source.bottom = std::min(source.bottom, image.height());
  const auto w = static_cast<float>(source.width());
  const auto h = static_cast<float>(source.height());
  if (w <= 0.0f || h <= 0.0f) {
    return false;
  }
  // About the centre; the vertical rounding adds 0.05 where the horizontal adds 0.5.
  const float scaledW = w * scale + 0.5f;
  const float scaledH = h * scale + 0.5f;
  // Width 20 at scale 1.5 gives scaledW 30.5; x 100 gives left int(100 - 5.25 + 0.5) = 95, right
  // int(95 + 30.5) = 125. The casts truncate toward zero, also for negative positions.
  target.left = static_cast<int>(static_cast<float>(x) - (scaledW - w) / 2.0f + 0.5f);
  // Height 20 at scale 1.5 and y 100 give top int(100 - 5.25 + 0.05) = 94, bottom 124.
  target.top = static_cast<int>(static_cast<float>(y) - (scaledH - h) / 2.0f + 0.05f);
  target.right = static_cast<int>(static_cast<float>(target.left) + scaledW);
  target.bottom = static_cast<int>(static_cast<float>(target.top) + scaledH);

  // Cut at the display, shortening the source by the cut measured in source pixels.
  const auto sourceCut = [scale](int cut) {
    // Display pixels cut become source pixels, rounded: at scale 2, a cut of 5 removes int(2.5 +
    // 0.5) = 3.
    return static_cast<int>(static_cast<float>(cut) / scale + 0.5f);
  };
  if (target.left < 0) {
    source.left += sourceCut(-target.left);
    target.left = 0;
  }
  if (target.top < 0) {
    source.top += sourceCut(-target.top);
    target.top = 0;
  }
  if (target.right > backBuffer_.width) {
    source.right -= sourceCut(target.right - backBuffer_.width);
    target.right = backBuffer_.width;
  }
  if (target.bottom > backBuffer_.height) {
    source.bottom -= sourceCut(target.bottom - backBuffer_.height);
    target.bottom = backBuffer_.height;
  }
  return target.width() > 0 && target.height() > 0 && source.width() > 0 && source.height() > 0;
}

void Graphics::blitScaled(const Picture& image, int x, int y, Rect source, float scale,
                          std::uint32_t opacity) {
  Rect target;
  // Zero opacity skips even the placement.
  if (opacity == 0 || !placeScaled(image, x, y, source, scale, target)) {
    return;
  }
  stretch(image, source, target, opacity);
}

bool Graphics::regionCovers(const Picture& image, int x, int y, const Rect& region, float scale,
                            int px, int py) const {
  // Points outside the clip rectangle or the buffer never count as covered.
  if (!image.loaded() || px < std::max(clip_.left, 0) || py < std::max(clip_.top, 0) ||
      px >= std::min(clip_.right, backBuffer_.width) ||
      py >= std::min(clip_.bottom, backBuffer_.height)) {
    return false;
  }
  Rect source = region;
  int sx = 0;
  int sy = 0;
  // At scale 1 the region is placed the way blit places it, shifting for negative left and top.
  if (scale == 1.0f) {
    if (source.left < 0) {
      x -= source.left;
      source.left = 0;
    }
    if (source.top < 0) {
      y -= source.top;
      source.top = 0;
    }
    source.right = std::min(source.right, image.width());
    source.bottom = std::min(source.bottom, image.height());
    if (px < x || py < y || px >= x + source.width() || py >= y + source.height()) {
      return false;
    }
    sx = source.left + px - x;
    sy = source.top + py - y;
  } else {
    Rect target;
    if (!placeScaled(image, x, y, source, scale, target) || !target.containsExclusive(px, py)) {
      return false;
    }
    // Nearest source pixel by floor, as stretch maps it, with 64-bit products against overflow.
    // Offset 15 into a target 30 wide over a source 20 wide gives source column 15 * 20 / 30 = 10.
    sx = source.left +
         static_cast<int>(std::int64_t{px - target.left} * source.width() / target.width());
    sy = source.top +
         static_cast<int>(std::int64_t{py - target.top} * source.height() / target.height());
  }
  const Surface& pixels = image.surface();
  // Pictures without alpha cover their whole region; otherwise the pixel's opacity byte must be
  // nonzero.
  return !pixels.hasAlpha || (pixels.at(sx, sy) >> 24) != 0;
}

// Maps `target` onto `source` (nearest pixel) and draws the part of it inside the clip
// rectangle.
void Graphics::stretch(const Picture& image, const Rect& source, const Rect& target,
                       std::uint32_t opacity) {
  const int left = std::max({target.left, clip_.left, 0});
  const int top = std::max({target.top, clip_.top, 0});
  const int right = std::min({target.right, clip_.right, backBuffer_.width});
  const int bottom = std::min({target.bottom, clip_.bottom, backBuffer_.height});
  if (left >= right || top >= bottom) {
    return;
  }
  const int sourceW = source.width();
  const int sourceH = source.height();
  const int targetW = target.width();
  const int targetH = target.height();
  const int columns = right - left;
  // A member buffer, reused by every stretch call.
  sourceColumns_.resize(static_cast<std::size_t>(columns));
  // Column i takes source column (left - target.left + i) * sourceW / targetW, stepped
  // without a division per column.
  {
    // Source 20 wide onto target 30 wide from column 0 gives step 0 and extra 20, yielding columns
    // 0, 0, 1, 2, 2, 3, the same as i * 20 / 30.
    const std::int64_t start = std::int64_t{left - target.left} * sourceW;
    auto column = static_cast<int>(start / targetW);
    auto remainder = static_cast<int>(start % targetW);
    const int step = sourceW / targetW;
    const int extra = sourceW % targetW;
    for (int i = 0; i < columns; ++i) {
      sourceColumns_[static_cast<std::size_t>(i)] = column;
      column += step;
      remainder += extra;
      if (remainder >= targetW) {
        remainder -= targetW;
        ++column;
      }
    }
  }
  // The first target column (0..columns) that takes a source column at or past `offset`:
  // the smallest i with (skipped + i) * sourceW >= offset * targetW.
  const std::int64_t skipped = left - target.left;
  const auto firstColumnAt = [&](int offset) {
    const std::int64_t wanted = std::int64_t{offset} * targetW;
    const std::int64_t atLeast =
        wanted <= 0 ? -((-wanted) / sourceW) : (wanted + sourceW - 1) / sourceW;
    return static_cast<int>(std::clamp<std::int64_t>(atLeast - skipped, 0, columns));
  };
  const Surface& pixels = image.surface();
  // In copy mode, gathered pixels go straight into the back buffer row.
  const bool copy = !pixels.hasAlpha && opacity >= 255;
  stretchedRow_.resize(static_cast<std::size_t>(columns));
  const int* map = sourceColumns_.data();
  // The source row whose pixels stretchedRow_ holds; when enlarging, consecutive target rows that
  // share a source row skip the gather.
  int pickedRow = -1;
  // Rows are stepped the same way as columns.
  const std::int64_t rowStart = std::int64_t{top - target.top} * sourceH;
  auto rowOffset = static_cast<int>(rowStart / targetH);
  auto rowRemainder = static_cast<int>(rowStart % targetH);
  const int rowStep = sourceH / targetH;
  const int rowExtra = sourceH % targetH;
  for (int row = top; row < bottom; ++row) {
    // The row is taken before stepping, so the first target row uses the offset computed from top.
    const int sourceRow = source.top + rowOffset;
    rowOffset += rowStep;
    rowRemainder += rowExtra;
    if (rowRemainder >= targetH) {
      rowRemainder -= targetH;
      ++rowOffset;
    }
    const std::uint32_t* from =
        pixels.pixels.data() + static_cast<std::size_t>(sourceRow) * pixels.width + source.left;
    std::uint32_t* to = &backBuffer_.at(left, row);
    // Pick the row's source pixels first (once for rows that repeat a source row), then
    // mix them as one run.
    std::uint32_t* picked = copy ? to : stretchedRow_.data();
    // The target columns whose source pixels lie in the row's visible stretch.
    const RowSpan span = image.rowSpan(sourceRow);
    const int first = firstColumnAt(span.first - source.left);
    // Target columns whose source pixel lies inside the row's visible stretch.
    const int count = firstColumnAt(span.end - source.left) - first;
    if (count <= 0) {
      continue;
    }
    // Copy mode gathers into the buffer row itself, so every row needs its own gather.
    if (copy || sourceRow != pickedRow) {
      gatherSpan(picked + first, from, map + first, count);
      pickedRow = sourceRow;
    }
    if (!copy) {
      blendSpan(to + first, picked + first, count, pixels.hasAlpha, opacity);
    }
  }
}

void Graphics::fillRect(const Rect& rect, float r, float g, float b, float a) {
  // Components 0..1 become bytes by truncation.
  const auto component = [](float value) {
    // 0.5 gives 127.5, truncated to 127; values above 1 clamp to 255.
    return value > 0.0f ? static_cast<std::uint32_t>(std::min(value, 1.0f) * 255.0f) : 0u;
  };
  const std::uint32_t colour =
      0xFF000000u | (component(r) << 16) | (component(g) << 8) | component(b);
  const std::uint32_t alpha = a == 1.0f ? 255u : component(a);
  const int left = std::max({rect.left, clip_.left, 0});
  const int top = std::max({rect.top, clip_.top, 0});
  const int right = std::min({rect.right, clip_.right, backBuffer_.width});
  const int bottom = std::min({rect.bottom, clip_.bottom, backBuffer_.height});
  // An empty vertical range leaves the loop below with nothing to do.
  if (alpha == 0 || left >= right) {
    return;
  }
  for (int y = top; y < bottom; ++y) {
    std::uint32_t* row = &backBuffer_.at(left, y);
    if (alpha == 255) {
      std::fill_n(row, right - left, colour);
    } else {
      for (int x = 0; x < right - left; ++x) {
        // blendPixel makes each mixed pixel opaque.
        row[x] = blendPixel(row[x], colour, alpha);
      }
    }
  }
}

void Graphics::fillRect(const Rect& rect, const Colour& colour) {
  fillRect(rect, colour.red / 255.0f, colour.green / 255.0f, colour.blue / 255.0f,
           colour.alpha / 255.0f);
}

void Graphics::drawLine(int x1, int y1, int x2, int y2, const Colour& colour) {
  // The colour's opacity is ignored; every line pixel is written opaque.
  const std::uint32_t pixel = 0xFF000000u | (std::uint32_t{colour.red} << 16) |
                              (std::uint32_t{colour.green} << 8) | colour.blue;
  const int dx = std::abs(x2 - x1);
  const int dy = -std::abs(y2 - y1);
  const int stepX = x1 < x2 ? 1 : -1;
  const int stepY = y1 < y2 ? 1 : -1;
  // Integer error term with dy kept negative, so one loop covers every direction and slope.
  int error = dx + dy;
  for (;;) {
    // Each point is tested on its own, so a line partly outside the clip still draws its inside
    // points.
    if (x1 >= std::max(clip_.left, 0) && x1 < std::min(clip_.right, backBuffer_.width) &&
        y1 >= std::max(clip_.top, 0) && y1 < std::min(clip_.bottom, backBuffer_.height)) {
      backBuffer_.at(x1, y1) = pixel;
    }
    // Both end points are drawn.
    if (x1 == x2 && y1 == y2) {
      break;
    }
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x1 += stepX;
    }
    if (twice <= dx) {
      error += dx;
      y1 += stepY;
    }
  }
}

Colour Graphics::readPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= backBuffer_.width || y >= backBuffer_.height) {
    // Points off the buffer read as opaque black.
    return Colour{0, 0, 0, 255};
  }
  const std::uint32_t pixel = backBuffer_.at(x, y);
  // The opacity byte is not read back; 255 is always reported.
  return Colour{static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
                static_cast<std::uint8_t>(pixel), 255};
}

bool Graphics::saveFrameAsPng(const std::filesystem::path& path) const {
  std::filesystem::path target = path;
  // ".png" is always appended: "shot" becomes "shot.png", and "shot.png" becomes "shot.png.png".
  target += ".png";
  return writePngRgb(target, backBuffer_.pixels.data(), backBuffer_.width, backBuffer_.height);
}

}  // namespace greenmoot
