#include "nursery/NurseryScenery.h"

#include <cmath>
#include <cstddef>

#include "bugs/BugKinds.h"
#include "media/ImageBank.h"
#include "nursery/NurseryItems.h"
#include "nursery/NurseryLayout.h"
#include "plants/MagicPlants.h"
#include "plants/PlantManager.h"
#include "records/PlayerBlock.h"

namespace greenmoot {
namespace {

constexpr int kPotPicture = 157;  // "pot.png"
constexpr int kGoldenPot = 6;
constexpr int kStandScale = 60;

// When a piece shows.
enum class When {
  kAlways,
  kOwned,     // the item is owned
  kNotOwned,  // the item is not owned
  kAllBugs,   // the whole collection, with the new fence owned or not as `item` says
  kMagic,     // a magic plant's stand: the plant when found, else the empty golden pot
};

struct Piece {
  int image;  // image bank number; for stands the magic plant's row
  int x;
  int y;
  When when = When::kAlways;
  int item = -1;
  int scale = 100;
};

constexpr int kTable = 199;  // "singleTable1.png"

// A magic plant's stand: its row of the magic plants, at the stand's point.
constexpr Piece stand(std::size_t magicRow, std::size_t standIndex) {
  const PlacePoint& at = kStandPoints[standIndex];
  return Piece{static_cast<int>(magicRow), at.x, at.y, When::kMagic};
}

constexpr Piece kBack[] = {
    {216, 740, 143},                                  // "barrelBush1.png"
    {111, 122, 473, When::kOwned, kItemStoneTurtle},  // "turtle1.png"
    {128, 721, 267},                                  // "barrelBase1.png"
    {124, 324, 12, When::kOwned, kItemGate},          // "gate3BG.png"
    {127, 280, 168, When::kOwned, kItemFountain},     // "fountainBGOverlay.png"
    {215, 326, 256, When::kNotOwned, kItemFountain},  // "GrassKnoll.png"
    stand(kFabledRoseOfVellora, 0),
    stand(kMagicTreeOfFragrance, 1),
    {193, 182, 5, When::kOwned, kItemSign},               // "sign2.png"
    {192, 182, 5, When::kNotOwned, kItemSign},            // "sign1.png"
    {125, 0, 58, When::kOwned, kItemFence},               // "fence3BG.png"
    {126, 0, 58, When::kNotOwned, kItemFence},            // "fence1BG.png"
    {191, 112, 120, When::kOwned, kItemCashRegister},     // "cashReg2.png"
    {190, 120, 138, When::kNotOwned, kItemCashRegister},  // "cashReg1.png"
    {kTable, 244, 98},
    {kTable, 68, 313},
    {kTable, 694, 345},
    {kTable, 640, 301},
    {204, 177, 55, When::kAllBugs, kItemFence, 60},  // "bug-case.png"
    {204, 177, 40, When::kAllBugs, -kItemFence, 60},
    {110, 33, 322, When::kOwned, kItemBirdHouse},   // "birdhouse1.png"
    {109, 655, 115, When::kOwned, kItemBench, 85},  // "bench1.png"
};

constexpr Piece kFront[] = {
    {187, 280, 168, When::kOwned, kItemFountain},      // "fountain1.png"
    {123, 0, 58, When::kOwned, kItemFence},            // "fence3.png"
    {185, 0, 58, When::kNotOwned, kItemFence},         // "fence1.png"
    {122, 324, 12, When::kOwned, kItemGate},           // "gate3.png"
    {188, 334, 61, When::kNotOwned, kItemGate},        // "gate1.png"
    {112, 0, 0, When::kOwned, kItemRefurbishment},     // "greenhouse2.png"
    {194, 0, 0, When::kNotOwned, kItemRefurbishment},  // "greenhouse1.png"
    {114, 742, 20},                                    // "bushRt2.png"
    {kTable, 77, 210},
    {kTable, 106, 425},
    {kTable, 219, 478},
    {kTable, 355, 436},
    {kTable, 486, 488},
    {kTable, 546, 487},
    {kTable, 604, 427},
    {kTable, 634, 236},
    {kTable, 679, 204},
    {kTable, 587, 100},
    {kTable, 457, 95},
    {113, 717, 87},   // "waterBarrel1.png"
    {209, 744, 355},  // "EBushTable1.png"
    stand(kRoseOfJoy, 2),
    stand(kFruitOfLife, 3),
    stand(kGoldenBerriesOfWealth, 4),
    stand(kFlowerOfKnowledge, 5),
    {119, 735, 369, When::kOwned, kItemSundial},          // "sundial1.png"
    {206, 734, 345},                                      // "PointyBushE1.png"
    {207, 717, 446},                                      // "bushDetailE2.png"
    {120, 430, 448, When::kOwned, kItemOwlStatuette},     // "owl1.png"
    {118, 302, 450, When::kOwned, kItemCherubStatuette},  // "cherub1.png"
    {117, 10, 165, When::kOwned, kItemWeatherVane},       // "weathervane1.png"
    {208, 0, 256},                                        // "wVaneBushW1.png"
    {129, 665, 48},                                       // "spikeyNEBush1.png"
    {116, 678, 58, When::kOwned, kItemCharmingLantern},   // "bugZapper1.png"
    {121, 650, 440, When::kOwned, kItemWheelbarrow},      // "wheelbarrow.png"
    {130, 0, 484},                                        // "nurseryUI.png"
};

bool shows(const Piece& piece, const PlayerBlock& player) {
  switch (piece.when) {
    case When::kAlways:
    case When::kMagic: return true;
    case When::kOwned: return ownsItem(player, piece.item);
    case When::kNotOwned: return !ownsItem(player, piece.item);
    case When::kAllBugs:
      return collectedBugCount(player) >= kBugKindCount &&
             ownsItem(player, std::abs(piece.item)) == (piece.item > 0);
  }
  return false;
}

// A found magic plant stands in its golden pot; an empty stand shows the pot alone, placed
// as a plant's pot would be at 60 %.
void drawStand(const Piece& piece, const PlayerBlock& player, ImageBank& images,
               PlantManager& plants) {
  const MagicPlant& magic = kMagicPlants[static_cast<std::size_t>(piece.image)];
  if (player.magicPlantRestored[static_cast<std::size_t>(piece.image)] != 0) {
    plants.drawCatalogueSpecies(magic.foliageKind, magic.flowerKind, piece.x, piece.y);
    return;
  }
  const int w = images.frameWidth(kPotPicture);
  const int h = images.frameHeight(kPotPicture);
  const auto halfUp = [](double value) { return static_cast<int>(std::floor(value + 0.5)); };
  const int x = piece.x - (w / 2 + halfUp(0.6 * (28 - w / 2)));
  const int y = piece.y - (h / 2 + halfUp(0.6 * (15 - h / 2)));
  images.drawFrameAt(kPotPicture, kGoldenPot, x, y, 1.0f, kStandScale);
}

}  // namespace

void drawNurseryScenery(bool front, const PlayerBlock& player, ImageBank& images,
                        PlantManager& plants) {
  const auto draw = [&](const auto& pieces) {
    for (const Piece& piece : pieces) {
      if (!shows(piece, player)) {
        continue;
      }
      if (piece.when == When::kMagic) {
        drawStand(piece, player, images, plants);
      } else {
        images.drawAt(piece.image, piece.x, piece.y, 1.0f, piece.scale);
      }
    }
  };
  if (front) {
    draw(kFront);
  } else {
    draw(kBack);
  }
}

}  // namespace greenmoot
