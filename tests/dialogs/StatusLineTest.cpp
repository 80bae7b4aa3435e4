/*
 * Tests the timed status line against a virtual clock. Each after() jumps the clock and then
 * draws, because the line updates its state only while it draws. A text lasts four seconds from
 * when it was first shown. A different text starts its own four seconds at once, and a stopped
 * game speed keeps the paused text up between other texts.
 */
#include <memory>

#include <gtest/gtest.h>

#include "dialogs/StatusLine.h"
#include "platform/VirtualClock.h"
#include "state/GameState.h"
#include "support/IsolatedFiles.h"

namespace greenmoot {
namespace {

class StatusLineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both singletons are released before the clock is installed, so each test starts with an
    // empty line and fresh state.
    GameState::release();
    StatusLine::release();
    clock_ = std::make_shared<VirtualClock>(1'700'000'000'000);
    GameState::useClock(clock_);
    GameState::instance().player.gameSpeed = 10;
  }
  void TearDown() override {
    StatusLine::release();
    GameState::release();
    // The clock is cleared only after the state that used it has been released.
    GameState::useClock(nullptr);
  }
  static StatusLine& line() { return StatusLine::instance(); }
  // One frame of the greenhouse: the line is drawn (and updated) every frame.
  void after(int seconds) {
    clock_->jump(seconds);
    line().draw();
  }

  test::IsolatedFiles files_;
  std::shared_ptr<VirtualClock> clock_;
};

TEST_F(StatusLineTest, ATextShowsForFourSecondsAndRepeatingItDoesNotRenewIt) {
  line().show(142, StatusLine::kGreen);
  after(3);
  // The second show comes at 3 s, and the text is still shown at 4 s but gone at 5 s, so its time
  // was not restarted.
  line().show(142, StatusLine::kGreen);  // the same text again: its time runs on
  after(1);
  EXPECT_EQ(line().shownId(), 142);
  after(1);
  EXPECT_EQ(line().shownId(), 0);
}

TEST_F(StatusLineTest, ANewTextReplacesTheOldAtOnce) {
  line().show(142, StatusLine::kGreen);
  after(2);
  line().show(265, StatusLine::kRed);
  EXPECT_EQ(line().shownId(), 265);
  EXPECT_EQ(line().style(), StatusLine::kRed);
  // The red text started at 2 s, so at 6 s it has had four seconds and is still shown, and at 7 s
  // it has cleared.
  after(4);
  EXPECT_EQ(line().shownId(), 265);
  after(1);
  EXPECT_EQ(line().shownId(), 0);
}

TEST_F(StatusLineTest, StoppedTimeKeepsTimePausedUpBetweenOtherTexts) {
  GameState::instance().player.gameSpeed = 10 + 9999;
  for (int second = 0; second < 20; ++second) {
    after(1);
    EXPECT_EQ(line().shownId(), StatusLine::kTimePaused);
    EXPECT_EQ(line().style(), StatusLine::kWhite);
  }
  line().show(142, StatusLine::kGreen);
  after(4);
  EXPECT_EQ(line().shownId(), 142);
  after(1);
  // Once text 142 runs out, the paused text comes back because the speed is still the stopped one.
  EXPECT_EQ(line().shownId(), StatusLine::kTimePaused);
  GameState::instance().player.gameSpeed = 10;  // time runs again: the line clears
  after(4);
  EXPECT_EQ(line().shownId(), 0);
}

}  // namespace
}  // namespace greenmoot
