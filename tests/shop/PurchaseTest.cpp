/*
 * Tests how the shop judges and carries out purchases. quotePurchase weighs one catalogue number
 * against the player's money, owned goods and trays. It returns the good's kind, its price, its
 * texts and grid place, whether it is buyable, and the id of the first refusal that applies. buy
 * then takes the money and delivers the good: a seed into the seed tray, doses into the chemical
 * tray, or ownership for tools and nursery items. Chemical room is decided by
 * ChemicalTray::hasRoomFor, which the quote helper passes in, so a quote sees the same tray that
 * buy will fill. The fixture builds a fresh record with its catalogue, nine occupied offers, empty
 * trays and no money.
 */
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "media/Logger.h"
#include "platform/VirtualClock.h"
#include "shop/ChemicalTray.h"
#include "shop/ItemCatalogue.h"
#include "shop/Purchase.h"
#include "shop/SeedOffers.h"
#include "state/GameState.h"
#include "support/IsolatedFiles.h"

namespace greenmoot {
namespace {

// Catalogue numbers of the goods the cases use.
constexpr int kCommonOffer = 1;    // row 0, $50
constexpr int kExtinctOffer = 7;   // row 2, $2000
constexpr int kCrudeNet = 13;      // tier 0, owned from the start
constexpr int kLargeNet = 18;      // tier 1, $1000
constexpr int kGoldenNet = 23;     // tier 2, $4500
constexpr int kPlantFood = 27;     // $75, 15 doses
constexpr int kVitamins = 28;      // $125, 3 doses
constexpr int kInsectPoison = 29;  // $65
constexpr int kBio = 30;           // $175
constexpr int kStoneTurtle = 37;   // $50
constexpr int kFountain = 46;      // $4500

// Starts from SeedRecord::empty() and marks the seed occupied, so all the other fields keep their
// empty values.
SeedRecord offerSeed(int foliage, int flower, int picture, int value) {
  SeedRecord seed = SeedRecord::empty();
  seed.foliageKind = foliage;
  seed.flowerKind = flower;
  seed.picture = picture;
  seed.value = value;
  seed.occupied = 1;
  return seed;
}

// A fresh game record with its catalogue, nine offers on sale, an empty seed tray and an
// empty chemical tray.
class PurchaseTest : public ::testing::Test {
 protected:
  // SetUp releases everything first, so the refusal test can call it again for each case. Offer n
  // gets foliage 1 + n, flower 1 + 2n, picture n and value 1 + n / 3; for example, offer 7 gets 8,
  // 15, 7 and 3. The prices come from the offer's row, not from these fields.
  void SetUp() override {
    ChemicalTray::release();
    GameState::release();
    Logger::release();
    files_ = std::make_unique<test::IsolatedFiles>();
    GameState::useClock(std::make_shared<VirtualClock>(1'700'000'000'000));
    PlayerBlock& player = this->player();
    initCatalogue(player);
    for (int n = 0; n < 9; ++n) {
      player.seedOffers[static_cast<std::size_t>(n)] = offerSeed(1 + n, 1 + 2 * n, n, 1 + n / 3);
    }
    player.seeds.fill(SeedRecord::empty());
    player.chemicalTray.fill(ChemicalSlot{});
    player.money = 0;
  }
  void TearDown() override {
    ChemicalTray::release();
    GameState::release();
    GameState::useClock(nullptr);
    Logger::release();
    files_.reset();
  }

  static PlayerBlock& player() { return GameState::instance().player; }
  static ChemicalTray& tray() { return ChemicalTray::instance(); }
  // The tray's own room check is passed in, so the quote refuses a chemical exactly when the tray
  // could not take it.
  static PurchaseQuote quote(int number) {
    return quotePurchase(player(), number, tray().hasRoomFor(number));
  }
  // Fills all eight seed tray slots, so an offer has nowhere to go.
  static void fillSeedTray() {
    for (int slot = 0; slot < 8; ++slot) {
      player().seeds[static_cast<std::size_t>(slot)] = offerSeed(2, 2, 5, 1);
    }
  }
  // Four different chemicals with one dose each take all four slots, in this order, so Plant Food
  // ends up in slot 3.
  static void fillChemicalTray() {
    for (int number : {kVitamins, kInsectPoison, kBio, kPlantFood}) {
      tray().add(number, 1);
    }
  }

