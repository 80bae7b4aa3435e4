/*
 * Builds the pineapple's section tree. The root part's first nine connections feed sections 1 to
 * 9. One of those, section 4, is a crown whose eight connections feed sections 10 to 17. Each
 * section is given one part id or a list of ids to choose from, plus a birth setting.
 */
#include "plants/Plant.h"
#include "plants/TreeBuilder.h"
#include "plants/types/PlantTypes.h"

namespace greenmoot {
namespace {

class AnanasPlant final : public Plant {
 public:
  explicit AnanasPlant(PlantRecord& record) : Plant(record) { adoptType(8); }
  float initialScale() const override { return 0.5f; }

 private:
  void buildTree() override {
    TreeBuilder tree(record());
    tree.add(0, 0);
    tree.linkRun(0, 1, 9);
    tree.add(1, 24, Birth::random(2));
    tree.add(2, 19, Birth::random(3));
    tree.add(3, 21, Birth::random(2));
    tree.add(4, 1);  // the crown
    // Every section fed by the crown (10 to 17) uses Birth::random(4), while the root's own
    // sections use 2 or 3.
    tree.linkRun(4, 10, 8);
    tree.add(5, {5, 6, 7, 8}, Birth::random(3));
    tree.add(6, {2, 3, 4}, Birth::random(2));
    tree.add(7, {9, 10, 11}, Birth::random(3));
    tree.add(8, {16, 17, 18}, Birth::random(2));
    tree.add(9, {12, 13, 14, 15}, Birth::random(3));
    tree.add(10, 19, Birth::random(4));
    tree.add(11, {5, 6, 7, 8}, Birth::random(4));
    tree.add(12, {2, 3, 4}, Birth::random(4));
    tree.add(13, 21, Birth::random(4));
    tree.add(14, {9, 10, 11}, Birth::random(4));
    tree.add(15, {16, 17, 18}, Birth::random(4));
    tree.add(16, 23, Birth::random(4));
    tree.add(17, {12, 13, 14}, Birth::random(4));
  }
};

}  // namespace

std::unique_ptr<Plant> makeAnanasPlant(PlantRecord& record) {
  return std::make_unique<AnanasPlant>(record);
}

}  // namespace greenmoot
