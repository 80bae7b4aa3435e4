/*
 * Handles everything the player does with seeds, pollen and dragged pots once they are in the
 * hand. harvest and takePollen pick them up from the selected plant. releaseHeld sends a release
 * to the tray, pot, trash or putBack handlers, each of which ends by emptying the hand. A plant
 * seed is not a copy: heldSeed points at the source pot's crossSeed, and seedSource_ and
 * pollenSource_ remember the pots it came from. The seed counters that harvest changes are undone
 * by land when that seed flies back home.
 */
#include "bugs/Effect.h"
#include "bugs/EffectPool.h"
#include "dialogs/ConfirmDialog.h"
#include "dialogs/StatusLine.h"
#include "greenhouse/GreenhouseLayout.h"
#include "greenhouse/GreenhouseScreen.h"
#include "media/SoundManager.h"
#include "plants/Genetics.h"
#include "plants/PlantManager.h"
#include "records/Saturating.h"
#include "shop/SeedStorage.h"
#include "state/GameState.h"
#include "state/Random.h"

namespace greenmoot {
namespace {

constexpr int kHarvestSound = 12;
constexpr int kTraySound = 13;
constexpr int kPollinationSound = 17;
constexpr int kCoinSound = 35;
constexpr int kBinSound = 34;
constexpr int kPlantingSound = 39;
constexpr int kDeleteQuestion = 265;
constexpr int kSeedBoxFull = 118;
constexpr int kSeedsPerPlant = 5;
constexpr int kMatureHours = 24;
constexpr int kPlantingWater = 200;
constexpr PixelPoint kSeedsButton{362, 538};

bool hasPlant(const PlantRecord& record) { return record.planted != 0 && record.foliageKind != 0; }

}  // namespace

// Null when no plant seed source is recorded or the stored index is outside the pots array.
PlantRecord* GreenhouseScreen::seedSourceRecord() {
  if (seedSource_ < 0 || seedSource_ >= greenhouse::kPotCount) {
    return nullptr;
  }
  return &state_.player.pots[static_cast<std::size_t>(seedSource_)];
}

// Returns a pointer into live state, not a copy, so any handler that clears the tray slot or
// overwrites the source must copy the record first.
const SeedRecord* GreenhouseScreen::heldSeed() {
  const int holding = heldCode();
  if (held::isTraySeed(holding)) {
    return &state_.player.seeds[static_cast<std::size_t>(holding - held::kFirstTraySeed)];
  }
  if (holding == held::kPlantSeed) {
    const PlantRecord* source = seedSourceRecord();
    return source != nullptr ? &source->crossSeed : nullptr;
  }
  return nullptr;
}

// Does nothing for a plant seed, whose crossSeed stays on its plant so later harvests can take the
// same seed again.
void GreenhouseScreen::emptyHeldTraySlot() {
  const int holding = heldCode();
  if (held::isTraySeed(holding)) {
    state_.player.seeds[static_cast<std::size_t>(holding - held::kFirstTraySeed)] =
        SeedRecord::empty();
  }
}

void GreenhouseScreen::harvest() {
  PlantRecord* record = selectedRecord();
  if (record == nullptr) {
    return;
  }
  // The checks run in order, so a plant with no cross seed shows that message even if its other
  // counts are also exhausted.
  if (record->crossSeed.occupied == 0) {
    status_.show(115, StatusLine::kRed);
  } else if (record->seedsTaken >= kSeedsPerPlant) {
    status_.show(116, StatusLine::kRed);
  } else if (record->ripeSeeds <= 0) {
    status_.show(117, StatusLine::kRed);
  } else {
    // seedSource_ is set along with the hand; putBack passes it to the flight, and land uses it to
    // return this seed to its plant.
    setHeld(held::kPlantSeed);
    seedSource_ = state_.selectedPot;
    sound_.play(kHarvestSound);
    ++record->seedsTaken;
    --record->ripeSeeds;
  }
}

void GreenhouseScreen::takePollen() {
  const PlantRecord* record = selectedRecord();
  if (record == nullptr) {
    return;
  }
  // A living, mature plant is needed; the age check comes first, so a young dead plant reports
  // being too young.
  if (record->age < kMatureHours) {
    status_.show(112, StatusLine::kRed);
  } else if (record->health > 0) {
    setHeld(held::kPollen);
    pollenSource_ = state_.selectedPot;
    status_.show(110, StatusLine::kRed);
  } else {
    status_.show(128, StatusLine::kRed);
  }
}

void GreenhouseScreen::releaseHeld(int x, int y) {
  // A dragged pot never reaches the seed or pollen handlers.
  if (held::isPot(heldCode())) {
    releaseDraggedPot(x, y);
    return;
  }
  // Dropping onto the tray is skipped while a tool or tray seed is still flying, so a seed cannot
  // land in a slot that a flight is returning to.
  if (!toolFlight_.active() && !seedFlight_.active() && held::isSeed(heldCode()) &&
      releaseOnTray(x, y)) {
    return;
  }
  if (const auto pot = potAt(x, y)) {
    if (held::isSeed(heldCode()) && releaseSeedOnPot(pot->first, pot->second)) {
      return;
    }
    if (heldCode() == held::kPollen && releasePollenOnPot(pot->first, pot->second)) {
      return;
    }
  }
  // trash may sell the seed and empty the hand; if it does not, the check below still sees a seed
  // and flies it home.
  if (held::isSeed(heldCode())) {
    trash(x, y);
  }
  const int holding = heldCode();
  // Tools and chemicals stay in the hand after a release that did nothing with them; anything else
  // goes back.
  if (holding != held::kNothing && !held::isTool(holding) && !held::isChemical(holding)) {
    putBack();
  }
}

bool GreenhouseScreen::releaseDraggedPot(int x, int y) {
  // Pot codes count up from kFirstPot; with five pots per shelf, index 7 is shelf 1, column 2.
  const int index = heldCode() - held::kFirstPot;
  const int shelf = index / greenhouse::kPotsPerShelf;
  const int column = index % greenhouse::kPotsPerShelf;
  const PlantRecord& record = state_.player.pots[static_cast<std::size_t>(index)];
  // A pot without soil skips the trash check and just flies back or swaps.
  if (record.hasSoil != 0 && trash(x, y)) {
    plants_.emptyPot(shelf, column);
    setHeld(held::kNothing);
    return true;
  }
  const auto target = potAt(x, y);
  // The point a pot is drawn from: ten pixels left of and thirteen above its anchor.
  const auto home = [](int s, int p) {
    return PixelPoint{PlantManager::potAnchorX(p) - 10, PlantManager::potAnchorY(s) - 13};
  };
  // After swapPots the dragged pot sits at the target index, so that index is the one animated
  // from the drag point into its new home.
  if (target && (target->first != shelf || target->second != column)) {
    plants_.swapPots(shelf, column, target->first, target->second);
    const int moved = target->first * greenhouse::kPotsPerShelf + target->second;
    potFlight_.start(moved, potDrag_, home(target->first, target->second));
  } else {
    potFlight_.start(index, potDrag_, home(shelf, column));
  }
  setHeld(held::kNothing);
  return true;
}

bool GreenhouseScreen::releaseOnTray(int x, int y) {
  const int slot = traySlotAt(x, y);
  const SeedRecord* seed = heldSeed();
  if (slot < 0 || seed == nullptr) {
    return false;
  }
  PlayerBlock& player = state_.player;
  SeedRecord& target = player.seeds[static_cast<std::size_t>(slot)];
  const int holding = heldCode();
  // Copied because a swap overwrites the held tray slot, which is where seed points.
  const SeedRecord incoming = *seed;
  if (target.occupied != 0) {
    // A plant seed dropped on a full slot first pushes the old seed to storage and animates it
    // toward the Seeds button; if storage is full, the hand goes back and the slot is left
    // unchanged.
    if (holding == held::kPlantSeed) {
      const SeedRecord old = target;
      if (!moveToStorage(player, old)) {
        ConfirmDialog::ask(this, kSeedBoxFull, false, false);
        putBack();
        return true;
      }
      seedFlight_.start(
          -1, PixelPoint{greenhouse::traySlotX(slot) + 21, greenhouse::traySlotY(slot) + 17},
          kSeedsButton, -1, old.picture);
      status_.show(119, StatusLine::kGreen);
    } else if (holding - held::kFirstTraySeed != slot) {
      // The two tray seeds change places.
      player.seeds[static_cast<std::size_t>(holding - held::kFirstTraySeed)] = target;
    }
  } else if (held::isTraySeed(holding)) {
    // Moving to an empty slot leaves the old slot empty.
    emptyHeldTraySlot();
  }
  if (holding == held::kPlantSeed) {
    state_.postOneTimeNotice(182, SCREEN_GREENHOUSE);
  }
  // For a plant seed the source's crossSeed is copied, and the harvest counts stay changed because
  // the seed never flies home.
  target = incoming;
  target.occupied = 1;
  setHeld(held::kNothing);
  sound_.play(kTraySound);
  return true;
}

bool GreenhouseScreen::releaseSeedOnPot(int shelf, int pot) {
  PlantRecord& record =
      state_.player.pots[static_cast<std::size_t>(shelf * greenhouse::kPotsPerShelf + pot)];
  // Planting needs an empty pot with soil and at least kPlantingWater water; each refusal returns
  // false so releaseHeld goes on to the trash and putBack steps.
  if (record.foliageKind != 0) {
    status_.show(133, StatusLine::kRed);
    return false;
  }
  if (record.hasSoil == 0) {
    status_.show(131, StatusLine::kRed);
    return false;
  }
  if (record.water < kPlantingWater) {
    status_.show(132, StatusLine::kRed);
    return false;
  }
  // Copied before emptyHeldTraySlot clears the tray slot that heldSeed points into.
  const SeedRecord seed = *heldSeed();
  if (held::isTraySeed(heldCode())) {
    state_.postOneTimeNotice(170, SCREEN_GREENHOUSE);
    emptyHeldTraySlot();
  }
  plants_.plantSeed(seed, shelf, pot);
  setHeld(held::kNothing);
  selectPot(shelf, pot);
  sound_.play(kPlantingSound);
  return true;
}

bool GreenhouseScreen::releasePollenOnPot(int shelf, int pot) {
  const int index = shelf * greenhouse::kPotsPerShelf + pot;
  PlantRecord& target = state_.player.pots[static_cast<std::size_t>(index)];
  int refusal = 0;
  if (!hasPlant(target)) {
    refusal = 130;
  } else if (target.health < 1) {
    refusal = 128;
  } else if (target.age < kMatureHours) {
    refusal = 112;
  } else if (target.crossSeed.occupied != 0) {
    refusal = 113;
  }
  // A refused pollination still returns true with the hand emptied and no flight, so releaseHeld
  // does not send the pollen home.
  if (refusal != 0) {
    status_.show(refusal, StatusLine::kRed);
    setHeld(held::kNothing);
    return true;
  }
  status_.show(111, StatusLine::kGreen);
  // A hundred rising sparkles, scattered over a 60-pixel square that moves 93 pixels per pot and
  // 144 per shelf.
  for (int i = 0; i < 100; ++i) {
    const int sparkleX = 310 + 93 * pot + randomBelow(60);
    const int sparkleY = 60 + 144 * shelf + randomBelow(60);
    effects_.start(kEffectYellowSparkle, sparkleX, sparkleY, 2, false, EffectMotion::kRise);
  }
  sound_.play(kPollinationSound);
  // The cross uses the pot the pollen was taken from, and only when that index is inside the pots
  // array.
  if (pollenSource_ >= 0 && pollenSource_ < greenhouse::kPotCount) {
    cross(target, state_.player.pots[static_cast<std::size_t>(pollenSource_)]);
  }
  state_.postOneTimeNotice(176, SCREEN_GREENHOUSE);
  selectPot(shelf, pot);
  setHeld(held::kNothing);
  return true;
}

bool GreenhouseScreen::trash(int x, int y) {
  if (!greenhouse::kTrashHit.contains(x, y)) {
    return false;
  }
  PlayerBlock& player = state_.player;
  const int holding = heldCode();
  // A seed over the trash is sold: its value goes to both money and otherMoneyEarned, and the sale
  // notice queue gets it.
  if (held::isSeed(holding)) {
    const SeedRecord* seed = heldSeed();
    const int value = seed != nullptr ? seed->value : 0;
    addTo(player.money, value);
    addTo(player.otherMoneyEarned, value);
    popup_.add(value);
    emptyHeldTraySlot();
    sound_.play(kCoinSound);
    setHeld(held::kNothing);
    return true;
  }
  int index = -1;
  // Apart from seeds, the target is the dragged pot if there is one, else the selected pot.
  if (held::isPot(holding)) {
    index = holding - held::kFirstPot;
  } else if (state_.selectedPot >= 0 && state_.selectedPot < greenhouse::kPotCount) {
    index = state_.selectedPot;
  }
  if (index < 0) {
    return false;
  }
  const PlantRecord& record = player.pots[static_cast<std::size_t>(index)];
  // A dead or empty pot is binned without asking.
  if (record.health < 1 || record.foliageKind == 0) {
    setHeld(held::kNothing);
    sound_.play(kBinSound);
    return true;
  }
  // A declined confirmation returns false, so releaseDraggedPot does not empty the pot and the pot
  // flies back.
  if (!ConfirmDialog::ask(this, kDeleteQuestion, false, true)) {
    return false;
  }
  if (held::isPot(holding)) {
    setHeld(held::kNothing);
  }
  sound_.play(kBinSound);
  return true;
}

void GreenhouseScreen::dropOnSeedsButton() {
  const SeedRecord* seed = heldSeed();
  // If there is no seed or storage is full, the full-box dialog is shown and the seed goes back.
  if (seed != nullptr && moveToStorage(state_.player, *seed)) {
    emptyHeldTraySlot();
    status_.show(119, StatusLine::kGreen);
    setHeld(held::kNothing);
  } else {
    ConfirmDialog::ask(this, kSeedBoxFull, false, false);
    putBack();
  }
}

void GreenhouseScreen::putBack() {
  const int holding = heldCode();
  // Seeds are drawn at seedDrag_ and everything else at heldPosition_, so the flight starts where
  // the thing was last drawn.
  const PixelPoint from = held::isSeed(holding) ? seedDrag_ : heldPosition_;
  if (holding == held::kPollen) {
    // Pollen lands at a random point inside a 43 by 33 pixel box.
    toolFlight_.start(holding, from, PixelPoint{155 + randomBelow(43), 318 + randomBelow(33)});
  } else if (holding == held::kPlantSeed) {
    const PlantRecord* source = seedSourceRecord();
    // The source pot index rides along on the flight so land can give the seed back to that plant.
    toolFlight_.start(holding, from, PixelPoint{47 + 21, 296 + 17}, seedSource_,
                      source != nullptr ? source->crossSeed.picture : -1);
  } else if (held::isTool(holding)) {
    // Tool homes are 45 pixels apart along one row, and chemical homes 45 pixels apart along
    // another, both worked out from the held code.
    toolFlight_.start(holding, from, PixelPoint{45 * holding - 4, 158});
  } else if (held::isChemical(holding)) {
    toolFlight_.start(holding, from, PixelPoint{45 * holding - 188, 208});
  } else if (held::isTraySeed(holding)) {
    const int slot = holding - held::kFirstTraySeed;
    seedFlight_.start(
        holding, from,
        PixelPoint{greenhouse::traySlotX(slot) + 21, greenhouse::traySlotY(slot) + 17}, -1,
        state_.player.seeds[static_cast<std::size_t>(slot)].picture);
  }
  // The hand is emptied as soon as the flight starts; the thing is drawn by the flight from then
  // on.
  setHeld(held::kNothing);
}

void GreenhouseScreen::land(const Flight& flight) {
  // Only a plant seed on the tool flight with a valid pot undoes harvest, so each take that is put
  // back adds the seed back to ripeSeeds.
  if (&flight == &toolFlight_ && flight.code() == held::kPlantSeed && flight.pot() >= 0 &&
      flight.pot() < greenhouse::kPotCount) {
    PlantRecord& source = state_.player.pots[static_cast<std::size_t>(flight.pot())];
    --source.seedsTaken;
    ++source.ripeSeeds;
  }
}

}  // namespace greenmoot
