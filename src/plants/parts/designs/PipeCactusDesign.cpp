#include "plants/parts/DesignCatalogue.h"

namespace greenmoot {
namespace {

// An arm leaves the column sideways (`side` -1 left, 1 right), bends and rises: its tip
// stands `reach` out and `rise` up from the pivot; `girth` is its half width. Blossoms sit
// on the tip and on the outer flank below it.
PartDesign arm(int id, int side, int reach, int rise, int girth) {
  const int outer = reach + girth + 6;
  const int inner = 8;
  return {.id = id,
          .shape = "arm",
          .witherable = true,
          .left = side < 0 ? outer : inner,
          .top = rise + 7,
          .right = side < 0 ? inner : outer,
          .bottom = girth + 6,
          .connections = {},
          .flowers = {{side * reach, -rise + 2}, {side * (reach + girth - 2), -rise * 6 / 10}},
          .tip = {side * reach, -rise},
          .tone = girth};
}

}  // namespace

// A tall ribbed column with arms that reach out and turn upwards. Connections 0-3 hold the
// left arms and 4-7 the right ones; the rule fills pairs (0,1) (0,2) (1,2) (1,3) on the left
// and (4,5) (4,6) (5,6) (5,7) on the right, so every such pair lies at least 26 px apart.
// No arm ever goes dormant, so the blossoms sit on the arm tips and the column's crown.
PlantDesign pipeCactusDesign() {
  return {
      .foliageKind = 15,
      .name = "Pipe Cactus",
      .sheet = "Cowboy Cactus.png",
      .imageId = 58,
      .maskId = 85,
      .deadId = 141,
      .parts = {
          {.id = 0,
           .shape = "column",
           .left = 20,
           .top = 142,
           .right = 22,
           .bottom = 4,
           .connections =
               {{-9, -92}, {-9, -36}, {-9, -64}, {-9, -80}, {9, -96}, {9, -42}, {9, -70}, {9, -84}},
           .flowers = {{0, -130}, {-7, -113}},
           .tip = {0, -133}},
          arm(1, -1, 26, 35, 8),
          arm(2, -1, 34, 50, 9),
          arm(3, -1, 20, 62, 8),
          arm(4, 1, 28, 37, 8),
          arm(5, 1, 36, 54, 9),
          arm(6, 1, 22, 64, 8),
      }};
}

}  // namespace greenmoot
