#pragma once

#include <string>

#include "app/ScreenRoles.h"
#include "media/Picture.h"
#include "ui/Screen.h"

namespace greenmoot {

class GameState;
class ImageBank;
class TextService;

// Draws a progress meter of one of four looks; one drawer serves the whole program.
class ProgressMeterDrawer final {
 public:
  static constexpr int kBambooStyle = 3;  // the loading screen's segmented bamboo meter
  static constexpr int kSegmentWidth = 8;

  static ProgressMeterDrawer& instance();
  static bool exists();
  static void release();

  ProgressMeterDrawer(const ProgressMeterDrawer&) = delete;
  ProgressMeterDrawer& operator=(const ProgressMeterDrawer&) = delete;

  // value is a percentage, taken as 1..100. Styles 0, 1 and 2 fill a red, green or blue
  // bar inside the frame; style 3 lays fill segments along the bamboo frame.
  void draw(int style, int x, int y, int value) const;
  // Fill segments of the bamboo meter for a value: 40 at 100, none below 3.
  static int segmentCount(int value);

 private:
  ProgressMeterDrawer();

  Image frame_;
  Image segment_;
};

// Shown while the controller builds the other screens: a progress meter, a random tip,
// and then on to the greenhouse for a game in progress or to the main menu.
class LoadingScreen final : public Screen, public ProgressMeter {
 public:
  static constexpr int kLoadingText = 401;  // "Loading..."
  static constexpr int kFirstTip = 212;
  static constexpr int kTipCount = 50;
  static constexpr int kDoneProgress = 99;

  LoadingScreen();

  void setProgress(int percent) override { progress_ = percent; }
  int progress() const { return progress_; }
  int tipId() const { return tipId_; }

 protected:
  void onDraw() override;
  void onUpdate() override;

 private:
  // A line of white text centred on x with its top at y, in the default font.
  struct Label {
    std::string text;
    int centreX;
    int top;
  };
  void drawLabel(const Label& label);

  GameState& state_;
  ImageBank& images_;
  TextService& texts_;
  ProgressMeterDrawer& meter_;
  int progress_ = 0;
  int tipId_;
  Label loading_;
  Label tip_;
};

}  // namespace greenmoot
