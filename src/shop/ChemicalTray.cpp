/*
 * Manages the four chemical slots stored in the current player's record: purchases add doses, the
 * greenhouse takes them one at a time, and the shop screen hit-tests and draws the slots. The tray
 * object holds no data of its own; every call reaches the slots through GameState's current
 * player, so it follows whichever game is loaded. Each lookup goes through holdsChemical, so slots
 * whose saved bytes do not name a chemical are treated as free everywhere.
 */
#include "shop/ChemicalTray.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>

#include "media/ImageBank.h"
#include "shop/ItemCatalogue.h"
#include "state/GameState.h"
#include "state/NewGame.h"

namespace greenmoot {
namespace {

constexpr int kChemicalsPicture = 179;  // Chemicals_Grid.png, 2 x 9: two frames per chemical
constexpr int kHeldSlotBase = 5;        // heldObject 5..8: the pointer carries slot 0..3
constexpr int kSlotLeft = 20;           // hit rectangle of slot i: x from 20 + 45i to 47 + 45i
constexpr int kSlotRight = 47;
constexpr int kSlotTop = 173;
constexpr int kSlotBottom = 253;
constexpr int kSlotPitch = 45;
constexpr int kPictureLeft = 2;  // picture of slot i at (2 + 45i, 173)
constexpr int kPictureTop = 173;

// A function-local static, so the pointer exists from the first call; instance creates the tray
// into it and release empties it again.
std::unique_ptr<ChemicalTray>& current() {
  static std::unique_ptr<ChemicalTray> tray;
  return tray;
}

bool isSlot(int slot) { return slot >= 0 && slot < ChemicalTray::kSlotCount; }

// Never wraps, whatever a saved count holds.
std::int32_t addedDoses(std::int32_t held, int added) {
  // A negative saved count counts as 0, and the 64-bit sum is capped: 2147483640 plus 15 stays
  // 2147483647 instead of wrapping negative.
  const std::int64_t total = std::int64_t{std::max(held, 0)} + added;
  return static_cast<std::int32_t>(
      std::min<std::int64_t>(total, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

ChemicalTray& ChemicalTray::instance() {
  if (!current()) {
    current().reset(new ChemicalTray());
  }
  return *current();
}

bool ChemicalTray::exists() { return current() != nullptr; }

void ChemicalTray::release() { current().reset(); }

std::array<ChemicalSlot, ChemicalTray::kSlotCount>& ChemicalTray::slots() {
  return GameState::instance().player.chemicalTray;
}

bool ChemicalTray::holdsChemical(const ChemicalSlot& slot) {
  return slot.occupied != 0 && isChemicalNumber(slot.catalogueNumber);
}

int ChemicalTray::slotHolding(int catalogueNumber) {
  if (!isChemicalNumber(catalogueNumber)) {
    return -1;
  }
  const auto& tray = slots();
  for (int i = 0; i < kSlotCount; ++i) {
    const ChemicalSlot& slot = tray[static_cast<std::size_t>(i)];
    if (holdsChemical(slot) && slot.catalogueNumber == catalogueNumber) {
      return i;
    }
  }
  return -1;
}

int ChemicalTray::firstFreeSlot() {
  const auto& tray = slots();
  for (int i = 0; i < kSlotCount; ++i) {
    if (!holdsChemical(tray[static_cast<std::size_t>(i)])) {
      return i;
    }
  }
  return -1;
}

bool ChemicalTray::add(int catalogueNumber, int doses) {
  if (!isChemicalNumber(catalogueNumber) || doses < 1) {
    return false;
  }
  auto& tray = slots();
  // Doses go to a slot already holding this chemical before a free one is taken, so add never puts
  // one chemical into a second slot.
  if (const int held = slotHolding(catalogueNumber); held >= 0) {
    ChemicalSlot& slot = tray[static_cast<std::size_t>(held)];
    slot.doses = addedDoses(slot.doses, doses);
    return true;
  }
  const int free = firstFreeSlot();
  if (free < 0) {
    return false;
  }
  // Occupied is set to 1 so holdsChemical accepts the slot; doses is at least 1 here, checked at
  // the top.
  tray[static_cast<std::size_t>(free)] = ChemicalSlot{1, {}, catalogueNumber, doses};
  return true;
}

bool ChemicalTray::hasRoomFor(int catalogueNumber) const {
  return isChemicalNumber(catalogueNumber) &&
         (slotHolding(catalogueNumber) >= 0 || firstFreeSlot() >= 0);
}

bool ChemicalTray::remove(int catalogueNumber) {
  const int held = slotHolding(catalogueNumber);
  if (held < 0) {
    return false;
  }
  slots()[static_cast<std::size_t>(held)] = ChemicalSlot{};
  return true;
}

bool ChemicalTray::useDose(int catalogueNumber) {
  const int held = slotHolding(catalogueNumber);
  if (held < 0) {
    return false;
  }
  ChemicalSlot& slot = slots()[static_cast<std::size_t>(held)];
  if (slot.doses < 1) {
    return false;
  }
  slot.doses -= 1;
  // Taking the last dose, 1 to 0, empties the slot, so firstFreeSlot can hand it out again.
  if (slot.doses < 1) {
    slot = ChemicalSlot{};
  }
  return true;
}

int ChemicalTray::catalogueNumberAt(int slot) const {
  if (!isSlot(slot)) {
    return -1;
  }
  const ChemicalSlot& record = slots()[static_cast<std::size_t>(slot)];
  return holdsChemical(record) ? record.catalogueNumber : -1;
}

int ChemicalTray::dosesAt(int slot) const {
  if (!isSlot(slot)) {
    return 0;
  }
  const ChemicalSlot& record = slots()[static_cast<std::size_t>(slot)];
  return holdsChemical(record) ? std::max(record.doses, 0) : 0;
}

int ChemicalTray::slotAt(int x, int y) {
  if (y < kSlotTop || y > kSlotBottom) {
    return -1;
  }
  for (int i = 0; i < kSlotCount; ++i) {
    // Slot rectangles leave gaps: x 48..64 lies between slot 0 and slot 1 and gives -1, while x
    // 70, y 200 gives slot 1, whose span is 65..92.
    if (x >= kSlotLeft + kSlotPitch * i && x <= kSlotRight + kSlotPitch * i) {
      return i;
    }
  }
  return -1;
}

int ChemicalTray::occupiedSlotAt(int x, int y) const {
  const int slot = slotAt(x, y);
  return catalogueNumberAt(slot) >= 0 ? slot : -1;
}

void ChemicalTray::draw(int skipSlot) const {
  const std::int32_t held = GameState::instance().player.heldObject;
  ImageBank& bank = ImageBank::instance();
  for (int i = 0; i < kSlotCount; ++i) {
    const int number = catalogueNumberAt(i);
    // The slot the pointer carries (heldObject 5..8 for slots 0..3) is left out, as is skipSlot,
    // so that chemical is not drawn at its tray place.
    if (number < 0 || i == skipSlot || held == kHeldSlotBase + i) {
      continue;
    }
    // chemicalFrame gives an even frame of the 2 x 9 sheet, twice the chemical's position in its
    // group.
    bank.drawFrameAt(kChemicalsPicture, chemicalFrame(number), kPictureLeft + kSlotPitch * i,
                     kPictureTop);
  }
}

void ChemicalTray::clearAll() { clearChemicalTray(GameState::instance().player); }

}  // namespace greenmoot
