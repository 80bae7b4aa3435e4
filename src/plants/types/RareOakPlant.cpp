/*
 * Defines the plant of foliage kind 14: a root on parts 0 to 2 with six child nodes. The part
 * lists of nodes 2 to 6 depend on the steering flag of the root connection each one reads.
 */
#include "plants/Plant.h"
#include "plants/TreeBuilder.h"
#include "plants/parts/PartTemplate.h"
#include "plants/types/PlantTypes.h"

namespace greenmoot {
namespace {

class RareOakPlant final : public Plant {
 public:
  explicit RareOakPlant(PlantRecord& record) : Plant(record) { adoptType(14); }
  float initialScale() const override { return 0.25f; }

 private:
  void buildTree() override {
    TreeBuilder tree(record());
    const int root = tree.add(0, {0, 1, 2});
    tree.linkRun(0, 1, 6);
    tree.add(1, {6, 7, 8});
    // Node i reads root connection i - 1, so node 2 reads connection 1. Nodes 3 and 6 add part 6
    // as a fourth part, which gives node 3 the list {9, 10, 11, 6} when unsteered.
    for (int i = 2; i <= 6; ++i) {
      const bool four = i == 3 || i == 6;
      // The first three or four parts of the list the connection point steers to.
      const bool steered = (rootConnectionFlags(root, i - 1) & kSteeringFlag) != 0;
      if (steered && four) {
        tree.add(i, {3, 4, 5, 6});
      } else if (steered) {
        tree.add(i, {3, 4, 5});
      } else if (four) {
        tree.add(i, {9, 10, 11, 6});
      } else {
        tree.add(i, {9, 10, 11});
      }
    }
  }
};

}  // namespace

std::unique_ptr<Plant> makeRareOakPlant(PlantRecord& record) {
  return std::make_unique<RareOakPlant>(record);
}

}  // namespace greenmoot
