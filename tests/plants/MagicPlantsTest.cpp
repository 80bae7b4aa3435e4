/*
 * Tests the detection of the six magic foliage-and-flower pairs on the GameState singleton. SetUp
 * releases the singleton, marks every magic notice pending, clears the restored flags and resets
 * species prices, and TearDown releases it again so no test sees another's state. checkMagic
 * returns a pair's row once, flags it restored, clears its pending notice and queues a greenhouse
 * notice. isMagic flags the pair without queuing or repricing.
 */
#include <memory>

#include <gtest/gtest.h>

#include "plants/MagicPlants.h"
#include "plants/SpeciesTables.h"
#include "state/GameState.h"
#include "state/ScreenId.h"
#include "support/IsolatedFiles.h"

namespace greenmoot {
namespace {

// A fresh game record whose magic announcements are still to be shown.
class MagicPlantsTest : public ::testing::Test {
 protected:
  // Releasing first makes instance() build a fresh record for this test.
  void SetUp() override {
    GameState::release();
    for (const MagicPlant& magic : kMagicPlants) {
      state().player.tutorialPending[magic.notice] = 1;
    }
    state().player.magicPlantRestored.fill(0);
    resetSpeciesValues(state().player);
  }
  void TearDown() override { GameState::release(); }

  static GameState& state() { return GameState::instance(); }
  // A notice slot counts as queued when its screenId is nonzero; empty slots must hold 0.
  static int queuedNotices() {
    int queued = 0;
    for (const Notice& notice : state().notices) {
      queued += notice.screenId != 0 ? 1 : 0;
    }
    return queued;
  }

  test::IsolatedFiles files_;
};

TEST_F(MagicPlantsTest, TheSixSpeciesAreAnnouncedOnceEach) {
  struct Case {
    int foliage;
    int flower;
    int row;
    int notice;
  };
  const Case cases[] = {{14, 16, 0, 203}, {4, 4, 1, 201},   {7, 7, 2, 202},
                        {2, 14, 3, 200},  {11, 10, 4, 204}, {13, 13, 5, 205}};
  int found = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.foliage << ", " << c.flower);
    EXPECT_EQ(magicPlantIndex(c.foliage, c.flower), c.row);
    EXPECT_EQ(checkMagic(state(), c.foliage, c.flower), c.row);
    ++found;
    EXPECT_EQ(state().player.magicPlantRestored[c.row], 1);
    EXPECT_EQ(magicPlantsFound(state().player), found);
    EXPECT_EQ(state().player.tutorialPending[c.notice], 0);
    ASSERT_EQ(queuedNotices(), found);
    // Notices are appended in discovery order, so the latest sits at index found - 1.
    EXPECT_EQ(state().notices[found - 1].messageId, c.notice);
    EXPECT_EQ(state().notices[found - 1].screenId, SCREEN_GREENHOUSE);

    // A second find returns -1 and adds no notice.
    EXPECT_EQ(checkMagic(state(), c.foliage, c.flower), -1);  // found a second time
    EXPECT_EQ(queuedNotices(), found);
  }
  EXPECT_TRUE(allMagicPlantsFound(state().player));
}

TEST_F(MagicPlantsTest, NearMissesAreOrdinarySpecies) {
  // Each pair is one step off a magic pair in one kind, or has its two kinds swapped, so the match
  // is exact and ordered; {0, 0} lies outside the species.
  const std::pair<int, int> nearMisses[] = {{14, 15}, {14, 17}, {15, 16}, {16, 14}, {4, 5},
                                            {3, 4},   {7, 8},   {6, 7},   {14, 2},  {2, 13},
                                            {10, 11}, {11, 11}, {13, 12}, {12, 13}, {0, 0}};
  for (auto [foliage, flower] : nearMisses) {
    EXPECT_EQ(magicPlantIndex(foliage, flower), -1) << foliage << ", " << flower;
    EXPECT_EQ(checkMagic(state(), foliage, flower), -1);
    EXPECT_FALSE(isMagic(state().player, foliage, flower));
  }
  EXPECT_EQ(magicPlantsFound(state().player), 0);
  EXPECT_EQ(queuedNotices(), 0);
}

TEST_F(MagicPlantsTest, AnAnnouncementAlreadyShownIsNotQueuedAgain) {
  // With notice 202 already shown, the plant is still flagged and its row returned, but nothing is
  // queued.
  state().player.tutorialPending[202] = 0;
  EXPECT_EQ(checkMagic(state(), 7, 7), kRoseOfJoy);
  EXPECT_EQ(state().player.magicPlantRestored[kRoseOfJoy], 1);
  EXPECT_EQ(queuedNotices(), 0);
}

TEST_F(MagicPlantsTest, OnlyTheFlowerOfKnowledgeRepricesEverySpecies) {
  // Every price set to 1, so any repricing shows.
  for (auto& row : state().player.speciesPrice) {
    row.fill(1);
  }
  checkMagic(state(), 14, 16);
  EXPECT_EQ(state().player.speciesPrice[4][4], 1);

  checkMagic(state(), 4, 4);
  EXPECT_EQ(state().player.speciesPrice[4][4], 164);
  EXPECT_EQ(state().player.speciesPrice[1][1], 10);
  // Only finding 4, 4 reprices; index 0 is no species, so its price stays.
  EXPECT_EQ(state().player.speciesPrice[0][0], 1);  // outside the species
}

TEST_F(MagicPlantsTest, IsMagicSetsTheFlagQuietly) {
  for (auto& row : state().player.speciesPrice) {
    row.fill(1);
  }
  for (const MagicPlant& magic : kMagicPlants) {
    EXPECT_TRUE(isMagic(state().player, magic.foliageKind, magic.flowerKind));
    // The second call shows isMagic still answers true for a pair already flagged.
    EXPECT_TRUE(isMagic(state().player, magic.foliageKind, magic.flowerKind));
  }
  EXPECT_TRUE(allMagicPlantsFound(state().player));
  EXPECT_EQ(queuedNotices(), 0);
  EXPECT_EQ(state().player.speciesPrice[4][4], 1);
  // Once flagged, the plant update finds nothing new to announce.
  EXPECT_EQ(checkMagic(state(), 4, 4), -1);
  EXPECT_EQ(queuedNotices(), 0);
}

}  // namespace
}  // namespace greenmoot
