/*
 * Carries out the tool and chemical actions on the pots, working on each pot's PlantRecord in the
 * game state and on the live Plant objects from the plant manager. Every action shows effect
 * particles and plays a sound. Refusals show a red status message and leave the record unchanged.
 * applyChemical spends one dose and then calls applyChemicalEffect, which chooses what to do from
 * the chemical's catalogue number, so a slot is turned into a number before any effect runs.
 */
#include <algorithm>

#include "bugs/Bug.h"
#include "bugs/Effect.h"
#include "bugs/EffectPool.h"
#include "dialogs/StatusLine.h"
#include "greenhouse/GreenhouseLayout.h"
#include "greenhouse/GreenhouseScreen.h"
#include "media/SoundManager.h"
#include "plants/MagicPlants.h"
#include "plants/Plant.h"
#include "plants/PlantManager.h"
#include "plants/SpeciesTables.h"
#include "records/Saturating.h"
#include "records/ToolTiers.h"
#include "shop/ChemicalTray.h"
#include "state/GameState.h"
#include "state/Random.h"

namespace greenmoot {
namespace {

constexpr int kDirtSound = 38;
constexpr int kNetSound = 30;
constexpr int kChemicalSound = 44;

// The chemicals by catalogue number.
constexpr int kPlantFood = 27;
constexpr int kVitamins = 28;
constexpr int kInsectPoison = 29;
constexpr int kBioPlantFood = 30;
constexpr int kRescueFormula = 31;
constexpr int kFertilizerBomb = 32;
constexpr int kInstaGrow = 33;
constexpr int kMutationLiquid = 34;
constexpr int kVaporbomb = 35;

// Plants younger than this many hours count as young: only they take plant food, and only they get
// blossoms from the fertilizer bomb.
constexpr float kYoungPlantHours = 21.0f;

// The particles a chemical shows where it lands.
int particleOf(int number) {
  // Unlisted numbers fall back to yellow sparkles.
  switch (number) {
    case kPlantFood:
    case kBioPlantFood: return kEffectFallingFood;
    case kVitamins: return kEffectSprayYellow;
    case kInsectPoison: return kEffectSpray;
    case kRescueFormula: return kEffectSprayRed;
    case kInstaGrow:
    case kVaporbomb: return kEffectSprayBlue;
    case kMutationLiquid: return kEffectSprayPurple;
    default: return kEffectYellowSparkle;
  }
}

}  // namespace

void GreenhouseScreen::addSoil(int x, int y) {
  const auto pot = potAt(x, y);
  if (!pot) {
    return;
  }
  PlantRecord& record = potRecord(*pot);
  // Soil is added once per pot; a second try is refused.
  if (record.hasSoil != 0) {
    status_.show(109, StatusLine::kRed);
    return;
  }
  record.hasSoil = 1;
  // Five dirt particles scattered over a 40-pixel square around the click.
  for (int i = 0; i < 5; ++i) {
    effects_.start(kEffectFallingDirt, x - 20 + randomBelow(40), y - 20 + randomBelow(40), 2, false,
                   EffectMotion::kSink);
  }
  sound_.play(kDirtSound);
  state_.postOneTimeNotice(166, SCREEN_GREENHOUSE);
}

void GreenhouseScreen::water(int x, int y) {
  const auto pot = potAt(x, y);
  if (!pot) {
    return;
  }
  PlantRecord& record = potRecord(*pot);
  if (record.hasSoil != 0) {
    selectPot(pot->first, pot->second);
    // Each call adds 6 plus 3 per water tier; at tier 2 that is 12.
    addTo(record.water, 6 + 3 * waterTier(state_.player));
    // waterUsed goes up on about 3 in 100 calls rather than on every call.
    if (randomBelow(100) < 3) {
      addTo(state_.player.waterUsed, 1);
    }
    // The watering hint is posted only while it is pending, and only for a pot with 650 or more
    // water and nothing planted yet.
    if (state_.player.tutorialPending[168] != 0 && record.water >= 650 && record.foliageKind == 0) {
      state_.postOneTimeNotice(168, SCREEN_GREENHOUSE);
    }
  } else {
    status_.show(108, StatusLine::kRed);
  }
  // About half the calls show a drop, with or without soil, and let the bug know the pointer is 40
  // pixels below the click.
  if (randomBelow(100) < 50) {
    const int dropX = x - 25 + randomBelow(10);
    const int dropY = y + 20 + randomBelow(10);
    effects_.start(kEffectFallingWater, dropX, dropY, 2, false, EffectMotion::kNone);
    bug_.pointerNear(x, y + 40);
  }
}

bool GreenhouseScreen::swingNet(int x, int y) {
  sound_.play(kNetSound);
  // Every swing is counted; bugsCaught only counts swings that catch.
  addTo(state_.player.netSwings, 1);
  if (!bug_.tryCatch(x, y)) {
    return false;
  }
  addTo(state_.player.bugsCaught, 1);
  return true;
}

void GreenhouseScreen::applyChemical(int slot, int shelf, int pot) {
  PlantRecord& record =
      state_.player.pots[static_cast<std::size_t>(shelf * greenhouse::kPotsPerShelf + pot)];
  if (record.planted == 0 || record.foliageKind == 0) {
    status_.show(143, StatusLine::kRed);
    return;
  }
  const int number = chemicals_.catalogueNumberAt(slot);
  // An invalid slot, or a chemical with no dose left, empties the hand without any effect.
  if (number < 0 || !chemicals_.useDose(number)) {
    setHeld(held::kNothing);
    return;
  }
  applyChemicalEffect(number, shelf, pot, pointer_.x, pointer_.y);
  sound_.play(kChemicalSound, 0.3f);
  // Checked again after use: once the dose is used, the slot may hold nothing or a different
  // chemical, and then the hand is emptied.
  if (chemicals_.catalogueNumberAt(slot) != number || chemicals_.dosesAt(slot) < 1) {
    setHeld(held::kNothing);
  }
}

void GreenhouseScreen::applyChemicalEffect(int number, int shelf, int pot, int x, int y) {
  const int index = shelf * greenhouse::kPotsPerShelf + pot;
  PlantRecord& record = state_.player.pots[static_cast<std::size_t>(index)];
  Plant* plant = plants_.plantAt(shelf, pot);
  // Spawns count rising particles, each at a random offset from (cx, cy) inside a square of
  // half-width spread.
  const auto particles = [&](int type, int cx, int cy, int count, int spread) {
    for (int i = 0; i < count; ++i) {
      effects_.start(type, cx - spread + randomBelow(2 * spread),
                     cy - spread + randomBelow(2 * spread), 2, false, EffectMotion::kRise);
    }
  };
  const auto onThePlant = [&] { particles(particleOf(number), x, y, 4, 25); };
  switch (number) {
    case kPlantFood:
    case kBioPlantFood:
      // Plant food needs a young plant with a live Plant object; a young pot without one gets
      // nothing and no message.
      if (record.age < kYoungPlantHours && plant != nullptr) {
        if (number == kPlantFood) {
          plant->feed(5 + randomBelow(10));
        } else {
          plant->addBlossoms(2, 2);
        }
        onThePlant();
      } else if (record.age >= kYoungPlantHours) {
        status_.show(138, StatusLine::kRed);
      }
      break;
    case kVitamins:
      if (record.health > 0) {
        // Health is raised by 5 plus randomBelow(10) and capped at 100; dead plants are not
        // revived, though the particles still show.
        record.health = std::min(100, saturatingAdd(record.health, 5 + randomBelow(10)));
      }
      onThePlant();
      break;
    case kInsectPoison:
      // The cure is counted only if the plant was infested; the flag is cleared either way.
      if (record.infested != 0) {
        addTo(state_.player.plantsCured, 1);
      }
      record.infested = 0;
      state_.postOneTimeNotice(180, SCREEN_GREENHOUSE);
      onThePlant();
      break;
    case kRescueFormula:
      if (record.health > 0) {
        record.health = 100;
      }
      onThePlant();
      break;
    case kFertilizerBomb:
      // Works on every living planted pot, not just the one it was dropped on: young plants get
      // blossoms and food, and all get 3 plus randomBelow(5) health, capped at 100.
      for (int other = 0; other < greenhouse::kPotCount; ++other) {
        PlantRecord& each = state_.player.pots[static_cast<std::size_t>(other)];
        if (each.planted == 0 || each.health <= 0) {
          continue;
        }
        const int eachShelf = other / greenhouse::kPotsPerShelf;
        const int eachPot = other % greenhouse::kPotsPerShelf;
        if (each.age < kYoungPlantHours) {
          if (Plant* young = plants_.plantAt(eachShelf, eachPot)) {
            young->addBlossoms(2, 3);
            young->feed(5 + randomBelow(10));
          }
        }
        each.health = std::min(100, saturatingAdd(each.health, 3 + randomBelow(5)));
        particles(kEffectYellowSparkle, PlantManager::potAnchorX(eachPot),
                  PlantManager::potAnchorY(eachShelf) - 20, 4, 25);
      }
      break;
    case kInstaGrow:
      plants_.quickGrow(shelf, pot);
      state_.postOneTimeNotice(172, SCREEN_GREENHOUSE);
      onThePlant();
      break;
    case kMutationLiquid:
      plants_.mutate(shelf, pot);
      // The kinds are read after mutate, so the mutated kinds are the ones marked discovered and
      // checked as magic.
      markDiscovered(state_.player, record.foliageKind, record.flowerKind);
      checkMagic(state_, record.foliageKind, record.flowerKind);
      onThePlant();
      break;
    case kVaporbomb:
      // Quick-grows every living planted pot.
      for (int other = 0; other < greenhouse::kPotCount; ++other) {
        const PlantRecord& each = state_.player.pots[static_cast<std::size_t>(other)];
        if (each.planted == 0 || each.health <= 0) {
          continue;
        }
        const int eachShelf = other / greenhouse::kPotsPerShelf;
        const int eachPot = other % greenhouse::kPotsPerShelf;
        plants_.quickGrow(eachShelf, eachPot);
        particles(kEffectSprayBlue, PlantManager::potAnchorX(eachPot),
                  PlantManager::potAnchorY(eachShelf) - 20, 4, 25);
      }
      break;
    default: break;
  }
}

}  // namespace greenmoot
