#pragma once

#include <array>
#include <memory>
#include <utility>

#include "plants/Plant.h"
#include "records/PlantRecord.h"
#include "records/SeedRecord.h"

namespace greenmoot {

class GameState;

// Owns the plant objects of the fifteen pots (made lazily from their records) and the
// sample plants of every foliage kind that other screens draw.
class PlantManager final {
 public:
  static constexpr int kShelves = 3;
  static constexpr int kPotsPerShelf = 5;
  static constexpr int kCataloguePlants = 24;

  // Created on first use, over the game state's pots.
  static PlantManager& instance();
  static bool exists();
  static void release();

  PlantManager(const PlantManager&) = delete;
  PlantManager& operator=(const PlantManager&) = delete;

  // The pot's plant, made from its record when needed; null for a pot without a plant.
  Plant* plantAt(int shelf, int pot);
  Plant* createPlant(int shelf, int pot);
  void destroyAll();
  void clearAll();   // a new game: every pot emptied
  void afterLoad();  // the records were replaced: make every plant again
  void emptyPot(int shelf, int pot);
  void plantSeed(const SeedRecord& seed, int shelf, int pot);
  void swapPots(int shelfA, int potA, int shelfB, int potB);
  void mutate(int shelf, int pot);
  void quickGrow(int shelf, int pot);
  void updateAll(std::uint32_t now);
  bool isReadyForSale(int shelf, int pot);
  // Where a bug may land: one of the plant's blossoms, or (-1, -1).
  std::pair<int, int> randomBlossomPoint(int index);
  // The sample plant of a foliage kind; null for kind 0 or less.
  Plant* cataloguePlant(int foliageKind);

  // Drawing. Pot anchors in the greenhouse: x = 323 + 93 pot, y = 117 + 144 shelf.
  static int potAnchorX(int pot) { return 323 + 93 * pot; }
  static int potAnchorY(int shelf) { return 117 + 144 * shelf; }
  void updateAndDrawPots(bool shearsHeld, int skipShelf, int skipPot);
  void drawPot(int shelf, int pot, int x, int y, bool detectHover);
  void drawPlantInPot(int shelf, int pot, int x, int y);
  void drawCatalogueSpecies(int foliageKind, int flowerKind, int x, int y);
  void drawCatalogueWithFlower(int foliageKind, int flowerKind, int x, int y);
  // A pot's record drawn in its pot at scale c, without hover (nursery, catalogue plants).
  static void drawInPot(Plant* plant, const PlantRecord& record, int x, int y, float c);

  // The shears clicked: the snip sound, and a cut with its effect on health when the click
  // was over pot `index` (-1: over none) whose plant shows a highlight. True when cut.
  bool snipWithShears(int index);

 private:
  PlantManager();
  PlantRecord& record(int shelf, int pot);
  std::unique_ptr<Plant>& slot(int shelf, int pot);

  GameState& state_;
  std::array<std::unique_ptr<Plant>, 15> pots_;
  std::array<PlantRecord, kCataloguePlants> catalogueRecords_{};
  std::array<std::unique_ptr<Plant>, kCataloguePlants> cataloguePlants_;
};

}  // namespace greenmoot
