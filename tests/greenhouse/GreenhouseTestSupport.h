#pragma once

#include <cstddef>

#include "greenhouse/GreenhouseLayout.h"
#include "greenhouse/GreenhouseScreen.h"
#include "support/PlayScreenTest.h"

namespace greenmoot::test {

// A plant to put in a pot: its kinds, age in plant hours and state.
struct PlantSpec {
  int foliage = 1;
  int flower = 1;
  float age = 30.0f;
  int health = 100;
  int water = 500;
  bool infested = false;
};

// Every greenhouse play test: the greenhouse shown as the current screen with its first
// frame run (the plants are caught up, the first two-second tick has come).
class GreenhouseTest : public PlayScreenTest {
 protected:
  void SetUp() override {
    PlayScreenTest::SetUp();
    screen_ = show<GreenhouseScreen>(SCREEN_GREENHOUSE);
  }

  static PlantRecord& pot(int index) { return player().pots[static_cast<std::size_t>(index)]; }
  static int selected() { return state().selectedPot; }

  // Frames until no thrown-back thing or settling pot is in the air.
  void settle() {
    stepUntil([this] { return !screen_->isFlying(); }, 30, "the return flights");
  }

  // Where things are, in display pixels.
  static PixelPoint potCentre(int index) {
    const Rect area =
        greenhouse::potArea(index / greenhouse::kPotsPerShelf, index % greenhouse::kPotsPerShelf);
    return PixelPoint{(area.left + area.right) / 2, (area.top + area.bottom) / 2};
  }
  static PixelPoint traySlot(int slot) {
    return PixelPoint{greenhouse::traySlotX(slot) + 21, greenhouse::traySlotY(slot) + 17};
  }
  static PixelPoint toolSlot(int tool) {
    return PixelPoint{greenhouse::greenhouseToolX(tool) + 22, 158};
  }
  static PixelPoint chemicalSlot(int slot) { return PixelPoint{33 + 45 * slot, 220}; }
  static constexpr PixelPoint kSeedArea{70, 310};
  static constexpr PixelPoint kPollenArea{158, 305};
  static constexpr PixelPoint kTrash{200, 560};
  static constexpr PixelPoint kOpenFloor{600, 515};  // under the shelves, above the buttons
  static constexpr PixelPoint kLeftPanel{195, 250};  // beside the chemical tray
  // Pots and seeds.
  static PlantRecord& soilIn(int index, int water) {
    PlantRecord& record = pot(index);
    record.hasSoil = 1;
    record.water = water;
    return record;
  }
  // A plant grown to `spec.age`, simulated up to now.
  static PlantRecord& plantIn(int index, const PlantSpec& spec = {}) {
    soilIn(index, spec.water);
    PlantManager::instance().plantSeed(seedOf(spec.foliage, spec.flower),
                                       index / greenhouse::kPotsPerShelf,
                                       index % greenhouse::kPotsPerShelf);
    PlantRecord& record = pot(index);
    record.age = record.steppedAge = record.targetAge = spec.age;
    record.health = spec.health;
    record.infested = spec.infested ? 1 : 0;
    record.lastUpdate = static_cast<std::uint32_t>(state().clockSeconds());
    return record;
  }
  // The plant was pollinated by one of kind (5, 3): `ripe` seeds are ready, `taken` gone.
  static void pollinated(int index, int ripe, int taken) {
    PlantRecord& record = pot(index);
    record.crossSeed = seedOf(5, 3);
    record.crossSeed.parentAFoliage = record.foliageKind;
    record.crossSeed.parentAFlower = record.flowerKind;
    record.ripeSeeds = ripe;
    record.seedsTaken = taken;
    // As the plant's own update counts them: min(age - 2 - pollinatedAtHour, 5) - taken.
    record.pollinatedAtHour = static_cast<int>(record.age) - 2 - (ripe + taken);
  }
  static void ownWater(int tier) {
    for (int t = 1; t <= 2; ++t) {
      player().catalogue[static_cast<std::size_t>(5 * t + 1)].owned = t <= tier ? 1 : 0;
    }
  }

  GreenhouseScreen* screen_ = nullptr;
};

}  // namespace greenmoot::test
