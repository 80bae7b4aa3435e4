/*
 * A window host that draws nothing and counts finished frames. Tests set its lateness, full-screen
 * and pointer fields, and it can request a quit by itself after a set number of frames.
 */
#pragma once

#include <cstdint>
#include <optional>

#include "media/WindowHost.h"

namespace greenmoot::test {

// A window that shows nothing and counts frames; tests steer its flags directly.
class FakeWindowHost final : public WindowHost {
 public:
  // With `quitAfterFrames` at 3, the quit flag is set at the end of the third frame and stays set.
  void endFrame(const std::uint32_t*, int, int) override {
    ++frames;
    if (quitAfterFrames != 0 && frames >= quitAfterFrames) {
      quit = true;
    }
  }
  void beginFrames() override {}
  bool isQuitRequested() const override { return quit; }
  void requestQuit() override { quit = true; }
  bool isFrameLate() const override { return late; }
  bool isFullScreen() const override { return fullScreen; }
  // Always succeeds and just takes on the requested mode.
  bool switchDisplayMode(bool full) override {
    fullScreen = full;
    return true;
  }
  std::optional<PixelPoint> cursorPosition() const override { return pointer; }
  void showSystemCursor(bool visible) override { systemCursorVisible = visible; }

  int frames = 0;
  int quitAfterFrames = 0;  // 0 = never
  bool quit = false;
  bool late = false;
  bool fullScreen = false;
  bool systemCursorVisible = true;
  std::optional<PixelPoint> pointer;
};

}  // namespace greenmoot::test
