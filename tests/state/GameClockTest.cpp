/*
 * Tests how GameState turns the test clock into game seconds. clockSeconds counts from a reference
 * time, which is kStartTime when no file was read. The reference is adopted from every file that
 * is read and accepted. It is moved back to now when the system clock goes behind it, and it must
 * come back whole from a file even past the signed 32-bit range. Also checks where huge clock
 * jumps stop and how hoursPlayed counts.
 */
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "state/GameState.h"
#include "state/StateTestSupport.h"

namespace greenmoot {
namespace {

using test::kStartTime;

class GameClockTest : public test::StateTest {};

TEST_F(GameClockTest, CountsFromTheStartWhenNoFileWasRead) {
  EXPECT_EQ(state().referenceTime(), kStartTime);
  EXPECT_EQ(state().clockSeconds(), 0);
  clock_->jump(90);
  EXPECT_EQ(state().clockSeconds(), 90);
}

TEST_F(GameClockTest, ReadingAFileAdoptsItsReferenceTime) {
  GameState& first = restartAndScan();  // writes the settings file with kStartTime
  first.createPlayer(1, "Ann");
  clock_->jump(3600);
  first.player.gameStartTime = first.clockSeconds();
  first.saveAll();

  // 3600 plus 82 800 puts the clock 86 400 s past kStartTime. hoursPlayed is counted from
  // gameStartTime 3600, so (86 400 − 3600) / 3600 gives 23.
  clock_->jump(86'400 - 3600);  // a day later the program starts again
  GameState& next = restartAndScan();
  EXPECT_EQ(next.referenceTime(), kStartTime);
  EXPECT_EQ(next.clockSeconds(), 86'400);
  EXPECT_EQ(next.hoursPlayed(), 23u);

  // Each file read brings its own reference along.
  auto bytes = test::readBytes(file(1));
  // Offset 4 of the header holds the reference. Moving it 500 s earlier makes the clock read 86
  // 400 + 500 = 86 900 after the load.
  test::putInt(bytes, 4, kStartTime - 500);
  test::writeBytes(file(1), bytes);
  ASSERT_TRUE(next.load(1));
  EXPECT_EQ(next.referenceTime(), kStartTime - 500);
  EXPECT_EQ(next.clockSeconds(), 86'900);
}

TEST_F(GameClockTest, HugeJumpsStopAtTheEndsOfTheCalendarAndTheGameClock) {
  state();
  clock_->jump(std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(clock_->epochMillis(), kLatestEpochMillis);
  // Well short of the 32-bit limit, so that days added to it still fit.
  EXPECT_EQ(state().clockSeconds(), std::numeric_limits<std::int32_t>::max() - (1 << 24));
  // After two jumps down, the clock is expected to stop at epoch zero and the game clock at 0, not
  // to go negative.
  clock_->jump(std::numeric_limits<std::int64_t>::min());
  clock_->jump(std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(clock_->epochMillis(), 0);
  EXPECT_EQ(state().clockSeconds(), 0);
}

TEST_F(GameClockTest, ARejectedFileDoesNotMoveTheReference) {
  // The header declares 191 data bytes while 192 follow, so the file is refused and its reference
  // kStartTime − 1000 is never taken.
  auto bytes = std::vector<std::uint8_t>(12 + 192);
  test::putText(bytes, 0, "vrkg");
  test::putInt(bytes, 4, kStartTime - 1000);
  test::putInt(bytes, 8, 191);
  std::filesystem::create_directories(file(0).parent_path());
  test::writeBytes(file(0), bytes);
  EXPECT_EQ(restart().referenceTime(), kStartTime);
}

TEST_F(GameClockTest, SettingTheSystemClockBackMovesTheReferenceToNow) {
  state();
  clock_->jump(100);
  EXPECT_EQ(state().clockSeconds(), 100);
  clock_->jump(-400);  // now 300 s before the reference
  EXPECT_EQ(state().clockSeconds(), 0);
  // The reference becomes now, 300 s before kStartTime, so the clock restarts from 0 and reads 10
  // after 10 more seconds.
  EXPECT_EQ(state().referenceTime(), kStartTime - 300);
  clock_->jump(10);
  EXPECT_EQ(state().clockSeconds(), 10);

  // The moved reference is what the next file carries.
  ASSERT_TRUE(state().save(0));
  EXPECT_EQ(test::intAt(test::readBytes(file(0)), 4), kStartTime - 300);
}

TEST_F(GameClockTest, HoursPlayedCountFromClockZeroBeforeAGameStarted) {
  state();
  clock_->jump(3 * 3600 + 59);
  // With gameStartTime 0, 10 859 s gives 3 whole hours. With gameStartTime 3600 it gives (10 859 −
  // 3600) / 3600 = 2.
  EXPECT_EQ(state().hoursPlayed(), 3u);
  state().player.gameStartTime = 3600;
  EXPECT_EQ(state().hoursPlayed(), 2u);
}

TEST_F(GameClockTest, ReferenceTimesAfter2038SurviveTheFile) {
  constexpr std::int64_t k2040 = 2'208'988'800;  // 2040-01-01, beyond a signed 32-bit time
  // The state restarted after the jump takes k2040 as its reference. The saved file must hand that
  // full value to the next restart, which then reads 7200 s.
  clock_->jump(k2040 - kStartTime);
  GameState& game = restart();
  ASSERT_TRUE(game.save(0));
  clock_->jump(7200);
  GameState& next = restart();
  EXPECT_EQ(next.referenceTime(), k2040);
  EXPECT_EQ(next.clockSeconds(), 7200);
}

}  // namespace
}  // namespace greenmoot
