/*
 * Checks the binary save format end to end: a player or settings block written by GameState::save
 * must come back byte for byte through load, and files that are missing, cut short or of the wrong
 * kind must be refused without touching the game in memory. Each player file has a backup twenty
 * slots higher, so slot 2 pairs with 22. The fallback tests use restartAndScan to show that the
 * start-up scan takes the backup when the player file is unusable. They also show that the next
 * saveAll writes the player file again from it.
 */
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "state/GameState.h"
#include "state/SaveFile.h"
#include "state/StateTestSupport.h"

namespace greenmoot {
namespace {

using test::copyOf;
using test::intAt;
using test::putInt;
using test::readBytes;
using test::writeBytes;

// A player file is the save header followed by the whole raw block, so its length is fixed.
constexpr std::size_t kPlayerFileSize = kSaveHeaderSize + sizeof(PlayerBlock);
// The file offset that the version damages overwrite, counted from the start of the file.
constexpr std::size_t kVersionAt = kSaveHeaderSize + 343'924;

// Compares whole blocks with memcmp, padding included, so a round trip has to keep every byte and
// not only the named fields.
bool sameBytes(const PlayerBlock& a, const PlayerBlock& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// Gives the player block values all over its length, different for each `mark`.
void fillPlayer(GameState& state, int mark) {
  // Resets the block first, so a second call with another mark replaces the values of the first.
  state.newGame();
  state.setPlayerName("Player " + std::to_string(mark));
  state.player.money = 1000 + mark;
  state.player.scoreId = mark;
  state.player.musicVolume = 0.25f;
  state.player.speciesDiscovered[4][7] = 1;
  state.player.pots[8].foliageKind = 5;
  state.player.pots[8].age = 12.5f;
  state.player.pots[8].sections[3].blossoms[5].scale = 0.75f;
  state.player.seeds[100] = SeedRecord{-1, -1, -1, -1, 9, 17, 1, {}, 32, 1};
  state.player.tutorialPending[208] = 1;
  state.player.chemicalTray[3] = ChemicalSlot{1, {}, 27, 15};
  state.player.pendingTutorial = mark;
}

class SaveFileTest : public test::StateTest {};

TEST_F(SaveFileTest, PlayerBlockRoundTripsByteForByte) {
  fillPlayer(state(), 7);
  ASSERT_TRUE(state().save(3));
  // Copied before restart releases the record that holds this block.
  const auto saved = copyOf(state().player);

  const auto bytes = readBytes(file(3));
  ASSERT_EQ(bytes.size(), kPlayerFileSize);
  // The header is the 4 bytes "vrkg", then the virtual clock's start seconds at byte 4, then at
  // byte 8 a length the test expects to read 343'984; the block follows.
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "vrkg");
  EXPECT_EQ(intAt(bytes, 4), test::kStartTime);
  EXPECT_EQ(intAt(bytes, 8), 343'984);
  EXPECT_EQ(std::memcmp(bytes.data() + kSaveHeaderSize, saved.get(), sizeof(PlayerBlock)), 0);

  // The old record is dropped, so the comparison below sees only what load read from disk.
  GameState& fresh = restart();
  fresh.newGame();
  ASSERT_TRUE(fresh.load(3));
  EXPECT_TRUE(sameBytes(fresh.player, *saved));
  EXPECT_EQ(fresh.playerName(), "Player 7");
  EXPECT_EQ(fresh.player.pots[8].sections[3].blossoms[5].scale, 0.75f);
}

TEST_F(SaveFileTest, SettingsBlockRoundTrips) {
  state().settings.currentSlot = 4;
  state().settings.fullScreen = 1;
  state().setSlotName(4, "Dora");
  state().settings.slotUsed[3] = 1;
  ASSERT_TRUE(state().save(0));
  // A settings file is the same header followed by 192 bytes of settings.
  EXPECT_EQ(readBytes(file(0)).size(), kSaveHeaderSize + 192);

  GameState& fresh = restart();  // construction reads the settings file
  EXPECT_EQ(fresh.settings.currentSlot, 4);
  // fullScreen 1 means isWindowed is false.
  EXPECT_FALSE(fresh.isWindowed());
  EXPECT_EQ(fresh.slotName(4), "Dora");
  // Slot 4 counts as used though only slotUsed[3] was set: slots 1 to 5 map to indexes 0 to 4.
  EXPECT_TRUE(fresh.slotIsUsed(4));
}

TEST_F(SaveFileTest, OnlyGameSlotsCanBeSavedOrLoaded) {
  // Below zero, one past the player slots (6), between players and backups (20) and one past the
  // backups (26): all refused by both calls.
  for (int slot : {-1, 6, 20, 26}) {
    EXPECT_FALSE(state().save(slot)) << slot;
    EXPECT_FALSE(state().load(slot)) << slot;
  }
  EXPECT_TRUE(state().save(25));   // a backup is written...
  EXPECT_FALSE(state().load(25));  // ...but only ever read in place of its player file
}

// Ways a player file can be unusable.
struct Damage {
  const char* name;
  std::function<void(const std::filesystem::path&)> apply;
};

// Writes every byte back with truncation, so a resize in change really shortens the file.
void rewrite(const std::filesystem::path& path,
             const std::function<void(std::vector<std::uint8_t>&)>& change) {
  auto bytes = readBytes(path);
  change(bytes);
  writeBytes(path, bytes);
}

// Built once in a static so both fallback tests walk the same damages, each applied to a file
// saved just before.
const std::vector<Damage>& damages() {
  static const std::vector<Damage> table{
      {"missing", [](const auto& path) { std::filesystem::remove(path); }},
      {"empty", [](const auto& path) { writeBytes(path, {}); }},
      {"short header", [](const auto& path) { rewrite(path, [](auto& b) { b.resize(10); }); }},
      {"short data",
       [](const auto& path) { rewrite(path, [](auto& b) { b.resize(b.size() - 1); }); }},
      {"wrong magic", [](const auto& path) { rewrite(path, [](auto& b) { b[3] = 'x'; }); }},
      {"wrong size",
       [](const auto& path) { rewrite(path, [](auto& b) { putInt(b, 8, 343'980); }); }},
      {"settings size",
       [](const auto& path) {
         // The length field says 192 and the data is cut to match, so the header is consistent and
         // only the kind of block is wrong.
         rewrite(path, [](auto& b) {
           putInt(b, 8, 192);
           b.resize(12 + 192);
         });
       }},
      {"wrong version",
       [](const auto& path) { rewrite(path, [](auto& b) { putInt(b, kVersionAt, 10100); }); }},
  };
  return table;
}

TEST_F(SaveFileTest, UnusablePlayerFilesAreNotLoadedAndLeaveTheGameAlone) {
  // Every damage starts from a good save of slot 2 by the previous record.
  for (const Damage& damage : damages()) {
    SCOPED_TRACE(damage.name);
    fillPlayer(state(), 1);
    ASSERT_TRUE(state().save(2));
    damage.apply(file(2));

    // The new record gets its own values and reference time, which a refused load must leave
    // exactly as they were, so load has to check the whole file before copying anything in.
    GameState& fresh = restart();
    fillPlayer(fresh, 2);
    const auto before = copyOf(fresh.player);
    const std::int64_t reference = fresh.referenceTime();
    EXPECT_FALSE(fresh.load(2));
    EXPECT_TRUE(sameBytes(fresh.player, *before));
    EXPECT_EQ(fresh.referenceTime(), reference);
  }
}

TEST_F(SaveFileTest, APlayerFileIsNotASettingsFile) {
  fillPlayer(state(), 1);
  ASSERT_TRUE(state().save(1));
  // A new run reads the settings file while it is constructed, so it has to reject this player
  // file and keep the default slot names.
  std::filesystem::copy_file(file(1), file(0));
  GameState& fresh = restart();
  EXPECT_FALSE(fresh.load(0));
  EXPECT_EQ(fresh.slotName(1), "New Player");  // the defaults stand
}

TEST_F(SaveFileTest, AnUnusablePlayerFileFallsBackToItsBackup) {
  for (const Damage& damage : damages()) {
    SCOPED_TRACE(damage.name);
    fillPlayer(state(), 5);
    state().createPlayer(2, "Bea");  // writes settings, player file and backup
    state().player.money = 4321;
    // The copy is taken after saveAll, so the backup must also carry the money change for the
    // comparison below to hold.
    ASSERT_TRUE(state().saveAll());
    const auto good = copyOf(state().player);
    damage.apply(file(2));

    // The scan finds file 2 unusable and loads backup 22 into the record.
    GameState& fresh = restartAndScan();
    EXPECT_TRUE(fresh.slotIsUsed(2));
    EXPECT_EQ(fresh.settings.currentSlot, 2);
    EXPECT_TRUE(sameBytes(fresh.player, *good));  // nothing of the damaged file remains

    // The next full save writes the player file again.
    ASSERT_TRUE(fresh.saveAll());
    EXPECT_EQ(readBytes(file(2)), readBytes(file(22)));
    // Ends the run and removes the backup, so the load below succeeds only if the player file
    // written by saveAll is good on its own.
    GameState::release();
    std::filesystem::remove(file(22));
    EXPECT_TRUE(restart().load(2));
    // Clears slot 2 so the next damage starts over.
    state().deletePlayer(2);
  }
}

TEST_F(SaveFileTest, ABackupStandsInForAnotherSlotAndThatSlotIsRepairedAtTheNextSave) {
  state().createPlayer(1, "Al");
  state().createPlayer(3, "Cy");
  state().player.money = 3333;
  state().switchPlayer(1);  // saves Cy and makes slot 1 current
  state().save(0);
  // Only the player file goes; backup 23 still holds Cy with 3333.
  std::filesystem::remove(file(3));  // slot 3 has only its backup now

  GameState& fresh = restartAndScan();
  EXPECT_EQ(fresh.settings.currentSlot, 1);
  EXPECT_EQ(fresh.slotName(3), "Cy");
  // The scan loads from the backup but writes no player file.
  EXPECT_FALSE(std::filesystem::exists(file(3)));
  ASSERT_TRUE(fresh.saveAll());
  // The missing player file is written from the backup's data at the next full save.
  EXPECT_EQ(readBytes(file(3)), readBytes(file(23)));

  fresh.switchPlayer(3);
  EXPECT_EQ(fresh.playerName(), "Cy");
  EXPECT_EQ(fresh.player.money, 3333);
}

TEST_F(SaveFileTest, WhenFileAndBackupAreBothUnusableTheSlotIsEmpty) {
  state().createPlayer(4, "Di");
  state().createPlayer(5, "Ed");
  for (int slot : {4, 24}) {
    // Version 1 in both the player file and its backup leaves the slot with nothing loadable.
    rewrite(file(slot), [](auto& b) { putInt(b, kVersionAt, 1); });
  }
  GameState& fresh = restartAndScan();
  EXPECT_FALSE(fresh.slotIsUsed(4));
  EXPECT_EQ(fresh.slotName(4), "New Player");
  // Slot 5, created last, was current and stays so; the scan gives up only slot 4.
  EXPECT_EQ(fresh.settings.currentSlot, 5);
  EXPECT_EQ(fresh.playerName(), "Ed");
}

}  // namespace
}  // namespace greenmoot
