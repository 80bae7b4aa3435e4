/*
 * Draws the seed storage screen in two passes: onDraw paints the fixed background, this screen's
 * lit button, the trash bin and captions, and onDrawOverlay paints everything that can lie over
 * the buttons. The overlay pass draws the extra boxes bought so far, every stored and tray seed,
 * the seed under the hand, the parents of the held or pointed-at seed, the sale notice and the
 * upgrade tooltips. It reads the pointer, drag point, hover code, glide and sale notices that the
 * input code and onUpdate keep in SeedStorageScreen, so it only shows state and never changes it.
 */
#include <cstddef>
#include <string>

#include "media/Colour.h"
#include "media/Graphics.h"
#include "media/ImageBank.h"
#include "plants/PlantManager.h"
#include "records/ToolTiers.h"
#include "shop/ChemicalTray.h"
#include "shop/SeedStorage.h"
#include "shop/SeedStorageScreen.h"
#include "shop/SupplyPanel.h"
#include "state/GameState.h"
#include "ui/TextService.h"
#include "ui/Tooltip.h"

namespace greenmoot {
namespace {

// Image bank pictures.
constexpr int kBackground = 27;  // "SeedBox_BG.jpg"
constexpr int kLitButton = 35;   // "lit_button.png", this screen's own button
constexpr int kTrashBin = 38;    // "trashbin.png": closed, open
constexpr int kUnknown = 79;     // "unknown.png", a parent nobody knows
constexpr int kExtraBox = 181;   // "addlSeedBox.png"

constexpr int kTitle = 406;
constexpr int kSeedsCaption = 376;
constexpr int kTrashCaption = 398;
constexpr int kSoldCaption = 415;

constexpr Colour kWhite{255, 255, 255, 255};
constexpr Colour kTrashInk{98, 6, 0, 255};
constexpr Colour kSoldInk{0, 255, 0, 255};  // as the greenhouse tells a sale

// The parents' panel: a parent's plant stands at its anchor, an unknown one is a question
// mark in its place; the seed itself lies below them.
constexpr PixelPoint kParentAnchor[2]{{55, 395}, {162, 395}};
constexpr PixelPoint kUnknownAt[2]{{5, 320}, {112, 320}};
constexpr PixelPoint kSeedInfoAt{83, 494};

}  // namespace

void SeedStorageScreen::onDraw() {
  Graphics& graphics = display();
  images_.drawAt(kBackground, 0, 0);
  images_.drawAt(kLitButton, 349, 540);
  graphics.drawText(texts_.text(kSeedsCaption), 380, 560, kWhite);
  // pointer_ is set on every mouse event, so the lid opens whenever the pointer is over the trash,
  // whether or not a seed is held.
  const bool overTrash = storage::kTrashBox.contains(pointer_.x, pointer_.y);
  images_.drawFrameAt(kTrashBin, overTrash ? 1 : 0, 143, 515);
  graphics.drawTextCentred(texts_.text(kTitle), 540, 7, kWhite);
  panel::drawHeadings(graphics, texts_);
  graphics.drawTextCentred(texts_.text(kTrashCaption), 201, 543, kTrashInk);
}

// Everything that can lie over the buttons comes after them.
void SeedStorageScreen::onDrawOverlay() {
  const PlayerBlock& player = state_.player;
  panel::drawToolTray(images_, player, panel::greenhouseToolX);
  chemicals_.draw(-1);
  // Tier 0 draws no extra box, tier 1 draws the second box, and tier 2 draws both the second and
  // the third.
  const int tier = seedBoxTier(player);
  if (tier >= 1) {
    images_.drawAt(kExtraBox, 239, 201);
  }
  if (tier == 2) {
    images_.drawAt(kExtraBox, 239, 354);
  }
  drawSeeds();

  // A held seed takes priority: its parents are shown even while the pointer is over another seed.
  const int held = heldPlace();
  if (held >= 0) {
    const SeedRecord& seed = player.seeds[static_cast<std::size_t>(held)];
    // The held seed is drawn offset from the drag point by the grip, so the pointer holds it at
    // the same spot it was grabbed; returnHeld starts its glide from this same point.
    panel::drawSeed(images_, seed.picture, drag_.x - storage::kHeldSeedGrip.x,
                    drag_.y - storage::kHeldSeedGrip.y);
    drawSeedInfo(seed);
  } else if (const int place = storage::placeOf(hovered_); place >= 0) {
    const SeedRecord& seed = player.seeds[static_cast<std::size_t>(place)];
    if (seed.occupied != 0) {
      drawSeedInfo(seed);
    }
  }
  // The box tooltips come last so they cover the seeds and the sale notice.
  drawSoldNotice();
  for (const auto& tip : boxTips_) {
    tip->draw();
  }
}

void SeedStorageScreen::drawSeeds() {
  const PlayerBlock& player = state_.player;
  const int held = heldPlace();
  const auto drawPlace = [&](int place) {
    const SeedRecord& seed = player.seeds[static_cast<std::size_t>(place)];
    // The held seed is left out here because onDrawOverlay draws it under the pointer; empty
    // places draw nothing.
    if (seed.occupied == 0 || place == held) {
      return;
    }
    // Only the seed whose drawing key matches the running glide is drawn at the glide's position;
    // every other seed sits at its slot.
    const PixelPoint at = glide_.key() == storage::drawingKeyOf(place)
                              ? glide_.position()
                              : storage::slotPosition(place);
    panel::drawSeed(images_, seed.picture, at.x, at.y);
  };
  // Storage places are drawn first and the tray slots, places 0 to kTraySlots - 1, after them, so
  // tray seeds lie on top.
  for (int place = kFirstStoragePlace; place <= kLastStoragePlace; ++place) {
    drawPlace(place);
  }
  for (int slot = 0; slot < storage::kTraySlots; ++slot) {
    drawPlace(slot);
  }
}

void SeedStorageScreen::drawSeedInfo(const SeedRecord& seed) {
  const int foliage[2]{seed.parentAFoliage, seed.parentBFoliage};
  const int flower[2]{seed.parentAFlower, seed.parentBFlower};
  for (int parent = 0; parent < 2; ++parent) {
    // A parent with no foliage number (zero or below) is unknown and gets the question mark, which
    // uses its own offset rather than the plant anchor.
    if (foliage[parent] <= 0) {
      images_.drawAt(kUnknown, kUnknownAt[parent].x, kUnknownAt[parent].y);
    } else {
      plants_.drawCatalogueWithFlower(foliage[parent], flower[parent], kParentAnchor[parent].x,
                                      kParentAnchor[parent].y);
    }
  }
  panel::drawSeed(images_, seed.picture, kSeedInfoAt.x, kSeedInfoAt.y);
}

void SeedStorageScreen::drawSoldNotice() {
  const std::optional<int> value = sold_.current();
  // The notice shows only while the sale notices hold a current value.
  if (!value) {
    return;
  }
  // The value is appended straight after the caption text, so a sale worth 25 reads as the caption
  // followed by "25".
  display().drawTextCentred(std::string(texts_.text(kSoldCaption)) + std::to_string(*value), 509,
                            512, kSoldInk);
}

}  // namespace greenmoot
