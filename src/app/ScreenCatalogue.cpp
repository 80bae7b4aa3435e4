/*
 * Maps each screen id to a newly built screen of its type, and returns an empty pointer for any id
 * it does not list. The bug collection screen is the only one given a callback, which opens a
 * statistics dialog over whichever screen passes itself in and runs it there.
 */
#include "app/ScreenCatalogue.h"

#include "app/EndingScreen.h"
#include "app/HelpScreen.h"
#include "app/LoadingScreen.h"
#include "app/MainMenuScreen.h"
#include "app/SplashScreen.h"
#include "app/StoryPageScreen.h"
#include "app/StoryQuestionScreen.h"
#include "bugs/BugCollectionScreen.h"
#include "greenhouse/GreenhouseScreen.h"
#include "nursery/NurseryScreen.h"
#include "shop/SeedStorageScreen.h"
#include "shop/ShopScreen.h"
#include "snapshot/SnapshotScreen.h"
#include "stats/StatisticsDialog.h"
#include "ui/Screen.h"

namespace greenmoot {

std::unique_ptr<Screen> makeScreen(ScreenId id) {
  switch (id) {
    case SCREEN_SPLASH: return std::make_unique<SplashScreen>();
    case SCREEN_LOADING: return std::make_unique<LoadingScreen>();
    case SCREEN_MAIN_MENU: return std::make_unique<MainMenuScreen>();
    case SCREEN_INTRO_1: return std::make_unique<StoryPageScreen>();
    case SCREEN_INTRO_2: return std::make_unique<StoryQuestionScreen>();
    case SCREEN_HELP: return std::make_unique<HelpScreen>();
    case SCREEN_ENDING: return std::make_unique<EndingScreen>();
    case SCREEN_GREENHOUSE: return std::make_unique<GreenhouseScreen>();
    case SCREEN_SHOP: return std::make_unique<ShopScreen>();
    case SCREEN_NURSERY: return std::make_unique<NurseryScreen>();
    case SCREEN_SNAPSHOT: return std::make_unique<SnapshotScreen>();
    case SCREEN_SEED_STORAGE: return std::make_unique<SeedStorageScreen>();
    case SCREEN_BUG_COLLECTION:
      // The dialog lives only for the call and is destroyed when run returns.
      return std::make_unique<BugCollectionScreen>([](Screen& over) {
        StatisticsDialog statistics(true);
        statistics.run(&over, false);
      });
    default:
      // Each screen joins here as it is built.
      return nullptr;
  }
}

}  // namespace greenmoot
