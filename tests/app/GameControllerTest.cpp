/*
 * Tests GameController's screen lifecycle. A factory builds journal-keeping test screens, always
 * for the loading screen and otherwise only for ids in available_. Tests switch screens through
 * GameState, run update and draw ticks, and compare the journal's create, release and "on" lines.
 * Together they check the loading steps, that missing screens are tolerated, the lifetime of the
 * intro pages, muting on focus loss, creation of the ending on demand, the order in which shutdown
 * releases screens, and run's frame limit.
 */
#include "app/GameController.h"

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "app/GameWindow.h"
#include "app/TestScreens.h"
#include "media/SoundManager.h"
#include "platform/PlatformServices.h"
#include "state/GameState.h"
#include "support/IsolatedFiles.h"
#include "ui/Events.h"
#include "ui/InputRouter.h"

namespace greenmoot {
namespace {

using test::JournalLoadingScreen;
using test::JournalScreen;

// A controller over headless services whose screens exist for the ids in `available`.
class GameControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Headless services start at a fixed epoch time in milliseconds, so that
    // RunUpdatesAndDrawsOncePerFrameUntilTheLimit can predict the clock.
    services_ = PlatformServices::headless(1'700'000'000'000);
    // Any id that is neither the loading screen nor in available_ gets a null screen, which the
    // controller must cope with.
    controller_ = std::make_unique<GameController>(services_, [this](ScreenId id) {
      std::unique_ptr<Screen> screen;
      if (id == SCREEN_LOADING) {
        screen = std::make_unique<JournalLoadingScreen>(id, journal_);
      } else if (available_.count(id) != 0) {
        screen = std::make_unique<JournalScreen>(id, journal_);
      }
      return screen;
    });
    ASSERT_TRUE(controller_->init());
  }

  // The controller is destroyed first, then the SoundManager and GameState singletons are
  // released, so every test starts with fresh singletons.
  void TearDown() override {
    controller_.reset();
    SoundManager::release();
    GameState::release();
  }

  // One tick is an update followed by a draw. TheEndingIsCreatedOnDemandByDraw shows that draw
  // alone can create a screen.
  void tick(int times = 1) {
    for (int i = 0; i < times; ++i) {
      controller_->update();
      controller_->draw();
    }
  }
  void go(int id) { GameState::instance().setScreen(id); }
  std::vector<std::string> journalSince(std::size_t start) const {
    return {journal_.begin() + static_cast<std::ptrdiff_t>(start), journal_.end()};
  }
  JournalScreen* screen(int id) const {
    return dynamic_cast<JournalScreen*>(controller_->screen(id));
  }

  test::IsolatedFiles files_;
  // The loading screen's id is absent from this set because the factory builds that screen
  // regardless.
  std::set<int> available_{1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13};
  std::vector<std::string> journal_;
  PlatformServices services_;
  std::unique_ptr<GameController> controller_;
};

TEST_F(GameControllerTest, LoadingCreatesTheScreensStepByStep) {
  // init already created two screens before any tick.
  EXPECT_EQ(journal_, (std::vector<std::string>{"create 3", "create 8"}));
  go(SCREEN_LOADING);
  auto* loading = dynamic_cast<JournalLoadingScreen*>(controller_->screen(SCREEN_LOADING));
  ASSERT_NE(loading, nullptr);
  const std::size_t start = journal_.size();
  // Over nine ticks, the first screen is released, the loading screen is turned on, and nine
  // screens are created. Progress climbs in steps of 10 from 20 to 80 as the load step reaches 7.
  tick(9);
  EXPECT_EQ(journalSince(start),
            (std::vector<std::string>{"release 3", "on 8", "create 1", "create 2", "create 9",
                                      "create 4", "create 10", "create 12", "create 11",
                                      "create 5", "create 13"}));
  EXPECT_EQ(loading->progress, (std::vector<int>{20, 30, 40, 50, 60, 70, 80}));
  EXPECT_EQ(controller_->loadStep(), 7);
  EXPECT_EQ(loading->updates, 9);

  // Leaving to the main menu releases the loading screen.
  go(SCREEN_MAIN_MENU);
  const std::size_t before = journal_.size();
  tick();
  EXPECT_EQ(journalSince(before), (std::vector<std::string>{"release 8", "on 2"}));
  EXPECT_EQ(controller_->screen(SCREEN_LOADING), nullptr);
}

// With nothing available, switching to the greenhouse, to the unknown id 99 and to the first intro
// page must create nothing and must not fail.
TEST_F(GameControllerTest, MissingScreensAreNeverShown) {
  available_.clear();
  go(SCREEN_GREENHOUSE);
  tick(3);
  go(99);
  tick(3);
  go(SCREEN_INTRO_1);
  tick();
  EXPECT_EQ(controller_->screen(SCREEN_INTRO_1), nullptr);
  EXPECT_EQ(controller_->screen(99), nullptr);
}

