/*
 * Runs the application window over injected platform services: the display, clock and frame timer.
 * The constructor opens the window, display and input, then starts the frame timer and makes a
 * first pump. After that, beginFrames and endFrame drive pump. pump presents a finished frame and
 * counts it, then dispatches platform events and scripted ones from `injected_` to the virtual
 * handlers until idleStep says the next frame is due. Failures are recorded with setError and
 * shown once by showErrorBox. Scripted mouse events override the display's pointer and button
 * state until a real one arrives.
 */
#include "app/AppFramework.h"

#include <cstdio>
#include <thread>

#include "app/FrameScript.h"
#include "platform/InstanceGuard.h"
#include "platform/ThreadPriority.h"
#include "ui/KeyTable.h"

namespace greenmoot {
namespace {

// Milliseconds an inactive window blocks waiting for an event on each idle turn, instead of
// spinning.
constexpr int kInactiveWaitMs = 250;

}  // namespace

AppFramework::AppFramework(AppConfig config, PlatformServices& services)
    : config_(std::move(config)), services_(services) {
  // Every later step uses these three services, so a missing one stops startup before anything is
  // opened.
  if (!services_.display || !services_.clock || !services_.frameTimer) {
    setError("Out of memory.", 0);
    quit_ = startupFailed_ = true;
    return;
  }
  if (config_.title.empty()) {
    setError("Invalid configuration.", 0);
    quit_ = startupFailed_ = true;
    return;
  }
  Display& display = *services_.display;
  if (!display.initialise()) {
    setError("Could not register main window class.", 0);
    quit_ = startupFailed_ = true;
    return;
  }
  if (!display.createWindow(config_.title, config_.width, config_.height,
                            config_.windowStyle == 0)) {
    setError("Could not create main window.", 0);
    quit_ = startupFailed_ = true;
    return;
  }
  // Lets the destructor destroy the window only when one was created.
  windowCreated_ = true;
  if (!openDisplay()) {
    // openDisplay has already set the error text; it is shown here.
    showErrorBox();
    quit_ = startupFailed_ = true;
    return;
  }
  if (!display.openInput()) {
    display.closeDisplay();
    displayOpen_ = false;
    showErrorBox();
    quit_ = startupFailed_ = true;
    return;
  }
  lowerThreadPriority();
  services_.frameTimer->pause(100);
  quit_ = false;
  // Virtual dispatch is not in force yet: a derived class's onCreate is not called here.
  if (onCreate() < 0) {
    quit_ = true;
  }
  // The timer is started even when onCreate failed; pump then sees `quit_` and returns without
  // looping.
  services_.frameTimer->start(config_.frameRate);
  pump(nullptr, 0, 0, false);
}

// Virtual calls in a destructor reach this class's own versions, so onDestroy here is the base
// one; the display is closed only if open and the window destroyed only if created.
AppFramework::~AppFramework() {
  onDestroy();
  if (services_.display) {
    if (displayOpen_) {
      services_.display->closeDisplay();
    }
    services_.display->closeInput();
    showErrorBox();
    if (windowCreated_) {
      services_.display->destroyWindow();
    }
  }
}

// Empty text stores a substitute message and returns false; a nonzero code is appended in hex, so
// 0x80 adds "\nError code=0x80.".
bool AppFramework::setError(std::string_view text, unsigned code) {
  if (text.empty()) {
    errorText_ = "Invalid error code description.";
    return false;
  }
  errorText_ = text;
  if (code != 0) {
    // The longest suffix, with a 32-bit code of 0xffffffff, is 23 characters plus the terminator.
    char suffix[40];
    std::snprintf(suffix, sizeof suffix, "\nError code=0x%x.", code);
    errorText_ += suffix;
  }
  return true;
}

// Shown once: the text is cleared so that the destructor does not show it again.
void AppFramework::showErrorBox() {
  if (errorText_.empty() || !services_.display) {
    return;
  }
  const std::string detail = services_.display->lastError();
  if (!detail.empty()) {
    std::fprintf(stderr, "greenmoot: %s\n", detail.c_str());
  }
  services_.display->showErrorBox("Error", errorText_);
  errorText_.clear();
}

bool AppFramework::openDisplay() {
  const bool fullScreen = (config_.displayFlags & DISPLAY_FULLSCREEN) != 0;
  const bool vsync = (config_.displayFlags & DISPLAY_VSYNC) != 0;
  if (!services_.display->openDisplay(fullScreen, vsync)) {
    setError("Could not open display.", 0);
    return false;
  }
  displayOpen_ = true;
  // True only when vsync was requested and the display reports it available.
  vsyncAvailable_ = vsync && services_.display->vsyncAvailable();
  return true;
}

bool AppFramework::setFramesToSkip(int n) {
  if (n <= 0) {
    return false;
  }
  framesToSkip_ = n;
  return true;
}

void AppFramework::setFrameRate(int framesPerSecond) {
  const bool vsync = (config_.displayFlags & DISPLAY_VSYNC) != 0;
  // Stored in `config_` so that every later restart of the timer uses the same rate; with vsync
  // requested and available the timer gets 0.
  config_.frameRate = vsync && vsyncAvailable_ ? 0 : framesPerSecond;
  services_.frameTimer->start(config_.frameRate);
}

void AppFramework::setDisplayMode(int mode) {
  config_.displayMode = mode;
  // Only marks the change; idleStep later restarts the timer and resends the pointer position.
  pendingModeChange_ = true;
}

bool AppFramework::switchDisplayMode(bool fullScreen) {
  if (fullScreen == isFullScreen()) {
    return true;
  }
  Display& display = *services_.display;
  display.closeDisplay();
  displayOpen_ = false;
  display.closeInput();
  // Clears both mode bits and sets one: the default 0x60 (base plus windowed) becomes 0x50 when
  // switching to full screen.
  config_.displayFlags = (config_.displayFlags & ~(DISPLAY_FULLSCREEN | DISPLAY_WINDOWED)) |
                         (fullScreen ? DISPLAY_FULLSCREEN : DISPLAY_WINDOWED);
  // Every switch resets the size to 800×600.
  config_.width = 800;
  config_.height = 600;
  if (!openDisplay()) {
    quit_ = true;
    showErrorBox();
    return false;
  }
  if (!display.openInput()) {
    setError("Could not open display.", 0);
    quit_ = true;
    display.closeDisplay();
    displayOpen_ = false;
    showErrorBox();
    return false;
  }
  services_.frameTimer->start(config_.frameRate);
  return true;
}

std::optional<PixelPoint> AppFramework::cursorPosition() const {
  // After a scripted mouse event, the scripted position wins until a real mouse event clears the
  // flag.
  if (pointerFromScript_) {
    return scriptedPointer_;
  }
  return services_.display ? services_.display->pointerPosition() : std::nullopt;
}

void AppFramework::showSystemCursor(bool visible) {
  if (services_.display) {
    services_.display->showSystemCursor(visible);
  }
}

bool AppFramework::leftButtonDown() const {
  if (!buttonDown_) {
    return false;
  }
  // For a real press, the display must still report the button down; a scripted press, or no
  // display, relies on `buttonDown_` alone.
  return buttonFromScript_ || !services_.display || services_.display->leftButtonDown();
}

void AppFramework::beginFrames() {
  if (script_ != nullptr && !quit_) {
    script_->beginFrame(frameNumber_, *this);
  }
  pump(nullptr, 0, 0, false);
}

void AppFramework::endFrame(const std::uint32_t* pixels, int width, int height) {
  pump(pixels, width, height, true);
}

// With `present`, the finished frame is shown and waited for and the next one is counted first;
// then events are handled one at a time before idle work, and idleStep returning 1 hands control
// back to the caller for a new frame.
void AppFramework::pump(const std::uint32_t* pixels, int width, int height, bool present) {
  if (present) {
    frameStep(pixels, width, height);
    startFrame();
  }
  // A raise request taken from the instance guard brings the window to the front.
  if (guard_ != nullptr && guard_->takeRaiseRequest()) {
    services_.display->raiseWindow();
  }
  while (!quit_) {
    PlatformEvent event;
    bool scripted = false;
    if (nextEvent(event, scripted)) {
      dispatch(event, scripted);
      continue;
    }
    const int idle = idleStep();
    if (idle == 1) {
      break;
    }
    if (idle < 0) {
      quit_ = true;
      break;
    }
    frameStep(pixels, width, height);
  }
}

bool AppFramework::nextEvent(PlatformEvent& event, bool& scripted) {
  // Real platform events come first; injected ones are served only when the display has none
  // waiting.
  if (services_.display->pollEvent(event)) {
    scripted = false;
    return true;
  }
  if (!injected_.empty()) {
    event = injected_.front();
    injected_.pop_front();
    scripted = true;
    return true;
  }
  return false;
}

// A new frame begins: count it, stop at the frame limit, and let the script act.
void AppFramework::startFrame() {
  ++frameNumber_;
  // A limit of 0 means no limit; with a limit of 3000, the increment that brings the count to 3000
  // sets `quit_` before the script can act.
  if (frameLimit_ != 0 && frameNumber_ >= frameLimit_) {
    quit_ = true;
    return;
  }
  if (script_ != nullptr && !quit_) {
    script_->beginFrame(frameNumber_, *this);
  }
}

int AppFramework::idleStep() {
  if (pendingModeChange_) {
    if (const auto point = services_.display->pointerPosition()) {
      onMouseMove(point->x, point->y);
    }
    services_.frameTimer->start(config_.frameRate);
    pendingModeChange_ = false;
  }
  if (pendingMinimise_) {
    pendingMinimise_ = false;
    minimise();
  }
  // When the window runs, the first idle turn with no frames to skip ends pump; with
  // `framesToSkip_` at 2, two turns return 0 (each doing a frameStep) before the third returns 1.
  // A window that is not running stays in pump.
  if (active_ || config_.runWhileInactive) {
    if (framesToSkip_ == 0) {
      return 1;
    }
    --framesToSkip_;
  }
  return 0;
}

void AppFramework::frameStep(const std::uint32_t* pixels, int width, int height) {
  if (active_ && pixels != nullptr) {
    services_.display->present(pixels, width, height);
  }
  // Bit 0 records whether the last wait on the frame timer returned true.
  frameStatus_ &= ~1u;
  if (active_ || config_.runWhileInactive) {
    if (services_.frameTimer->waitForFrame()) {
      frameStatus_ |= 1u;
    }
  }
  if (!active_) {
    services_.display->waitForEvent(kInactiveWaitMs);
  }
  std::this_thread::yield();
}

void AppFramework::minimise() {
  if (!active_) {
    return;
  }
  // Handlers see the deactivation while `active_` is still true; input is closed after the window
  // is minimised.
  onDeactivate();
  active_ = false;
  services_.display->minimiseWindow();
  services_.display->closeInput();
}

void AppFramework::restore() {
  if (active_) {
    return;
  }
  // Input is reopened before onActivate, and the timer is restarted so the restored window resumes
  // timed frames.
  services_.display->openInput();
  active_ = true;
  onActivate();
  services_.frameTimer->start(config_.frameRate);
}

void AppFramework::dispatch(const PlatformEvent& event, bool scripted) {
  using Kind = PlatformEvent::Kind;
  switch (event.kind) {
    case Kind::Quit: quit_ = true; break;
    case Kind::Minimised: minimise(); break;
    case Kind::Restored: restore(); break;
    case Kind::ToggleFullScreen: onToggleFullScreen(); break;
    case Kind::FocusGained: onActivate(); break;
    case Kind::FocusLost: onDeactivate(); break;
    case Kind::KeyDown:
      onKeyDown(event.key);
      // Like the system's own key translation: these keys also type a character.
      if (const int character = keyControlCharacter(event.key); character != 0) {
        onChar(static_cast<std::uint8_t>(character));
      }
      break;
    case Kind::KeyUp: onKeyUp(event.key); break;
    case Kind::Text: onChar(event.ch); break;
    case Kind::MouseMove:
      // Each pointer event records its source, so cursorPosition switches between the script and
      // the display.
      pointerFromScript_ = scripted;
      if (scripted) {
        scriptedPointer_ = PixelPoint{event.x, event.y};
      }
      // Moves reach the handler only while active; button events are dispatched whatever the
      // state.
      if (active_) {
        onMouseMove(event.x, event.y);
      }
      break;
    case Kind::LeftDown:
    case Kind::LeftUp:
      pointerFromScript_ = scripted;
      if (scripted) {
        scriptedPointer_ = PixelPoint{event.x, event.y};
      }
      buttonDown_ = event.kind == Kind::LeftDown;
      buttonFromScript_ = scripted;
      if (buttonDown_) {
        onLButtonDown(event.x, event.y);
      } else {
        onLButtonUp(event.x, event.y);
      }
      break;
  }
}

}  // namespace greenmoot
