/*
 * Turns the window's input and focus events into input-router events: key presses and releases
 * with their key code, typed characters, left-button and pointer moves with their position, and
 * focus changes as MSG_ACTIVE. The router's button query reads this window's left-button state for
 * as long as the window lives. The full-screen toggle flips the display mode and records the new
 * mode in the saved settings.
 */
#include "app/GameWindow.h"

#include "media/Graphics.h"
#include "state/GameState.h"
#include "ui/Events.h"
#include "ui/InputRouter.h"
#include "ui/KeyTable.h"

namespace greenmoot {

GameWindow::GameWindow(AppConfig config, PlatformServices& services)
    : AppFramework(std::move(config), services) {
  // The query captures this, so the destructor clears it again.
  InputRouter::instance().setButtonQuery([this] { return leftButtonDown(); });
}

GameWindow::~GameWindow() {
  // The router may already be gone when the window is destroyed.
  if (InputRouter::exists()) {
    InputRouter::instance().setButtonQuery(nullptr);
  }
}

void GameWindow::onDeactivate() { InputRouter::instance().notify(MSG_ACTIVE, 0); }

void GameWindow::onActivate() { InputRouter::instance().notify(MSG_ACTIVE, 1); }

void GameWindow::onKeyDown(Key key) {
  // Keys that keyCode cannot map are dropped.
  if (const auto code = keyCode(key)) {
    InputRouter::instance().key(KEY_DOWN, *code, 0);
  }
}

void GameWindow::onKeyUp(Key key) {
  if (const auto code = keyCode(key)) {
    InputRouter::instance().key(KEY_UP, *code, 0);
  }
}

void GameWindow::onChar(std::uint8_t character) {
  // Character events carry code 0 and the character itself.
  InputRouter::instance().key(KEY_CHAR, 0, character);
}

void GameWindow::onLButtonDown(int x, int y) { InputRouter::instance().mouse(MOUSE_PRESS, x, y); }

void GameWindow::onLButtonUp(int x, int y) { InputRouter::instance().mouse(MOUSE_RELEASE, x, y); }

void GameWindow::onMouseMove(int x, int y) { InputRouter::instance().mouse(MOUSE_MOVE, x, y); }

// The choice goes into the same setting the options dialog keeps, so it is saved with the
// settings and the dialog shows it.
void GameWindow::onToggleFullScreen() {
  Graphics* graphics = Graphics::instance();
  if (graphics == nullptr) {
    return;
  }
  // fullScreen is the target mode: a window now means a switch to full screen.
  const bool fullScreen = graphics->isWindowed();
  if (fullScreen) {
    graphics->goFullScreen();
  } else {
    graphics->goWindowed();
  }
  // The setting is written only if the mode really changed. For example, if goFullScreen leaves
  // the window as it was, isWindowed() stays true and equals fullScreen, so the setting stays as
  // it was.
  if (graphics->isWindowed() != fullScreen) {
    GameState::instance().settings.fullScreen = fullScreen ? 1 : 0;
  }
}

}  // namespace greenmoot
