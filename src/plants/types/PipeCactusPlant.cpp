/*
 * Builds the pipe cactus from its design. Two left arms (sections 1 to 2, design parts 1 to 3) sit
 * on column connections 0 to 3, and two right arms (sections 3 to 4, parts 4 to 6) sit on
 * connections 4 to 7.
 */
#include "plants/Plant.h"
#include "plants/TreeBuilder.h"
#include "plants/types/PlantTypes.h"
#include "state/Random.h"

namespace greenmoot {
namespace {

class PipeCactusPlant final : public Plant {
 public:
  explicit PipeCactusPlant(PlantRecord& record) : Plant(record) { adoptType(15); }
  float initialScale() const override { return 0.15f; }

 private:
  void buildTree() override {
    TreeBuilder tree(record());
    tree.add(0, 0);
    const int a = randomBelow(2);
    const int b = randomBelow(2);
    const int c = randomBelow(2);
    tree.link(0, a, 1);
    // The random bits pick one of four pairs on each side. For example, a=1 and b=0 put the left
    // arms on points 1 and 2, while c sets the second right point.
    tree.link(0, a + 1 + b, 2);
    tree.link(0, a + 4, 3);
    tree.link(0, a + 5 + c, 4);
    tree.add(1, {1, 2, 3}, Birth::random(4));
    tree.add(2, {1, 2, 3}, Birth::random(4));
    tree.add(3, {4, 5, 6}, Birth::random(4));
    tree.add(4, {4, 5, 6}, Birth::random(4));
  }
};

}  // namespace

std::unique_ptr<Plant> makePipeCactusPlant(PlantRecord& record) {
  return std::make_unique<PipeCactusPlant>(record);
}

}  // namespace greenmoot
