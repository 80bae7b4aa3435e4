/*
 * Turns the player's holdings into the numbers that size the crowd. attractionsOf lists the owned
 * nursery items and then the restored magic plants. visitorTarget and enterChance score a
 * CrowdDraw built from that list, plus the count of plants for sale and the bug collection. They
 * then scale the score into a visitor count or a percentage.
 */
#include "nursery/CrowdRules.h"

#include <algorithm>
#include <cstddef>

#include "nursery/NurseryItems.h"
#include "nursery/VisitorScripts.h"
#include "records/PlayerBlock.h"

namespace greenmoot {
namespace {

// Only the first 16 listed attractions add to the item scores. Magic plant codes fail isItem, so
// they never score here.
constexpr std::size_t kCountedAttractions = 16;

// The magic plants' flags by attraction code 17..22.
constexpr std::size_t kMagicFlagOfCode[] = {2, 3, 4, 5, 1, 0};

// The magic plants are scored by membership, not by position in the list.
bool has(const std::vector<int>& attractions, int code) {
  return std::find(attractions.begin(), attractions.end(), code) != attractions.end();
}

bool isLandmark(int code) {
  return code == kItemSign || code == kItemFence || code == kItemGate || code == kItemRefurbishment;
}

bool isItem(int code) { return code >= kFirstItemAttraction && code <= kLastItemAttraction; }

}  // namespace

std::vector<int> attractionsOf(const PlayerBlock& player) {
  std::vector<int> attractions;
  for (int entry = kFirstItemAttraction; entry <= kLastItemAttraction; ++entry) {
    if (ownsItem(player, entry)) {
      attractions.push_back(entry);
    }
  }
  for (int code = kAttractionRoseOfJoy; code <= kAttractionFruitOfLife; ++code) {
    // Indexes the flag table by code minus the first magic code. For example, the first code reads
    // flag 2.
    if (player.magicPlantRestored[kMagicFlagOfCode[code - kAttractionRoseOfJoy]] != 0) {
      attractions.push_back(code);
    }
  }
  return attractions;
}

int visitorTarget(const CrowdDraw& draw) {
  int s = 0;
  const std::size_t counted = std::min(draw.attractions.size(), kCountedAttractions);
  for (std::size_t i = 0; i < counted; ++i) {
    const int code = draw.attractions[i];
    if (isItem(code)) {
      // A fountain or any landmark is worth 4 and other items 1. Each plant for sale adds 2.
      s += code == kItemFountain || isLandmark(code) ? 4 : 1;
    }
  }
  s += 2 * draw.plantsForSale;
  int b = s + 6;
  if (!has(draw.attractions, kAttractionRoseOfJoy)) {
    b -= 4;
  }
  if (!has(draw.attractions, kAttractionFruitOfLife)) {
    b -= 2;
  }
  for (const int code : {kAttractionGoldenBerries, kAttractionFlowerOfKnowledge,
                         kAttractionFabledRose, kAttractionMagicTree}) {
    if (has(draw.attractions, code)) {
      b += 2;
    }
  }
  if (draw.allBugsCollected) {
    b += 4;
  }
  // Example: a fountain and three plants for sale give s = 10. With no rose and no fruit, b = 10 +
  // 6 − 4 − 2 = 10. Then 10 / 78 × 47 is about 6.03, which truncates to 6, plus 8 gives 14.
  return static_cast<int>(static_cast<double>(b) / 78.0 * 47.0) + 8;
}

int enterChance(const CrowdDraw& draw) {
  int s = 0;
  const std::size_t counted = std::min(draw.attractions.size(), kCountedAttractions);
  for (std::size_t i = 0; i < counted; ++i) {
    const int code = draw.attractions[i];
    if (isItem(code)) {
      // Weights here differ from the target rule: a fountain is worth 5, landmarks 2 and other
      // items 1.
      s += code == kItemFountain ? 5 : isLandmark(code) ? 2 : 1;
    }
  }
  s += 2 * draw.plantsForSale;
  if (has(draw.attractions, kAttractionRoseOfJoy)) {
    s += 4;
  }
  for (const int code :
       {kAttractionFruitOfLife, kAttractionGoldenBerries, kAttractionFlowerOfKnowledge,
        kAttractionFabledRose, kAttractionMagicTree}) {
    if (has(draw.attractions, code)) {
      s += 2;
    }
  }
  // Example: a fountain and three plants for sale give s = 11. Then 11 / 67 × 60 is about 9.85,
  // which truncates to 9, plus 20 gives a 29 in 100 chance.
  return static_cast<int>(static_cast<double>(s) / 67.0 * 60.0) + 20;
}

}  // namespace greenmoot
