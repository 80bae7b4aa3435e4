#pragma once

#include <vector>

namespace greenmoot {

struct PlayerBlock;

// What draws people to the nursery: owned nursery items (catalogue entries 24..38, in
// catalogue order), then the found magic plants (17..22).
std::vector<int> attractionsOf(const PlayerBlock& player);

// What the size of the crowd depends on.
struct CrowdDraw {
  std::vector<int> attractions;
  int plantsForSale = 0;
  bool allBugsCollected = false;
};

// How many visitors the nursery tries to keep: 8 with nothing to see, up to 55.
int visitorTarget(const CrowdDraw& draw);
// The chance in 100 that a new visitor comes in rather than walking on: 20 up to 80.
int enterChance(const CrowdDraw& draw);

}  // namespace greenmoot
