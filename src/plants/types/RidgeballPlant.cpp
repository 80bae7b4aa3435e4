/*
 * Defines the plant of foliage kind 23: a root on part 1 with three leaf nodes, each linked
 * through a randomly chosen value.
 */
#include "plants/Plant.h"
#include "plants/TreeBuilder.h"
#include "plants/types/PlantTypes.h"
#include "state/Random.h"

namespace greenmoot {
namespace {

class RidgeballPlant final : public Plant {
 public:
  explicit RidgeballPlant(PlantRecord& record) : Plant(record) { adoptType(23); }
  float initialScale() const override { return 0.25f; }

 private:
  void buildTree() override {
    TreeBuilder tree(record());
    tree.add(0, 1);
    // The offsets 0, 2 and 4 keep the random choices for nodes 1, 2 and 3 in separate ranges.
    tree.link(0, randomBelow(2), 1);
    tree.link(0, 2 + randomBelow(2), 2);
    tree.link(0, 4 + randomBelow(2), 3);
    tree.add(1, {2, 3}, Birth::leaf());
    tree.add(2, {5, 3, 4, 2}, Birth::leaf());
    tree.add(3, {3, 5}, Birth::leaf());
  }
};

}  // namespace

std::unique_ptr<Plant> makeRidgeballPlant(PlantRecord& record) {
  return std::make_unique<RidgeballPlant>(record);
}

}  // namespace greenmoot
