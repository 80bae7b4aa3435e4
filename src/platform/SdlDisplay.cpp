/*
 * Shows the game's fixed-size frame in an SDL window and turns SDL input into PlatformEvents.
 * createWindow makes a hidden window. openDisplay then adds a renderer and a streaming texture the
 * size of the frame, shows the window and applies full screen. present uploads each changed frame
 * and scales it into a letterboxed rectangle, and pointer positions are mapped back through the
 * same letterbox into frame pixels. Typed UTF-8 text is converted to ISO 8859-1 and queued, so
 * pollEvent hands it out one character per call.
 */
#include "platform/SdlDisplay.h"

#include <cstdio>
#include <cstring>

#include <SDL.h>
#include <SDL_syswm.h>

#include "platform/ConfigFile.h"
#include "platform/Latin1.h"
#include "platform/Letterbox.h"

namespace greenmoot {
namespace {

// Maps the SDL keys the game uses to Key. Both Return and keypad Enter give Return, and every
// other key gives Key::Other.
Key keyFromSdl(SDL_Keycode sym) {
  switch (sym) {
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_TAB: return Key::Tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_PAGEUP: return Key::PageUp;
    case SDLK_PAGEDOWN: return Key::PageDown;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_INSERT: return Key::Insert;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LSHIFT: return Key::LeftShift;
    case SDLK_RSHIFT: return Key::RightShift;
    case SDLK_LCTRL: return Key::LeftCtrl;
    case SDLK_RCTRL: return Key::RightCtrl;
    case SDLK_F1: return Key::F1;
    case SDLK_F2: return Key::F2;
    case SDLK_F3: return Key::F3;
    case SDLK_F4: return Key::F4;
    case SDLK_F5: return Key::F5;
    case SDLK_F6: return Key::F6;
    case SDLK_F7: return Key::F7;
    case SDLK_F8: return Key::F8;
    case SDLK_F9: return Key::F9;
    case SDLK_F10: return Key::F10;
    default: return Key::Other;
  }
}

// The X connection and window behind an SDL window, when it is on X at all.
bool x11Window(SDL_Window* window, ::Display*& connection, ::Window& id) {
  // SDL_VERSION must fill in the version before SDL_GetWindowWMInfo is called. A window on any
  // subsystem other than X11 yields false.
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
    return false;
  }
  connection = info.info.x11.display;
  id = info.info.x11.window;
  return true;
}

// Whether an EWMH window manager runs, the kind that grants full-screen requests.
bool hasWindowManager(::Display* connection) {
  // With only_if_exists set, None means the atom was never interned, so no manager has set the
  // property.
  const Atom check = XInternAtom(connection, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) {
    return false;
  }
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long left = 0;
  unsigned char* data = nullptr;
  // Reads one window-id item from the root window's check property; count is 1 only when the
  // property is set.
  const int status = XGetWindowProperty(connection, DefaultRootWindow(connection), check, 0, 1,
                                        False, XA_WINDOW, &type, &format, &count, &left, &data);
  // Freed before the status is looked at, so no path leaks the returned buffer.
  if (data != nullptr) {
    XFree(data);
  }
  return status == Success && count == 1;
}

}  // namespace

SdlDisplay::SdlDisplay() = default;

// Texture and renderer go before the window they draw into. The video subsystem is quit last, and
// only if this object started it.
SdlDisplay::~SdlDisplay() {
  closeDisplay();
  destroyWindow();
  if (videoStarted_) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
}

// Starts video and events once. After a failure videoStarted_ stays false, so a later call tries
// again.
bool SdlDisplay::initialise() {
  if (!videoStarted_) {
    videoStarted_ = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
  }
  return videoStarted_;
}

bool SdlDisplay::createWindow(const std::string& title, int width, int height, bool resizable) {
  if (!initialise()) {
    return false;
  }
  // With this hint at 0, SDL does not ask X compositors to be bypassed for this window.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Created hidden: openDisplay shows it only once the renderer and texture exist.
  Uint32 flags = SDL_WINDOW_HIDDEN;
  if (resizable) {
    flags |= SDL_WINDOW_RESIZABLE;
  }
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                             height, flags);
  // The requested size is kept as the frame size even when creation fails; present, layout and
  // toFrame all measure against it.
  width_ = width;
  height_ = height;
  return window_ != nullptr;
}

