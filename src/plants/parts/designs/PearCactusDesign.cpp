#include <algorithm>
#include <cmath>

#include "plants/parts/DesignCatalogue.h"
#include "plants/parts/DesignKit.h"

namespace greenmoot {
namespace {

constexpr int kMargin = 6;  // room round a pad for its spines and shadow

// A pad: an egg-shaped paddle standing on a narrow joint at the pivot, `length` tall and
// `width` wide, leaning `lean` degrees (positive to the right). Its children stand on the
// upper rim (left, top, right); every rim point is also a flower point, and the sides of
// the pad carry two more.
PartDesign pad(int id, double length, double width, double lean) {
  const double t = lean * kDesignPi / 180.0;
  const auto rim = [&](double degrees, double inset) {
    const double phi = degrees * kDesignPi / 180.0;
    const double narrowing = 1.0 - 0.42 * std::pow((1.0 - std::cos(phi)) / 2.0, 2.0);
    const double x = (width / 2.0 - inset) * std::sin(phi) * narrowing;
    const double y = -length / 2.0 - (length / 2.0 - inset) * std::cos(phi);
    return roundedPoint(x * std::cos(t) - y * std::sin(t), x * std::sin(t) + y * std::cos(t));
  };
  DesignReach reach;
  for (int a = 0; a < 360; a += 5) {
    const DesignPoint p = rim(a, 0);
    reach.include(p.x, p.y);
  }
  PartDesign part{.id = id,
                  .shape = id == 0 ? "base pad" : "pad",
                  .witherable = id != 0,
                  .connections = {},
                  .flowers = {},
                  .tip = rim(0, 0),
                  .tone = static_cast<int>(width)};
  for (int degrees : {-68, 0, 68}) {
    DesignPoint p = rim(degrees, 3.5);
    part.connections.push_back(p);
    p.flags = 0x100;
    part.flowers.push_back(p);
  }
  if (id != 0) {
    part.flowers.push_back(rim(-100, 3));
    part.flowers.push_back(rim(100, 3));
  }
  reach.sizeBox(part, kMargin);
  return part;
}

}  // namespace

// Prickly pear: a broad base pad carrying pads that carry pads. One pad of every three
// stays dormant, and the flowers line the rims of the pads.
PlantDesign pearCactusDesign() {
  return {.foliageKind = 16,
          .name = "Pear Cactus",
          .sheet = "Cactus 1 parts.png",
          .imageId = 57,
          .maskId = 84,
          .deadId = 139,
          .parts = {
              pad(0, 50, 42, 0),
              pad(1, 44, 38, -40),
              pad(2, 47, 40, -4),
              pad(3, 43, 37, 38),
          }};
}

}  // namespace greenmoot
