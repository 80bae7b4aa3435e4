/*
 * Draws the greenhouse screen in two passes: onDraw lays down the background, the trash bin and
 * fixed captions, and onDrawOverlay stacks everything else on top. Pots, tools, chemicals and
 * seeds that are held or in flight are left out of their resting places and drawn again at the
 * hand or along the flight, so nothing shows twice. Drawing also feeds the shared effect pool:
 * random rolls start sparkles and flies as pots, the panel and the held pollen are drawn. Meters
 * show their level by cropping their picture from the bottom.
 */
#include <algorithm>
#include <optional>
#include <string>

#include "bugs/Bug.h"
#include "bugs/Effect.h"
#include "bugs/EffectPool.h"
#include "dialogs/StatusLine.h"
#include "greenhouse/GreenhouseLayout.h"
#include "greenhouse/GreenhouseScreen.h"
#include "greenhouse/GrowthLine.h"
#include "media/Colour.h"
#include "media/Graphics.h"
#include "media/ImageBank.h"
#include "plants/MagicPlants.h"
#include "plants/PlantManager.h"
#include "plants/Species.h"
#include "records/ToolTiers.h"
#include "shop/ChemicalTray.h"
#include "shop/SupplyPanel.h"
#include "state/GameState.h"
#include "state/Random.h"
#include "ui/TextService.h"
#include "ui/Tooltip.h"

