// The greenhouse at its busiest: one frame (update and draw) with fifteen grown, flowering
// plants, a bug, 300 live effects and the status panel; and a whole headless run of 9,000
// greenhouse frames over such a game. Run from build/bin so the painted pictures are found.
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "BenchScene.h"
#include "bugs/Bug.h"
#include "bugs/Effect.h"
#include "bugs/EffectPool.h"
#include "dialogs/StatusLine.h"
#include "greenhouse/GreenhouseScreen.h"
#include "media/Font.h"
#include "media/Graphics.h"
#include "media/ImageBank.h"
#include "media/Logger.h"
#include "media/OffscreenWindow.h"
#include "media/SoundManager.h"
#include "plants/PlantManager.h"
#include "plants/Species.h"
#include "platform/Paths.h"
#include "platform/VirtualClock.h"
#include "shop/ChemicalTray.h"
#include "shop/NewGameRules.h"
#include "state/GameState.h"
#include "state/NewGame.h"
#include "state/ScreenId.h"
#include "support/GrownPots.h"
#include "support/ScratchFolder.h"
#include "ui/InputRouter.h"
#include "ui/TextService.h"

namespace greenmoot {
namespace {

// A new game whose fifteen pots hold grown plants of different kinds, each in flower.
void fillGreenhouse() {
  GameState& state = GameState::instance();
  buildSpeciesNames(state.speciesNames);
  state.setNewGameRules(newGameRules());
  state.newGame();
  PlayerBlock& player = state.player;
  player.gameSpeed = 10;
  player.gameStartTime = 1;
  for (int index = 0; index < 15; ++index) {
    test::plantGrown(player, index, {.foliage = 1 + index * 3 % 23, .flower = 1 + index * 5 % 23});
  }
}

void BM_GreenhouseFrame(benchmark::State& run) {
  bench::BenchScene scene;
  std::srand(3);
  fillGreenhouse();
  auto screen = std::make_unique<GreenhouseScreen>();
  GameState::instance().setScreen(SCREEN_GREENHOUSE);
  screen->setActive(true);
  screen->update();  // the catch-up on entry
  screen->selectPot(1, 2);
  Bug::instance().forceSpawn(1);
  EffectPool& effects = EffectPool::instance();
  for (int i = 0; i < 300; ++i) {
    effects.start(kEffectYellowSparkle + i % 2, 250 + i % 500, 40 + i % 450, 2, true,
                  EffectMotion::kStill);
  }
  for (auto _ : run) {
    scene.clock->waitForFrame();
    screen->update();
    screen->draw();
  }
  run.counters["effects"] = effects.activeCount();
  run.counters["bug"] = Bug::instance().present() ? 1 : 0;
  screen.reset();
}
BENCHMARK(BM_GreenhouseFrame)->Unit(benchmark::kMicrosecond);

// The saves of player 1 with the full greenhouse, in `folder`.
void writeFullGreenhouseSaves(const std::filesystem::path& folder) {
  Paths::setDataFolderOverride(folder);
  Paths::setConfigFilesOverride(std::vector<std::filesystem::path>{});
  GameState::useClock(std::make_shared<VirtualClock>(bench::kStartMillis));
  std::srand(3);
  GameState& state = GameState::instance();
  state.createPlayer(1, "Bench");
  fillGreenhouse();
  state.player.gameStartTime = state.clockSeconds() + 1;
  state.save(1);
  state.save(0);
  PlantManager::release();
  GameState::release();
  GameState::useClock(nullptr);
  Logger::release();
  Paths::setDataFolderOverride(std::nullopt);
  Paths::setConfigFilesOverride(std::nullopt);
}

void BM_NineThousandGreenhouseFramesHeadless(benchmark::State& run) {
  const test::ScratchFolder folder;
  writeFullGreenhouseSaves(folder.path() / "data");
  folder.write("skip.txt",
               "1 click 400 300\n2 click 400 300\n3 click 400 300\n"
               "4 click 400 300\n5 until screen 1 within 100\n9005 quit\n");
  const std::string command = std::string("'") + GREENMOOT_BINARY +
                              "' --headless --seed 3 --clock 1767225600 --script '" +
                              (folder / "skip.txt").string() + "' --data-dir '" +
                              (folder / "data").string() + "' >/dev/null 2>&1";
  for (auto _ : run) {
    if (std::system(command.c_str()) != 0) {
      run.SkipWithError("the game did not end normally");
      break;
    }
  }
}
BENCHMARK(BM_NineThousandGreenhouseFramesHeadless)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace greenmoot

BENCHMARK_MAIN();
