/*
 * Defines the plant of foliage kind 2: a root on part 0 with eight branch nodes. All of their
 * child nodes, 9 to 46, draw on the same leaf parts 9 to 15.
 */
#include "plants/Plant.h"
#include "plants/TreeBuilder.h"
#include "plants/types/PlantTypes.h"

namespace greenmoot {
namespace {

class ScandensPlant final : public Plant {
 public:
  explicit ScandensPlant(PlantRecord& record) : Plant(record) { adoptType(2); }
  float initialScale() const override { return 0.7f; }

 private:
  void buildTree() override {
    TreeBuilder tree(record());
    tree.add(0, 0);
    // These runs cover the same nodes as the Reptans plant: 1-8, then 9-11, 12-14, 15-18, 19-24,
    // 25-29, 30-34, 35-40 and 41-46.
    tree.linkRun(0, 1, 8);
    tree.add(1, 1, Birth::random(2));
    tree.linkRun(1, 9, 3);
    tree.add(2, 2, Birth::random(2));
    tree.linkRun(2, 12, 3);
    tree.add(3, 8, Birth::random(2));
    tree.linkRun(3, 15, 4);
    tree.add(4, 3);
    tree.linkRun(4, 19, 6);
    tree.add(5, 7);
    tree.linkRun(5, 25, 5);
    tree.add(6, 4, Birth::random(2));
    tree.linkRun(6, 30, 5);
    tree.add(7, 6, Birth::random(2));
    tree.linkRun(7, 35, 6);
    tree.add(8, 5, Birth::random(2));
    tree.linkRun(8, 41, 6);
    for (int i = 9; i <= 46; ++i) {
      tree.add(i, {9, 10, 11, 12, 13, 14, 15}, Birth::leaf());
    }
    // Dormancy is set for the root's run and for the last five branch runs only. The runs starting
    // at 9, 12 and 15 get none.
    tree.dormancy(1, 8, 3);
    tree.dormancy(19, 6, 3);
    tree.dormancy(25, 5, 3);
    tree.dormancy(30, 5, 3);
    tree.dormancy(35, 6, 3);
    tree.dormancy(41, 6, 4);
  }
};

}  // namespace

std::unique_ptr<Plant> makeScandensPlant(PlantRecord& record) {
  return std::make_unique<ScandensPlant>(record);
}

}  // namespace greenmoot
