#pragma once

namespace greenmoot {

// The full-screen scenes, by the number the game state stores for the current one.
enum ScreenId : int {
  SCREEN_NONE = 0,
  SCREEN_GREENHOUSE = 1,
  SCREEN_MAIN_MENU = 2,
  SCREEN_SPLASH = 3,
  SCREEN_ENDING = 4,  // all six magic plants restored
  SCREEN_BUG_COLLECTION = 5,
  SCREEN_INTRO_1 = 6,
  SCREEN_INTRO_2 = 7,
  SCREEN_LOADING = 8,
  SCREEN_HELP = 9,
  SCREEN_SEED_STORAGE = 10,
  SCREEN_NURSERY = 11,
  SCREEN_SHOP = 12,
  SCREEN_SNAPSHOT = 13,
};

inline constexpr int kScreenCount = 13;

}  // namespace greenmoot
