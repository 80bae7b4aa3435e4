// The nursery at its busiest: one way search over the whole field, and one frame (update and
// draw) with the largest crowd the rules allow, every ornament, all six magic plants, the
// bug case and fifteen plants for sale. Run from build/bin so the painted pictures are found.
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "BenchScene.h"
#include "bugs/Bug.h"
#include "bugs/BugKinds.h"
#include "bugs/EffectPool.h"
#include "dialogs/StatusLine.h"
#include "media/Font.h"
#include "media/Graphics.h"
#include "media/ImageBank.h"
#include "media/Logger.h"
#include "media/OffscreenWindow.h"
#include "media/SoundManager.h"
#include "nursery/Crowd.h"
#include "nursery/NurseryItems.h"
#include "nursery/NurseryScreen.h"
#include "nursery/WalkGrid.h"
#include "plants/PlantManager.h"
#include "plants/Species.h"
#include "platform/Paths.h"
#include "platform/VirtualClock.h"
#include "shop/ChemicalTray.h"
#include "shop/NewGameRules.h"
#include "state/GameState.h"
#include "state/ScreenId.h"
#include "support/GrownPots.h"
#include "ui/InputRouter.h"
#include "ui/TextService.h"
#include "ui/UiClock.h"

namespace greenmoot {
namespace {

// From the gate to targets all over the yard, each search filling the whole field.
void BM_FindWay(benchmark::State& run) {
  WalkGrid grid;
  grid.buildNursery();
  WayBuffer way;
  constexpr int kTargets[][2] = {{400, 200}, {150, 480}, {700, 420}, {560, 300}, {230, 380}};
  int i = 0;
  for (auto _ : run) {
    const int* target = kTargets[i++ % 5];
    benchmark::DoNotOptimize(grid.findWay(way, target[0], target[1]));
    benchmark::DoNotOptimize(way.distance[0]);
  }
}
BENCHMARK(BM_FindWay)->Unit(benchmark::kMicrosecond);

// A game with everything the nursery can show.
void fillNursery() {
  GameState& state = GameState::instance();
  buildSpeciesNames(state.speciesNames);
  state.setNewGameRules(newGameRules());
  state.newGame();
  PlayerBlock& player = state.player;
  player.tutorialPending.fill(0);
  for (int entry = kItemStoneTurtle; entry <= kItemRefurbishment; ++entry) {
    player.catalogue[static_cast<std::size_t>(entry)].owned = 1;
  }
  player.magicPlantRestored.fill(1);
  player.bugCollected.fill(1);
  for (int index = 0; index < 15; ++index) {
    const int foliage = 1 + index * 3 % 23;
    const int flower = 1 + index * 5 % 23;
    test::plantGrown(player, index, {.foliage = foliage, .flower = flower}).forSale = 1;
    // Dear enough that the plants stay on their tables while the frames are timed.
    player.speciesPrice[static_cast<std::size_t>(foliage)][static_cast<std::size_t>(flower)] =
        1'000'000;
  }
}

void BM_NurseryFrame(benchmark::State& run) {
  bench::BenchScene scene;
  std::srand(3);
  fillNursery();
  auto screen = std::make_unique<NurseryScreen>();
  GameState::instance().setScreen(SCREEN_NURSERY);
  screen->setActive(true);
  // The crowd grows to what the rules allow: up to three more come while it is short of
  // its target, so the target plus two.
  Crowd& crowd = Crowd::instance();
  const int largest = screen->visitorTarget() + 2;
  while (crowd.count() < largest && crowd.spawn() >= 0) {
  }
  for (int i = 0; i < 900; ++i) {  // half a minute: everybody is in and about
    scene.clock->waitForFrame();
    screen->update();
  }
  for (auto _ : run) {
    scene.clock->waitForFrame();
    screen->update();
    screen->draw();
  }
  run.counters["visitors"] = crowd.presentCount();
  run.counters["target"] = screen->visitorTarget();
  screen.reset();
  Crowd::release();
}
BENCHMARK(BM_NurseryFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace greenmoot

BENCHMARK_MAIN();
