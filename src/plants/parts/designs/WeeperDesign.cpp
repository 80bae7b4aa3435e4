#include <algorithm>
#include <cstdlib>
#include <vector>

#include "plants/parts/DesignCatalogue.h"

namespace greenmoot {
namespace {

// A weeping branch: it arches from the pivot up to `rise` above it and out to `reach`
// (negative: to the left), and curtains of leafy strands hang from the arch down to `drop`
// below the pivot (the tone). An umbrella arches both ways. Flowers sit on the arch and
// among the strands.
PartDesign branch(int id, int reach, int rise, int drop, bool umbrella) {
  const int span = std::abs(reach);
  const int left = umbrella || reach < 0 ? span + 9 : 8;
  const int right = umbrella || reach > 0 ? span + 11 : 10;
  const int sign = reach < 0 ? -1 : 1;
  const std::vector<DesignPoint> flowers =
      umbrella ? std::vector<DesignPoint>{{-span / 2, -rise + 4},
                                          {span / 2 + 2, -rise + 6},
                                          {-span + 6, drop / 3},
                                          {span - 4, drop / 4}}
               : std::vector<DesignPoint>{{reach * 5 / 10, -rise + 3},
                                          {reach * 9 / 10, drop / 5},
                                          {reach * 4 / 10, drop / 2}};
  return {.id = id,
          .shape = umbrella ? "umbrella" : "branch",
          .witherable = true,
          .left = left,
          .top = rise + 8,
          .right = right,
          .bottom = drop + 6,
          .connections = {},
          .flowers = flowers,
          .tip = {umbrella ? span : reach, -rise},
          .tone = drop * sign};
}

}  // namespace

// A weeping willow: a furrowed trunk (straight, leaning or twisted) whose crown of branches
// arches out and lets curtains of slender leafy strands hang down to the pot; branches on
// the even cps lean left, on the odd cps right, and the umbrella suits either side.
PlantDesign weeperDesign() {
  return {.foliageKind = 21,
          .name = "Weeper",
          .sheet = "Willow Tree.png",
          .imageId = 67,
          .maskId = 94,
          .deadId = 151,
          .parts = {
              {.id = 0,
               .shape = "trunk",
               .left = 22,
               .top = 100,
               .right = 24,
               .bottom = 6,
               .connections = {{-7, -82}, {7, -84}, {-12, -70}, {12, -72}, {-4, -92}, {4, -94}},
               .flowers = {},
               .tip = {0, -90}},
              {.id = 1,
               .shape = "leaning trunk",
               .left = 20,
               .top = 96,
               .right = 40,
               .bottom = 6,
               .connections = {{10, -78}, {24, -80}, {6, -66}, {28, -68}, {14, -88}, {22, -90}},
               .flowers = {},
               .tip = {18, -86}},
              {.id = 2,
               .shape = "twisted trunk",
               .left = 24,
               .top = 100,
               .right = 24,
               .bottom = 6,
               .connections = {{-7, -82}, {7, -84}, {-12, -70}, {12, -72}, {-4, -92}, {4, -94}},
               .flowers = {},
               .tip = {0, -90}},
              // Left branches (wide, high), the umbrella, right branches (high, wide).
              branch(3, -58, 22, 76, false),
              branch(4, -40, 30, 68, false),
              branch(5, 36, 26, 62, true),
              branch(6, 40, 30, 68, false),
              branch(7, 58, 22, 76, false),
          }};
}

}  // namespace greenmoot