void SdlDisplay::destroyWindow() {
  if (window_ != nullptr) {
    SDL_DestroyWindow(window_);
    window_ = nullptr;
  }
}

bool SdlDisplay::openDisplay(bool fullScreen, bool vsync) {
  if (window_ == nullptr) {
    return false;
  }
  // Read each time the display opens, before any frame is laid out.
  integerScaling_ = readConfigInt("IntegerScaling", 0) != 0;
  Uint32 flags = SDL_RENDERER_ACCELERATED;
  if (vsync) {
    flags |= SDL_RENDERER_PRESENTVSYNC;
  }
  // An accelerated renderer is tried first (with vsync if asked), then a software one without
  // vsync.
  renderer_ = SDL_CreateRenderer(window_, -1, flags);
  if (renderer_ == nullptr) {
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (renderer_ == nullptr) {
    return false;
  }
  SDL_RendererInfo info{};
  // Vsync counts as available only when the renderer reports it, whatever was requested.
  vsyncAvailable_ =
      SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  // The texture has the frame's size; present ignores frames of any other size.
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                               width_, height_);
  if (texture_ == nullptr) {
    closeDisplay();
    return false;
  }
  // After the renderer, which may create the window anew, and on screen, where a window
  // manager grants the full-screen request.
  SDL_ShowWindow(window_);
  if (SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    closeDisplay();
    return false;
  }
  // Runs after the SDL request so that, with no window manager, the window can be sized to the
  // screen by hand.
  placeUnmanagedWindow(fullScreen);
  SDL_RaiseWindow(window_);
  // Forces the first present to draw even if the frame matches the one last shown.
  repaint_ = true;
  return true;
}

// On X without a window manager nobody acts on a full-screen request: SDL takes the screen's
// size while the window keeps its own, and the picture would be cut. The window is then
// moved and sized by hand, to the screen and back.
void SdlDisplay::placeUnmanagedWindow(bool fullScreen) {
  ::Display* connection = nullptr;
  ::Window id = 0;
  // Nothing to do off X, or when a window manager handles full screen.
  if (!x11Window(window_, connection, id) || hasWindowManager(connection)) {
    return;
  }
  if (fullScreen) {
    SDL_Rect bounds{};
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &bounds) != 0) {
      return;
    }
    // On a 1920x1080 screen at origin 0,0, the window becomes x 0, y 0, 1920 by 1080.
    XMoveResizeWindow(connection, id, bounds.x, bounds.y, static_cast<unsigned>(bounds.w),
                      static_cast<unsigned>(bounds.h));
    XRaiseWindow(connection, id);
    XSync(connection, False);
    // Remembered so that leaving full screen resizes and centres the window only when it was
    // covered by hand.
    coveredByHand_ = true;
  } else if (coveredByHand_) {
    coveredByHand_ = false;
    SDL_SetWindowSize(window_, width_, height_);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
}

void SdlDisplay::closeDisplay() {
  // Each pointer is cleared after destruction, so a second call does nothing.
  if (texture_ != nullptr) {
    SDL_DestroyTexture(texture_);
    texture_ = nullptr;
  }
  if (renderer_ != nullptr) {
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
  }
}

bool SdlDisplay::openInput() {
  // Text input makes SDL send SDL_TEXTINPUT events, which translate queues as characters.
  SDL_StartTextInput();
  return true;
}

void SdlDisplay::closeInput() { SDL_StopTextInput(); }

