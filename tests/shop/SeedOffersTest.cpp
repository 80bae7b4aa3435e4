/*
 * Tests how refreshSeedOffers draws the nine seed offers from std::rand, in three rows of three.
 * The foliage and flower kinds come from the row's own set, and the picture and value are derived
 * from them. The test also checks the row prices and texts that offerRow gives. It checks that
 * refreshSeedOffersWhenDue refreshes only once the given time has passed, and that it then
 * schedules the next refresh a day later.
 */
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <utility>

#include <gtest/gtest.h>

#include "shop/SeedOffers.h"

namespace greenmoot {
namespace {

// Seed picture column and trash value by flower kind, 1..23.
const std::map<int, std::pair<int, int>> kColumnAndValue = {
    {1, {0, 1}},   {2, {2, 5}},   {3, {1, 3}},   {4, {2, 5}},   {5, {0, 1}},   {6, {2, 5}},
    {7, {1, 3}},   {8, {2, 5}},   {9, {0, 1}},   {10, {2, 5}},  {11, {1, 3}},  {12, {2, 5}},
    {13, {0, 1}},  {14, {2, 5}},  {15, {1, 3}},  {16, {2, 5}},  {17, {0, 1}},  {18, {3, 10}},
    {19, {3, 10}}, {20, {3, 10}}, {21, {3, 10}}, {22, {3, 10}}, {23, {3, 10}},
};

// Row 0 draws from 4k + 1, row 1 from 4k + 3, and row 2 from the even kinds 2..16 plus the rare
// kinds 18..23.
const std::set<int> kRowKinds[3] = {
    {1, 5, 9, 13, 17},
    {3, 7, 11, 15},
    {2, 4, 6, 8, 10, 12, 14, 16, 18, 19, 20, 21, 22, 23},
};

// The picture is 4 × (foliage − 1) + the flower's column; for example, foliage 5 with flower 3
// gives 16 + 1 = 17. Across 300 srand seeds, every kind of each row must turn up.
TEST(SeedOffers, KindsFollowTheirRowAndPictureAndValueFollowTheFlower) {
  auto player = std::make_unique<PlayerBlock>();
  std::set<int> seen[3];
  for (unsigned seed = 1; seed <= 300; ++seed) {
    std::srand(seed);
    refreshSeedOffers(*player);
    for (int number = 0; number < 9; ++number) {
      const SeedRecord& offer = player->seedOffers[static_cast<std::size_t>(number)];
      const int row = number / 3;
      SCOPED_TRACE(testing::Message() << "seed " << seed << ", offer " << number);
      ASSERT_TRUE(kRowKinds[row].contains(offer.foliageKind));
      ASSERT_TRUE(kRowKinds[row].contains(offer.flowerKind));
      const auto [column, value] = kColumnAndValue.at(offer.flowerKind);
      EXPECT_EQ(offer.picture, 4 * (offer.foliageKind - 1) + column);
      EXPECT_EQ(offer.value, value);
      EXPECT_EQ(offer.occupied, 1);
      seen[row].insert(offer.foliageKind);
      seen[row].insert(offer.flowerKind);
    }
  }
  for (int row = 0; row < 3; ++row) {
    EXPECT_EQ(seen[row], kRowKinds[row]) << row;  // every kind of the row turns up
  }
}

// The draws, in order: for each offer row by row, the foliage kind, then the flower kind.
TEST(SeedOffers, DrawsInOfferOrder) {
  // Reseeding with the same value replays refresh's draws in order. Row 2 spends one draw on the
  // choice: a result above 14 (85 of 100) takes an even kind, and otherwise a further draw picks
  // 18..23. Any extra or reordered rand call would shift every later kind.
  auto player = std::make_unique<PlayerBlock>();
  for (unsigned seed : {3u, 77u, 1234u}) {
    std::srand(seed);
    refreshSeedOffers(*player);
    std::srand(seed);
    for (int number = 0; number < 9; ++number) {
      int kinds[2];
      for (int& kind : kinds) {
        if (number < 3) {
          kind = 4 * (std::rand() % 5) + 1;
        } else if (number < 6) {
          kind = 4 * (std::rand() % 4) + 3;
        } else {
          kind = std::rand() % 100 > 14 ? 2 * (std::rand() % 8) + 2 : std::rand() % 6 + 18;
        }
      }
      const SeedRecord& offer = player->seedOffers[static_cast<std::size_t>(number)];
      EXPECT_EQ(offer.foliageKind, kinds[0]) << seed << " " << number;
      EXPECT_EQ(offer.flowerKind, kinds[1]) << seed << " " << number;
    }
  }
}

// Refresh sets the kinds, picture, value and occupied flag, but it leaves the four parent fields
// as they were, and it makes occupied 1 again for offers that were sold.
TEST(SeedOffers, ParentsAreLeftAsTheyAreAndSoldOffersComeBack) {
  auto player = std::make_unique<PlayerBlock>();
  for (SeedRecord& offer : player->seedOffers) {
    offer = SeedRecord{-1, 4, 0, 9, 0, 0, 0, {}, 0, 0};
  }
  refreshSeedOffers(*player);
  for (const SeedRecord& offer : player->seedOffers) {
    EXPECT_EQ(offer.parentAFoliage, -1);
    EXPECT_EQ(offer.parentAFlower, 4);
    EXPECT_EQ(offer.parentBFoliage, 0);
    EXPECT_EQ(offer.parentBFlower, 9);
    EXPECT_EQ(offer.occupied, 1);
  }
}

// The row is number / 3, and numbers outside 0..8, such as -1 and 9, fall back to row 0's price
// and texts.
TEST(SeedOffers, RowsHaveTheirOwnPricesAndTexts) {
  struct Case {
    int number, price, nameId, descriptionId;
  };
  const Case cases[] = {{0, 50, 280, 281},  {2, 50, 280, 281},   {3, 200, 282, 283},
                        {5, 200, 282, 283}, {6, 2000, 284, 285}, {8, 2000, 284, 285},
                        {-1, 50, 280, 281}, {9, 50, 280, 281}};
  for (const Case& c : cases) {
    const OfferRow& row = offerRow(c.number);
    EXPECT_EQ(row.price, c.price) << c.number;
    EXPECT_EQ(row.nameId, c.nameId) << c.number;
    EXPECT_EQ(row.descriptionId, c.descriptionId) << c.number;
  }
}

// The comparison is strictly greater, so 1000 does not refresh. At 1001 the next refresh is set to
// 1001 + 86 400 = 87 401, counted from the given time, not from the old due time.
TEST(SeedOffers, RefreshOnceTheClockHasPassedTheDay) {
  auto player = std::make_unique<PlayerBlock>();
  player->nextOfferRefresh = 1000;
  EXPECT_FALSE(refreshSeedOffersWhenDue(*player, 1000));  // reached, not passed
  EXPECT_EQ(player->seedOffers[0].occupied, 0);
  EXPECT_TRUE(refreshSeedOffersWhenDue(*player, 1001));
  EXPECT_EQ(player->nextOfferRefresh, 1001 + 86'400);
  EXPECT_EQ(player->seedOffers[0].occupied, 1);
}

}  // namespace
}  // namespace greenmoot
