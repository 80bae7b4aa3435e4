#include "plants/parts/DesignCatalogue.h"

namespace greenmoot {
namespace {

constexpr int kSteer = 0x40;  // the limb ends in a broad pad, not a small one

// A cloud pad of foliage reaching `rx` and `ry` (leaf tips included) round a centre `dx`
// to the side of the branch end and `lift` above it; flowers rest on its top.
PartDesign pad(int id, std::string_view shape, int rx, int ry, int dx, int lift) {
  return {
      .id = id,
      .shape = shape,
      .witherable = true,
      .left = rx - dx + 1,
      .top = lift + ry + 1,
      .right = rx + dx + 3,
      .bottom = ry - lift + 3,
      .connections = {},
      .flowers = {{dx - rx * 4 / 10, -lift - ry * 4 / 10}, {dx + rx * 4 / 10, -lift - ry * 3 / 10}},
      .tone = id};
}

}  // namespace

// A bonsai maple: a short, thick trunk on spreading surface roots (formal upright, slanting
// or twisted), its limbs ending in flat cloud pads of small red-orange hand-shaped leaves
// and a domed pad at the apex.
PlantDesign mapleDesign() {
  return {
      .foliageKind = 13,
      .name = "Maple",
      .sheet = "Bonsai.png",
      .imageId = 72,
      .maskId = 99,
      .deadId = 138,
      .parts = {
          // Trunks: cps 0..4 end the limbs (broad pads where steered), cp 5 is the apex.
          {.id = 0,
           .shape = "trunk",
           .left = 42,
           .top = 86,
           .right = 38,
           .bottom = 5,
           .connections = {{-38, -34, kSteer},
                           {34, -44, kSteer},
                           {-28, -58},
                           {26, -66},
                           {-10, -74, kSteer},
                           {0, -82}},
           .flowers = {},
           .tip = {0, -80}},
          {.id = 1,
           .shape = "leaning trunk",
           .left = 26,
           .top = 80,
           .right = 50,
           .bottom = 5,
           .connections =
               {{-22, -32}, {46, -40, kSteer}, {-16, -56, kSteer}, {40, -60}, {6, -66}, {26, -76}},
           .flowers = {},
           .tip = {24, -72}},
          {.id = 2,
           .shape = "twisted trunk",
           .left = 40,
           .top = 86,
           .right = 36,
           .bottom = 5,
           .connections =
               {{-36, -30, kSteer}, {32, -40}, {-30, -54}, {30, -60, kSteer}, {-12, -70}, {2, -82}},
           .flowers = {},
           .tip = {0, -78}},
          // Broad pads for steered limbs ({3-7}).
          pad(3, "pad", 36, 18, -3, 7),
          pad(4, "pad", 34, 19, 3, 8),
          pad(5, "pad", 38, 18, 0, 7),
          pad(6, "pad", 33, 20, 0, 9),
          // 7 serves everywhere; 8 and 9 are domes for the apex.
          pad(7, "pad", 30, 19, 0, 8),
          pad(8, "dome", 31, 25, 0, 11),
          pad(9, "dome", 29, 26, 0, 12),
          // Small pads for the other limbs.
          pad(10, "pad", 25, 17, -1, 7),
          pad(11, "pad", 24, 18, 1, 8),
          pad(12, "pad", 27, 16, 0, 7),
      }};
}

}  // namespace greenmoot