void SdlDisplay::present(const std::uint32_t* pixels, int width, int height) {
  // Does nothing before openDisplay, or when the frame's size differs from the window's frame
  // size.
  if (texture_ == nullptr || width != width_ || height != height_) {
    return;
  }
  // Asked at every frame rather than remembered from events: the window's real drawable
  // size is the only one the picture must fit.
  const Letterbox box = layout();
  if (box.width != box_.width || box.height != box_.height || box.x != box_.x || box.y != box_.y) {
    box_ = box;
    repaint_ = true;
  }
  const std::size_t count = static_cast<std::size_t>(width) * height;
  // When the layout is unchanged, no repaint is pending and the frame equals the last one shown,
  // nothing is uploaded or presented.
  if (!repaint_ && shown_.size() == count &&
      std::memcmp(shown_.data(), pixels, count * sizeof(std::uint32_t)) == 0) {
    return;
  }
  // A copy is kept to compare the next frame against.
  shown_.assign(pixels, pixels + count);
  repaint_ = false;
  SDL_UpdateTexture(texture_, nullptr, pixels, width * 4);
  // Whole-number scales stay sharp; others are smoothed.
  const bool whole = box.width % width_ == 0 && box.height % height_ == 0;
  SDL_SetTextureScaleMode(texture_, whole ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  // Black fills the letterbox bars around the picture.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  const SDL_Rect target{box.x, box.y, box.width, box.height};
  SDL_RenderCopy(renderer_, texture_, nullptr, &target);
  SDL_RenderPresent(renderer_);
}

Letterbox SdlDisplay::layout() const {
  int outputWidth = 0;
  int outputHeight = 0;
  if (renderer_ == nullptr ||
      SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight) != 0) {
    // Without a renderer or an output size, the frame is laid out in an area of its own size,
    // which is a 1:1 fit.
    return fitFrame(width_, height_, width_, height_, integerScaling_);
  }
  return fitFrame(width_, height_, outputWidth, outputHeight, integerScaling_);
}

PixelPoint SdlDisplay::toFrame(int windowX, int windowY) const {
  int windowWidth = 0;
  int windowHeight = 0;
  int outputWidth = 0;
  int outputHeight = 0;
  if (window_ == nullptr || renderer_ == nullptr ||
      SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight) != 0) {
    // Without a renderer, window coordinates are returned unchanged.
    return {windowX, windowY};
  }
  SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
  const Letterbox box = fitFrame(width_, height_, outputWidth, outputHeight, integerScaling_);
  // Mouse positions are in window units while the box is in renderer output pixels, so both sizes
  // go in to map between them.
  return windowToFrame(box, width_, height_, windowWidth, windowHeight, outputWidth, outputHeight,
                       windowX, windowY);
}

bool SdlDisplay::pollEvent(PlatformEvent& event) {
  // Characters queued from an earlier text event are handed out first, one per call, before SDL is
  // polled again.
  if (pendingTextPos_ < pendingText_.size()) {
    event = PlatformEvent{};
    event.kind = PlatformEvent::Kind::Text;
    event.ch = static_cast<std::uint8_t>(pendingText_[pendingTextPos_++]);
    return true;
  }
  SDL_Event sdl;
  while (SDL_PollEvent(&sdl) != 0) {
    // Events that translate to nothing are skipped, and polling goes on.
    if (translate(&sdl, event)) {
      return true;
    }
    // A text event queues characters but returns false, so the recursive call hands out the first
    // of them at once. An empty conversion just keeps polling.
    if (pendingTextPos_ < pendingText_.size()) {
      return pollEvent(event);
    }
  }
  return false;
}

