#include "app/ScreenCatalogue.h"

#include "app/LoadingScreen.h"
#include "app/SplashScreen.h"
#include "ui/Screen.h"

namespace greenmoot {

std::unique_ptr<Screen> makeScreen(ScreenId id) {
  switch (id) {
    case SCREEN_SPLASH: return std::make_unique<SplashScreen>();
    case SCREEN_LOADING: return std::make_unique<LoadingScreen>();
    default:
      // Each screen joins here as it is built.
      return nullptr;
  }
}

}  // namespace greenmoot
