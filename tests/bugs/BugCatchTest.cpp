/*
 * Exercises the net catch on the shared bug. It checks which click offsets each net tier reaches
 * and that there is nothing to catch without a bug or after a catch. It also checks that an
 * already collected kind sells at a price set by its rarity, while a new kind joins the collection
 * with sparkles and a chime, and covers the one-time tutorial notices and the grant for completing
 * all 48 kinds. Each test seeds std::srand with its own number before spawning, so every run
 * starts from the same random sequence.
 */
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bugs/BugTestSupport.h"

namespace greenmoot {
namespace {

using test::BugTest;

class BugCatchTest : public BugTest {
 protected:
  void SetUp() override {
    BugTest::SetUp();
    // Clears every pending tutorial flag; the two tests that check notices set their own flag (188
    // or 199) afterwards.
    player().tutorialPending.fill(0);
  }
  // A butterfly well inside the screen, then left where it is.
  void butterflyOnScreen() {
    do {
      bug().forceSpawn(3);  // a collected kind may stay away
    } while (!bug().present());
    // Steps frames until the bug is more than 60 down, for at most 400 frames; the lambda captures
    // nothing, so it reads the bug through Bug::instance().
    framesUntil([] { return Bug::instance().y() > 60; }, 400);
  }
  // A swing right on the bug's first box.
  bool swing() { return bug().tryCatch(bug().x() + 10, bug().y() - 10); }
};

TEST_F(BugCatchTest, EachNetReachesItsBoxes) {
  struct Case {
    int netTier;
    int offsetX;  // of the click from the bug's position
    int offsetY;
    bool hit;
  };
  // The cases pin each box edge. For tier 0, offsets 10 and 50 across and -10 and 15 down hit,
  // while one step past each misses. Tier 1 reaches (80, 50) but not 81 or 51.
  const Case cases[] = {
      {0, 10, -10, true}, {0, 9, -10, false}, {0, 10, -11, false}, {0, 50, 15, true},
      {0, 51, 15, false}, {0, 50, 16, false}, {0, 30, 40, false},  // too low for the crude net
      {1, 30, 40, true},  {2, 30, 40, true},  {1, 80, 50, true},   {1, 81, 50, false},
      {1, 80, 51, false}, {1, 20, 10, true},  {2, 19, 51, false},  {2, 50, 15, true},
  };
  std::srand(41);
  for (const Case& c : cases) {
    // Each case gets its net and then a fresh butterfly, so no case starts from the bug an earlier
    // hit caught.
    giveNet(c.netTier);
    butterflyOnScreen();
    const int x = bug().x();
    const int y = bug().y();
    EXPECT_EQ(bug().tryCatch(x + c.offsetX, y + c.offsetY), c.hit)
        << "tier " << c.netTier << " at " << c.offsetX << ',' << c.offsetY;
    EXPECT_EQ(bug().caught(), c.hit);
  }
  // Hits alone leave these counters at zero.
  EXPECT_EQ(player().netSwings, 0) << "the greenhouse counts the swings";
  EXPECT_EQ(player().bugsCaught, 0);
}

TEST_F(BugCatchTest, NothingToCatchWithoutABugOrOnceItIsCaught) {
  EXPECT_FALSE(bug().tryCatch(100, 100));
  std::srand(43);
  butterflyOnScreen();
  ASSERT_TRUE(swing());
  const int money = player().money;
  // The bug caught above is still the current one, so a second swing returns false and pays
  // nothing.
  EXPECT_FALSE(swing());
  EXPECT_EQ(player().money, money);
  EXPECT_EQ(bug().collectedCount(), 1);
}

TEST_F(BugCatchTest, ACollectedKindIsSoldByItsRarity) {
  struct Case {
    int kind;
    int price;
    int message;
  };
  // Three price bands, each with its own status message: 5 with 139, 20 with 140, and 40 with 141.
  const Case cases[] = {{0, 5, 139},   {12, 5, 139}, {36, 5, 139},  {5, 20, 140},
                        {30, 20, 140}, {9, 40, 141}, {47, 40, 141}, {33, 40, 141}};
  std::srand(47);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "kind " << c.kind);
    // Released before each case so shownId and style come from this swing alone.
    StatusLine::release();
    summon(c.kind);
    // Marking the kind as collected makes the catch a sale rather than a new entry. For kind 5 the
    // sale takes money from 100 to 120 and otherMoneyEarned from 7 to 27.
    player().bugCollected[static_cast<std::size_t>(c.kind)] = 1;
    player().money = 100;
    player().otherMoneyEarned = 7;
    ASSERT_TRUE(swing());
    EXPECT_EQ(player().money, 100 + c.price);
    EXPECT_EQ(player().otherMoneyEarned, 7 + c.price);
    EXPECT_EQ(StatusLine::instance().shownId(), c.message);
    EXPECT_EQ(StatusLine::instance().style(), StatusLine::kGreen);
    EXPECT_EQ(played(), std::vector<std::string>{"coin.ogg"});
    EXPECT_EQ(audio_.voices[0].volume, volumeAt(1.0f));
    // Every sold bug heads for the same point, unlike the new kind's (614, 539) below.
    EXPECT_EQ(bug().flyTo(), (BugPoint{50, 529}));
    EXPECT_EQ(bug().collectedCount(), 1);
    // Unmarked again so the next case also starts with a collection of one.
    player().bugCollected[static_cast<std::size_t>(c.kind)] = 0;
  }
}

