#include <algorithm>
#include <cmath>

#include "plants/parts/DesignCatalogue.h"
#include "plants/parts/DesignKit.h"

namespace greenmoot {
namespace {

// A palm frond: a petiole from the pivot to the tip at `angle` degrees from upright, and a
// pleated fan of radius `radius` (the tone) opening `spread` degrees to either side of the
// petiole's direction. The painter opens the same fan; the dead frond folds and droops,
// which stays inside the living frond's reach. Flower points sit on the fan.
PartDesign frond(int id, int angle, int petiole, int radius, int spread) {
  const double a = angle * kDesignPi / 180.0;
  const double tx = std::sin(a) * petiole;
  const double ty = -std::cos(a) * petiole;
  DesignReach reach;
  reach.include(tx, ty);
  for (int i = 0; i <= 24; ++i) {
    const double s = (-spread + 2.0 * spread * i / 24.0) * kDesignPi / 180.0;
    const double x = tx + std::sin(a + s) * radius;
    const double y = ty - std::cos(a + s) * radius + radius * 0.18 * std::fabs(std::sin(a + s));
    reach.include(x, y);
  }
  const auto onFan = [&](double along, double turn) {
    const double s = a + turn * kDesignPi / 180.0;
    return roundedPoint(tx + std::sin(s) * radius * along, ty - std::cos(s) * radius * along);
  };
  constexpr int kMargin = 6;
  PartDesign part{.id = id,
                  .shape = spread < 60 ? "young frond" : "frond",
                  .witherable = true,
                  .connections = {},
                  .flowers = {onFan(0.55, -spread * 0.45), onFan(0.6, spread * 0.45)},
                  .tip = roundedPoint(tx, ty),
                  .tone = radius * 1000 + spread};
  reach.sizeBox(part, kMargin);
  return part;
}

}  // namespace

// A fan palm: a rough trunk clad in old leaf bases, crowned by pleated fan fronds on long
// stalks, the fronds either side alternating by a coin.
PlantDesign fanleafDesign() {
  PlantDesign design{
      .foliageKind = 10,
      .name = "Fanleaf",
      .sheet = "Banana Tree.png",
      .imageId = 68,
      .maskId = 95,
      .deadId = 137,
      .parts = {
          // A straight trunk; all fronds spring from its crown.
          {.id = 0,
           .shape = "trunk",
           .left = 14,
           .top = 82,
           .right = 16,
           .bottom = 5,
           .connections = {{0, -72}, {-3, -69}, {3, -69}, {-2, -71}, {2, -71}, {0, -68}},
           .flowers = {{-9, -60}},
           .tip = {0, -70}},
          // A trunk leaning to the right with a bend.
          {.id = 1,
           .shape = "leaning trunk",
           .left = 14,
           .top = 78,
           .right = 34,
           .bottom = 5,
           .connections = {{19, -68}, {16, -65}, {22, -65}, {17, -67}, {21, -67}, {19, -64}},
           .flowers = {{10, -57}},
           .tip = {19, -66}},
      }};
  // {2, 3} lean left (low, high), {6, 7} right (high, low), 4 stands upright, 5 is young.
  design.parts.push_back(frond(2, -70, 42, 34, 78));
  design.parts.push_back(frond(3, -36, 44, 34, 80));
  design.parts.push_back(frond(4, 2, 42, 33, 82));
  design.parts.push_back(frond(5, 12, 36, 27, 40));
  design.parts.push_back(frond(6, 36, 44, 34, 80));
  design.parts.push_back(frond(7, 70, 42, 34, 78));
  return design;
}

}  // namespace greenmoot
