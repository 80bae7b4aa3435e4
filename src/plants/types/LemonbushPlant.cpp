/*
 * Builds a bush on a base chosen from parts 0 to 2. Its first connection holds a stem (section 1)
 * that feeds sections 2 to 4, and its other two connections hold side sections 5 and 6.
 */
#include "plants/Plant.h"
#include "plants/TreeBuilder.h"
#include "plants/types/PlantTypes.h"
#include "state/Random.h"

namespace greenmoot {
namespace {

class LemonbushPlant final : public Plant {
 public:
  explicit LemonbushPlant(PlantRecord& record) : Plant(record) { adoptType(11); }
  float initialScale() const override { return 0.25f; }

 private:
  void buildTree() override {
    TreeBuilder tree(record());
    tree.add(0, {0, 1, 2});
    tree.link(0, 0, 1);
    tree.link(0, 1, 5);
    tree.link(0, 2, 6);
    tree.add(1, {3, 4, 5});
    tree.linkRun(1, 2, 3);
    tree.add(2, {6, 7, 8});
    tree.add(3, {9, 10, 11});
    tree.add(4, {12, 13, 14});
    // A coin flip hands sections 5 and 6 the 6-8 and 12-14 groups in one order or the other, so
    // the two never share a group.
    if (randomBelow(2) == 1) {
      tree.add(5, {6, 7, 8});
      tree.add(6, {12, 13, 14});
    } else {
      tree.add(5, {12, 13, 14});
      tree.add(6, {6, 7, 8});
    }
  }
};

}  // namespace

std::unique_ptr<Plant> makeLemonbushPlant(PlantRecord& record) {
  return std::make_unique<LemonbushPlant>(record);
}

}  // namespace greenmoot
