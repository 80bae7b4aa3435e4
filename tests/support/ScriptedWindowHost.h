#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "media/WindowHost.h"

namespace greenmoot::test {

// A window that shows nothing and runs a test's script at the end of every frame, so a
// test can act inside a dialog's own frame loop as the player would. It gives up after
// kFrameLimit frames, so a dialog that never closes fails instead of hanging.
class ScriptedWindowHost final : public WindowHost {
 public:
  static constexpr int kFrameLimit = 600;

  void endFrame(const std::uint32_t*, int, int) override {
    ++frames;
    if (onFrame) {
      onFrame(frames);
    }
    if (frames >= kFrameLimit) {
      quit = true;
    }
  }
  void beginFrames() override {}
  bool isQuitRequested() const override { return quit; }
  void requestQuit() override { quit = true; }
  bool isFrameLate() const override { return false; }
  bool isFullScreen() const override { return fullScreen; }
  bool switchDisplayMode(bool full) override {
    fullScreen = full;
    ++modeSwitches;
    return true;
  }
  std::optional<PixelPoint> cursorPosition() const override { return pointer; }
  void showSystemCursor(bool shown) override { systemCursorShown = shown; }

  std::function<void(int frame)> onFrame;
  int frames = 0;
  int modeSwitches = 0;
  bool quit = false;
  bool fullScreen = false;
  std::optional<PixelPoint> pointer;  // where the system says the pointer is; none = away
  bool systemCursorShown = true;
};

}  // namespace greenmoot::test
