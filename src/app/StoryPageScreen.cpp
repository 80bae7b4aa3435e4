#include "app/StoryPageScreen.h"

#include <array>

#include "media/SoundManager.h"
#include "ui/Events.h"

namespace greenmoot {
namespace {

// Texts 145..150 (the last three are empty).
constexpr std::array<FadingScreen::TextLine, 6> kLines{{
    {145, 350, 490},
    {146, 350, 530},
    {147, 350, 570},
    {148, 350, 610},
    {149, 350, 650},
    {150, 350, 690},
}};

}  // namespace

StoryPageScreen::StoryPageScreen() : FadingScreen(kBackground, SCREEN_INTRO_2, kLines) {}

// A new visit fades in again.
void StoryPageScreen::onActivate(bool active) {
  if (active) {
    clearStarted();
  }
}

bool StoryPageScreen::onMouse(int type, int /*x*/, int /*y*/) {
  if (type != MOUSE_PRESS) {
    return false;
  }
  requestExit();
  return true;
}

// The menu music goes on playing through the story.
void StoryPageScreen::afterUpdate() { sound_.updateMusic(true, true); }

}  // namespace greenmoot
