#include "plants/parts/DesignCatalogue.h"

namespace greenmoot {
namespace {

constexpr int kSteer = 0x40;  // the limb ends in a large crown, not a small clump

// A crown of lobed leaves reaching `rx` and `ry` (leaf tips included) round a centre `dx`
// to the side of the limb's end and `lift` above it. Fruit hangs round its rim.
PartDesign crown(int id, std::string_view shape, int rx, int ry, int dx, int lift) {
  return {.id = id,
          .shape = shape,
          .witherable = true,
          .left = rx - dx + 1,
          .top = lift + ry + 1,
          .right = rx + dx + 3,
          .bottom = ry - lift + 3,
          .connections = {},
          .flowers = {{dx - rx / 2, -lift + ry / 6},
                      {dx + rx * 4 / 10, -lift - ry * 3 / 10},
                      {dx + rx / 10, -lift + ry / 2}},
          .tone = id};
}

}  // namespace

// An oak: a stout trunk with deeply furrowed bark (straight, leaning or twisted), a broad
// top crown and limbs ending in large or small crowns of lobed leaves, some with acorns.
PlantDesign rareOakDesign() {
  return {
      .foliageKind = 14,
      .name = "Rare Oak",
      .sheet = "Oak Tree.png",
      .imageId = 73,
      .maskId = 100,
      .deadId = 148,
      .parts = {
          // Trunks: cp 0 carries the top crown, cps 1..5 end the limbs.
          {.id = 0,
           .shape = "trunk",
           .left = 44,
           .top = 84,
           .right = 44,
           .bottom = 6,
           .connections = {{0, -76},
                           {-38, -46, kSteer},
                           {38, -52},
                           {-32, -70},
                           {32, -74, kSteer},
                           {4, -58, kSteer}},
           .flowers = {},
           .tip = {0, -74}},
          {.id = 1,
           .shape = "leaning trunk",
           .left = 30,
           .top = 80,
           .right = 54,
           .bottom = 6,
           .connections =
               {{18, -72}, {-24, -44}, {48, -46, kSteer}, {-14, -66, kSteer}, {44, -70}, {10, -52}},
           .flowers = {},
           .tip = {18, -70}},
          {.id = 2,
           .shape = "twisted trunk",
           .left = 44,
           .top = 84,
           .right = 42,
           .bottom = 6,
           .connections = {{0, -76},
                           {-38, -50},
                           {36, -48, kSteer},
                           {-32, -72, kSteer},
                           {32, -70},
                           {-4, -58, kSteer}},
           .flowers = {},
           .tip = {0, -74}},
          // Large crowns for steered limbs; 6 is a round crown that also tops the tree.
          crown(3, "crown", 32, 24, -2, 13),
          crown(4, "crown", 30, 26, 2, 14),
          crown(5, "crown", 34, 23, 0, 12),
          crown(6, "crown", 29, 27, 0, 15),
          // Top crowns: broad and tall.
          crown(7, "top", 40, 32, 0, 19),
          crown(8, "top", 34, 36, 0, 21),
          // Small clumps, hung with acorns, for the other limbs.
          crown(9, "clump", 22, 18, -1, 9),
          crown(10, "clump", 20, 19, 1, 10),
          crown(11, "clump", 24, 17, 0, 9),
      }};
}

}  // namespace greenmoot
