// The plants' two hot paths: catching up a long absence and drawing a full greenhouse
// with the shears' hover detection. Run from build/bin so the painted sheets are found.
#include <array>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>

#include "media/Graphics.h"
#include "media/ImageBank.h"
#include "media/OffscreenWindow.h"
#include "plants/PlantManager.h"
#include "platform/VirtualClock.h"
#include "state/GameState.h"

namespace greenmoot {
namespace {

constexpr std::uint32_t kYear = 365u * 24u * 3600u;

// Fifteen planted pots of different kinds, watered, with the basic tools.
void plantGreenhouse(float age) {
  GameState& state = GameState::instance();
  PlayerBlock& player = state.player;
  player.gameSpeed = 2;  // fast
  for (int kind = 0; kind < 5; ++kind) {
    player.catalogue[static_cast<std::size_t>(kind)].owned = 1;
  }
  PlantManager& manager = PlantManager::instance();
  for (int index = 0; index < 15; ++index) {
    PlantRecord& pot = player.pots[static_cast<std::size_t>(index)];
    pot = PlantRecord{};
    pot.hasSoil = 1;
    pot.water = 1000;
    SeedRecord seed = SeedRecord::empty();
    seed.foliageKind = 1 + index * 3 % 23;
    seed.flowerKind = 1 + index * 5 % 23;
    manager.plantSeed(seed, index / 5, index % 5);
    pot.age = age;
    pot.steppedAge = age;
    pot.lastUpdate = 1000;
    pot.health = 100;
  }
}

// Argument 1: the Fruit of Life found and the best soil and water, so every plant lives
// until old age takes it (the longest replay a year can need).
void BM_CatchUpOneYearFast(benchmark::State& run) {
  GameState::useClock(std::make_shared<VirtualClock>(1'700'000'000'000));
  std::srand(1);
  plantGreenhouse(0.0f);
  if (run.range(0) == 1) {
    PlayerBlock& player = GameState::instance().player;
    player.magicPlantRestored[0] = 1;
    player.catalogue[10].owned = 1;
    player.catalogue[11].owned = 1;
  }
  const auto saved =
      std::make_unique<std::array<PlantRecord, 15>>(GameState::instance().player.pots);
  for (auto _ : run) {
    GameState::instance().player.pots = *saved;
    PlantManager::instance().afterLoad();
    PlantManager::instance().updateAll(1000 + kYear);
  }
  PlantManager::release();
  GameState::release();
}
BENCHMARK(BM_CatchUpOneYearFast)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_DrawFifteenGrownPlantsWithHover(benchmark::State& run) {
  GameState::useClock(std::make_shared<VirtualClock>(1'700'000'000'000));
  Graphics::create(std::make_unique<OffscreenWindow>(), 800, 600, true);
  std::srand(2);
  plantGreenhouse(40.0f);
  PlantManager& manager = PlantManager::instance();
  for (int index = 0; index < 15; ++index) {
    manager.plantAt(index / 5, index % 5)->addBlossoms(6, 3);
  }
  Plant::setPointer(420, 250, false);
  for (auto _ : run) {
    manager.updateAndDrawPots(true, -1, -1);
  }
  PlantManager::release();
  ImageBank::shutdown();
  Graphics::release();
  GameState::release();
}
BENCHMARK(BM_DrawFifteenGrownPlantsWithHover)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace greenmoot

BENCHMARK_MAIN();
