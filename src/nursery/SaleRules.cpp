/*
 * Turns a plant's state into how a buyer sees it, and that into the odds of a sale. looksOf
 * gathers the visible traits, perceivedPrice applies them in a fixed order to the asking price,
 * and saleThreshold weighs that price against the species' worth.
 */
#include "nursery/SaleRules.h"

#include "plants/Plant.h"
#include "records/PlantRecord.h"

namespace greenmoot {

PlantLooks looksOf(const Plant& plant) {
  PlantLooks looks;
  looks.heavilyPruned = plant.isHeavilyPruned();
  looks.pruned = plant.isPruned();
  looks.withered = plant.hasWitheredLeaves();
  looks.health = plant.record().health;
  looks.liveBlossoms = plant.liveBlossomCount();
  looks.feedCount = plant.feedCount();
  looks.infested = plant.record().infested != 0;
  return looks;
}

int perceivedPrice(int askingPrice, const PlantLooks& looks, bool goldenBerriesFound) {
  // Each rule works on what the last one left, in integers that truncate, as buyers reckon.
  long long w = askingPrice;
  // Example with an asking price of 100 for a pruned, withered plant with no live blossoms: 100 -
  // 12 = 88, then 88 + 29 = 117, then 234. Heavy pruning replaces the pruning rule and also skips
  // the blossom rule.
  if (looks.heavilyPruned) {
    w *= 5;
  } else if (looks.pruned) {
    w -= w / 8;
  }
  if (looks.withered) {
    w += w / 3;
  }
  if (looks.health < 15) {
    w += w / 4;
  }
  if (!looks.heavilyPruned && looks.liveBlossoms == 0) {
    w *= 2;
  }
  if (looks.feedCount > 0) {
    w -= w / 5;
    if (looks.feedCount >= 2) {
      w -= w / 5;
    }
  }
  if (looks.infested) {
    w *= 3;
  }
  if (goldenBerriesFound) {
    w -= w / 4;
  }
  // Prices come from a save, so keep the result an int whatever they were.
  constexpr long long kLimit = 0x7fffffff;
  return static_cast<int>(w > kLimit ? kLimit : w < -kLimit ? -kLimit : w);
}

std::optional<int> saleThreshold(int perceived, int worth, bool infested, bool firstSalePending,
                                 int shoppers) {
  const long long w = perceived;
  const long long v = worth;
  // Odd shopper counts round down, so a single shopper gives 0 on every branch that returns a
  // number.
  const int b = shoppers / 2;
  // While it is pending, a first sale wins over the worth rules, as long as the price is under
  // three times worth.
  if (firstSalePending && w < 3 * v) {
    return b * 70;
  }
  if (w < v && !infested) {
    return v - w >= v / 2 ? b * 30 : b * 10;
  }
  // Example with a worth of 100: 150 gives b * 5, 180 gives b * 2, and 200 or more cannot sell.
  if (w - v >= v) {
    return std::nullopt;
  }
  return w - v <= v / 2 ? b * 5 : b * 2;
}

}  // namespace greenmoot
