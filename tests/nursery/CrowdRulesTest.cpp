/*
 * Checks the crowd rules as plain functions. `visitorTarget` and `enterChance` are checked against
 * a table of `CrowdDraw`s, and `attractionsOf` against the order in which it lists a player's
 * attractions.
 */
#include <vector>

#include <gtest/gtest.h>

#include "nursery/CrowdRules.h"
#include "nursery/NurseryItems.h"
#include "nursery/VisitorScripts.h"
#include "records/PlayerBlock.h"

namespace greenmoot {
namespace {

// Builds every nursery item code from the stone turtle through the refurbishment, then every
// attraction code, relying on each range being contiguous.
std::vector<int> everything() {
  std::vector<int> codes;
  for (int entry = kItemStoneTurtle; entry <= kItemRefurbishment; ++entry) {
    codes.push_back(entry);
  }
  for (int code = kAttractionRoseOfJoy; code <= kAttractionFruitOfLife; ++code) {
    codes.push_back(code);
  }
  return codes;
}

TEST(CrowdRulesTest, TheCrowdGrowsWithWhatThereIsToSee) {
  struct Case {
    const char* what;
    CrowdDraw draw;
    int target;
    int chance;
  };
  // Each draw holds the attraction list, the plant count and the every-bug flag. The sundial alone
  // counts for nothing, matching the empty case at 8 and 20, while all bugs raise only the target.
  const Case cases[] = {
      {"nothing at all", {{}, 0, false}, 8, 20},
      {"everything, fifteen plants and every bug", {everything(), 15, true}, 55, 80},
      {"a fountain and three plants", {{kItemFountain}, 3, false}, 14, 29},
      {"the sundial alone", {{kItemSundial}, 0, false}, 8, 20},
      {"the rose of joy alone", {{kAttractionRoseOfJoy}, 0, false}, 10, 23},
      {"all the bugs alone", {{}, 0, true}, 10, 20},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(visitorTarget(c.draw), c.target) << c.what;
    EXPECT_EQ(enterChance(c.draw), c.chance) << c.what;
  }
}

TEST(CrowdRulesTest, AttractionsListItemsInCatalogueOrderThenTheMagicPlants) {
  PlayerBlock player;
  player.catalogue[kItemGate].owned = 1;
  player.catalogue[kItemStoneTurtle].owned = 1;
  // A catalogue entry that is not an attraction is owned here to show it does not appear in the
  // list.
  player.catalogue[kItemFountain - 10].owned = 1;  // a chemical: no attraction
  player.magicPlantRestored[0] = 1;                // the Fruit of Life
  player.magicPlantRestored[2] = 1;                // the Rose of Joy
  // The items follow catalogue order, and the Rose of Joy comes before the Fruit of Life even
  // though its restored flag has the higher index.
  const std::vector<int> expected = {kItemStoneTurtle, kItemGate, kAttractionRoseOfJoy,
                                     kAttractionFruitOfLife};
  EXPECT_EQ(attractionsOf(player), expected);
}

}  // namespace
}  // namespace greenmoot
