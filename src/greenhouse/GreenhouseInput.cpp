/*
 * Turns pointer, key and button events into greenhouse actions. onMouse stores the pointer and
 * passes the event to onMove, onPress or onRelease. Each of these reads and writes the held-object
 * code kept in the player's saved state, so what a press does depends on what the hand already
 * carries. handlePress gives a click to whatever lies under it (tool rack, chemical slot, seed
 * tray, seed or pollen area, or a pot) and otherwise falls back to pressOutsidePots. Keys and
 * button notices both end in command, which switches screens or runs the sell and price actions.
 */
#include <cstdio>

#include "bugs/Bug.h"
#include "bugs/Effect.h"
#include "bugs/EffectPool.h"
#include "dialogs/PriceDialog.h"
#include "dialogs/StatusLine.h"
#include "greenhouse/GreenhouseLayout.h"
#include "greenhouse/GreenhouseScreen.h"
#include "media/SoundManager.h"
#include "plants/Plant.h"
#include "plants/PlantManager.h"
#include "records/GameSpeed.h"
#include "shop/ChemicalTray.h"
#include "state/GameState.h"
#include "state/Random.h"
#include "ui/Button.h"
#include "ui/Events.h"
#include "ui/KeyTable.h"
#include "ui/TextService.h"
#include "ui/Tooltip.h"
#include "ui/UiClock.h"

