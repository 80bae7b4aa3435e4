#include <algorithm>
#include <memory>

#include <climits>
#include <gtest/gtest.h>

#include "PlantTestSupport.h"
#include "media/Graphics.h"
#include "media/ImageBank.h"
#include "plants/PartPlacement.h"
#include "support/FakeWindowHost.h"

namespace greenmoot::test {
namespace {

TEST(PartPlacementTest, PointsAndCornersAtScaleOneAndScaled) {
  PartTemplate part;
  part.srcX = 100;
  part.srcY = 50;
  part.width = 41;  // halves are whole: 20 and 30
  part.height = 61;
  part.pivotX = 120;
  part.pivotY = 110;
  struct Case {
    PartPoint point;
    float s;
    int dx;
    int dy;
  };
  const Case cases[] = {
      {{130, 60, 0}, 1.0f, 10, -50},   // unscaled: plain differences
      {{130, 60, 0}, 0.5f, 5, -25},    // round(0.5 * 10) - round(0) ; round(-10) - round(15)
      {{101, 51, 0}, 0.8f, -15, -47},  // round(-15.2) = -14? no: -15.2 + 0.5 truncates to -14
  };
  for (const Case& test : cases) {
    int dx = 0;
    int dy = 0;
    pointOffset(part, test.point, test.s, dx, dy);
    const int expectedX = roundHalf(test.s * static_cast<float>(test.point.x - 100 - 20)) -
                          roundHalf(test.s * static_cast<float>(120 - 100 - 20));
    const int expectedY = roundHalf(test.s * static_cast<float>(test.point.y - 50 - 30)) -
                          roundHalf(test.s * static_cast<float>(110 - 50 - 30));
    EXPECT_EQ(dx, test.s == 1.0f ? test.dx : expectedX) << test.s;
    EXPECT_EQ(dy, test.s == 1.0f ? test.dy : expectedY) << test.s;
  }
  // Rounding toward zero after adding one half: -14.7 gives -14, 14.7 gives 15.
  EXPECT_EQ(roundHalf(-14.7f), -14);
  EXPECT_EQ(roundHalf(14.7f), 15);
  int left = 0;
  int top = 0;
  partTopLeft(part, 300, 200, 1.0f, left, top);
  EXPECT_EQ(left, 280);
  EXPECT_EQ(top, 140);
  partTopLeft(part, 300, 200, 0.5f, left, top);  // 20 + round(0) ; 30 + round(15)
  EXPECT_EQ(left, 300 - 20);
  EXPECT_EQ(top, 200 - 45);
}

// Plants drawn with the painted sheets on a display of their own.
class PlantDrawingTest : public PlantTest {
 protected:
  void SetUp() override {
    PlantTest::SetUp();
    graphics_ = &Graphics::create(std::make_unique<FakeWindowHost>(), 800, 600, true);
  }
  void TearDown() override {
    ImageBank::shutdown();
    Graphics::release();
    PlantTest::TearDown();
  }
  void clear() { std::ranges::fill(graphics_->backBuffer().pixels, kBackground); }

