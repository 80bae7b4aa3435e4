/*
 * Tests GameState::newGame and startOver: what a new game resets and what it keeps. It also checks
 * where the pluggable NewGameRules steps run among the built-in steps, the order in which
 * std::rand draws are consumed, and the fixed starter seeds and chemicals. playAWhile first fills
 * the block with nonzero values so each reset is visible. The recording rules log their calls and
 * check the block's state at each step.
 */
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "state/GameState.h"
#include "state/NewGame.h"
#include "state/Random.h"
#include "state/StateTestSupport.h"

namespace greenmoot {
namespace {

using test::copyOf;

// Leaves something in every part of the block that a new game resets.
void playAWhile(PlayerBlock& player) {
  // Every value is nonzero and differs from what newGame sets, for example money 9000 against 250,
  // so any field left unreset shows up.
  player.money = 9000;
  player.scoreId = 77;
  player.gameStartTime = 1234;
  player.plantSalesMoney = 5;
  player.plantsSold = 6;
  player.averagePrice = 7;
  player.plantsCured = 8;
  player.seedsPlanted = 9;
  player.waterUsed = 10;
  player.branchesPruned = 11;
  player.netSwings = 12;
  player.bugsCaught = 13;
  player.nurseryVisitors = 14;
  player.magicPlantsFound = 2;
  player.otherMoneyEarned = 15;
  player.onlineRanks.fill(3);
  player.speciesDiscovered[4][7] = 1;
  player.speciesBaseValue[3][3] = 40;
  player.speciesPrice[3][3] = 44;
  player.magicPlantRestored.fill(1);
  player.tutorialPending.fill(1);
  player.bugCollected.fill(1);
  player.heldObject = 6;
  player.pendingTutorial = 12;
  player.catalogue[7].owned = 1;
  player.pots[3].foliageKind = 5;
  player.pots[3].potStyle = 6;
  // Seed 50 is not a starter place, so newGame must turn it back into an empty record.
  player.seeds[50] = SeedRecord{1, 2, 3, 4, 5, 6, 1, {}, 16, 1};
  player.chemicalTray[3] = ChemicalSlot{1, {}, 34, 3};
  player.seedOffers[4].occupied = 0;
}

class NewGameTest : public test::StateTest {
 protected:
  // A full game is only shown through the rules here, which leave a mark and note the order.
  void useRecordingRules() {
    NewGameRules rules;
    // catalogue runs first, after the block was cleared, and leaves a mark the next rule looks
    // for.
    rules.catalogue = [this](PlayerBlock& player) {
      calls.push_back("catalogue");
      EXPECT_EQ(player.money, 0);  // the block was cleared first
      player.catalogue[0].owned = 1;
    };
    rules.speciesTables = [this](PlayerBlock& player) {
      calls.push_back("species");
      EXPECT_EQ(player.catalogue[0].owned, 1);
      EXPECT_EQ(player.speciesPrice[3][3], 0);
      // The species rule runs before the chemical tray is filled and before pendingTutorial
      // becomes −1.
      EXPECT_EQ(player.chemicalTray[3].occupied, 0);
      // Prices must never be drawn with the previous game's Flower of Knowledge.
      EXPECT_EQ(player.magicPlantRestored[1], 0);
      EXPECT_EQ(player.pendingTutorial, 0);
      // One draw from randomBelow(1000) is kept, so RandomDrawsComeInTheirOrder can compare it
      // with the first std::rand after reseeding.
      speciesDraw = randomBelow(1000);
    };
    rules.seedOffers = [this](PlayerBlock& player) {
      calls.push_back("offers");
      // Offers run after pendingTutorial is set to −1 and the next refresh a day ahead, but before
      // the starting money is given.
      EXPECT_EQ(player.pendingTutorial, -1);
      EXPECT_EQ(player.nextOfferRefresh, GameState::instance().clockSeconds() + 86'400);
      EXPECT_EQ(player.money, 0);
      offersDraw = randomBelow(1000);
    };
    state().setNewGameRules(std::move(rules));
  }

  std::vector<std::string> calls;
  int speciesDraw = -1;
  int offersDraw = -1;
};

TEST_F(NewGameTest, RulesRunInTheirPlacesAmongTheSteps) {
  useRecordingRules();
  clock_->jump(5000);
  playAWhile(state().player);
  state().newGame();
  EXPECT_EQ(calls, (std::vector<std::string>{"catalogue", "species", "offers"}));
  EXPECT_EQ(state().player.nextOfferRefresh, state().clockSeconds() + 86'400);
}

// Species prices, then offers, then the pot styles row by row, then the starter seeds.
TEST_F(NewGameTest, RandomDrawsComeInTheirOrder) {
  useRecordingRules();
  std::srand(4242);
  state().newGame();

  // Reseeding replays the sequence newGame consumed, so each expectation below takes the next draw
  // in turn.
  std::srand(4242);
  EXPECT_EQ(speciesDraw, std::rand() % 1000);
  EXPECT_EQ(offersDraw, std::rand() % 1000);
  for (const PlantRecord& pot : state().player.pots) {
    // One rand() % 6 per pot, in pot order.
    EXPECT_EQ(pot.potStyle, std::rand() % 6);
  }
  std::vector<int> storageKinds;
  for (int i = 0; i < 8; ++i) {
    // Each kind is 4 × (r % 5) + 1, which is one of 1, 5, 9, 13 or 17. Two draws go to each of
    // places 9 to 12, even though places 9 and 12 are forced.
    storageKinds.push_back(4 * (std::rand() % 5) + 1);
  }
  for (const int place : {10, 11}) {  // places 9 and 12 are forced
    const SeedRecord& seed = state().player.seeds[static_cast<std::size_t>(place)];
    // Place 10 uses draws 2 and 3, place 11 draws 4 and 5.
    const std::size_t at = static_cast<std::size_t>(2 * (place - 9));
    // When both draws are 13, the foliage becomes 17, so no seed is 13 on 13. StarterSeeds checks
    // this.
    const bool tree = storageKinds[at] == 13 && storageKinds[at + 1] == 13;
    EXPECT_EQ(seed.foliageKind, tree ? 17 : storageKinds[at]) << place;
    EXPECT_EQ(seed.flowerKind, storageKinds[at + 1]) << place;
  }
}

TEST_F(NewGameTest, SameSeedSameGame) {
  useRecordingRules();
  std::srand(99);
  state().newGame();
  const auto first = copyOf(state().player);
  playAWhile(state().player);
  std::srand(99);
  state().newGame();
  // After another dirty play, the same seed must give a byte-identical block.
  EXPECT_EQ(std::memcmp(first.get(), &state().player, sizeof(PlayerBlock)), 0);
}

TEST_F(NewGameTest, StarterSeeds) {
  const std::vector<int> common = {1, 5, 9, 13, 17};
  for (unsigned seed = 1; seed <= 300; ++seed) {
    std::srand(seed);
    state().newGame();
    const auto& seeds = state().player.seeds;
    SCOPED_TRACE(seed);

    std::vector<int> trayFoliage, trayFlowers;
    for (int place = 0; place < 4; ++place) {
      const SeedRecord& s = seeds[static_cast<std::size_t>(place)];
      trayFoliage.push_back(s.foliageKind);
      trayFlowers.push_back(s.flowerKind);
      // Tray seeds 0 to 3 have no parents; every parent field is −1.
      EXPECT_EQ(s.parentAFoliage, -1);
      EXPECT_EQ(s.parentAFlower, -1);
      EXPECT_EQ(s.parentBFoliage, -1);
      EXPECT_EQ(s.parentBFlower, -1);
    }
    // In every game, both kind 1 and kind 17 appear among the tray's foliage kinds and among its
    // flower kinds.
    for (const auto* kinds : {&trayFoliage, &trayFlowers}) {
      EXPECT_NE(std::ranges::find(*kinds, 1), kinds->end());
      EXPECT_NE(std::ranges::find(*kinds, 17), kinds->end());
    }

    EXPECT_EQ(seeds[9].foliageKind, 9);
    EXPECT_EQ(seeds[9].flowerKind, 17);
    EXPECT_EQ(seeds[12].foliageKind, 17);
    EXPECT_EQ(seeds[12].flowerKind, 9);
    for (const int place : {0, 1, 2, 3, 9, 10, 11, 12}) {
      const SeedRecord& s = seeds[static_cast<std::size_t>(place)];
      EXPECT_FALSE(s.foliageKind == 13 && s.flowerKind == 13) << place;
      EXPECT_NE(std::ranges::find(common, s.foliageKind), common.end()) << place;
      EXPECT_NE(std::ranges::find(common, s.flowerKind), common.end()) << place;
      // The picture follows the foliage kind: 9 gives 32, 17 gives 64.
      EXPECT_EQ(s.picture, 4 * s.foliageKind - 4) << place;
      EXPECT_EQ(s.occupied, 1) << place;
      EXPECT_EQ(s.value, 1) << place;
    }
    for (std::size_t place = 0; place < seeds.size(); ++place) {
      // Every place other than the tray and places 9 to 12 must match SeedRecord::empty byte for
      // byte.
      if (place < 4 || (place >= 9 && place <= 12)) {
        continue;
      }
      const SeedRecord& s = seeds[place];
      const SeedRecord empty = SeedRecord::empty();
      EXPECT_EQ(std::memcmp(&s, &empty, sizeof s), 0) << place;
    }
  }
}

TEST_F(NewGameTest, EverySeedCanBeEitherKindOneOrSeventeen) {
  // Over many games the forced kinds land on every tray place.
  bool seen[4][2] = {};
  for (unsigned seed = 1; seed <= 200; ++seed) {
    std::srand(seed);
    state().newGame();
    for (int place = 0; place < 4; ++place) {
      const int kind = state().player.seeds[static_cast<std::size_t>(place)].flowerKind;
      // Kind 1 and kind 17 are each expected to land on every tray place in at least one of the
      // 200 games.
      seen[place][0] |= kind == 1;
      seen[place][1] |= kind == 17;
    }
  }
  for (const auto& place : seen) {
    EXPECT_TRUE(place[0] && place[1]);
  }
}

TEST_F(NewGameTest, ResetsTheGameAndKeepsTheOptionsAndBusinessName) {
  PlayerBlock& player = state().player;
  state().setPlayerName("Cy");
  player.difficulty = 2;
  player.musicVolume = 0.2f;
  player.musicTracks = {1, 0, 1, 0};
  player.soundVolume = 0.7f;
  player.gameSpeed = 15;
  std::strcpy(player.businessName.data(), "Cy's Plants");
  player.businessNameLength = 11;
  // Index 5 of reserved1373 keeps its 9. newGame writes 1 into indexes 4 and 6, and 10 into the
  // last entry of reserved1404.
  player.reserved1373[5] = 9;
  playAWhile(player);
  state().tutorialBusy = true;

  state().newGame();
  // newGame clears the player name; startOver keeps it.
  EXPECT_EQ(state().playerName(), "");
  EXPECT_EQ(player.difficulty, 2);
  EXPECT_EQ(player.musicVolume, 0.2f);
  EXPECT_EQ(player.musicTracks, (std::array<std::int32_t, 4>{1, 0, 1, 0}));
  EXPECT_EQ(player.soundVolume, 0.7f);
  EXPECT_EQ(player.gameSpeed, 15);
  EXPECT_STREQ(player.businessName.data(), "Cy's Plants");
  EXPECT_EQ(player.businessNameLength, 11);
  EXPECT_EQ(player.reserved1373, (std::array<std::uint8_t, 7>{0, 0, 0, 0, 1, 9, 1}));
  EXPECT_EQ(player.reserved1404, (std::array<std::int32_t, 6>{0, 0, 0, 0, 0, 10}));

  EXPECT_FALSE(state().tutorialBusy);
  EXPECT_EQ(player.formatVersion, 10101);
  EXPECT_EQ(player.money, 250);
  EXPECT_EQ(player.scoreId, 0);
  EXPECT_EQ(player.heldObject, 0);
  EXPECT_EQ(player.toolFlags, (std::array<std::int32_t, 2>{1, 1}));
  EXPECT_EQ(player.pendingTutorial, -1);
  EXPECT_EQ(player.gameStartTime, 0);
  for (const std::int32_t counter :
       {player.plantSalesMoney, player.plantsSold, player.averagePrice, player.plantsCured,
        player.seedsPlanted, player.waterUsed, player.branchesPruned, player.netSwings,
        player.bugsCaught, player.nurseryVisitors, player.magicPlantsFound,
        player.otherMoneyEarned}) {
    EXPECT_EQ(counter, 0);
  }
  EXPECT_EQ(player.onlineRanks, (std::array<std::int32_t, 12>{}));
  EXPECT_EQ(player.speciesDiscovered[4][7], 0);
  EXPECT_EQ(player.speciesBaseValue[3][3], 0);  // no species rules wired here
  EXPECT_EQ(player.speciesPrice[3][3], 0);
  EXPECT_EQ(player.magicPlantRestored, (std::array<std::uint8_t, 6>{}));
  EXPECT_TRUE(std::ranges::all_of(player.tutorialPending, [](auto b) { return b == 0; }));
  EXPECT_TRUE(std::ranges::all_of(player.bugCollected, [](auto b) { return b == 0; }));
  EXPECT_EQ(player.catalogue[7].owned, 0);
  for (const PlantRecord& pot : player.pots) {
    EXPECT_EQ(pot.foliageKind, 0);
    // Pot styles come from rand() % 6.
    EXPECT_GE(pot.potStyle, 0);
    EXPECT_LE(pot.potStyle, 5);
  }
}

TEST_F(NewGameTest, StarterChemicals) {
  playAWhile(state().player);
  state().newGame();
  struct Case {
    int occupied, number, doses;
  };
  // Slots 0 to 2 get catalogue numbers 33, 27 and 35 with 5, 15 and 2 doses. Slot 3 ends up empty
  // even though playAWhile had filled it.
  const Case expected[4] = {{1, 33, 5}, {1, 27, 15}, {1, 35, 2}, {0, 0, 0}};
  for (std::size_t slot = 0; slot < 4; ++slot) {
    const ChemicalSlot& got = state().player.chemicalTray[slot];
    EXPECT_EQ(got.occupied, expected[slot].occupied) << slot;
    EXPECT_EQ(got.catalogueNumber, expected[slot].number) << slot;
    EXPECT_EQ(got.doses, expected[slot].doses) << slot;
  }
}

TEST_F(NewGameTest, StartingOverKeepsTheNameAndClearsTheStatistics) {
  GameState& game = restartAndScan();
  game.createPlayer(2, "Dee");
  playAWhile(game.player);
  game.player.soundVolume = 0.3f;
  // startOver keeps the name and options, like the sound volume, and resets money and statistics
  // as newGame does.
  game.startOver();
  EXPECT_EQ(game.playerName(), "Dee");
  EXPECT_EQ(game.player.soundVolume, 0.3f);
  EXPECT_EQ(game.player.money, 250);
  EXPECT_EQ(game.player.plantsSold, 0);
  EXPECT_EQ(game.player.otherMoneyEarned, 0);
  EXPECT_EQ(game.player.speciesDiscovered[4][7], 0);
  EXPECT_EQ(game.player.magicPlantsFound, 0);
}

}  // namespace
}  // namespace greenmoot
