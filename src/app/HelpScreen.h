#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "media/Picture.h"
#include "ui/Screen.h"

namespace greenmoot {

class Button;
class GameState;
class ImageBank;
class SoundManager;

// Six pages of help pictures and a credits page, turned with arrow buttons; the page last
// seen is shown again on the next visit. Escape or Menu goes back to the main menu.
class HelpScreen final : public Screen {
 public:
  static constexpr std::array<std::string_view, 7> kPageNames{
      "help1.jpg", "help2.jpg", "help3.jpg", "help4.jpg", "help5.jpg", "help6.jpg", "credits.jpg"};
  static constexpr int kLastHelpPage = 5;
  static constexpr int kCreditsPage = 6;
  // Control ids, which are also what the clicks notify.
  static constexpr int kMenuId = 1;
  static constexpr int kCreditsId = 2;
  static constexpr int kLeftId = 4;
  static constexpr int kRightId = 5;
  static constexpr int kButtonPicture = 200;  // "wideGMButton.png"
  static constexpr int kButtonSound = 13;     // "rollover_2.ogg"

  HelpScreen();
  ~HelpScreen() override;

  bool onKey(int type, int code, int character) override;
  bool onNotify(int code, int argument) override;

  int page() const { return page_; }
  bool showsLeftArrow() const { return findChild(kLeftId) != nullptr; }
  bool showsRightArrow() const { return findChild(kRightId) != nullptr; }
  bool showsCredits() const { return findChild(kCreditsId) != nullptr; }

 protected:
  void onDraw() override;
  void onUpdate() override;

 private:
  // A control that comes and goes: a child while shown, kept here while hidden.
  struct Toggled {
    Button* control = nullptr;
    std::unique_ptr<Button> hidden;
  };
  void show(Toggled& toggled);
  void hide(Toggled& toggled);
  void backToMenu();

  GameState& state_;
  ImageBank& images_;
  SoundManager& sound_;
  std::array<Image, 7> pages_;
  int page_ = 0;
  int returnPage_ = 0;  // where the left arrow leads from the credits
  Toggled left_;
  Toggled right_;
  Toggled credits_;
};

}  // namespace greenmoot