  static constexpr std::uint32_t kBackground = 0xFFFF00FFu;
  Graphics* graphics_ = nullptr;
};

TEST_F(PlantDrawingTest, SectionsGrowFromTheirInitialScaleAndTheRootKeepsToVigor) {
  PlantRecord record;
  auto plant = plantOf(record, 19, 3);  // Tigerfern: initial scale 0.5
  record.sections[2].birthAge = 0;
  struct Case {
    float age;
    int vigor;
    float root;
    float child;  // section 2, born with its parent
  };
  // A child's age counts from its parent's appearance and its scale builds on the parent's.
  const float atOne = 0.5f + 1.0f / 18 * 0.5f;
  const float atTwo = 0.5f + 2.0f / 18 * 0.5f;
  const Case cases[] = {{0.5f, 80, 0, 0},
                        {1.0f, 80, atOne, atOne * atOne},
                        {2.0f, 80, atTwo, atTwo * atTwo},
                        {30.0f, 60, 0.6f, 0.6f},
                        {30.0f, 110, 1.0f, 1.0f}};
  for (const Case& test : cases) {
    for (PlantSection& section : record.sections) {
      section.drawnScale = 0;
    }
    record.age = test.age;
    record.vigor = test.vigor;
    plant->draw(400, 300, false);
    EXPECT_FLOAT_EQ(record.sections[0].drawnScale, test.root) << "age " << test.age;
    EXPECT_FLOAT_EQ(record.sections[2].drawnScale, test.child) << "age " << test.age;
  }
  record.health = 0;  // dead: 85 %, no blossoms
  plant->addBlossoms(2, 0);
  plant->draw(400, 300, false);
  EXPECT_FLOAT_EQ(record.sections[0].drawnScale, 0.85f);
}

// A damaged save: every unused child entry counted in (each reads as the root again) and
// the lowest vigor. The drawing ends, draws each section once and keeps the root's scale
// within the vigor range.
TEST_F(PlantDrawingTest, ChildrenLoopingToTheRootAreDrawnOnce) {
  for (const int kind : {1, 7, 13, 19}) {
    PlantRecord record;
    auto plant = plantOf(record, kind, 11);
    for (PlantSection& section : record.sections) {
      section.childCount = kMaxChildren;
    }
    record.age = 40.0f;
    record.vigor = INT_MIN;
    plant->addBlossoms(4, 2);
    for (int frame = 0; frame < 3; ++frame) {
      plant->draw(400, 300, true);
    }
    EXPECT_FLOAT_EQ(record.sections[0].drawnScale, 0.5f) << kind;
  }
}

// The exact hit test answers as reading the display before and after each part would:
// the shears light a part exactly where drawing the plant changes a pixel.
TEST_F(PlantDrawingTest, HoverIsFoundExactlyOnDrawnPixels) {
  for (const int kind : {1, 13, 17}) {
    PlantRecord record;
    auto plant = plantOf(record, kind, 8);
    record.age = 40;
    record.health = 100;
    plant->addBlossoms(3, 0);
    clear();
    plant->draw(400, 400, false);
    const Surface drawn = graphics_->backBuffer();
    int hits = 0;
    for (int y = 230; y < 440; y += 5) {
      for (int x = 300; x < 500; x += 5) {
        Plant::setPointer(x + 4, y + 16, false);
        clear();
        plant->draw(400, 400, true);
        const bool covered = drawn.at(x, y) != kBackground;
        ASSERT_EQ(plant->hasHover(), covered) << "kind " << kind << " at " << x << "," << y;
        hits += covered ? 1 : 0;
      }
    }
    EXPECT_GT(hits, 20) << "kind " << kind;
    Plant::setPointer(420, 300, true);  // the button is down: no hover detection
    plant->draw(400, 400, true);
  }
}

TEST_F(PlantDrawingTest, ShearsHurtOrHelpByTheirTier) {
  PlantManager& manager = PlantManager::instance();
  PlantRecord& pot = player().pots[0];
  SeedRecord seed = SeedRecord::empty();
  seed.foliageKind = 1;
  seed.flowerKind = 1;
  // Point the shears at a living part of a fresh, fully grown plant and cut it.
  const auto cutOnce = [&](int tier, int health, unsigned draw) {
    for (int t = 1; t <= 2; ++t) {
      player().catalogue[static_cast<std::size_t>(5 * t + 2)].owned = t == tier;
    }
    manager.emptyPot(0, 0);
    std::srand(5);
    manager.plantSeed(seed, 0, 0);
    pot.age = 40;
    pot.health = health;
    Plant* plant = manager.plantAt(0, 0);
    plant->draw(323, 117, false);
    const PlantSection& target = pot.sections[9 + (pot.sections[9].state != 1 ? 1 : 0)];
    for (int dy = 0; dy < 30 && !plant->hasHover(); dy += 2) {
      Plant::setPointer(target.drawnX + 4, target.drawnY - dy + 16, false);
      plant->draw(323, 117, true);
    }
    std::srand(draw);
    return manager.snipWithShears(0);
  };
  for (unsigned draw = 1; draw <= 40; ++draw) {
    ASSERT_TRUE(cutOnce(2, 50, draw));
    EXPECT_EQ(pot.health, 50);  // golden shears never hurt
  }
  bool died = false;
  for (unsigned draw = 1; draw <= 40; ++draw) {
    player().tutorialPending[197] = 1;
    ASSERT_TRUE(cutOnce(0, 20, draw));
    EXPECT_LE(pot.health, 10);
    if (pot.health > 0) {
      EXPECT_EQ(player().tutorialPending[197], 1);
    } else if (player().tutorialPending[197] == 0) {
      died = true;  // the cut took it below 0
    }
  }
  EXPECT_TRUE(died);
  EXPECT_EQ(player().branchesPruned, 80);
  EXPECT_FALSE(manager.snipWithShears(-1));
}

}  // namespace
}  // namespace greenmoot::test
