#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "media/Picture.h"
#include "ui/Screen.h"

namespace greenmoot {

class GameState;
class SoundManager;

// The opening pictures, four game-clock seconds each; a click or a typed character moves
// on early, and after the last one the game goes to the loading screen.
class SplashScreen final : public Screen {
 public:
  // Looked for in this order; each that exists is shown.
  static constexpr std::array<std::string_view, 4> kPictureNames{
      "SPLASH_BG.JPG", "SPLASH1_BG.JPG", "SPLASH2_BG.JPG", "SPLASH3_BG.JPG"};
  static constexpr int kSecondsPerPicture = 4;
  static constexpr int kOpeningEffect = 1;  // "teachangelY.ogg"
  static constexpr float kOpeningEffectsVolume = 0.5f;

  SplashScreen();

  bool onMouse(int type, int x, int y) override;
  bool onKey(int type, int code, int character) override;

  int pictureCount() const { return static_cast<int>(pictures_.size()); }
  int pictureIndex() const { return index_; }

 protected:
  void onDraw() override;
  void onUpdate() override;

 private:
  void skip();
  void leave();

  GameState& state_;
  SoundManager& sound_;
  std::vector<Image> pictures_;
  int index_ = 0;
  std::int32_t nextChange_ = 0;  // game-clock seconds
  bool started_ = false;
};

}  // namespace greenmoot
