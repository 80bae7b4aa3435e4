/*
 * Builds two bamboo canes on the base's first two connections: cane 1 feeds sections 3 to 8 and
 * cane 2 feeds 13 to 18. Four node sections on each cane then carry a leaf section (9 to 12 and 19
 * to 22) on their first connection.
 */
#include "plants/Plant.h"
#include "plants/TreeBuilder.h"
#include "plants/types/PlantTypes.h"
#include "state/Random.h"

namespace greenmoot {
namespace {

class BambooPlant final : public Plant {
 public:
  explicit BambooPlant(PlantRecord& record) : Plant(record) { adoptType(12); }
  float initialScale() const override { return 0.5f; }

 private:
  void buildTree() override {
    TreeBuilder tree(record());
    tree.add(0, 0);
    tree.link(0, 0, 1);
    tree.link(0, 1, 2);
    tree.add(1, 1);  // a cane
    tree.linkRun(1, 3, 6);
    tree.add(2, 1);
    tree.linkRun(2, 13, 6);
    // One coin flip decides which set of nodes, 5/7/16/18 or 6/8/15/17, gets parts 2 to 3 while
    // the other set gets 4 to 5. Every other section from 3 to 22 takes one of parts 6 to 9.
    const bool coin = randomBelow(2) == 1;
    for (int i = 3; i <= 22; ++i) {
      const bool firstNodes = i == 5 || i == 7 || i == 16 || i == 18;
      const bool secondNodes = i == 6 || i == 8 || i == 15 || i == 17;
      if ((firstNodes && coin) || (secondNodes && !coin)) {
        tree.add(i, {2, 3});
      } else if (firstNodes || secondNodes) {
        tree.add(i, {4, 5});
      } else {
        tree.add(i, {6, 7, 8, 9});
      }
    }
    // Each node carries one leaf.
    static constexpr int kNodeLeaf[8][2] = {{5, 9},   {6, 10},  {7, 11},  {8, 12},
                                            {15, 19}, {16, 20}, {17, 21}, {18, 22}};
    for (const auto& [node, leaf] : kNodeLeaf) {
      tree.link(node, 0, leaf);
    }
  }
};

}  // namespace

std::unique_ptr<Plant> makeBambooPlant(PlantRecord& record) {
  return std::make_unique<BambooPlant>(record);
}

}  // namespace greenmoot
