#pragma once

#include <cstddef>
#include <cstdlib>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>
#include <initializer_list>

#include "bugs/BugCollectionScreen.h"
#include "bugs/JarBug.h"
#include "support/PlayScreenTest.h"
#include "ui/UiClock.h"

namespace greenmoot {

inline std::ostream& operator<<(std::ostream& out, const JarBug& bug) {
  return out << "{kind " << bug.kind << " mode " << bug.mode << " off " << bug.offX << ','
             << bug.offY << " v " << bug.vx << ',' << bug.vy << " frame " << bug.frame << " until "
             << bug.until << " scale " << bug.scale << (bug.hanging ? " hanging" : "") << '}';
}

namespace test {

// The collection entered from a new game with nothing collected; the Stats button's opener
// notes the screens it was asked to open the statistics over.
class BugCollectionTest : public PlayScreenTest {
 protected:
  void SetUp() override {
    PlayScreenTest::SetUp();
    screen_ = show<BugCollectionScreen>(SCREEN_BUG_COLLECTION, recorder());
  }

  BugCollectionScreen::StatisticsOpener recorder() {
    return [this](Screen& over) { statisticsOver_.push_back(&over); };
  }

  static void collect(std::initializer_list<int> kinds) {
    for (const int kind : kinds) {
      player().bugCollected[static_cast<std::size_t>(kind)] = 1;
    }
  }
  static void collectAll() { player().bugCollected.fill(1); }

  const JarBug& jar(int kind) const { return screen_->jar(kind); }
  // The middle of the square where the pointer wakes the bug, and of its jar.
  PixelPoint bugCentre(int kind) const {
    const Rect box = jar(kind).touchBox();
    return PixelPoint{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
  }
  PixelPoint jarCentre(int kind) const {
    const Rect box = jar(kind).jarBox();
    return PixelPoint{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
  }
  // Clear of every jar and button.
  static constexpr PixelPoint kAway{790, 505};

  // The pointer passes over the bug with the next coin toss (a beetle's "startled or not")
  // coming up heads or tails, by seeding the generator for it.
  void touchWithCoin(int kind, bool heads) {
    unsigned seed = 1;
    for (;; ++seed) {
      std::srand(seed);
      if ((std::rand() % 2 == 0) == heads) {
        break;
      }
    }
    std::srand(seed);
    move(bugCentre(kind));
  }
  // Frames until the bug is idle again; the number it took, -1 after `cap`.
  int untilIdle(int kind, int cap) {
    return stepUntil([&] { return jar(kind).mode == JarBug::kIdle; }, cap, "the bug's rest");
  }
  static std::uint32_t nowMillis() { return UiClock::now(); }

  BugCollectionScreen* screen_ = nullptr;
  std::vector<Screen*> statisticsOver_;
};

}  // namespace test
}  // namespace greenmoot
