#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "media/Colour.h"
#include "media/Picture.h"
#include "media/Rect.h"
#include "media/Surface.h"
#include "media/WindowHost.h"

namespace greenmoot {

class Font;

// The process-wide drawing interface: owns the window and the 800 x 600 back buffer
// that every screen draws into, the clip rectangle, the default font and the
// custom mouse cursor, and ends each frame.
class Graphics final {
 public:
  static Graphics* instance();
  static Graphics& create(std::unique_ptr<WindowHost> window, int width, int height, bool windowed);
  static void release();

  ~Graphics();
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }

  bool isWindowed() const { return windowed_; }
  void goFullScreen();
  void goWindowed();

  void requestQuit();
  bool isQuitRequested() const;
  bool isFrameLate() const;
  bool usesVsync() const;
  // Before the first frame: commands and messages that precede it.
  void beginFrames();
  // Draws the cursor, presents the frame, waits for the next one and handles messages.
  void endFrame();

  void setCursor(const Picture* image, int hotX, int hotY);
  void enableCustomCursor(bool enabled);
  bool isCursorHidden() const { return cursorHidden_; }
  std::optional<PixelPoint> cursorPosition() const;

  void setDefaultFont(const Font* font) { defaultFont_ = font; }
  const Font* defaultFont() const { return defaultFont_; }

  void setClip(int left, int top, int right, int bottom);
  void resetClip();
  const Rect& clip() const { return clip_; }

  Surface& backBuffer() { return backBuffer_; }
  const Surface& backBuffer() const { return backBuffer_; }

  // Drawing. x, y is the top-left corner on the display; everything is clipped to the
  // clip rectangle. An opacity 0..1 (rounded to 0..255) multiplies a PNG's own opacity;
  // other pictures are opaque. Source rectangles exclude their right and bottom edges.
  void drawImage(const Picture& image, int x, int y, float opacity = 1.0f);
  void drawRegion(const Picture& image, int x, int y, const Rect& region, float opacity = 1.0f);
  // Strips are drawn opaque apart from the picture's own opacity.
  void drawStripFrame(const StripImage& strip, int x, int y, int frame);
  void drawGridCell(const GridImage& grid, int x, int y, int row, int column, float opacity = 1.0f);
  void drawGridFrame(const GridImage& grid, int x, int y, int frame, float opacity = 1.0f);
  void drawTiledGridCell(const TiledGridImage& tiles, int x, int y, int row, int column,
                         float opacity = 1.0f);

  // Scaled drawing: the picture is scaled about the centre it would have unscaled at x, y
  // (100 = unscaled, which is the plain drawing above). The scaled picture is cut at the
  // display edges and then clipped.
  void drawScaled(const Picture& image, int x, int y, int scalePercent, float opacity = 1.0f);
  void drawRegionScaled(const Picture& image, int x, int y, const Rect& region, int scalePercent,
                        float opacity = 1.0f);
  void drawGridFrameScaled(const GridImage& grid, int x, int y, int frame, int scalePercent,
                           float opacity = 1.0f);
  // The same with the scale as a factor (1.0 = unscaled).
  void drawRegionScaledBy(const Picture& image, int x, int y, const Rect& region, float scale,
                          float opacity = 1.0f);

  // Text in a bitmap font (none = the default font); a colour with opacity 0 means the
  // default text colour. Defined with the fonts (TextDrawing.cpp).
  void drawText(std::string_view text, int x, int y, const Colour& colour,
                const Font* font = nullptr);
  void drawText16(std::u16string_view text, int x, int y, const Colour& colour,
                  const Font* font = nullptr);
  void drawTextCentred(std::string_view text, int centreX, int y, const Colour& colour,
                       const Font* font = nullptr);
  // Colour components 0..1; a = 1 is opaque. Right and bottom edges are exclusive.
  void fillRect(const Rect& rect, float r, float g, float b, float a);
  void fillRect(const Rect& rect, const Colour& colour);
  // One-pixel line; the colour's opacity is ignored.
  void drawLine(int x1, int y1, int x2, int y2, const Colour& colour);
  Colour readPixel(int x, int y) const;
  // Whether drawing `region` as drawRegionScaledBy would put a visible pixel of the picture
  // at (px, py): an exact hit test on what is drawn, without drawing.
  bool regionCovers(const Picture& image, int x, int y, const Rect& region, float scale, int px,
                    int py) const;

  // Writes the back buffer to `path` followed by ".png".
  bool saveFrameAsPng(const std::filesystem::path& path) const;

 private:
  Graphics(std::unique_ptr<WindowHost> window, int width, int height, bool windowed);
  void updateCursor();
  // The two blits everything goes through; opacity is 0..255.
  void blit(const Picture& image, int x, int y, Rect source, std::uint32_t opacity);
  void blitScaled(const Picture& image, int x, int y, Rect source, float scale,
                  std::uint32_t opacity);
  bool placeScaled(const Picture& image, int x, int y, Rect& source, float scale,
                   Rect& target) const;
  void stretch(const Picture& image, const Rect& source, const Rect& target, std::uint32_t opacity);

  int width_;
  int height_;
  bool windowed_;
  bool customCursorEnabled_ = true;
  bool cursorHidden_ = true;
  std::unique_ptr<WindowHost> window_;
  Surface backBuffer_;
  const Picture* cursorImage_ = nullptr;
  int cursorHotX_ = 0;
  int cursorHotY_ = 0;
  const Font* defaultFont_ = nullptr;
  Rect clip_;
  // Scratch rows of a stretch: the source column of each drawn column, and the pixels.
  std::vector<int> sourceColumns_;
  std::vector<std::uint32_t> stretchedRow_;
};

}  // namespace greenmoot