namespace greenmoot {
namespace {

// Image bank pictures.
constexpr int kBackground = 14;    // "main_bg.png"
constexpr int kTrashBin = 38;      // "trashbin.png": closed, open
constexpr int kHealthMeter = 45;   // "healthmeter.png"
constexpr int kWaterMeter = 156;   // "watermeter.png"
constexpr int kLightBeam = 159;    // "lightbeam.png"
constexpr int kFocusMarker = 160;  // "plant_focus.png"
constexpr int kPollenClump = 162;  // "pollen_clump.png"
constexpr int kChemicals = 179;    // "Chemicals_Grid.png": 2 x (number - 27) + in use
constexpr int kHose = 202;         // "hose.png", a full-screen overlay

constexpr Colour kPanelInk{50, 8, 1, 255};  // captions on the cream tags
constexpr Colour kWhite{255, 255, 255, 255};
constexpr Colour kRed{255, 0, 0, 255};
constexpr Colour kGreen{0, 255, 0, 255};

// Younger plants read as immature: no pollen sparkles, no species name and no magic sparkles.
constexpr float kMatureHours = 24.0f;

using panel::drawSeed;
using panel::toolPicture;
using panel::toolTier;

// A meter picture shown from its bottom up to `value` / 1000 of its height.
void drawMeter(ImageBank& images, int id, int x, int y, int value) {
  const Image* meter = images.image(id);
  Graphics* graphics = Graphics::instance();
  if (meter == nullptr || graphics == nullptr) {
    return;
  }
  // The bottom is kept fixed. For a 200-pixel meter and a value of 250, 50 rows show and drawing
  // starts 150 rows down; any value of 0 or less still shows one row.
  const int fraction = std::clamp(value, 1, 1000);
  const int shown = std::max(1, meter->height() * fraction / 1000);
  const int top = meter->height() - shown;
  graphics->drawRegion(*meter, x, y + top, Rect{0, top, meter->width(), meter->height()});
}

}  // namespace

void GreenhouseScreen::onDraw() {
  images_.drawAt(kBackground, 0, 0);
  // The bin shows its open frame while the pointer is over its hit area.
  const bool overTrash = greenhouse::kTrashHit.contains(pointer_.x, pointer_.y);
  images_.drawFrameAt(kTrashBin, overTrash ? 1 : 0, greenhouse::kTrashX, greenhouse::kTrashY);
  Graphics& graphics = display();
  graphics.drawTextCentred(texts_.text(398), 201, 543, kPanelInk);
  panel::drawHeadings(graphics, texts_);
  graphics.drawTextCentred(texts_.text(376), 71, 345, kPanelInk);
  graphics.drawTextCentred(texts_.text(377), 159, 345, kPanelInk);
}

void GreenhouseScreen::onDrawOverlay() {
  Graphics& graphics = display();
  if (beam_.on()) {
    // The clip is reset right after the beam so later drawing is not cut.
    graphics.setClip(218, 0, 799, 506);
    images_.drawAt(kLightBeam, beam_.x(), beam_.y(), beam_.alpha());
    graphics.resetClip();
  }
  images_.drawFrameAt(kHose, 0, 0, 0);
  // The bug is drawn in two passes, one before the pots and one after the effects, so its two
  // layers sit behind and in front of them.
  bug_.draw(0);
  if (focusShown_ && state_.selectedPot >= 0 && state_.selectedPot < greenhouse::kPotCount) {
    images_.drawAt(kFocusMarker, focus_.x, focus_.y);
  }
  drawTrays();
  drawStatusPanel();

  const int holding = heldCode();
  int skipShelf = -1;
  int skipPot = -1;
  // The pot to leave off its shelf is the held pot, or else the pot in flight, whose flight code
  // is its pot index.
  const int skipped = held::isPot(holding) ? holding - held::kFirstPot
                                           : (potFlight_.active() ? potFlight_.code() : -1);
  if (skipped >= 0 && skipped < greenhouse::kPotCount) {
    skipShelf = skipped / greenhouse::kPotsPerShelf;
    skipPot = skipped % greenhouse::kPotsPerShelf;
  }
  plants_.updateAndDrawPots(holding == held::kShears, skipShelf, skipPot);
  // A planted pot that is glowing gets its source seed drawn over it, with the glow capped at 1.
  for (int index = 0; index < greenhouse::kPotCount; ++index) {
    const PlantRecord& record = state_.player.pots[static_cast<std::size_t>(index)];
    if (record.planted != 0 && record.glowLevel > 0.0f) {
      const int pot = index % greenhouse::kPotsPerShelf;
      const int shelf = index / greenhouse::kPotsPerShelf;
      drawSeed(images_, record.sourceSeedPicture, 323 + 93 * pot, 137 + 144 * shelf,
               std::min(record.glowLevel, 1.0f));
    }
  }
  drawPotEffects();
  effects_.drawAndUpdate();
  bug_.draw(1);
  // The lifted pot is drawn late, at the drag point or along its flight, so it passes over plants
  // and effects.
  if (skipShelf >= 0) {
    const PixelPoint at = held::isPot(holding) ? potDrag_ : potFlight_.position();
    plants_.drawPot(skipShelf, skipPot, at.x + 10, at.y + 13, false);
  }
  drawHeld();
  drawFlight(toolFlight_);
  drawFlight(seedFlight_);
  drawCash();

  // While the popup has an amount, it takes the status line's place and the status line is not
  // drawn or updated.
  if (const std::optional<int> amount = popup_.current()) {
    graphics.drawTextCentred(std::string(texts_.text(415)) + std::to_string(*amount), 509, 512,
                             kGreen);
  } else {
    status_.draw();
  }
  chemicalTips_.draw();
}

void GreenhouseScreen::drawTrays() {
  const PlayerBlock& player = state_.player;
  const int holding = heldCode();
  // The flying tool goes to the tray with the held one so neither shows in its slot.
  const int flyingTool = toolFlight_.active() ? toolFlight_.code() : held::kNothing;
  panel::drawToolTray(images_, player, panel::greenhouseToolX, {holding, flyingTool});
  int skipChemical = -1;
  if (held::isChemical(flyingTool)) {
    skipChemical = flyingTool - held::kFirstChemical;
  }
  chemicals_.draw(skipChemical);
  const int flyingSeed = seedFlight_.active() ? seedFlight_.code() : held::kNothing;
  // Tray slots are passed as indices from the first tray seed; -1 means no slot is skipped.
  panel::drawTraySeeds(images_, player,
                       {held::isTraySeed(holding) ? holding - held::kFirstTraySeed : -1,
                        held::isTraySeed(flyingSeed) ? flyingSeed - held::kFirstTraySeed : -1});
}

void GreenhouseScreen::drawStatusPanel() {
  Graphics& graphics = display();
  const int index = state_.selectedPot;
  // With no valid selection only text 395 is shown: no meters, name or price.
  if (index < 0 || index >= greenhouse::kPotCount) {
    graphics.drawTextCentred(texts_.text(395), 118, 254, kWhite);
    return;
  }
  const PlantRecord& record = state_.player.pots[static_cast<std::size_t>(index)];
  // Health is scaled by ten to match the meter's 1000 scale: health 50 fills half.
  drawMeter(images_, kHealthMeter, greenhouse::kHealthMeterX, greenhouse::kMeterY,
            record.health * 10);
  drawMeter(images_, kWaterMeter, greenhouse::kWaterMeterX, greenhouse::kMeterY, record.water);
  // Both meters are already drawn, even for an unplanted pot.
  const bool planted = record.planted != 0 && record.foliageKind != 0;
  if (!planted) {
    graphics.drawTextCentred(texts_.text(395), 118, 254, kWhite);
    return;
  }
  const bool pollinated = record.crossSeed.occupied != 0;
  // The cross seed shows only once the plant has age and ripe seeds.
  if (pollinated && record.age != 0.0f && record.ripeSeeds > 0) {
    drawSeed(images_, record.crossSeed.picture, 47, 296);
  }
  // Immature or dead plants show text 94 in the pollen slot. Otherwise, on about half of the
  // frames, a sparkle starts near the pointer when pollen is held, or else within the pollen
  // sparkle area.
  if (record.age < kMatureHours || record.health < 1) {
    graphics.drawText(texts_.text(94), 146, 302, kWhite);
  } else if (randomBelow(2) == 0) {
    if (heldCode() == held::kPollen) {
      effects_.start(kEffectYellowSparkle, pointer_.x - 10 + randomBelow(20),
                     pointer_.y - 10 + randomBelow(20), 2, false, EffectMotion::kRise);
    } else {
      effects_.start(kEffectYellowSparkle, greenhouse::kPollenSparkles.left + randomBelow(43),
                     greenhouse::kPollenSparkles.top + randomBelow(30), 2, false,
                     EffectMotion::kRise);
    }
  }
  graphics.drawText(texts_.text(63), 140, 466, kWhite);
  graphics.drawText(std::to_string(static_cast<int>(record.age)), 183, 466, kWhite);
  const int word = statusWordId(record);
  const Colour wordColour = word == 86 || word == 87 || word == 88 ? kRed
                            : word == 90                           ? kGreen
                                                                   : kWhite;
  graphics.drawText(texts_.text(word), 20, 466, wordColour);
  // Pollinated plants show their ripe seed count, never below 0; others show text 94.
  if (pollinated) {
    graphics.drawText(std::to_string(std::max(0, record.ripeSeeds)), 64, 300, kWhite);
  } else {
    graphics.drawText(texts_.text(94), 62, 302, kWhite);
  }
  // Immature plants show text 396 instead of their species name.
  const std::string name =
      record.age < kMatureHours
          ? std::string(texts_.text(396))
          : speciesName(state_.speciesNames, record.foliageKind, record.flowerKind);
  graphics.drawTextCentred(name, 118, 254, kWhite);
  // The kinds are clamped to 0..25 before indexing speciesPrice, whatever the record holds.
  const int foliage = std::clamp(record.foliageKind, 0, 25);
  const int flower = std::clamp(record.flowerKind, 0, 25);
  graphics.drawText(TextService::formatMoney(state_.player.speciesPrice[static_cast<std::size_t>(
                        foliage)][static_cast<std::size_t>(flower)]),
                    143, 378, kWhite);
  // The growth line is only drawn when it has text.
  const std::string line = growthLine(record, state_.player.gameSpeed, texts_.strings());
  if (!line.empty()) {
    graphics.drawText(line, 50, 500, kWhite);
  }
}

void GreenhouseScreen::drawPotEffects() {
  for (int index = 0; index < greenhouse::kPotCount; ++index) {
    const PlantRecord& record = state_.player.pots[static_cast<std::size_t>(index)];
    if (record.planted == 0 || record.foliageKind == 0) {
      continue;
    }
    const int x = PlantManager::potAnchorX(index % greenhouse::kPotsPerShelf);
    const int y = PlantManager::potAnchorY(index / greenhouse::kPotsPerShelf);
    // Infested or dead plants draw flies on about 2 in 100 frames; healthy mature magic plants get
    // a sparkle on about 4 in 100.
    if (record.infested != 0 || record.health < 1) {
      if (randomBelow(100) < 2) {
        effects_.start(kEffectFlies, x - 30 + randomBelow(40), y - 50 + randomBelow(40), 1, false,
                       EffectMotion::kTremble);
      }
    } else if (record.age >= kMatureHours &&
               isMagic(state_.player, record.foliageKind, record.flowerKind) &&
               randomBelow(100) < 4) {
      effects_.start(kEffectYellowSparkle, x - 40 + randomBelow(70), y - 80 + randomBelow(80), 2,
                     false, EffectMotion::kRise);
    }
  }
}

void GreenhouseScreen::drawHeld() {
  const PlayerBlock& player = state_.player;
  const int holding = heldCode();
  const int x = heldPosition_.x;
  const int y = heldPosition_.y;
  if (holding == held::kPollen) {
    images_.drawFrameAt(kPollenClump, 0, x - 22, y - 22);
    if (randomBelow(100) < 20) {
      effects_.start(kEffectYellowSparkle, x - 10 + randomBelow(20), y - 10 + randomBelow(20), 2,
                     false, EffectMotion::kRise);
    }
  } else if (held::isTool(holding)) {
    // The frame is twice the tier plus 1 while pressed right of the left panel. For tier 2 in use
    // that is frame 5.
    const int inUse = pressed_ && pointer_.x > greenhouse::kLeftPanelRight ? 1 : 0;
    const int frame = 2 * toolTier(player, holding) + inUse;
    if (holding == held::kNet) {
      images_.drawFrameAt(toolPicture(held::kNet), frame, x - 27, y - 35);
    } else {
      images_.drawFrameAt(toolPicture(holding), frame, x - 22, y - 22);
    }
  } else if (held::isChemical(holding)) {
    const int number = chemicals_.catalogueNumberAt(holding - held::kFirstChemical);
    if (number >= 27 && number <= 35) {
      // A chemical shows its in-use frame only while pressed over a pot, so frame 2 × (number −
      // 27) + 1.
      const bool overPot = pressed_ && pointer_.x > greenhouse::kLeftPanelRight &&
                           potAt(pointer_.x, pointer_.y).has_value();
      images_.drawFrameAt(kChemicals, 2 * (number - 27) + (overPot ? 1 : 0), x - 35, y - 35);
    }
  } else if (held::isSeed(holding)) {
    // Seeds follow seedDrag_ rather than heldPosition_, and a missing seed record draws nothing.
    const SeedRecord* seed = heldSeed();
    if (seed != nullptr) {
      drawSeed(images_, seed->picture, seedDrag_.x - 21, seedDrag_.y - 17);
    }
  }
}

void GreenhouseScreen::drawFlight(const Flight& flight) {
  if (!flight.active()) {
    return;
  }
  const PixelPoint at = flight.position();
  const int code = flight.code();
  const PlayerBlock& player = state_.player;
  // Flying things always use the idle frame, never the in-use one.
  if (code == held::kPollen) {
    images_.drawFrameAt(kPollenClump, 0, at.x - 22, at.y - 22);
  } else if (held::isTool(code)) {
    if (code == held::kNet) {
      images_.drawFrameAt(toolPicture(held::kNet), 2 * toolTier(player, code), at.x - 27,
                          at.y - 35);
    } else {
      images_.drawFrameAt(toolPicture(code), 2 * toolTier(player, code), at.x - 22, at.y - 22);
    }
  } else if (held::isChemical(code)) {
    const int number = chemicals_.catalogueNumberAt(code - held::kFirstChemical);
    if (number >= 27 && number <= 35) {
      images_.drawFrameAt(kChemicals, 2 * (number - 27), at.x - 35, at.y - 35);
    }
  } else {
    drawSeed(images_, flight.picture(), at.x - 21, at.y - 17);
  }
}

void GreenhouseScreen::drawCash() { panel::drawCash(display(), texts_, state_.player.money); }

}  // namespace greenmoot
