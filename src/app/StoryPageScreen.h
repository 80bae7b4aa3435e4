#pragma once

#include "app/FadingScreen.h"
#include "app/ScreenRoles.h"

namespace greenmoot {

// The first page of the intro story: the legend of the six Magic Plants. A click fades it
// out to the second page.
class StoryPageScreen final : public FadingScreen, public FadingPage {
 public:
  static constexpr int kBackground = 10;  // "story1_bg.jpg"

  StoryPageScreen();

  bool onMouse(int type, int x, int y) override;
  void clearFadeStarted() override { clearStarted(); }

 protected:
  void onActivate(bool active) override;
  void afterUpdate() override;
};

}  // namespace greenmoot
