#pragma once

#include <cstdint>
#include <optional>

#include "media/WindowHost.h"

namespace greenmoot {

// A window that is never shown, for drawing into the back buffer alone (review pictures,
// benchmarks).
class OffscreenWindow final : public WindowHost {
 public:
  void endFrame(const std::uint32_t*, int, int) override {}
  void beginFrames() override {}
  bool isQuitRequested() const override { return false; }
  void requestQuit() override {}
  bool isFrameLate() const override { return false; }
  bool isFullScreen() const override { return false; }
  bool switchDisplayMode(bool) override { return true; }
  std::optional<PixelPoint> cursorPosition() const override { return std::nullopt; }
  void showSystemCursor(bool) override {}
};

}  // namespace greenmoot
