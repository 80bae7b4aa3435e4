/*
 * A display that takes its events from a queue a test fills and that reports success or failure as
 * its flags say. It keeps the left button down once a LeftDown event has been polled, and it
 * counts presents and waits. A test can have it queue a Restored event on a chosen wait.
 */
#pragma once

#include <deque>
#include <string>

#include "platform/Display.h"

namespace greenmoot::test {

// A display whose events and button state a test sets up; it counts what it is asked to do.
class FakeDisplay final : public Display {
 public:
  bool initialise() override { return initialiseOk; }
  bool createWindow(const std::string&, int, int, bool) override { return createOk; }
  void destroyWindow() override {}
  // Records the requested full-screen flag even when `openOk` makes the call fail.
  bool openDisplay(bool full, bool) override {
    fullScreen = full;
    return openOk;
  }
  void closeDisplay() override {}
  bool openInput() override { return true; }
  void closeInput() override {}
  bool vsyncAvailable() const override { return false; }
  void present(const std::uint32_t*, int, int) override { ++presents; }
  // Hands out queued events one per call. Polling a LeftDown sets `button`, and only the test
  // clears it again.
  bool pollEvent(PlatformEvent& event) override {
    if (events.empty()) {
      return false;
    }
    event = events.front();
    events.pop_front();
    if (event.kind == PlatformEvent::Kind::LeftDown) {
      button = true;
    }
    return true;
  }
  // `waits` counts from 1, so the default of -1 never matches. A Restored event is queued just
  // once, on the wait whose number equals `restoreAfterWaits`.
  void waitForEvent(int) override {
    ++waits;
    if (waits == restoreAfterWaits) {
      PlatformEvent restored;
      restored.kind = PlatformEvent::Kind::Restored;
      events.push_back(restored);
    }
  }
  // Always reports no pointer position.
  std::optional<PixelPoint> pointerPosition() const override { return std::nullopt; }
  bool leftButtonDown() const override { return button; }
  void showSystemCursor(bool) override {}
  void raiseWindow() override {}
  void minimiseWindow() override {}
  // Stores each error as "caption: text".
  void showErrorBox(const std::string& caption, const std::string& text) override {
    shownErrors.push_back(caption + ": " + text);
  }
  std::string lastError() const override { return {}; }

  std::deque<PlatformEvent> events;
  bool button = false;
  bool initialiseOk = true;
  bool createOk = true;
  bool openOk = true;
  bool fullScreen = false;
  int presents = 0;
  int waits = 0;
  int restoreAfterWaits = -1;
  std::deque<std::string> shownErrors;
};

inline PlatformEvent event(PlatformEvent::Kind kind, int x = 0, int y = 0) {
  PlatformEvent e;
  e.kind = kind;
  e.x = x;
  e.y = y;
  return e;
}

}  // namespace greenmoot::test
