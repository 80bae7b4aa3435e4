#pragma once

#include "app/FadingScreen.h"

namespace greenmoot {

// Shown once all six Magic Plants are restored: Vellora's ending, which a click fades out
// back to the greenhouse.
class EndingScreen final : public FadingScreen {
 public:
  static constexpr int kBackground = 13;  // "gamewin_bg.jpg"

  EndingScreen();

  bool onMouse(int type, int x, int y) override;

 protected:
  void onFadedIn() override;
};

}  // namespace greenmoot
