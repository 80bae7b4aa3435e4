#include "media/Graphics.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "media/Blend.h"
#include "platform/PngFile.h"

namespace greenmoot {
namespace {

Graphics*& current() {
  static Graphics* graphics = nullptr;
  return graphics;
}

std::uint32_t opacityByte(float opacity) {
  const float clamped = std::clamp(opacity, 0.0f, 1.0f);
  return static_cast<std::uint32_t>(clamped * 255.0f + 0.5f);
}

}  // namespace

Graphics* Graphics::instance() { return current(); }

Graphics& Graphics::create(std::unique_ptr<WindowHost> window, int width, int height,
                           bool windowed) {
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
  if (window_ && !window_->isQuitRequested()) {
    window_->requestQuit();
  }
}

void Graphics::goFullScreen() {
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
void Graphics::beginFrames() { window_->beginFrames(); }

std::optional<PixelPoint> Graphics::cursorPosition() const { return window_->cursorPosition(); }

void Graphics::setCursor(const Picture* image, int hotX, int hotY) {
  cursorImage_ = image;
  cursorHotX_ = hotX;
  cursorHotY_ = hotY;
  if (customCursorEnabled_) {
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
  const bool inside = position && position->x >= 0 && position->x < width_ && position->y >= 0 &&
                      position->y < height_;
  if (!inside) {
    cursorHidden_ = true;
  } else if (cursorHidden_ && (cursorImage_ != nullptr || !customCursorEnabled_)) {
    cursorHidden_ = false;
  }
  const bool drawsOwn = inside && customCursorEnabled_ && cursorImage_ != nullptr;
  window_->showSystemCursor(!drawsOwn);
  if (cursorImage_ != nullptr && customCursorEnabled_ && !cursorHidden_) {
    drawImage(*cursorImage_, position->x - cursorHotX_, position->y - cursorHotY_);
  }
}

void Graphics::endFrame() {
  updateCursor();
  window_->endFrame(backBuffer_.pixels.data(), backBuffer_.width, backBuffer_.height);
}

void Graphics::setClip(int left, int top, int right, int bottom) {
  clip_ = Rect{left, top, right, bottom};
}

void Graphics::resetClip() { clip_ = Rect{0, 0, width_, height_}; }

void Graphics::drawImage(const Picture& image, int x, int y, float opacity) {
  drawRegion(image, x, y, Rect{0, 0, image.width(), image.height()}, opacity);
}

void Graphics::drawGridFrame(const GridImage& grid, int x, int y, int frame, float opacity) {
  drawRegion(grid.picture(), x, y, grid.frameRect(frame), opacity);
}

void Graphics::drawRegion(const Picture& image, int x, int y, const Rect& region, float opacity) {
  if (!image.loaded()) {
    return;
  }
  Rect source = region;
  source.left = std::max(source.left, 0);
  source.top = std::max(source.top, 0);
  source.right = std::min(source.right, image.width());
  source.bottom = std::min(source.bottom, image.height());
  const int w = source.width();
  const int h = source.height();
  if (w <= 0 || h <= 0 || x >= clip_.right || y >= clip_.bottom || x + w < clip_.left ||
      y + h < clip_.top) {
    return;
  }
  // Cut the source where the destination leaves the clip rectangle (and the buffer).
  const Rect limit{std::max(clip_.left, 0), std::max(clip_.top, 0),
                   std::min(clip_.right, backBuffer_.width),
                   std::min(clip_.bottom, backBuffer_.height)};
  if (x < limit.left) {
    source.left += limit.left - x;
    x = limit.left;
  }
  if (y < limit.top) {
    source.top += limit.top - y;
    y = limit.top;
  }
  source.right = std::min(source.right, source.left + (limit.right - x));
  source.bottom = std::min(source.bottom, source.top + (limit.bottom - y));
  if (source.width() <= 0 || source.height() <= 0) {
    return;
  }

  const Surface& pixels = image.surface();
  const std::uint32_t global = opacityByte(opacity);
  for (int row = 0; row < source.height(); ++row) {
    const std::uint32_t* from =
        pixels.pixels.data() + static_cast<std::size_t>(source.top + row) * pixels.width + source.left;
    std::uint32_t* to = &backBuffer_.at(x, y + row);
    for (int column = 0; column < source.width(); ++column) {
      std::uint32_t alpha = pixels.hasAlpha ? from[column] >> 24 : 255u;
      if (global != 255) {
        alpha = (alpha * global + 127) / 255;
      }
      if (alpha != 0) {
        to[column] = blendPixel(to[column], from[column], alpha);
      }
    }
  }
}

void Graphics::fillRect(const Rect& rect, float r, float g, float b, float a) {
  const auto component = [](float value) {
    return static_cast<std::uint32_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f);
  };
  const std::uint32_t colour =
      0xFF000000u | (component(r) << 16) | (component(g) << 8) | component(b);
  const std::uint32_t alpha = a == 1.0f ? 255u : component(a);
  const int left = std::max({rect.left, clip_.left, 0});
  const int top = std::max({rect.top, clip_.top, 0});
  const int right = std::min({rect.right, clip_.right, backBuffer_.width});
  const int bottom = std::min({rect.bottom, clip_.bottom, backBuffer_.height});
  for (int y = top; y < bottom; ++y) {
    std::uint32_t* row = &backBuffer_.at(0, y);
    for (int x = left; x < right; ++x) {
      row[x] = blendPixel(row[x], colour, alpha);
    }
  }
}

void Graphics::fillRect(const Rect& rect, const Colour& colour) {
  fillRect(rect, colour.red / 255.0f, colour.green / 255.0f, colour.blue / 255.0f,
           colour.alpha / 255.0f);
}

void Graphics::drawLine(int x1, int y1, int x2, int y2, const Colour& colour) {
  const std::uint32_t pixel = 0xFF000000u | (std::uint32_t{colour.red} << 16) |
                              (std::uint32_t{colour.green} << 8) | colour.blue;
  const int dx = std::abs(x2 - x1);
  const int dy = -std::abs(y2 - y1);
  const int stepX = x1 < x2 ? 1 : -1;
  const int stepY = y1 < y2 ? 1 : -1;
  int error = dx + dy;
  for (;;) {
    if (x1 >= std::max(clip_.left, 0) && x1 < std::min(clip_.right, backBuffer_.width) &&
        y1 >= std::max(clip_.top, 0) && y1 < std::min(clip_.bottom, backBuffer_.height)) {
      backBuffer_.at(x1, y1) = pixel;
    }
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
    return Colour{0, 0, 0, 255};
  }
  const std::uint32_t pixel = backBuffer_.at(x, y);
  return Colour{static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
                static_cast<std::uint8_t>(pixel), 255};
}

bool Graphics::saveFrameAsPng(const std::filesystem::path& path) const {
  std::filesystem::path target = path;
  target += ".png";
  return writePngRgb(target, backBuffer_.pixels.data(), backBuffer_.width, backBuffer_.height);
}

}  // namespace greenmoot
