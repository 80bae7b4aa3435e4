#pragma once

#include "app/AppFramework.h"

namespace greenmoot {

// The game's window: turns window input and focus changes into events of the input router,
// and swaps full screen and window on Alt+Enter as the options' full-screen choice does.
class GameWindow final : public AppFramework {
 public:
  GameWindow(AppConfig config, PlatformServices& services);
  ~GameWindow() override;

 protected:
  void onDeactivate() override;
  void onActivate() override;
  void onKeyDown(Key key) override;
  void onKeyUp(Key key) override;
  void onChar(std::uint8_t character) override;
  void onLButtonDown(int x, int y) override;
  void onLButtonUp(int x, int y) override;
  void onMouseMove(int x, int y) override;
  void onToggleFullScreen() override;
};

}  // namespace greenmoot
