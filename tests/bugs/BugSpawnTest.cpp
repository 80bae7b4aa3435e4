/*
 * Checks how the greenhouse bug is spawned: when spawnCheck draws random numbers at all, how often
 * bugs come, how collected kinds and a restored fragrance tree change that, which kinds potted
 * plants draw in, where each group starts and where flyers head. To prove a call drew nothing,
 * tests reseed std::rand and compare the next draw with one taken earlier from the same seed. Most
 * tests run hundreds or thousands of spawnCheck calls and remove the bug after each, because a
 * present bug makes the check draw nothing.
 */
#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <map>
#include <set>
#include <utility>

#include <gtest/gtest.h>

#include "bugs/BugTestSupport.h"
#include "plants/MagicPlants.h"

namespace greenmoot {
namespace {

using test::BugTest;
using test::FakeAudio;
using Point = std::pair<int, int>;

TEST_F(BugTest, ChecksDrawNothingWhileABugIsPresentOrTimeIsStopped) {
  std::srand(5);
  // The first draw of seed 5 is kept; reseeding later and drawing again shows whether anything
  // consumed it in between.
  const int firstDraw = std::rand();
  bug().forceSpawn(3);
  ASSERT_TRUE(bug().present());
  std::srand(5);
  // With a bug present, the check draws nothing and leaves the kind at 2.
  bug().spawnCheck();
  EXPECT_EQ(std::rand(), firstDraw);
  EXPECT_EQ(bug().kind(), 2);

  bug().remove();
  // Stopped time is written as the slow speed plus the stopped offset.
  player().gameSpeed = kSlowSpeed + kTimeStoppedOffset;
  std::srand(5);
  for (int check = 0; check < 1000; ++check) {
    bug().spawnCheck();
  }
  EXPECT_FALSE(bug().present());
  EXPECT_EQ(std::rand(), firstDraw);
}

TEST_F(BugTest, BugsComeAsOftenAsTheChanceSays) {
  struct Case {
    int collected;
    bool fragrance;
    double perMille;  // a collected kind stays away 40 times in 100
  };
  // Expected comers per thousand checks, within 6 either way over 40,000 checks. A collected value
  // of 48 stands for a full collection.
  const Case cases[] = {{0, false, 110}, {0, true, 120}, {48, false, 36}, {48, true, 42}};
  constexpr int kChecks = 40'000;
  for (const Case& c : cases) {
    // fill(1) marks every kind collected.
    player().bugCollected.fill(c.collected == 48 ? 1 : 0);
    player().magicPlantRestored[kMagicTreeOfFragrance] = c.fragrance ? 1 : 0;
    std::srand(11);
    int comes = 0;
    for (int check = 0; check < kChecks; ++check) {
      bug().spawnCheck();
      comes += bug().present() ? 1 : 0;
      bug().remove();
    }
    EXPECT_NEAR(comes * 1000.0 / kChecks, c.perMille, 6.0) << c.collected << ' ' << c.fragrance;
  }
}

TEST_F(BugTest, ACollectedKindStaysAwayFortyTimesInAHundred) {
  for (const bool collected : {false, true}) {
    player().bugCollected[2] = collected ? 1 : 0;
    std::srand(3);
    int comes = 0;
    for (int attempt = 0; attempt < 5000; ++attempt) {
      bug().forceSpawn(3);
      comes += bug().present() ? 1 : 0;
    }
    if (collected) {
      // When kind 2 is collected, about 60 forced spawns in 100 come; otherwise all 5,000 do.
      EXPECT_NEAR(comes / 5000.0, 0.60, 0.03);
    } else {
      EXPECT_EQ(comes, 5000);
    }
  }
}

TEST_F(BugTest, ForcedSpawnsAreButterfliesByPosition) {
  // Valid positions 1..12 give butterfly kind position - 1.
  const std::pair<int, int> cases[] = {{1, 0}, {3, 2}, {12, 11}};
  for (const auto& [position, kind] : cases) {
    bug().forceSpawn(position);
    ASSERT_TRUE(bug().present()) << position;
    EXPECT_EQ(bug().kind(), kind);
    EXPECT_EQ(bug().state(), Bug::kFlyingIn);
  }
  for (const int bad :
       {0, 13, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
    // A bug is placed first, so the bad call is seen to remove it and clear the timer.
    bug().forceSpawn(3);
    bug().forceSpawn(bad);
    EXPECT_FALSE(bug().present()) << bad;
    EXPECT_EQ(bug().timer(), 0u);
  }
}

// Kinds of the bugs that come in `spawns` successful checks.
std::multiset<int> kindsThatCome(int spawns) {
  // Keeps checking until `spawns` bugs have come, removing each one so the next check can run. It
  // never returns if no bug comes.
  std::multiset<int> kinds;
  while (static_cast<int>(kinds.size()) < spawns) {
    Bug::instance().spawnCheck();
    if (Bug::instance().present()) {
      kinds.insert(Bug::instance().kind());
      Bug::instance().remove();
    }
  }
  return kinds;
}

bool comesByChance(int kind) {
  // A kind counts as coming by chance when the random list for its group and rarity holds it
  // exactly once.
  return std::ranges::count(randomBugKinds(bugGroup(kind), bugRarity(kind)), kind) == 1;
}

TEST_F(BugTest, PlantsAreAskedFirstAndDrawInTheirKinds) {
  std::srand(2);
  setAllPots(7, 4);  // foliage 7 draws kind 2, flower 4 kind 10
  const std::multiset<int> kinds = kindsThatCome(400);
  const auto drawn = static_cast<double>(kinds.count(2) + kinds.count(10));
  // About 76 comers in 100 are the two plant kinds, within 7 either way.
  EXPECT_NEAR(drawn / 400.0, 0.76, 0.07);
  EXPECT_GT(kinds.count(2), 60u);
  EXPECT_GT(kinds.count(10), 60u);
  for (const int kind : kinds) {
    EXPECT_TRUE(kind == 2 || kind == 10 || comesByChance(kind)) << kind;
  }

  setAllPots(4, 0, 100.0f);  // draws kind 22 but never qualifies
  for (const int kind : kindsThatCome(400)) {
    EXPECT_TRUE(comesByChance(kind)) << kind;
  }
  setAllPots(23, 9);  // qualified by the flower, the foliage draws its bug as well
  const std::multiset<int> both = kindsThatCome(200);
  EXPECT_GT(both.count(47), 30u);
  EXPECT_GT(both.count(26), 30u);
}

TEST_F(BugTest, BugsStartByGroup) {
  // The fallback points are the pot grid: five columns by three rows.
  const std::set<Point> fallbackPoints = [] {
    std::set<Point> points;
    for (const int x : {309, 402, 491, 587, 682}) {
      for (const int y : {105, 241, 387}) {
        points.insert({x, y});
      }
    }
    return points;
  }();
  std::set<int> leftStarts;
  std::set<int> rightStarts;
  std::set<BugGroup> groups;
  std::srand(4);
  for (int spawns = 0; spawns < 600;) {
    audio_.voices.clear();
    bug().spawnCheck();
    if (!bug().present()) {
      continue;
    }
    ++spawns;
    const int kind = bug().kind();
    const BugGroup group = bugGroup(kind);
    groups.insert(group);
    SCOPED_TRACE(::testing::Message() << "kind " << kind);
    EXPECT_GE(bug().opacity(), 70);
    EXPECT_LE(bug().opacity(), 99);
    EXPECT_EQ(bug().wingFrame(), 0);
    EXPECT_EQ(bug().stepCounter(), 0);
    EXPECT_EQ(bug().walked(), 0);
    EXPECT_FALSE(bug().caught());
    ASSERT_EQ(audio_.voices.size(), 1u);
    const FakeAudio::Voice& sound = audio_.voices[0];
    if (group == BugGroup::kButterfly || group == BugGroup::kDragonfly) {
      EXPECT_EQ(bug().state(), Bug::kFlyingIn);
      EXPECT_GE(bug().x(), 200);
      EXPECT_LT(bug().x(), 600);
      EXPECT_EQ(bug().y(), -50);
      EXPECT_EQ(bug().dx(), 0);
      EXPECT_EQ(bug().dy(), 0);
      EXPECT_EQ(bug().timer(), static_cast<std::uint32_t>(now() + 22));
      EXPECT_TRUE(fallbackPoints.contains({bug().destX(), bug().destY()}));
      const bool dragonfly = group == BugGroup::kDragonfly;
      EXPECT_EQ(sound.file, dragonfly ? "insect_buzz.ogg" : "butterfly.ogg");
      EXPECT_EQ(sound.volume, volumeAt(dragonfly ? 0.2f : 0.3f));
    } else {
      const bool spider = group == BugGroup::kSpider;
      EXPECT_EQ(bug().state(), Bug::kWalking);
      EXPECT_EQ(bug().timer(), 0u);
      EXPECT_EQ(bug().dx(), spider ? (bug().facingLeft() ? -2 : 2) : 0);
      (bug().facingLeft() ? leftStarts : rightStarts).insert(bug().x());
      const int y = bug().y();
      // y lies 5..14 pixels below a row's fallback y; for example, 110..119 for the row at 105.
      EXPECT_TRUE((y >= 110 && y < 120) || (y >= 246 && y < 256) || (y >= 392 && y < 402)) << y;
      EXPECT_EQ(sound.file, "bug_move.ogg");
      EXPECT_EQ(sound.volume, volumeAt(spider ? 0.3f : 0.1f));
    }
    bug().remove();
  }
  // All four groups come within 600 spawns.
  EXPECT_EQ(groups.size(), 4u);
  EXPECT_EQ(leftStarts, (std::set<int>{402, 491, 587, 682}));
  EXPECT_EQ(rightStarts, (std::set<int>{309, 402, 491, 587}));
}

// The plant is looked up shelf by shelf, the fallback point column by column.
TEST_F(BugTest, FlyingBugsHeadForAPlantsAnchorOrAPotPoint) {
  player().pots[7].foliageKind = 5;  // shelf 1, pot 2; too young to draw anything in
  std::set<Point> expected;
  for (int i = 0; i < 15; ++i) {
    const Point fallback{std::array{309, 402, 491, 587, 682}[static_cast<std::size_t>(i / 3)],
                         std::array{105, 241, 387}[static_cast<std::size_t>(i % 3)]};
    // Index i maps to column i/3 and row i%3, so index 7 is (491, 241). Pot 7's anchor replaces
    // it: 323 + 93*2 - 15 = 494 and 117 + 144 - 18 = 243.
    expected.insert(i == 7 ? Point{323 + 93 * 2 - 15, 117 + 144 - 18} : fallback);
  }
  std::map<Point, int> seen;
  std::srand(9);
  // Only flying-in bugs count. After 900 flights, the set of destinations seen must equal all 15
  // expected points.
  for (int flights = 0; flights < 900;) {
    bug().spawnCheck();
    if (bug().present() && bug().state() == Bug::kFlyingIn) {
      ++seen[{bug().destX(), bug().destY()}];
      ++flights;
    }
    bug().remove();
  }
  std::set<Point> destinations;
  for (const auto& [point, count] : seen) {
    destinations.insert(point);
  }
  EXPECT_EQ(destinations, expected);
}

}  // namespace
}  // namespace greenmoot
