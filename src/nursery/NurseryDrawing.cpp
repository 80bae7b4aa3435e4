/*
 * Paints the nursery each frame in a fixed back-to-front order, so the visitors sit between two
 * layers of scenery and plants. Over that it draws the cash readout, the effects, the sale
 * announcement and any plant that is carried or gliding home. A place shows its plant while the
 * plant is ready for sale, or while it is planted and sold. A carried or gliding plant is skipped
 * at its home place and drawn at the pointer or the glide position instead. The info line and the
 * sale announcement share one spot: a new announcement clears the info timer, and the info line
 * stays hidden while an announcement runs.
 */
#include <string>

#include "bugs/EffectPool.h"
#include "media/Colour.h"
#include "media/Graphics.h"
#include "media/ImageBank.h"
#include "nursery/Crowd.h"
#include "nursery/NurseryPlaces.h"
#include "nursery/NurseryScenery.h"
#include "nursery/NurseryScreen.h"
#include "plants/PlantManager.h"
#include "state/GameState.h"
#include "ui/TextService.h"

namespace greenmoot {
namespace {

constexpr int kBackground = 29;  // "Nursery_BG.jpg"
constexpr int kSoldSign = 50;    // "soldsign.png"
constexpr int kSignScale = 50;

constexpr Colour kWhite{255, 255, 255, 255};
constexpr Colour kCashInk{43, 39, 50, 255};

constexpr int kAskingPriceText = 413;  // "Asking Price: "
constexpr int kHoursText = 28;         // "Real Hours Played"
constexpr int kSoldText = 414;         // "Plant sold! Price: "
constexpr int kCashText = 62;          // "CASH"

// The three places whose plants stand behind the visitors.
bool standsBehind(int place) { return place == 0 || place == 2 || place == 9; }

}  // namespace

bool NurseryScreen::shownAtPlace(int place) {
  const PlantRecord& record = potRecord(state_.player, place);
  // Place 7 is shelf 1, pot 2. A sold plant keeps showing, with its sign, until onActivate(false)
  // empties its pot.
  return plants_.isReadyForSale(place / 5, place % 5) || (record.planted != 0 && record.sold != 0);
}

// Later draws cover earlier ones, so the order sets the layering: back scenery, plants at places
// 0, 2 and 9, visitors, front scenery, then the other twelve plants.
void NurseryScreen::onDraw() {
  images_.drawAt(kBackground, 0, 0);
  crowd_.drawClerk();
  drawScenery(false);
  drawPlants(true);
  crowd_.drawVisitors();
  drawScenery(true);
  drawPlants(false);
  crowd_.drawThoughts();
  drawInfoLine();
  Graphics* graphics = Graphics::instance();
  if (graphics != nullptr) {
    graphics->drawText(texts_.text(kCashText), 141, 543, kCashInk);
    graphics->drawText(TextService::formatMoney(state_.player.money), 125, 573, kWhite);
  }
  // Effects come before the announcement and the carried plant, so those two stay on top.
  effects_.drawAndUpdate();
  drawSaleAnnouncement();
  drawCarried();
}

void NurseryScreen::drawScenery(bool front) {
  drawNurseryScenery(front, state_.player, images_, plants_);
}

void NurseryScreen::drawPlants(bool behindVisitors) {
  for (int place = 0; place < kPlaces; ++place) {
    if (standsBehind(place) == behindVisitors) {
      drawPlace(place);
    }
  }
}

void NurseryScreen::drawPlace(int place) {
  // With an empty hand heldObject is 0, so carried is -1000 and matches no place; heldObject 1007
  // gives place 7.
  const int carried = state_.player.heldObject - kHeldBase;
  if (place == carried || (glide_.active() && glide_.key() == kHeldBase + place) ||
      !shownAtPlace(place)) {
    return;
  }
  const PlacePoint& point = kPlacePoints[static_cast<std::size_t>(place)];
  plants_.drawPlantInPot(place / 5, place % 5, point.x, point.y);
  if (potRecord(state_.player, place).sold == 0) {
    return;
  }
  // The sold sign sits up and to the left of the pot's base point, with the offset adjusted for
  // places 6, 7 and 10.
  int x = point.x - 45;
  int y = point.y - 55;
  if (place == 6 || place == 7) {
    y = point.y - 62;
  } else if (place == 10) {
    x = point.x - 20;
    y = point.y - 70;
  }
  images_.drawAt(kSoldSign, x, y, 1.0f, kSignScale);
}

void NurseryScreen::drawInfoLine() {
  // Nothing shows if no price or hours were asked for (infoUntil_ 0), or while a sale announcement
  // owns the line.
  if (infoUntil_ == 0 || saleMessageUntil_ != 0) {
    return;
  }
  Graphics* graphics = Graphics::instance();
  // Expiry resets every info field, so shownPrice() reports -1 again. This reset runs even when
  // there is no graphics instance.
  if (state_.clockSeconds() >= infoUntil_) {
    infoUntil_ = 0;
    shownPrice_ = -1;
    showAskingPrice_ = false;
    showHours_ = false;
    return;
  }
  if (graphics == nullptr) {
    return;
  }
  if (showAskingPrice_) {
    graphics->drawText(texts_.text(kAskingPriceText), 496, 539, kWhite);
    graphics->drawText(TextService::formatMoney(shownPrice_), 626, 539, kWhite);
  } else if (showHours_) {
    graphics->drawText(texts_.text(kHoursText), 471, 539, kWhite);
    graphics->drawText(std::to_string(state_.hoursPlayed()), 636, 539, kWhite);
  }
}

void NurseryScreen::drawSaleAnnouncement() {
  // The ring is empty when the read and write indices are equal.
  if (ringRead_ == ringWrite_) {
    return;
  }
  const std::int64_t now = state_.clockSeconds();
  // The first frame of an entry opens a 5-second window and cancels any info line. Starting at
  // clock 100, the entry shows up to 104, and at 105 the read index moves on.
  if (saleMessageUntil_ == 0) {
    saleMessageUntil_ = now + 5;
    infoUntil_ = 0;
    shownPrice_ = -1;
  }
  if (now >= saleMessageUntil_) {
    saleMessageUntil_ = 0;
    // Wraps round the eight slots (7 goes to 0). The next pending entry opens its own window on a
    // later frame.
    ringRead_ = (ringRead_ + 1) % static_cast<int>(saleRing_.size());
    return;
  }
  const SoldPlant& sold = saleRing_[static_cast<std::size_t>(ringRead_)];
  const int place = 5 * sold.shelf + sold.pot;
  if (Graphics* graphics = Graphics::instance()) {
    graphics->drawText(texts_.text(kSoldText), 476, 539, kWhite);
    // The price is looked up again from the pot's current species at draw time; it is not stored
    // in the ring entry.
    graphics->drawText(TextService::formatMoney(askingPrice(state_.player, place)), 636, 539,
                       kWhite);
  }
  plants_.drawPlantInPot(sold.shelf, sold.pot, 65, 565);
}

void NurseryScreen::drawCarried() {
  const int carried = state_.player.heldObject - kHeldBase;
  // The range check keeps heldObject values that are not plants from being drawn as pots.
  if (carried >= 0 && carried < kPlaces) {
    plants_.drawPlantInPot(carried / 5, carried % 5, pointer_.x, pointer_.y);
  }
  if (!glide_.active()) {
    return;
  }
  const int place = glide_.key() - kHeldBase;
  if (place < 0 || place >= kPlaces) {
    return;
  }
  const PixelPoint at = glide_.position();
  plants_.drawPlantInPot(place / 5, place % 5, at.x, at.y);
  const PlantRecord& record = potRecord(state_.player, place);
  // A gliding sold plant gets its sign at the default offset, without drawPlace's adjustments for
  // particular places.
  if (record.planted != 0 && record.sold != 0) {
    images_.drawAt(kSoldSign, at.x - 45, at.y - 55, 1.0f, kSignScale);
  }
}

}  // namespace greenmoot
