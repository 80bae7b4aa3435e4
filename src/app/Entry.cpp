#include "app/Entry.h"

#include <cstdio>
#include <cstdlib>
#include <optional>

#include "app/CommandLine.h"
#include "app/GameController.h"
#include "app/GameWindow.h"
#include "app/HeadlessScript.h"
#include "app/PlantGallery.h"
#include "app/ScriptPlayer.h"
#include "app/StateDump.h"
#include "bugs/EffectPool.h"
#include "dialogs/StatusLine.h"
#include "media/Graphics.h"
#include "media/Logger.h"
#include "media/SoundManager.h"
#include "plants/PlantManager.h"
#include "plants/Species.h"
#include "plants/SpeciesTables.h"
#include "platform/ImageFile.h"
#include "platform/InstanceGuard.h"
#include "platform/Paths.h"
#include "platform/PlatformServices.h"
#include "platform/Signals.h"
#include "platform/SystemClock.h"
#include "state/GameState.h"
#include "state/StateJson.h"
#include "ui/InputRouter.h"
#include "ui/UiClock.h"

namespace greenmoot {
namespace {

constexpr int kExitFatal = 1;
constexpr int kExitUsage = 2;

PlatformServices makeServices(const Options& options) {
  if (options.headless) {
    const std::int64_t start =
        options.clockEpoch ? *options.clockEpoch * 1000 : SystemClock().epochMillis();
    return PlatformServices::headless(start);
  }
  PlatformServices services = makeWindowedServices();
  if (options.clockEpoch) {
    services.clock->jump(*options.clockEpoch - services.clock->epochSeconds());
  }
  return services;
}

bool writeFrame(const std::filesystem::path& path) {
  const Graphics* graphics = Graphics::instance();
  if (graphics == nullptr) {
    return false;
  }
  const Surface& frame = graphics->backBuffer();
  return writePngRgb(path, frame.pixels.data(), frame.width, frame.height);
}

// --dump-save: a save file as JSON on standard output, for players and bug reports.
int printSaveFile(const std::filesystem::path& path) {
  const SaveFileDump dump = dumpSaveFile(path);
  if (!dump.ok) {
    std::fprintf(stderr, "greenmoot: %s\n", dump.error.c_str());
    return kExitUsage;
  }
  std::printf("%s\n", dump.json.dump(2).c_str());
  return 0;
}

}  // namespace

int runGame(int argc, char** argv) {
  const auto parsed = parseCommandLine(argc, argv);
  if (const auto* early = std::get_if<EarlyExit>(&parsed)) {
    return early->status;
  }
  const Options& options = std::get<Options>(parsed);
  if (options.dumpSave) {
    return printSaveFile(*options.dumpSave);
  }

  // A bad script stops the run before anything starts.
  std::vector<ScriptCommand> commands;
  if (options.script) {
    auto loaded = loadScript(*options.script);
    if (const auto* error = std::get_if<ScriptError>(&loaded)) {
      std::fprintf(stderr, "greenmoot: %s:%d: %s\n", options.script->c_str(), error->line,
                   error->message.c_str());
      return kExitUsage;
    }
    commands = std::move(std::get<std::vector<ScriptCommand>>(loaded));
  }

  if (options.dataDir) {
    Paths::setDataFolderOverride(*options.dataDir);
  }
  PlatformServices services = makeServices(options);
  std::srand(options.seed ? *options.seed : static_cast<unsigned>(services.clock->epochSeconds()));

  GameState::useClock(services.clock);
  Logger::useClock(services.clock);
  UiClock::useClock(services.clock);
  GameState& state = GameState::instance();
  buildSpeciesNames(state.speciesNames);
  state.setPlantRebuild([] {
    if (PlantManager::exists()) {
      PlantManager::instance().afterLoad();
    }
  });
  state.setSpeciesReset([&state] {
    resetSpeciesValues(state.player);
    resetSpeciesPrices(state.player);
  });

  if (options.plantGallery) {
    const bool drawn = drawPlantGallery(*options.plantGallery, options.seed.value_or(1));
    GameState::release();
    if (!drawn) {
      std::fprintf(stderr, "greenmoot: could not write %s\n", options.plantGallery->c_str());
    }
    return drawn ? 0 : kExitFatal;
  }

  InstanceGuard guard(Paths::dataFolder());
  if (guard.acquire() == InstanceGuard::Outcome::AlreadyRunning) {
    // Another copy plays on these saves: bring it forward and leave.
    guard.signalRunningCopy();
    GameState::release();
    return 0;
  }
  installQuitSignals();

  int status = 0;
  {
    GameController controller(services);
    GameWindow& window = controller.window();
    ScriptPlayer player(std::move(commands),
                        ScriptPlayer::Writers{[&](const std::filesystem::path& path) {
                                                return writeJsonFile(
                                                    path, dumpLiveState(state, *services.clock,
                                                                        window.frameNumber()));
                                              },
                                              writeFrame});
    window.setInstanceGuard(&guard);
    window.setFrameLimit(options.frames);
    if (options.script) {
      window.setFrameScript(&player);
    }
    if (window.startupFailed()) {
      status = kExitFatal;
    }
    if (controller.init()) {
      controller.run();
      if (options.screenshot && !writeFrame(*options.screenshot)) {
        std::fprintf(stderr, "greenmoot: could not write screenshot %s\n",
                     options.screenshot->c_str());
      }
      controller.shutdown();
    }
  }
  EffectPool::release();
  StatusLine::release();
  PlantManager::release();
  SoundManager::release();
  GameState::release();
  if (InputRouter::exists()) {
    InputRouter::shutdown();
  }
  return status;
}

}  // namespace greenmoot