TEST_F(GameControllerTest, IntroPagesLiveUntilTheGreenhouseAndComeBackAfresh) {
  go(SCREEN_LOADING);
  tick(8);
  go(SCREEN_INTRO_1);
  tick();
  ASSERT_NE(screen(SCREEN_INTRO_1), nullptr);
  ASSERT_NE(screen(SCREEN_INTRO_2), nullptr);
  EXPECT_TRUE(screen(SCREEN_INTRO_1)->isActive());
  screen(SCREEN_INTRO_1)->setActive(false);
  go(SCREEN_INTRO_2);
  tick();
  screen(SCREEN_INTRO_2)->setActive(false);
  go(SCREEN_GREENHOUSE);
  const std::size_t start = journal_.size();
  tick();
  // Entering the greenhouse releases the loading screen and both intro pages before the greenhouse
  // is turned on.
  EXPECT_EQ(journalSince(start),
            (std::vector<std::string>{"release 8", "release 6", "release 7", "on 1"}));

  screen(SCREEN_GREENHOUSE)->setActive(false);
  go(SCREEN_INTRO_1);
  tick();
  ASSERT_NE(screen(SCREEN_INTRO_1), nullptr);
  // Returning to the intro builds page 6 again, so its create line appears twice in the journal.
  EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "create 6"), 2);
}

TEST_F(GameControllerTest, WithoutStartScreensLoadingStillRunsAndMovesOn) {
  // A controller whose splash and loading screens could not be built.
  controller_.reset();
  GameState::release();
  // This factory returns null for every id, including the splash and loading screens.
  controller_ = std::make_unique<GameController>(services_, [](ScreenId) { return nullptr; });
  ASSERT_TRUE(controller_->init());
  ASSERT_EQ(GameState::instance().currentScreen(), SCREEN_SPLASH);
  tick();
  EXPECT_EQ(GameState::instance().currentScreen(), SCREEN_LOADING);
  // Loading still reaches step 7 and moves on. No game was started, so it goes to the main menu.
  tick(7);
  EXPECT_EQ(controller_->loadStep(), 7);
  EXPECT_EQ(GameState::instance().currentScreen(), SCREEN_MAIN_MENU);  // no game started
  // Loading scanned the slots: a fresh installation has its settings file now.
  EXPECT_TRUE(std::filesystem::exists(files_.folder() / "Greenmoot0.vrk"));
}

TEST_F(GameControllerTest, LosingTheFocusMutesAndPausesTheSound) {
  // Losing the active state mutes and pauses the sound, and regaining it undoes both.
  InputRouter::instance().notify(MSG_ACTIVE, 0);
  EXPECT_TRUE(SoundManager::isMuted());
  EXPECT_TRUE(SoundManager::isPaused());
  InputRouter::instance().notify(MSG_ACTIVE, 1);
  EXPECT_FALSE(SoundManager::isMuted());
  EXPECT_FALSE(SoundManager::isPaused());
}

TEST_F(GameControllerTest, TheEndingIsCreatedOnDemandByDraw) {
  available_ = {4};
  go(SCREEN_ENDING);
  // update alone does not build the ending; only the draw that follows does.
  controller_->update();
  EXPECT_EQ(controller_->screen(SCREEN_ENDING), nullptr);
  controller_->draw();
  ASSERT_NE(screen(SCREEN_ENDING), nullptr);
  EXPECT_EQ(screen(SCREEN_ENDING)->draws, 1);
}

TEST_F(GameControllerTest, ShutdownReleasesScreensInItsFixedOrder) {
  go(SCREEN_LOADING);
  tick(8);
  go(SCREEN_INTRO_1);
  tick();
  const std::size_t start = journal_.size();
  controller_->shutdown();
  std::vector<std::string> released;
  for (const auto& line : journalSince(start)) {
    if (line.rfind("release", 0) == 0) {
      released.push_back(line);
    }
  }
  // The release order is fixed, not the reverse of creation: the loading screen (8) comes after 9,
  // and 4 comes last.
  EXPECT_EQ(released, (std::vector<std::string>{"release 1", "release 2", "release 6",
                                                "release 7", "release 9", "release 8",
                                                "release 10", "release 11", "release 12",
                                                "release 5", "release 13", "release 4"}));
  EXPECT_FALSE(InputRouter::instance().isRegistered(controller_.get()));
}

TEST_F(GameControllerTest, RunUpdatesAndDrawsOncePerFrameUntilTheLimit) {
  go(SCREEN_SPLASH);
  controller_->window().setFrameLimit(5);
  // run stops when the frame limit is reached. The 5 frames take 5 × 33.33 ms, which rounds down
  // to 166 ms on the virtual clock.
  EXPECT_TRUE(controller_->run());
  ASSERT_NE(screen(SCREEN_SPLASH), nullptr);
  EXPECT_EQ(screen(SCREEN_SPLASH)->updates, 5);
  EXPECT_EQ(screen(SCREEN_SPLASH)->draws, 5);
  // Five frames of a virtual clock: 5/30 of a second.
  EXPECT_EQ(services_.clock->epochMillis(), 1'700'000'000'000 + 166);
}

}  // namespace
}  // namespace greenmoot
