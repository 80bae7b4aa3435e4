/*
 * Turns mouse and key events into nursery actions. A press remembers where the drag began, shows
 * the asking price of a ready plant under the pointer and plays sounds for visitors and owned
 * ornaments. It also replays a found magic plant's notice, and on the central path, once every
 * magic plant is found, it switches to the ending screen. Moving 10 or more pixels from the press
 * point with an empty hand picks up a planted, shown plant. On release that plant swaps pots with
 * the place under the pointer, or glides back home. Keys and the Main button leave for the
 * greenhouse or step the crowd's styles.
 */
#include <cstdlib>

#include "bugs/EffectPool.h"
#include "dialogs/Tutorial.h"
#include "media/SoundManager.h"
#include "nursery/Crowd.h"
#include "nursery/NurseryItems.h"
#include "nursery/NurseryPlaces.h"
#include "nursery/NurseryScreen.h"
#include "plants/MagicPlants.h"
#include "plants/PlantManager.h"
#include "state/GameState.h"
#include "state/Random.h"
#include "state/ScreenId.h"
#include "ui/Events.h"
#include "ui/KeyTable.h"

namespace greenmoot {
namespace {

// The squared distance avoids a square root. A move of dx 7, dy 7 gives 98 and does not pick up;
// dx 10, dy 0 gives 100 and does.
constexpr int kPickUpDistanceSquared = 99;

struct Box {
  int left;
  int top;
  int width;
  int height;
  // Both edges are inclusive, so a box covers width + 1 by height + 1 pixels.
  bool holds(int x, int y) const {
    return x >= left && x <= left + width && y >= top && y <= top + height;
  }
};

// Clicking a found magic plant on its stand tells its story again.
struct MagicStandClick {
  std::size_t flag;
  Box box;
  int notice;
};
// An entry responds only once its flag's magic plant is restored.
constexpr MagicStandClick kMagicStands[] = {
    {kRoseOfJoy, {320, 210, 40, 60}, 202},
    {kFruitOfLife, {440, 210, 40, 60}, 203},
    {kGoldenBerriesOfWealth, {255, 253, 40, 60}, 200},
    {kFlowerOfKnowledge, {505, 255, 40, 60}, 201},
    {kFabledRoseOfVellora, {300, 307, 40, 60}, 204},
    {kMagicTreeOfFragrance, {457, 307, 40, 60}, 205},
};

// Between the stands, once all six are home, the way to the ending.
constexpr Box kEndingPath{363, 275, 75, 71};

}  // namespace

bool NurseryScreen::onMouse(int type, int x, int y) {
  // The pointer is stored for every event type, so drawCarried follows the mouse during a drag.
  pointer_ = PixelPoint{x, y};
  switch (type) {
    case MOUSE_PRESS: pressAt(x, y); return false;
    case MOUSE_MOVE: return pickUp(x, y);
    case MOUSE_RELEASE: releaseAt(x, y); return true;
    default: return false;
  }
}

void NurseryScreen::pressAt(int x, int y) {
  // This does not return: the rest of the press still runs after the screen is deactivated.
  if (kEndingPath.holds(x, y) && allMagicPlantsFound(state_.player)) {
    state_.setScreen(SCREEN_ENDING);
    setActive(false);
  }
  // The drag start stays fixed from the first press until a release clears pressActive_.
  if (!pressActive_) {
    pressPoint_ = PixelPoint{x, y};
    pressActive_ = true;
  }
  for (int place = 0; place < kPlaces; ++place) {
    // Every matching place is processed, so where hit boxes overlap, the highest place number sets
    // the shown price.
    if (plants_.isReadyForSale(place / 5, place % 5) && placeHolds(place, x, y)) {
      shownPrice_ = askingPrice(state_.player, place);
      infoUntil_ = state_.clockSeconds() + 5;
      showAskingPrice_ = true;
      showHours_ = false;
      sound_.play(16, 0.3f);  // leaves rustle
    }
  }
  if (crowd_.visitorAt(x, y) >= 0) {
    sound_.play(51, 0.3f);
  }
  for (const MagicStandClick& stand : kMagicStands) {
    if (state_.player.magicPlantRestored[stand.flag] != 0 && stand.box.holds(x, y)) {
      showNotice(stand.notice, *this);
    }
  }
  clickOrnaments(x, y);
}

void NurseryScreen::clickOrnaments(int x, int y) {
  const PlayerBlock& player = state_.player;
  if (ownsItem(player, kItemBirdHouse) && Box{47, 324, 36, 55}.holds(x, y)) {
    sound_.play(28, 0.9f);
    effects_.start(kEffectBird, 51, 322, 6, false, EffectMotion::kNone);
  }
  if (ownsItem(player, kItemWheelbarrow) && Box{665, 462, 45, 60}.holds(x, y)) {
    sound_.play(48, 0.1f);
    // A handful of petals on the wind; the count is drawn afresh each round.
    for (int i = 0; i < randomBelow(20) + 3; ++i) {
      const int windX = randomBelow(10) - 1;
      const int windY = randomBelow(10) - 4;
      const int px = x + randomBelow(10) + 5;
      const int py = y + randomBelow(10) + 5;
      effects_.startWithWind(kEffectMagicDust, px, py, 13, false, EffectMotion::kWind, windX,
                             windY);
    }
  }
  if (ownsItem(player, kItemSundial) && Box{735, 375, 55, 68}.holds(x, y)) {
    sound_.play(42, 0.2f);
    // The sundial switches the shared info line to hours for 5 seconds and drops any asking price.
    showHours_ = true;
    showAskingPrice_ = false;
    infoUntil_ = state_.clockSeconds() + 5;
  }
  if (ownsItem(player, kItemStoneTurtle) && Box{122, 473, 70, 55}.holds(x, y)) {
    sound_.play(51, 0.6f);
    // Three squirts start at once, lasting 3, 2 and 1 ticks.
    for (const int ticks : {3, 2, 1}) {
      effects_.start(kEffectTurtleSquirt, 184, 470, ticks, false, EffectMotion::kNone);
    }
  }
}

bool NurseryScreen::pickUp(int x, int y) {
  // A pick-up needs a press in progress and an empty hand; otherwise moves do nothing here.
  if (!pressActive_ || state_.player.heldObject != 0) {
    return false;
  }
  const int dx = x - pressPoint_.x;
  const int dy = y - pressPoint_.y;
  if (dx * dx + dy * dy <= kPickUpDistanceSquared) {
    return false;
  }
  for (int place = 0; place < kPlaces; ++place) {
    // The first place in index order that is planted, shown and under the pointer is taken.
    if (potRecord(state_.player, place).planted != 0 && shownAtPlace(place) &&
        placeHolds(place, x, y)) {
      // The place is encoded as kHeldBase + place; drawPlace and drawCarried decode it.
      state_.player.heldObject = kHeldBase + place;
      return true;
    }
  }
  return false;
}

// The glide is keyed like heldObject, so drawPlace hides that place's pot while drawCarried draws
// it moving to its home point.
void NurseryScreen::startGlide(int place, PixelPoint from) {
  const PlacePoint& home = kPlacePoints[static_cast<std::size_t>(place)];
  glide_.start(kHeldBase + place, from, PixelPoint{home.x, home.y});
}

void NurseryScreen::releaseAt(int x, int y) {
  const int held = state_.player.heldObject - kHeldBase;
  if (held >= 0 && held < kPlaces) {
    // The loop ends once heldObject is cleared, so only the first place hit takes the swap.
    // Dropping on the plant's own place swaps the pot with itself.
    for (int place = 0; place < kPlaces && state_.player.heldObject != 0; ++place) {
      if (!placeHolds(place, x, y)) {
        continue;
      }
      // The plant that stood here slides over to the carried plant's place.
      if (plants_.isReadyForSale(place / 5, place % 5)) {
        const PlacePoint& from = kPlacePoints[static_cast<std::size_t>(place)];
        startGlide(held, PixelPoint{from.x, from.y});
      }
      plants_.swapPots(place / 5, place % 5, held / 5, held % 5);
      state_.player.heldObject = 0;
    }
    // Dropped away from every place: the plant glides from the release point back to its home.
    if (state_.player.heldObject != 0) {
      startGlide(held, PixelPoint{x, y});
      state_.player.heldObject = 0;
    }
  }
  // Every release ends the press, even when nothing was held.
  pressActive_ = false;
}

bool NurseryScreen::onKey(int type, int code, int character) {
  // '1' and 'm' leave with the click sound; Escape leaves silently.
  if (type == KEY_CHAR) {
    switch (character) {
      case '1':
      case 'm': leave(true); break;
      case '3': crowd_.stepHeadStyle(); break;
      case '4': crowd_.stepBodyStyle(); break;
      default: break;
    }
  } else if (type == KEY_DOWN && code == kKeyEscape) {
    leave(false);
  }
  return false;
}

bool NurseryScreen::onNotify(int code, int argument) {
  // kMainCommand is the command the Main button is built with in the constructor.
  if (code == MSG_CLICKED && argument == kMainCommand) {
    leave(true);
    return true;
  }
  return false;
}

}  // namespace greenmoot
