#pragma once

#include <cstdint>
#include <optional>

#include "platform/PlatformEvent.h"

namespace greenmoot {

// The application window as the drawing layer sees it: it presents finished frames,
// runs the message pump between them, and knows whether the game should stop.
class WindowHost {
 public:
  virtual ~WindowHost() = default;

  // Presents the frame (unless it is null), waits for the next frame tick and handles
  // the pending window messages.
  virtual void endFrame(const std::uint32_t* pixels, int width, int height) = 0;
  // Runs the commands and messages that come before the very first frame.
  virtual void beginFrames() = 0;
  virtual bool isQuitRequested() const = 0;
  virtual void requestQuit() = 0;
  virtual bool isFrameLate() const = 0;
  // Whether the window runs with its vertical-sync option ("UseVsync" in vrk.ini); some
  // animations take bigger steps per frame then.
  virtual bool usesVsync() const { return false; }
  virtual bool isFullScreen() const = 0;
  // Closes and reopens the display in the other mode; false (and quitting) on failure.
  virtual bool switchDisplayMode(bool fullScreen) = 0;
  // The pointer in display pixels, or nothing when it is outside the window.
  virtual std::optional<PixelPoint> cursorPosition() const = 0;
  virtual void showSystemCursor(bool visible) = 0;
};

}  // namespace greenmoot
