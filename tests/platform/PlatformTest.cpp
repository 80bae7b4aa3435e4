/*
 * Tests platform pieces one at a time: case-insensitive asset lookup and data-folder choice in
 * Paths, the lock that allows one running copy per data folder, the frame-stepped VirtualClock,
 * and conversion of typed UTF-8 text to Latin-1. Paths overrides are set through static calls, so
 * tests that change them, or environment variables, undo the change before ending; otherwise later
 * tests in the process would see it.
 */
#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/InstanceGuard.h"
#include "platform/Latin1.h"
#include "platform/Paths.h"
#include "platform/VirtualClock.h"
#include "support/ScratchFolder.h"

namespace greenmoot {
namespace {

using test::ScratchFolder;

// A name matches regardless of case, and the returned path carries the spelling on disk.
TEST(Paths, FindsAssetsWhateverTheLetterCase) {
  ScratchFolder root;
  std::filesystem::create_directories(root.path() / "images");
  std::filesystem::create_directories(root.path() / "sounds");
  std::ofstream(root.path() / "images" / "Menu_BG.jpg") << "x";
  std::ofstream(root.path() / "sounds" / "click.ogg") << "x";
  Paths::setAssetRootOverride(root.path());

  EXPECT_EQ(Paths::imagePath("Menu_BG.jpg"), root.path() / "images" / "Menu_BG.jpg");
  EXPECT_EQ(Paths::imagePath("menu_bg.JPG"), root.path() / "images" / "Menu_BG.jpg");
  EXPECT_EQ(Paths::soundPath("CLICK.OGG"), root.path() / "sounds" / "click.ogg");
  // A missing file keeps the asked-for name, so the failure to open it can be reported.
  EXPECT_EQ(Paths::imagePath("nothere.png"), root.path() / "images" / "nothere.png");
  Paths::setAssetRootOverride(std::nullopt);
}

// Without an override the data folder is XDG_DATA_HOME/VRK/Greenmoot, and ensureDataFolder creates
// it.
TEST(Paths, DataFolderFollowsTheOverrideThenXdg) {
  ScratchFolder scratch;
  setenv("XDG_DATA_HOME", scratch.path().c_str(), 1);
  EXPECT_EQ(Paths::dataFolder(), scratch.path() / "VRK" / "Greenmoot");
  EXPECT_TRUE(Paths::ensureDataFolder());
  EXPECT_TRUE(std::filesystem::is_directory(scratch.path() / "VRK" / "Greenmoot"));

  Paths::setDataFolderOverride(scratch.path() / "mine");
  EXPECT_EQ(Paths::dataFolder(), scratch.path() / "mine");
  Paths::setDataFolderOverride(std::nullopt);
  unsetenv("XDG_DATA_HOME");
}

// The lock file's path decides which copies exclude each other. A second guard on the same path
// gets AlreadyRunning and can ask the first to come forward.
TEST(InstanceGuard, OnlyOneCopyPerDataFolderAndTheSecondRaisesTheFirst) {
  ScratchFolder scratch;
  InstanceGuard first(scratch.path() / "greenmoot.lock");
  ASSERT_EQ(first.acquire(), InstanceGuard::Outcome::Acquired);
  EXPECT_FALSE(first.takeRaiseRequest());

  InstanceGuard second(scratch.path() / "greenmoot.lock");
  EXPECT_EQ(second.acquire(), InstanceGuard::Outcome::AlreadyRunning);
  EXPECT_TRUE(second.signalRunningCopy());
  // takeRaiseRequest reports a request once and then clears it, so each signal is handled a single
  // time.
  EXPECT_TRUE(first.takeRaiseRequest());
  EXPECT_FALSE(first.takeRaiseRequest());

  ScratchFolder elsewhere;
  InstanceGuard other(elsewhere.path() / "greenmoot.lock");
  EXPECT_EQ(other.acquire(), InstanceGuard::Outcome::Acquired);
}

// 3000 frames at 1/30 s make 100 s, and ticks count milliseconds. Whole 33 ms frames would drift
// to 99 000, so the exact total shows that fractions are carried.
TEST(VirtualClock, StepsExactlyOneThirtiethOfASecondPerFrame) {
  VirtualClock clock(5'000);
  for (int i = 0; i < 3000; ++i) {
    EXPECT_FALSE(clock.waitForFrame());
  }
  EXPECT_EQ(clock.epochMillis(), 5'000 + 100'000);
  EXPECT_EQ(clock.ticks(), 100'000u);
  // jump is in seconds and moves the epoch by 60 000 ms but leaves ticks unchanged.
  clock.jump(-60);
  EXPECT_EQ(clock.epochMillis(), 5'000 + 100'000 - 60'000);
  // Pauses outside frames take no virtual time.
  clock.pause(100);
  EXPECT_EQ(clock.ticks(), 100'000u);
}

// Characters above U+00FF and control characters are dropped, not replaced, and a multibyte
// sequence cut off at the end produces nothing.
TEST(Latin1, KeepsWhatIso88591CanHold) {
  const struct {
    const char* utf8;
    const char* latin1;
  } cases[] = {
      {"plain", "plain"},
      {"\xC3\xA9t\xC3\xA9", "\xE9t\xE9"},  // été
      {"\xC3\xBF", "\xFF"},                // ÿ, the last one
      {"a\xE2\x82\xAC"
       "b",
       "ab"},                    // no euro sign in Latin-1
      {"\xF0\x9F\x8C\xB1", ""},  // nor seedlings
      {"tab\there", "tabhere"},  // control characters are not typed text
      {"\xC3", ""},              // a cut-off sequence
  };
  for (const auto& c : cases) {
    EXPECT_EQ(latin1FromUtf8(c.utf8), c.latin1) << c.utf8;
  }
}

}  // namespace
}  // namespace greenmoot
