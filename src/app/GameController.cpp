/*
 * Runs the game's screens, one slot per screen id, and works through one of them each tick: the
 * one whose id the game state holds. init sets up sound, fonts and the display mode, then builds
 * only the splash and loading screens. While the loading screen is current, update builds the rest
 * of the screens over several ticks, one loading step per tick. activate frees start-up screens
 * once the game has moved past them. shutdown unhooks the controller from the input router and the
 * availability check, saves if the slots were loaded, and then frees every screen and the font.
 */
#include "app/GameController.h"

#include "app/LoadingScreen.h"
#include "app/ProcessObjects.h"
#include "app/ScreenCatalogue.h"
#include "app/ScreenRoles.h"
#include "media/Font.h"
#include "media/Graphics.h"
#include "media/SoundManager.h"
#include "platform/PlatformServices.h"
#include "state/GameState.h"
#include "ui/CurrentScreen.h"
#include "ui/Events.h"
#include "ui/InputRouter.h"
#include "ui/Screen.h"
#include "ui/TextService.h"

namespace greenmoot {

// An empty factory falls back to makeScreen, so create always has a factory to call.
GameController::GameController(PlatformServices& services, ScreenFactory factory)
    : ControllerBase(services),
      factory_(factory ? std::move(factory) : ScreenFactory(makeScreen)) {}

GameController::~GameController() = default;

// Ids outside 1..kScreenCount, such as 0 or kScreenCount + 1, give null rather than indexing past
// the array, whose slot 0 stays empty.
Screen* GameController::screen(int id) const {
  return id >= 1 && id <= kScreenCount ? screens_[id].get() : nullptr;
}

// A screen is built at most once per slot: a call for an id already held keeps the existing
// screen, and a factory that returns null leaves the slot empty for a later call to try again.
void GameController::create(ScreenId id) {
  if (!screens_[id]) {
    screens_[id] = factory_(id);
  }
}

void GameController::releaseScreen(ScreenId id) { screens_[id].reset(); }

bool GameController::init() {
  state_ = &GameState::instance();
  graphics_ = Graphics::instance();
  ProcessObjects::createSound(*services().audio);
  TextService::instance().createFont();
  // Brings the display mode into line with the saved windowed setting before the font and screens
  // are made.
  if (!state_->isWindowed() && graphics_->isWindowed()) {
    graphics_->goFullScreen();
  } else if (state_->isWindowed() && !graphics_->isWindowed()) {
    graphics_->goWindowed();
  }
  smallFont_ = loadSmallFont();
  graphics_->setDefaultFont(smallFont_.get());
  create(SCREEN_SPLASH);
  create(SCREEN_LOADING);
  // The lambda captures this; shutdown clears it before the screens are freed.
  CurrentScreen::setAvailability([this](int id) { return screen(id) != nullptr; });
  InputRouter::instance().add(this, MASK_NOTIFY);
  return true;
}

// Both update and draw call this, so a new screen id is activated by whichever of them runs first.
void GameController::activate(int id, bool fromDraw) {
  if (id == SCREEN_ENDING && fromDraw) {
    create(SCREEN_ENDING);
  }
  // The two intro screens are built together when the first one is reached, not during loading.
  if (id == SCREEN_INTRO_1 && !screens_[SCREEN_INTRO_1]) {
    create(SCREEN_INTRO_1);
    create(SCREEN_INTRO_2);
  }
  Screen* current = screen(id);
  // A missing or already active screen ends it here, so the releases below run only on the tick a
  // screen is first activated.
  if (current == nullptr || current->isActive()) {
    return;
  }
  switch (id) {
    case SCREEN_GREENHOUSE:
      releaseScreen(SCREEN_LOADING);
      releaseScreen(SCREEN_INTRO_1);
      releaseScreen(SCREEN_INTRO_2);
      break;
    case SCREEN_MAIN_MENU: releaseScreen(SCREEN_LOADING); break;
    case SCREEN_INTRO_1:
      if (auto* page = dynamic_cast<FadingPage*>(current)) {
        page->clearFadeStarted();
      }
      break;
    case SCREEN_LOADING: releaseScreen(SCREEN_SPLASH); break;
    default: break;
  }
  current->setActive(true);
}

// Runs one loading step per update tick while the loading screen is current; steps 0, 3 and 6
// build nothing.
void GameController::runLoadingStep() {
  switch (loadStep_) {
    case 1: create(SCREEN_GREENHOUSE); break;
    case 2: {
      SoundManager& sound = SoundManager::instance();
      // The slots are scanned before the volumes are read from the player data and before the main
      // menu is built.
      state_->scanSlots();
      sound.setMusicVolume(state_->player.musicVolume);
      sound.setEffectsVolume(state_->player.soundVolume);
      create(SCREEN_MAIN_MENU);
      break;
    }
    case 4:
      create(SCREEN_HELP);
      create(SCREEN_ENDING);
      break;
    case 5:
      create(SCREEN_SEED_STORAGE);
      create(SCREEN_SHOP);
      create(SCREEN_NURSERY);
      create(SCREEN_BUG_COLLECTION);
      create(SCREEN_SNAPSHOT);
      break;
    default: break;
  }
  // The meter is set to 20 + 10 * step, from 20 at step 0 up to 80 at step 6; after that loadStep_
  // stays at 7, which skipMissingStartScreens and shutdown test.
  if (loadStep_ < 7) {
    if (auto* meter = dynamic_cast<ProgressMeter*>(screen(SCREEN_LOADING))) {
      meter->setProgress(20 + 10 * loadStep_);
    }
    ++loadStep_;
  }
}

// Without a splash or loading screen (one that could not be built), loading still runs
// and the game moves on where those screens would have taken it.
void GameController::skipMissingStartScreens() {
  const int id = state_->currentScreen();
  if (id == SCREEN_SPLASH && screen(SCREEN_SPLASH) == nullptr) {
    state_->setScreen(SCREEN_LOADING);
  } else if (id == SCREEN_LOADING && screen(SCREEN_LOADING) == nullptr && loadStep_ >= 7) {
    state_->setScreen(state_->player.gameStartTime != 0 ? SCREEN_GREENHOUSE : SCREEN_MAIN_MENU);
  }
}

// Any redirect for missing start screens comes first, so the id that is activated, loaded and
// updated is the corrected one.
void GameController::update() {
  skipMissingStartScreens();
  const int id = state_->currentScreen();
  activate(id, false);
  if (id == SCREEN_LOADING) {
    runLoadingStep();
  }
  if (Screen* current = screen(id)) {
    current->update();
  }
  state_->periodicSave();
}

void GameController::draw() {
  const int id = state_->currentScreen();
  activate(id, true);
  if (Screen* current = screen(id)) {
    current->draw();
  }
}

void GameController::shutdown() {
  InputRouter::instance().remove(this);
  CurrentScreen::setAvailability({});
  // Steps 0 to 3 have run, step 2 included, so state_ holds scanned slots; both the current slot
  // and slot 0 are saved.
  if (loadStep_ > 3) {
    // The player slots were loaded: keep the current game and the settings.
    state_->save(state_->settings.currentSlot);
    state_->save(0);
  }
  for (ScreenId id :
       {SCREEN_GREENHOUSE, SCREEN_MAIN_MENU, SCREEN_SPLASH, SCREEN_INTRO_1, SCREEN_INTRO_2,
        SCREEN_HELP, SCREEN_LOADING, SCREEN_SEED_STORAGE, SCREEN_NURSERY, SCREEN_SHOP,
        SCREEN_BUG_COLLECTION, SCREEN_SNAPSHOT, SCREEN_ENDING}) {
    releaseScreen(id);
  }
  // graphics_ is still null if init never ran.
  if (graphics_ != nullptr) {
    graphics_->setDefaultFont(nullptr);
  }
  smallFont_.reset();
  ProcessObjects::release(ProcessObjects::Stage::PlayObjects);
}

// Losing the focus silences the game; getting it back restores the sound.
bool GameController::onNotify(int code, int value) {
  // A value of 0 (focus lost) mutes and pauses the sound, and any other value undoes both; the
  // result is false for every code.
  if (code == MSG_ACTIVE) {
    SoundManager::mute(value == 0);
    SoundManager::pause(value == 0);
  }
  return false;
}

}  // namespace greenmoot
