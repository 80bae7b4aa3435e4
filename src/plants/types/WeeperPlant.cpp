/*
 * Defines the plant of foliage kind 21: a root on parts 0 to 2 with six child nodes that alternate
 * between two part lists.
 */
#include "plants/Plant.h"
#include "plants/TreeBuilder.h"
#include "plants/types/PlantTypes.h"

namespace greenmoot {
namespace {

class WeeperPlant final : public Plant {
 public:
  explicit WeeperPlant(PlantRecord& record) : Plant(record) { adoptType(21); }
  float initialScale() const override { return 0.25f; }

 private:
  void buildTree() override {
    TreeBuilder tree(record());
    tree.add(0, {0, 1, 2});
    tree.linkRun(0, 1, 6);
    for (int i = 1; i <= 6; ++i) {
      // Nodes 1, 3 and 5 take parts 3 to 5, and nodes 2, 4 and 6 take parts 5 to 7, so part 5 is
      // in both lists.
      if (i % 2 == 1) {
        tree.add(i, {3, 4, 5});
      } else {
        tree.add(i, {5, 6, 7});
      }
    }
  }
};

}  // namespace

std::unique_ptr<Plant> makeWeeperPlant(PlantRecord& record) {
  return std::make_unique<WeeperPlant>(record);
}

}  // namespace greenmoot