namespace greenmoot {
namespace {

// A press on the selected pot within this many milliseconds of the last release counts as a double
// click and starts that pot's glow.
constexpr std::uint32_t kDoubleClickMillis = 250;
// Compared with the squared distance from the press point, so no square root is needed: a move of
// (7, 7) gives 98 and is no drag, while (10, 0) gives 100 and is.
constexpr int kDragDistanceSquared = 99;
constexpr int kClickSound = 12;
constexpr int kSeedPickSound = 13;
constexpr int kPotSound = 10;
// Faucet tips are drawn from kTipCount consecutive string ids starting here.
constexpr int kFirstTip = 212;
constexpr int kTipCount = 50;

// Where a held pot's picture sits relative to the pointer: a settled pot glides to its
// anchor from 10 pixels left of and 13 above it, so the drag position is the anchor less that.
constexpr int kPotDragOffsetX = 10;
constexpr int kPotDragOffsetY = 13;

// Marks the plants sellAll may put on sale. It tests the same conditions that toggleSell checks
// one at a time: planted, with foliage, age at least 24 and health at least 1.
bool isMatureAndAlive(const PlantRecord& record) {
  return record.planted != 0 && record.foliageKind != 0 && record.age >= 24.0f &&
         record.health >= 1;
}

}  // namespace

// The pointer is stored before dispatch so that onUpdate waters at the latest position.
// Plant::setPointer still sees pressed_ as it was before this event, so on a press it is told
// false.
bool GreenhouseScreen::onMouse(int type, int x, int y) {
  pointer_ = PixelPoint{x, y};
  Plant::setPointer(x, y, pressed_);
  switch (type) {
    case MOUSE_MOVE: onMove(x, y); break;
    case MOUSE_PRESS: onPress(x, y); break;
    case MOUSE_RELEASE: onRelease(x, y); break;
    default: break;
  }
  return false;  // the buttons hear every event too
}

// Runs on every move, whatever is held. Each held kind has its own drag position, and y is clamped
// to 580 so nothing is dragged below that line.
void GreenhouseScreen::onMove(int x, int y) {
  bug_.pointerNear(x, y);
  // Chemical tooltips may open only while the hand is empty.
  chemicalTips_.update(x, y, heldCode() == held::kNothing);
  const int holding = heldCode();
  if (held::isTool(holding) || held::isChemical(holding) || holding == held::kPollen) {
    heldPosition_ = PixelPoint{x, std::min(y, 580)};
    if (holding == held::kSoilBag && randomBelow(80) < 3) {
      effects_.start(kEffectFallingDirt, x - 10 + randomBelow(20), y + 10, 2, false,
                     EffectMotion::kSink);
    } else if (holding == held::kWateringCan) {
      if (randomBelow(100) < 3) {
        effects_.start(kEffectFallingWater, x - 25 + randomBelow(10), y + 20, 2, false,
                       EffectMotion::kSink);
      }
      // Sweeping the watering can across the shelves makes each pot under it the selected one.
      if (const auto pot = potAt(x, y)) {
        selectPot(pot->first, pot->second);
      }
    }
  } else if (held::isSeed(holding)) {
    seedDrag_ = PixelPoint{x, std::min(y, 580)};
  } else if (held::isPot(holding)) {
    potDrag_ = PixelPoint{std::max(x, 172), std::min(y, 580)};
  } else if (holding == held::kNothing) {
    // With an empty hand, a drag is measured from the point where the press began.
    const int dx = x - downAt_.x;
    const int dy = y - downAt_.y;
    // A pot is picked up only if the button is down, the pointer has moved past the threshold and
    // it lies inside the shelf field.
    if (pressed_ && dx * dx + dy * dy > kDragDistanceSquared && x > 270 && x < 730 && y > 42 &&
        y < 475) {
      // The pot is taken from the pointer's current position, not from the press point. For
      // example, (400, 200) gives column 130/92 = 1 and shelf 157/144 = 1, so the index is 1 + 1*5
      // = 6.
      const int index = (x - 270) / 92 + (y - 43) / 144 * greenhouse::kPotsPerShelf;
      if (index >= 0 && index < greenhouse::kPotCount) {
        setHeld(held::kFirstPot + index);
        potDrag_ = PixelPoint{std::max(x, 172), std::min(y, 580)};
      }
    }
  }
}

// Each slot's tooltip shows and hides itself as the pointer comes and goes; the screen
// gives it the chemical's name and doses, and silences them all while the hand is full.
void GreenhouseScreen::onPress(int x, int y) {
  setHandCursor(true);
  // The press point is kept only for the first press, so a repeated press without a release does
  // not move the drag anchor.
  if (!pressed_) {
    downAt_ = PixelPoint{x, y};
  }
  pressed_ = true;
  // While the hand holds something, no double click is detected.
  if (heldCode() != held::kNothing) {
    handlePress(x, y);
  } else {
    const std::uint32_t now = UiClock::now();
    const auto pot = potAt(x, y);
    const bool onSelected =
        pot && pot->first * greenhouse::kPotsPerShelf + pot->second == state_.selectedPot;
    // The unsigned subtraction stays correct across clock wrap. Because onSelected means
    // selectedPot names a real pot, selectedRecord cannot return null here.
    if (lastRelease_ != 0 && now - lastRelease_ < kDoubleClickMillis && onSelected) {
      PlantRecord& record = *selectedRecord();
      // State 1 makes updateGlow start raising this pot's glow.
      record.glowState = 1;
      if (record.planted != 0) {
        status_.show(397, StatusLine::kWhite);
      }
    } else {
      handlePress(x, y);
    }
  }
  // Clearing the release time means a third quick click does not count as a second double click.
  lastRelease_ = 0;
}

void GreenhouseScreen::onRelease(int x, int y) {
  // The held code is read before releaseHeld runs, while it still names the pot.
  if (held::isPot(heldCode())) {
    sound_.play(kPotSound, 0.4f);
  }
  releaseHeld(x, y);
  pressed_ = false;
  lastRelease_ = UiClock::now();
  if (lastRelease_ == 0) {
    lastRelease_ = 1;  // 0 means "no recent release"
  }
}

// Any flight still under way is finished and landed first, so the press acts on settled positions.
void GreenhouseScreen::handlePress(int x, int y) {
  for (Flight* flight : {&toolFlight_, &seedFlight_, &potFlight_}) {
    if (flight->finish()) {
      land(*flight);
    }
  }
  const int holding = heldCode();
  // Tray seeds and dragged pots are not counted here, so the tool, seed and pollen branches below
  // replace them rather than send them back.
  const bool carriesReturnable = held::isTool(holding) || held::isChemical(holding) ||
                                 holding == held::kPollen || holding == held::kPlantSeed;
  // On the tool rack, a returnable item goes home; otherwise the pressed tool is taken.
  if (const int tool = toolAt(x, y); tool != 0) {
    if (carriesReturnable) {
      putBack();
    } else {
      setHeld(tool);
      heldPosition_ = PixelPoint{x, y};
    }
    return;
  }
  // On an occupied chemical slot, anything held is sent back. A chemical is taken only with an
  // empty hand.
  if (const int slot = chemicals_.occupiedSlotAt(x, y); slot >= 0) {
    if (holding != held::kNothing) {
      putBack();
    } else {
      setHeld(held::kFirstChemical + slot);
      heldPosition_ = PixelPoint{x, y};
    }
    return;
  }
  // A tray seed can be picked up only with an empty hand and only from a slot that holds a seed.
  if (const int slot = traySlotAt(x, y);
      slot >= 0 && holding == held::kNothing &&
      state_.player.seeds[static_cast<std::size_t>(slot)].occupied != 0) {
    setHeld(held::kFirstTraySeed + slot);
    seedDrag_ = PixelPoint{x, y};
    sound_.play(kSeedPickSound);
    return;
  }
  if (greenhouse::kSeedArea.contains(x, y)) {
    if (carriesReturnable) {
      putBack();
    } else {
      harvest();
      seedDrag_ = PixelPoint{x, y};
    }
    return;
  }
  if (greenhouse::kPollenArea.contains(x, y)) {
    if (carriesReturnable) {
      putBack();
    } else {
      takePollen();
      heldPosition_ = PixelPoint{x, y};
    }
    return;
  }
  if (holding == held::kNet) {
    // When the net swing succeeds, the press ends there. When it fails, the pot handling below
    // still runs.
    if (swingNet(x, y)) {
      return;
    }
  } else if (holding == held::kShears && !potAt(x, y)) {
    plants_.snipWithShears(-1);  // only the snip: over a pot the cut below snips
  }
  if (!pressOnPot(x, y)) {
    pressOutsidePots(x, y);
  }
}

// Returns true whenever a pot lies under the pointer, so pressOutsidePots then does not run. The
// net does nothing on a pot. Seeds, pollen and dragged pots only select it.
bool GreenhouseScreen::pressOnPot(int x, int y) {
  const auto pot = potAt(x, y);
  if (!pot) {
    return false;
  }
  const auto [shelf, column] = *pot;
  const int index = shelf * greenhouse::kPotsPerShelf + column;
  const int holding = heldCode();
  if (holding == held::kNothing) {
    selectPot(shelf, column);
    if (state_.player.pots[static_cast<std::size_t>(index)].foliageKind != 0) {
      status_.show(114, StatusLine::kWhite);
    }
  } else if (holding == held::kShears) {
    plants_.snipWithShears(index);
    selectPot(shelf, column);
  } else if (holding == held::kSoilBag) {
    addSoil(x, y);
    selectPot(shelf, column);
  } else if (held::isChemical(holding)) {
    // The chemical's tray slot is its code less kFirstChemical, so code 7 applies slot 2.
    applyChemical(holding - held::kFirstChemical, shelf, column);
  } else if (holding != held::kNet) {
    selectPot(shelf, column);
  }
  return true;
}

void GreenhouseScreen::pressOutsidePots(int x, int y) {
  const PlantRecord* selected = selectedRecord();
  // Trashing empties the selected pot only if it has soil and no tool is held.
  if (selected != nullptr && selected->hasSoil != 0 && !held::isTool(heldCode()) && trash(x, y)) {
    const int index = state_.selectedPot;
    plants_.emptyPot(index / greenhouse::kPotsPerShelf, index % greenhouse::kPotsPerShelf);
  }
  // Any press left of the panel edge sends the held thing home. This can happen after the trash
  // step has also run.
  if (heldCode() != held::kNothing && x < greenhouse::kLeftPanelRight) {
    putBack();
  }
  if (greenhouse::kFaucet.contains(x, y)) {
    status_.show(kFirstTip + randomBelow(kTipCount), StatusLine::kWhite);
  }
}

bool GreenhouseScreen::onKey(int type, int code, int character) {
  // Character shortcuts act on KEY_CHAR, while Escape, F1 and F10 act only on KEY_DOWN.
  if (type == KEY_CHAR) {
    switch (character) {
      case ' ': toggleStoppedTime(); return true;
      case '2':
      case 's': command(kSeedStorageCommand); return true;
      case '3':
      case 'p': command(kShopCommand); return true;
      case '4':
      case 'c': command(kCollectionCommand); return true;
      case '5':
      case 'n': command(kNurseryCommand); return true;
      default: return false;  // "1" and "m" lead here, where the game already is
    }
  }
  if (type != KEY_DOWN) {
    return false;
  }
  if (code == kKeyEscape) {
    command(kMenuCommand);
    return true;
  }
  if (code == keyCode(Key::F1)) {
    command(kSnapshotCommand);
    return true;
  }
  if (code == keyCode(Key::F10)) {
    command(kPriceCommand);
    return true;
  }
  return false;
}

// A stopped clock is stored by adding an offset to the saved speed, so unstopping restores the
// same speed. If the result is 0, it becomes the normal speed.
void GreenhouseScreen::toggleStoppedTime() {
  std::int32_t& speed = state_.player.gameSpeed;
  if (!isTimeStopped(speed)) {
    status_.show(StatusLine::kTimePaused, StatusLine::kWhite);
    speed += kTimeStoppedOffset;
  } else {
    status_.show(StatusLine::kUnpaused, StatusLine::kWhite);
    speed -= kTimeStoppedOffset;
    if (speed == 0) {
      speed = kNormalSpeed;
    }
  }
}

bool GreenhouseScreen::onNotify(int code, int argument) {
  if (code == MSG_DROPPED) {
    // A seed let go over the Seeds button goes to the seed storage.
    if (argument != kSeedStorageCommand || !held::isSeed(heldCode())) {
      return false;
    }
    dropOnSeedsButton();
    pressed_ = false;
    return true;
  }
  if (code != MSG_CLICKED) {
    return false;
  }
  // Every click notice counts as handled, even one with an id that command ignores.
  command(argument);
  return true;
}

void GreenhouseScreen::command(int id) {
  switch (id) {
    case kSeedStorageCommand: switchScreen(SCREEN_SEED_STORAGE); break;
    case kShopCommand: switchScreen(SCREEN_SHOP); break;
    case kNurseryCommand: switchScreen(SCREEN_NURSERY); break;
    case kCollectionCommand: switchScreen(SCREEN_BUG_COLLECTION); break;
    case kMenuCommand: switchScreen(SCREEN_MAIN_MENU); break;
    case kSnapshotCommand: switchScreen(SCREEN_SNAPSHOT); break;
    case kSellCommand:
      sound_.play(kClickSound);
      toggleSell();
      break;
    case kPriceCommand:
      sound_.play(kClickSound);
      openPriceDialog();
      break;
    case kSellAllCommand:
      sound_.play(kClickSound);
      sellAll();
      break;
    case kReplayCommand:
      // Only pending ids that index tutorialPending are posted.
      if (state_.player.pendingTutorial >= 0 &&
          state_.player.pendingTutorial < static_cast<int>(state_.player.tutorialPending.size())) {
        state_.postNotice(state_.player.pendingTutorial, SCREEN_GREENHOUSE);
      }
      // Zero makes the next onUpdate run tick, which takes the queued notice at once.
      tickDue_ = 0;
      break;
    default: break;
  }
}

// Nothing happens unless the selected pot holds a planted plant with foliage. Too young a plant or
// a dying one gets a red message and keeps its sale flag.
void GreenhouseScreen::toggleSell() {
  PlantRecord* record = selectedRecord();
  if (record == nullptr || record->foliageKind == 0 || record->planted == 0) {
    return;
  }
  if (record->age < 24.0f) {
    status_.show(92, StatusLine::kRed);
  } else if (record->health < 1) {
    status_.show(86, StatusLine::kRed);
  } else {
    // Flips the sale flag. The one-time notice is posted only when the flag turns on.
    record->forSale = record->forSale != 0 ? 0 : 1;
    if (record->forSale != 0) {
      state_.postOneTimeNotice(192, SCREEN_GREENHOUSE);
    }
    showSelling(record->forSale != 0);
  }
}

// Works as a toggle. If every mature, living plant is already on sale, or there is none, every
// pot's flag is cleared, including those of young plants. Otherwise every eligible plant is put on
// sale.
void GreenhouseScreen::sellAll() {
  bool allOnSale = true;
  for (const PlantRecord& record : state_.player.pots) {
    if (isMatureAndAlive(record) && record.forSale == 0) {
      allOnSale = false;
    }
  }
  if (allOnSale) {
    for (PlantRecord& record : state_.player.pots) {
      record.forSale = 0;
    }
    showSelling(false);
    return;
  }
  const PlantRecord* selected = selectedRecord();
  // The caption turns to selling only if the selected plant is one that gets marked.
  if (selected != nullptr && isMatureAndAlive(*selected)) {
    showSelling(true);
  }
  for (PlantRecord& record : state_.player.pots) {
    if (isMatureAndAlive(record)) {
      record.forSale = 1;
    }
  }
  state_.postOneTimeNotice(192, SCREEN_GREENHOUSE);
}

// Opens only for a selected pot with foliage. The dialog runs against this screen.
void GreenhouseScreen::openPriceDialog() {
  const PlantRecord* record = selectedRecord();
  if (record == nullptr || record->foliageKind == 0) {
    return;
  }
  PriceDialog dialog;
  dialog.run(this, false);
}

}  // namespace greenmoot
