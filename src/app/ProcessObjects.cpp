/*
 * Sets up and tears down the game's process-wide objects. The constructor gives the shared clock
 * to the game state, the log and the widget timers, and installs hooks between the game record,
 * the plant manager, the screen source and the sound. createSound builds the sound manager over a
 * callback that reads the loaded player's music options. Shutdown walks kReleaseOrder stage by
 * stage, and the destructor runs all three stages before clearing the hooks and clocks it set.
 */
#include "app/ProcessObjects.h"

#include <cstddef>
#include <utility>

#include "app/LoadingScreen.h"
#include "bugs/Bug.h"
#include "bugs/EffectPool.h"
#include "dialogs/StatusLine.h"
#include "media/Graphics.h"
#include "media/ImageBank.h"
#include "media/Logger.h"
#include "media/SoundManager.h"
#include "nursery/Crowd.h"
#include "plants/PlantManager.h"
#include "plants/Species.h"
#include "shop/ChemicalTray.h"
#include "shop/NewGameRules.h"
#include "state/GameState.h"
#include "ui/CurrentScreen.h"
#include "ui/Events.h"
#include "ui/InputRouter.h"
#include "ui/StringTable.h"
#include "ui/TextService.h"
#include "ui/UiClock.h"

namespace greenmoot {
namespace {

constexpr int kEmptySlotText = 6;  // "New Player"

// The router appears in two stages, so the existence check lets the second call find nothing to
// do.
void releaseRouter() {
  if (InputRouter::exists()) {
    InputRouter::shutdown();
  }
}

struct Release {
  ProcessObjects::Stage stage;
  void (*release)();
};

// The order matters: nothing is released while something released later still uses it.
// Screens are gone before the first stage; the game record outlives everything but the
// router, which the last dialogs and tracks may still leave.
constexpr Release kReleaseOrder[] = {
    {ProcessObjects::Stage::PlayObjects, &ProgressMeterDrawer::release},
    {ProcessObjects::Stage::PlayObjects, &TextService::shutdown},
    {ProcessObjects::Stage::PlayObjects, &ImageBank::shutdown},
    {ProcessObjects::Stage::PlayObjects, &EffectPool::release},
    {ProcessObjects::Stage::PlayObjects, &StatusLine::release},
    {ProcessObjects::Stage::PlayObjects, &PlantManager::release},
    {ProcessObjects::Stage::PlayObjects, &ChemicalTray::release},
    {ProcessObjects::Stage::PlayObjects, &Bug::release},
    {ProcessObjects::Stage::PlayObjects, &Crowd::release},
    {ProcessObjects::Stage::Display, &Graphics::release},
    {ProcessObjects::Stage::Display, &releaseRouter},
    {ProcessObjects::Stage::Display, &Logger::release},
    {ProcessObjects::Stage::Core, &SoundManager::release},
    {ProcessObjects::Stage::Core, &GameState::release},
    {ProcessObjects::Stage::Core, &releaseRouter},
};

}  // namespace

ProcessObjects::ProcessObjects(std::shared_ptr<Clock> clock) {
  GameState::useClock(clock);
  Logger::useClock(clock);
  UiClock::useClock(clock);
  // The empty slot's name is set before the record is first fetched below.
  GameState::setEmptySlotName(std::string(stringText(kEmptySlotText)));
  GameState& state = GameState::instance();
  buildSpeciesNames(state.speciesNames);
  // The rebuild hook does nothing when no plant manager exists.
  state.setPlantRebuild([] {
    if (PlantManager::exists()) {
      PlantManager::instance().afterLoad();
    }
  });
  state.setNewGameRules(newGameRules());
  CurrentScreen::setSource([] { return GameState::instance().currentScreen(); });
  // Every screen and dialog hears that the sound paused, past any barrier.
  SoundManager::setPauseBroadcast([](bool paused) {
    if (InputRouter::exists()) {
      InputRouter::instance().notify(MSG_PAUSE, paused ? 1 : 0);
    }
  });
}

ProcessObjects::~ProcessObjects() {
  for (Stage stage : {Stage::PlayObjects, Stage::Display, Stage::Core}) {
    release(stage);
  }
  // The hooks are cleared only after every stage has run, so they stay set while the releases
  // happen.
  SoundManager::setPauseBroadcast({});
  CurrentScreen::setSource({});
  GameState::useClock(nullptr);
  Logger::useClock(nullptr);
  UiClock::useClock(nullptr);
}

SoundManager& ProcessObjects::createSound(Audio& audio) {
  // Sound settings follow whichever player is loaded, read when a track starts.
  return SoundManager::create(audio, [] {
    const PlayerBlock& player = GameState::instance().player;
    MusicOptions options;
    options.volume = player.musicVolume;
    for (std::size_t i = 0; i < options.tracks.size(); ++i) {
      // Any nonzero track flag turns that track on.
      options.tracks[i] = player.musicTracks[i] != 0;
    }
    return options;
  });
}

void ProcessObjects::release(Stage stage) {
  // The stage's entries run in table order, and the other stages' entries are skipped.
  for (const Release& entry : kReleaseOrder) {
    if (entry.stage == stage) {
      entry.release();
    }
  }
}

}  // namespace greenmoot
