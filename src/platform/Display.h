#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/PlatformEvent.h"

namespace greenmoot {

// What the game needs of a window system: one window showing an 800 x 600 frame,
// input events, and a way to report fatal errors. The real implementation sits on
// SDL; the null one (headless runs) shows nothing.
class Display {
 public:
  virtual ~Display() = default;

  // Starts the window system.
  virtual bool initialise() = 0;
  // Creates the (still empty) main window. `resizable` asks for a sizing border.
  virtual bool createWindow(const std::string& title, int width, int height, bool resizable) = 0;
  virtual void destroyWindow() = 0;
  // Starts presenting frames of width x height, full screen (letterboxed) or in the window.
  virtual bool openDisplay(bool fullScreen, bool vsync) = 0;
  virtual void closeDisplay() = 0;
  virtual bool openInput() = 0;
  virtual void closeInput() = 0;
  virtual bool vsyncAvailable() const = 0;

  // Shows one frame of 0xAARRGGBB pixels (opacity ignored).
  virtual void present(const std::uint32_t* pixels, int width, int height) = 0;

  virtual bool pollEvent(PlatformEvent& event) = 0;
  // Waits up to `milliseconds` for an event to arrive without taking it.
  virtual void waitForEvent(int milliseconds) = 0;

  // The pointer in display pixels; empty when it is outside the window.
  virtual std::optional<PixelPoint> pointerPosition() const = 0;
  virtual bool leftButtonDown() const = 0;
  virtual void showSystemCursor(bool visible) = 0;

  // Brings the window to the front, restoring it when minimised.
  virtual void raiseWindow() = 0;
  virtual void minimiseWindow() = 0;

  virtual void showErrorBox(const std::string& caption, const std::string& text) = 0;
  // The underlying library's explanation of the last failure, for the log.
  virtual std::string lastError() const = 0;
};

}  // namespace greenmoot
