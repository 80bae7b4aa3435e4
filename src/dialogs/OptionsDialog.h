#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "media/Picture.h"
#include "media/Rect.h"
#include "ui/Dialog.h"

namespace greenmoot {

class Button;
class CheckBox;
class GridImage;

// The current player's options, opened from the main menu: effects and music volume, the
// music tracks allowed to play, full screen, difficulty and game speed. Every change applies
// at once and is kept in the game state, so it is saved with the player; nothing to cancel.
class OptionsDialog final : public Dialog {
 public:
  static constexpr int kCloseId = 2;
  static constexpr int kFirstTrackId = 4;  // the boxes of music tracks 1..4 are 4..7
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 508;
  static constexpr int kSliderRange = 240;  // knob positions 0..240 pixels

  enum class Slider { kNone, kSound, kMusic };

  // The main menu passes "Done" and the green frame.
  OptionsDialog(std::string_view closeCaption, bool green);
  ~OptionsDialog() override;

  bool onMouse(int type, int x, int y) override;
  bool onNotify(int code, int argument) override;
  int result() const override { return 0; }
  ModalDescription describe() const override { return {"options", 0}; }

  int soundPosition() const { return soundPosition_; }
  int musicPosition() const { return musicPosition_; }
  Slider dragging() const { return dragging_; }
  // Hidden while the settings file forces a display mode.
  bool showsFullScreenRow() const { return fullScreenRow_; }
  bool fullScreenChoice() const;
  const CheckBox& trackBox(int track) const;  // 1..4
  const Button& closeButton() const { return *close_; }

 protected:
  void drawContent() override;

 private:
  // Positions relative to the dialog's top-left corner.
  bool press(int x, int y);
  void drag(int x);
  void chooseFullScreen(bool on);
  void trackClicked(int id);
  void drawRadio(int x, int y, bool selected);

  std::unique_ptr<GridImage> tiles_;  // the frame draws from it
  Image radioBlank_;
  Image radioSelected_;
  Image sliderTrack_;
  Image sliderKnob_;
  StripImage checkStrip_;  // unchecked, checked
  std::array<CheckBox*, 4> trackBoxes_{};
  Button* close_ = nullptr;
  int soundPosition_ = 0;
  int musicPosition_ = 0;
  Slider dragging_ = Slider::kNone;
  bool fullScreenRow_ = true;
};

}  // namespace greenmoot
