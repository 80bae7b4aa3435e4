/*
 * Defines the plant of foliage kind 20: a root node on part 0 with four child nodes, three of
 * which get a random birth range.
 */
#include "plants/Plant.h"
#include "plants/TreeBuilder.h"
#include "plants/types/PlantTypes.h"

namespace greenmoot {
namespace {

class PitcherPlant final : public Plant {
 public:
  // The 20 matches this maker's place at index 19 of createPlant's table.
  explicit PitcherPlant(PlantRecord& record) : Plant(record) { adoptType(20); }
  float initialScale() const override { return 0.4f; }

 private:
  void buildTree() override {
    TreeBuilder tree(record());
    tree.add(0, 0);
    tree.linkRun(0, 1, 4);
    tree.add(1, 4);
    tree.add(2, 2, Birth::random(2));
    tree.add(3, 4, Birth::random(3));
    tree.add(4, 3, Birth::random(3));
  }
};

}  // namespace

std::unique_ptr<Plant> makePitcherPlant(PlantRecord& record) {
  return std::make_unique<PitcherPlant>(record);
}

}  // namespace greenmoot
