#include <cstddef>

#include <gtest/gtest.h>

#include "nursery/Crowd.h"
#include "nursery/NurseryItems.h"
#include "nursery/NurseryPlaces.h"
#include "nursery/NurseryScreen.h"
#include "support/PlayScreenTest.h"
#include "ui/KeyTable.h"

namespace greenmoot {
namespace {

constexpr int kSaleSound = 29;
constexpr int kFountainLoop = 49;

class NurseryPlayTest : public test::PlayScreenTest {
 protected:
  void SetUp() override {
    PlayScreenTest::SetUp();
    // Three plants on the top shelf, grown up and for sale.
    const int kinds[] = {5, 9, 17};
    for (int place : {0, 1, 2}) {
      PlantManager::instance().plantSeed(seedOf(kinds[place], 3), 0, place);
      PlantRecord& record = potRecord(player(), place);
      record.age = 30.0f;
      record.targetAge = 30.0f;
      record.health = 90;
      record.forSale = 1;
    }
  }
  void TearDown() override {
    Crowd::release();
    PlayScreenTest::TearDown();
  }
  NurseryScreen* showNursery() { return show<NurseryScreen>(SCREEN_NURSERY); }
  static PixelPoint place(int index) {
    const PlacePoint& p = kPlacePoints[static_cast<std::size_t>(index)];
    return PixelPoint{p.x, p.y - 20};
  }
  static int foliageAt(int index) { return potRecord(player(), index).foliageKind; }
  // A plant is picked up once the pointer has moved a little inside its place.
  void carry(PixelPoint from, PixelPoint to) {
    move(from);
    press(from);
    frame();
    move(from.x + 10, from.y + 10);
    frame();
    move(to);
    frame();
    release(to);
  }
};

TEST_F(NurseryPlayTest, DraggingAPlantSwapsPotsAndTheOtherOneGlidesOver) {
  NurseryScreen* nursery = showNursery();
  const int first = foliageAt(0);
  const int second = foliageAt(1);
  move(place(0));
  press(place(0));
  frame();
  move(place(0).x + 5, place(0).y + 5);  // within nine pixels: still a click
  EXPECT_EQ(held(), 0);
  move(place(0).x + 10, place(0).y + 10);
  EXPECT_EQ(held(), NurseryScreen::kHeldBase + 0);
  frame();
  move(place(1));
  release(place(1));
  EXPECT_EQ(held(), 0);
  EXPECT_EQ(foliageAt(1), first);
  EXPECT_EQ(foliageAt(0), second);
  EXPECT_TRUE(nursery->gliding());  // the plant from place 1 slides to place 0
  frame(40);
  EXPECT_FALSE(nursery->gliding());

  // Onto an empty table: the pots swap, nothing glides.
  ASSERT_EQ(potRecord(player(), 10).planted, 0);
  carry(place(1), place(10));
  EXPECT_EQ(foliageAt(10), first);
  EXPECT_EQ(potRecord(player(), 1).planted, 0);
  EXPECT_FALSE(nursery->gliding());

  // Let go over the path: the plant slides back home.
  carry(place(10), PixelPoint{420, 200});
  EXPECT_EQ(foliageAt(10), first);
  EXPECT_TRUE(nursery->gliding());

  // Walking out with a plant in the hand puts it back: the greenhouse would take the held
  // code for one of its own pots.
  move(place(0));
  press(place(0));
  move(place(0).x + 10, place(0).y + 10);
  ASSERT_EQ(held(), NurseryScreen::kHeldBase + 0);
  key(kKeyEscape);
  EXPECT_EQ(state().currentScreen(), SCREEN_GREENHOUSE);
  EXPECT_EQ(held(), 0);
}

TEST_F(NurseryPlayTest, AClickShowsTheAskingPriceAndOrnamentsAnswer) {
  NurseryScreen* nursery = showNursery();
  click(place(2));
  EXPECT_EQ(nursery->shownPrice(), askingPrice(player(), 2));
  EXPECT_TRUE(played(16));
  // The turtle squirts only once it is owned.
  click(PixelPoint{150, 500});
  EXPECT_FALSE(played(51));
  player().catalogue[kItemStoneTurtle].owned = 1;
  click(PixelPoint{150, 500});
  EXPECT_TRUE(played(51));
  EXPECT_EQ(EffectPool::instance().activeCount(), 3);
}

TEST_F(NurseryPlayTest, NobodySellsWithoutShoppersAndASaleSendsABuyer) {
  NurseryScreen* nursery = showNursery();
  const int money = player().money;
  for (int second = 0; second < 2000; ++second) {
    nursery->runSales(0);
  }
  EXPECT_EQ(player().plantsSold, 0);
  EXPECT_EQ(player().money, money);

  // Shoppers in the yard, and every price low against the worth: plants sell quickly.
  for (int place : {0, 1, 2}) {
    const PlantRecord& record = potRecord(player(), place);
    auto& price = player().speciesPrice[static_cast<std::size_t>(record.foliageKind)]
                                       [static_cast<std::size_t>(record.flowerKind)];
    price = speciesWorth(player(), place) / 5;
  }
  Crowd& crowd = Crowd::instance();
  for (int i = 0; i < 10; ++i) {
    const int index = crowd.spawn();
    crowd.visitor(index).activity = kActivityStrolling;
  }
  int expectedMoney = money;
  for (int place : {0, 1, 2}) {
    expectedMoney += askingPrice(player(), place);
  }
  const int sold = stepUntil(
      [&] {
        nursery->runSales(crowd.shopperCount());
        return player().plantsSold == 3;
      },
      3000, "three sales");
  ASSERT_GE(sold, 0);
  EXPECT_EQ(player().money, expectedMoney);
  EXPECT_EQ(player().plantSalesMoney, expectedMoney - money);
  EXPECT_EQ(timesPlayed(kSaleSound), 3);
  int buyers = 0;
  for (int index = 0; index < Crowd::kRecords; ++index) {
    buyers += crowd.visitor(index).present && crowd.visitor(index).activity == kActivityBuying;
  }
  EXPECT_GE(buyers, 1);
  for (int place : {0, 1, 2}) {
    EXPECT_EQ(potRecord(player(), place).sold, 1) << place;
    EXPECT_EQ(potRecord(player(), place).forSale, 0) << place;
  }

  // Back to the greenhouse: the sold pots are emptied, and on return nothing of them shows.
  click(buttonCentre(NurseryScreen::kMainCommand));
  EXPECT_EQ(state().currentScreen(), SCREEN_GREENHOUSE);
  for (int place : {0, 1, 2}) {
    EXPECT_EQ(potRecord(player(), place).planted, 0) << place;
  }
  enter();
  EXPECT_EQ(nursery->pendingAnnouncements(), 0);
}

TEST_F(NurseryPlayTest, TheFountainRunsWhileTheNurseryIsShown) {
  player().catalogue[kItemFountain].owned = 1;
  showNursery();
  EXPECT_TRUE(played(kFountainLoop));
  EXPECT_EQ(EffectPool::instance().activeCount(), 14);
  key(kKeyEscape);
  EXPECT_EQ(state().currentScreen(), SCREEN_GREENHOUSE);
  EXPECT_EQ(EffectPool::instance().activeCount(), 0);
}

TEST_F(NurseryPlayTest, TheCrowdKeepsToItsRecords) {
  showNursery();
  Crowd& crowd = Crowd::instance();
  int spawned = crowd.count();
  while (crowd.spawn() >= 0) {
    ++spawned;
  }
  EXPECT_EQ(spawned, Crowd::kMaxVisitors);
  EXPECT_EQ(crowd.presentCount(), Crowd::kMaxVisitors);
  EXPECT_FALSE(crowd.visitor(Crowd::kRecords - 1).present);

  // A visitor whose thought shows is passed over by a click; one without answers.
  crowd.clear();
  const int index = crowd.spawn();
  Visitor& visitor = crowd.visitor(index);
  visitor.fadingIn = false;
  visitor.x = 400;
  visitor.y = 200;
  EXPECT_EQ(crowd.visitorAt(410, 230), index);
  EXPECT_NE(visitor.thoughtUntil, 0u);
  EXPECT_EQ(crowd.visitorAt(410, 230), -1);

  // A buyer drops whatever it was doing for the walk to the plant.
  visitor.activity = kActivityStrolling;
  crowd.sendBuyer(3);
  EXPECT_EQ(visitor.activity, kActivityBuying);
  EXPECT_EQ(visitor.current().type, kActionWalk);
  EXPECT_EQ(visitor.current().parameter, 200);
}

}  // namespace
}  // namespace greenmoot
