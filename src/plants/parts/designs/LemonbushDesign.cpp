#include "plants/parts/DesignCatalogue.h"

namespace greenmoot {
namespace {

// A clump of foliage reaching `rx` and `ry` (leaf tips included) round a centre `dx` to the
// side of the twig that holds it and `lift` above it; the painter fills the box with it.
// Lemons hang round its rim.
PartDesign clump(int id, int rx, int ry, int dx, int lift) {
  const auto at = [&](double fx, double fy) {
    return DesignPoint{dx + static_cast<int>(fx * rx), -lift + static_cast<int>(fy * ry)};
  };
  return {.id = id,
          .shape = "clump",
          .witherable = true,
          .left = rx - dx + 1,
          .top = lift + ry + 1,
          .right = rx + dx + 3,
          .bottom = ry - lift + 3,
          .connections = {},
          .flowers = {at(-0.5, 0.15), at(0.45, -0.3), at(0.1, 0.5)},
          .tone = id};
}

}  // namespace

// A lemon tree: a smooth grey trunk (straight, leaning or twisted) with two low side
// branches, an upper fork of three limbs, and rounded clumps of glossy dark leaves.
PlantDesign lemonbushDesign() {
  return {.foliageKind = 11,
          .name = "Lemonbush",
          .sheet = "Lemon Tree.png",
          .imageId = 65,
          .maskId = 92,
          .deadId = 147,
          .parts = {
              // Trunks: cp 0 at the top carries the fork, cps 1 and 2 end the low side branches.
              {.id = 0,
               .shape = "trunk",
               .left = 36,
               .top = 60,
               .right = 38,
               .bottom = 5,
               .connections = {{0, -52}, {-30, -44}, {30, -46}},
               .flowers = {},
               .tip = {0, -52}},
              {.id = 1,
               .shape = "leaning trunk",
               .left = 26,
               .top = 58,
               .right = 46,
               .bottom = 5,
               .connections = {{14, -50}, {-18, -40}, {38, -42}},
               .flowers = {},
               .tip = {14, -50}},
              {.id = 2,
               .shape = "twisted trunk",
               .left = 36,
               .top = 60,
               .right = 36,
               .bottom = 5,
               .connections = {{0, -52}, {-30, -40}, {28, -46}},
               .flowers = {},
               .tip = {0, -52}},
              // Forks: cps 0..2 left, top, right; the tip is where the limbs part.
              {.id = 3,
               .shape = "fork",
               .left = 32,
               .top = 42,
               .right = 34,
               .bottom = 6,
               .connections = {{-26, -24}, {0, -38}, {26, -26}},
               .flowers = {},
               .tip = {0, -12}},
              {.id = 4,
               .shape = "fork",
               .left = 36,
               .top = 42,
               .right = 28,
               .bottom = 6,
               .connections = {{-30, -20}, {-8, -38}, {20, -30}},
               .flowers = {},
               .tip = {-3, -12}},
              {.id = 5,
               .shape = "fork",
               .left = 28,
               .top = 42,
               .right = 36,
               .bottom = 6,
               .connections = {{-20, -30}, {8, -38}, {30, -20}},
               .flowers = {},
               .tip = {3, -12}},
              // Foliage: {6-8} for the left limb, {9-11} the top, {12-14} the right.
              clump(6, 32, 27, -4, 18),
              clump(7, 35, 25, -5, 17),
              clump(8, 30, 29, -3, 20),
              clump(9, 33, 30, 0, 21),
              clump(10, 36, 28, 0, 20),
              clump(11, 31, 32, 0, 22),
              clump(12, 32, 27, 4, 18),
              clump(13, 30, 29, 3, 20),
              clump(14, 35, 25, 5, 17),
          }};
}

}  // namespace greenmoot
