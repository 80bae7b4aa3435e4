/*
 * Builds the game window from the game state's title, frame rate, size and windowed flag, and
 * hands it to the Graphics singleton, which then owns it. A borrowed pointer to the window is kept
 * for window(). run drives the update, draw and end-of-frame loop.
 */
#include "app/ControllerBase.h"

#include <memory>

#include "app/GameWindow.h"
#include "app/ProcessObjects.h"
#include "media/Graphics.h"
#include "platform/ConfigFile.h"
#include "state/GameState.h"

namespace greenmoot {
namespace {

AppConfig configFor(const GameState& state) {
  AppConfig config;
  config.title = state.title();
  config.frameRate = state.frameRate();
  config.width = state.displayWidth();
  config.height = state.displayHeight();
  config.displayFlags = DISPLAY_BASE | (state.isWindowed() ? DISPLAY_WINDOWED : DISPLAY_FULLSCREEN);
  // Vsync is added only when the config file's UseVsync entry is non-zero; the default passed is
  // 0.
  if (readConfigInt("UseVsync", 0) != 0) {
    config.displayFlags |= DISPLAY_VSYNC;
  }
  return config;
}

}  // namespace

ControllerBase::ControllerBase(PlatformServices& services) : services_(services) {
  const GameState& state = GameState::instance();
  auto window = std::make_unique<GameWindow>(configFor(state), services);
  // The raw pointer is taken before the move, because window is empty afterwards.
  window_ = window.get();
  Graphics& graphics = Graphics::create(std::move(window), state.displayWidth(),
                                        state.displayHeight(), state.isWindowed());
  graphics.resetClip();
}

ControllerBase::~ControllerBase() { ProcessObjects::release(ProcessObjects::Stage::Display); }

bool ControllerBase::run() {
  Graphics* graphics = Graphics::instance();
  if (graphics == nullptr) {
    return false;
  }
  // Quit is tested before each frame, so a quit that was already requested runs no frame at all.
  graphics->beginFrames();
  while (!graphics->isQuitRequested()) {
    update();
    draw();
    graphics->endFrame();
  }
  return true;
}

}  // namespace greenmoot
