#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "bugs/BugCollectionTestSupport.h"
#include "bugs/BugKinds.h"

namespace greenmoot::test {
namespace {

constexpr int kSecond = 30;  // frames

// Waking times are drawn from [least, least + spread) milliseconds after the touch.
void expectUntil(const JarBug& bug, std::uint32_t touchedAt, std::uint32_t least,
                 std::uint32_t spread) {
  EXPECT_GE(bug.until - touchedAt, least) << bug;
  EXPECT_LT(bug.until - touchedAt, least + spread) << bug;
}

struct FlutterCase {
  int kind;
  int speed;
};

// Butterflies and dragonflies flutter about their jar, up and to the left first, turning
// back (or hovering a moment) where they leave it, and settle once their time is up and
// they are back at the bottom. Kinds not collected wake as well; they are only not drawn.
TEST_F(BugCollectionTest, ButterfliesAndDragonfliesFlutterAboutTheJar) {
  collect({0, 24});
  const std::vector<FlutterCase> cases = {{0, 3}, {11, 3}, {24, 1}, {35, 1}};
  for (const FlutterCase& c : cases) {
    SCOPED_TRACE(c.kind);
    const std::uint32_t touchedAt = nowMillis();
    move(bugCentre(c.kind));
    move(kAway);
    const JarBug& bug = jar(c.kind);
    ASSERT_EQ(bug.mode, JarBug::kFluttering);
    EXPECT_EQ(bug.vx, -c.speed);
    EXPECT_EQ(bug.vy, -c.speed);
    expectUntil(bug, touchedAt, 1000, 5000);
    const bool dragonfly = bugGroup(c.kind) == BugGroup::kDragonfly;
    frame();
    int highest = bug.offY;
    const int frames = 1 + stepUntil(
                               [&] {
                                 if (bug.mode == JarBug::kIdle) {
                                   return true;
                                 }
                                 EXPECT_GE(bug.offX, -c.speed) << bug;
                                 EXPECT_LE(bug.offX, 18 + c.speed) << bug;
                                 EXPECT_GE(bug.offY, -c.speed) << bug;
                                 EXPECT_LE(bug.offY, 43 + c.speed) << bug;
                                 if (dragonfly) {
                                   EXPECT_EQ(bug.frame, bug.vx <= 0 ? 5 : 2) << bug;
                                 } else {
                                   EXPECT_NE(bug.frame % 3, 2)
                                       << bug;  // wing beats, never the special pose
                                 }
                                 highest = std::min(highest, bug.offY);
                                 return false;
                               },
                               15 * kSecond);
    EXPECT_GE(frames, 1 * kSecond - 1);
    EXPECT_LT(highest, 0);
    EXPECT_GT(bug.offY, 42);
  }
}

// At rest the butterflies and dragonflies beat their wings every quarter to three quarters
// of a second; beetles and spiders keep still.
TEST_F(BugCollectionTest, RestingWingsBeatNowAndThen) {
  collect({3, 26, 13, 38});
  frame();
  EXPECT_EQ(jar(3).frame, 1);
  EXPECT_EQ(jar(26).frame, 1);
  std::vector<std::uint32_t> beats;
  int last = jar(3).frame;
  for (int i = 0; i < 4 * kSecond; ++i) {
    frame();
    if (jar(3).frame != last) {
      beats.push_back(nowMillis());
      last = jar(3).frame;
    }
    EXPECT_LE(jar(3).frame, 1);
    EXPECT_EQ(jar(13).frame, 0);
    EXPECT_EQ(jar(38).frame, 0);
    EXPECT_EQ(jar(13).offX, 9);
  }
  ASSERT_GE(beats.size(), 4u);
  for (std::size_t i = 1; i < beats.size(); ++i) {
    EXPECT_GE(beats[i] - beats[i - 1], 250u);
    EXPECT_LE(beats[i] - beats[i - 1], 750u + 34u);
  }
}

// Beetles that neither fly nor hide walk, whichever way the coin falls: to the left first,
// turning at the jar's side, for two to six seconds.
TEST_F(BugCollectionTest, BeetlesWalkAndTurnAtTheSide) {
  for (const int kind : {12, 13, 15, 17, 20, 21, 22}) {
    for (const bool heads : {true, false}) {
      SCOPED_TRACE(kind);
      const std::uint32_t touchedAt = nowMillis();
      touchWithCoin(kind, heads);
      move(kAway);
      const JarBug& bug = jar(kind);
      ASSERT_EQ(bug.mode, JarBug::kWalking);
      EXPECT_EQ(bug.vx, -1);
      EXPECT_EQ(bug.frame, 3);
      expectUntil(bug, touchedAt, 2000, 4000);
      const int start = bug.offX;
      for (int step = 1; step <= start; ++step) {
        frame();
        EXPECT_EQ(bug.offX, start - step);
        EXPECT_TRUE(bug.frame == 3 || bug.frame == 4) << bug;
      }
      frame();
      EXPECT_EQ(bug.offX, 0);
      EXPECT_EQ(bug.vx, 1);
      EXPECT_EQ(bug.frame, 1);  // turned to face right and took a step
      const int frames = untilIdle(kind, 7 * kSecond);
      EXPECT_GE(frames + start + 1, 2 * kSecond - 1);
    }
  }
}

// The Ladybug, Cockroach, Mystic Scarab and Golden Beetle fly up for a moment on heads
// and drop back to the bottom; on tails they walk.
TEST_F(BugCollectionTest, SomeBeetlesFlyUpAndLand) {
  for (const int kind : {14, 18, 19, 23}) {
    SCOPED_TRACE(kind);
    const JarBug& bug = jar(kind);
    const std::uint32_t touchedAt = nowMillis();
    touchWithCoin(kind, true);
    move(kAway);
    ASSERT_EQ(bug.mode, JarBug::kFlyingUp);
    EXPECT_EQ(bug.vx, -1);
    EXPECT_EQ(bug.vy, -1);
    expectUntil(bug, touchedAt, 200, 200);
    frame();
    int highest = bug.offY;
    const int flight = 1 + stepUntil(
                               [&] {
                                 if (bug.mode == JarBug::kIdle) {
                                   return true;
                                 }
                                 EXPECT_EQ(bug.frame, 2)
                                     << bug;  // it sat facing right: the pose facing right
                                 highest = std::min(highest, bug.offY);
                                 return false;
                               },
                               kSecond);
    EXPECT_GE(flight, 200 / 34);
    EXPECT_LT(highest, 43);
    EXPECT_EQ(bug.offY, 43);
    EXPECT_EQ(bug.frame, 0);

    touchWithCoin(kind, false);
    move(kAway);
    EXPECT_EQ(bug.mode, JarBug::kWalking);
    untilIdle(kind, 7 * kSecond);
  }
}

// The Hiding Beetle on heads tucks itself in, shrinking to half its size, and after five
// to eight seconds grows back and sits up again; on tails it walks.
TEST_F(BugCollectionTest, TheHidingBeetleShrinksAndGrowsBack) {
  constexpr int kHider = 16;
  const JarBug& bug = jar(kHider);
  const std::uint32_t touchedAt = nowMillis();
  touchWithCoin(kHider, true);
  move(kAway);
  ASSERT_EQ(bug.mode, JarBug::kHiding);
  EXPECT_EQ(bug.frame, 2);
  expectUntil(bug, touchedAt, 5000, 3000);
  float smallest = 1.0f;
  float previous = 1.0f + 0.005f;
  bool growing = false;
  const int frames = stepUntil(
      [&] {
        if (bug.mode == JarBug::kIdle) {
          return true;
        }
        EXPECT_GE(bug.scale, 0.5f);
        EXPECT_LE(std::abs(bug.scale - previous), 0.0051f)
            << "scale " << bug.scale << " after " << previous;
        if (bug.scale == previous) {
          EXPECT_EQ(bug.scale, 0.5f) << "it only pauses at half its size";
        } else if (bug.scale > previous) {
          growing = true;
        } else {
          EXPECT_FALSE(growing) << "it shrank again";
        }
        smallest = std::min(smallest, bug.scale);
        previous = bug.scale;
        EXPECT_EQ(bug.frame, 2);
        return false;
      },
      12 * kSecond);
  EXPECT_NEAR(smallest, 0.5f, 0.0001f);
  EXPECT_GE(frames, 5 * kSecond + 95);
  EXPECT_EQ(bug.scale, 1.0f);
  EXPECT_EQ(bug.frame, 0);

  touchWithCoin(kHider, false);
  move(kAway);
  EXPECT_EQ(bug.mode, JarBug::kWalking);
  EXPECT_EQ(bug.frame, 3);
}

// Spiders scuttle to the left three pixels a frame, turn at the side, and rest after half
// a second to a second.
TEST_F(BugCollectionTest, SpidersScuttle) {
  const int hanging = BugCollectionScreen::hangingSpiderAt(state().clockSeconds());
  const int kind = hanging == 40 ? 41 : 40;
  const JarBug& bug = jar(kind);
  const std::uint32_t touchedAt = nowMillis();
  move(bugCentre(kind));
  move(kAway);
  ASSERT_EQ(bug.mode, JarBug::kWalking);
  EXPECT_EQ(bug.vx, -3);
  EXPECT_EQ(bug.frame, 3);
  expectUntil(bug, touchedAt, 500, 500);
  const std::vector<int> places = {6, 3, 0, 0, 3};
  for (const int offX : places) {
    frame();
    EXPECT_EQ(bug.offX, offX) << bug;
  }
  EXPECT_EQ(bug.vx, 3);
  const int frames = untilIdle(kind, kSecond + 2);
  EXPECT_GE(frames + static_cast<int>(places.size()), kSecond / 2 - 1);
}

TEST_F(BugCollectionTest, TheHangingSpiderNeverWakes) {
  const int kind = BugCollectionScreen::hangingSpiderAt(state().clockSeconds());
  collect({kind});
  const JarBug& bug = jar(kind);
  const Rect box = bug.jarBox();
  for (int y = box.top; y <= box.bottom; y += 4) {
    for (int x = box.left; x <= box.right; x += 4) {
      move(PixelPoint{x, y});
    }
    frame();
  }
  EXPECT_EQ(bug.mode, JarBug::kIdle);
  EXPECT_EQ(bug.offX, 2);
  EXPECT_EQ(bug.offY, 10);
  EXPECT_EQ(bug.frame, 2);
  EXPECT_TRUE(bug.hanging);
}

// Only a resting bug wakes: passing over one already about keeps its time.
TEST_F(BugCollectionTest, ABugAlreadyAboutIsNotWokenAgain) {
  move(bugCentre(12));
  const std::uint32_t until = jar(12).until;
  ASSERT_EQ(jar(12).mode, JarBug::kWalking);
  frame(3);
  move(bugCentre(12));
  EXPECT_EQ(jar(12).until, until);
  EXPECT_EQ(jar(12).mode, JarBug::kWalking);
}

}  // namespace
}  // namespace greenmoot::test
