/*
 * Builds and runs the seed storage screen: its navigation buttons, the two upgrade tooltips over
 * unbought boxes, activation, per-frame updates, keys and screen switching. The constructor gets
 * the game singletons once and keeps references; onActivate resets hover, press and hold state
 * each time the screen is entered, and enables each tooltip by the player's box tier. onUpdate
 * advances the glide and the sale notices and restores the open hand when no press or hold is
 * under way. Buttons, keys and command all lead to switchScreen, which changes screens only when
 * the target is available.
 */
#include "shop/SeedStorageScreen.h"

#include <string_view>
#include <utility>

#include "dialogs/Tutorial.h"
#include "media/Colour.h"
#include "media/Graphics.h"
#include "media/ImageBank.h"
#include "media/Logger.h"
#include "media/SoundManager.h"
#include "plants/PlantManager.h"
#include "records/ToolTiers.h"
#include "shop/ChemicalTray.h"
#include "shop/SeedStorage.h"
#include "state/GameState.h"
#include "state/ScreenId.h"
#include "ui/Button.h"
#include "ui/CurrentScreen.h"
#include "ui/Events.h"
#include "ui/KeyTable.h"
#include "ui/TextService.h"
#include "ui/Tooltip.h"

namespace greenmoot {
namespace {

// Image bank pictures.
constexpr int kBackground = 27;       // "SeedBox_BG.jpg"
constexpr int kOpenHand = 15;         // "hand_open.png"
constexpr int kClosedHand = 16;       // "hand.png"
constexpr int kNavigationPlate = 18;  // "MenuButtonMain.png"

constexpr Colour kNavigationCaption{186, 185, 215, 255};
constexpr Colour kLitCaption{255, 255, 255, 255};

constexpr int kClickSound = 12;
constexpr int kWelcomeNotice = 184;

struct ButtonSpec {
  int id;
  int caption;  // string id, 0 for the fixed caption below
  const char* fixedCaption;
  int x;
};

// A caption id of 0 makes the button use its fixed text instead of a string lookup.
constexpr ButtonSpec kButtons[] = {
    {SeedStorageScreen::kMainCommand, 399, nullptr, 236},
    {SeedStorageScreen::kShopCommand, 0, "Supplies", 462},
    {SeedStorageScreen::kCollectionCommand, 0, "Collect", 575},
    {SeedStorageScreen::kNurseryCommand, 0, "Nursery", 688},
};
constexpr int kButtonY = 540;

constexpr const char* kUpgradeTip = "Seedbox is upgradable from the shop";
constexpr Rect kSecondBoxArea{243, 192, 762, 341};
constexpr Rect kThirdBoxArea{245, 343, 762, 491};

}  // namespace

SeedStorageScreen::SeedStorageScreen()
    : state_(GameState::instance()),
      images_(ImageBank::instance()),
      sound_(SoundManager::instance()),
      texts_(TextService::instance()),
      plants_(PlantManager::instance()),
      chemicals_(ChemicalTray::instance()),
      hovered_(storage::kNoHover) {
  // The screen covers the whole 800 by 600 display, so it receives mouse events anywhere.
  setArea(0, 0, 799, 599);
  for (const ButtonSpec& spec : kButtons) {
    auto button =
        std::make_unique<Button>(spec.id, images_.strip(kNavigationPlate), spec.x, kButtonY, this);
    const std::string_view caption =
        spec.caption != 0 ? texts_.text(spec.caption) : std::string_view(spec.fixedCaption);
    button->setCaption(caption, kNavigationCaption, kLitCaption, kLitCaption);
    addChild(std::move(button));
  }
  const std::array<std::pair<int, Rect>, 2> tips{
      {{kSecondBoxTip, kSecondBoxArea}, {kThirdBoxTip, kThirdBoxArea}}};
  for (std::size_t index = 0; index < tips.size(); ++index) {
    // Each tooltip's id doubles as the key boxTip looks it up by.
    boxTips_[index] = std::make_unique<Tooltip>(tips[index].first, this);
    boxTips_[index]->setArea(tips[index].second);
    boxTips_[index]->setText(kUpgradeTip);
  }
}

SeedStorageScreen::~SeedStorageScreen() {
  deleteChildren();
  // Images are released only while the image bank still exists; deleteChildren runs first
  // regardless.
  if (ImageBank::exists()) {
    for (int id : {kBackground, kOpenHand, kClosedHand, kNavigationPlate}) {
      images_.release(id, false);
    }
  }
}

const Tooltip& SeedStorageScreen::boxTip(int id) const {
  // Any id other than kSecondBoxTip gives the third box's tooltip.
  return *boxTips_[id == kSecondBoxTip ? 0 : 1];
}

void SeedStorageScreen::onActivate(bool active) {
  for (const auto& tip : boxTips_) {
    tip->setActive(active);
  }
  if (!active) {
    return;
  }
  // Entering the screen drops any hold or press left from before, so no seed stays stuck to the
  // hand.
  hovered_ = storage::kNoHover;
  pressing_ = false;
  state_.player.heldObject = storage::kNothingHeld;
  const int tier = seedBoxTier(state_.player);
  // Tier 0 enables both tooltips, tier 1 only the third box's, and tier 2 neither.
  boxTips_[0]->setEnabled(tier < 1);
  boxTips_[1]->setEnabled(tier < 2);
  state_.postOneTimeNotice(kWelcomeNotice, SCREEN_SEED_STORAGE);
}

void SeedStorageScreen::onUpdate() {
  // The glide advances once per update, so its speed is tied to the update rate.
  glide_.step();
  sound_.updateMusic(false, false);
  showQueuedNotice(SCREEN_SEED_STORAGE, *this);
  sold_.update(state_.clockSeconds());
  // The cursor goes back to the open hand only after the button is released and nothing is held.
  if (!pressing_ && state_.player.heldObject == storage::kNothingHeld) {
    setHandCursor(false);
  }
}

void SeedStorageScreen::setHandCursor(bool closed) {
  Graphics* graphics = Graphics::instance();
  const Image* hand = images_.image(closed ? kClosedHand : kOpenHand);
  if (graphics == nullptr || hand == nullptr) {
    return;
  }
  // The open hand points with the middle of the picture; the gripping hand's fingers close
  // a little above and left of it.
  const int grip = closed ? 5 : 0;
  // The hotspot sits at the picture's centre; for a 32 by 32 hand the open one points at (16, 16)
  // and the closed one at (11, 11).
  graphics->setCursor(hand, hand->width() / 2 - grip, hand->height() / 2 - grip);
}

bool SeedStorageScreen::onKey(int type, int code, int character) {
  if (type == KEY_CHAR) {
    switch (character) {
      case '1':
      case 'm': command(kMainCommand); return true;
      case '3':
      case 'p': command(kShopCommand); return true;
      case '4':
      case 'c': command(kCollectionCommand); return true;
      case '5':
      case 'n': command(kNurseryCommand); return true;
      default: return false;
    }
  }
  // Escape goes through switchScreen directly, skipping the click sound and the cursor reset that
  // command does.
  if (type == KEY_DOWN && code == kKeyEscape) {
    switchScreen(SCREEN_GREENHOUSE);
    return true;
  }
  return false;
}

bool SeedStorageScreen::onNotify(int code, int argument) {
  if (code != MSG_CLICKED) {
    return false;
  }
  command(argument);
  return true;
}

void SeedStorageScreen::command(int id) {
  setHandCursor(false);
  // The click plays even for an id that matches no command.
  sound_.play(kClickSound);
  switch (id) {
    case kMainCommand: switchScreen(SCREEN_GREENHOUSE); break;
    case kShopCommand: switchScreen(SCREEN_SHOP); break;
    case kNurseryCommand: switchScreen(SCREEN_NURSERY); break;
    case kCollectionCommand: switchScreen(SCREEN_BUG_COLLECTION); break;
    default: break;
  }
}

void SeedStorageScreen::switchScreen(int screenId) {
  if (!CurrentScreen::isAvailable(screenId)) {
    // An unavailable screen is only logged; this screen stays active.
    Logger::instance().log("Screen %d is not part of this game yet", screenId);
    return;
  }
  state_.setScreen(screenId);
  // Deactivating after setting the screen runs onActivate(false), which switches the box tooltips
  // off.
  setActive(false);
}

int SeedStorageScreen::heldPlace() const { return storage::placeOf(state_.player.heldObject); }

}  // namespace greenmoot
