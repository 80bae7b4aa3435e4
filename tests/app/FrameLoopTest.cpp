/*
 * Tests of GameWindow's frame loop over a FakeDisplay and a VirtualClock. A recorder registered
 * with the InputRouter turns every mouse, key and notify event into a string, so each test feeds
 * either scripted commands through a ScriptPlayer or raw display events and compares the strings.
 * Other tests cover the frame limit and quit verb, focus and minimise notifications, display mode
 * switching, and how startup errors are reported. Tests that need a fresh window call TearDown
 * then SetUp themselves.
 */
#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>

#include <gtest/gtest.h>

#include "app/GameWindow.h"
#include "app/HeadlessScript.h"
#include "app/ScriptPlayer.h"
#include "app/TestScreens.h"
#include "platform/PlatformServices.h"
#include "platform/VirtualClock.h"
#include "support/FakeDisplay.h"
#include "ui/Events.h"
#include "ui/InputRouter.h"

namespace greenmoot {
namespace {

using Kind = PlatformEvent::Kind;
using test::event;
using test::EventRecorder;
using test::FakeDisplay;

// A game window over a fake display and a virtual clock, with a recorder listening to
// every kind of event.
class FrameLoopTest : public ::testing::Test {
 protected:
  // display_ is taken before the unique_ptr moves into the services, so the test can still reach
  // the fake after the services own it.
  void SetUp() override {
    auto display = std::make_unique<FakeDisplay>();
    display_ = display.get();
    // The one virtual clock, starting at 0, fills two slots of the services;
    // ClockVerbJumpsTheVirtualClock reads it back through services_.clock.
    auto clock = std::make_shared<VirtualClock>(0);
    services_ = PlatformServices{std::move(display), clock, clock};
    AppConfig config;
    config.title = "Greenmoot";
    window_ = std::make_unique<GameWindow>(config, services_);
    // The recorder is added after the window is built and listens to all three event masks.
    InputRouter::instance().add(&recorder_, MASK_MOUSE | MASK_KEYBOARD | MASK_NOTIFY);
  }
  // The window goes before the router singleton is shut down. A test that calls TearDown then
  // SetUp therefore gets a new router in which only the recorder is registered.
  void TearDown() override {
    window_.reset();
    InputRouter::shutdown();
  }

  // Each endFrame is given a 1x1 pixel buffer. ClockVerbJumpsTheVirtualClock expects 30 such
  // frames to move the virtual clock by one second.
  void frames(int count) {
    for (int i = 0; i < count; ++i) {
      window_->endFrame(pixels_, 1, 1);
    }
  }
  // std::get throws if parsing returned a ScriptError, so a malformed script fails the test with
  // an exception. player_ is kept as a member because the window is only given its raw pointer.
  void play(const std::string& script, int frameCount, ScriptPlayer::Hooks hooks = {}) {
    std::istringstream input(script);
    auto parsed = parseScript(input);
    player_ = std::make_unique<ScriptPlayer>(
        std::move(std::get<std::vector<ScriptCommand>>(parsed)), std::move(hooks));
    window_->setFrameScript(player_.get());
    window_->beginFrames();
    frames(frameCount);
  }

