/*
 * The ending screen shows five centred text lines over its background, and any mouse press ends
 * it.
 */
#include "app/EndingScreen.h"

#include <array>

#include "media/SoundManager.h"
#include "ui/Events.h"

namespace greenmoot {
namespace {

constexpr std::array<FadingScreen::TextLine, 5> kLines{{
    {157, 387, 412},
    {158, 390, 450},
    {159, 390, 490},
    {160, 390, 530},
    {161, 390, 570},
}};

}  // namespace

EndingScreen::EndingScreen() : FadingScreen(kBackground, SCREEN_GREENHOUSE, kLines) {}

// Other mouse event types return false and are left unhandled. A press returns true, and the
// fade-out it requests waits until the fade-in is complete.
bool EndingScreen::onMouse(int type, int /*x*/, int /*y*/) {
  if (type != MOUSE_PRESS) {
    return false;
  }
  requestExit();
  return true;
}

// The button sound plays once, on the tick the fade-in completes.
void EndingScreen::onFadedIn() { sound_.play(kButtonSound); }

}  // namespace greenmoot
