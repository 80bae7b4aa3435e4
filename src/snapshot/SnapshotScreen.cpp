/*
 * Lets the player lay out the greenhouse plants over a chosen background and write the frame as a
 * PNG. rebuildOrder keeps order_ as the used pot indexes sorted top to bottom, then left to right,
 * which is the drawing order, and gives unplaced plants a default spot. It runs on activation and
 * after each press or drop. onMouse picks a plant, moves its record's position with the pointer
 * and clamps it on release. takeSnapshot redraws only the scene, saves the back buffer through a
 * temporary file and starts a two-second message that then fades.
 */
#include "snapshot/SnapshotScreen.h"

#include <algorithm>
#include <memory>
#include <string>
#include <system_error>

#include "media/Colour.h"
#include "media/Graphics.h"
#include "media/ImageBank.h"
#include "media/Logger.h"
#include "media/SoundManager.h"
#include "plants/PlantManager.h"
#include "platform/ImageFile.h"
#include "platform/Paths.h"
#include "state/GameState.h"
#include "state/ScreenId.h"
#include "ui/Button.h"
#include "ui/Events.h"
#include "ui/KeyTable.h"
#include "ui/TextService.h"
#include "ui/Tooltip.h"

namespace greenmoot {
namespace {

// Image bank pictures.
constexpr int kFirstBackground = 30;  // "arrangementBG01.jpg", then 02 and 03
constexpr int kBackgroundCount = 3;
constexpr int kButtonPlate = 200;  // "wideGMButton.png"
constexpr int kSentPicture = 213;  // "PhotoMsg.png"

constexpr int kClickSound = 12;
constexpr int kCameraSound = 48;
constexpr float kCameraVolume = 0.5f;

constexpr Colour kCaption{255, 255, 255, 255};
constexpr int kPotsPerShelf = 5;

// Where the "sent" picture (or the failure text) shows, and how it fades.
constexpr int kMessageX = 120;
constexpr int kMessageY = 10;
constexpr int kMessageScale = 60;  // percent
constexpr int kMessageSeconds = 2;
// Once the message's seconds are over, each drawn frame lowers the opacity by this step, so the
// fade lasts about forty frames.
constexpr float kFadeStep = 0.025f;

// Where a plant not placed yet stands: its greenhouse shelf and pot, spread out.
constexpr int kDefaultLeft = 323;
constexpr int kDefaultPotStep = 93;
constexpr int kDefaultTop = 117;
constexpr int kDefaultShelfStep = 144;

// A plant is picked up inside this box around its position.
constexpr int kGrabHalfWidth = 28;
constexpr int kGrabAbove = 15;
constexpr int kGrabBelow = 45;

// Where a dropped plant may stand.
constexpr int kMinX = 60;
constexpr int kMaxX = 740;
constexpr int kMinY = 60;
constexpr int kMaxY = 540;

struct ButtonSpec {
  int id;
  int caption;          // string id, 0 for the literal below
  const char* tooltip;  // null for none
  int x;
  int y;
};

constexpr ButtonSpec kButtons[] = {
    {SnapshotScreen::kMainCommand, 399, nullptr, 60, 550},
    {SnapshotScreen::kSnapshotCommand, 432, "Send a screenshot to your desktop!", 310, 550},
    {SnapshotScreen::kSceneCommand, 0, "Click here to change the background.", 560, 550},
};
constexpr const char* kSceneCaption = "Change Scene";  // not in the string table

PlantRecord& recordAt(GameState& state, int index) {
  return state.player.pots[static_cast<std::size_t>(index)];
}

}  // namespace

SnapshotScreen::SnapshotScreen()
    : state_(GameState::instance()),
      images_(ImageBank::instance()),
      sound_(SoundManager::instance()),
      texts_(TextService::instance()) {
  setArea(0, 0, 799, 599);
  for (const ButtonSpec& spec : kButtons) {
    // Every button draws from the same plate strip, which the destructor releases once.
    auto button =
        std::make_unique<Button>(spec.id, images_.strip(kButtonPlate), spec.x, spec.y, this);
    button->setCaption(spec.caption != 0 ? texts_.text(spec.caption) : kSceneCaption, kCaption,
                       kCaption, kCaption);
    if (spec.tooltip != nullptr) {
      button->setTooltip(spec.tooltip, Tooltip::kDefaultTextColour);
    }
    addChild(std::move(button));
  }
}

SnapshotScreen::~SnapshotScreen() {
  // The buttons are deleted before their plate strip is released, and the release is skipped when
  // the image bank no longer exists.
  deleteChildren();
  if (ImageBank::exists()) {
    images_.release(kButtonPlate, false);
  }
}

void SnapshotScreen::onActivate(bool active) {
  // Any message is cleared both on entering and on leaving; only entering drops a drag and
  // rebuilds the order from the records.
  messageUntil_ = 0;
  messageOpacity_ = 1.0f;
  saveFailed_ = false;
  if (active) {
    dragging_ = false;
    rebuildOrder();
  }
}

void SnapshotScreen::rebuildOrder() {
  count_ = 0;
  for (int index = 0; index < kMaxPlants; ++index) {
    PlantRecord& record = recordAt(state_, index);
    if (record.foliageKind == 0) {
      continue;
    }
    // (0, 0) marks a plant never placed; its default is written into the record, so it is saved
    // with the game.
    if (record.snapshotX == 0 && record.snapshotY == 0) {
      record.snapshotX = kDefaultLeft + kDefaultPotStep * (index % kPotsPerShelf);
      record.snapshotY = kDefaultTop + kDefaultShelfStep * (index / kPotsPerShelf);
    }
    // Insertion sort: the new index goes before the first plant that is lower down, or on the same
    // row and further right. Ties keep pot order, because only a strictly greater position stops
    // the scan.
    int at = 0;
    while (at < count_) {
      const PlantRecord& other = recordAt(state_, order_[static_cast<std::size_t>(at)]);
      if (other.snapshotY > record.snapshotY ||
          (other.snapshotY == record.snapshotY && other.snapshotX > record.snapshotX)) {
        break;
      }
      ++at;
    }
    std::copy_backward(order_.begin() + at, order_.begin() + count_, order_.begin() + count_ + 1);
    order_[static_cast<std::size_t>(at)] = index;
    ++count_;
  }
}

void SnapshotScreen::drawPlant(int index) {
  const PlantRecord& record = recordAt(state_, index);
  // The display index splits into shelf (index / 5) and pot (index mod 5).
  PlantManager::instance().drawPot(index / kPotsPerShelf, index % kPotsPerShelf, record.snapshotX,
                                   record.snapshotY, false);
}

// Only what the picture holds: the background and the plants.
void SnapshotScreen::onDraw() {
  images_.drawAt(kFirstBackground + background_, 0, 0);
  for (int position = 0; position < count_; ++position) {
    const int index = order_[static_cast<std::size_t>(position)];
    // The dragged plant is left out here and drawn last, so it sits over every other plant.
    if (!(dragging_ && index == dragged_)) {
      drawPlant(index);
    }
  }
  if (dragging_) {
    drawPlant(dragged_);
  }
}

void SnapshotScreen::onDrawOverlay() { drawMessage(); }

void SnapshotScreen::drawMessage() {
  if (messageUntil_ == 0) {
    return;
  }
  float opacity = 1.0f;
  // Before messageUntil_ the message shows at full opacity; after it, each call draws at the
  // stored opacity and then lowers it.
  if (state_.clockSeconds() >= messageUntil_) {
    // Once the opacity is down to a single step, the message ends and the opacity is reset for the
    // next message.
    if (messageOpacity_ <= kFadeStep) {
      messageUntil_ = 0;
      messageOpacity_ = 1.0f;
      return;
    }
    opacity = messageOpacity_;
    messageOpacity_ -= kFadeStep;
  }
  if (!saveFailed_) {
    images_.drawAt(kSentPicture, kMessageX, kMessageY, opacity, kMessageScale);
    return;
  }
  if (Graphics* graphics = Graphics::instance()) {
    Colour white = kCaption;
    white.alpha = static_cast<std::uint8_t>(255.0f * opacity);
    graphics->drawText(kFailedText, kMessageX, kMessageY, white);
  }
}

bool SnapshotScreen::onMouse(int type, int x, int y) {
  if (type == MOUSE_PRESS) {
    // The loop does not stop at the first hit, so the last match in drawing order, the frontmost
    // plant, is the one taken.
    for (int position = 0; position < count_; ++position) {
      const int index = order_[static_cast<std::size_t>(position)];
      const PlantRecord& record = recordAt(state_, index);
      if (x >= record.snapshotX - kGrabHalfWidth && x <= record.snapshotX + kGrabHalfWidth &&
          y >= record.snapshotY - kGrabAbove && y <= record.snapshotY + kGrabBelow) {
        dragging_ = true;
        dragged_ = index;
        // This offset keeps the grabbed point under the pointer while the plant moves.
        grabX_ = record.snapshotX - x;
        grabY_ = record.snapshotY - y;
      }
    }
    if (dragging_) {
      rebuildOrder();
    }
  } else if (type == MOUSE_MOVE && dragging_) {
    // No limits apply while moving; the position may leave the screen until release.
    PlantRecord& record = recordAt(state_, dragged_);
    record.snapshotX = x + grabX_;
    record.snapshotY = y + grabY_;
  } else if (type == MOUSE_RELEASE && dragging_) {
    PlantRecord& record = recordAt(state_, dragged_);
    // A drop at (20, 600) ends at (60, 540).
    record.snapshotX = std::clamp(record.snapshotX, kMinX, kMaxX);
    record.snapshotY = std::clamp(record.snapshotY, kMinY, kMaxY);
    dragging_ = false;
    // The drop may change the plant's row, so the drawing order is sorted again.
    rebuildOrder();
  }
  return false;
}

bool SnapshotScreen::onKey(int type, int code, int /*character*/) {
  // Escape acts as a click on the main button.
  if (type == KEY_DOWN && code == kKeyEscape) {
    onNotify(MSG_CLICKED, kMainCommand);
  }
  return false;
}

bool SnapshotScreen::onNotify(int code, int argument) {
  if (code != MSG_CLICKED) {
    return false;
  }
  switch (argument) {
    case kMainCommand:
      sound_.play(kClickSound);
      setActive(false);
      state_.setScreen(SCREEN_GREENHOUSE);
      break;
    case kSnapshotCommand: takeSnapshot(); break;
    case kSceneCommand:
      sound_.play(kClickSound);
      background_ = (background_ + 1) % kBackgroundCount;
      break;
    default: break;
  }
  return false;
}

void SnapshotScreen::takeSnapshot() {
  sound_.play(kCameraSound, kCameraVolume);
  messageUntil_ = 0;
  // onDraw repaints only the background and the plants into the back buffer, so the saved frame
  // holds neither buttons nor message.
  onDraw();
  saveFailed_ = !savePicture();
  // The message runs from now whether or not the save worked; saveFailed_ picks the failure text
  // instead of the picture.
  messageUntil_ = state_.clockSeconds() + kMessageSeconds;
  messageOpacity_ = 1.0f;
}

bool SnapshotScreen::savePicture() {
  const Graphics* graphics = Graphics::instance();
  if (graphics == nullptr) {
    return false;
  }
  std::error_code error;
  std::filesystem::path folder = Paths::desktopFolder();
  // With the error-code overloads, a missing or unmakeable folder does not throw, and is_directory
  // decides the fallback.
  std::filesystem::create_directories(folder, error);
  if (!std::filesystem::is_directory(folder, error)) {
    // No desktop to be had: the picture goes beside the save files.
    Logger::instance().log("No desktop folder %s; the snapshot goes to the data folder",
                           folder.string().c_str());
    Paths::ensureDataFolder();
    folder = Paths::dataFolder();
  }
  const std::filesystem::path target = folder / kFileName;
  std::filesystem::path temporary = target;
  // The temporary file sits in the target's folder, as Greenmoot_Snapshot.png.tmp.
  temporary += ".tmp";
  const Surface& frame = graphics->backBuffer();
  bool saved = writePngRgb(temporary, frame.pixels.data(), frame.width, frame.height);
  if (saved) {
    // The rename replaces any earlier snapshot, and a failed rename counts as not saved.
    std::filesystem::rename(temporary, target, error);
    saved = !error;
  }
  if (!saved) {
    // A failed write or rename leaves no temporary file behind.
    std::filesystem::remove(temporary, error);
    Logger::instance().log("The snapshot could not be written to %s", target.string().c_str());
  }
  return saved;
}

}  // namespace greenmoot
