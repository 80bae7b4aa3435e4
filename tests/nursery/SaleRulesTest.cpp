/*
 * Checks the two pure sale rules. `perceivedPrice` adjusts an asking price for a plant's looks,
 * and `saleThreshold` turns that price, the plant's worth, infestation, a first sale and the
 * shopper count into an optional threshold, where no value means the plant cannot sell.
 */
#include <optional>

#include <gtest/gtest.h>

#include "nursery/SaleRules.h"

namespace greenmoot {
namespace {

// The baseline plant, healthy with three live blossoms, which leaves the price unchanged (100
// stays 100).
PlantLooks healthyFlowering() {
  PlantLooks looks;
  looks.health = 90;
  looks.liveBlossoms = 3;
  return looks;
}

TEST(SaleRulesTest, BuyersSeeThePriceThroughThePlantsLooks) {
  struct Case {
    const char* what;
    int price;
    PlantLooks looks;
    bool berries;
    int perceived;
  };
  PlantLooks fedOnce = healthyFlowering();
  fedOnce.feedCount = 1;
  PlantLooks fedTwice = healthyFlowering();
  fedTwice.feedCount = 2;
  PlantLooks heavy = healthyFlowering();
  heavy.heavilyPruned = heavy.pruned = true;
  heavy.liveBlossoms = 0;  // heavy pruning skips the no-blossom doubling
  PlantLooks trimmed = healthyFlowering();
  trimmed.pruned = true;
  PlantLooks bare = healthyFlowering();
  bare.liveBlossoms = 0;
  PlantLooks sickly = healthyFlowering();
  sickly.health = 14;
  sickly.withered = true;
  PlantLooks bugs = healthyFlowering();
  bugs.infested = true;
  // Worked values from these cases: each feeding takes a fifth off (100 to 80 to 64), berries take
  // a quarter off (100 to 75), and no blossom doubles the price. Withered and weak gives 100 + 33
  // = 133, then 133 + 33 = 166.
  const Case cases[] = {
      {"as it is", 100, healthyFlowering(), false, 100},
      {"fed once", 100, fedOnce, false, 80},
      {"fed twice", 100, fedTwice, false, 64},
      {"heavily pruned", 100, heavy, false, 500},
      {"pruned", 100, trimmed, false, 88},
      {"no blossom", 100, bare, false, 200},
      {"withered and weak", 100, sickly, false, 166},  // +1/3, then +1/4, truncating
      {"infested", 100, bugs, false, 300},
      {"berries", 100, healthyFlowering(), true, 75},
      {"odd sums truncate", 7, fedOnce, true, 5},  // 7 - 1 = 6, 6 - 1 = 5
  };
  for (const Case& c : cases) {
    EXPECT_EQ(perceivedPrice(c.price, c.looks, c.berries), c.perceived) << c.what;
  }
}

// The threshold falls as the perceived price climbs against the worth, from 150 at half the worth
// to 10 just under twice the worth.
TEST(SaleRulesTest, TheThresholdFollowsPriceAgainstWorth) {
  struct Case {
    const char* what;
    int perceived;
    int worth;
    bool infested;
    bool firstSale;
    int shoppers;
    std::optional<int> threshold;
  };
  // Infestation drops a bargain to the level of a little over the worth (25). A first sale is
  // allowed up to just under three times the worth, and fewer shoppers give a lower threshold,
  // down to 0 with none, which is still a value rather than none.
  const Case cases[] = {
      {"half the worth or less, ten shoppers", 50, 100, false, false, 10, 150},
      {"a little under the worth", 90, 100, false, false, 10, 50},
      {"a little over the worth", 140, 100, false, false, 10, 25},
      {"well over the worth", 180, 100, false, false, 10, 10},
      {"twice the worth never sells", 200, 100, false, false, 10, std::nullopt},
      {"an infested bargain is not cheap", 50, 100, true, false, 10, 25},
      {"an infested plant at twice the worth", 200, 100, true, false, 10, std::nullopt},
      {"the first sale under three times the worth", 250, 100, false, true, 10, 350},
      {"the first sale at three times the worth", 300, 100, false, true, 10, std::nullopt},
      {"one shopper: random(1300) must be 0", 50, 100, false, false, 1, 0},
      {"no shoppers", 50, 100, false, false, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(saleThreshold(c.perceived, c.worth, c.infested, c.firstSale, c.shoppers), c.threshold)
        << c.what;
  }
}

}  // namespace
}  // namespace greenmoot
