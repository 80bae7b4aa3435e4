/*
 * Builds the greenhouse screen and drives it each frame. The constructor adds the buttons from
 * kButtons and a snapshot button, and keeps a replay button outside the children until the notices
 * show it. onUpdate runs per frame: cursor, sunbeam, popup, bug, flights, watering and glow. It
 * also calls tick once tickDue_ passes and updates all plants every 60 seconds of wall time. The
 * held code and the selected pot live in the shared game state, not in this object.
 */
#include "greenhouse/GreenhouseScreen.h"

#include <string>
#include <utility>

#include "bugs/Bug.h"
#include "bugs/Effect.h"
#include "bugs/EffectPool.h"
#include "dialogs/StatusLine.h"
#include "greenhouse/GreenhouseLayout.h"
#include "media/Colour.h"
#include "media/Graphics.h"
#include "media/ImageBank.h"
#include "media/SoundManager.h"
#include "plants/PlantManager.h"
#include "shop/ChemicalTray.h"
#include "shop/SeedOffers.h"
#include "state/GameState.h"
#include "state/Random.h"
#include "ui/Button.h"
#include "ui/TextService.h"
#include "ui/Tooltip.h"
#include "ui/UiClock.h"

namespace greenmoot {
namespace {

// Image bank pictures.
constexpr int kBackground = 14;       // "main_bg.png"
constexpr int kOpenHand = 15;         // "hand_open.png"
constexpr int kClosedHand = 16;       // "hand.png"
constexpr int kNavigationPlate = 18;  // "MenuButtonMain.png"
constexpr int kSnapshotPlate = 19;    // "snapshot_button.png"
constexpr int kSmallPlate = 34;       // "sell_button.png"
constexpr int kWidePlate = 5;         // "empty_button.png"

constexpr Colour kNavigationCaption{186, 185, 215, 255};
constexpr Colour kSmallCaption{255, 240, 214, 255};
constexpr Colour kLitCaption{255, 255, 255, 255};

// Plants are updated at most once per this many seconds of wall time.
constexpr int kPlantUpdateSeconds = 60;
constexpr int kTickSeconds = 2;
// Seed offers are refreshed once a day of game clock.
constexpr int kOfferDaySeconds = 86'400;
constexpr int kWindChimeA = 26;
constexpr int kWindChimeB = 27;
constexpr int kWateringSound = 25;

struct ButtonSpec {
  int id;
  int plate;
  int caption;  // string id, 0 for none
  int tooltip;  // string id, 0 for none
  int x;
  int y;
};

// The sell button's caption id 386 is swapped with 389 by showSelling while the selected plant is
// on sale.
constexpr ButtonSpec kButtons[] = {
    {GreenhouseScreen::kPriceCommand, kSmallPlate, 64, 385, 31, 369},
    {GreenhouseScreen::kSellCommand, kSmallPlate, 386, 388, 31, 407},
    {GreenhouseScreen::kSellAllCommand, kSmallPlate, 387, 0, 115, 407},
    {GreenhouseScreen::kMenuCommand, kNavigationPlate, 380, 381, 236, 540},
    {GreenhouseScreen::kSeedStorageCommand, kNavigationPlate, 376, 0, 349, 540},
    {GreenhouseScreen::kShopCommand, kNavigationPlate, 383, 0, 462, 540},
    {GreenhouseScreen::kCollectionCommand, kNavigationPlate, 379, 0, 575, 540},
    {GreenhouseScreen::kNurseryCommand, kNavigationPlate, 382, 384, 688, 540},
};

constexpr const char* kSnapshotTip = "Click this to arrange plants and make a snapshot!";
constexpr int kReplayCaption = 144;

}  // namespace

// All services are shared instances. chemicalTips_ is given this screen as its parent.
GreenhouseScreen::GreenhouseScreen()
    : state_(GameState::instance()),
      images_(ImageBank::instance()),
      sound_(SoundManager::instance()),
      texts_(TextService::instance()),
      effects_(EffectPool::instance()),
      plants_(PlantManager::instance()),
      chemicals_(ChemicalTray::instance()),
      status_(StatusLine::instance()),
      bug_(Bug::instance()),
      chemicalTips_(this) {
  // The area is inclusive, which makes 800 by 600 pixels.
  setArea(0, 0, 799, 599);
  for (const ButtonSpec& spec : kButtons) {
    auto button =
        std::make_unique<Button>(spec.id, images_.strip(spec.plate), spec.x, spec.y, this);
    const bool small = spec.plate == kSmallPlate;
    button->setCaption(texts_.text(spec.caption), small ? kSmallCaption : kNavigationCaption,
                       kLitCaption, kLitCaption);
    if (spec.tooltip != 0) {
      button->setTooltip(texts_.text(spec.tooltip));
    }
    Button* added = static_cast<Button*>(addChild(std::move(button)));
    if (spec.id == kSellCommand) {
      // A raw pointer is kept for later caption changes. The button itself is owned by the
      // children.
      sellButton_ = added;
    }
  }
  auto snapshot =
      std::make_unique<Button>(kSnapshotCommand, images_.strip(kSnapshotPlate), 755, 4, this);
  snapshot->setTooltip(kSnapshotTip);
  addChild(std::move(snapshot));

  // The replay button is created but not added. replayButton_ stays valid while the same object
  // moves between the store and the children.
  replayButtonStore_ =
      std::make_unique<Button>(kReplayCommand, images_.strip(kWidePlate), 400, 0, this);
  replayButtonStore_->setCaption(texts_.text(kReplayCaption), kSmallCaption, kLitCaption,
                                 kLitCaption);
  replayButton_ = replayButtonStore_.get();
}

// deleteChildren also deletes the replay button when it is shown, and the store holds it when it
// is not. Images are released only while the bank still exists.
GreenhouseScreen::~GreenhouseScreen() {
  deleteChildren();
  replayButtonStore_.reset();
  if (ImageBank::exists()) {
    for (int id : {kBackground, kOpenHand, kClosedHand, kNavigationPlate, kSnapshotPlate,
                   kSmallPlate, kWidePlate}) {
      images_.release(id, false);
    }
  }
}

bool GreenhouseScreen::replayButtonShown() const { return findChild(kReplayCommand) != nullptr; }

void GreenhouseScreen::onActivate(bool active) {
  if (active) {
    // A next-update time of zero forces a plant update on the first onUpdate.
    state_.nextPlantUpdateTime = 0;  // catch up at once
    state_.selectedPot = greenhouse::kNoPot;
    setHeld(held::kNothing);
    pressed_ = false;
    focusShown_ = false;
    tickDue_ = 0;
    for (int index = 0; index < greenhouse::kPotCount; ++index) {
      const PlantRecord& record = state_.player.pots[static_cast<std::size_t>(index)];
      // Pots whose plant was sold are emptied when the screen opens.
      if (record.sold != 0 && record.planted != 0) {
        plants_.emptyPot(index / greenhouse::kPotsPerShelf, index % greenhouse::kPotsPerShelf);
      }
    }
    setHandCursor(false);
  }
  chemicalTips_.setActive(active);
  if (!active) {
    Graphics* graphics = Graphics::instance();
    if (graphics != nullptr) {
      graphics->setCursor(nullptr, 0, 0);
    }
  }
  effects_.clearAll();
  // Glow is reset both when the screen opens and when it closes.
  for (PlantRecord& record : state_.player.pots) {
    record.glowState = 0;
    record.glowLevel = 0.0f;
  }
}

void GreenhouseScreen::setHandCursor(bool closed) {
  if (Graphics* graphics = Graphics::instance()) {
    const Image* hand = images_.image(closed ? kClosedHand : kOpenHand);
    // The hotspot is 6, 2 pixels into the hand picture.
    graphics->setCursor(hand, 6, 2);
  }
}

void GreenhouseScreen::onUpdate() {
  sound_.updateMusic(false, false);
  const std::int64_t now = state_.wallSeconds();
  const int holding = heldCode();
  // The open hand is restored only when nothing is pressed or held. onPress sets the closed hand.
  if (!pressed_ && holding == held::kNothing) {
    setHandCursor(false);
  }
  beam_.update(now);
  popup_.update(now);
  if (bug_.present()) {
    bug_.update();
  }
  for (Flight* flight : {&toolFlight_, &seedFlight_, &potFlight_}) {
    if (flight->step()) {
      land(*flight);
    }
  }
  // Watering uses the pointer stored by onMouse, so holding the button waters without any move.
  if (holding == held::kWateringCan && pressed_) {
    water(pointer_.x, pointer_.y);
    if (randomBelow(100) < 10) {
      sound_.play(kWateringSound);
    }
  }
  // tickDue_ is 0 after activation or a replay, so tick runs at once.
  if (now >= tickDue_) {
    tick();
  }
  if (beam_.atFullStrength() && randomBelow(100) < 4) {
    effects_.start(kEffectSunbeamDust, beam_.x() + 150 + randomBelow(300), 40 + randomBelow(400), 4,
                   false, EffectMotion::kSink);
  }
  if (now >= state_.nextPlantUpdateTime) {
    state_.nextPlantUpdateTime = now + kPlantUpdateSeconds;
    state_.player.lastPlantUpdate = state_.clockSeconds();
    plants_.updateAll(static_cast<std::uint32_t>(state_.player.lastPlantUpdate));
  }
  updateGlow();
}

// State 1 raises the level by 0.03 per frame until it passes 2.0, which takes about 67 frames.
// State 2 then lowers it by 0.01 per frame, about 200 frames, and the state returns to 0 at zero.
void GreenhouseScreen::updateGlow() {
  for (PlantRecord& record : state_.player.pots) {
    if (record.glowState == 1) {
      record.glowLevel += 0.03f;
      if (record.glowLevel > 2.0f) {
        record.glowState = 2;
      }
    } else if (record.glowState == 2) {
      record.glowLevel -= 0.01f;
      if (record.glowLevel < 0.0f) {
        record.glowLevel = 0.0f;
        record.glowState = 0;
      }
    }
  }
}

void GreenhouseScreen::tick() {
  const std::int64_t now = state_.wallSeconds();
  // Set before anything else so that takeQueuedNotice can replace it with a longer pause, or with
  // 0 to retry.
  tickDue_ = now + kTickSeconds;
  PlayerBlock& player = state_.player;
  // Tutorial openers.
  if (player.tutorialPending[195] != 0) {
    state_.postOneTimeNotice(195, SCREEN_GREENHOUSE);
  } else if (player.tutorialPending[163] != 0) {
    state_.postOneTimeNotice(163, SCREEN_GREENHOUSE);
  }
  if (player.tutorialPending[207] != 0) {
    bool basicsDone = true;
    // Tutorial 207 waits until all six of these basic steps are no longer pending.
    for (int id : {198, 194, 192, 180, 174, 168}) {
      basicsDone = basicsDone && player.tutorialPending[static_cast<std::size_t>(id)] == 0;
    }
    if (basicsDone) {
      state_.postOneTimeNotice(207, SCREEN_GREENHOUSE);
    }
  }
  if (!bug_.present()) {
    bug_.spawnCheck();
  }
  if (!beam_.on() && randomBelow(120) <= 2) {
    const int x = 100 + randomBelow(100);
    beam_.start(x, -randomBelow(250));
  }
  if (randomBelow(220) <= 2) {
    sound_.play(randomBelow(2) == 0 ? kWindChimeA : kWindChimeB);
  }
  if (state_.clockSeconds() > player.nextOfferRefresh) {
    player.nextOfferRefresh = state_.clockSeconds() + kOfferDaySeconds;
    refreshSeedOffers(player);
  }
  takeQueuedNotice();
}

void GreenhouseScreen::switchScreen(int screenId) { panel::leaveFor(*this, screenId); }

// Returns null for kNoPot (99) or any other index outside 0 to 14.
PlantRecord* GreenhouseScreen::selectedRecord() {
  const int index = state_.selectedPot;
  if (index < 0 || index >= greenhouse::kPotCount) {
    return nullptr;
  }
  return &state_.player.pots[static_cast<std::size_t>(index)];
}

void GreenhouseScreen::showSelling(bool selling) {
  sellButton_->setCaption(texts_.text(selling ? 389 : 386), kSmallCaption, kLitCaption,
                          kLitCaption);
}

// pot must be a shelf and column such as potAt returns. The index is shelf * 5 + column.
PlantRecord& GreenhouseScreen::potRecord(std::pair<int, int> pot) {
  return state_.player
      .pots[static_cast<std::size_t>(pot.first * greenhouse::kPotsPerShelf + pot.second)];
}

int GreenhouseScreen::heldCode() const { return state_.player.heldObject; }

void GreenhouseScreen::setHeld(int code) { state_.player.heldObject = code; }

void GreenhouseScreen::selectPot(int shelf, int pot) {
  // Out-of-range shelves or pots are ignored and leave the selection as it is.
  if (shelf < 0 || shelf >= greenhouse::kShelves || pot < 0 || pot >= greenhouse::kPotsPerShelf) {
    return;
  }
  const int index = shelf * greenhouse::kPotsPerShelf + pot;
  const PlantRecord& record = state_.player.pots[static_cast<std::size_t>(index)];
  if (state_.player.tutorialPending[164] != 0 && record.hasSoil != 0 && record.planted != 0) {
    state_.postOneTimeNotice(164, SCREEN_GREENHOUSE);
  }
  // The select sound plays only when the selection changes.
  if (state_.selectedPot != index) {
    sound_.play(14);
  }
  state_.selectedPot = index;
  showSelling(record.forSale != 0);
  focus_ = PixelPoint{greenhouse::focusX(pot), greenhouse::focusY(shelf)};
  focusShown_ = true;
}

// Scans shelves row by row and returns the first pot that contains the point.
std::optional<std::pair<int, int>> GreenhouseScreen::potAt(int x, int y) {
  for (int shelf = 0; shelf < greenhouse::kShelves; ++shelf) {
    for (int pot = 0; pot < greenhouse::kPotsPerShelf; ++pot) {
      if (greenhouse::potArea(shelf, pot).contains(x, y)) {
        return std::make_pair(shelf, pot);
      }
    }
  }
  return std::nullopt;
}

int GreenhouseScreen::traySlotAt(int x, int y) {
  for (int slot = 0; slot < greenhouse::kTraySlots; ++slot) {
    if (greenhouse::traySlotArea(slot).contains(x, y)) {
      return slot;
    }
  }
  return -1;
}

// Returns the tool code 1 to 4 directly, or 0 when the point is on no tool.
int GreenhouseScreen::toolAt(int x, int y) {
  for (int tool = held::kSoilBag; tool <= held::kNet; ++tool) {
    if (greenhouse::toolArea(tool).contains(x, y)) {
      return tool;
    }
  }
  return 0;
}

}  // namespace greenmoot