  FakeDisplay* display_ = nullptr;
  PlatformServices services_;
  std::unique_ptr<GameWindow> window_;
  std::unique_ptr<ScriptPlayer> player_;
  EventRecorder recorder_;
  std::uint32_t pixels_[1] = {0};
};

TEST_F(FrameLoopTest, ScriptedInputArrivesAtTheStartOfItsFrame) {
  play(
      "0 mouse 5 6\n"
      "1 click 10 20\n"
      "3 key Return\n"
      "4 key F10\n"
      "5 text A\xC3\xA9\n",
      6);
  // Mouse codes 1, 2 and 3 are move, press and release. Key 6 and 7 are down and up with the table
  // code, and 5 is a typed character. The UTF-8 é in the text line arrives as the single code 233.
  EXPECT_EQ(recorder_.events, (std::vector<std::string>{
                                  "mouse 1 5 6",
                                  "mouse 2 10 20",
                                  "mouse 3 10 20",  // the click's release, one frame later
                                  "key 6 1003 0",
                                  "key 5 0 13",  // Return also types a carriage return
                                  "key 7 1003 0",
                                  "key 6 1027 0",
                                  "key 7 1027 0",
                                  "key 5 0 65",
                                  "key 5 0 233",
                              }));
  // The cursor follows the last scripted pointer position, the click at (10, 20).
  EXPECT_EQ(window_->cursorPosition()->x, 10);
}

// Key::Other has no entry in the key table, so the down and up events send nothing, and only the
// Text event is delivered, as 'q' (113).
TEST_F(FrameLoopTest, KeysOutsideTheTableOnlyTypeTheirCharacter) {
  PlatformEvent down = event(Kind::KeyDown);
  down.key = Key::Other;
  PlatformEvent typed = event(Kind::Text);
  typed.ch = 'q';
  PlatformEvent up = event(Kind::KeyUp);
  up.key = Key::Other;
  display_->events = {down, typed, up};
  frames(1);
  EXPECT_EQ(recorder_.events, (std::vector<std::string>{"key 5 0 113"}));
}

TEST_F(FrameLoopTest, FrameLimitAndQuitVerbEndTheLoop) {
  window_->setFrameLimit(4);
  // With a limit of 4, quit is requested only once the fourth frame ends.
  frames(3);
  EXPECT_FALSE(window_->isQuitRequested());
  frames(1);
  EXPECT_TRUE(window_->isQuitRequested());
  EXPECT_EQ(window_->frameNumber(), 4u);

  // The rebuilt window has no frame limit, so only the script's quit verb can end this run.
  TearDown();
  SetUp();
  play("2 quit\n", 2);
  EXPECT_TRUE(window_->isQuitRequested());
}

// The screen probe reads a number the test moves on; `until` holds every later line back
// by as many frames as it waited, and gives up after its cap.
TEST_F(FrameLoopTest, UntilHoldsTheScriptUntilTheProbeReadsItsValue) {
  struct Case {
    int screenFromFrame;  // the probe reads 2 from this frame on, 1 before
    bool succeeds;
    std::vector<std::string> events;
  };
  // At 0 the probe is already satisfied, so the wait ends at frame 2. At 7 the wait ends at frame
  // 7. At 40 the cap runs out: 20 frames from frame 2 is frame 22, before 40, so only the first
  // mouse line ever runs.
  const Case cases[] = {
      {0, true, {"mouse 1 1 1", "mouse 1 2 2", "mouse 1 3 3"}},
      {7, true, {"mouse 1 1 1", "mouse 1 2 2", "mouse 1 3 3"}},
      {40, false, {"mouse 1 1 1"}},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    // The recorder is a fixture member, so it survives TearDown and SetUp and must be cleared by
    // hand.
    recorder_.events.clear();
    std::vector<std::uint64_t> framesSeen;
    ScriptPlayer::Hooks hooks;
    // The probe captures the case and the window by reference. It answers 2 once the window's
    // frame number reaches screenFromFrame.
    hooks.probe = [&](std::string_view name) -> std::optional<std::int64_t> {
      EXPECT_EQ(name, "screen");
      return window_->frameNumber() >= static_cast<std::uint64_t>(c.screenFromFrame) ? 2 : 1;
    };
    // Instead of writing a file, the screenshot hook records the frame it ran on and reports
    // success.
    hooks.screenshot = [&](const std::filesystem::path&) {
      framesSeen.push_back(window_->frameNumber());
      return true;
    };
    play(
        "0 mouse 1 1\n"
        "2 until screen 2 within 20\n"
        "3 mouse 2 2\n"
        "5 mouse 3 3\n"
        "5 screenshot x.png\n",
        60, hooks);
    EXPECT_EQ(recorder_.events, c.events) << c.screenFromFrame;
    EXPECT_EQ(player_->succeeded(), c.succeeds) << c.screenFromFrame;
    if (c.succeeds) {
      // The last line runs three frames after the wait ended.
      const std::uint64_t waitEnd = std::max<std::uint64_t>(2, c.screenFromFrame);
      EXPECT_EQ(framesSeen, std::vector<std::uint64_t>{waitEnd + 3}) << c.screenFromFrame;
      EXPECT_FALSE(window_->isQuitRequested());
    } else {
      // The screenshot line never ran, because the failed wait ended the run first.
      EXPECT_TRUE(framesSeen.empty());
      EXPECT_TRUE(window_->isQuitRequested());  // a wait that runs out ends the run
    }
  }
}

TEST_F(FrameLoopTest, ClockVerbJumpsTheVirtualClock) {
  // +3600 seconds is 3,600,000 ms, and the 30 frames add 1,000 ms, giving 3,601,000.
  play("1 clock +3600\n", 30);
  // 30 frames are one second, plus the jump.
  EXPECT_EQ(services_.clock->epochMillis(), 3'601'000);
}

TEST_F(FrameLoopTest, AReleaseOutsideTheWindowEndsTheDragOnTheNextMove) {
  display_->events = {event(Kind::LeftDown, 50, 60)};
  frames(1);
  // The fake reports the button as up, although no release event ever came from the display.
  display_->button = false;  // let go while the pointer was away
  display_->events = {event(Kind::MouseMove, 70, 80), event(Kind::MouseMove, 71, 81)};
  frames(1);
  // The first move after that closes the drag with a release at the move's position, and the
  // second move is an ordinary move.
  EXPECT_EQ(recorder_.events,
            (std::vector<std::string>{"mouse 2 50 60", "mouse 3 70 80", "mouse 1 71 81"}));
}

TEST_F(FrameLoopTest, FocusChangesBecomeActiveNotifications) {
  display_->events = {event(Kind::FocusLost), event(Kind::FocusGained)};
  frames(1);
  // Focus lost and focus gained both become notify code 32769, with 0 and 1 respectively.
  EXPECT_EQ(recorder_.events, (std::vector<std::string>{"notify 32769 0", "notify 32769 1"}));
}

TEST_F(FrameLoopTest, MinimisingStopsFramesUntilTheWindowIsRestored) {
  display_->events = {event(Kind::Minimised)};
  // The fake restores the window after three waits, so frames(1) returns instead of waiting
  // forever.
  display_->restoreAfterWaits = 3;
  const int presentsBefore = display_->presents;
  frames(1);
  // One frame presented, then three 250 ms waits with nothing shown, then restored.
  EXPECT_EQ(display_->presents, presentsBefore + 1);
  EXPECT_EQ(display_->waits, 3);
  EXPECT_TRUE(window_->isActive());
  EXPECT_EQ(recorder_.events, (std::vector<std::string>{"notify 32769 0", "notify 32769 1"}));
}

TEST_F(FrameLoopTest, SwitchesBetweenWindowAndFullScreenBothWays) {
  ASSERT_FALSE(window_->isFullScreen());
  EXPECT_TRUE(window_->switchDisplayMode(true));
  EXPECT_TRUE(window_->isFullScreen());
  EXPECT_TRUE(display_->fullScreen);
  EXPECT_TRUE(window_->switchDisplayMode(false));
  EXPECT_FALSE(display_->fullScreen);

  // A display that cannot reopen ends the game with the error box.
  display_->openOk = false;
  EXPECT_FALSE(window_->switchDisplayMode(true));
  EXPECT_TRUE(window_->isQuitRequested());
  EXPECT_EQ(display_->shownErrors.front(), "Error: Could not open display.");
}

// There is no fixture here, so each case builds its own services and shuts the router down itself.
// Only a failure to open the display shows the box while the window is being built; the other two
// failures show it when the window is destroyed.
TEST(FrameLoopStartup, FailuresAreReportedWithTheirTexts) {
  struct Case {
    bool initialiseOk, createOk, openOk;
    const char* text;
    bool boxShownAtOnce;
  };
  const Case cases[] = {
      {false, true, true, "Could not register main window class.", false},
      {true, false, true, "Could not create main window.", false},
      {true, true, false, "Could not open display.", true},
  };
  for (const Case& c : cases) {
    auto display = std::make_unique<FakeDisplay>();
    FakeDisplay* fake = display.get();
    fake->initialiseOk = c.initialiseOk;
    fake->createOk = c.createOk;
    fake->openOk = c.openOk;
    auto clock = std::make_shared<VirtualClock>(0);
    PlatformServices services{std::move(display), clock, clock};
    AppConfig config;
    config.title = "Greenmoot";
    {
      // The inner scope makes the destructor run before the count check below it, which expects
      // exactly one box.
      GameWindow window(config, services);
      EXPECT_TRUE(window.startupFailed());
      EXPECT_TRUE(window.isQuitRequested());
      EXPECT_EQ(fake->shownErrors.size(), c.boxShownAtOnce ? 1u : 0u) << c.text;
    }
    // Whatever was not shown yet is shown when the window goes; never twice.
    ASSERT_EQ(fake->shownErrors.size(), 1u) << c.text;
    EXPECT_EQ(fake->shownErrors.front(), std::string("Error: ") + c.text);
    InputRouter::shutdown();
  }
}

// The error code is appended as lowercase hex on its own line. An empty description makes setError
// return false and replaces the text with a fixed message.
TEST(FrameLoopStartup, ErrorCodesAreAppendedInHex) {
  auto clock = std::make_shared<VirtualClock>(0);
  PlatformServices services{std::make_unique<FakeDisplay>(), clock, clock};
  AppConfig config;
  config.title = "Greenmoot";
  GameWindow window(config, services);
  EXPECT_TRUE(window.setError("Could not open display.", 0x8876017c));
  EXPECT_EQ(window.errorText(), "Could not open display.\nError code=0x8876017c.");
  EXPECT_FALSE(window.setError("", 1));
  EXPECT_EQ(window.errorText(), "Invalid error code description.");
  InputRouter::shutdown();
}

}  // namespace
}  // namespace greenmoot
