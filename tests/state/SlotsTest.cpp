/*
 * Drives the player slots through GameState: creating, switching, deleting and starting over, plus
 * the start-up scan, the timed save and the notice list. Each test checks both the record in
 * memory and the files on disk. Settings are read back as JSON through dumpSaveFile, and each
 * player file is paired with a backup twenty slots higher. The virtual clock lets the periodic
 * save be stepped a second at a time.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "state/GameState.h"
#include "state/StateJson.h"
#include "state/StateTestSupport.h"

namespace greenmoot {
namespace {

namespace fs = std::filesystem;

class SlotsTest : public test::StateTest {
 protected:
  // Reads the settings file (slot 0) as written rather than the record, so tests see what a new
  // run would load.
  static nlohmann::json savedSettings() { return dumpSaveFile(file(0)).json["settings"]; }
  static bool playerFilesExist(int slot) {
    // A player counts as stored only when both its file and its backup at slot + 20 exist.
    return fs::exists(file(slot)) && fs::exists(file(slot + 20));
  }
};

TEST_F(SlotsTest, AFreshInstallWritesDefaultSettingsAndHasNoPlayer) {
  // No settings file exists before the first scan, so restartAndScan must create it.
  EXPECT_FALSE(fs::exists(file(0)));
  GameState& game = restartAndScan();

  ASSERT_TRUE(fs::exists(file(0)));
  const auto settings = savedSettings();
  EXPECT_EQ(settings["currentSlot"], 0);
  EXPECT_EQ(settings["fullScreen"], 0);
  EXPECT_EQ(settings["slotNames"], nlohmann::json(std::vector<std::string>(5, "New Player")));
  // Index 0 of slotUsed belongs to slot 1.
  EXPECT_EQ(settings["slotUsed"], nlohmann::json({0, 0, 0, 0, 0}));
  EXPECT_EQ(test::readBytes(file(0))[12 + 8], 1);  // the reserved byte every settings file has

  EXPECT_EQ(game.settings.currentSlot, 0);
  // With no player the record holds a new game, with money 250 and an empty name.
  EXPECT_EQ(game.settings.noPlayer, 1);
  EXPECT_EQ(game.playerName(), "");
  EXPECT_EQ(game.player.money, 250);
  EXPECT_EQ(game.player.formatVersion, kFormatVersion);
  // Neither the scan nor the defaults write any player file or backup.
  for (int slot = 1; slot <= 25; ++slot) {
    EXPECT_FALSE(fs::exists(file(slot))) << slot;
  }
}

TEST_F(SlotsTest, TheFirstPlayerGoesToSlotOneAndIsLoadedAtTheNextStart) {
  GameState& game = restartAndScan();
  game.createPlayer(1, "Ann");
  EXPECT_EQ(game.settings.currentSlot, 1);
  EXPECT_TRUE(playerFilesExist(1));
  // Slot 1's name lands at index 0 of slotNames.
  EXPECT_EQ(savedSettings()["slotNames"][0], "Ann");

  game.player.money = 999;
  game.saveAll();
  GameState& next = restartAndScan();
  EXPECT_EQ(next.settings.currentSlot, 1);
  EXPECT_EQ(next.settings.noPlayer, 0);
  EXPECT_EQ(next.playerName(), "Ann");
  EXPECT_EQ(next.player.money, 999);
}

TEST_F(SlotsTest, CreatingNeedsANameAndCutsItTo32Characters) {
  GameState& game = restartAndScan();
  // An empty name is refused: no slot becomes current and no file is written.
  game.createPlayer(1, "");
  EXPECT_EQ(game.settings.currentSlot, 0);
  EXPECT_FALSE(fs::exists(file(1)));

  // Creating a player puts the game speed back to 10.
  game.player.gameSpeed = 10 + 9999;  // time was stopped
  game.createPlayer(2, std::string(40, 'x'));
  EXPECT_EQ(game.playerName(), std::string(32, 'x'));
  EXPECT_EQ(game.slotName(2), std::string(32, 'x'));
  EXPECT_EQ(game.player.gameSpeed, 10);
}

TEST_F(SlotsTest, SwitchingSavesTheCurrentPlayerAndLoadsTheOther) {
  GameState& game = restartAndScan();
  game.createPlayer(1, "Ann");
  game.player.money = 111;
  game.saveAll();
  // Bob is created without a later saveAll, so his money of 222 exists only in memory.
  game.createPlayer(2, "Bob");
  game.player.money = 222;

  game.switchPlayer(1);
  EXPECT_EQ(game.settings.previousSlot, 2);
  EXPECT_EQ(game.settings.currentSlot, 1);
  EXPECT_EQ(game.playerName(), "Ann");
  EXPECT_EQ(game.player.money, 111);
  game.switchPlayer(2);
  EXPECT_EQ(game.player.money, 222);  // saved on the way out
}

TEST_F(SlotsTest, DeletingTheCurrentPlayerMakesTheLowestRemainingOneCurrent) {
  GameState& game = restartAndScan();
  game.createPlayer(1, "Ann");
  game.createPlayer(2, "Bob");
  game.createPlayer(3, "Cy");
  game.switchPlayer(2);

  // Slots 1 and 3 remain, and the lowest, 1, becomes current; the settings file is rewritten to
  // match.
  game.deletePlayer(2);
  EXPECT_EQ(game.settings.currentSlot, 1);
  EXPECT_EQ(game.playerName(), "Ann");
  EXPECT_EQ(game.slotName(2), "New Player");
  EXPECT_FALSE(game.slotIsUsed(2));
  EXPECT_FALSE(fs::exists(file(2)));
  // Entries follow slots 1 to 5, so only 1 and 3 are used.
  EXPECT_EQ(savedSettings()["slotUsed"], nlohmann::json({1, 0, 1, 0, 0}));

  // Deleting another player leaves the current one alone.
  game.deletePlayer(3);
  EXPECT_EQ(game.settings.currentSlot, 1);
  EXPECT_EQ(game.playerName(), "Ann");
}

TEST_F(SlotsTest, DeletingTheOnlyPlayerLeavesANewUnsavedGame) {
  GameState& game = restartAndScan();
  game.createPlayer(1, "Ann");
  game.player.money = 5000;
  game.saveAll();

  // With no player left the record returns to a new game in slot 0 with noPlayer set.
  game.deletePlayer(1);
  EXPECT_EQ(game.settings.currentSlot, 0);
  EXPECT_EQ(game.settings.noPlayer, 1);
  EXPECT_EQ(game.player.money, 250);
  EXPECT_EQ(game.playerName(), "");
  EXPECT_EQ(savedSettings()["currentSlot"], 0);
  EXPECT_FALSE(fs::exists(file(1)));
  // The backup went too: it would otherwise bring the player back at the next start.
  EXPECT_FALSE(fs::exists(file(21)));
  GameState& next = restartAndScan();
  EXPECT_FALSE(next.slotIsUsed(1));
  EXPECT_EQ(next.settings.noPlayer, 1);
}

TEST_F(SlotsTest, AUsedSlotWhoseFileVanishedIsGivenUp) {
  GameState& game = restartAndScan();
  game.createPlayer(1, "Ann");
  game.createPlayer(2, "Bob");
  game.switchPlayer(1);
  // Both the player file and its backup are gone, so slot 1 has nothing to load.
  for (int slot : {1, 21}) {
    fs::remove(file(slot));
  }
  game.player.money = 1;  // Ann's game, now without a file

  // selectPlayer fails for slot 1, gives it up and moves to the other used slot.
  EXPECT_FALSE(game.selectPlayer());
  EXPECT_EQ(game.settings.currentSlot, 2);
  EXPECT_EQ(game.playerName(), "Bob");
  EXPECT_FALSE(game.slotIsUsed(1));
}

TEST_F(SlotsTest, StartingOverKeepsTheNameAndOptionsAndResetsTheGame) {
  GameState& game = restartAndScan();
  game.createPlayer(3, "Cy");
  game.player.money = 7000;
  game.player.plantsSold = 12;
  game.player.difficulty = 2;
  game.player.soundVolume = 0.1f;

  // startOver keeps the name and options such as difficulty and sound volume, resets progress, and
  // saves slot 3 at once.
  game.startOver();
  EXPECT_EQ(game.playerName(), "Cy");
  EXPECT_EQ(game.player.money, 250);
  EXPECT_EQ(game.player.plantsSold, 0);
  EXPECT_EQ(game.player.difficulty, 2);
  EXPECT_EQ(game.player.soundVolume, 0.1f);
  EXPECT_EQ(dumpSaveFile(file(3)).json["player"]["money"], 250);
}

TEST_F(SlotsTest, PeriodicSavesFollowTheWallClock) {
  GameState& game = restartAndScan();
  game.createPlayer(1, "Ann");
  // Removing both files lets each later check see whether a save happened.
  fs::remove(file(0));
  fs::remove(file(1));

  clock_->jump(600);  // reached, not passed
  game.periodicSave();
  EXPECT_FALSE(fs::exists(file(0)));

  clock_->jump(1);
  game.player.money = 31;
  game.periodicSave();
  EXPECT_TRUE(fs::exists(file(0)));
  EXPECT_EQ(dumpSaveFile(file(1)).json["player"]["money"], 31);
  // Worked: the save came at 601 seconds, so the next one is due 600 seconds later, at kStartTime
  // + 1201.
  EXPECT_EQ(game.nextSaveTime, test::kStartTime + 601 + 600);

  fs::remove(file(0));
  // 300 seconds is only halfway to nextSaveTime, so nothing is written.
  clock_->jump(300);
  game.periodicSave();
  EXPECT_FALSE(fs::exists(file(0)));
}

TEST_F(SlotsTest, NoticesTakeTheFirstFreeEntry) {
  GameState& game = state();
  // Fills every entry, so the next post finds no entry with screenId 0 and fails.
  for (int i = 0; i < GameState::kNoticeSlots; ++i) {
    EXPECT_TRUE(game.postNotice(100 + i, SCREEN_GREENHOUSE));
  }
  EXPECT_FALSE(game.postNotice(200, SCREEN_NURSERY));
  // screenId 0 marks an entry free, so clearing entry 4 makes it the first free one.
  game.notices[4].screenId = 0;
  EXPECT_TRUE(game.postNotice(201, SCREEN_NURSERY));
  EXPECT_EQ(game.notices[4].messageId, 201);
  EXPECT_EQ(game.notices[4].screenId, SCREEN_NURSERY);
}

TEST_F(SlotsTest, OneTimeNoticesArePostedOnlyWhileTheirFlagIsSet) {
  GameState& game = state();
  game.player.tutorialPending[178] = 1;
  // Posting clears the flag, and that is what stops the second post.
  EXPECT_TRUE(game.postOneTimeNotice(178, SCREEN_SHOP));
  EXPECT_EQ(game.player.tutorialPending[178], 0);
  EXPECT_EQ(game.notices[0].messageId, 178);
  EXPECT_FALSE(game.postOneTimeNotice(178, SCREEN_SHOP));  // already shown
  // The refused second post left entry 1 empty.
  EXPECT_EQ(game.notices[1].screenId, 0);
  EXPECT_FALSE(game.postOneTimeNotice(-1, SCREEN_SHOP));
  EXPECT_FALSE(game.postOneTimeNotice(209, SCREEN_SHOP));
}

}  // namespace
}  // namespace greenmoot
