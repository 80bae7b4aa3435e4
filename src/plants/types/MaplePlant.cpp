/*
 * Builds a tree on a trunk chosen from parts 0 to 2, whose six connections feed sections 1 to 6.
 */
#include "plants/Plant.h"
#include "plants/TreeBuilder.h"
#include "plants/parts/PartTemplate.h"
#include "plants/types/PlantTypes.h"

namespace greenmoot {
namespace {

class MaplePlant final : public Plant {
 public:
  explicit MaplePlant(PlantRecord& record) : Plant(record) { adoptType(13); }
  float initialScale() const override { return 0.25f; }

 private:
  void buildTree() override {
    TreeBuilder tree(record());
    const int root = tree.add(0, {0, 1, 2});
    tree.linkRun(0, 1, 6);
    for (int i = 1; i <= 5; ++i) {
      // add returns the trunk part drawn, and section i hangs on its connection i-1. A steering
      // flag on that point picks parts 3 to 7 instead of 7, 10, 11 or 12; section 6 is left out of
      // this test.
      if ((rootConnectionFlags(root, i - 1) & kSteeringFlag) != 0) {
        tree.add(i, {3, 4, 5, 6, 7});
      } else {
        tree.add(i, {7, 10, 11, 12});
      }
    }
    tree.add(6, {7, 8, 9});
  }
};

}  // namespace

std::unique_ptr<Plant> makeMaplePlant(PlantRecord& record) {
  return std::make_unique<MaplePlant>(record);
}

}  // namespace greenmoot
