#include <cstdint>
#include <cstring>
#include <random>

#include "greenhouse/GreenhouseTestSupport.h"

namespace greenmoot::test {
namespace {

// A save damaged on disk: every pot, seed, tray slot, catalogue entry and price holds noise.
// The greenhouse must neither crash nor write outside the record while a player pokes at
// everything for a while.
class GreenhouseDamagedSaveTest : public GreenhouseTest,
                                  public ::testing::WithParamInterface<unsigned> {
 protected:
  template <typename Record>
  static void scramble(Record& record, std::mt19937& noise) {
    auto* bytes = reinterpret_cast<unsigned char*>(&record);
    for (std::size_t i = 0; i < sizeof(Record); ++i) {
      bytes[i] = static_cast<unsigned char>(noise());
    }
  }
};

TEST_P(GreenhouseDamagedSaveTest, NoiseInTheSaveNeverBreaksTheScreen) {
  std::mt19937 noise(GetParam());
  PlayerBlock& game = player();
  scramble(game.pots, noise);
  scramble(game.seeds, noise);
  scramble(game.chemicalTray, noise);
  scramble(game.catalogue, noise);
  scramble(game.speciesPrice, noise);
  game.heldObject = static_cast<std::int32_t>(noise());
  game.pendingTutorial = static_cast<std::int32_t>(noise());
  game.money = static_cast<std::int32_t>(noise());
  state().selectedPot = static_cast<std::int32_t>(noise());
  PlantManager::instance().afterLoad();
  screen_->setActive(false);
  enter();

  std::uniform_int_distribution<int> x(0, 799);
  std::uniform_int_distribution<int> y(0, 599);
  for (int step = 0; step < 300; ++step) {
    const PixelPoint at{x(noise), y(noise)};
    switch (noise() % 4) {
      case 0: move(at); break;
      case 1: press(at); break;
      case 2: release(at); break;
      default: frame(); break;
    }
    // Any chance to hold something from the noise is taken too.
    if (step % 50 == 0) {
      game.heldObject = static_cast<std::int32_t>(noise() % 1100);
    }
  }
  frame(30);
  EXPECT_TRUE(state().selectedPot == 99 || (state().selectedPot >= 0 && state().selectedPot < 15));
}

INSTANTIATE_TEST_SUITE_P(Seeds, GreenhouseDamagedSaveTest, ::testing::Values(1u, 2u, 3u, 4u));

}  // namespace
}  // namespace greenmoot::test
