#pragma once

#include <memory>
#include <vector>

#include "platform/Display.h"
#include "platform/Letterbox.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace greenmoot {

// The real window: SDL2 with a streaming texture that is scaled to the window's drawable
// size with black bars where the aspect ratio differs ("IntegerScaling=1" in vrk.ini keeps
// the scale a whole number).
class SdlDisplay final : public Display {
 public:
  SdlDisplay();
  ~SdlDisplay() override;
  SdlDisplay(const SdlDisplay&) = delete;
  SdlDisplay& operator=(const SdlDisplay&) = delete;

  bool initialise() override;
  bool createWindow(const std::string& title, int width, int height, bool resizable) override;
  void destroyWindow() override;
  bool openDisplay(bool fullScreen, bool vsync) override;
  void closeDisplay() override;
  bool openInput() override;
  void closeInput() override;
  bool vsyncAvailable() const override { return vsyncAvailable_; }
  void present(const std::uint32_t* pixels, int width, int height) override;
  bool pollEvent(PlatformEvent& event) override;
  void waitForEvent(int milliseconds) override;
  std::optional<PixelPoint> pointerPosition() const override;
  bool leftButtonDown() const override;
  void showSystemCursor(bool visible) override;
  void raiseWindow() override;
  void minimiseWindow() override;
  void showErrorBox(const std::string& caption, const std::string& text) override;
  std::string lastError() const override;

 private:
  bool translate(const void* sdlEvent, PlatformEvent& event);
  void placeUnmanagedWindow(bool fullScreen);
  // Where the frame sits in the drawable as it is now.
  Letterbox layout() const;
  // A point in window coordinates as a frame pixel, clamped to the frame.
  PixelPoint toFrame(int windowX, int windowY) const;

  bool videoStarted_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  bool vsyncAvailable_ = false;
  bool cursorShown_ = true;
  bool integerScaling_ = false;
  bool swallowEnterUp_ = false;
  bool coveredByHand_ = false;  // full screen made without a window manager
  Letterbox box_;               // where the last frame was drawn
  // The frame on screen: an unchanged frame is not sent again unless the window
  // needs repainting, which keeps a still screen almost free.
  std::vector<std::uint32_t> shown_;
  bool repaint_ = true;
  // Text input gives UTF-8 strings; the game takes one Latin-1 character at a time.
  std::string pendingText_;
  std::size_t pendingTextPos_ = 0;
};

}  // namespace greenmoot
