#include <cmath>

#include "plants/parts/DesignCatalogue.h"

namespace greenmoot {
namespace {

// A branch's stem runs from its pivot to its tip along this curve; the painter follows the
// same curve, so blossoms placed along it sit on the stem between the leaves.
DesignPoint along(DesignPoint tip, double t) {
  const double u = 1 - t;
  const double x = 3 * u * u * t * tip.x * 0.35 + 3 * u * t * t * tip.x * 0.85 + t * t * t * tip.x;
  const double y = 3 * u * u * t * tip.y * 0.4 + 3 * u * t * t * tip.y * 0.7 + t * t * t * tip.y;
  return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
}

// Blossoms along the stem sit a little out to the branch's open side.
DesignPoint outward(DesignPoint p, DesignPoint tip) { return {p.x + (tip.x < 0 ? -7 : 7), p.y}; }

PartDesign branch(int id, DesignPoint tip, int left, int right, int top) {
  return {
      .id = id,
      .shape = "branch",
      .witherable = true,
      .left = left,
      .top = top,
      .right = right,
      .bottom = 8,
      .connections = {},
      .flowers = {outward(along(tip, 0.48), tip), outward(along(tip, 0.72), tip), along(tip, 0.96)},
      .tip = tip,
      .tone = 0};
}

}  // namespace

// A rubber-plant-like shrub: three stems from one foot, each with broad glossy leaves and a
// red sheath at its tip. Nothing goes dormant, so the blossoms sit along the stems.
PlantDesign glaberDesign() {
  return {.foliageKind = 18,
          .name = "Glaber",
          .sheet = "Bop.png",
          .imageId = 77,
          .maskId = 104,
          .deadId = 153,
          .parts = {
              {.id = 0,
               .shape = "foot",
               .left = 30,
               .top = 26,
               .right = 30,
               .bottom = 5,
               .connections = {{0, -15}, {-7, -10}, {7, -9}},
               .flowers = {{2, -19}},
               .tip = {0, -15}},
              branch(1, {28, -62}, 26, 72, 96),
              branch(2, {-30, -74}, 74, 26, 106),
              branch(3, {3, -108}, 52, 54, 136),
          }};
}

}  // namespace greenmoot
