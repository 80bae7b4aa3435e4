/*
 * Builds a fern whose base part carries sections 1 to 9 on its first nine connections. Most
 * sections choose between two part ids, and seven of them add a random birth.
 */
#include "plants/Plant.h"
#include "plants/TreeBuilder.h"
#include "plants/types/PlantTypes.h"

namespace greenmoot {
namespace {

class FernPlant final : public Plant {
 public:
  explicit FernPlant(PlantRecord& record) : Plant(record) { adoptType(7); }
  float initialScale() const override { return 0.4f; }

 private:
  void buildTree() override {
    TreeBuilder tree(record());
    tree.add(0, 0);
    tree.linkRun(0, 1, 9);
    tree.add(1, {17, 16}, Birth::random(2));
    tree.add(2, {15, 14});
    tree.add(3, {19, 18}, Birth::random(3));
    // Section 4 alone has three candidate parts, and section 5 alone has a single fixed part.
    tree.add(4, {1, 2, 3});
    tree.add(5, 4, Birth::random(2));
    tree.add(6, {6, 5}, Birth::random(3));
    tree.add(7, {9, 8}, Birth::random(2));
    tree.add(8, {13, 12}, Birth::random(3));
    tree.add(9, {11, 10}, Birth::random(2));
  }
};

}  // namespace

std::unique_ptr<Plant> makeFernPlant(PlantRecord& record) {
  return std::make_unique<FernPlant>(record);
}

}  // namespace greenmoot
