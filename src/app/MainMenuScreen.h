#pragma once

#include <array>
#include <memory>

#include "media/Rect.h"
#include "platform/PlatformEvent.h"
#include "ui/Screen.h"

namespace greenmoot {

class Button;
class EffectPool;
class GameState;
class ImageBank;
class SoundManager;
class TextBox;
class TextService;

// The hub between the game and everything outside it: play or restart the current
// player's game, change player, options, help and quit, with the player's name on a
// plate and magic dust trailing the mouse.
class MainMenuScreen final : public Screen {
 public:
  // Button ids, which are also what the clicks notify.
  static constexpr int kPlayId = 1;
  static constexpr int kChangeId = 2;
  static constexpr int kOptionsId = 3;
  static constexpr int kHelpId = 4;
  static constexpr int kQuitId = 5;
  static constexpr int kStartOverId = 6;
  static constexpr int kNameLabelId = 7;

  static constexpr int kHoverSound = 33;   // "click_3.ogg"
  static constexpr int kButtonSound = 13;  // "rollover_2.ogg"

  // The areas over which the hover sound plays, in the order they are tested; index 0 of
  // hoveredArea() means none, 1..6 these.
  static constexpr std::array<Rect, 6> kHoverAreas{{
      {434, 337, 554, 367},  // Play
      {210, 255, 330, 285},  // Start Over
      {513, 44, 633, 74},    // Options
      {199, 414, 319, 444},  // Help
      {304, 521, 424, 551},  // Quit
      {614, 479, 734, 509},  // Change
  }};

  MainMenuScreen();
  ~MainMenuScreen() override;

  bool onMouse(int type, int x, int y) override;
  bool onNotify(int code, int argument) override;

  int hoveredArea() const { return hovered_; }
  bool isButtonHeld() const { return held_; }
  PixelPoint mousePosition() const { return mouse_; }
  // The name plate shows the Change button and the player's name only while a player is
  // current.
  bool showsNamePlate() const;
  const TextBox& nameLabel() const { return *nameLabel_; }
  const TextBox& versionLabel() const { return *versionLabel_; }

  // One component of the wind a magic-dust puff is blown with (the last mouse movement
  // plus a little randomness), halved until it lies within -10..10.
  static int calmWind(int value);

 protected:
  void onDraw() override;
  void onUpdate() override;
  void onActivate(bool active) override;

 private:
  void refreshNamePlate();
  void startPuff();
  // Play and Start Over, and a player change that loaded another game.
  void play(bool startOver);
  void changePlayer();
  void openOptions();
  void openHelp();

  GameState& state_;
  ImageBank& images_;
  SoundManager& sound_;
  TextService& texts_;
  EffectPool& effects_;
  int hovered_ = 0;
  bool held_ = false;
  PixelPoint mouse_{0, 0};
  PixelPoint previousMouse_{0, 0};
  // The name plate's controls while they are not children of the screen.
  std::unique_ptr<Button> changeButton_;
  std::unique_ptr<TextBox> nameLabelStore_;
  Button* change_ = nullptr;
  TextBox* nameLabel_ = nullptr;
  TextBox* versionLabel_ = nullptr;
};

}  // namespace greenmoot
