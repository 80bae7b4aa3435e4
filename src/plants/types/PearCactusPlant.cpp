/*
 * Builds the prickly pear from its design's pads. The base pad (part 0) carries pads 1 to 3, and
 * each of those carries three more pads, sections 4 to 12. Then one pad from each group of three
 * is made dormant.
 */
#include "plants/Plant.h"
#include "plants/TreeBuilder.h"
#include "plants/types/PlantTypes.h"
#include "state/Random.h"

namespace greenmoot {
namespace {

class PearCactusPlant final : public Plant {
 public:
  explicit PearCactusPlant(PlantRecord& record) : Plant(record) { adoptType(16); }
  float initialScale() const override { return 0.25f; }

 private:
  void buildTree() override {
    TreeBuilder tree(record());
    tree.add(0, 0);
    tree.linkRun(0, 1, 3);
    for (int pad = 1; pad <= 3; ++pad) {
      tree.add(pad, {1, 2, 3}, Birth::leaf());
      // Pad n feeds sections 3n+1 to 3n+3: pad 1 feeds 4 to 6, pad 2 feeds 7 to 9, and pad 3 feeds
      // 10 to 12.
      tree.linkRun(pad, 1 + 3 * pad, 3);
    }
    for (int i = 4; i <= 12; ++i) {
      tree.add(i, {1, 2, 3}, Birth::leaf());
    }
    // Exactly one pad of each group of three stays asleep.
    for (const int first : {1, 4, 7, 10}) {
      tree.makeDormant(first + randomBelow(3));
    }
  }
};

}  // namespace

std::unique_ptr<Plant> makePearCactusPlant(PlantRecord& record) {
  return std::make_unique<PearCactusPlant>(record);
}

}  // namespace greenmoot
