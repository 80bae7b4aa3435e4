/*
 * Defines the plant of foliage kind 1: a root with eight branch nodes, each owning a run of leaf
 * nodes. There are 38 leaves in all (nodes 9 to 46), with dormancy set per run.
 */
#include "plants/Plant.h"
#include "plants/TreeBuilder.h"
#include "plants/types/PlantTypes.h"

namespace greenmoot {
namespace {

class ReptansPlant final : public Plant {
 public:
  explicit ReptansPlant(PlantRecord& record) : Plant(record) { adoptType(1); }
  float initialScale() const override { return 0.7f; }

 private:
  void buildTree() override {
    TreeBuilder tree(record());
    tree.add(0, 6);
    // The start and count arguments of the linkRun calls tile the nodes without gaps: 1-8 here,
    // then 9-11, 12-14, 15-18, 19-24, 25-29, 30-34, 35-40 and 41-46.
    tree.linkRun(0, 1, 8);
    tree.add(1, 7, Birth::random(2));
    tree.linkRun(1, 9, 3);
    tree.add(2, 8, Birth::random(2));
    tree.linkRun(2, 12, 3);
    tree.add(3, 14);
    tree.linkRun(3, 15, 4);
    tree.add(4, 9);
    tree.linkRun(4, 19, 6);
    tree.add(5, 13, Birth::random(2));
    tree.linkRun(5, 25, 5);
    tree.add(6, 10, Birth::random(2));
    tree.linkRun(6, 30, 5);
    tree.add(7, 12, Birth::random(2));
    tree.linkRun(7, 35, 6);
    tree.add(8, 11, Birth::random(2));
    tree.linkRun(8, 41, 6);
    for (int i = 9; i <= 18; ++i) {
      tree.add(i, {15, 16, 20}, Birth::leaf());
    }
    for (int i = 19; i <= 24; ++i) {
      tree.add(i, {18, 17, 16}, Birth::leaf());
    }
    for (int i = 25; i <= 29; ++i) {
      tree.add(i, {18, 19, 20}, Birth::leaf());
    }
    for (int i = 30; i <= 46; ++i) {
      tree.add(i, {18, 19, 17}, Birth::leaf());
    }
    // Each dormancy call repeats the start and count of one linkRun call above. Only the third
    // argument, between 1 and 4, differs per run.
    tree.dormancy(1, 8, 4);
    tree.dormancy(9, 3, 1);
    tree.dormancy(12, 3, 1);
    tree.dormancy(15, 4, 2);
    tree.dormancy(19, 6, 3);
    tree.dormancy(25, 5, 2);
    tree.dormancy(30, 5, 2);
    tree.dormancy(35, 6, 3);
    tree.dormancy(41, 6, 3);
  }
};

}  // namespace

std::unique_ptr<Plant> makeReptansPlant(PlantRecord& record) {
  return std::make_unique<ReptansPlant>(record);
}

}  // namespace greenmoot
