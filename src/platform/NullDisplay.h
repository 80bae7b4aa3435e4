#pragma once

#include "platform/Display.h"

namespace greenmoot {

// Headless display: opens nothing and shows nothing. Input comes from scripts,
// which the frame loop injects itself; the pointer is wherever the last one went.
class NullDisplay final : public Display {
 public:
  bool initialise() override { return true; }
  bool createWindow(const std::string&, int, int, bool) override { return true; }
  void destroyWindow() override {}
  bool openDisplay(bool, bool) override { return true; }
  void closeDisplay() override {}
  bool openInput() override { return true; }
  void closeInput() override {}
  bool vsyncAvailable() const override { return false; }
  void present(const std::uint32_t*, int, int) override {}
  bool pollEvent(PlatformEvent& event) override;
  void waitForEvent(int) override {}
  std::optional<PixelPoint> pointerPosition() const override { return std::nullopt; }
  bool leftButtonDown() const override { return false; }
  void showSystemCursor(bool) override {}
  void raiseWindow() override {}
  void minimiseWindow() override {}
  void showErrorBox(const std::string& caption, const std::string& text) override;
  std::string lastError() const override { return {}; }
};

}  // namespace greenmoot
