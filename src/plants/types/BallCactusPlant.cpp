/*
 * Builds a ball cactus whose ball (part 0) carries three arms on randomly drawn connections: one
 * from 0 to 1, one from 2, 6, 7 or 8, and one from 3 to 6. Each arm's list of parts depends on
 * where its connection point sits across the sheet.
 */
#include <utility>

#include "plants/Plant.h"
#include "plants/TreeBuilder.h"
#include "plants/parts/PartTemplate.h"
#include "plants/types/PlantTypes.h"
#include "state/Random.h"

namespace greenmoot {
namespace {

class BallCactusPlant final : public Plant {
 public:
  explicit BallCactusPlant(PlantRecord& record) : Plant(record) { adoptType(17); }
  float initialScale() const override { return 0.25f; }

 private:
  void buildTree() override {
    TreeBuilder tree(record());
    tree.add(0, 0);
    const int first = randomBelow(2);
    const int second = TreeBuilder::pick({2, 6, 7, 8});
    const int third = 3 + randomBelow(4);
    tree.link(0, first, 1);
    tree.link(0, second, 2);
    tree.link(0, third, 3);
    // The arm's lean follows where it sits on the ball, told by the point's sheet x.
    const std::pair<int, int> arms[] = {{1, first}, {2, second}, {3, third}};
    for (const auto& [section, connection] : arms) {
      const int x = rootConnectionX(0, connection);
      int part = 0;
      // A point at sheet x up to 90 takes part 1 or 2, one from 91 to 100 takes any of 1 to 4, and
      // one beyond 100 takes 2 or 4; add returns the part id chosen.
      if (x <= 90) {
        part = tree.add(section, {1, 2}, Birth::leaf());
      } else if (x <= 100) {
        part = tree.add(section, {1, 2, 3, 4}, Birth::leaf());
      } else {
        part = tree.add(section, {2, 4}, Birth::leaf());
      }
      // Only the middle band can yield part 3, and then half the time that arm's first connection
      // carries section 4.
      if (part == 3 && randomBelow(2) == 1) {
        tree.link(section, 0, 4);
      }
    }
    tree.add(4, {1, 2}, Birth::leaf());
    tree.dormancy(1, 3, 2);
  }
};

}  // namespace

std::unique_ptr<Plant> makeBallCactusPlant(PlantRecord& record) {
  return std::make_unique<BallCactusPlant>(record);
}

}  // namespace greenmoot
