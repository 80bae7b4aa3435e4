#pragma once

#include <array>
#include <functional>
#include <memory>

#include "app/ControllerBase.h"
#include "state/ScreenId.h"

namespace greenmoot {

class Font;
class Screen;
class GameState;
class Graphics;

// Owns the thirteen screens and runs the one whose id the game state names; creates
// them in loading steps while the loading screen shows, and saves and releases
// everything at the end.
class GameController final : public ControllerBase {
 public:
  using ScreenFactory = std::function<std::unique_ptr<Screen>(ScreenId)>;

  explicit GameController(PlatformServices& services, ScreenFactory factory = {});
  ~GameController() override;

  bool onNotify(int code, int value) override;
  bool init() override;
  void shutdown() override;
  void update() override;
  void draw() override;

  Screen* screen(int id) const;
  int loadStep() const { return loadStep_; }

 private:
  void create(ScreenId id);
  void releaseScreen(ScreenId id);
  // Activation on the first tick that sees a new id; shared by update and draw.
  void activate(int id, bool fromDraw);
  void runLoadingStep();
  void skipMissingStartScreens();

  GameState* state_ = nullptr;
  Graphics* graphics_ = nullptr;
  ScreenFactory factory_;
  std::array<std::unique_ptr<Screen>, kScreenCount + 1> screens_;  // by id; [0] unused
  int loadStep_ = 0;
  std::unique_ptr<Font> smallFont_;  // "GMfontsmall", the default font of all text
};

}  // namespace greenmoot
