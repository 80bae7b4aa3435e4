/*
 * Fills every pot and many saved fields with extreme or out-of-range values, then drives the bug
 * through twenty thousand seeded steps of spawning, drawing, pointer passes, catch attempts and
 * forced spawns. Each present bug's kind must stay among the 48, a fresh bug must appear at least
 * once, and kind 0, the one uncollected kind, must end up collected.
 */
#include <cstdint>
#include <cstdlib>
#include <limits>

#include <gtest/gtest.h>

#include "bugs/BugTestSupport.h"

namespace greenmoot {
namespace {

using test::BugTest;

// Whatever a damaged or hand-edited save holds, the bug keeps to its 48 kinds and the
// arrays it indexes.
TEST_F(BugTest, DamagedSavedValuesNeverUpsetTheBug) {
  constexpr int kMin = std::numeric_limits<int>::min();
  constexpr int kMax = std::numeric_limits<int>::max();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // Pot i takes foliage genes[i] and flower genes[(i + 5) % 15], so extremes meet ordinary genes:
  // pot 0 pairs kMin with 26.
  const int genes[] = {kMin, kMax, -1, 0, 24, 26, 99, 7, 23, 4, 9, 17, 20, 12, 15};
  // NaN and both infinities sit among plausible ages; pot i takes ages[i % 8].
  const float ages[] = {nan, inf, -inf, 1e30f, -5.0f, 30.0f, 8.0f, 24.0f};
  for (int pot = 0; pot < kPotCount; ++pot) {
    PlantRecord& record = player().pots[static_cast<std::size_t>(pot)];
    record.foliageKind = genes[pot];
    record.flowerKind = genes[(pot + 5) % 15];
    record.age = ages[pot % 8];
  }
  for (int kind = 0; kind < kBugKindCount; ++kind) {
    player().bugCollected[static_cast<std::size_t>(kind)] =
        static_cast<std::uint8_t>((kind * 37) & 0xFF);  // 0 only for kind 0
  }
  EXPECT_EQ(bug().collectedCount(), 47);
  player().tutorialPending[188] = 0xFF;
  player().tutorialPending[199] = 0x80;
  player().magicPlantRestored.fill(0xFF);
  player().catalogue[13].owned = 0xFF;
  player().heldObject = kMin;
  player().gameSpeed = kMin;  // not stopped

  // Seeded so the pointer positions and forced kinds repeat on every run.
  std::srand(97);
  int spawned = 0;
  for (int step = 0; step < 20'000; ++step) {
    bug().spawnCheck();
    if (bug().present()) {
      // A step counter and walk count both at zero are taken to mean the bug has just spawned.
      spawned += bug().stepCounter() == 0 && bug().walked() == 0 ? 1 : 0;
      ASSERT_TRUE(isBugKind(bug().kind())) << bug().kind();
    }
    frame();
    bug().draw(0);
    bug().draw(1);
    bug().pointerNear(std::rand() % 800, std::rand() % 600);
    if (step % 7 == 0) {
      bug().tryCatch(bug().x() + 10, bug().y() - 10);
    }
    if (step % 500 == 0) {
      // The argument runs from about -RAND_MAX/2 to RAND_MAX/2, so negative and far too large
      // kinds are forced.
      bug().forceSpawn(std::rand() - RAND_MAX / 2);
    }
  }
  EXPECT_GT(spawned, 0);
  // 47 became 48 only if kind 0 was caught somewhere in the run.
  EXPECT_EQ(bug().collectedCount(), 48);
}

}  // namespace
}  // namespace greenmoot