TEST_F(BugCatchTest, ANewKindJoinsTheCollectionInABurstOfSparkles) {
  std::srand(53);
  summon(33);
  player().money = 100;
  ASSERT_TRUE(swing());
  EXPECT_EQ(player().bugCollected[33], 1);
  EXPECT_EQ(bug().collectedCount(), 1);
  // A new kind pays nothing and earns nothing.
  EXPECT_EQ(player().money, 100);
  EXPECT_EQ(player().otherMoneyEarned, 0);
  EXPECT_EQ(StatusLine::instance().shownId(), 142);
  EXPECT_EQ(StatusLine::instance().style(), StatusLine::kGreen);
  EXPECT_EQ(played(), std::vector<std::string>{"cross_breed_chime_1.ogg"});
  EXPECT_EQ(bug().flyTo(), (BugPoint{614, 539}));
  EXPECT_TRUE(bug().caught());
  EXPECT_TRUE(bug().present());

  // Six sparkles in two rounds of types 16, 17 and 3. Each lies between 5 pixels left of or above
  // the bug and 14 right of or below it.
  const int types[] = {16, 17, 3, 16, 17, 3};
  EXPECT_EQ(EffectPool::instance().activeCount(), 6);
  for (int slot = 0; slot < 6; ++slot) {
    const Effect& sparkle = EffectPool::instance().effect(slot);
    EXPECT_EQ(sparkle.type, types[slot]);
    EXPECT_GE(sparkle.x, bug().x() - 5);
    EXPECT_LE(sparkle.x, bug().x() + 14);
    EXPECT_GE(sparkle.y, bug().y() - 5);
    EXPECT_LE(sparkle.y, bug().y() + 14);
    EXPECT_EQ(sparkle.ticksPerFrame, 3);
    EXPECT_FALSE(sparkle.loop);
    EXPECT_EQ(sparkle.motion, EffectMotion::kBurst);
  }
}

TEST_F(BugCatchTest, TheFirstCatchPostsTheTutorialConfirmationOnce) {
  std::srand(59);
  player().tutorialPending[188] = 1;
  butterflyOnScreen();
  ASSERT_TRUE(swing());
  EXPECT_EQ(player().tutorialPending[188], 0);
  EXPECT_EQ(GameState::instance().notices[0].messageId, 188);
  EXPECT_EQ(GameState::instance().notices[0].screenId, 1);

  butterflyOnScreen();
  ASSERT_TRUE(swing());
  // The second catch leaves notices[1] with screenId 0.
  EXPECT_EQ(GameState::instance().notices[1].screenId, 0) << "no second notice";
}

TEST_F(BugCatchTest, TheLastKindPaysTheGrantOnce) {
  std::srand(61);
  // Every kind but 2 is collected, and the catch raises the count to 48, so the butterfly spawned
  // here is that kind.
  player().bugCollected.fill(1);
  player().bugCollected[2] = 0;
  player().tutorialPending[199] = 1;
  butterflyOnScreen();
  ASSERT_TRUE(swing());
  EXPECT_EQ(bug().collectedCount(), 48);
  EXPECT_EQ(player().money, 5000);
  EXPECT_EQ(player().otherMoneyEarned, 5000);
  EXPECT_EQ(player().tutorialPending[199], 0);
  EXPECT_EQ(GameState::instance().notices[0].messageId, 199);
  EXPECT_EQ(GameState::instance().notices[0].screenId, 1);

  butterflyOnScreen();
  ASSERT_TRUE(swing());  // now a duplicate: its price only
  // The duplicate adds 5, the lowest sale price above, and posts no further notice.
  EXPECT_EQ(player().money, 5005);
  EXPECT_EQ(player().otherMoneyEarned, 5005);
  EXPECT_EQ(GameState::instance().notices[1].screenId, 0);
}

TEST_F(BugCatchTest, NoGrantBeforeTheCollectionIsComplete) {
  std::srand(67);
  player().bugCollected.fill(1);
  player().bugCollected[2] = 0;
  player().bugCollected[40] = 0;
  player().tutorialPending[199] = 1;
  butterflyOnScreen();
  ASSERT_TRUE(swing());
  // With kinds 2 and 40 missing, one catch reaches only 47. There is no grant, nothing is paid for
  // the new kind, and tutorial 199 stays pending.
  EXPECT_EQ(bug().collectedCount(), 47);
  EXPECT_EQ(player().money, 0);
  EXPECT_EQ(player().tutorialPending[199], 1);
  EXPECT_EQ(GameState::instance().notices[0].screenId, 0);
}

}  // namespace
}  // namespace greenmoot
