/*
 * Runs the whole program from its arguments. A save dump or a gallery drawing ends the run early;
 * otherwise a single-instance lock is taken and the frame loop plays, optionally driven by an
 * input script. The script is read before any service starts, and the data folder override is set
 * before the services are made. The random seed and the process objects are set up before
 * galleries or the game draw anything. The ScriptPlayer watches the game through probeGame and
 * locateInGame.
 */
#include "app/Entry.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "app/AssetCheck.h"
#include "app/CommandLine.h"
#include "app/GameController.h"
#include "app/GameWindow.h"
#include "app/HeadlessScript.h"
#include "app/PlantGallery.h"
#include "app/ProcessObjects.h"
#include "app/ScriptPlayer.h"
#include "app/StateDump.h"
#include "app/VisitorGallery.h"
#include "bugs/Bug.h"
#include "dialogs/StatusLine.h"
#include "media/Graphics.h"
#include "nursery/Crowd.h"
#include "platform/ImageFile.h"
#include "platform/InstanceGuard.h"
#include "platform/Paths.h"
#include "platform/PlatformServices.h"
#include "platform/Signals.h"
#include "platform/SystemClock.h"
#include "state/GameState.h"
#include "state/StateJson.h"
#include "ui/ModalScreen.h"

namespace greenmoot {
namespace {

constexpr int kExitFatal = 1;
constexpr int kNetReachX = 30;  // the net holds a bug 10 to 50 pixels right of its left edge
constexpr int kExitUsage = 2;
constexpr int kExitScriptFailed = 3;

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
  // Saves the back buffer as it stands, the last frame drawn; returns false without Graphics or
  // when writing fails.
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

// The script's commands, or none when there is no script; a bad script is reported here.
std::optional<std::vector<ScriptCommand>> readScript(const Options& options) {
  if (!options.script) {
    // Without a script the result is an empty command list, not nullopt, so only a load error
    // stops the run.
    return std::vector<ScriptCommand>{};
  }
  auto loaded = loadScript(*options.script);
  if (const auto* error = std::get_if<ScriptError>(&loaded)) {
    std::fprintf(stderr, "greenmoot: %s:%d: %s\n", options.script->c_str(), error->line,
                 error->message.c_str());
    return std::nullopt;
  }
  return std::move(std::get<std::vector<ScriptCommand>>(loaded));
}

int drawGallery(const Options& options) {
  const std::filesystem::path& file =
      options.plantGallery ? *options.plantGallery : *options.visitorGallery;
  const bool drawn = options.plantGallery ? drawPlantGallery(file, options.seed.value_or(1))
                                          : drawVisitorGallery(file);
  if (!drawn) {
    std::fprintf(stderr, "greenmoot: could not write %s\n", file.c_str());
  }
  return drawn ? 0 : kExitFatal;
}

// What `until` can watch in the running game.
std::optional<std::int64_t> probeGame(std::string_view name) {
  const GameState& state = GameState::instance();
  if (name == "screen") {
    return state.currentScreen();
  }
  if (name == "held") {
    return state.player.heldObject;
  }
  if (name == "selected") {
    return state.selectedPot;
  }
  if (name == "dialogs") {
    return ModalScreen::openCount();
  }
  if (name == "message") {
    const ModalScreen* dialog = ModalScreen::innermost();
    // message reads 0 when no dialog is open.
    return dialog != nullptr ? dialog->describe().textId : 0;
  }
  if (name == "status") {
    return StatusLine::instance().currentId();
  }
  if (name == "sold") {
    return state.player.plantsSold;
  }
  if (name == "visitors") {
    // Visitors are counted only while the nursery screen is current and a crowd exists; anywhere
    // else the count is 0.
    const bool shown = state.currentScreen() == SCREEN_NURSERY && Crowd::exists();
    return shown ? Crowd::instance().count() : 0;
  }
  // Both bug names share one presence test. bugkind reads -1 without a bug, and any other unknown
  // name falls through to nullopt.
  const bool bug = Bug::exists() && Bug::instance().present();
  if (name == "bug") {
    return bug ? 1 : 0;
  }
  if (name == "bugkind") {
    return bug ? Bug::instance().kind() : -1;
  }
  return std::nullopt;
}

// Where a script's named point is: the bug is pointed at where a swing of the net holds it.
std::optional<std::pair<int, int>> locateInGame(std::string_view name) {
  if (name == "bug" && Bug::exists() && Bug::instance().present()) {
    const Bug& bug = Bug::instance();
    // Example: a bug at x 200 is pointed at x 230, the middle of the net's 10 to 50 pixel reach.
    return std::make_pair(bug.x() + kNetReachX, bug.y());
  }
  return std::nullopt;
}

// The frame loop, from the controller's start to its shutdown, with the script playing.
int playGame(const Options& options, PlatformServices& services,
             std::vector<ScriptCommand> commands, InstanceGuard& guard) {
  GameController controller(services);
  GameWindow& window = controller.window();
  const auto dumpState = [&](const std::filesystem::path& path) {
    return writeJsonFile(
        path, dumpLiveState(GameState::instance(), *services.clock, window.frameNumber()));
  };
  ScriptPlayer player(std::move(commands),
                      ScriptPlayer::Hooks{dumpState, writeFrame, probeGame, locateInGame});
  window.setInstanceGuard(&guard);
  window.setFrameLimit(options.frames);
  if (options.script) {
    window.setFrameScript(&player);
  }
  // The status is taken before init, so a failed window or display yields 1 even if init and the
  // run still go ahead.
  int status = window.startupFailed() ? kExitFatal : 0;
  if (controller.init()) {
    controller.run();
    if (options.screenshot && !writeFrame(*options.screenshot)) {
      std::fprintf(stderr, "greenmoot: could not write screenshot %s\n",
                   options.screenshot->c_str());
    }
    controller.shutdown();
  }
  // A script failure replaces only a zero status, so a fatal start-up error keeps 1 rather than 3.
  if (status == 0 && !player.succeeded()) {
    status = kExitScriptFailed;
  }
  return status;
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
  std::optional<std::vector<ScriptCommand>> commands = readScript(options);
  if (!commands) {
    return kExitUsage;
  }

  if (options.dataDir) {
    Paths::setDataFolderOverride(*options.dataDir);
  }
  PlatformServices services = makeServices(options);
  // Without --seed, the seed comes from the services clock, which makeServices has already set
  // from --clock when that was given.
  std::srand(options.seed ? *options.seed : static_cast<unsigned>(services.clock->epochSeconds()));
  ProcessObjects objects(services.clock);
  if (options.plantGallery || options.visitorGallery) {
    return drawGallery(options);
  }

  InstanceGuard guard(Paths::instanceLockFile());
  if (guard.acquire() == InstanceGuard::Outcome::AlreadyRunning) {
    // Another copy plays on these saves: bring it forward and leave.
    guard.signalRunningCopy();
    return 0;
  }
  // The signal handlers and the asset report are set up only by the copy that keeps running.
  installQuitSignals();
  reportMissingAssets();
  return playGame(options, services, std::move(*commands), guard);
}

}  // namespace greenmoot
