#pragma once

#include <optional>

namespace greenmoot {

class Plant;

// How a plant for sale looks to a buyer.
struct PlantLooks {
  bool heavilyPruned = false;
  bool pruned = false;
  bool withered = false;  // a withered part on a living plant
  int health = 100;
  int liveBlossoms = 0;
  int feedCount = 0;
  bool infested = false;
};

PlantLooks looksOf(const Plant& plant);

// The price as the buyers see it: the asking price raised for every fault and lowered for
// feeding (and for the luck the Golden Berries bring).
int perceivedPrice(int askingPrice, const PlantLooks& looks, bool goldenBerriesFound);

// The threshold t of a sale (it sells when random(1300) <= t) for a plant seen at `perceived`
// against its species' worth, with `shoppers` shoppers about; none when it cannot sell.
std::optional<int> saleThreshold(int perceived, int worth, bool infested, bool firstSalePending,
                                 int shoppers);

}  // namespace greenmoot