  std::unique_ptr<test::IsolatedFiles> files_;
};

// arrange runs after money is set and before the quote; refusal 0 means the good should be bought.
struct RefusalCase {
  const char* what;
  int number;
  int money;
  std::function<void()> arrange;
  int refusal;  // 0: buyable
};

// Each refusal in the order the dialog decides them, and the purchases that go through.
TEST_F(PurchaseTest, EachGoodIsRefusedForTheFirstReasonThatApplies) {
  const std::vector<RefusalCase> cases = {
      {"offer, tray full and money short: the full tray wins", kExtinctOffer, 10, fillSeedTray,
       kSeedTrayFull},
      {"offer, tray full", kCommonOffer, 5000, fillSeedTray, kSeedTrayFull},
      {"offer, money short", kExtinctOffer, 1999, [] {}, kCannotAfford},
      {"offer, exact money", kExtinctOffer, 2000, [] {}, 0},
      {"tool owned", kCrudeNet, 5000, [] {}, kAlreadyOwned},
      {"next tier over an owned one", kLargeNet, 1000, [] {}, 0},
      {"next tier, money short", kLargeNet, 999, [] {}, kCannotAfford},
      {"tier 2 without tier 1, affordable", kGoldenNet, 4500, [] {}, kPreviousUpgrade},
      {"tier 2 without tier 1, money short", kGoldenNet, 4499, [] {}, kCannotAfford},
      {"tier 2 over tier 1", kGoldenNet, 4500, [] { markOwned(player(), kLargeNet); }, 0},
      {"nursery item owned", kStoneTurtle, 5000, [] { markOwned(player(), kStoneTurtle); },
       kAlreadyOwned},
      {"nursery item, money short (no previous-upgrade rule)", kFountain, 4499, [] {},
       kCannotAfford},
      {"nursery item, exact money", kFountain, 4500, [] {}, 0},
      {"chemical, tray full of others", kPlantFood + 6, 5000, fillChemicalTray, kNoChemicalRoom},
      {"chemical already in a full tray", kPlantFood, 75, fillChemicalTray, 0},
      {"chemical, money short", kPlantFood, 74, [] {}, kCannotAfford},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case starts from a fresh record; the fixture's own SetUp and TearDown still run around
    // the whole test, so the calls stay paired.
    SetUp();
    player().money = c.money;
    c.arrange();
    const PurchaseQuote verdict = quote(c.number);
    EXPECT_EQ(verdict.refusalId, c.refusal);
    EXPECT_EQ(verdict.buyable, c.refusal == 0);
    // The snapshot is taken before buy, so a refused buy can be checked against it.
    const PlayerBlock before = player();
    const bool bought = buy(player(), tray(), c.number);
    EXPECT_EQ(bought, c.refusal == 0);
    if (bought) {
      // Money falls by exactly the quoted price, and exact money leaves 0, never less.
      EXPECT_EQ(player().money, c.money - verdict.price);
      EXPECT_GE(player().money, 0);
    } else {
      EXPECT_EQ(player().money, c.money);
      EXPECT_EQ(player().seeds[0].occupied, before.seeds[0].occupied);
      // Slot 3 holds Plant Food in the full-tray case, so this shows that a refused chemical did
      // not top it up.
      EXPECT_EQ(player().chemicalTray[3].doses, before.chemicalTray[3].doses);
    }
    TearDown();
  }
}

// An offer's place is row number / 3 and column number % 3 (7 gives 2, 1). An upgrade's row is its
// tier and its column its kind (Golden Net is 2, 3). refusalY is the catalogue's message height,
// 165 for the net, while the offer reads 180.
TEST_F(PurchaseTest, QuotesCarryTheGoodsTextsPriceAndGridPlace) {
  const PurchaseQuote extinct = quote(kExtinctOffer);
  EXPECT_EQ(extinct.kind, GoodKind::kSeedOffer);
  EXPECT_EQ(extinct.price, 2000);
  EXPECT_EQ(extinct.nameId, 284);
  EXPECT_EQ(extinct.descriptionId, 285);
  EXPECT_EQ(extinct.refusalY, 180);
  EXPECT_EQ(std::make_pair(extinct.row, extinct.column), std::make_pair(2, 1));

  const PurchaseQuote golden = quote(kGoldenNet);
  EXPECT_EQ(golden.kind, GoodKind::kToolUpgrade);
  EXPECT_EQ(std::make_pair(golden.row, golden.column), std::make_pair(2, 3));
  EXPECT_EQ(golden.price, 4500);
  EXPECT_EQ(golden.nameId, 303);
  EXPECT_EQ(golden.refusalY, 165);

  EXPECT_EQ(quote(kFountain).kind, GoodKind::kNurseryItem);
  EXPECT_EQ(quote(kVitamins).kind, GoodKind::kChemical);
  // Numbers in the gaps between groups, and those just outside them, give no good, so they are
  // never buyable.
  for (int nothing : {-1, 9, 25, 26, 36, 52}) {
    const PurchaseQuote none = quote(nothing);
    EXPECT_EQ(none.kind, GoodKind::kNone) << nothing;
    EXPECT_FALSE(none.buyable) << nothing;
  }
}

// The offer's seed goes whole into the lowest free slot (parents unknown), the offer is
// sold until the next refresh, and only money changes: no earnings are counted.
TEST_F(PurchaseTest, ABoughtOfferFillsTheLowestFreeTraySlotAndIsSold) {
  // Slot 0 is taken first, so the lowest free slot is 1.
  player().money = 100;
  player().seeds[0] = offerSeed(3, 3, 10, 1);
  const std::int32_t earned = player().otherMoneyEarned;
  ASSERT_TRUE(buy(player(), tray(), kCommonOffer));
  const SeedRecord& seed = player().seeds[1];
  // Offers are stored by their catalogue number, so number 1 is also the index here.
  const SeedRecord& offer = player().seedOffers[kCommonOffer];
  EXPECT_EQ(seed.occupied, 1);
  EXPECT_EQ(seed.foliageKind, offer.foliageKind);
  EXPECT_EQ(seed.flowerKind, offer.flowerKind);
  EXPECT_EQ(seed.picture, offer.picture);
  EXPECT_EQ(seed.value, offer.value);
  EXPECT_EQ(seed.parentAFoliage, -1);
  EXPECT_EQ(offer.occupied, 0);
  EXPECT_EQ(player().money, 50);
  EXPECT_EQ(player().otherMoneyEarned, earned);

  // A sold offer is not buyable, yet it carries no refusal id, so no refusal message comes with
  // it.
  const PurchaseQuote sold = quote(kCommonOffer);
  EXPECT_FALSE(sold.buyable);
  EXPECT_EQ(sold.refusalId, 0);
  EXPECT_FALSE(buy(player(), tray(), kCommonOffer));
  EXPECT_EQ(player().money, 50);

  refreshSeedOffers(player());
  EXPECT_TRUE(quote(kCommonOffer).buyable);
}

// Money trace: 10 000 − 1 000 − 4 500 − 50 − 2 × 75 = 4 300; the two Plant Food purchases share
// slot 0, with 15 + 15 = 30 doses.
TEST_F(PurchaseTest, UpgradesAndItemsBecomeOwnedAndChemicalDosesAddUp) {
  player().money = 10'000;
  ASSERT_TRUE(buy(player(), tray(), kLargeNet));
  EXPECT_EQ(netTier(player()), 1);
  ASSERT_TRUE(buy(player(), tray(), kGoldenNet));
  EXPECT_EQ(netTier(player()), 2);
  ASSERT_TRUE(buy(player(), tray(), kStoneTurtle));
  EXPECT_TRUE(itemOwned(player(), kStoneTurtle));
  ASSERT_TRUE(buy(player(), tray(), kPlantFood));
  ASSERT_TRUE(buy(player(), tray(), kPlantFood));
  EXPECT_EQ(tray().catalogueNumberAt(0), kPlantFood);
  EXPECT_EQ(tray().dosesAt(0), 30);
  EXPECT_EQ(player().money, 10'000 - 1000 - 4500 - 50 - 2 * 75);
}

}  // namespace
}  // namespace greenmoot