bool SdlDisplay::translate(const void* raw, PlatformEvent& event) {
  const auto& sdl = *static_cast<const SDL_Event*>(raw);
  event = PlatformEvent{};
  using Kind = PlatformEvent::Kind;
  switch (sdl.type) {
    case SDL_QUIT: event.kind = Kind::Quit; return true;
    case SDL_MOUSEMOTION: {
      event.kind = Kind::MouseMove;
      const PixelPoint at = toFrame(sdl.motion.x, sdl.motion.y);
      event.x = at.x;
      event.y = at.y;
      return true;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Only the left button is reported; other buttons are dropped.
      if (sdl.button.button != SDL_BUTTON_LEFT) {
        return false;
      }
      event.kind = sdl.type == SDL_MOUSEBUTTONDOWN ? Kind::LeftDown : Kind::LeftUp;
      {
        const PixelPoint at = toFrame(sdl.button.x, sdl.button.y);
        event.x = at.x;
        event.y = at.y;
      }
      return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const bool enter = sdl.key.keysym.sym == SDLK_RETURN || sdl.key.keysym.sym == SDLK_KP_ENTER;
      // Alt+Enter belongs to the window: the game never sees that Enter, down or up.
      if (enter && sdl.type == SDL_KEYDOWN && (sdl.key.keysym.mod & KMOD_ALT) != 0) {
        // Set on the Alt+Enter press, so the matching Enter release is swallowed even if Alt is
        // let go first.
        swallowEnterUp_ = true;
        // A held Alt+Enter auto-repeats; only the first press toggles.
        if (sdl.key.repeat != 0) {
          return false;
        }
        event.kind = Kind::ToggleFullScreen;
        return true;
      }
      if (enter && sdl.type == SDL_KEYUP && swallowEnterUp_) {
        swallowEnterUp_ = false;
        return false;
      }
      event.kind = sdl.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp;
      event.key = keyFromSdl(sdl.key.keysym.sym);
      return true;
    }
    case SDL_TEXTINPUT:
      // The queue is always drained before SDL is polled, so this never overwrites unread
      // characters.
      pendingText_ = latin1FromUtf8(sdl.text.text);
      pendingTextPos_ = 0;
      return false;
    case SDL_WINDOWEVENT:
      switch (sdl.window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        // Size and exposure changes need a redraw but give the game no event.
        case SDL_WINDOWEVENT_MAXIMIZED: repaint_ = true; return false;
        case SDL_WINDOWEVENT_FOCUS_GAINED: event.kind = Kind::FocusGained; return true;
        case SDL_WINDOWEVENT_FOCUS_LOST: event.kind = Kind::FocusLost; return true;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: event.kind = Kind::Minimised; return true;
        // A return from minimised or hidden also forces a full redraw on the next present.
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
          repaint_ = true;
          event.kind = Kind::Restored;
          return true;
        default: return false;
      }
    default: return false;
  }
}

// Blocks until an event arrives or the time runs out. The event stays queued for pollEvent.
void SdlDisplay::waitForEvent(int milliseconds) { SDL_WaitEventTimeout(nullptr, milliseconds); }

std::optional<PixelPoint> SdlDisplay::pointerPosition() const {
  // No position while the pointer is outside this window or before the display is open.
  if (window_ == nullptr || renderer_ == nullptr || SDL_GetMouseFocus() != window_) {
    return std::nullopt;
  }
  int wx = 0;
  int wy = 0;
  SDL_GetMouseState(&wx, &wy);
  return toFrame(wx, wy);
}

bool SdlDisplay::leftButtonDown() const {
  // Uses global state, so a button still held after the pointer leaves the window still counts.
  return (SDL_GetGlobalMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) != 0;
}

void SdlDisplay::showSystemCursor(bool visible) {
  // Calls SDL only when visibility actually changes.
  if (visible != cursorShown_) {
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
    cursorShown_ = visible;
  }
}

void SdlDisplay::raiseWindow() {
  if (window_ == nullptr) {
    return;
  }
  // A minimised window is restored first, since raising alone leaves it iconified.
  if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0) {
    SDL_RestoreWindow(window_);
  }
  SDL_RaiseWindow(window_);
}

void SdlDisplay::minimiseWindow() {
  if (window_ != nullptr) {
    SDL_MinimizeWindow(window_);
  }
}

void SdlDisplay::showErrorBox(const std::string& caption, const std::string& text) {
  // Also printed to stderr, so the message stays visible even when no message box can be shown.
  std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption.c_str(), text.c_str(), window_);
}

// Returns SDL's most recent error message, which later SDL failures overwrite.
std::string SdlDisplay::lastError() const { return SDL_GetError(); }

}  // namespace greenmoot
