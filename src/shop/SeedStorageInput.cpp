/*
 * Turns mouse events on the seed storage screen into picking up, moving, dropping, returning and
 * selling seeds. The held seed lives only in the player's heldObject code; heldPlace decodes it,
 * and drag_ tracks the pointer while something is held, otherwise hovered_ does. A press picks up
 * from an occupied tray slot or a place in a bought box, or drops there if a seed is already held.
 * A release drops on a slot or available place, sells over the trash, and otherwise glides the
 * seed back home. Every path that ends a hold resets heldObject to kNothingHeld.
 */
#include <algorithm>
#include <cstddef>

#include "media/SoundManager.h"
#include "shop/SeedStorage.h"
#include "shop/SeedStorageScreen.h"
#include "state/GameState.h"
#include "ui/Events.h"

namespace greenmoot {
namespace {

constexpr int kSeedSound = 13;  // a seed picked up or put down
constexpr int kCoinSound = 35;
constexpr int kLowestDragY = 585;  // a dragged seed stays clear of the display's bottom edge

}  // namespace

bool SeedStorageScreen::onMouse(int type, int x, int y) {
  // The pointer is kept for every event type so onDraw can open the trash lid.
  pointer_ = PixelPoint{x, y};
  switch (type) {
    case MOUSE_MOVE: onMove(x, y); break;
    case MOUSE_PRESS: onPress(x, y); break;
    case MOUSE_RELEASE: onRelease(x, y); break;
    default: break;
  }
  // Returning false leaves the event unconsumed even after a pick-up or drop.
  return false;  // the buttons hear every event too
}

void SeedStorageScreen::onMove(int x, int y) {
  if (heldPlace() >= 0) {
    // Only y is clamped: a pointer at y 599 puts the drag point at 585; x follows freely.
    drag_ = PixelPoint{x, std::min(y, kLowestDragY)};
  } else {
    // The hover code is refreshed only while nothing is held, so it keeps its last value during a
    // drag.
    hovered_ = storage::hoveredCode(state_.player, x, y);
  }
}

void SeedStorageScreen::onPress(int x, int y) {
  pressing_ = true;
  setHandCursor(true);
  const bool holding = heldPlace() >= 0;
  // Tray slots are tested before the storage boxes, so a tray slot wins wherever the two could
  // overlap.
  if (const int slot = storage::traySlotAt(x, y); slot >= 0) {
    if (holding) {
      drop(slot);
    } else {
      pickUp(slot, x, y);
    }
    return;
  }
  const int place = storage::storagePlaceAt(x, y);
  // Places in rows of boxes not yet bought ignore presses entirely.
  if (place < 0 || !storage::rowAvailable(state_.player, storage::storageRow(place))) {
    return;
  }
  if (holding) {
    drop(place);
  } else {
    pickUp(place, x, y);
  }
}

void SeedStorageScreen::onRelease(int x, int y) {
  pressing_ = false;
  const bool holding = heldPlace() >= 0;
  // Releasing on a tray slot with nothing held falls through to the checks below.
  if (const int slot = storage::traySlotAt(x, y); slot >= 0 && holding) {
    drop(slot);
    hovered_ = storage::hoveredCode(state_.player, x, y);
    return;
  }
  if (const int place = storage::storagePlaceAt(x, y); place >= 0) {
    if (!storage::rowAvailable(state_.player, storage::storageRow(place))) {
      // Releasing over an unbought box sends any held seed back; returnHeld does nothing if none
      // is held.
      returnHeld();
      return;
    }
    if (holding) {
      drop(place);
      hovered_ = storage::hoveredCode(state_.player, x, y);
      return;
    }
  }
  // Any other release, including one that ends neither on a place nor on the trash, returns the
  // seed to its own slot.
  if (holding && storage::kTrashBox.contains(x, y)) {
    sellHeld();
  } else {
    returnHeld();
  }
}

void SeedStorageScreen::pickUp(int place, int x, int y) {
  // Pressing an empty place neither plays a sound nor holds anything.
  if (state_.player.seeds[static_cast<std::size_t>(place)].occupied == 0) {
    return;
  }
  sound_.play(kSeedSound);
  state_.player.heldObject = storage::codeOf(place);
  drag_ = PixelPoint{x, y};
}

void SeedStorageScreen::drop(int target) {
  const int source = heldPlace();
  // When dropSeed reports a move, the glide animates the seed now at the source place from the
  // target slot to the source slot, showing the swap. The sound plays and the hold ends either
  // way.
  if (storage::dropSeed(state_.player, source, target)) {
    glide_.start(storage::drawingKeyOf(source), storage::slotPosition(target),
                 storage::slotPosition(source));
  }
  sound_.play(kSeedSound);
  state_.player.heldObject = storage::kNothingHeld;
}

// The seed never left its slot; only its picture travels back from where it hung under the
// pointer, so it does not jump when let go.
void SeedStorageScreen::returnHeld() {
  const int place = heldPlace();
  if (place < 0) {
    return;
  }
  const PixelPoint drawnAt{drag_.x - storage::kHeldSeedGrip.x, drag_.y - storage::kHeldSeedGrip.y};
  glide_.start(storage::drawingKeyOf(place), drawnAt, storage::slotPosition(place));
  state_.player.heldObject = storage::kNothingHeld;
}

void SeedStorageScreen::sellHeld() {
  sound_.play(kCoinSound);
  // heldPlace is read before heldObject is cleared, so the sold seed's place is still known; the
  // amount sellSeed returns is queued as a sale notice.
  sold_.add(storage::sellSeed(state_.player, heldPlace()));
  state_.player.heldObject = storage::kNothingHeld;
}

}  // namespace greenmoot
