#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "app/AppConfig.h"
#include "media/WindowHost.h"
#include "platform/PlatformEvent.h"
#include "platform/PlatformServices.h"

namespace greenmoot {

class FrameScript;
class InstanceGuard;

// The general application: opens the window and display, pumps window messages,
// paces frames at the frame rate, handles minimising and focus, and reports fatal
// start-up errors. Input and focus reach the game through the hooks below.
class AppFramework : public WindowHost {
 public:
  AppFramework(AppConfig config, PlatformServices& services);
  ~AppFramework() override;
  AppFramework(const AppFramework&) = delete;
  AppFramework& operator=(const AppFramework&) = delete;

  void requestQuit() override { quit_ = true; }
  virtual void requestMinimise() { pendingMinimise_ = true; }
  // Skips n further frame ticks before the next game frame; 0 is refused.
  virtual bool setFramesToSkip(int n);
  virtual void setFrameRate(int framesPerSecond);
  virtual void setDisplayMode(int mode);
  // Records a failure text ("\nError code=0x..." appended for a non-zero code).
  // False when no text was given.
  bool setError(std::string_view text, unsigned code);
  const std::string& errorText() const { return errorText_; }
  // True when the window or display could not be brought up.
  bool startupFailed() const { return startupFailed_; }

  // WindowHost
  void endFrame(const std::uint32_t* pixels, int width, int height) override;
  void beginFrames() override;
  bool isQuitRequested() const override { return quit_; }
  bool isFrameLate() const override { return (frameStatus_ & 1u) != 0; }
  // The display waits for the screen's refresh: vsync was asked for and is there.
  bool usesVsync() const override { return vsyncAvailable_; }
  bool isFullScreen() const override { return (config_.displayFlags & DISPLAY_FULLSCREEN) != 0; }
  bool switchDisplayMode(bool fullScreen) override;
  std::optional<PixelPoint> cursorPosition() const override;
  void showSystemCursor(bool visible) override;

  bool isActive() const { return active_; }
  // Headless and scripted runs.
  void setFrameScript(FrameScript* script) { script_ = script; }
  void setFrameLimit(std::uint64_t frames) { frameLimit_ = frames; }
  void setInstanceGuard(InstanceGuard* guard) { guard_ = guard; }
  // Queues an event as if the window had sent it; it arrives with this frame's messages.
  void inject(const PlatformEvent& event) { injected_.push_back(event); }
  // Frames presented so far; the frame being built has this number.
  std::uint64_t frameNumber() const { return frameNumber_; }
  PlatformServices& services() { return services_; }
  // Whether the left button is held, as the events so far and the pointer device tell.
  bool leftButtonDown() const;

 protected:
  virtual int onCreate() { return 0; }
  virtual void onDestroy() {}
  virtual void onDeactivate() {}
  virtual void onActivate() {}
  virtual void onKeyDown(Key /*key*/) {}
  virtual void onKeyUp(Key /*key*/) {}
  virtual void onChar(std::uint8_t /*character*/) {}
  virtual void onLButtonDown(int /*x*/, int /*y*/) {}
  virtual void onLButtonUp(int /*x*/, int /*y*/) {}
  virtual void onMouseMove(int /*x*/, int /*y*/) {}
  // Alt+Enter, on every screen and over every dialog.
  virtual void onToggleFullScreen() {}

  // Turns one window message into the hooks above.
  void dispatch(const PlatformEvent& event, bool scripted);

 private:
  bool openDisplay();
  void showErrorBox();
  void pump(const std::uint32_t* pixels, int width, int height, bool present);
  bool nextEvent(PlatformEvent& event, bool& scripted);
  int idleStep();
  void frameStep(const std::uint32_t* pixels, int width, int height);
  void startFrame();
  void minimise();
  void restore();

  AppConfig config_;
  PlatformServices& services_;
  bool active_ = true;
  bool pendingModeChange_ = false;
  int framesToSkip_ = 0;
  bool quit_ = false;
  bool pendingMinimise_ = false;
  std::string errorText_;
  unsigned frameStatus_ = 0;  // bit 0: the last frame wait found the frame late
  bool vsyncAvailable_ = false;
  bool displayOpen_ = false;
  bool windowCreated_ = false;
  bool startupFailed_ = false;

  FrameScript* script_ = nullptr;
  InstanceGuard* guard_ = nullptr;
  std::uint64_t frameLimit_ = 0;  // 0 = no limit
  std::uint64_t frameNumber_ = 0;
  std::deque<PlatformEvent> injected_;
  bool buttonDown_ = false;
  bool buttonFromScript_ = false;
  std::optional<PixelPoint> scriptedPointer_;
  bool pointerFromScript_ = false;
};

}  // namespace greenmoot
