/*
 * Checks the lifetime that ProcessObjects gives the process-wide singletons. Inside its scope, the
 * screen set in the game state is what the current screen reports, and a sound pause reaches a
 * listener set as the input router's barrier. Once it is destroyed, none of the singletons exists
 * and the current screen reads 0.
 */
#include <gtest/gtest.h>

#include "app/ProcessObjects.h"
#include "app/TestScreens.h"
#include "bugs/EffectPool.h"
#include "media/ImageBank.h"
#include "media/SoundManager.h"
#include "plants/PlantManager.h"
#include "platform/PlatformServices.h"
#include "state/GameState.h"
#include "support/IsolatedFiles.h"
#include "ui/CurrentScreen.h"
#include "ui/Events.h"
#include "ui/InputRouter.h"
#include "ui/TextService.h"

namespace greenmoot {
namespace {

// While the owner lives, a pause reaches every listener (even behind a dialog's barrier)
// and dialogs see the game's screen; once it is gone, nothing process-wide is left.
TEST(ProcessObjects, WiresPauseNewsAndTheScreenAndLeavesNothingBehind) {
  test::IsolatedFiles files;
  PlatformServices services = PlatformServices::headless(1'700'000'000'000);
  {
    ProcessObjects objects(services.clock);
    GameState::instance().setScreen(SCREEN_NURSERY);
    EXPECT_EQ(CurrentScreen::id(), SCREEN_NURSERY);

    ProcessObjects::createSound(*services.audio);
    test::EventRecorder dialog;
    InputRouter::instance().add(&dialog, MASK_NOTIFY);
    InputRouter::instance().setBarrier(&dialog);
    SoundManager::pause(true);
    SoundManager::pause(false);
    EXPECT_EQ(dialog.events, (std::vector<std::string>{"notify 32770 1", "notify 32770 0"}));
    InputRouter::instance().remove(&dialog);

    // Each singleton is created here, so its absence afterwards shows that destroying the owner
    // released it.
    PlantManager::instance();
    EffectPool::instance();
    ImageBank::instance();
    TextService::instance();
  }
  EXPECT_FALSE(GameState::exists());
  EXPECT_FALSE(SoundManager::exists());
  EXPECT_FALSE(PlantManager::exists());
  EXPECT_FALSE(EffectPool::exists());
  EXPECT_FALSE(ImageBank::exists());
  EXPECT_FALSE(TextService::exists());
  EXPECT_FALSE(InputRouter::exists());
  EXPECT_EQ(CurrentScreen::id(), 0);
}

}  // namespace
}  // namespace greenmoot
