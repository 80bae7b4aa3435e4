/*
 * Builds the multiflora shrub from its design's parts 2 to 6. A crown's top connection holds the
 * forked stem (section 1), and its left and right connections hold sections 5 and 6. The stem's
 * three connections carry sections 2 to 4, each of which may take any of the three twigs.
 */
#include "plants/Plant.h"
#include "plants/TreeBuilder.h"
#include "plants/types/PlantTypes.h"
#include "state/Random.h"

namespace greenmoot {
namespace {

class MultifloraPlant final : public Plant {
 public:
  explicit MultifloraPlant(PlantRecord& record) : Plant(record) { adoptType(22); }
  float initialScale() const override { return 0.25f; }

 private:
  void buildTree() override {
    TreeBuilder tree(record());
    tree.add(0, 2);
    tree.link(0, 0, 1);
    tree.link(0, 1, 5);
    tree.link(0, 2, 6);
    tree.add(1, 3);
    tree.linkRun(1, 2, 3);
    for (int i = 2; i <= 4; ++i) {
      tree.add(i, {4, 5, 6});
    }
    // Sections 5 and 6 get the left-leaning twig 4 and the right-leaning twig 6, in random order.
    if (randomBelow(2) == 1) {
      tree.add(5, 4);
      tree.add(6, 6);
    } else {
      tree.add(5, 6);
      tree.add(6, 4);
    }
  }
};

}  // namespace

std::unique_ptr<Plant> makeMultifloraPlant(PlantRecord& record) {
  return std::make_unique<MultifloraPlant>(record);
}

}  // namespace greenmoot
