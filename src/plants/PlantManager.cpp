/*
 * Keeps one Plant object per greenhouse pot, built lazily from the pot records in GameState, plus
 * a fixed set of catalogue sample plants whose records the manager owns. The records are the data;
 * a Plant only references its record, so every operation that overwrites a record (emptyPot,
 * plantSeed, swapPots, mutate, afterLoad) also rebuilds or drops the matching object. Each frame,
 * updateAndDrawPots first settles which plants keep the shears' hover from the previous drawing,
 * then advances quick growth and draws every pot. snipWithShears then cuts whatever the plant
 * reports as hovered and changes its health by the shears tier. The manager is a lazily created
 * singleton that lives until release.
 */
#include "plants/PlantManager.h"

#include <algorithm>

#include "media/ImageBank.h"
#include "media/SoundManager.h"
#include "plants/Genetics.h"
#include "plants/PartPlacement.h"
#include "plants/types/PlantTypes.h"
#include "records/ToolTiers.h"
#include "state/GameState.h"
#include "state/Random.h"

namespace greenmoot {
namespace {

constexpr int kPotImage = 157;  // 1 x 7: six pot styles and the golden pot
constexpr int kSoilImage = 48;  // 2 x 6: + 1 with a plant, + 2 wet, + 4 per soil tier
constexpr int kPriceTagImage = 46;
constexpr int kGoldenPot = 6;
constexpr float kSampleScale = 0.6f;
constexpr int kSoundFirstSnip = 21;  // three snip sounds
constexpr int kNoticeFirstCut = 186;
constexpr int kNoticePrunedToDeath = 197;

// The singleton created by instance and destroyed by release.
std::unique_ptr<PlantManager> gManager;

// A frame scaled about its centre so that the point (px, py) of the frame stays at (x, y).
void drawFrameKeeping(int image, int frame, int px, int py, int x, int y, float c) {
  ImageBank& bank = ImageBank::instance();
  const int fw = bank.frameWidth(image);
  const int fh = bank.frameHeight(image);
  const int ox = fw / 2 + roundHalf(c * static_cast<float>(px - fw / 2));
  const int oy = fh / 2 + roundHalf(c * static_cast<float>(py - fh / 2));
  bank.drawFrameAt(image, frame, x - ox, y - oy, 1.0f,
                   c == 1.0f ? 100 : static_cast<int>(c * 100.0f));
}

}  // namespace

PlantManager& PlantManager::instance() {
  if (!gManager) {
    gManager.reset(new PlantManager());
  }
  return *gManager;
}

// Tells whether the manager exists without creating it.
bool PlantManager::exists() { return gManager != nullptr; }

void PlantManager::release() { gManager.reset(); }

// One sample per foliage kind 1..kCataloguePlants, aged 34 hours so blossoms are past the size
// ramp that ends at 28, with four blossoms. Their records belong to the manager, not to GameState.
PlantManager::PlantManager() : state_(GameState::instance()) {
  for (int i = 0; i < kCataloguePlants; ++i) {
    PlantRecord& sample = catalogueRecords_[static_cast<std::size_t>(i)];
    sample.foliageKind = i + 1;
    sample.age = 34.0f;
    sample.health = 100;
    auto& plant = cataloguePlants_[static_cast<std::size_t>(i)];
    plant = greenmoot::createPlant(sample);
    plant->addBlossoms(4, 0);
  }
}

// Pot index is shelf * kPotsPerShelf + pot; no range check here, so callers other than plantAt
// must pass valid indices.
PlantRecord& PlantManager::record(int shelf, int pot) {
  return state_.player.pots[static_cast<std::size_t>(shelf * kPotsPerShelf + pot)];
}

std::unique_ptr<Plant>& PlantManager::slot(int shelf, int pot) {
  return pots_[static_cast<std::size_t>(shelf * kPotsPerShelf + pot)];
}

// The object is built on first use, but only for a pot whose record has a foliage kind;
// out-of-range or empty pots give null.
Plant* PlantManager::plantAt(int shelf, int pot) {
  if (shelf < 0 || shelf >= kShelves || pot < 0 || pot >= kPotsPerShelf) {
    return nullptr;
  }
  auto& plant = slot(shelf, pot);
  if (!plant && record(shelf, pot).foliageKind != 0) {
    plant = greenmoot::createPlant(record(shelf, pot));
  }
  return plant.get();
}

// Replaces any existing object, so it must follow every overwrite of the record; the new plant
// builds a tree when the record has none.
Plant* PlantManager::createPlant(int shelf, int pot) {
  auto& plant = slot(shelf, pot);
  plant = greenmoot::createPlant(record(shelf, pot));
  return plant.get();
}

void PlantManager::destroyAll() {
  for (auto& plant : pots_) {
    plant.reset();
  }
}

void PlantManager::clearAll() {
  for (PlantRecord& pot : state_.player.pots) {
    pot = PlantRecord{};
  }
  destroyAll();
}

// Objects from before loading reference records that now hold other data, so all are dropped and
// rebuilt from the loaded pots.
void PlantManager::afterLoad() {
  destroyAll();
  for (int shelf = 0; shelf < kShelves; ++shelf) {
    for (int pot = 0; pot < kPotsPerShelf; ++pot) {
      plantAt(shelf, pot);
    }
  }
}

void PlantManager::emptyPot(int shelf, int pot) {
  PlantRecord& pr = record(shelf, pot);
  pr = PlantRecord{};
  // A style from 0 to 5, never the golden pot.
  pr.potStyle = randomBelow(6);
  slot(shelf, pot).reset();
}

void PlantManager::plantSeed(const SeedRecord& seed, int shelf, int pot) {
  state_.player.seedsPlanted += 1;
  PlantRecord& pr = record(shelf, pot);
  pr.foliageKind = seed.foliageKind;
  pr.flowerKind = seed.flowerKind;
  // The +1 keeps lastUpdate non-zero even at clock 0, since 0 marks a plant that is not simulated.
  pr.lastUpdate = static_cast<std::uint32_t>(state_.clockSeconds()) + 1;
  pr.age = 0;
  pr.health = 90;
  pr.planted = 1;
  pr.crossSeed.picture = -1;
  pr.crossSeed.occupied = 0;
  pr.sourceSeedPicture = seed.picture;
  // Cleared sections make the new plant's constructor build a fresh tree.
  pr.sections.fill(PlantSection{});
  createPlant(shelf, pot);
}

void PlantManager::swapPots(int shelfA, int potA, int shelfB, int potB) {
  // The records are copied before emptyPot wipes them; emptyPot's new random styles are then
  // overwritten by the swapped copies, and both objects are rebuilt for their new records.
  const PlantRecord a = record(shelfA, potA);
  const PlantRecord b = record(shelfB, potB);
  emptyPot(shelfA, potA);
  emptyPot(shelfB, potB);
  record(shelfA, potA) = b;
  record(shelfB, potB) = a;
  createPlant(shelfA, potA);
  createPlant(shelfB, potB);
}

void PlantManager::mutate(int shelf, int pot) {
  // The object is rebuilt only when the foliage kind changed, then given the blossom counts the
  // mutation reports.
  const MutationOutcome outcome = mutateGenes(record(shelf, pot), plantAt(shelf, pot) != nullptr);
  if (outcome.foliageChanged) {
    if (Plant* plant = createPlant(shelf, pot)) {
      plant->addBlossoms(outcome.properBlossoms, outcome.extraBlossoms);
    }
  }
}

void PlantManager::quickGrow(int shelf, int pot) {
  PlantRecord& pr = record(shelf, pot);
  if (pr.planted != 0 && pr.health > 0) {
    // Sets a target 7 to 14 hours ahead; updateAndDrawPots then adds 0.07 hours per frame, about
    // 100 frames for 7 hours.
    pr.targetAge = pr.age + 7.0f + static_cast<float>(randomBelow(8));
  }
}

void PlantManager::updateAll(std::uint32_t now) {
  for (int shelf = 0; shelf < kShelves; ++shelf) {
    for (int pot = 0; pot < kPotsPerShelf; ++pot) {
      if (Plant* plant = plantAt(shelf, pot)) {
        plant->update(now);
      }
    }
  }
}

bool PlantManager::isReadyForSale(int shelf, int pot) {
  const Plant* plant = plantAt(shelf, pot);
  return plant != nullptr && plant->isReadyForSale();
}

// Walks the blossoms in order and, from the second one on, may stop at each step with a
// randomBelow(100) draw above 50 and return the previous blossom; otherwise the last blossom. The
// positions are those stored by the last drawing; -1, -1 means no blossom.
std::pair<int, int> PlantManager::randomBlossomPoint(int index) {
  if (index < 0 || index >= kShelves * kPotsPerShelf) {
    return {-1, -1};
  }
  const PlantRecord& pr = state_.player.pots[static_cast<std::size_t>(index)];
  const Blossom* previous = nullptr;
  for (const PlantSection& section : pr.sections) {
    if (hasState(section, SectionState::Empty)) {
      break;
    }
    const int blossoms = std::clamp(section.blossomCount, 0, kMaxFlowerPoints);
    for (int i = 0; i < blossoms; ++i) {
      if (previous != nullptr && randomBelow(100) > 50) {
        return {previous->drawnX, previous->drawnY};
      }
      previous = &section.blossoms[static_cast<std::size_t>(i)];
    }
  }
  if (previous == nullptr) {
    return {-1, -1};
  }
  return {previous->drawnX, previous->drawnY};
}

Plant* PlantManager::cataloguePlant(int foliageKind) {
  if (foliageKind <= 0) {
    return nullptr;
  }
  // Kinds above 23 wrap around: kind 24 draws the sample for kind 1.
  return cataloguePlants_[static_cast<std::size_t>((foliageKind - 1) % 23)].get();
}

// Pass -1 as skipShelf and skipPot to draw every pot; otherwise that one pot is left out of the
// drawing but still updated.
void PlantManager::updateAndDrawPots(bool shearsHeld, int skipShelf, int skipPot) {
  if (shearsHeld) {
    // Only one plant shows the shears' highlight: a later pot takes it from the first.
    Plant* first = nullptr;
    // Runs before drawing, on the hover kept from the last frame: the first hovered plant loses
    // its hover whenever a later one also has hover.
    for (int index = 0; index < kShelves * kPotsPerShelf; ++index) {
      Plant* plant = plantAt(index / kPotsPerShelf, index % kPotsPerShelf);
      if (plant == nullptr || !plant->hasHover()) {
        continue;
      }
      if (first == nullptr) {
        first = plant;
      } else {
        first->clearHover();
      }
    }
  }
  const auto now = static_cast<std::uint32_t>(state_.clockSeconds());
  for (int shelf = 0; shelf < kShelves; ++shelf) {
    for (int pot = 0; pot < kPotsPerShelf; ++pot) {
      PlantRecord& pr = record(shelf, pot);
      Plant* plant = plantAt(shelf, pot);
      // Quick growth raises age and steppedAge together, so update replays no hourly steps for
      // these hours: no water loss, infestation or health change.
      if (plant != nullptr && pr.planted != 0 && pr.age < pr.targetAge) {
        pr.age += 0.07f;
        pr.steppedAge += 0.07f;
        plant->update(now);
      }
      if (shelf != skipShelf || pot != skipPot) {
        drawPot(shelf, pot, potAnchorX(pot), potAnchorY(shelf), shearsHeld);
      }
    }
  }
}

// Drawn in layers: pot, soil, plant, then price tag. The soil frame adds 1 for a plant, 2 when
// water exceeds 500 and 4 per soil tier: planted, wet and tier 1 give 7.
void PlantManager::drawPot(int shelf, int pot, int x, int y, bool detectHover) {
  ImageBank& bank = ImageBank::instance();
  const PlantRecord& pr = record(shelf, pot);
  bank.drawFrameAt(kPotImage, pr.potStyle, x - 28, y - 15);
  if (pr.hasSoil != 0) {
    const int frame =
        (pr.foliageKind != 0 ? 1 : 0) + (pr.water > 500 ? 2 : 0) + 4 * soilTier(state_.player);
    bank.drawFrameAt(kSoilImage, frame, x - 25, y - 12);
  }
  if (pr.foliageKind == 0) {
    return;
  }
  if (Plant* plant = plantAt(shelf, pot)) {
    plant->draw(x, y, detectHover);
  }
  if (pr.forSale != 0) {
    bank.drawAt(kPriceTagImage, x + 20, y + 22);
  }
}

// Hover stays off for this object afterwards, and only drawBody is called, so no highlight or
// falling piece is drawn. The pot and soil are scaled about the same anchor points drawPot uses,
// so with c = 1 the layout matches drawPot.
void PlantManager::drawInPot(Plant* plant, const PlantRecord& record, int x, int y, float c) {
  if (plant != nullptr) {
    plant->disableHover();
  }
  drawFrameKeeping(kPotImage, record.potStyle, 28, 15, x, y, c);
  drawFrameKeeping(kSoilImage, record.foliageKind != 0 ? 1 : 0, 25, 12, x, y, c);
  if (plant != nullptr && record.foliageKind != 0) {
    plant->drawBody(x, y, c);
  }
}

void PlantManager::drawPlantInPot(int shelf, int pot, int x, int y) {
  drawInPot(plantAt(shelf, pot), record(shelf, pot), x, y, kSampleScale);
}

void PlantManager::drawCatalogueSpecies(int foliageKind, int flowerKind, int x, int y) {
  Plant* plant = cataloguePlant(foliageKind);
  if (plant == nullptr) {
    return;
  }
  // The shared sample's flower kind and pot style are changed only for this drawing and restored
  // afterwards.
  PlantRecord& sample = plant->record();
  const int flower = sample.flowerKind;
  const int style = sample.potStyle;
  sample.flowerKind = flowerKind;
  sample.potStyle = kGoldenPot;
  drawInPot(plant, sample, x, y, kSampleScale);
  sample.flowerKind = flower;
  sample.potStyle = style;
}

void PlantManager::drawCatalogueWithFlower(int foliageKind, int flowerKind, int x, int y) {
  Plant* plant = cataloguePlant(foliageKind);
  if (plant == nullptr) {
    return;
  }
  // Unlike drawCatalogueSpecies, the sample keeps this flower kind afterwards.
  plant->record().flowerKind = flowerKind;
  drawInPot(plant, plant->record(), x, y, 1.0f);
}

bool PlantManager::snipWithShears(int index) {
  // The snip sound plays even when nothing is cut.
  SoundManager::instance().play(kSoundFirstSnip + randomBelow(3));
  if (index < 0 || index >= kShelves * kPotsPerShelf) {
    return false;
  }
  Plant* plant = plantAt(index / kPotsPerShelf, index % kPotsPerShelf);
  if (plant == nullptr || !plant->hasHover()) {
    return false;
  }
  const bool wasWithered = plant->cutHovered();
  PlayerBlock& player = state_.player;
  player.branchesPruned += 1;
  state_.postOneTimeNotice(kNoticeFirstCut, SCREEN_GREENHOUSE);
  int& health = plant->record().health;
  const int tier = shearsTier(player);
  // Cutting withered growth heals: tier 0 adds 3 - randomBelow(4), tier 1 adds randomBelow(4) and
  // higher tiers add 2 + randomBelow(5). Cutting green growth costs 10 + randomBelow(15) health on
  // tier 0 and 7 + randomBelow(7) on tier 1; higher tiers cost nothing.
  if (wasWithered && health > 0) {
    if (tier == 0) {
      health += 3 - randomBelow(4);
    } else if (tier == 1) {
      health += randomBelow(4);
    } else {
      health += 2 + randomBelow(5);
    }
  } else if (tier == 0) {
    health -= 10 + randomBelow(15);
  } else if (tier == 1) {
    health -= 7 + randomBelow(7);
  }
  // Only a cut that drives health below zero posts the notice; a cut ending at exactly 0 does not.
  if (health < 0) {
    health = 0;
    state_.postOneTimeNotice(kNoticePrunedToDeath, SCREEN_GREENHOUSE);
  }
  health = std::min(health, 100);
  return true;
}

}  // namespace greenmoot
