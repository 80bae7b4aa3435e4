#include <algorithm>
#include <cmath>

#include "plants/parts/DesignCatalogue.h"
#include "plants/parts/DesignKit.h"

namespace greenmoot {
namespace {

// A broad leaf on a petiole: the petiole runs from the pivot for 30 % of `length` at
// `petiole` degrees from upright, the blade (half as wide as it is long) continues at
// `blade` degrees and arches slightly. The painter rebuilds the petiole from the tip and
// tone (= petiole angle). Flower points sit on the blade.
PartDesign broadLeaf(int id, int petiole, int blade, int length) {
  const double pa = petiole * kDesignPi / 180.0;
  const double ba = blade * kDesignPi / 180.0;
  const double px = std::sin(pa) * length * 0.3;
  const double py = -std::cos(pa) * length * 0.3;
  const double bladeLength = length * 0.7;
  const double dx = std::sin(ba);
  const double dy = -std::cos(ba);
  const double tx = px + dx * bladeLength;
  const double ty = py + dy * bladeLength;
  DesignReach reach;
  reach.include(px, py);
  for (int i = 0; i <= 20; ++i) {
    const double t = i / 20.0;
    const double half = bladeLength * 0.26 * std::sin(kDesignPi * std::pow(t, 0.8));
    for (const double droop : {0.0, bladeLength * 0.14}) {  // the dead leaf hangs lower
      const double x = px + dx * bladeLength * t;
      const double y = py + dy * bladeLength * t + droop * t * t;
      for (const double side : {-1.0, 1.0}) {
        reach.include(x - side * dy * half, y + side * dx * half);
      }
    }
  }
  const auto point = [&](double t, double across) {
    const double x = px + dx * bladeLength * t - dy * across;
    const double y = py + dy * bladeLength * t + dx * across;
    return roundedPoint(x, y);
  };
  constexpr int kMargin = 5;
  PartDesign part{.id = id,
                  .shape = "leaf",
                  .witherable = true,
                  .connections = {},
                  .flowers = {point(0.38, 0), point(0.72, 0)},
                  .tip = roundedPoint(tx, ty),
                  .tone = petiole};
  reach.sizeBox(part, kMargin);
  return part;
}

}  // namespace

// A dieffenbachia: one or two thick green canes ringed with leaf scars, carrying broad
// leaves splashed with cream, the left- and right-leaning leaves alternating up the cane.
PlantDesign marantaDesign() {
  PlantDesign design{
      .foliageKind = 9,
      .name = "Maranta",
      .sheet = "Dieffenbachia.png",
      .imageId = 69,
      .maskId = 96,
      .deadId = 142,
      .parts = {
          // One cane; cp 0 is its crown, the others alternate up its sides.
          {.id = 0,
           .shape = "cane",
           .left = 12,
           .top = 78,
           .right = 13,
           .bottom = 5,
           .connections =
               {{0, -62}, {-2, -14}, {2, -22}, {-2, -31}, {2, -39}, {-2, -47}, {2, -54}, {0, -59}},
           .flowers = {},
           .tip = {0, -62}},
          // Two canes, a tall one and a younger one beside it.
          {.id = 1,
           .shape = "canes",
           .left = 13,
           .top = 76,
           .right = 19,
           .bottom = 5,
           .connections = {{-4, -60},
                           {-4, -14},
                           {9, -20},
                           {-5, -28},
                           {9, -31},
                           {-5, -42},
                           {10, -40},
                           {-5, -52}},
           .flowers = {},
           .tip = {-4, -60}},
      }};
  // {2, 3} lean left, {4, 5, 6} right: big, medium and (6) a young, upright leaf.
  design.parts.push_back(broadLeaf(2, -50, -88, 86));
  design.parts.push_back(broadLeaf(3, -28, -55, 78));
  design.parts.push_back(broadLeaf(4, 50, 88, 86));
  design.parts.push_back(broadLeaf(5, 28, 55, 78));
  design.parts.push_back(broadLeaf(6, 12, 24, 66));
  return design;
}

}  // namespace greenmoot
