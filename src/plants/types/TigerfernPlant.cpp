/*
 * Defines the plant of foliage kind 19: a root on part 0 with seven child nodes, where node k sits
 * on part k.
 */
#include "plants/Plant.h"
#include "plants/TreeBuilder.h"
#include "plants/types/PlantTypes.h"

namespace greenmoot {
namespace {

class TigerfernPlant final : public Plant {
 public:
  explicit TigerfernPlant(PlantRecord& record) : Plant(record) { adoptType(19); }
  float initialScale() const override { return 0.5f; }

 private:
  void buildTree() override {
    TreeBuilder tree(record());
    tree.add(0, 0);
    tree.linkRun(0, 1, 7);
    // The table is indexed by node, and entry 0 is never read. A zero means Birth::zero() instead
    // of a random range, so nodes 2 and 4 get no random birth.
    static constexpr int kBirthRange[8] = {0, 2, 0, 3, 0, 2, 3, 2};
    for (int k = 1; k <= 7; ++k) {
      tree.add(k, k, kBirthRange[k] != 0 ? Birth::random(kBirthRange[k]) : Birth::zero());
    }
  }
};

}  // namespace

std::unique_ptr<Plant> makeTigerfernPlant(PlantRecord& record) {
  return std::make_unique<TigerfernPlant>(record);
}

}  // namespace greenmoot
