/*
 * Builds a plant whose base (part 0 or 1) feeds sections 1 to 8. Section 1 draws from parts 2 to
 * 6, and the rest alternate between two part groups.
 */
#include "plants/Plant.h"
#include "plants/TreeBuilder.h"
#include "plants/types/PlantTypes.h"
#include "state/Random.h"

namespace greenmoot {
namespace {

class MarantaPlant final : public Plant {
 public:
  explicit MarantaPlant(PlantRecord& record) : Plant(record) { adoptType(9); }
  float initialScale() const override { return 0.25f; }

 private:
  void buildTree() override {
    TreeBuilder tree(record());
    tree.add(0, {0, 1});
    tree.linkRun(0, 1, 8);
    tree.add(1, {2, 3, 4, 5, 6});
    const bool coin = randomBelow(2) == 1;
    // The table is indexed by section number, so entries 0 and 1 are never read. A 0 gives
    // sections 3 and 6 Birth::zero() instead of a random birth.
    static constexpr int kBirthRange[9] = {0, 0, 2, 0, 3, 4, 0, 2, 3};
    for (int i = 2; i <= 8; ++i) {
      const bool even = i % 2 == 0;
      const Birth birth = kBirthRange[i] != 0 ? Birth::random(kBirthRange[i]) : Birth::zero();
      // coin decides whether the even or the odd sections take parts 2 to 3.
      if (even == coin) {
        tree.add(i, {2, 3}, birth);
      } else {
        tree.add(i, {4, 5, 6}, birth);
      }
    }
  }
};

}  // namespace

std::unique_ptr<Plant> makeMarantaPlant(PlantRecord& record) {
  return std::make_unique<MarantaPlant>(record);
}

}  // namespace greenmoot
