/*
 * Builds a grass tuft whose base part carries eight blade sections, each with one fixed part id.
 * Section 1 takes part 7, section 2 takes part 8, and sections 3 to 8 take parts 1 to 6. Sections
 * 3 and 5 are the only ones added without a birth setting.
 */
#include "plants/Plant.h"
#include "plants/TreeBuilder.h"
#include "plants/types/PlantTypes.h"

namespace greenmoot {
namespace {

class GrassPlant final : public Plant {
 public:
  explicit GrassPlant(PlantRecord& record) : Plant(record) { adoptType(3); }
  float initialScale() const override { return 0.5f; }

 private:
  void buildTree() override {
    TreeBuilder tree(record());
    tree.add(0, 0);
    tree.linkRun(0, 1, 8);
    tree.add(1, 7, Birth::random(2));
    tree.add(2, 8, Birth::random(2));
    tree.add(3, 1);
    tree.add(4, 2, Birth::random(2));
    tree.add(5, 3);
    tree.add(6, 4, Birth::random(2));
    tree.add(7, 5, Birth::random(3));
    tree.add(8, 6, Birth::random(2));
  }
};

}  // namespace

std::unique_ptr<Plant> makeGrassPlant(PlantRecord& record) {
  return std::make_unique<GrassPlant>(record);
}

}  // namespace greenmoot
