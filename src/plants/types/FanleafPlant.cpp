/*
 * Builds a fan plant whose base feeds sections 1 to 6. The two ends, 1 and 6, draw from fixed
 * lists, and the four sections between alternate between two part pairs.
 */
#include "plants/Plant.h"
#include "plants/TreeBuilder.h"
#include "plants/types/PlantTypes.h"
#include "state/Random.h"

namespace greenmoot {
namespace {

class FanleafPlant final : public Plant {
 public:
  explicit FanleafPlant(PlantRecord& record) : Plant(record) { adoptType(10); }
  float initialScale() const override { return 0.25f; }

 private:
  void buildTree() override {
    TreeBuilder tree(record());
    tree.add(0, {0, 1});
    tree.linkRun(0, 1, 6);
    // Part 4 fills two of the four entries here, as part 5 does for section 6.
    tree.add(1, {6, 2, 4, 4});
    const bool coin = randomBelow(2) == 1;
    for (int i = 2; i <= 5; ++i) {
      const bool even = i % 2 == 0;
      // With coin true, even sections 2 and 4 take part 6 or 7 and odd ones take 2 or 3; with coin
      // false it is the reverse.
      if (even == coin) {
        tree.add(i, {6, 7});
      } else {
        tree.add(i, {2, 3});
      }
    }
    tree.add(6, {7, 3, 5, 5});
  }
};

}  // namespace

std::unique_ptr<Plant> makeFanleafPlant(PlantRecord& record) {
  return std::make_unique<FanleafPlant>(record);
}

}  // namespace greenmoot
