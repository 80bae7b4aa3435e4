/*
 * Builds a plant on root part 3. Its first connection carries three stems (sections 1 to 3) and
 * its second carries section 4; then a random set of the three stems is put to sleep.
 */
#include "plants/Plant.h"
#include "plants/TreeBuilder.h"
#include "plants/types/PlantTypes.h"
#include "state/Random.h"

namespace greenmoot {
namespace {

class AsteraPlant final : public Plant {
 public:
  explicit AsteraPlant(PlantRecord& record) : Plant(record) { adoptType(5); }
  float initialScale() const override { return 0.7f; }

 private:
  void buildTree() override {
    TreeBuilder tree(record());
    tree.add(0, 3);
    tree.link(0, 0, 1);
    tree.link(0, 0, 2);
    tree.link(0, 0, 3);
    tree.link(0, 1, 4);
    tree.add(1, 6);
    tree.add(2, 4);
    tree.add(3, 5);
    tree.add(4, {2, 1}, Birth::random(2));
    // Which of the three stems on the first connection stay asleep (the last choice: none).
    static constexpr int kDormant[7][2] = {{2, 3}, {1, 3}, {3, 0}, {1, 2}, {2, 0}, {1, 0}, {0, 0}};
    // The seven rows cover every subset of sections 1 to 3 except all three, so at least one stem
    // stays awake. The 0 pads the short rows and is skipped, so section 0 is never put to sleep
    // here.
    for (const int section : kDormant[randomBelow(7)]) {
      if (section != 0) {
        tree.makeDormant(section);
      }
    }
  }
};

}  // namespace

std::unique_ptr<Plant> makeAsteraPlant(PlantRecord& record) {
  return std::make_unique<AsteraPlant>(record);
}

}  // namespace greenmoot
