/*
 * Builds a small plant of four sections: base part 0 carries sections 1 to 3, which take parts 3,
 * 2 and 1 in that order, and the last two of these get a random birth.
 */
#include "plants/Plant.h"
#include "plants/TreeBuilder.h"
#include "plants/types/PlantTypes.h"

namespace greenmoot {
namespace {

class GlaberPlant final : public Plant {
 public:
  explicit GlaberPlant(PlantRecord& record) : Plant(record) { adoptType(18); }
  float initialScale() const override { return 0.4f; }

 private:
  void buildTree() override {
    TreeBuilder tree(record());
    tree.add(0, 0);
    tree.linkRun(0, 1, 3);
    tree.add(1, 3);
    tree.add(2, 2, Birth::random(2));
    tree.add(3, 1, Birth::random(3));
  }
};

}  // namespace

std::unique_ptr<Plant> makeGlaberPlant(PlantRecord& record) {
  return std::make_unique<GlaberPlant>(record);
}

}  // namespace greenmoot
