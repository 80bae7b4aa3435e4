/*
 * Builds an orchid: a base carrying four sections, of which section 4 is the flower spike feeding
 * sections 5 to 10.
 */
#include "plants/Plant.h"
#include "plants/TreeBuilder.h"
#include "plants/types/PlantTypes.h"

namespace greenmoot {
namespace {

class OrchidPlant final : public Plant {
 public:
  explicit OrchidPlant(PlantRecord& record) : Plant(record) { adoptType(4); }
  float initialScale() const override { return 0.5f; }

 private:
  void buildTree() override {
    TreeBuilder tree(record());
    tree.add(0, 0);
    tree.linkRun(0, 1, 4);
    // Sections 1 to 3 take fixed parts 2, 3 and 4.
    tree.add(1, 2);
    tree.add(2, 3);
    tree.add(3, 4);
    tree.add(4, 1);  // the flower spike
    tree.linkRun(4, 5, 6);
    for (int i = 5; i <= 10; ++i) {
      // Sections 6 and 10 alone may also take part 6.
      if (i == 6 || i == 10) {
        tree.add(i, {5, 7, 8, 9, 10, 11, 6});
      } else {
        tree.add(i, {5, 7, 8, 9, 10, 11});
      }
    }
  }
};

}  // namespace

std::unique_ptr<Plant> makeOrchidPlant(PlantRecord& record) {
  return std::make_unique<OrchidPlant>(record);
}

}  // namespace greenmoot
