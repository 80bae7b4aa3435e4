/*
 * Runs the bug collection screen. The constructor builds the buttons from a table, creates one
 * JarBug per kind and hangs the web in one spider's jar. Each update steps every jar and expires
 * the name caption. Pointer moves wake idle jars, and a press on a collected jar shows its name.
 * Keys and button clicks both go through command(), which opens the statistics or hands over to
 * another screen through leaveFor(). showName() and clearInfo() always set the caption text and
 * its expiry together.
 */
#include "bugs/BugCollectionScreen.h"

#include <cstddef>
#include <memory>
#include <string_view>
#include <utility>

#include "dialogs/Tutorial.h"
#include "media/Colour.h"
#include "media/Graphics.h"
#include "media/ImageBank.h"
#include "media/Logger.h"
#include "media/SoundManager.h"
#include "platform/Key.h"
#include "state/GameState.h"
#include "state/ScreenId.h"
#include "ui/Button.h"
#include "ui/CurrentScreen.h"
#include "ui/Events.h"
#include "ui/KeyTable.h"
#include "ui/TextService.h"
#include "ui/UiClock.h"

namespace greenmoot {
namespace {

// Image bank pictures.
constexpr int kNavigationPlate = 18;  // "MenuButtonMain.png"
constexpr int kWidePlate = 200;       // "wideGMButton.png"

constexpr Colour kNavigationCaption{186, 185, 215, 255};
constexpr Colour kWhite{255, 255, 255, 255};

constexpr int kClickSound = 12;  // "rollover_1.ogg"
constexpr int kStatsSound = 13;  // "rollover_2.ogg"
constexpr int kWelcomeNotice = 190;

// "That is a common ", "That is an uncommon ", "That is a rare ", by rarity.
constexpr int kRarityPrefix = 428;

// One row of kButtons; per the header, its id doubles as the command the button gives.
struct ButtonSpec {
  int id;
  int plate;
  int caption;  // string id, 0 for the fixed caption
  const char* fixedCaption;
  int x;
  int y;
};

constexpr ButtonSpec kButtons[] = {
    {BugCollectionScreen::kStatsCommand, kWidePlate, 0, "Stats", 59, 514},
    {BugCollectionScreen::kMainCommand, kNavigationPlate, 399, nullptr, 236, 540},
    {BugCollectionScreen::kSeedStorageCommand, kNavigationPlate, 0, "Seeds", 349, 540},
    {BugCollectionScreen::kShopCommand, kNavigationPlate, 0, "Supplies", 462, 540},
    {BugCollectionScreen::kNurseryCommand, kNavigationPlate, 0, "Nursery", 688, 540},
};

// The spider group is kinds 36 to 47, and the web cycles through all twelve.
constexpr int kFirstSpider = 36;
constexpr int kSpiderKinds = 12;

}  // namespace

BugCollectionScreen::BugCollectionScreen(StatisticsOpener openStatistics)
    : state_(GameState::instance()),
      images_(ImageBank::instance()),
      sound_(SoundManager::instance()),
      texts_(TextService::instance()),
      openStatistics_(std::move(openStatistics)) {
  setArea(0, 0, 799, 599);
  for (const ButtonSpec& spec : kButtons) {
    auto button =
        std::make_unique<Button>(spec.id, images_.strip(spec.plate), spec.x, spec.y, this);
    // A string id of 0 means the table's fixed caption is used instead of a text lookup.
    const std::string_view caption =
        spec.caption != 0 ? texts_.text(spec.caption) : std::string_view(spec.fixedCaption);
    // The wide Stats plate keeps a white caption; navigation plates start in the pale caption
    // colour, and both remaining colours are white.
    const Colour normal = spec.plate == kWidePlate ? kWhite : kNavigationCaption;
    button->setCaption(caption, normal, kWhite, kWhite);
    addChild(std::move(button));
  }
  // jars_ is indexed by kind, which jar(kind) and the index from hangingSpiderAt rely on.
  for (int kind = 0; kind < kBugKindCount; ++kind) {
    jars_[static_cast<std::size_t>(kind)] = JarBug::inJar(kind);
  }
  // The clock is read only here, so the web stays in the same jar while this screen exists, even
  // when a six-hour period ends.
  jars_[static_cast<std::size_t>(hangingSpiderAt(state_.clockSeconds()))].hang();
}

BugCollectionScreen::~BugCollectionScreen() {
  // Children are deleted before the plate strips are released, and the release is skipped when the
  // bank no longer exists.
  deleteChildren();
  if (ImageBank::exists()) {
    for (int id : {kNavigationPlate, kWidePlate}) {
      images_.release(id, false);
    }
  }
}

int BugCollectionScreen::hangingSpiderAt(std::int32_t clockSeconds) {
  const int period = clockSeconds / kHangingSpiderSeconds;
  // Division truncates toward zero, and the double modulo keeps the index in 0..11 for negative
  // readings. 64800 gives period 3 and kind 39, -21600 gives period -1 and kind 47, and -1 gives
  // period 0 and kind 36.
  return kFirstSpider + ((period % kSpiderKinds) + kSpiderKinds) % kSpiderKinds;
}

int BugCollectionScreen::collectedCount() const { return collectedBugCount(state_.player); }

bool BugCollectionScreen::collected(int kind) const {
  return state_.player.bugCollected[static_cast<std::size_t>(kind)] != 0;
}

void BugCollectionScreen::onActivate(bool active) {
  if (!active) {
    return;
  }
  // Only activation does anything: a caption left from an earlier visit is dropped, then the
  // welcome notice is posted for this screen.
  clearInfo();
  state_.postOneTimeNotice(kWelcomeNotice, SCREEN_BUG_COLLECTION);
}

void BugCollectionScreen::onUpdate() {
  sound_.updateMusic(false, false);
  showQueuedNotice(SCREEN_BUG_COLLECTION, *this);
  // Whole seconds and a strict greater-than: a caption with expiry 102 is cleared at the first
  // update that reads 103.
  if (!info_.empty() && state_.clockSeconds() > infoExpiry_) {
    clearInfo();
  }
  // The UI clock is read once, so every jar steps against the same time.
  const std::uint32_t now = UiClock::now();
  for (JarBug& jar : jars_) {
    jar.step(now);
  }
}

bool BugCollectionScreen::onMouse(int type, int x, int y) {
  if (type == MOUSE_MOVE) {
    // Bugs of kinds not yet collected wake as well; they are just not drawn.
    const std::uint32_t now = UiClock::now();
    for (JarBug& jar : jars_) {
      if (jar.mode == JarBug::kIdle && jar.touchBox().contains(x, y)) {
        jar.wake(now);
      }
    }
    // Moves are never consumed, so other handlers still see them.
    return false;
  }
  if (type != MOUSE_PRESS) {
    return false;
  }
  // The first jar whose box holds the press decides. An uncollected kind leaves the press
  // unconsumed; a collected one shows its name.
  for (const JarBug& jar : jars_) {
    if (!jar.jarBox().contains(x, y)) {
      continue;
    }
    if (!collected(jar.kind)) {
      return false;
    }
    showName(jar.kind);
    return true;
  }
  return false;
}

void BugCollectionScreen::showName(int kind) {
  // The rarity value offsets the prefix string. Kind 20 is position 8 and so rare (2), giving
  // string 430 followed by "Ebony Scarab".
  const int prefix = kRarityPrefix + static_cast<int>(bugRarity(kind));
  info_ = std::string(texts_.text(prefix)) + std::string(bugName(kind));
  infoExpiry_ = state_.clockSeconds() + kInfoSeconds;
}

void BugCollectionScreen::clearInfo() {
  info_.clear();
  infoExpiry_ = 0;
}

bool BugCollectionScreen::onKey(int type, int code, int character) {
  // Letters and digits go through command(), so they play the click just as the matching button
  // does.
  if (type == KEY_CHAR) {
    switch (character) {
      case '1':
      case 'm': command(kMainCommand); return true;
      case '2':
      case 's': command(kSeedStorageCommand); return true;
      case '3':
      case 'p': command(kShopCommand); return true;
      case '5':
      case 'n': command(kNurseryCommand); return true;
      default: return false;  // "4" and "c" lead here, where the game already is
    }
  }
  if (type != KEY_DOWN) {
    return false;
  }
  // Escape and F1 return to the greenhouse without the click sound.
  if (code == kKeyEscape || code == keyCode(Key::F1)) {
    leaveFor(SCREEN_GREENHOUSE, false);
    return true;
  }
  if (code == keyCode(Key::F3)) {
    toggleCustomCursor();
    return true;
  }
  return false;
}

// The screen starts believing the game's own cursor is off, so the first F3 turns it on.
void BugCollectionScreen::toggleCustomCursor() {
  customCursor_ = !customCursor_;
  // The flag flips even without a Graphics instance, so customCursorFlag() reports the request
  // rather than the display.
  if (Graphics* graphics = Graphics::instance()) {
    graphics->enableCustomCursor(customCursor_);
  }
}

bool BugCollectionScreen::onNotify(int code, int argument) {
  if (code != MSG_CLICKED) {
    return false;
  }
  command(argument);
  return true;
}

void BugCollectionScreen::command(int id) {
  switch (id) {
    // The caption is cleared and the sound played before the opener runs, whether or not an opener
    // was given.
    case kStatsCommand:
      clearInfo();
      sound_.play(kStatsSound);
      if (openStatistics_) {
        openStatistics_(*this);
      }
      break;
    case kMainCommand: leaveFor(SCREEN_GREENHOUSE, true); break;
    case kShopCommand: leaveFor(SCREEN_SHOP, true); break;
    case kNurseryCommand: leaveFor(SCREEN_NURSERY, true); break;
    case kSeedStorageCommand: leaveFor(SCREEN_SEED_STORAGE, true); break;
    default: break;
  }
}

void BugCollectionScreen::leaveFor(int screenId, bool click) {
  // The check comes first, so a screen the game lacks gives no click and leaves the game state as
  // it was.
  if (!CurrentScreen::isAvailable(screenId)) {
    Logger::instance().log("Screen %d is not part of this game yet", screenId);
    return;
  }
  if (click) {
    sound_.play(kClickSound);
  }
  // The game state gets the new screen first, then this screen deactivates.
  state_.setScreen(screenId);
  setActive(false);
}

}  // namespace greenmoot
